// A day's first steps on the real Qt front end (offscreen), driven with keys and mouse clicks
// through Qt. Server mode (an application server in the test, over the network): the login, the
// password change left with Esc, the firm chooser (Esc back, then a firm picked with Enter), the
// start with Enter, the main window. Local mode: the login. In both, the currency table editor
// (4/701/711): a row added, a cell edited, a row deleted, the firm's store checked, Esc out of
// it, and the exit. Each step is saved as a screenshot under <build>/app/screenshots/workday-*.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "admin/posting/PasswordHash.h"
#include "app/LocalServerHost.h"
#include "app/StartUp.h"
#include "app/TChangePass_Frm.h"
#include "app/TFirmaCh_Frm.h"
#include "app/TFormnom.h"
#include "app/TLogoForm.h"
#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_workday_test {

namespace fs = std::filesystem;

constexpr const char* kAdminPassword = "Админ-парола 1";

using Script = testkit::GuiScript;

// What the currency steps saw.
struct CurrencyRun {
    std::vector<std::string> titles;
    std::string question;
    std::vector<std::string> stored;
};

// The currency rows of a firm's store: code, name and short name.
std::vector<std::string> StoredCurrencies(appserver::AppServer& server, int firm) {
    std::unique_ptr<data::Session> store = server.Firms().Open(firm);
    auto st = store->Db().Prepare("SELECT Id, Text_Text, SText FROM DBKart.Wid_Valuta ORDER BY Id");
    std::vector<std::string> out;
    while (st.Step())
        out.push_back(st.ColumnText(0) + " " + st.ColumnText(1) + " " + st.ColumnText(2));
    return out;
}

class GuiWorkday : public GuiProgram {
protected:
    GuiWorkday() : GuiProgram("workday") {}
    static TFirmaCh_Frm* Chooser(TLogoForm& logo) {
        for (int i = 0; i < logo.ComponentCount(); ++i)
            if (auto* f = dynamic_cast<TFirmaCh_Frm*>(logo.Components(i)); f && f->Visible())
                return f;
        return nullptr;
    }
    // The login as a user types it: the number, Enter, the password, Enter.
    void TypeLogin(TLogoForm& logo, const std::string& password, const std::string& mode) {
        Shot(logo, mode + "-01-login");
        EXPECT_TRUE(fe_->ClickControl(logo.UserEdit));
        fe_->SendText("1");
        fe_->SendKey(ui::VK_RETURN);
        fe_->SendText(password);
        fe_->SendKey(ui::VK_RETURN);
    }

