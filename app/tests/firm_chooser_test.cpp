// The server and firm chooser of the login: the server list from the ini file, a server choice
// rewriting the connection and the ini file, the firm choice, and the search filter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "app/ServerList.h"
#include "app/TFirmaCh_Frm.h"
#include "app/TLogoForm.h"
#include "common/TSearchFrm.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/ScopedSession.h"

namespace app {
namespace firm_chooser_test {

namespace fs = std::filesystem;

TEST(ServerChoice, IniRewriteCases) {
    // The process id keeps parallel runs apart and the counter keeps directories apart within one
    // process, so no two uses share an ini file.
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-choice-" + std::to_string(::getpid()) + "-" +
                            std::to_string(n++);
    fs::create_directories(dir);
    const std::string ini = dir + "/pelva.ini";
    const struct {
        const char* before;
        ServerAddress address, backup;
        // Compared with the whole file text, so line order, CRLF endings and untouched lines count
        // too. In the first case AppServerName moves from the third line to the fifth and X=1
        // stays last.
        const char* after;
    } cases[] = {
        // No BackUpHost line: the pair goes in as the third and fourth lines.
        {"AppServerHost=a\r\nAppServerPort=1\r\nAppServerName=A\r\nX=1\r\n",
         {"srv1", "211"},
         {"srv2", "212"},
         "AppServerHost=srv1\r\nAppServerPort=211\r\nBackUpHost=srv2\r\nBackUpPort=212\r\n"
         "AppServerName=Main office\r\nX=1\r\n"},
        // A server without a backup removes the backup lines.
        {"AppServerHost=a\r\nAppServerPort=1\r\nBackUpHost=b\r\nBackUpPort=2\r\n",
         {"srv1", "211"},
         {"", ""},
         "AppServerHost=srv1\r\nAppServerPort=211\r\nAppServerName=Main office\r\n"},
        // A short file: the inserted lines are appended.
        {"AppServerHost=a\r\n",
         {"srv1", "211"},
         {"srv2", "212"},
         "AppServerHost=srv1\r\nAppServerPort=211\r\nBackUpHost=srv2\r\nBackUpPort=212\r\n"
         "AppServerName=Main office\r\n"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // WriteServerChoice opens the file. Binary mode keeps the CRLF pairs as written.
        std::ofstream(ini, std::ios::binary) << c.before;
        WriteServerChoice(ini, c.address, c.backup, "Main office");
        EXPECT_EQ(core::IniFile(ini).Text(), c.after) << c.before;
    }
    fs::remove(ini);
    WriteServerChoice(ini, {"srv1", "211"}, {}, "x"); // no file: nothing is created
    EXPECT_FALSE(fs::exists(ini));
    fs::remove_all(dir);
}

// The host is the part before the colon and the port at most five characters after it, so
// "srv1:2112345" gives "21123". Without a colon the whole text is the host and the port stays
// empty.
TEST(ServerChoice, AddressSplit) {
    const struct {
        const char* text;
        const char* host;
        const char* port;
    } cases[] = {{"srv1:211", "srv1", "211"},
                 {"srv1:2112345", "srv1", "21123"},
                 {"srv1", "srv1", ""},
                 {"", "", ""}};
    for (const auto& c : cases) {
        const ServerAddress a = SplitServerAddress(c.text);
        EXPECT_EQ(a.Host, c.host) << c.text;
        EXPECT_EQ(a.Port, c.port) << c.text;
    }
}

// Gives each test a private directory with its own ini file and settings store, and a login form
// running on a data module built from them. A test calls Start, or does the same steps itself when
// the form must not be shown yet.
class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-chooser-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        // A process id can come round again, so a directory left by an earlier run is emptied
        // before use.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
    }
    void TearDown() override {
        // The form goes first, then the data module it works with, and the directory last, once
        // neither of them exists.
        form_.reset();
        dm_.reset();
        fs::remove_all(dir_);
    }
    // The order matters: the ini file is written before the data module is built with a program
    // path in the same directory, and the session points to that module before the form is created
    // and shown.
    void Start(const std::string& iniText) {
        std::ofstream(dir_ + "/pelva.ini", std::ios::binary) << iniText;
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva.exe", *store_);
        session_.DataModule = dm_.get();
        form_ = ui::MakeForm<TLogoForm>();
        form_->Show();
    }
    // Finds the open chooser among the components the login form owns. A null result means that
    // none is open, which is how the tests see that it was closed and freed. Call it again after
    // anything that may close the chooser, because an earlier pointer is then dead.
    TFirmaCh_Frm* Chooser() {
        for (int i = 0; i < form_->ComponentCount(); ++i)
            if (auto* f = dynamic_cast<TFirmaCh_Frm*>(form_->Components(i)))
                return f;
        return nullptr;
    }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<core::SettingsStore> store_;
    testkit::ScopedSession session_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
    ui::Owned<TLogoForm> form_;
};

TEST_F(ChooserTest, ServerChoiceRewritesConnectionAndIni) {
    // List entries are separated by semicolons. Each has host:port, an optional backup after a
    // slash, then the name shown to the user, so this text gives two rows and only the second has
    // a backup.
    Start("AppServerHost=srv0\r\nAppServerPort=200\r\nAppServerName=Old\r\n"
          "AppServerList=srv0:200 Old;srv1:211/srv2:212 Main office\r\n");
    driver_.PressKey(*form_, ui::VK_F12);
    TFirmaCh_Frm* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->Visible());
    EXPECT_TRUE(chooser->ChangeAppSrv);
    EXPECT_EQ(chooser->Caption(), "Избор на сървър");
    EXPECT_EQ(chooser->CurrentFirm.Caption(), "<P align=\"center\">Текущ сървър: Old</P>");
    // The chooser opens beside the login, two units to the right of its right edge.
    EXPECT_EQ(chooser->Left(), form_->Left() + form_->Width() + 2);
    ASSERT_EQ(chooser->DBGrd.RowCount(), 2);
    EXPECT_EQ(chooser->DBGrd.Row(), 1);  // the configured server
    driver_.ContextMenu(chooser->DBGrd); // its OnPopup names the servers
    EXPECT_EQ(chooser->IPInfo.Caption(), "Default: srv0:200");

