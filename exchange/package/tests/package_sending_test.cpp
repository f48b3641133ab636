// The daily export packed and sent on both roads: one message from the account's address to the
// first recipient with the rest in Cc, the archive's name as subject, no body, the archive byte
// for byte; a failed send keeps the archive in the unsent folder, and the next check of unsent
// packages sends it. The recipients' rule and the
// zeroed amounts of the account groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Settings.h"
#include "exchange/mail/DataMails.h"
#include "exchange/package/PackageArchive.h"
#include "exchange/package/PackageDocumentExport.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageTables.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/core/Clock.h"
#include "platform/data/Database.h"
#include "platform/net/MimeMessage.h"
#include "reports/trade/TUpdateDlg_Frm.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/TestRegistry.h"
#include "testing/servers/LocalSmtpServer.h"
#include "vat/MailPackages.h"

namespace exchange {
namespace package_sending_test {

namespace fs = std::filesystem;

// The file is read in binary mode so that no byte is translated and archives can be compared
// exactly. A file that can't be opened gives an empty string, so the tests assert that the archive
// exists before they compare contents.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PackageRecipients, ExtraAddressesJoinUnlessBlankOrTheSender) {
    const struct {
        std::string list, e1, e2, to, cc;
    } cases[] = {
        {"a@x.bg;b@x.bg", "", "", "a@x.bg", "b@x.bg"},
        {"", "c@x.bg", "", "c@x.bg", ""},
        {"a@x.bg", "c@x.bg", "d@x.bg", "a@x.bg", "c@x.bg;d@x.bg"},
        {"a@x.bg;b@x.bg", "c@x.bg", "me@x.bg", "a@x.bg", "b@x.bg;c@x.bg"},
        {"a@x.bg", " ", "ME@x.bg", "a@x.bg", ""},
        {"", "", "d@x.bg", "", "d@x.bg"},
    };
    for (const auto& c : cases) {
        const PackageRecipients r = PackageRecipientsOf(c.list, "me@x.bg", c.e1, c.e2);
        // The inputs are printed on a failure because the cases have no names of their own.
        EXPECT_EQ(r.To, c.to) << c.list << "|" << c.e1 << "|" << c.e2;
        EXPECT_EQ(r.Cc, c.cc) << c.list << "|" << c.e1 << "|" << c.e2;
    }
}

// Builds the smallest document the save accepts here: one head and one posting of 60 with 411 on
// one side and 702 on the other, both without quantity. The last test counts on exactly this shape
// when it expects two rows and one posting in the package.
std::vector<testkit::ScreenRow> PostingRows() {
    namespace mp = ledger::manual_posting_rows;
    mp::HeadWriter head;
    head.SetDataSch("15.07.2026").SetStopOp("Продажба").SetNDoc("8").SetDataDoc("15.07.2026");
    mp::PostingWriter line;
    line.SetDtKSm("411").SetDtKol(0).SetDtSum(60).SetDtAN1("0").SetDtAN2("0").SetDtAN3("0");
    line.SetDtAN4("0").SetDtAN5("0").SetKtKSm("702").SetKtKol(0).SetKtSum(60).SetKtAN1("0");
    line.SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Продажба");
    return {{1, head.TipRec(), head.Sud()}, {2, line.TipRec(), line.Sud()}};
}

// Each test runs against a firm prepared for export, with the export folder in a temporary
// directory and two recipients configured. Tests change single settings afterwards, so a new
// default here reaches all of them.
class PackageSending : public testkit::FirmModes {
protected:
    // The answer has to be registered before the call that opens the message, so tests call this
    // ahead of the export and not after it.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Yes() { driver_.OnModal("MessageForm", driver_.PressButton("Yes")); }
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True'");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // The parameter is part of the name, so the two modes don't share a registry key. It is
        // created before the settings below are written.
        registry_ = std::make_unique<testkit::TestRegistry>("package_sending_", int(GetParam()));
        // The export writes its tables and archive here, which is why the tests look for them
        // through dir.
        common::WriteRegSetting("ExportPath", dir.Path());
        common::SetNastrLocalTable(1, 805, 848, 506, "True");
        // Tests that only look at the exported tables set this one back to False and start no mail
        // server.
        common::SetNastrLocalTable(1, 805, 848, 505, "True");
        // The first address is expected in To and the second in Cc.
        common::SetNastrLocalTable(1, 805, 848, 507, "a@x.bg;b@x.bg");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, the registry before the firm.
        registry_.reset();
        FirmModes::TearDown();
    }
    // The port is a parameter because each local server has its own. A test that starts a second
    // server must call this again, or the mail would still go to the first port.
    void SmtpAccount(int port) {
        common::SetNastr(500, 500, 500, 1, "127.0.0.1");
        common::SetNastr(500, 500, 500, 2, "klon@firma.bg");
        common::SetNastr(500, 500, 500, 4, std::to_string(port));
        common::WriteRegSetting(kSmtpPasswordValue, "smtp-secret", "Mail");
    }
    // The name is worked out anew from the driver's clock at each call, so it matches the exported
    // file only while that clock gives the same name as during the export.
    std::string ArchiveName() { return PackageArchiveName(driver_.Clock().Now(), ""); }
    std::unique_ptr<testkit::TestRegistry> registry_;
    reporttest::TempDir dir;
};

