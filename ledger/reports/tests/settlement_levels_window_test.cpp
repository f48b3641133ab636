// The settlement levels editor: its rows of AccRazchet at 36 pixels each, a row still edited
// written on close through the server's apply, and a clerk without the editor's right refused
// there, on both roads.
#include <gtest/gtest.h>

#include "appserver/AppServer.h"
#include "ledger/reports/debts/TFmForAccrazchet.h"
#include "testing/FirmModes.h"
#include "testing/TestServer.h"

namespace ledger {
namespace settlement_levels_window_test {

class SettlementLevelsWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("DELETE FROM DBKont.AccRazchet;"
             "INSERT INTO DBKont.AccRazchet (Smetka, L1, L2) VALUES ('411', 'True', 'False'),"
             " ('401', 'False', 'True');");
    }
    std::string Level(const char* account, const char* level) {
        return Value(std::string("SELECT ") + level + " FROM DBKont.AccRazchet WHERE Smetka = ?",
                     {std::string(account)})
            .AsString();
    }
    // Opens the window, marks level 2 of 411 and closes it with the row still edited.
    void MarkAndClose() {
        auto f = ui::MakeForm<TFmForAccrazchet>();
        f->FormShow();
        ASSERT_EQ(f->RazCDS.RecordCount(), 2);
        ASSERT_TRUE(f->RazCDS.Locate("Smetka", {std::string("411")}));
        f->RazCDS.Edit();
        f->RazCDS.FieldByName("L2").SetAsString("True");
        ui::CloseAction action = ui::CloseAction::None;
        f->FormClose(action);
        EXPECT_EQ(action, ui::CloseAction::Free);
        EXPECT_FALSE(f->RazCDS.Editing());
    }
};

TEST_P(SettlementLevelsWindow, RowsFitTheGridAndAnEditedRowIsWrittenOnClose) {
    auto f = ui::MakeForm<TFmForAccrazchet>();
    EXPECT_EQ(f->VisibleRows(), 9);
    f->SMGrid.SetHeight(4 + 5 * 36);
    EXPECT_EQ(f->VisibleRows(), 5);
    MarkAndClose();
    EXPECT_EQ(Level("411", "L2"), "True");
    EXPECT_EQ(Level("411", "L1"), "True");
    EXPECT_EQ(Level("401", "L2"), "True");
}

PELVA_BOTH_MODES(SettlementLevelsWindow);

// A clerk with a report's right only.
class SettlementLevelsWithoutRight : public SettlementLevelsWindow {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 3, 308, 833);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(SettlementLevelsWithoutRight, TheRefusalIsShownAndNothingIsWritten) {
    auto f = ui::MakeForm<TFmForAccrazchet>();
    f->FormShow();
    EXPECT_EQ(driver_.LastMessage(), "Таблицата AccRazchet не може да бъде отворена");
    EXPECT_EQ(f->RazCDS.RecordCount(), 0);
    ui::CloseAction action = ui::CloseAction::None;
    f->FormClose(action);
    EXPECT_EQ(Level("411", "L2"), "False");
}

PELVA_BOTH_MODES(SettlementLevelsWithoutRight);

} // namespace settlement_levels_window_test
} // namespace ledger
