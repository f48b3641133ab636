// The dialog of the currency accounts and month-end rates ("Валутни сметки и курсове"): the
// register of currency accounts written through the server's card apply, the rates of the
// currencies for the month's end, the local currency and the accounts and posting variants of
// the revaluation's income and expense.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/KartRows.h"
#include "ledger/reports/closing/CurrencyRevaluation.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace ledger {

class TfmVal_enter : public ui::Form {
public:
    explicit TfmVal_enter(ui::Component* owner);
    ~TfmVal_enter() override;

    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::DBGrid SmetkiGrid{this, "SmetkiGrid", &GroupBox1};
    ui::SpeedButton InsBtn{this, "InsBtn", &GroupBox1};
    ui::SpeedButton DelBtn{this, "DelBtn", &GroupBox1};
    ui::GroupBox KursBox{this, "KursBox"};
    ui::DBGrid ValGrid{this, "ValGrid", &KursBox};
    ui::Label LevL{this, "LevL"};
    ui::Edit LevE{this, "LevE"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet PrihSheet{this, "PrihSheet", PageControl1};
    ui::TabSheet RazSheet{this, "RazSheet", PageControl1};
    ui::Label Label1{this, "Label1", &PrihSheet};
    ui::Edit PrihSMEdit{this, "PrihSMEdit", &PrihSheet};
    ui::Label Label2{this, "Label2", &PrihSheet};
    ui::Edit RazVariEdit{this, "RazVariEdit", &PrihSheet};
    ui::Label Label3{this, "Label3", &PrihSheet};
    ui::Edit PrihMejdEdit{this, "PrihMejdEdit", &PrihSheet};
    ui::Label Label4{this, "Label4", &RazSheet};
    ui::Edit RazSmEdit{this, "RazSmEdit", &RazSheet};
    ui::Label Label5{this, "Label5", &RazSheet};
    ui::Edit PrihVariEdit{this, "PrihVariEdit", &RazSheet};
    ui::Label Label6{this, "Label6", &RazSheet};
    ui::Edit RazMejdEdit{this, "RazMejdEdit", &RazSheet};
    ui::BitBtn OKBtn{this, "OKBtn"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    // The register (DBSys.Val_Smetki) and the rates (ID, Text_Text, Kurs); the rates are null
    // when the catalogue could not be read.
    catalogs::KartRows SmetkiCDS;
    std::unique_ptr<data::MemTable> ValCDS;

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void InsBtnClick();
    void DelBtnClick();
    void OKBtnClick();
    void ExitBtnClick();

    // What the revaluation reads after OK.
    std::vector<CurrencyAccount> Accounts();
    // The rates typed or kept, by currency number; a currency without a rate is left out.
    std::map<std::string, double> Rates();

private:
    void BeforeRegisterPost();
};

} // namespace ledger