TEST_P(PackageSending, TheArchiveGoesInOneMessageAsTheFormSays) {
    testkit::LocalSmtpServer smtp;
    SmtpAccount(smtp.Port());
    ASSERT_TRUE(ExportDailyData(false, "", "", true));
    const std::string name = ArchiveName();
    ASSERT_TRUE(fs::exists(dir.File(name)));
    const auto stored = smtp.Messages();
    // This assertion stops the test before stored[0] is read from an empty list.
    ASSERT_EQ(stored.size(), 1u);
    const net::MimeMessage m = net::MimeMessage::Parse(stored[0]);
    EXPECT_EQ(m.FromAddress, "klon@firma.bg");
    EXPECT_EQ(m.FromName, "klon@firma.bg");
    EXPECT_EQ(m.Subject, name);
    // The line break right after the address proves that To holds the first recipient alone.
    EXPECT_NE(stored[0].find("To: a@x.bg\n"), std::string::npos);
    EXPECT_NE(stored[0].find("Cc: b@x.bg"), std::string::npos);
    // A message without a text/plain part is how the missing body shows.
    EXPECT_EQ(stored[0].find("text/plain"), std::string::npos);
    ASSERT_EQ(m.Attachments.size(), 1u);
    EXPECT_EQ(m.Attachments[0].FileName, name);
    EXPECT_EQ(m.Attachments[0].Data, Slurp(dir.File(name)));
    // The archive unpacks to the package the folder holds.
    reporttest::TempDir out;
    EXPECT_EQ(UnpackPackage(dir.File(name), out.Path()), PackageTableFileNames());
}

TEST_P(PackageSending, AFailedSendKeepsTheArchiveForTheNextExport) {
    int port = 0;
    {
        // The server lives only inside this block. Its port number is kept and the server is gone
        // before the export runs, so the send has nothing to connect to.
        testkit::LocalSmtpServer stopped;
        port = stopped.Port();
    }
    SmtpAccount(port);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The export still returns true: the failed send is reported in the message and doesn't make
    // the export itself fail.
    ASSERT_TRUE(ExportDailyData(false, "", "", true));
    EXPECT_EQ(driver_.LastMessage(), "Грешка при изпращане!\r\nДанните ще бъдат запазени за "
                                     "изпращане при следващият експорт!");
    const fs::path kept = fs::path(UnsentPackageFolder()) / ArchiveName();
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(Slurp(kept), Slurp(dir.File(ArchiveName())));

    // The next check of unsent packages offers it and sends it through the program's mail.
    testkit::LocalSmtpServer smtp;
    // The new server listens on its own port, so the account is written again before the retry.
    SmtpAccount(smtp.Port());
    InstallPackageMailServices();
    std::string offered;
    // The text is copied inside the handler, while the form is still open, and only then is the
    // button clicked. The handler holds a reference to offered, which must therefore outlive the
    // check below.
    driver_.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        offered = dynamic_cast<trade::TUpdateDlg_Frm&>(f).Info.Text();
        driver_.Click(*f.FindControl("OKBtn"));
    });
    vat::CheckUnsentPackages();
    // The services are set for the whole program, so they are emptied again to keep them from
    // reaching later tests.
    vat::SetMailPackageServices({});
    EXPECT_EQ(offered, "Открити са не изпратени данни!\r\n" + ArchiveName() + "\r\n");
    EXPECT_EQ(driver_.LastMessage(), "Данните са изпратени успешно!");
    const auto stored = smtp.Messages();
    ASSERT_EQ(stored.size(), 1u);
    const net::MimeMessage m = net::MimeMessage::Parse(stored[0]);
    EXPECT_EQ(m.Subject, ArchiveName());
    ASSERT_EQ(m.Attachments.size(), 1u);
    // The comparison uses the copy in the export folder, because the one in the unsent folder is
    // expected to be gone by now.
    EXPECT_EQ(m.Attachments[0].Data, Slurp(dir.File(ArchiveName())));
    EXPECT_FALSE(fs::exists(kept));
}

