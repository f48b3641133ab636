// TFormNewMon: the small window after the year closing that shows the session's accounting
// year and month and the allowed accounting period.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ledger {

class TFormNewMon : public ui::Form {
public:
    explicit TFormNewMon(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Memo Year{this, "Year"};
    ui::Label Label2{this, "Label2"};
    ui::Memo Mon{this, "Mon"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit dateBegin{this, "dateBegin", &GroupBox1};
    ui::Label Label4{this, "Label4"};
    ui::MaskEdit dateEnd{this, "dateEnd", &GroupBox1};
    ui::Button Button1{this, "Button1"};

    // The four fields from the session.
    void FormShow();
    void Button1Click();
};

} // namespace ledger
