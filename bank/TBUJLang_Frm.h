// The budget's caption languages: the English (row 1) and alternative (row 2) texts of table
// BUJLang that the budget grid and print show for those languages.
#pragma once
#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace bank {

class TBUJLang_Frm : public ui::Form {
public:
    explicit TBUJLang_Frm(ui::Component* owner);

    static constexpr int kFields = 10;
    // The fields in the order of the labels.
    static const std::array<const char*, kFields> FieldNames;

    ui::GroupBox GroupBox1{this, "GroupBox1"}, GroupBox2{this, "GroupBox2"};
    // The edits of each language, in the order of FieldNames.
    std::array<ui::Edit*, kFields> Eng{}, Alt{};
    ui::BitBtn BitBtn1{this, "BitBtn1"}, BitBtn2{this, "BitBtn2"};

    void FormShow();
    void BitBtn1Click();
};

} // namespace bank
