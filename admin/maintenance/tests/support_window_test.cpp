// The support data window (2/850/873) on both roads: the ticked database copied by the server,
// the archive's password shown, the archive mailed to the support address with the subject
// "Support (data)" and then deleted; nothing ticked refused; without a mail transport the archive
// stays, readable by its owner only; a user who is not an administrator sees no databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "admin/maintenance/TSendAlias_Frm.h"
#include "common/Settings.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"
#include "testing/ZipEntries.h"
#include "vat/MailPackages.h"

namespace admin {
namespace support_window_test {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the archive's entry opens with the password as a database.
bool Opens(const std::string& archive, const char* entry, const std::string& password) {
    const auto text = testkit::ZipEntry(archive, entry, password.c_str());
    return text && text->rfind("SQLite format 3", 0) == 0;
}

class SupportWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    void TearDown() override {
        vat::SetMailPackageServices({});
        FirmModes::TearDown();
    }
    void InstallMail() {
        vat::MailPackageServices services;
        services.ListWaitingDataMails = [](const vat::WaitingMailsRequest&, int& count,
                                           std::string&) { count = 0; };
        services.SendMailWithAttachments = [this](const vat::PackageMail& m) {
            mail_ = m;
            attached_ = Slurp(m.Attachment);
            return true;
        };
        vat::SetMailPackageServices(std::move(services));
    }
    void Tick(TSendAlias_Frm& f, const std::string& alias) {
        for (int row = 1; row < f.Grd.RowCount(); ++row)
            if (f.Grd.Cells(0, row).find(alias) != std::string::npos) {
                f.Grd.SetCol(0);
                f.Grd.SetRow(row);
                f.Aliases.Click();
                return;
            }
        ADD_FAILURE() << alias;
    }
    // The password out of the message that shows it.
    std::string ShownPassword() const {
        const std::string lead = "Паролата на архива е: ";
        for (const auto& m : driver_.Messages())
            if (m.Text.rfind(lead, 0) == 0)
                return m.Text.substr(lead.size(), m.Text.find("\r\n") - lead.size());
        return "";
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    vat::PackageMail mail_;
    std::string attached_;
};

TEST_P(SupportWindow, TheTickedDatabaseIsMailedEncryptedAndTheArchiveDeleted) {
    InstallMail();
    common::SetNastrLocalTable(500, 500, 500, 2, "klon@firma.bg");
    auto f = ui::MakeForm<TSendAlias_Frm>();
    f->Show();
    ASSERT_GE(f->Grd.RowCount(), 10) << driver_.LastMessage();
    Tick(*f, "DBKart");
    EXPECT_EQ(f->Aliases.TickedAliases(), std::vector<std::string>{"DBKart"});
    Ok(); // the password
    Ok(); // sent
    driver_.Click(f->SendBtn);
    EXPECT_EQ(driver_.LastMessage(), "Данните са изпратени успешно!");
    const std::string password = ShownPassword();
    ASSERT_EQ(password.size(), 16u);
    EXPECT_EQ(mail_.To, kDefaultSupportAddress);
    EXPECT_EQ(mail_.From, "klon@firma.bg");
    EXPECT_EQ(mail_.Subject, "Support (data)");
    EXPECT_TRUE(Opens(attached_, "DBKart.db", password));
    EXPECT_FALSE(Opens(attached_, "DBKart.db", "another-password"));
    EXPECT_FALSE(fs::exists(TSendAlias_Frm::ArchivePath()));

    // The address of the setting, once the administrator sets one.
    common::SetNastr(2, 850, 873, 1, "help@example.bg");
    Ok();
    Ok();
    driver_.Click(f->SendBtn);
    EXPECT_EQ(mail_.To, "help@example.bg");
}

TEST_P(SupportWindow, NothingTickedOrNoMailKeepsWhatItSays) {
    auto f = ui::MakeForm<TSendAlias_Frm>();
    f->Show();
    Ok();
    driver_.Click(f->SendBtn);
    EXPECT_EQ(driver_.LastMessage(), "Не са посочени данни!");
    Tick(*f, "DbSysD");
    Ok();
    Ok();
    driver_.Click(f->SendBtn);
    const std::string path = TSendAlias_Frm::ArchivePath();
    EXPECT_EQ(driver_.LastMessage(),
              "Изпращането по e-mail все още не е достъпно; архивът е записан в " +
                  fs::path(path).parent_path().string() + ".");
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Opens(Slurp(path), "DbSysD.db", ShownPassword()));
    fs::remove(path);
}

TEST_P(SupportWindow, AUserWhoIsNotAnAdministratorSeesNoDatabases) {
    Relogin({12, "x1234"});
    Ok();
    auto f = ui::MakeForm<TSendAlias_Frm>();
    f->Show();
    EXPECT_EQ(driver_.LastMessage(), "Поддръжката на данните е разрешена само на администратора!");
    EXPECT_TRUE(f->Aliases.TickedAliases().empty());
    EXPECT_EQ(f->Grd.Cells(0, 1), "");
}

PELVA_BOTH_MODES(SupportWindow);

} // namespace support_window_test
} // namespace admin
