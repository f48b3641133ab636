// The markup tables' windows on both roads (an entry written through the server's row writes,
// the exit refused while editing) and the change calculator's results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "shop/MarkupTableWindow.h"
#include "shop/TResto_Frm.h"
#include "testing/MainWindowModes.h"
#include "testing/WorkYear.h"

namespace shop {
namespace markup_and_change_test {

// The buttons share one editing state: BitBtn1Click enters it, BitBtn2Click writes and leaves it,
// BitBtn3Click drops the change, and BitBtn4Click closes the window only outside it.
class MarkupTables : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        testkit::MainWindowModes::SetUp();
        // OR IGNORE keeps the row if the seed already holds material 1, so the key the window
        // opens on stays the same.
        Exec("INSERT OR IGNORE INTO DBKart.Mat (Id, Text_Text) VALUES ('1', 'Демо стока')");
    }
};

TEST_P(MarkupTables, AMaterialsEntryIsWrittenAndTheExitWaitsWhileEditing) {
    auto f = ui::MakeForm<TMagProcentiForm>();
    f->Show();
    ASSERT_EQ(f->CurrentKey(), "1"); // the seed's "Демо стока"
    EXPECT_EQ(f->DBText2.Caption(), "Демо стока");
    EXPECT_FALSE(f->DBEdit1.Enabled());
    f->BitBtn1Click();
    EXPECT_TRUE(f->Editing());
    Ok();
    f->BitBtn4Click();
    // The exit is refused with a message and the window stays, so typed values are not lost
    // unnoticed.
    EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!");
    EXPECT_TRUE(f->Visible());
    f->DBEdit1.SetText("35");
    f->DBEdit2.SetText("0");
    f->BitBtn2Click();
    EXPECT_FALSE(f->Editing());
    EXPECT_EQ(Number("SELECT Procent FROM DBKart.mag_procenti WHERE Stoka = '1'"), 35);

    // A second change updates the one row.
    f->BitBtn1Click();
    f->DBEdit1.SetText("40");
    f->BitBtn2Click();
    // The count tells an update from a second insert, which reading the percent alone might not.
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.mag_procenti").AsLargeInt(), 1);
    EXPECT_EQ(Number("SELECT Procent FROM DBKart.mag_procenti WHERE Stoka = '1'"), 40);

    // A percent below -100 writes nothing.
    f->BitBtn1Click();
    // A markup of -100 percent already takes the whole price off; -101 would turn 100.00 into
    // -1.00.
    f->DBEdit1.SetText("-101");
    Ok();
    f->BitBtn2Click();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден процент!");
    EXPECT_EQ(Number("SELECT Procent FROM DBKart.mag_procenti WHERE Stoka = '1'"), 40);
    // The refused write leaves the form in editing, so the cancel must come before the exit. It
    // also brings the stored 40 back into the field.
    f->BitBtn3Click();
    EXPECT_EQ(f->DBEdit1.Text(), "40");
    f->BitBtn4Click();
}

TEST_P(MarkupTables, AGroupsEntryIsWrittenAndNavigationLeavesEditing) {
    Exec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('G5', 'Напитки'), ('G7', 'Хляб')");
    auto f = ui::MakeForm<TMagProcentiGRForm>();
    f->Show();
    f->Navigate(3);
    // Asserted because the write below is looked up under G7.
    ASSERT_EQ(f->CurrentKey(), "G7");
    f->BitBtn1Click();
    f->DBEdit1.SetText("0");
    f->DBEdit2.SetText("12");
    f->Navigate(0); // the pending change is written as the group window moves, no message
    EXPECT_FALSE(f->Editing());
    // Read under G7, the row that was left: the pending change must not land on the row moved to.
    EXPECT_EQ(Number("SELECT Suma FROM DBKart.mag_Gr_Stoki WHERE Gr = 'G7'"), 12);
    f->BitBtn4Click();
}

PELVA_BOTH_MODES(MarkupTables);

class ChangeCalculator : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        testkit::MainWindowModes::SetUp();
        testkit::UseWorkYear({});
    }
};

TEST_P(ChangeCalculator, TheResultOfThePaidAmount) {
    struct Case {
        const char* paid;
        const char* result;
        bool closes;
    };
    // The due is 37.40: 50 gives back 12.60, the exact amount gives 0.00 and still closes, and 20
    // falls short. Zero is refused as an invalid value, not as too little.
    const std::vector<Case> cases = {
        {"50", "РЕСТО :  12.60", true},
        {"37.40", "РЕСТО :  0.00", true},
        {"20", "Платената сума НЕ Е ДОСТАТЪЧНА", false},
        {"abc", "Невалидна стойност!", false},
        {"", "Невалидна стойност!", false},
        {"0", "Невалидна стойност!", false},
    };
    for (const Case& c : cases) {
        // A new form for each case, so no result or modal result carries over.
        auto f = ui::MakeForm<TResto_Frm>();
        f->DlSuma = 37.40;
        f->pl.SetText(c.paid);
        f->plExit();
        EXPECT_EQ(f->RLabel.Caption(), c.result) << c.paid;
        f->CBtnClick();
        EXPECT_EQ(f->ModalResult() == ui::mrOk, c.closes) << c.paid;
    }
}

TEST_P(ChangeCalculator, TheWindowGivesThePaidAmountOnlyWhenItCoversTheDue) {
    driver_.OnModal("Resto_Frm", [](ui::Form& form) {
        auto& f = static_cast<TResto_Frm&>(form);
        EXPECT_EQ(f.DPan.Caption(), "Дължима сума:  37.40");
        f.pl.SetText("50");
        f.CBtn.Click();
    });
    double paid = 0;
    EXPECT_TRUE(CalculateChange(37.40, "Дължима сума:  37.40", paid));
    EXPECT_EQ(paid, 50);

    driver_.OnModal("Resto_Frm", [](ui::Form& form) {
        auto& f = static_cast<TResto_Frm&>(form);
        f.pl.SetText("20");
        f.CBtn.Click(); // stays open
        // Too small an amount leaves the modal result at mrNone, so the handler has to end the
        // window itself or the call would not return.
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        f.SetModalResult(ui::mrCancel);
    });
    // Reset from the 50 above, so the last check shows that a cancelled window leaves the caller's
    // amount alone.
    paid = 0;
    EXPECT_FALSE(CalculateChange(37.40, "Дължима сума:  37.40", paid));
    EXPECT_EQ(paid, 0);
}

PELVA_BOTH_MODES(ChangeCalculator);

} // namespace markup_and_change_test
} // namespace shop
