// The bank posting directions window on both roads: one table open at a time, a direction
// changed or added through the direction page, the currency page opening on "Приход", a delete,
// and a write refused to a user without the right.
#include <gtest/gtest.h>

#include <string>

#include "bank/BankFeatures.h"
#include "bank/TFBankNastr.h"
#include "documents/EntryWrappers.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"

namespace bank {
namespace directions_window_test {

class DirectionsWindow : public testkit::FirmModes {
protected:
    // User 21 has every right; TakeRight takes that of the directions (6/67/695).
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(21, "Петър", "x1234", false, {appserver::kDemoFirmId}, true);
        s.FirmExec("INSERT INTO DBKart.Bank1LvNprDt (Id, Text_text, Smetka, MSmetka) VALUES"
                   " ('1', 'Плащане от клиент', '411', ''), ('2', 'Лихва', '', '');"
                   "INSERT INTO DBKart.Bank1NprDt (Id, Text_text, Smetka) VALUES"
                   " ('5', 'Превод във валута', '');");
    }
    void TakeRight() {
        Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 21 AND Spotr_L1 = 6 AND Spotr_L2 = 67 "
             "AND Spotr_L3 = 695");
    }
    std::string Directions(const std::string& table) {
        return Value("SELECT group_concat(Id || ':' || Text_text, ' ') FROM (SELECT * FROM "
                     "DBKart." +
                     table + " ORDER BY Id)")
            .AsString();
    }
    // The direction page filled with Id, text and account, then "Запис".
    void Save(TFBankNastr& f, const std::string& id, const std::string& text) {
        driver_.Click(f.BtnLPAdd);
        driver_.SetText(f.Edit1, id);
        driver_.Focus(f.Edit2);
        driver_.SetText(f.Edit2, text);
        driver_.Click(f.BtnSave);
    }
};

TEST_P(DirectionsWindow, AnExistingNumberChangesItsDirectionAndANewOneAddsOne) {
    TFBankNastr f(nullptr);
    f.Show();
    EXPECT_EQ(f.TableName(), "Bank1LvNprDt");
    driver_.Click(f.BtnLPAdd);
    driver_.SetText(f.Edit1, "1");
    driver_.Focus(f.Edit2);
    EXPECT_EQ(f.Edit2.Text() + "|" + f.Edit3.Text(), "Плащане от клиент|411");
    EXPECT_FALSE(f.BitBtn9.Visible());
    driver_.SetText(f.Edit2, "Плащане от клиент - нов");
    driver_.Click(f.BtnSave);
    EXPECT_TRUE(f.BitBtn9.Visible());
    EXPECT_EQ(f.PageControl0.ActivePage(), &f.Tab1);
    Save(f, "7", "Такса");
    EXPECT_EQ(Directions("Bank1LvNprDt"), "1:Плащане от клиент - нов 2:Лихва 7:Такса");

    // A delete is on the server at once.
    f.CDS.Locate("Id", {data::Value("2")});
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f.BtnLPDel);
    EXPECT_EQ(Directions("Bank1LvNprDt"), "1:Плащане от клиент - нов 7:Такса");

    // An empty number is refused on the way to the text.
    driver_.Click(f.BtnLPAdd);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f.Edit2Enter();
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен номер!");
    EXPECT_EQ(f.ActiveControl(), &f.Edit1);
    driver_.Click(f.BtnExit);
}

TEST_P(DirectionsWindow, TheCurrencyPageOpensOnReceiptsWithOneTableOpen) {
    TFBankNastr f(nullptr);
    f.Show();
    f.PageControl2.UserSelectPage(1);
    EXPECT_EQ(f.TableName(), "Bank1LvNprKt");
    f.PageControl1.UserSelectPage(1);
    EXPECT_EQ(f.PageControl3.ActivePage(), &f.TabVP);
    EXPECT_EQ(f.TableName(), "Bank1NprDt");
    EXPECT_EQ(f.CDS.RecordCount(), 1);
    EXPECT_EQ(f.GridVP.GetDataSet(), &f.CDS);
    EXPECT_EQ(f.GridLR.GetDataSet(), nullptr);
}

TEST_P(DirectionsWindow, AUserWithoutTheRightIsRefusedAndTheTableStays) {
    Relogin({21, "x1234"});
    const std::string before = Directions("Bank1LvNprDt");
    TFBankNastr f(nullptr);
    f.Show();
    ASSERT_TRUE(f.CDS.Active());
    // The right taken while the window is open: the write is refused by the server.
    TakeRight();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Save(f, "7", "Такса");
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 2].Text,
              "Грешка при запис! (POST ERROR) ");
    EXPECT_EQ(Directions("Bank1LvNprDt"), before);
    // The page is read again from the server, which no longer lets this user read it either.
    EXPECT_EQ(driver_.LastMessage(), "Грешка при четене на данните от сървъра!");
    EXPECT_EQ(f.CDS.RecordCount(), 0);
}

TEST_P(DirectionsWindow, WithoutTheRightTheTableIsNotOpened) {
    Relogin({21, "x1234"});
    TakeRight();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    TFBankNastr f(nullptr);
    f.Show();
    EXPECT_EQ(driver_.LastMessage(), "Грешка при четене на данните от сървъра!");
    EXPECT_FALSE(f.CDS.Active());
    // Nothing to save into: the direction page refuses quietly.
    Save(f, "7", "Такса");
    EXPECT_EQ(Directions("Bank1LvNprDt"), "1:Плащане от клиент 2:Лихва");
}

TEST_P(DirectionsWindow, TheMenuEntryOpensTheWindowWithItsCaption) {
    auto main = ui::MakeForm<testkit::RecordingMainWindow>();
    ui::App().SetMainForm(main.get());
    RegisterBankFeatures();
    documents::CallOpenBankSettings("Настройки за банките", 6, 67, 695);
    auto* f = dynamic_cast<TFBankNastr*>(main->FindComponent("FBankNastr"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Настройки за банките");
    EXPECT_EQ(f->GetFormStyle(), ui::FormStyle::Normal);
    EXPECT_EQ(f->TableName(), "Bank1LvNprDt");
    documents::EntryTargets().OpenBankSettings = nullptr;
    ui::App().SetMainForm(nullptr);
}

PELVA_BOTH_MODES(DirectionsWindow);

} // namespace directions_window_test
} // namespace bank
