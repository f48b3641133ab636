// The year-end revaluation of the fixed assets and the transfer of their balances to new
// accounts by group from the main menu on the Qt front end (offscreen), on both roads and on the
// firm a new installation seeds: 2/894/895 asks the year and opens the window over an empty
// register whose statement has no data; 2/810/997 keeps a group of 4/901/774 with its new
// accounts and collects nothing. Screenshots go under <out>/asset-revaluation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "assets/TfmChangeSmetkiDA.h"
#include "assets/TfmDA_Preoc.h"
#include "catalogs/TFormMatGr.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_asset_revaluation_menu_test {

// Works two asset windows from the menu and compares what they show with an empty register. The
// revaluation is modal, so a timer answers its year step, the window and the messages while the
// feature is being opened. The groups and transfer windows are not, so the second test drives them
// directly between calls to ProcessMessages and leaves the timer only the messages. In both tests
// the findings are kept in locals outside the workstation's block and checked after the main form
// is destroyed.
class GuiAssetRevaluationMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    // The mode is part of the file name, so the two runs don't overwrite each other's pictures:
    // "window" becomes window-local.png or window-server.png.
    std::string Shot(const std::string& name) {
        return (apptests::MenuShots("asset-revaluation") /
                (name + (GetParam() == testkit::Mode::Local ? "-local" : "-server") + ".png"))
            .string();
    }
};

// The year answered (2024 when given, else the offered one), the window's year line, its rows
// and the statement's message.
TEST_P(GuiAssetRevaluationMenu, TheYearOpensTheWindowAndAnEmptyRegisterHasNoStatement) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Each answer gets its own server and front end, so the second pass starts from a fresh firm.
    for (const std::string answer : {"2024", ""}) {
        SCOPED_TRACE(answer);
        testkit::TestServer server("gui-asset-revaluation");
        qtfe::QtFrontEnd fe;
        ui::App().Reset();
        std::vector<std::string> steps, messages;
        std::string caption, year;
        // The start values differ from the expected ones: a window that never opened leaves -1
        // rows, which can't pass for an empty register.
        int rows = -1, workYear = 0;
        bool shot = false;
        {
            testkit::Workstation ws(server, GetParam());
            common::CurrentSession().CurrentUserNo = 1;
            LoadSessionSettings();
            // Read after LoadSessionSettings and before any window opens; it is the year expected
            // when the step is confirmed as offered.
            workYear = common::CurrentSession().WorkYear;
            auto main = ui::MakeForm<TMainForm>();
            main->Show();
            ui::Timer look(nullptr, "WorkTheRevaluation");
            look.SetInterval(40);
            look.OnTimer = [&](ui::Component&) {
                if (auto text = fe.AnswerMessageBox()) {
                    messages.push_back(*text);
                    return;
                }
                ui::Form* modal = ui::App().ActiveModalForm();
                // A form that already has a result is on its way out. Without this check a further
                // tick could note the same step twice and break the comparison of the steps.
                if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                    return;
                if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                    messages.push_back(m->MessageText());
                    m->SetModalResult(ui::mrOk);
                } else if (auto* god = dynamic_cast<common::TFormGod*>(modal)) {
                    steps.push_back(modal->Name());
                    // With an empty answer the combo keeps the year it offers, which is later
                    // compared with the session's work year.
                    if (!answer.empty())
                        god->GodCB.SetText(answer);
                    fe.ClickControl(god->OkBtn);
                } else if (auto* w = dynamic_cast<assets::TfmDA_Preoc*>(modal)) {
                    // The window can stay the active modal for several ticks. Its name as the last
                    // noted step shows that it has been handled, so the buttons are not clicked
                    // again.
                    if (!steps.empty() && steps.back() == modal->Name())
                        return;
                    steps.push_back(modal->Name());
                    caption = w->Caption();
                    year = w->Label1.Caption() + " " + w->GodinaLabel.Caption();
                    rows = w->Preoc_aktivi.RecordCount();
                    fe.Flush();
                    shot = fe.SaveWindowImage(*w, Shot(answer.empty() ? "fresh" : "window"));
                    // Later ticks do nothing more with this window, so both the statement's
                    // message and the way out have to come from these two clicks.
                    fe.ClickControl(w->BitBtn2);
                    fe.ClickControl(w->SpeedButton3);
                } else {
                    // An unexpected window is noted and cancelled, so it shows up as an extra step
                    // in the comparison instead of blocking the run.
                    steps.push_back(modal->Name());
                    modal->SetModalResult(ui::mrCancel);
                }
            };
            look.SetEnabled(true);
            OpenFeature(2, 894, 895, "Преоценка на ДА");
            ui::App().ProcessMessages();
            look.SetEnabled(false);
            main.reset();
        }
        ui::App().Reset();
        EXPECT_EQ(steps, (std::vector<std::string>{"FormGod", "fmDA_Preoc"}));
        EXPECT_EQ(caption, "Преоценка на ДА");
        // For "2024" the line must read "Година: 2024"; for the empty answer the work year takes
        // its place.
        EXPECT_EQ(year, "Година: " + (answer.empty() ? std::to_string(workYear) : answer));
        EXPECT_EQ(rows, 0);
        EXPECT_TRUE(shot);
        EXPECT_EQ(messages, std::vector<std::string>{"Няма  данни за справката!"});
    }
}

