// The daily-data package from one firm to another on both roads: the day's documents of firm A
// exported after its daily processing, imported into firm B under the same archive numbers with
// the same rows and postings, the reversal linked to its original; a second import lists every
// document as held already and posts nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Settings.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageImport.h"
#include "exchange/package/PackageTables.h"
#include "exchange/package/TDoubleSar_Frm.h"
#include "exchange/package/TImportForm.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "ledger/reports/closing/DailyProcessing.h"
#include "platform/data/Database.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"

namespace exchange {
namespace package_round_trip_test {

namespace mp = ledger::manual_posting_rows;
// ExportDay saves three documents in the first firm, processes the day and writes the package into
// dir; LogInToB then switches the session to the second firm, where the imports run. Documents
// turns a firm's stored data into text lines, and sent keeps those of the sender, so one
// comparison covers keys, rows and postings. The answers to message windows are queued before the
// call that opens them, so their order in a test must follow the order of the windows. Some tests
// alter the package files between export and import.
constexpr int kFirmB = 2;

// Debit and credit get the same sum, so the posting balances. The stream has two rows, the head as
// 1 and the posting line as 2.
data::Bytes Posting(const std::string& dt, const std::string& kt, double sum) {
    mp::HeadWriter head;
    head.SetDataSch("15.07.2026").SetStopOp("Дневна").SetNDoc("3").SetDataDoc("15.07.2026");
    mp::PostingWriter line;
    line.SetDtKSm(dt).SetDtKol(0).SetDtSum(sum).SetDtAN1("0").SetDtAN2("0").SetDtAN3("0");
    line.SetDtAN4("0").SetDtAN5("0").SetKtKSm(kt).SetKtKol(0).SetKtSum(sum).SetKtAN1("0");
    line.SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Дневна");
    return testkit::DocumentStream(std::vector<testkit::ScreenRow>{{1, head.TipRec(), head.Sud()},
                                                                   {2, line.TipRec(), line.Sud()}});
}

// The stored documents of a firm as text: key, BelStorno, Star, then rows and postings.
std::vector<std::string> Documents(data::Session& firm) {
    // The _A and _D tables are read together, so a document gives the same text whichever of the
    // two holds it. The ORDER BY numbers are column positions; the fixed order lets two firms be
    // compared line by line.
    std::vector<std::string> out;
    auto heads = firm.Db().Prepare("SELECT Godina, Mesec, NED, SAR1, SAR2, BelStorno, Star1, "
                                   "Star2 FROM DbSysA.SYS_VD_A UNION ALL SELECT Godina, Mesec, "
                                   "NED, SAR1, SAR2, BelStorno, Star1, Star2 FROM DbSysD.SYS_VD_D "
                                   "ORDER BY 4, 5");
    while (heads.Step()) {
        std::string line;
        for (int i = 0; i < 8; ++i)
            line += heads.ColumnText(i) + " ";
        out.push_back(line);
    }
    auto rows =
        firm.Db().Prepare("SELECT SAR1, SARN, BelR, SUD FROM DbSysA.SYS_VR_A UNION ALL "
                          "SELECT SAR1, SARN, BelR, SUD FROM DbSysD.SYS_VR_D ORDER BY 1, 2");
    while (rows.Step())
        out.push_back("ред " + rows.ColumnText(0) + "/" + rows.ColumnText(1) + " " +
                      rows.ColumnText(2) + " " + rows.ColumnText(3));
    auto lines = firm.Db().Prepare(
        "SELECT SAR1, NStat, DtSm, KtSm, SumDt, SumKt FROM DbSysA.SYS_VS_A UNION ALL SELECT SAR1, "
        "NStat, DtSm, KtSm, SumDt, SumKt FROM DbSysD.SYS_VS_D ORDER BY 1, 2");
    while (lines.Step())
        out.push_back("статия " + lines.ColumnText(0) + "/" + lines.ColumnText(1) + " " +
                      lines.ColumnText(2) + " " + lines.ColumnText(3) + " " + lines.ColumnText(4) +
                      " " + lines.ColumnText(5));
    return out;
}

class PackageRoundTrip : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddFirm(kFirmB, "Приемник");
        // Without a firm number the statement goes to the sending firm; the next one names kFirmB.
        server.FirmExec("UPDATE DBSys.DayState SET State = '800', FirmaExport = 'True'");
        server.FirmExec("UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True'", kFirmB);
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Yes() { driver_.OnModal("MessageForm", driver_.PressButton("Yes")); }