    // Rows count from 1, so this is srv1:211 with backup srv2:212. The click below frees the
    // chooser, and its pointer must not be used after that.
    chooser->DBGrd.UserSelectRow(2);
    driver_.Click(chooser->ChangeBtn);
    EXPECT_EQ(Chooser(), nullptr); // closed and freed
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("HostName"), "srv1");
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("Port"), "211");
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("BackUpHostName"), "srv2");
    EXPECT_EQ(dm_->ClientSQLCon.ParamValue("BackUpPort"), "212");
    EXPECT_EQ(form_->FirmPan.Caption(), "<P align=\"center\">Текущ сървър: Main office</P>");
    // Opened only after the choice, so it shows what was written to disk and not the text Start
    // wrote.
    const core::IniFile ini(dir_ + "/pelva.ini");
    EXPECT_EQ(ini.Read("AppServerHost"), "srv1");
    EXPECT_EQ(ini.Read("BackUpPort"), "212");
    EXPECT_EQ(ini.Read("AppServerName"), "Main office");
}

TEST_F(ChooserTest, NoServerListOpensNothing) {
    // There is neither an AppServerList line nor a logged-in user here, so the button has nothing
    // to offer.
    Start("AppServerHost=srv0\r\nAppServerPort=200\r\n");
    driver_.Click(form_->FChangeBtn);
    EXPECT_EQ(Chooser(), nullptr);
}

