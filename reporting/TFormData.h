// The one-date dialog: "За дата" with a calendar button. "+" fills today; leaving the field with
// a wrong date empties it; "ОК" with no date is refused. "СТОРНО" (hidden unless shown) opens the
// reversal of documents; "Назад" is hidden unless a step shows it. Esc means "Изход".
#pragma once
#include "reporting/StepDialog.h"

namespace reporting {

class TFormData : public StepDialog {
public:
    explicit TFormData(ui::Component* owner);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label TextL{this, "TextL", &Bevel1};
    ui::MaskEdit kasData{this, "kasData", &Bevel1};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Bevel1};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // The document type whose reversal "СТОРНО" opens (838 when 0 or less).
    int StornoInf = 0;

    void kasDataKeyPress(ui::Component& sender, char32_t& key);
    void kasDataExit();
    void BitBtn1Enter();
    void btnStornoClick();
    void SpeedButton1Click();
    // "Назад" shown under "ОК", which moves up into the place of "СТОРНО".
    void ShowBack(bool enabled);
};

} // namespace reporting