    // Firm A: two postings and the reversal of the second, then the day processed and exported.
    void ExportDay() {
        // The second save overwrites s1 and s2, so MakeStorno below receives the numbers of the
        // second document.
        std::int64_t s1 = 0, s2 = 0;
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed,
                                              Posting("411", "702", 120), s1, s2));
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed,
                                              Posting("501", "411", 30.5), s1, s2));
        std::int64_t r1 = 0, r2 = 0;
        ASSERT_TRUE(
            Ws().Proxy().MakeStorno("15.07.2026", ledger::kManualPostingNed, s1, s2, r1, r2));
        ledger::RunDailyProcessing(true);
        // Queued after the processing itself, because it is the next call that shows the message.
        Ok(); // the state's message of the finished day
        ledger::RunDailyProcessingByState(true);
        common::WriteRegSetting("ExportPath", dir.Path());
        common::SetNastrLocalTable(1, 805, 848, 506, "True");
        ASSERT_TRUE(ExportDailyData(false, "", "", true));
        sent = Documents(*Server().OpenFirm());
        // Three documents give 3 head lines, 6 row lines (two for each document) and 3 posting
        // lines, 12 in all. A smaller number would mean the export started from an incomplete day.
        ASSERT_EQ(sent.size(), 3u + 6u + 3u);
    }
    // A setting of firm B written as the settings window writes it (B logged in).
    void SetBSetting(int key) { common::SetNastr(1, 805, 848, key, "True"); }
    void LogInToB() {
        // The login comes first because SetBSetting writes for the firm of the current session.
        Relogin({appserver::kAdminUserId, testkit::kAdminPassword, kFirmB});
        SetBSetting(500);
    }
    reporttest::TempDir dir;
    std::vector<std::string> sent;
};

TEST_P(PackageRoundTrip, TheDayArrivesUnderItsNumbersAndASecondImportPostsNothing) {
    ExportDay();
    for (const auto& name : PackageTableFileNames())
        EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
    LogInToB();
    {
        auto b = Server().OpenFirm(kFirmB);
        // The receiver starts empty, so the equality after the import can only come from the
        // package. The block ends this session before the import begins.
        ASSERT_TRUE(Documents(*b).empty());
    }
    Yes();
    ASSERT_TRUE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(driver_.LastMessage(), "Импортирането завърши!");
    // The lines include BelStorno and the Star numbers, so the link from the reversal to its
    // document is compared too.
    EXPECT_EQ(Documents(*Server().OpenFirm(kFirmB)), sent);

    // The imported documents opened B's next day; the second import goes without the processing.
    SetBSetting(504);
    std::string title, ok;
    int shown = 0;
    // The first window is the question before the import; the list of duplicates follows it.
    Yes();
    driver_.OnModal("DoubleSar_Frm", [&](ui::Form& f) {
        auto& d = static_cast<TDoubleSar_Frm&>(f);
        title = d.TitlePan.Caption();
        ok = d.OkBtn.Caption();
        // A grid without a data set gives -1, to tell a missing list from an empty one.
        shown = d.DBGrid1.GetDataSet() ? d.DBGrid1.GetDataSet()->RecordCount() : -1;
        d.OkBtn.Click();
    });
    // All three documents are held already, so 0 remain for the import. It still returns true
    // after the OK button, and the stored lines stay as they were.
    EXPECT_TRUE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(title, "Списък с дублираните документи ( арх. номера ) Общо 3 бр.");
    EXPECT_EQ(ok, "Продължаване на импорта без дублираните документи - Общо 0 бр.");
    EXPECT_EQ(Documents(*Server().OpenFirm(kFirmB)), sent);
}

TEST_P(PackageRoundTrip, AGroupReceiverRefusesAPackageWithoutItsGroupAndLeavesOutOtherGroups) {
    ExportDay();
    LogInToB();
    SetBSetting(504);
    common::SetNastrLocalTable(4, 802, 880, 820, "True");
    // The receiver belongs to group 3, while the package was made without the LocalGroupKey
    // column.
    common::SetNastrLocalTable(4, 802, 880, 816, "3");
    Yes();
    // Two windows come up: Yes answers the question, then OK closes the refusal.
    Ok();
    EXPECT_FALSE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(driver_.LastMessage(),
              "Във списъка за импортираните документи липсват данни за локалната група!\r\n"
              "Данните няма да бъдат импортирани!");
    EXPECT_TRUE(Documents(*Server().OpenFirm(kFirmB)).empty());
    {
        // The sender's group 4: every document belongs to another group.
        data::DatabaseOptions o;
        o.Wal = false;
        data::Database db(dir.File("S_VD_DO.DB"), o);
        // Adding the column gets the package past the first refusal. Each document now carries
        // group 4 against the receiver's 3, so all three land in the list of those left out.
        db.Execute("ALTER TABLE S_VD_DO ADD COLUMN LocalGroupKey INTEGER");
        db.Execute("UPDATE S_VD_DO SET LocalGroupKey = 4");
    }
    int shown = 0;
    Yes();
    driver_.OnModal("DoubleSar_Frm", [&](ui::Form& f) {
        auto& d = static_cast<TDoubleSar_Frm&>(f);
        shown = d.DBGrid1.GetDataSet() ? d.DBGrid1.GetDataSet()->RecordCount() : -1;
        // Refusing at the list ends the import with false, where OkBtn would go on without the
        // listed documents.
        d.NoBtn.Click();
    });
    EXPECT_FALSE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(Documents(*Server().OpenFirm(kFirmB)).empty());
}

