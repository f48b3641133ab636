// The proforma-number prompt: a number of the proforma register (or of TBL), checked when the
// field is left; on closing, the proforma's date goes into ProfDate and a proforma already used
// for an invoice is reported. The sales documents may install a fuller prompt through the hook.
#pragma once
#include <functional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

class TFProfFakt : public ui::Form {
public:
    explicit TFProfFakt(ui::Component* owner);

    ui::Label NDostL{this, "NDostL"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::CheckBox OnlyNotUsed{this, "OnlyNotUsed"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // The register to check against ("F_Proformi" when empty); the proforma's date after closing.
    std::string TBL;
    std::string ProfDate;
    // The pick list of the register (number, hide confirmed ones, TBL): true and the number when
    // one was chosen. Set by the caller; without it the number is only typed.
    std::function<bool(std::string& number, bool hideUsed, const std::string& table)> PickList;

    void FormShow();
    void NIzpEExit();
    void NIzpEDblClick();
    void NIzpEKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    // True for an empty number or one found in the register; else the warning and the focus.
    bool ValidateProformaNumber();
    void ShowProformaUse(const std::string& number);
};

// Asks a proforma number: the window caption, the number (written always), the proforma's date
// (after OK). Returns the modal result. The installed prompt replaces TFProfFakt.
using ProformaPrompt =
    std::function<int(const std::string& caption, std::string& number, std::string& date)>;
void SetProformaPrompt(ProformaPrompt prompt);
int ShowProformaPrompt(const std::string& caption, std::string& number, std::string& date);

} // namespace common
