// The choice from a short list in the choice window.
#include <gtest/gtest.h>

#include "common/ChoiceDialog.h"
#include "common/TDLGComboBox_Frm.h"
#include "platform/ui/TestDriver.h"

namespace common {
namespace choice_dialog_test {

TEST(ChoiceDialog, ChosenItemAndTheButtonThatClosed) {
    ui::TestDriver driver;
    driver.OnModal("DLGComboBox_Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TDLGComboBox_Frm&>(f);
        EXPECT_EQ(w.Caption(), "Справка");
        EXPECT_EQ(w.Gr.Caption(), "Вид");
        EXPECT_EQ(w.Width(), 400);
        EXPECT_EQ(w.Top(), 111);
        EXPECT_EQ(w.Left(), 11);
        EXPECT_EQ(w.CBox.Items().Count(), 3);
        EXPECT_EQ(w.CBox.Text(), "Стоки");
        EXPECT_FALSE(w.BackBtn.Enabled());
        driver.Select(w.CBox, 2);
        driver.Click(w.OkBtn);
    });
    int index = 1;
    EXPECT_EQ(ChooseFromList("Справка", "Вид", "Материали,Стоки,Услуги", index, false, 400), 1);
    EXPECT_EQ(index, 2);

    // Cancel and back also give the selected item.
    driver.OnModal("DLGComboBox_Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TDLGComboBox_Frm&>(f);
        EXPECT_TRUE(w.BackBtn.Enabled());
        EXPECT_EQ(w.Width(), 330); // its own width
        driver.Select(w.CBox, 0);
        driver.Click(w.BackBtn);
    });
    EXPECT_EQ(ChooseFromList("Справка", "Вид", "Материали,Стоки,Услуги", index, true, 0), 4);
    EXPECT_EQ(index, 0);
    driver.OnModal("DLGComboBox_Frm", driver.PressKey(ui::VK_ESCAPE));
    index = 1;
    EXPECT_EQ(ChooseFromList("Справка", "Вид", "Материали,Стоки", index, true, 0), 2);
    EXPECT_EQ(index, 1);
}

TEST(ChoiceDialog, SingleItemWithOk) {
    ui::TestDriver driver;
    driver.OnModal("DLGComboBox_Frm", driver.PressButton("OkBtn"));
    int index = 0;
    EXPECT_EQ(ChooseFromList("Справка", "Вид", "Всички", index, false, 0), 1);
    EXPECT_EQ(index, 0);
}

TEST(ChoiceDialog, ItemsAreTheCommaTokens) {
    ui::TestDriver driver;
    std::vector<std::string> seen;
    driver.OnModal("DLGComboBox_Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TDLGComboBox_Frm&>(f);
        seen = w.CBox.Items().Strings();
        driver.Click(w.OkBtn);
    });
    int index = 0;
    // An empty item between commas stays; a final comma adds none.
    EXPECT_EQ(ChooseFromList("Справка", "Вид", "А,,Б,", index, false, 0), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"А", "", "Б"}));
}

TEST(ChoiceDialog, EnterMovesToTheNextControl) {
    ui::TestDriver driver;
    driver.OnModal("DLGComboBox_Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TDLGComboBox_Frm&>(f);
        driver.Focus(w.CBox);
        driver.PressKey(w, ui::VK_RETURN);
        EXPECT_EQ(w.ActiveControl(), &w.OkBtn);
        EXPECT_EQ(w.ModalResult(), ui::mrNone);
        driver.PressKey(w, ui::VK_RETURN); // on a button Enter presses it
    });
    int index = 0;
    EXPECT_EQ(ChooseFromList("Справка", "Вид", "А,Б", index, false, 0), 1);
}

} // namespace choice_dialog_test
} // namespace common