TEST_P(PackageRoundTrip, ADamagedOrMissingPackageIsRefusedAndNothingPosted) {
    ExportDay();
    LogInToB();
    // The file is still there but cut to 100 bytes, so the check for missing files passes and the
    // failure comes when the table is read.
    std::filesystem::resize_file(dir.File("S_VS_DO.DB"), 100);
    Yes();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(driver_.LastMessage(), "Пакетът е повреден: S_VS_DO.DB");
    // The postings table is still cut short at this point, yet the message names the missing
    // heads: presence is checked before content.
    std::filesystem::remove(dir.File("S_VD_DO.DB"));
    Yes();
    Ok();
    EXPECT_FALSE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(driver_.LastMessage(), "Файла: S_VD_DO.DB не може да бъде намерен!");
    EXPECT_TRUE(Documents(*Server().OpenFirm(kFirmB)).empty());
}

TEST_P(PackageRoundTrip, ADocumentOfMonthThirteenFailsAndTheOthersGoOnWhenAsked) {
    ExportDay();
    LogInToB();
    {
        data::DatabaseOptions o;
        o.Wal = false;
        data::Database db(dir.File("S_VD_DO.DB"), o);
        // Only document 1 gets the impossible month. The reversal belongs to the second document,
        // so leaving out the first does not take away what it refers to.
        db.Execute("UPDATE S_VD_DO SET Mesec = 13 WHERE SAR1 = 1");
    }
    Yes();
    std::string question;
    // This handler takes the second window, the question about the failed document. It keeps the
    // text before pressing Yes, which lets the import go on.
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        question = static_cast<ui::MessageForm&>(f).MessageText();
        driver_.PressButton("Yes")(f);
    });
    // The result is true although one document failed, because the user chose to continue; the
    // counts below show 2 of 3 stored.
    ASSERT_TRUE(ImportDailyDataPackage(dir.Path(), false, false, false));
    EXPECT_EQ(question, "Грешка при опит за импортиране на НЕД:888 с архивен №: 1-1");
    auto b = Server().OpenFirm(kFirmB);
    EXPECT_EQ(b->Db().QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt(), 2);
    EXPECT_EQ(
        b->Db().QueryValue("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE SAR1 = 1").AsLargeInt(), 0);
}

TEST_P(PackageRoundTrip, TheImportWindowPostsThePackageAndCountsTheDocuments) {
    ExportDay();
    LogInToB();
    std::string count;
    driver_.OnModal("ImportForm", [&](ui::Form& f) {
        auto& w = static_cast<TImportForm&>(f);
        // Read before the click, because the click runs the whole import and then closes the
        // window.
        count = w.brDocs.Caption();
        w.ImportBtn.Click();
    });
    // Answers the closing count that appears after the window. The import of three documents shows
    // no message of its own.
    Ok();
    EXPECT_TRUE(ImportPackageWithForm(dir.Path()));
    EXPECT_EQ(count, "3");
    EXPECT_EQ(driver_.LastMessage(), "Импортирането завърши\r\nИмпортирани документи: 3 от 3");
    EXPECT_EQ(Documents(*Server().OpenFirm(kFirmB)), sent);
    // With a table missing the call ends before the window opens, so only the error message needs
    // an answer.
    std::filesystem::remove(dir.File("S_VR_DO.DB"));
    Ok();
    EXPECT_FALSE(ImportPackageWithForm(dir.Path()));
    EXPECT_EQ(driver_.LastMessage(), "Файла: S_VR_DO.DB не може да бъде намерен!");
}

PELVA_BOTH_MODES(PackageRoundTrip);

} // namespace package_round_trip_test
} // namespace exchange
