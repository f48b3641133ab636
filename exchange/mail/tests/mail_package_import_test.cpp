// The e-mail import of packages on both roads: two documents of firm A exported from the
// journal into two archives, mailed from the allowed sender beside a damaged archive and a mail
// of an unknown sender; firm B's run in batch posts both packages in name order, moves the
// damaged archive aside, leaves the unknown sender's mail on the server and lists it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "exchange/journal/JournalPackageExport.h"
#include "exchange/mail/DataMails.h"
#include "exchange/mail/MailPackageImport.h"
#include "exchange/package/PackageArchive.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FolderDialog.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/ReportTestUtil.h"
#include "testing/servers/LocalPop3Server.h"

namespace exchange {
namespace mail_package_import_test {

namespace fs = std::filesystem;
constexpr int kFirmB = 2;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MailPackageImport : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddFirm(kFirmB, "Приемник");
        server.FirmExec("UPDATE DBSys.DayState SET State = '809', FirmaExport = 'True'", kFirmB);
    }
    void SetUp() override {
        FirmModes::SetUp();
        dialog_ = ui::SetDirectoryDialog({});
    }
    void TearDown() override {
        ui::SetDirectoryDialog(dialog_);
        FirmModes::TearDown();
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // A posted manual posting of firm A exported alone from the journal into its archive; the
    // archive's bytes.
    std::string ExportedArchive(const std::string& debit, const std::string& amount,
                                bool catalogues = false) {
        const testkit::PostingSide dt{debit, amount, {"0", "0", "0", "0", "0"}};
        const testkit::PostingSide kt{"702", amount, {"0", "0", "0", "0", "0"}};
        std::int64_t s1 = 0, s2 = 0;
        EXPECT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, "15.07.2026")), s1,
            s2));
        data::MemTable journal;
        for (const char* name : {"Godina", "Mesec", "Ned", "Sar1", "Sar2"})
            journal.AddFieldDef(name, data::FieldType::LargeInt);
        journal.AddFieldDef("Mas", data::FieldType::String, 1);
        journal.CreateDataSet();
        journal.AppendRecord({std::int64_t{2026}, std::int64_t{7},
                              std::int64_t{ledger::kManualPostingNed}, s1, s2, std::string("D")});
        const fs::path folder = fs::path(out_.Path()) / std::to_string(s1);
        fs::create_directories(folder);
        ui::ScriptFolderAnswer(folder.string());
        JournalExportChoice choice;
        choice.Pack = true;
        choice.Catalogues = catalogues;
        EXPECT_EQ(ExportJournalPackage(journal, choice), 1);
        const fs::path archive = folder / PackageArchiveName(driver_.Clock().Now(), "");
        return Bytes(archive);
    }
    std::int64_t DocumentsOfB() {
        return Server()
            .OpenFirm(kFirmB)
            ->Db()
            .QueryValue("SELECT COUNT(*) FROM DbSysD.SYS_VD_D")
            .AsLargeInt();
    }
    void LoginAtBWithMail(int port) {
        Relogin({appserver::kAdminUserId, testkit::kAdminPassword, kFirmB});
        common::SetNastr(500, 500, 505, 1, "127.0.0.1");
        common::SetNastr(500, 500, 505, 2, "data");
        common::SetNastr(500, 500, 505, 4, std::to_string(port));
        common::WriteRegSetting(kPop3PasswordValue, "pop-secret", kMailPasswordKey);
        common::SetNastr(1, 805, 848, 523, "a@x.bg");
    }
    reporttest::TempDir out_;
    ui::DirectoryDialog dialog_;
};

TEST_P(MailPackageImport, AllowedPackagesArePostedInNameOrderAndTheRestLeftAlone) {
    const std::string first = ExportedArchive("411", "120");
    const std::string second = ExportedArchive("501", "30");
    const char* date = "Wed, 15 Jul 2026 10:00:00 +0300";
    testkit::LocalPop3Server pop(
        "data", "pop-secret",
        {testkit::TestMail("a@x.bg", "B_Export.zip", date, {{"B_Export.zip", second}}),
         testkit::TestMail("x@evil.bg", "C_Export.zip", date, {{"C_Export.zip", first}}),
         testkit::TestMail("a@x.bg", "A_Export.zip", date, {{"A_Export.zip", first}}),
         testkit::TestMail("A@X.bg", "0_Export.zip", date,
                           {{"0_Export.zip", std::string("PK\x03\x04", 4) + "broken"}})});
    Relogin({appserver::kAdminUserId, testkit::kAdminPassword, kFirmB});
    common::SetNastr(500, 500, 505, 1, "127.0.0.1");
    common::SetNastr(500, 500, 505, 2, "data");
    common::SetNastr(500, 500, 505, 4, std::to_string(pop.Port()));
    common::WriteRegSetting(kPop3PasswordValue, "pop-secret", kMailPasswordKey);
    common::SetNastr(1, 805, 848, 523, "a@x.bg");
    common::SetNastr(1, 805, 848, 518, "True");
    // The first import opens B's next day: the second goes without the daily processing.
    common::SetNastr(1, 805, 848, 504, "True");
    ASSERT_EQ(DocumentsOfB(), 0);
    Ok(); // the unknown sender listed
    Ok(); // the damaged archive
    EXPECT_TRUE(ImportEmailDataPackages("", true));
    const auto& shown = driver_.Messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].Text,
              "Писма, които не са изтеглени:\r\nC_Export.zip / x@evil.bg - непознат подател");
    EXPECT_EQ(shown[1].Text, "Грешка при опит за възстановяване на данните");
    EXPECT_EQ(DocumentsOfB(), 2);
    EXPECT_EQ(pop.Messages().size(), 1u);
    const fs::path folder = MailImportFolder();
    EXPECT_TRUE(fs::exists(folder / "Damaged" / "0_Export.zip"));
    EXPECT_FALSE(fs::exists(folder / "A_Export.zip"));
    EXPECT_FALSE(fs::exists(folder / "B_Export"));

    // Nothing left from the allowed sender: the batch log says so.
    const std::string log = (fs::path(out_.Path()) / "batch.log").string();
    Ok();
    EXPECT_FALSE(ImportEmailDataPackages(log, true));
    EXPECT_NE(Bytes(log).find("No Data For Import (Empty)"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "Damaged" / "0_Export.zip"));
}

// A package exported with its catalogues: the receiver's run puts them into its server's import
// folder and imports them there, beside the documents.
TEST_P(MailPackageImport, TheCataloguesOfAPackageReachTheReceiver) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('777', 'Пощенски Клиент ООД')");
    Exec("INSERT INTO DBSys.ExportKarts (exp, \"Table\", Imp) VALUES (1, 'Klienty', 1)");
    const std::string archive = ExportedArchive("411", "120", true);
    testkit::LocalPop3Server pop(
        "data", "pop-secret",
        {testkit::TestMail("a@x.bg", "A_Export.zip", "Wed, 15 Jul 2026 10:00:00 +0300",
                           {{"A_Export.zip", archive}})});
    LoginAtBWithMail(pop.Port());
    EXPECT_TRUE(ImportEmailDataPackages("", true));
    EXPECT_EQ(DocumentsOfB(), 1);
    EXPECT_EQ(Server()
                  .OpenFirm(kFirmB)
                  ->Db()
                  .QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '777'")
                  .AsString(),
              "Пощенски Клиент ООД");
}

PELVA_BOTH_MODES(MailPackageImport);

} // namespace mail_package_import_test
} // namespace exchange
