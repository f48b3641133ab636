// The daily export packed and sent on both roads: one message from the account's address to the
// first recipient with the rest in Cc, the archive's name as subject, no body, the archive byte
// for byte; a failed send keeps the archive in the unsent folder. The recipients' rule and the
// zeroed amounts of the account groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Settings.h"
#include "exchange/mail/DataMails.h"
#include "exchange/package/PackageArchive.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageTables.h"
#include "platform/core/Clock.h"
#include "platform/data/Database.h"
#include "platform/net/MimeMessage.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestRegistry.h"
#include "testing/servers/LocalSmtpServer.h"

namespace exchange {
namespace package_sending_test {

namespace fs = std::filesystem;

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
        EXPECT_EQ(r.To, c.to) << c.list << "|" << c.e1 << "|" << c.e2;
        EXPECT_EQ(r.Cc, c.cc) << c.list << "|" << c.e1 << "|" << c.e2;
    }
}

class PackageSending : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True'");
    }
    void SetUp() override {
        FirmModes::SetUp();
        registry_ = std::make_unique<testkit::TestRegistry>("package_sending_", int(GetParam()));
        common::WriteRegSetting("ExportPath", dir.Path());
        common::SetNastrLocalTable(1, 805, 848, 506, "True");
        common::SetNastrLocalTable(1, 805, 848, 505, "True");
        common::SetNastrLocalTable(1, 805, 848, 507, "a@x.bg;b@x.bg");
    }
    void TearDown() override {
        registry_.reset();
        FirmModes::TearDown();
    }
    void SmtpAccount(int port) {
        common::SetNastr(500, 500, 500, 1, "127.0.0.1");
        common::SetNastr(500, 500, 500, 2, "klon@firma.bg");
        common::SetNastr(500, 500, 500, 4, std::to_string(port));
        common::WriteRegSetting(kSmtpPasswordValue, "smtp-secret", "Mail");
    }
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
    ASSERT_EQ(stored.size(), 1u);
    const net::MimeMessage m = net::MimeMessage::Parse(stored[0]);
    EXPECT_EQ(m.FromAddress, "klon@firma.bg");
    EXPECT_EQ(m.FromName, "klon@firma.bg");
    EXPECT_EQ(m.Subject, name);
    EXPECT_NE(stored[0].find("To: a@x.bg\n"), std::string::npos);
    EXPECT_NE(stored[0].find("Cc: b@x.bg"), std::string::npos);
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
        testkit::LocalSmtpServer stopped;
        port = stopped.Port();
    }
    SmtpAccount(port);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ASSERT_TRUE(ExportDailyData(false, "", "", true));
    EXPECT_EQ(driver_.LastMessage(), "Грешка при изпращане!\r\nДанните ще бъдат запазени за "
                                     "изпращане при следващият експорт!");
    const fs::path kept = fs::path(UnsentPackageFolder()) / ArchiveName();
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(Slurp(kept), Slurp(dir.File(ArchiveName())));
    fs::remove(kept);
}

TEST_P(PackageSending, AccountGroupAmountsAreZeroedAndQuantitiesKept) {
    common::SetNastrLocalTable(1, 805, 848, 505, "False");
    common::SetNastrLocalTable(5, 50, 555, 103, "True");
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

PELVA_BOTH_MODES(PackageSending);

} // namespace package_sending_test
} // namespace exchange