TEST_F(ChooserTest, FirmChoiceAndSearchFilter) {
    Start("AppServerHost=srv0\r\nAppServerPort=200\r\n");
    // With a user number set and a firm table filled, the button that opened nothing in the
    // previous test now opens the chooser in firm mode, although this ini file has no server list
    // either.
    session_.CurrentUserNo = 5; // after the user login
    form_->FTB = std::make_unique<data::MemTable>();
    form_->FTB->FieldDefs() = {{"Id", data::FieldType::Integer},
                               {"Name", data::FieldType::String, 60}};
    form_->FTB->CreateDataSet();
    for (auto [id, name] : {std::pair{3, "Алфа ООД"}, {7, "Бета ЕООД"}, {9, "Гама АД"}}) {
        form_->FTB->AppendRecord({data::Value(id), data::Value(name)});
    }
    // Id 7 is the second record appended, so the chooser must open with row 2 selected.
    form_->LastFID = 7;
    form_->FirmPan.SetCaption("<P align=\"center\">Текуща фирма: Бета ЕООД</P>");
    driver_.Click(form_->FChangeBtn);
    TFirmaCh_Frm* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->ChangeAppSrv);
    EXPECT_EQ(chooser->CurrentFirm.Caption(), form_->FirmPan.Caption());
    EXPECT_EQ(chooser->DBGrd.Row(), 2);

    // "т" opens the search prompt; a text that matches nothing leaves the list whole.
    driver_.OnModal("SearchFrm", [&](ui::Form& f) {
        auto& p = static_cast<common::TSearchFrm&>(f);
        p.SText.SetText("няма");
        p.OkBtn.Click();
    });
    // Both answers are registered before the key is typed, because the prompt and then the
    // "nothing found" message open while TypeText is still running.
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.Focus(chooser->DBGrd);
    driver_.TypeText(*chooser, "т");
    EXPECT_EQ(driver_.LastMessage(), "Не са открити записи отговарящи на филтъра!");
    EXPECT_EQ(chooser->DBGrd.RowCount(), 3);
    EXPECT_FALSE(chooser->FiltPanel.Visible());

    // A matching text (any case, a quote is only text) filters; the first row is chosen.
    EXPECT_TRUE(chooser->ApplySearchFilter("ГАМА"));
    EXPECT_EQ(chooser->DBGrd.RowCount(), 1);
    EXPECT_TRUE(chooser->FiltPanel.Visible());
    // The next search finds nothing and shows its message again, so the answer must be waiting
    // before the call.
    driver_.OnModal("*", driver_.PressButton("OK"));
    // Pasted unescaped into a quoted condition, this text would end the quote and add a Name like
    // '%' that matches every firm. A false result shows that it was compared as plain text.
    EXPECT_FALSE(chooser->ApplySearchFilter("x' or Name like '%"));
    // Leaves Id 9 as the only row, so the click on the button takes it without a row being
    // selected first.
    EXPECT_TRUE(chooser->ApplySearchFilter("гама"));
    driver_.Click(chooser->ChangeBtn);
    EXPECT_EQ(form_->LastFID, 9);
    EXPECT_EQ(form_->FirmPan.Caption(), "<P align=\"center\">Текуща фирма: Гама АД</P>");
    EXPECT_FALSE(form_->FTB->Filtered()); // closing removes the filter
}

// The chooser opened from the login while the login runs modally takes Esc, clicks and Enter.
TEST_F(ChooserTest, OpenedFromTheModalLoginTakesEscEnterAndClicks) {
    // Start is not used because it shows the form at once, while here ShowModal must be the call
    // that shows it.
    std::ofstream(dir_ + "/pelva.ini", std::ios::binary)
        << "AppServerHost=srv0\r\nAppServerPort=200\r\nAppServerName=Old\r\n"
           "AppServerList=srv0:200 Old;srv1:211 Main office\r\n";
    dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva.exe", *store_);
    session_.DataModule = dm_.get();
    form_ = ui::MakeForm<TLogoForm>();
    // Registered before ShowModal, which does not return until the login closes; all the steps
    // below run inside that call.
    driver_.OnModal("LogoForm", [&](ui::Form&) {
        driver_.PressKey(*form_, ui::VK_F12);
        TFirmaCh_Frm* chooser = Chooser();
        ASSERT_NE(chooser, nullptr);
        driver_.PressKey(*chooser, ui::VK_ESCAPE);
        EXPECT_EQ(Chooser(), nullptr); // closed, nothing chosen
        EXPECT_EQ(dm_->ClientSQLCon.ParamValue("HostName"), "srv0");

        driver_.Click(form_->FChangeBtn);
        // Looked up again because Esc freed the first chooser and the button created a new one.
        chooser = Chooser();
        ASSERT_NE(chooser, nullptr);
        driver_.Click(chooser->DBGrd);
        chooser->DBGrd.UserSelectRow(2);
        // Enter works in two steps: in the grid it only moves the focus to the button, and the
        // second Enter presses it and closes the chooser.
        driver_.PressKey(*chooser, ui::VK_RETURN); // from the grid to "Смяна"
        EXPECT_EQ(chooser->ActiveControl(), &chooser->ChangeBtn);
        driver_.PressKey(*chooser, ui::VK_RETURN);
        EXPECT_EQ(Chooser(), nullptr);
        EXPECT_EQ(dm_->ClientSQLCon.ParamValue("HostName"), "srv1");
        // Closes the login, which lets ShowModal return. The form object itself lives on in form_,
        // so its caption can still be read afterwards.
        driver_.Click(form_->ExitBtn);
    });
    form_->ShowModal();
    EXPECT_EQ(form_->FirmPan.Caption(), "<P align=\"center\">Текущ сървър: Main office</P>");
}

} // namespace firm_chooser_test
} // namespace app
