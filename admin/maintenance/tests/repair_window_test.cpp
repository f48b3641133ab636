// The repair window (2/850/875) on both roads: the account the consistency check recorded, its
// comparison and correction; a missing work table and an empty one.
#include <gtest/gtest.h>

#include <string>

#include "admin/maintenance/TRepair_Frm.h"
#include "common/WorkSession.h"
#include "ledger/reports/closing/LedgerChecks.h"
#include "ledger/reports/closing/TPrnConsystency.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"

namespace admin {
namespace repair_window_test {

// A wrong month turnover is seeded, found by the ledger's consistency check and then compared and
// corrected in the window. The check and the window meet in Temp.DemagedSM of the work session:
// Check fills it, and the window shows its rows through Damaged. A test therefore prepares that
// table, or leaves it missing, before it calls Open. Message answers are queued with Ok before the
// step that raises the message.
class RepairWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The work session's table could survive from an earlier test; the missing-table case and
        // the row count in Check both need it gone.
        common::WorkSession().Db().Execute("DROP TABLE IF EXISTS Temp.DemagedSM");
    }
    // The month's journal of 411 / customer 15 / document 7: 100.00 and a red line of -40.00;
    // the analytic turnover seeded wrong by 10.00.
    void SeedMarch() {
        // The journal sums to 100 - 40 = 60, while DTM3, the debit of month 3, is seeded with 70.
        for (const auto& [no, dt] : {std::pair{1, 100}, std::pair{2, -40}})
            Exec("INSERT INTO DBSysA.S_MST_A (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, "
                 "\"No\", NED, SAR1, SAR2, SARN, NStat, SumDt) VALUES ('411', '15', '7', '0', '0', "
                 "'0', 2026, 3, " +
                 std::to_string(no) + ", 1, " + std::to_string(no) + ", 0, 1, 0, " +
                 std::to_string(dt) + ")");
        Exec("INSERT INTO DBSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, An4, An5, BelS, DTM3) "
             "VALUES (2026, '411', '15', '7', '0', '0', '0', 0, 70)");
    }
    // F94's check of March: the disagreeing accounts appended to DemagedSM.
    int Check() {
        data::Session& temp = common::WorkSession();
        // The check has to be built before print.Open, which reads it for the same year and
        // months. The count covers the whole table, and equals the accounts just found only
        // because SetUp dropped it.
        ledger::BuildTurnoverCheck(temp, 2026, 3, 3, "411", false, "0.00");
        ledger::TPrnConsystency print(nullptr);
        print.DGod = 2026;
        print.DOtMes = print.DDoMes = 3;
        print.Open(temp);
        return static_cast<int>(
            temp.Db().QueryValue("SELECT COUNT(*) FROM Temp.DemagedSM").AsLargeInt());
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void EmptyWorkTable() {
        // There is no IF NOT EXISTS, so this relies on the drop in SetUp.
        common::WorkSession().Db().Execute(
            "CREATE TABLE Temp.DemagedSM (Smetka VARCHAR(20), Godina INTEGER, Mesec INTEGER, "
            "Sar1 VARCHAR(30), VAL INTEGER)");
    }
    ui::Owned<TRepair_Frm> Open() {
        auto f = ui::MakeForm<TRepair_Frm>();
        f->Show();
        return f;
    }
};

TEST_P(RepairWindow, TheComparedRowIsCorrectedFromTheJournal) {
    SeedMarch();
    ASSERT_EQ(Check(), 1);
    auto f = Open();
    ASSERT_NE(f->Damaged(), nullptr);
    EXPECT_EQ(f->Damaged()->FieldByName("Smetka").AsString(), "411");
    // Correction is possible only after a comparison has found a difference.
    EXPECT_FALSE(f->RepairBtn.Enabled());
    Ok();
    driver_.Click(f->CompareBtn);
    EXPECT_EQ(driver_.LastMessage(), "Съпоставката приключи.");
    ASSERT_NE(f->Result(), nullptr);
    ASSERT_EQ(f->Result()->RecordCount(), 1);
    EXPECT_EQ(f->Result()->FieldByName("An1").AsString(), "15");
    EXPECT_DOUBLE_EQ(f->Result()->FieldByName("SDt").AsFloat(), 60);
    EXPECT_DOUBLE_EQ(f->Result()->FieldByName("AmsDt").AsFloat(), 70);
    ASSERT_TRUE(f->RepairBtn.Enabled());
    Ok();
    driver_.Click(f->RepairBtn);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_DOUBLE_EQ(Number("SELECT DTM3 FROM DBSysA.S_AMS_A WHERE Smetka = '411'"), 60);
    Ok();
    driver_.Click(f->CompareBtn);
    // With DTM3 now at the journal's 60, a second comparison has nothing to list.
    EXPECT_EQ(f->Result()->RecordCount(), 0);
}

TEST_P(RepairWindow, AMissingWorkTableIsSaidAndAnEmptyOneShowsNoRows) {
    // The message comes while the window is being shown, so its answer must be waiting before
    // Open.
    Ok();
    auto f = Open();
    EXPECT_EQ(driver_.LastMessage(), "Таблицата не е намерена!!!");
    f.reset();
    EmptyWorkTable();
    // Opening and comparing an empty table must add no message; no answer is queued for one
    // either.
    const std::size_t shown = driver_.Messages().size();
    auto g = Open();
    ASSERT_NE(g->Damaged(), nullptr);
    EXPECT_EQ(g->Damaged()->RecordCount(), 0);
    driver_.Click(g->CompareBtn);
    EXPECT_EQ(driver_.Messages().size(), shown);
}

TEST_P(RepairWindow, TheLedgerOpensThisWindow) {
    EmptyWorkTable();
    // ShowRepairForm names no window class, so the registration has to come first; the cast below
    // proves which class was opened.
    RegisterRepairForm();
    driver_.OnModal("Repair_Frm", [](ui::Form& form) {
        EXPECT_NE(dynamic_cast<TRepair_Frm*>(&form), nullptr);
        // Ends the modal window, so that ShowRepairForm can return.
        form.SetModalResult(ui::mrCancel);
    });
    ledger::ShowRepairForm();
}

PELVA_BOTH_MODES(RepairWindow);

} // namespace repair_window_test
} // namespace admin
