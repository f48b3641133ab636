// The analytic-level chooser on the seed's chart: the level names of 411 in both modes, the plain
// chooser of five levels, an unknown account, greyed boxes with a filter value, and the bits OK
// returns.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/accounts/shared/TFormAnNivo.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace analysis {
namespace an_nivo_dialog_test {

class AnNivoDialog : public testkit::BothModes {
protected:
    // Shows the dialog for the account; inside, `act` works the boxes before OK is pressed.
    int Choose(TFormAnNivo& f, const std::string& sm, bool catalogues,
               const std::function<void(TFormAnNivo&)>& act) {
        f.Sm = sm;
        f.KartMSIdxLok = f.KartMAIdxLok = catalogues ? 1 : 0;
        driver_.OnModal("FormAnNivo", [&](ui::Form&) {
            act(f);
            driver_.Click(f.BitBtn1);
        });
        return f.ShowModal();
    }
    ui::TestDriver driver_;
};

TEST_P(AnNivoDialog, AccountLevelsNameTheBoxes) {
    auto f = ui::MakeForm<TFormAnNivo>();
    const int result = Choose(*f, "411", true, [&](TFormAnNivo& d) {
        EXPECT_EQ(d.CB1.Caption(), "Контрагент");
        EXPECT_EQ(d.CB2.Caption(), "Документ");
        EXPECT_TRUE(d.CB1.Visible());
        EXPECT_TRUE(d.CB2.Visible());
        for (ui::CheckBox* b : {&d.CB3, &d.CB4, &d.CB5})
            EXPECT_FALSE(b->Visible()) << b->Name();
        EXPECT_EQ(d.LSm.Caption().rfind("411 ", 0), 0u) << d.LSm.Caption();
        driver_.Click(d.CB2);
        driver_.Click(d.CB_Oborot);
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(f->AnNivoFl, 2 + 64);
    EXPECT_TRUE(driver_.Messages().empty());
}

// The trade analyses' use: account "0" and no catalogues, five plain boxes whatever came in.
TEST_P(AnNivoDialog, PlainChooserReturnsTheTickedBits) {
    auto f = ui::MakeForm<TFormAnNivo>();
    f->AnNivoFl = 31;
    Choose(*f, "0", false, [&](TFormAnNivo& d) {
        for (int i = 1; i <= 5; ++i) {
            ui::CheckBox& b =
                *dynamic_cast<ui::CheckBox*>(d.FindComponent("CB" + std::to_string(i)));
            EXPECT_EQ(b.Caption(), "AN" + std::to_string(i));
            EXPECT_TRUE(b.Visible());
            EXPECT_FALSE(b.Checked());
        }
        driver_.Click(d.CB1);
        driver_.Click(d.CB3);
        driver_.Click(d.CB_Saldo);
    });
    EXPECT_EQ(f->AnNivoFl, 37);
}

TEST_P(AnNivoDialog, UnknownAccountKeepsTheDesignBoxes) {
    auto f = ui::MakeForm<TFormAnNivo>();
    Choose(*f, "9999", true, [&](TFormAnNivo& d) {
        for (ui::CheckBox* b : {&d.CB1, &d.CB5}) {
            EXPECT_TRUE(b->Visible());
            EXPECT_FALSE(b->Checked());
        }
        EXPECT_EQ(d.CB4.Caption(), "AN4");
    });
    EXPECT_EQ(driver_.LastMessage(), "Липсва такава сметка!");
    EXPECT_EQ(f->AnNivoFl, 0);
}

// A level chosen with a filter value is greyed; a click checks it and keeps the value, a second
// one unchecks it, empties the value and gives back the plain name.
TEST_P(AnNivoDialog, FilterValuesGreyTheBoxUntilUnchecked) {
    auto f = ui::MakeForm<TFormAnNivo>();
    f->AnNivoFl = 3;
    f->AnStr = "K7/";
    Choose(*f, "411", true, [&](TFormAnNivo& d) {
        EXPECT_EQ(d.CB1.State(), ui::CheckBoxState::Grayed);
        EXPECT_EQ(d.CB1.Caption().rfind("Контрагент - K7/", 0), 0u) << d.CB1.Caption();
        EXPECT_EQ(d.CB2.State(), ui::CheckBoxState::Checked);
        driver_.Click(d.CB1);
        EXPECT_EQ(d.CB1.State(), ui::CheckBoxState::Checked);
        EXPECT_EQ(d.AnStr, "K7/");
        driver_.Click(d.CB1);
        EXPECT_EQ(d.CB1.State(), ui::CheckBoxState::Unchecked);
        EXPECT_EQ(d.AnStr, "/////");
        EXPECT_EQ(d.CB1.Caption(), "Контрагент");
    });
    EXPECT_EQ(f->AnNivoFl, 2);
}

PELVA_BOTH_MODES(AnNivoDialog);

} // namespace an_nivo_dialog_test
} // namespace analysis