TEST_P(PackageSending, AccountGroupAmountsAreZeroedAndQuantitiesKept) {
    common::SetNastrLocalTable(1, 805, 848, 505, "False");
    common::SetNastrLocalTable(5, 50, 555, 103, "True");
    // The first row carries amounts of 50 with quantities of 10, the second an amount of 20
    // without quantity. After the export the first must read 0, 0, 10, 10, while the second keeps
    // its 20, which shows that the zeroing is selective.
    Exec("INSERT INTO DbSysD.S_VS_DK (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, KtSm, "
         "SumDt, KolDt, SumKt, KolKt) VALUES (2026, 7, 888, 1, 1, 2, 1, '701', '303', 50, 10, 50, "
         "10), (2026, 7, 888, 1, 1, 2, 2, '411', '702', 20, 0, 20, 0)");
    ASSERT_TRUE(ExportDailyData(false, "", "", true));
    data::Database db(dir.File("S_VS_DO.DB"));
    auto st = db.Prepare("SELECT DtSm, SumDt, SumKt, KolDt, KolKt FROM S_VS_DO ORDER BY NStat");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnText(0), "701");
    EXPECT_EQ(st.ColumnDouble(1), 0);
    EXPECT_EQ(st.ColumnDouble(2), 0);
    EXPECT_EQ(st.ColumnDouble(3), 10);
    EXPECT_EQ(st.ColumnDouble(4), 10);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnDouble(1), 20);
}

TEST_P(PackageSending, TheLocalGroupGoesIntoEveryHeadAsAWholeNumberOnly) {
    common::SetNastrLocalTable(1, 805, 848, 505, "False");
    common::SetNastrLocalTable(4, 802, 880, 820, "True");
    // "4a" begins with a digit but is not a whole number, so the export must stop with false and
    // name the value. The later " 4 " passes because the blanks around it are ignored, and both
    // heads then get 4.
    common::SetNastrLocalTable(4, 802, 880, 816, "4a");
    Exec("INSERT INTO DbSysD.S_VD_DK (Godina, Mesec, NED, SAR1, SAR2) VALUES (2026, 7, 888, 5, 5), "
         "(2026, 7, 888, 6, 6)");
    Ok();
    EXPECT_FALSE(ExportDailyData(false, "", "", true));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден идентификатор на локалната група: 4a");
    common::SetNastrLocalTable(4, 802, 880, 816, " 4 ");
    ASSERT_TRUE(ExportDailyData(false, "", "", true));
    auto heads =
        ReadPackageTable(dir.Path(), kPackageHeads, {"SAR1", "LocalGroupKey"}, {}, "SAR1", 10);
    ASSERT_EQ(heads->RecordCount(), 2);
    for (heads->First(); !heads->Eof(); heads->Next())
        EXPECT_EQ(heads->FieldByName("LocalGroupKey").AsLargeInt(), 4);
}

// What the after-save step runs for a listed type: the saved document alone into the package,
// then the package packed and mailed with the document's address.
TEST_P(PackageSending, ASavedDocumentGoesAloneIntoThePackageAndOneMail) {
    testkit::LocalSmtpServer smtp;
    SmtpAccount(smtp.Port());
    ASSERT_TRUE(ExportDailyData(false, "", "", true)); // an earlier package in the folder
    std::int64_t s1 = 0, s2 = 0;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed,
                                          testkit::DocumentStream(PostingRows()), s1, s2));
    ASSERT_TRUE(ExportDocumentPackage(2026, 7, ledger::kManualPostingNed, s1, s2, true));
    ExportDailyData(true, "c@x.bg", "klon@firma.bg", true);
    const auto stored = smtp.Messages();
    // The first message belongs to the earlier export, so the document's package is the one at
    // index 1.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[1].find("Cc: b@x.bg, c@x.bg"), std::string::npos);
    reporttest::TempDir out;
    const net::MimeMessage m = net::MimeMessage::Parse(stored[1]);
    ASSERT_EQ(m.Attachments.size(), 1u);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before it is unpacked.
    std::ofstream(out.File("p.zip"), std::ios::binary) << m.Attachments[0].Data;
    fs::create_directories(out.File("in"));
    UnpackPackage(out.File("p.zip"), out.File("in"));
    auto heads = ReadPackageTable(out.File("in"), kPackageHeads, {"SAR1", "SAR2"}, {}, "", 10);
    ASSERT_EQ(heads->RecordCount(), 1);
    EXPECT_EQ(heads->FieldByName("SAR1").AsLargeInt(), s1);
    EXPECT_EQ(ReadPackageTable(out.File("in"), kPackageRows, {"SARN"}, {}, "", 10)->RecordCount(),
              2);
    EXPECT_EQ(
        ReadPackageTable(out.File("in"), kPackagePostings, {"NStat"}, {}, "", 10)->RecordCount(),
        1);
    // Exported again from the dialog's road: the package keeps it once and says so.
    Yes();
    // The answers are lined up in advance for the messages that the repeated export opens.
    Ok();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_TRUE(ExportDocumentPackage(2026, 7, ledger::kManualPostingNed, s1, s2, false));
    // The notice about the document already in the package is the message before the last one.
    EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 2].Text,
              "Документ с арх. №" + std::to_string(s1) + "-" + std::to_string(s2) +
                  "\r\nсъществува в пакета");
}

// Parameterised tests need this instantiation to run, once for each mode.
PELVA_BOTH_MODES(PackageSending);

} // namespace package_sending_test
} // namespace exchange
