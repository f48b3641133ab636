// The analytic-level chooser: which of an account's five analytic levels an analysis breaks its
// figures down by, and whether rows without balances or without turnovers are dropped.
#pragma once
#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace analysis {

// Bits of AnNivoFl: 1, 2, 4, 8, 16 the levels 1 to 5; these two the options.
inline constexpr int kAnNivoBezSaldo = 32;
inline constexpr int kAnNivoBezOborot = 64;

// The account's name and the names of its five levels ("" where it has none); false when the
// chart has no such account. One read of the chart and the level catalogue.
bool ReadAccountLevels(const std::string& account, std::string& name,
                       std::array<std::string, 5>& levelIds, std::array<std::string, 5>& levels);

class TFormAnNivo : public ui::Form {
public:
    explicit TFormAnNivo(ui::Component* owner);

    ui::Panel Panel1{this, "Panel1"};
    ui::Label LSm{this, "LSm", &Panel1};
    ui::CheckBox CB1{this, "CB1", &Panel1};
    ui::CheckBox CB2{this, "CB2", &Panel1};
    ui::CheckBox CB3{this, "CB3", &Panel1};
    ui::CheckBox CB4{this, "CB4", &Panel1};
    ui::CheckBox CB5{this, "CB5", &Panel1};
    ui::CheckBox CB_Saldo{this, "CB_Saldo", &Panel1};
    ui::CheckBox CB_Oborot{this, "CB_Oborot", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::BitBtn BitBtn2{this, "BitBtn2", &Panel1};

    // In: the account, the level bits and the filter values ("v1/v2/.../"); out: the chosen bits
    // and the values of the levels still chosen. Without the two catalogue indexes (0) the dialog
    // is a plain chooser of five levels.
    std::string Sm;
    int AnNivoFl = 0;
    std::string AnStr;
    int KartMSIdxLok = 0;
    int KartMAIdxLok = 0;

    void FormActivate();
    void CB1Click(ui::CheckBox& box);
    void BitBtn1Click();

private:
    ui::CheckBox& Box(int level);
    std::string Item(int level) const;
    std::array<std::string, 5> plain_; // the plain caption of each box
    bool filling_ = false;
    bool filled_ = false;
};

} // namespace analysis
