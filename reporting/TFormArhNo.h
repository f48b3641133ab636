// The number-range dialog: "from" and "to" numbers (archive numbers, journal rows or free texts),
// optionally with the combo of the numbering kinds of a category. The number fields take only
// digits, Backspace, Enter and "."; "-" moves on. Esc means "Изход".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reporting/StepDialog.h"

namespace reporting {

class TFormArhNo : public StepDialog {
public:
    explicit TFormArhNo(ui::Component* owner);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label ArNLabel{this, "ArNLabel", &Bevel1};
    ui::Edit Edit1{this, "Edit1", &Bevel1};
    ui::Label Label2{this, "Label2", &Bevel1};
    ui::Edit Edit2{this, "Edit2", &Bevel1};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Bevel1};
    ui::ComboBox CBOx{this, "CBOx", &Bevel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // Both numbers required and whole; the numbering category of the kinds.
    bool Check = false;
    int CTG = 0;

    void FormShow();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void EditKeyPress(ui::Component& sender, char32_t& key);
    void Edit2Exit();
    void BitBtn1Enter();
    void BitBtn1Click();
    void CBOxChange();

    // The numbering kinds of CTG, by name, in table order.
    static std::vector<std::string> NumberingKinds(int category);
};

// A whole 64-bit number from a field; nothing for an empty field or another text.
std::optional<std::int64_t> WholeNumber(const std::string& text);

} // namespace reporting
