// The one-line choice window of the report questions: a combo box in a captioned frame and the
// buttons "OK" (1), "Отказ" (2, also Esc) and "Назад" (4); Enter moves to the next control.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

class TDLGComboBox_Frm : public ui::Form {
public:
    explicit TDLGComboBox_Frm(ui::Component* owner);

    ui::GroupBox Gr{this, "Gr"};
    ui::ComboBox CBox{this, "CBox", &Gr};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};
    ui::Button BackBtn{this, "BackBtn"};

    void FormKeyPress(ui::Component& sender, char32_t& key);
};

} // namespace common
