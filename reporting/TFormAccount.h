// The account dialogs: an account of the chart with the values of its analytic levels (up to
// five), each level with its pick list and check, and an optional "Към дата"; the variant that
// chooses the account from the caller's list.
#pragma once
#include <array>
#include <string>

#include "reporting/StepDialog.h"

namespace reporting {

class TFormAccount : public StepDialog {
public:
    explicit TFormAccount(ui::Component* owner);
    ~TFormAccount() override;

    ui::Label SmetkaL{this, "SmetkaL"};
    ui::Label KumLb{this, "KumLb"};
    ui::MaskEdit dataed{this, "dataed"};
    ui::Panel AccP{this, "AccP"};
    ui::Label Label3{this, "Label3", &AccP};
    ui::Edit Sm{this, "Sm", &AccP};
    ui::Label SmL{this, "SmL", &AccP};
    ui::Edit Zip1{this, "Zip1", &AccP}, Zip2{this, "Zip2", &AccP}, Zip3{this, "Zip3", &AccP},
        Zip4{this, "Zip4", &AccP}, Zip5{this, "Zip5", &AccP};
    ui::Label L1{this, "L1", &AccP}, L2{this, "L2", &AccP}, L3{this, "L3", &AccP},
        L4{this, "L4", &AccP}, L5{this, "L5", &AccP};
    ui::Label TL1{this, "TL1", &AccP}, TL2{this, "TL2", &AccP}, TL3{this, "TL3", &AccP},
        TL4{this, "TL4", &AccP}, TL5{this, "TL5", &AccP};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // The level identifiers of the current account (a1 ... a5), its number of levels, and
    // whether the account has been looked up once.
    std::array<std::string, 5> a;
    int BrAn = 0;
    bool ZipFlag = false;

    ui::Edit& Zip(int i) { return *zips_[static_cast<std::size_t>(i - 1)]; }
    ui::Label& LevelLabel(int i) { return *levels_[static_cast<std::size_t>(i - 1)]; }
    ui::Label& CodeLabel(int i) { return *codes_[static_cast<std::size_t>(i - 1)]; }

    void FormShow();
    void Prepare();
    virtual void CheckAccount();
    void RunAccountCheck();
    void SmDblClick();
    void SmKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void LevelPick(int i);
    void CheckCode(int i);
    void ZipKeyDown(int i, int& key);
    void ZipKeyUp(int i, int key);
    void OpenItemPick(int i);

protected:
    // Lays the dialog out by rows with `account` as the account's field (the edit, or the list).
    void ArrangeRows(ui::Control& account);
    // Clears the level and code labels and SmL, hides the analytic fields.
    void ClearLevels();
    void FocusFirstLevel();

private:
    bool checking_ = false;
    std::array<ui::Edit*, 5> zips_;
    std::array<ui::Label*, 5> levels_;
    std::array<ui::Label*, 5> codes_;
};

class TFormAccounts : public TFormAccount {
public:
    explicit TFormAccounts(ui::Component* owner);

    ui::ComboBox SmCB{this, "SmCB", &AccP};
    // Entering the combo disables it.
    bool SM_FIXED = false;

    void CheckAccount() override;
};

} // namespace reporting
