// The backup and restore features of the VAT ledgers on both roads: the summary window and its
// questions, an up-to-date copy, the overwrite question after a row was deleted, the restore and
// the description of a period's copies.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "testing/FirmModes.h"
#include "testing/YearMonthAnswers.h"
#include "vat/VatFeatures.h"
#include "vat/VatLedgerBackups.h"

namespace vat {
namespace vat_ledger_backups_test {

// Queues the dialog answers first and then calls the backup and restore functions, because the
// windows open inside those calls and the driver must already know what to press. The outcome is
// read from the last message shown and from row counts in the ledger and backup tables. The seeded
// period 2014/5 holds one sales row (Vid 1) and two purchase rows (Vid 2), and the expected counts
// rest on that.
class VatLedgerBackups : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2014, 5, '2014-05-01', '2014-05-31');"
             "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2,"
             " DataDoc, DanOsn20, DDS20, Dost_20, Dost_DDS20) VALUES"
             " (2014, 5, 1, '1', '1', 5, 1, '2014-05-02', 100, 20, 0, 0),"
             " (2014, 5, 2, '1', '77', 30, 1, '2014-05-02', 0, 0, 100, 20),"
             " (2014, 5, 2, '1', '78', 31, 1, '2014-05-03', 0, 0, 50, 10)");
    }
    // The year and period dialogs answered with 2014 and 5.
    void AnswerPeriod() {
        testkit::AnswerYear(driver_, "2014");
        testkit::AnswerVatPeriod(driver_, "5");
    }
    int Rows() { return Value("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO").AsInteger(); }
};

TEST_P(VatLedgerBackups, BackupIsKeptComparedAndRestored) {
    AnswerPeriod();
    BackupVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Резервното копие е създадено успешно!");
    AnswerPeriod();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    BackupVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Съществуващото резервно копие е актуално !");

    // Leaves two ledger rows against three in the copy, which brings up the overwrite question.
    // Answering No has to keep the copy at three rows, or the restore further down could not bring
    // row 31 back.
    Exec("DELETE FROM DBSys.DDSPROD_EURO WHERE Sar1 = 31");
    AnswerPeriod();
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    BackupVatLedgers();
    EXPECT_NE(driver_.LastMessage().find("Желаете ли да препокриете"), std::string::npos);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.DDSPROD_BACKUP").AsInteger(), 3);

    AnswerPeriod();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RestoreVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Възстановяването приключи успешно!");
    EXPECT_EQ(Rows(), 3);

    std::string text;
    DescribeVatLedgerBackups("2014", "5", text);
    EXPECT_NE(text.find("Дневник продажби: "), std::string::npos) << text;
    EXPECT_NE(text.find("Дневник  покупки: "), std::string::npos) << text;
    // Two is the purchase count; the sales ledger has a single row in this period.
    EXPECT_NE(text.find("     Бр.редове:2"), std::string::npos) << text;
    // The string still holds the previous description here, so the exact comparison also shows
    // that the call replaces the text instead of appending to it.
    DescribeVatLedgerBackups("2014", "6", text);
    EXPECT_EQ(text, "Вид дневник / Дата на копието / Брой редове \r\nДневник продажби: няма "
                    "резервно копие\r\nДневник  покупки: няма резервно копие");
}

TEST_P(VatLedgerBackups, RestoreWithoutACopyIsRefusedBeforeTheCall) {
    AnswerPeriod();
    RestoreVatLedgers();
    EXPECT_EQ(driver_.LastMessage(), "Копието не е създадено. Не е възможно възстановяване!");
    // A refused restore leaves the three ledger rows in place.
    EXPECT_EQ(Rows(), 3);
}

PELVA_BOTH_MODES(VatLedgerBackups);

} // namespace vat_ledger_backups_test
} // namespace vat