// A group entered in 4/901/774, its new accounts of the seed's chart typed into 2/810/997 and
// read back in a new window; the collection finds no asset and leaves the generation off.
TEST_P(GuiAssetRevaluationMenu, AFreshFirmKeepsAGroupsNewAccountsAndCollectsNothing) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-group-transfer");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> messages;
    std::string readBack;
    int collected = -1;
    // It starts as true so that the false expected at the end has to be read from the window's
    // button.
    bool generate = true, shot = false;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        LoadSessionSettings();
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "WorkTheTransfer");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            if (auto text = fe.AnswerMessageBox())
                messages.push_back(*text);
            if (auto* m = dynamic_cast<ui::MessageForm*>(ui::App().ActiveModalForm())) {
                messages.push_back(m->MessageText());
                m->SetModalResult(ui::mrOk);
            }
        };
        look.SetEnabled(true);
        // Finds the first open MDI child of a given type. The argument is a null pointer that only
        // carries the type, and it is also what comes back when no such window is open.
        const auto child = [](auto* none) {
            for (ui::Form* f : ui::App().MDIChildren())
                if (auto* w = dynamic_cast<decltype(none)>(f))
                    return w;
            return none;
        };
        OpenFeature(4, 901, 774, "Групи дълготрайни активи");
        ui::App().ProcessMessages();
        // The groups window is a window of its own, not a child of the main one.
        catalogs::TFormMatGr* groups = nullptr;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* g = dynamic_cast<catalogs::TFormMatGr*>(ui::App().Components(i)))
                groups = g;
        EXPECT_NE(groups, nullptr);
        // EXPECT_NE records a failure but lets the test go on, so the pointer still has to be
        // tested before use.
        if (groups != nullptr) {
            groups->tbGr.Append();
            groups->tbGr.FieldByName("Id").SetAsString("M");
            groups->tbGr.FieldByName("Text_Text").SetAsString("Машини");
            groups->tbGr.Post();
            fe.ClickControl(groups->btnExit);
            ui::App().ProcessMessages();
        }
        OpenFeature(2, 810, 997, "Смяна на сметките на ДА");
        ui::App().ProcessMessages();
        auto* w = child(static_cast<assets::TfmChangeSmetkiDA*>(nullptr));
        EXPECT_NE(w, nullptr);
        if (w != nullptr) {
            w->smChangeDA.Append();
            // The same key as the group posted above, now given its new accounts.
            w->smChangeDA.FieldByName("GR").SetAsString("M");
            w->smChangeDA.FieldByName("BalSm").SetAsString("2042");
            w->smChangeDA.FieldByName("AmSm").SetAsString("2414");
            w->smChangeDA.FieldByName("RezSm").SetAsString("112");
            w->smChangeDA.Post();
            fe.ClickControl(w->CollectBtn);
            ui::App().ProcessMessages();
            // A data set that was not opened counts as 0 rows, just like an open one without
            // records.
            collected = w->DADanni.Active() ? w->DADanni.RecordCount() : 0;
            generate = w->GenerateBtn.Enabled();
            fe.Flush();
            shot = fe.SaveWindowImage(*w, Shot("group-transfer"));
            fe.ClickControl(w->ExitBtn);
            // The exit click has to be handled before the feature is opened again; otherwise the
            // lookup could find the old window, and the values read back would not prove that they
            // were stored.
            ui::App().ProcessMessages();
        }
        OpenFeature(2, 810, 997, "Смяна на сметките на ДА");
        ui::App().ProcessMessages();
        if (auto* again = child(static_cast<assets::TfmChangeSmetkiDA*>(nullptr))) {
            again->smChangeDA.First();
            // The fields of the first row are joined with a slash after each, giving
            // "M/2042/2414/112/". If the window did not open, the text stays empty and the
            // comparison fails.
            for (const char* f : {"GR", "BalSm", "AmSm", "RezSm"})
                readBack += again->smChangeDA.FieldByName(f).AsString() + "/";
            again->Close();
            ui::App().ProcessMessages();
        }
        // Stopped while the main form still exists, so no tick runs during its destruction.
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    // No step of the transfer may raise a message, not even the collection that finds nothing.
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(readBack, "M/2042/2414/112/");
    EXPECT_EQ(collected, 0);
    EXPECT_FALSE(generate);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetRevaluationMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_revaluation_menu_test
} // namespace app
