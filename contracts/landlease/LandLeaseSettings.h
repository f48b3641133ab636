// The land-lease settings (AgroNastr): the three accounts of 4/560/560 with their analytic
// levels, and the three parts of the rent with their percentages of 4/560/569.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace contracts {

struct LandLeaseSetting {
    int Kod = 0;
    std::string Smetka, Nastr;
    std::optional<double> Procent;
};

// The stored rows by kod; a row not stored yet is empty.
std::vector<LandLeaseSetting> ReadLandLeaseSettings();
// The rows written in one call (LandLeaseSettingsWrite); false with the server's refusal.
bool WriteLandLeaseSettings(const std::vector<LandLeaseSetting>& rows, std::string& msg);

class TAgroNAstrFrm : public ui::Form {
public:
    explicit TAgroNAstrFrm(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"}, GroupBox2{this, "GroupBox2"},
        GroupBox3{this, "GroupBox3"};
    ui::Label lbKOd1{this, "lbKOd1", &GroupBox1}, lbKOd2{this, "lbKOd2", &GroupBox2},
        lbKod3{this, "lbKod3", &GroupBox3};
    ui::Edit KOd1{this, "KOd1", &GroupBox1}, KOd2{this, "KOd2", &GroupBox2},
        Kod3{this, "Kod3", &GroupBox3};
    // The analytic levels beneath each account.
    ui::Label Levels1{this, "Levels1", &GroupBox1}, Levels2{this, "Levels2", &GroupBox2},
        Levels3{this, "Levels3", &GroupBox3};
    ui::Button btnOK{this, "btnOK"}, btnExit{this, "btnExit"};

    void FormShow();
    // Leaving the account edit of row 1, 2 or 3 (its tag).
    void KOdExit(int kod);
    void btnOKClick();

private:
    ui::Edit& AccountEdit(int kod);
    ui::Label& LevelsLabel(int kod);
    std::vector<LandLeaseSetting> stored_;
};

class TRentaPrc : public ui::Form {
public:
    explicit TRentaPrc(ui::Component* owner);

    // "Наименование" and "Процент" of each line.
    ui::Label lbRow4{this, "lbRow4"}, lbRow5{this, "lbRow5"}, lbRow6{this, "lbRow6"};
    ui::Label lbPrc4{this, "lbPrc4"}, lbPrc5{this, "lbPrc5"}, lbPrc6{this, "lbPrc6"};
    ui::Edit Smetka4{this, "Smetka4"}, Smetka5{this, "Smetka5"}, Smetka6{this, "Smetka6"};
    ui::Edit Nastr4{this, "Nastr4"}, Nastr5{this, "Nastr5"}, Nastr6{this, "Nastr6"};
    ui::Button OKBtn{this, "OKBtn"}, CancelBtn{this, "CancelBtn"};

    void FormShow();
    // Checks and writes the three rows; the dialog stays open on a refusal.
    void OKBtnClick();
};

} // namespace contracts
