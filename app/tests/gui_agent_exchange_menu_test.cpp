// The agents' FTP exchange and export from the main menu on the Qt front end (offscreen), on the
// firm of a first start against a loopback FTP server: 1/805/847 opens "FTPImport_Frm" with its
// configuration loaded, takes the agent's new customer and sales file and posts the invoice;
// 5/50/558 then uploads the customers and the price lists into the agent's folder; both windows
// saved as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "appserver/ServerOptions.h"
#include "common/Settings.h"
#include "exchange/agents/TFTPImport_Frm.h"
#include "exchange/agents/TFTP_Export.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/BothModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"
#include "testing/day/TestDay.h"
#include "testing/servers/LocalFtpServer.h"

namespace app {
namespace gui_agent_exchange_menu_test {

namespace fs = std::filesystem;

// Stores the text as cp1251 bytes, whatever the source literal holds in UTF-8. The parent folders
// are made first because an ofstream creates only the file itself. The stream is a temporary, so
// it is flushed and closed by the end of the statement and the file is complete for whoever reads
// it next.
void Write(const fs::path& path, const std::string& utf8) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << core::Utf8ToCp1251(utf8);
}

// Looks for the text as a substring, line by line, so a log line may carry more words before or
// after it and still count. An empty memo gives false.
bool Logged(const ui::Memo& memo, const std::string& text) {
    for (int i = 0; i < memo.Lines().Count(); ++i)
        if (memo.Lines()[i].find(text) != std::string::npos)
            return true;
    return false;
}

// The fixture holds no state. The mode is its only input, and each mode gets a new FTP server,
// folder and firm inside the test body.
class GuiAgentExchangeMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiAgentExchangeMenu, TheAgentsFilesInAndTheFilesForTheAgentsOut) {
    const auto shots = apptests::MenuShots("agent-exchange-menu");
    // Goes into the picture names, so the run in one mode does not overwrite the pictures of the
    // other.
    const std::string mode = GetParam() == testkit::Mode::Local ? "local" : "server";
    reporttest::TempDir dir;
    testkit::LocalFtpServer ftp;
    const fs::path root = ftp.Dir();
    // Agent 1 (the seeded "Демо МОЛ") with a new customer and a sale of the seeded article.
    Write(root / "7/agent1/newcusts_1.csv", "3001;Бакалия Роза;;;Русе, ул. Борисова 5;;BG3001;"
                                            "3001;Роза;0888;;;;Роза Петрова");
    // The sale carries the customer number 3001 that the new-customer file above introduces, and
    // today's date.
    Write(root / "7/agent1/sales_1.csv",
          "15;S;1;" + testkit::TodayText() + ";1;Демо стока;20;10.00;2;;;;;;3001;;;;банка;BGN");
    // The export uploads here; the last checks read Klienti.csv and PriceLists.csv from this
    // folder.
    fs::create_directories(root / "7/in");
    for (const char* d : {"dl", "conv", "arh"})
        fs::create_directories(dir.File(d));
    // The port and the login are read from the FTP server object, which is why it is created
    // before this file is written. The lines end in CRLF and the stream is binary, so they reach
    // the disk unchanged. The last key ties the remote folder 7/agent1 to agent 1.
    std::ofstream(dir.File("PelvaFTP_Client.ini"), std::ios::binary)
        << "ftp_server=127.0.0.1\r\nftp_port=" << ftp.Port()
        << "\r\nftp_user=" << ftp.Settings().User << "\r\nftp_pass=" << ftp.Settings().Password
        << "\r\nftp_tls=no\r\ndownload_dir=" << dir.File("dl/")
        << "\r\nconvert_dir1=" << dir.File("conv/") << "\r\narchive_dir=" << dir.File("arh/")
        << "\r\nget_ftp_dir_s0=7/agent1#1\r\n";
    testkit::TestServer server("gui-agent-exchange-menu",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    {
        // The settings the settings window enters: the separator, the standard invoice kind,
        // the export's server; the price list 1 marked for the export.
        const auto firm = server.OpenFirm();
        // The three placeholders are bound in order: port, user and password go to VidNastr 2, 3
        // and 4 of 5/50/558, beside the host in 1. These are the numbers of the menu row that
        // opens the export. OR REPLACE lets the rows go in even where the key is already present.
        firm->Db().Execute(
            "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
            " (262, 0, 1, 8, ';'), (262, 0, 3, 12, '1'), (5, 50, 558, 1, '127.0.0.1'),"
            " (5, 50, 558, 2, ?), (5, 50, 558, 3, ?), (5, 50, 558, 4, ?)",
            {std::to_string(ftp.Port()), ftp.Settings().User, ftp.Settings().Password});
        firm->Db().Execute("UPDATE DBKart.Prices SET ExportFl = 1 WHERE Id = '1'");
    }
    // The registered pointer refers to this local store, so it has to be cleared again before the
    // test body ends.
    core::SettingsStore store(dir.File("registry.ini"));
    common::SetRegSettingsStore(&store);
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, messages;
    bool imported = false, exported = false, shot = true, clicked = false;
    // A failed picture leaves shot false for the rest of the test, and the && then skips the later
    // ones. With PELVA_SHOTS_COPY set, the picture is also copied to that folder, replacing one
    // from an earlier run.
    auto save = [&](ui::Form& f, const std::string& name) {
        const std::string file = (shots / ("agents223-" + name + "-" + mode + ".png")).string();
        shot = shot && fe.SaveWindowImage(f, file);
        if (const char* keep = std::getenv("PELVA_SHOTS_COPY"))
            fs::copy_file(file, std::string(keep) + "/agents223-" + name + "-" + mode + ".png",
                          fs::copy_options::overwrite_existing);
    };
    // The value is copied because a later setenv may invalidate the pointer getenv returned.
    // Afterwards old serves only to tell whether the variable was set at all.
    const char* old = std::getenv("PELVA_DATA_DIR");
    const std::string kept = old ? old : "";
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            fe.Flush();
            if (auto* w = dynamic_cast<exchange::TFTPImport_Frm*>(&f); w && !clicked) {
                clicked = true; // the import's own windows come back here while it runs
                EXPECT_EQ(w->Caption(), "FTPImport_Frm");
                EXPECT_TRUE(Logged(w->LogMemo, "Loading Configurations"));
                EXPECT_LE(w->Width(), 800);
                // Both kinds of file are chosen, since the sale needs its customer. The log is
                // read straight after Click, so the test relies on the import running inside that
                // call.
                w->ImportCB.SetChecked(true);
                w->ImpNewCust.SetChecked(true);
                w->ImportBtn.Click();
                imported = Logged(w->LogMemo, "Imported NewCust:'3001' - 'Бакалия Роза'") &&
                           Logged(w->LogMemo, "Imported: NED:789");
                // If either log line is absent, the whole log is reported as failures to show how
                // far the import came. After a success the condition is false at once and the loop
                // does nothing.
                for (int i = 0; !imported && i < w->LogMemo.Lines().Count(); ++i)
                    ADD_FAILURE() << w->LogMemo.Lines()[i];
                fe.Flush();
                save(f, "import-1-805-847");
            } else if (auto* e = dynamic_cast<exchange::TFTP_Export*>(&f); e && !exported) {
                EXPECT_TRUE(Logged(e->LogMemo, "Loading Configurations"));
                EXPECT_LE(e->Width(), 800);
                // Four boxes are ticked, but only the customer and price list files are checked at
                // the end.
                for (ui::CheckBox* c :
                     {&e->PaymentCheck, &e->SendNal, &e->PriceListCH, &e->CustomersCH})
                    c->SetChecked(true);
                e->BitBtn1.Click();
                // Says only that the click returned and keeps this branch from running twice; the
                // uploaded files are the proof of the export.
                exported = true;
                save(f, "export-5-50-558");
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(&f)) {
                messages.push_back(m->MessageText());
            }
        });
        ::setenv("PELVA_DATA_DIR", dir.Path().c_str(), 1);
        // The import has to run first: the customer list exported by the second call is expected
        // to contain customer 3001, who enters the firm through the first.
        desk.Run(1, 805, 847, "Импорт от FTP");
        desk.Run(5, 50, 558, "Експорт към FTP");
    }
    // A variable that was not set before is removed rather than left empty, so later tests in the
    // process find the environment as it was.
    if (old)
        ::setenv("PELVA_DATA_DIR", kept.c_str(), 1);
    else
        ::unsetenv("PELVA_DATA_DIR");
    ui::App().Reset();
    // Must come before the local store is destroyed, or the global pointer would dangle.
    common::SetRegSettingsStore(nullptr);
    EXPECT_TRUE(imported) << core::JoinLines(modals);
    EXPECT_TRUE(exported);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(fs::exists(dir.File("arh/sales_1.csv")));
    const auto firm = server.OpenFirm();
    // The customer's group equals the first part of the agent's remote folder, 7/agent1.
    EXPECT_EQ(
        firm->Db().QueryValue("SELECT Grupa FROM DBKart.Klienty WHERE Id = '3001'").AsString(),
        "7");
    // One sales line was offered, so exactly one row is expected.
    EXPECT_EQ(firm->Db().QueryValue("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), 1);
    // The agent's folder got the customers and the price list.
    const auto customers = core::ReadWholeFile((root / "7/in/Klienti.csv").string());
    // An assertion rather than an expectation, because the next check dereferences the optional.
    ASSERT_TRUE(customers);
    // The comma of the imported address is gone: "Русе, ул. Борисова 5" comes out as "Русе ул.
    // Борисова 5". The file is cp1251 and is converted back before the search.
    EXPECT_NE(core::Cp1251ToUtf8(*customers).find("Бакалия Роза;3001;Русе ул. Борисова 5;3001;"),
              std::string::npos)
        << core::Cp1251ToUtf8(*customers);
    EXPECT_TRUE(fs::exists(root / "7/in/PriceLists.csv"));
}

INSTANTIATE_TEST_SUITE_P(, GuiAgentExchangeMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_agent_exchange_menu_test
} // namespace app
