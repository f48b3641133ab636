// The chooser of consigned goods: the goods a customer holds under one of its protocols (the
// balances in TempProt of alias Temp) filtered to the protocol picked, its currency with the
// protocol's rate and the rate at the document's date, the rows marked to be invoiced with the
// correspondent account of the sale resolved, and the quantity and leva unit price typed for a
// row. The caller reads the marked rows of ProtTb and Val_K after "OK".
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/Table.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace sales {

class TFmProtokoliVal : public ui::Form {
public:
    explicit TFmProtokoliVal(ui::Component* owner);
    ~TFmProtokoliVal() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit NProtE{this, "NProtE"};
    ui::Panel ValPanel{this, "ValPanel"};
    ui::Label Label2{this, "Label2", &ValPanel};
    ui::Label ValT{this, "ValT", &ValPanel};
    ui::Label Label3{this, "Label3", &ValPanel};
    ui::Edit NewValE{this, "NewValE", &ValPanel};
    ui::Label Label4{this, "Label4", &ValPanel};
    ui::Edit OldValE{this, "OldValE", &ValPanel};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};
    ui::CheckBox CBMark{this, "CBMark"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem MK{this, "MK"};
    ui::MenuItem N1{this, "N1"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button btnAll{this, "btnAll"};

    // The calling feature (9712 for the invoice of consigned goods), the document's date, whether
    // a marked row's correspondent account is resolved, and the new rate.
    int SNOMER = 0;
    core::DateTime chDate{};
    bool N_pr = false;
    double Val_K = 0;

    // TempProt of alias Temp, filtered to the protocol chosen (closed until one is).
    std::unique_ptr<data::Table> ProtTb;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void FormKeyUp(int& key, ui::ShiftState shift);
    void NProtEExit();
    void NProtEDblClick();
    void NProtEKeyUp(int& key);
    void OldValEExit();
    void NewValEExit();
    void CBMarkExit();
    void MKClick();
    void N1Click();
    void btnAllClick();
    void SpeedButton1Click();

    // The shown values of the current row: the goods' name, the amount and the correspondent
    // path as "account/level/...".
    std::string StT() const;
    double Suma() const;
    std::string Napr_T() const;

private:
    void BuildControls();
    bool RateExit(ui::Edit& edit);
    // Marks the current row; with N_pr its correspondent account is resolved.
    void MarkCurrent();
    void ResolveCorrespondent();
    std::string protocol_;
    bool inProtExit_ = false;
};

} // namespace sales
