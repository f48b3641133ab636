// The reversal dialog "Сторниране на документи": the document to reverse (type, year, month,
// archive numbers), the accounting date of the reversal and the reason. "Сторно" is usable once
// the date and the numbers are valid, refuses an empty reason, and cancels when the reversal
// check finds that the document may not be reversed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

// The warning for a reversal check above 0: 1 the document is itself a reversal (or reversed
// already), 2 in a closed VAT period, 3 no such document.
std::string StornoCheckMessage(std::int32_t code);

class TStornoForm : public ui::Form {
public:
    explicit TStornoForm(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::MaskEdit DataE{this, "DataE"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label1{this, "Label1"};
    ui::Edit NEDL{this, "NEDL"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label3{this, "Label3", &GroupBox1};
    ui::Edit GodE{this, "GodE", &GroupBox1};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::Edit MesE{this, "MesE", &GroupBox1};
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit ANE1{this, "ANE1", &GroupBox1};
    ui::Label Label7{this, "Label7", &GroupBox1};
    ui::Edit ANE2{this, "ANE2", &GroupBox1};
    ui::Label Label6{this, "Label6"};
    ui::Memo PrichinaMemo{this, "PrichinaMemo"};
    ui::CheckBox IzvlCB{this, "IzvlCB"};
    ui::CheckBox RFL{this, "RFL"};
    ui::Button StornoBtn{this, "StornoBtn"};
    ui::Button OtkazBtn{this, "OtkazBtn"};

    void FormShow();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    // Enables "Сторно" when the date, the year, the month and both archive numbers are valid.
    void FieldChange();
    // The exit check of the date, the year, the month and the archive numbers: a date left that
    // is no date or outside the allowed period is cleared and focused; "Автоматичен режим"
    // fills year and month from a valid one; "Сторно" follows the fields' validity.
    void DataEExit(ui::Component& sender);
    void DataEKeyPress(ui::Component& sender, char32_t& key);
    void ANE1KeyPress(ui::Component& sender, char32_t& key);
    void NEDLExit();
    void SpeedButton2Click();
    void StornoBtnClick();
    void OtkazBtnClick();

    // The values as entered; nullopt when not valid.
    std::optional<core::DateTime> Date() const;
    std::optional<std::int64_t> Number(const ui::Control& edit) const;
};

} // namespace documents
