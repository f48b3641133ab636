// The correspondent-account dialog of the cash and bank documents: one counter-posting (account,
// its analytic levels, quantity, value, text and rate) checked against the chart of accounts.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace cash {

class TFBank22Lv : public ui::Form {
public:
    explicit TFBank22Lv(ui::Component* owner);

    ui::Edit Accnt{this, "Accnt"};
    ui::Label LL0{this, "LL0"};
    ui::Label STL{this, "STL"};
    ui::Label Text1{this, "Text1"}, Text2{this, "Text2"}, text3{this, "text3"},
        text4{this, "text4"}, text5{this, "text5"};
    ui::Edit Edit1{this, "Edit1"}, Edit2{this, "Edit2"}, Edit3{this, "Edit3"}, Edit4{this, "Edit4"},
        Edit5{this, "Edit5"};
    ui::Label Ll1{this, "Ll1"}, Ll2{this, "Ll2"}, Ll3{this, "Ll3"}, Ll4{this, "Ll4"},
        LL5{this, "LL5"};
    ui::Label KolL{this, "KolL"};
    ui::Edit KolEdit{this, "KolEdit"};
    ui::Label KursCap{this, "KursCap"};
    ui::Edit VKurs{this, "VKurs"};
    ui::Label VLabel{this, "VLabel"};
    ui::Edit VEdit{this, "VEdit"};
    ui::Label TLabel{this, "TLabel"};
    ui::Edit EditT{this, "EditT"};
    ui::Button BtnOk{this, "BtnOk"};
    ui::Button BtnCancel{this, "BtnCancel"};

    // Set by the caller.
    std::array<std::string, 5> Niva; // codes preset into the shown levels
    core::DateTime sDate;            // the date of rates, balances and open items
    bool ValFl = false;              // show the rate
    int ValAnN = 0;                  // the currency level (caption with "Вид валута")
    double VValKurs = 0;             // the rate last looked up
    std::string MSm, Vari;           // with the variant "6111M" MSm is level 1's id
    std::array<std::string, 5> TAn;  // in: the previous row's codes; out: the codes after OK

    ui::Edit& ED(int n) { return *ed_[static_cast<std::size_t>(n - 1)]; }
    ui::Label& LevelCaption(int n) { return *caps_[static_cast<std::size_t>(n - 1)]; }
    ui::Label& LevelName(int n) { return *names_[static_cast<std::size_t>(n - 1)]; }
    int AccRazL() const { return accRazL_; }
    int BrNiva() const { return brNiva_; }

    void FormCreate();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void AccntDblClick();
    void AccntKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void AccntExit();
    void Edit1DblClick(ui::Component& sender);
    void Edit1KeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void Edit1KeyPress(ui::Component& sender, char32_t& key);
    void EditExit(int n);
    void checkFields(ui::Component& sender);
    void KolEditExit();
    void VEditExit();
    void VKursExit();
    void EditTKeyPress(ui::Component& sender, char32_t& key);
    void BtnOkClick();
    void BtnCancelClick();

    void ClearLevelControls(int t);
    void HideLevelControls();
    void ShowControlsWithTag(int t);
    bool PickLevelCode(int n);
    void PickOpenItemForLevel(int n);
    bool CheckLevelCode(ui::Label& caption, ui::Edit& edit, ui::Label& name);

private:
    void Warn(const std::string& text, ui::Control& focus);
    // The staged checks before entering a control of tag t; false when one refused.
    bool StagedChecks(int t);
    void FillRate(int level);
    int LevelOf(const ui::Component& edit) const;

    std::array<ui::Edit*, 5> ed_;
    std::array<ui::Label*, 5> caps_;
    std::array<ui::Label*, 5> names_;
    std::vector<ui::Control*> tagged_;
    std::array<std::string, 5> an_;
    int accRazL_ = 0;
    int brNiva_ = 0;
};

} // namespace cash
