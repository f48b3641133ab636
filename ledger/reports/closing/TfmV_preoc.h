// The month-end revaluation of currency accounts (2/891/892): the run that asks the month and
// the rates and computes the differences, and its result window with the generation of the
// month's posting records, the protocol and the spreadsheet of the list.
#pragma once
#include <memory>
#include <string>

#include "ledger/reports/closing/CurrencyRevaluation.h"
#include "ledger/reports/closing/TfmVal_enter.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

class TfmV_preoc : public ui::Form {
public:
    explicit TfmV_preoc(ui::Component* owner);
    ~TfmV_preoc() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Label GodL{this, "GodL", &Panel1};
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Label MesL{this, "MesL", &Panel1};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label3{this, "Label3"};
    ui::Label SumL{this, "SumL"};
    ui::BitBtn GenBtn{this, "GenBtn"};
    ui::BitBtn VedBtn{this, "VedBtn"};
    ui::BitBtn XlsBtn{this, "XlsBtn"};
    ui::BitBtn IzhodBtn{this, "IzhodBtn"};

    // The result list (the structure of SVal_Diffr); null when it could not be borrowed.
    std::unique_ptr<data::MemTable> Val;
    // The dialog of the run, kept until "Изход": the generation reads its accounts then.
    ui::Owned<TfmVal_enter> Dialog;
    int Year = 0, Month = 0;
    Revaluation Result;

    // The list, the year and month, the total and the formats.
    void Show(int year, int month, Revaluation result);
    void GenBtnClick();
    void VedBtnClick();
    void XlsBtnClick();
    void IzhodBtnClick();
    void FormClose(ui::CloseAction& action);
    using ui::Form::Show;
};

// Feature 2/891/892 with the menu's caption.
void RunCurrencyRevaluation(const std::string& caption);
void RegisterCurrencyRevaluation();

} // namespace ledger