    // From the main window: the currency table editor edited with the keys, the store read
    // (by `stored`) while it is still open, Esc out of it and the exit.
    void AddCurrencySteps(Script& script, const std::string& mode, CurrencyRun& run,
                          std::function<std::vector<std::string>()> stored) {
        script.Add(
            "open the currencies",
            [] {
                return MainWindow() != nullptr && MainWindow()->Visible() &&
                       !ui::App().ActiveModalForm();
            },
            [this, mode] {
                Shot(*MainWindow(), mode + "-07-main");
                ui::MenuItem* leaf = MenuLeaf(4, 701, 711);
                ASSERT_NE(leaf, nullptr);
                leaf->Click(); // the table editor runs modally
            });
        script.Add(
            "add and edit rows", [] { return Modal("Formnom") != nullptr; },
            [this, mode, &run] {
                auto& editor = static_cast<TFormnom&>(*Modal("Formnom"));
                for (const ui::DBGridColumn& c : editor.NOMDBGrid.ShownColumns())
                    run.titles.push_back(c.Title);
                Shot(editor, mode + "-08-currencies");
                ui::DBGrid& grid = editor.NOMDBGrid;
                // Down past the last row appends; Enter goes from cell to cell and posts.
                EXPECT_TRUE(fe_->ClickGridCell(grid, grid.RowCount() - 1, 0));
                fe_->SendKey(ui::VK_DOWN);
                fe_->SendText("4");
                fe_->SendKey(ui::VK_RETURN);
                fe_->SendText("британски лири");
                fe_->SendKey(ui::VK_RETURN);
                fe_->SendText("GBP");
                fe_->SendKey(ui::VK_RETURN);
                // F2 edits the short name of the euro.
                EXPECT_TRUE(fe_->ClickGridCell(grid, 1, 2));
                fe_->SendKey(ui::VK_F2);
                for (int i = 0; i < 5; ++i)
                    fe_->SendKey(ui::VK_BACK);
                fe_->SendText("ЕВР");
                fe_->SendKey(ui::VK_RETURN);
                Shot(editor, mode + "-09-edited");
                // Ctrl+Delete on the dollar asks first.
                EXPECT_TRUE(fe_->ClickGridCell(grid, 2, 0));
                fe_->SendKey(ui::VK_DELETE, ui::ssCtrl);
            });
        script.Add(
            "confirm the deletion",
            [] { return dynamic_cast<ui::MessageForm*>(ui::App().ActiveModalForm()); },
            [this, mode, &run] {
                auto& box = dynamic_cast<ui::MessageForm&>(*ui::App().ActiveModalForm());
                run.question = box.MessageText();
                Shot(box, mode + "-10-delete-question");
                fe_->SendKey(ui::VK_RETURN); // "Да" is the default
            });
        script.Add(
            "leave the editor with Esc", [] { return Modal("Formnom") != nullptr; },
            [this, mode, &run, stored] {
                Shot(*Modal("Formnom"), mode + "-11-after");
                run.stored = stored();
                fe_->SendKey(ui::VK_ESCAPE);
            });
        script.Add(
            "exit",
            [] {
                return MainWindow() != nullptr && MainWindow()->Visible() &&
                       !ui::App().ActiveModalForm();
            },
            [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    }
    static void ExpectCurrencies(const CurrencyRun& run) {
        EXPECT_EQ(run.titles, (std::vector<std::string>{"Код", "Наименование", "Съкращение"}));
        EXPECT_EQ(run.question, "Да се изтрие ли записът?");
        EXPECT_EQ(run.stored,
                  (std::vector<std::string>{"1 лева лв.", "2 евро ЕВР", "4 британски лири GBP"}));
    }
};

TEST_F(GuiWorkday, ServerModeLoginPasswordChooserAndCurrencies) {
    appserver::ServerOptions o;
    o.DataDir = dir_ + "/server";
    o.ListenPort = 0;
    o.AdminPassword = kAdminPassword;
    o.PasswordCost = admin::PasswordCost::Minimum;
    appserver::AppServer server(o);
    server.Open();
    server.Start();
    server.Store().AddFirm({12, "Втора фирма", false});
    server.Store().AddFirmUser(12, 1);
    server.Firms().Prepare(12, {"Втора фирма", {{1, appserver::kAdminName, "", true}}});
    std::ofstream(dir_ + "/bin/pelva.ini", std::ios::binary)
        << "AppServerHost=127.0.0.1\r\nAppServerPort=" << server.Port()
        << "\r\nAppServerName=Локален сървър\r\nAppServerList=127.0.0.1:" << server.Port()
        << " Локален сървър\r\n";

    Script script;
    int firmBefore = 0, firmAfterEsc = -1, firmChosen = 0, firmOfRow = -1;
    bool passwordLeftQuietly = false;
    int firmRows = 0;
    std::string mainCaption;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), kAdminPassword, "server"); });
    script.Add(
        "password change", [] { return Logo() != nullptr && Logo()->LoggedIn(); },
        [&] {
            Shot(*Logo(), "server-02-connected");
            // Runs the dialog; a message after Esc would stop the script here.
            EXPECT_TRUE(fe_->ClickControl(Logo()->PassBtn));
            passwordLeftQuietly = Logo() != nullptr && Logo()->LoggedIn();
        });
    script.Add(
        "leave the password change", [] { return Modal("ChangePass_Frm") != nullptr; },
        [&] {
            fe_->SendText("abc"); // too short: Esc must not complain
            Shot(*Modal("ChangePass_Frm"), "server-03-password");
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add(
        "chooser, Esc back",
        [] { return Logo() != nullptr && !Modal("ChangePass_Frm") && Logo()->LoggedIn(); },
        [&] {
            firmBefore = Logo()->LastFID;
            fe_->SendKey(ui::VK_F12);
        });
    script.Add(
        "chooser shown", [] { return Logo() != nullptr && Chooser(*Logo()) != nullptr; },
        [&] {
            TFirmaCh_Frm& chooser = *Chooser(*Logo());
            firmRows = chooser.DBGrd.RowCount();
            Shot(chooser, "server-04-chooser");
            EXPECT_TRUE(fe_->ClickGridCell(chooser.DBGrd, 0, 1));
            fe_->SendKey(ui::VK_ESCAPE);
        });
    script.Add(
        "chooser again", [] { return Logo() != nullptr && Chooser(*Logo()) == nullptr; },
        [&] {
            firmAfterEsc = Logo()->LastFID;
            fe_->SendKey(ui::VK_F12);
        });
    script.Add(
        "pick a firm", [] { return Logo() != nullptr && Chooser(*Logo()) != nullptr; },
        [&] {
            TFirmaCh_Frm& chooser = *Chooser(*Logo());
            // The row that is not the current firm.
            const int row = chooser.DBGrd.Row() == 1 ? 1 : 0;
            EXPECT_TRUE(fe_->ClickGridCell(chooser.DBGrd, row, 1));
            firmOfRow = static_cast<int>(chooser.FCDS->FieldByName("Id").AsInteger());
            fe_->SendKey(ui::VK_RETURN); // to "Смяна"
            fe_->SendKey(ui::VK_RETURN); // chosen
        });
    script.Add(
        "start with Enter", [] { return Logo() != nullptr && Chooser(*Logo()) == nullptr; },
        [&] {
            firmChosen = Logo()->LastFID;
            Shot(*Logo(), "server-05-firm-chosen");
            fe_->SendKey(ui::VK_RETURN);
        });
    CurrencyRun currencies;
    AddCurrencySteps(script, "server", currencies, [&] {
        mainCaption = MainWindow()->Caption();
        return StoredCurrencies(server, firmChosen);
    });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    const int code = Run(fe, script);
    ui::App().Reset();
    EXPECT_TRUE(script.Finished()) << "stopped before: " << script.Pending();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(passwordLeftQuietly);
    EXPECT_GE(firmRows, 2);
    EXPECT_EQ(firmAfterEsc, firmBefore);
    EXPECT_EQ(firmChosen, firmOfRow);
    EXPECT_NE(firmChosen, firmBefore);
    EXPECT_EQ(mainCaption, "PELVA '98");
    ExpectCurrencies(currencies);
    server.Stop();
}

TEST_F(GuiWorkday, LocalModeLoginAndCurrencies) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    Script script;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    CurrencyRun currencies;
    AddCurrencySteps(script, "local", currencies, [] {
        return LocalHost() != nullptr
                   ? StoredCurrencies(LocalHost()->Server(), appserver::kDemoFirmId)
                   : std::vector<std::string>{};
    });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    const int code = Run(fe, script);
    ui::App().Reset();
    EXPECT_TRUE(script.Finished()) << "stopped before: " << script.Pending();
    EXPECT_EQ(code, 0);
    ExpectCurrencies(currencies);
}

} // namespace gui_workday_test
} // namespace app
