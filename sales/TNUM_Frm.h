// The state of a document-number counter table: the next number of one or two counters, the
// active counter and the reserved and skipped numbers; a correction writes the row back through
// the server's checked write (the same road in both modes).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace sales {

class TNUM_Frm : public ui::Form {
public:
    explicit TNUM_Frm(ui::Component* owner);

    // 0: two counters with reserved and skipped numbers; 1: one counter in field NUM.
    int DOCTP = 0;
    // No correction is pending.
    bool OK = true;
    // The counter table; "NumFakt_Prod" when empty.
    std::string TBName;
    // The server's provider name of the table while the window is open.
    std::string RemDSP;
    catalogs::KartRows NUMB_CDS;

    ui::GroupBox NumBox{this, "NumBox"};
    ui::Label Label1{this, "Label1", &NumBox};
    ui::Edit NUM1{this, "NUM1", &NumBox};
    ui::RadioButton Act1{this, "Act1", &NumBox};
    ui::Label Label2{this, "Label2", &NumBox};
    ui::Edit NUM2{this, "NUM2", &NumBox};
    ui::RadioButton Act2{this, "Act2", &NumBox};
    ui::GroupBox ResBox{this, "ResBox"};
    ui::Label Label3{this, "Label3", &ResBox};
    ui::Memo RES1{this, "RES1", &ResBox};
    ui::Label Label4{this, "Label4", &ResBox};
    ui::Memo RES2{this, "RES2", &ResBox};
    ui::GroupBox OvrBox{this, "OvrBox"};
    ui::Label Label5{this, "Label5", &OvrBox};
    ui::Memo OVR1{this, "OVR1", &OvrBox};
    ui::Label Label6{this, "Label6", &OvrBox};
    ui::Memo OVR2{this, "OVR2", &OvrBox};
    ui::Button editBtn{this, "editBtn"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button BtnExit{this, "BtnExit"};

    void FormShow();
    void FormClose(ui::CloseAction& action);
    void NUM1Exit(ui::Edit& field);
    void editBtnClick();
    void SaveBtnClick();
    void Save1();
    void Act1Click();
    void Act2Click();

private:
    bool TwoCounters() const;
    bool HasNum1();
    // The typed next number less one; empty (after the message) when it is not an integer.
    std::optional<std::int64_t> Stored(ui::Edit& field);
    // Posts the row; false after "POST ERROR" with the row as it was.
    bool PostRow();
    void Browse();
    // The row's numbers and texts into the controls.
    void ShowValues();
};

} // namespace sales
