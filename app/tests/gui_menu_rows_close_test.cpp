// Menu rows on a fresh firm on the Qt front end (offscreen), on both roads: the windows of rows
// that once stayed open after Esc now close on Esc and on the title bar's ×, and rows that once
// showed nothing answer with a window, a question or a message.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/ShellServices.h"
#include "app/tests/MenuWindowDesk.h"
#include "bank/TFBank1Lv.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace app {
namespace gui_menu_rows_close_test {

// Opens the rows of a table one by one through a MenuWindowDesk and finds each row's windows as
// the difference between the forms shown before and after. What appeared is closed by Escape in
// one pass and through the front end in the other, then checked to be gone. Forms are held as
// ui::Ref, which turns null when the form is destroyed, so the closing loops can go on after a
// window has vanished. The texts gathered in modals show that a row answered without a window, and
// they explain a failure. A second test holds one statement window to the stricter rule that
// Escape destroys it.
struct Row {
    int Menu1, Menu2, Feature;
    const char* Caption;
};

// The three numbers and the caption go to the desk as they stand. The 16 rows, each closed in two
// ways, make 32 openings per mode.
const std::vector<Row> kWindowRows{
    {1, 707, 7080, "Бързо плащане на задължения"},
    {1, 709, 7091, "Въвеждане на банкови извлечения - лева"},
    {1, 709, 7092, "Въвеждане на банкови извлечения - валута"},
    {1, 711, 735, "Данъчни данни на ДА"},
    {1, 711, 737, "Данъчни групи на ДА по години"},
    {1, 971, 9719, "Протокол за върнати стоки"},
    {1, 972, 9723, "Протокол за предаване на стоки по фактура"},
    {1, 975, 9755, "Протокол за върнати стоки от консигнация"},
    {2, 850, 876, "Проверка на датите в масивите"},
    {2, 891, 767, "Фактуриране по договори за услуги"},
    {3, 310, 3711, "Картон по транзакции"},
    {3, 315, 3151, "Дизайнер на справки"},
    {3, 315, 3153, "Експорт на справки"},
    {3, 333, 3329, "Предварителен план за производство"},
    {3, 350, 370, "Касова книга II за период"},
    {3, 955, 9551, "Справка за бюджет"},
};

// Names the row in a failure inside the shared loop: the first entry reads "1/707/7080 Бързо
// плащане на задължения".
std::string RowName(const Row& r) {
    return std::to_string(r.Menu1) + "/" + std::to_string(r.Menu2) + "/" +
           std::to_string(r.Feature) + " " + r.Caption;
}

// The forms shown now other than the main window: the MDI children and the other windows.
std::vector<ui::Ref<ui::Form>> ShownForms() {
    std::vector<ui::Ref<ui::Form>> out;
    // A form can be both an MDI child and a component of the application; the set lets it into the
    // result once.
    std::set<const ui::Form*> seen;
    const auto add = [&](ui::Form* f) {
        // The null test comes first because the cast below gives null for a component that is not
        // a form. The insert comes last, so only forms that passed the other tests are remembered.
        if (f != nullptr && f != ui::App().MainForm() && f->Visible() && seen.insert(f).second)
            out.emplace_back(f);
    };
    for (ui::Form* f : ui::App().MDIChildren())
        add(f);
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        add(dynamic_cast<ui::Form*>(ui::App().Components(i)));
    return out;
}

// Compares by address, so a window that was already shown and is merely brought forward does not
// count as opened.
std::vector<ui::Ref<ui::Form>> Opened(const std::vector<ui::Ref<ui::Form>>& before) {
    std::set<const ui::Form*> old;
    for (const auto& f : before)
        old.insert(f.get());
    std::vector<ui::Ref<ui::Form>> out;
    for (auto& f : ShownForms())
        if (!old.count(f.get()))
            out.push_back(f);
    return out;
}

// Destroyed, hidden and minimised forms all count as no longer shown.
bool StillShown(const std::vector<ui::Ref<ui::Form>>& forms) {
    for (const auto& f : forms)
        if (f && f->Visible() && f->GetWindowState() != ui::WindowState::Minimized)
            return true;
    return false;
}

// {"a", "b"} gives "a; b", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts)
        out += (out.empty() ? "" : "; ") + t;
    return out;
}

class GuiMenuRowsClose : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiMenuRowsClose, EachRowsWindowClosesOnEscAndOnTheTitleBarsClose) {
    apptests::MenuShots("menu-rows-close");
    // The firm as the program's server seeds its first one (its bank and account).
    testkit::TestServer server("gui-menu-rows-close",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    {
        // The lambda fills modals by reference, so modals is declared outside this block and
        // outlives the desk. The asking dialogs are known by their form names and accepted with
        // their preset values.
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* m = dynamic_cast<ui::MessageForm*>(&f))
                modals.push_back(m->MessageText());
            // A row that asks first (a choice, a period) is answered with what it offers.
            if (f.Name() == "UniBoxForm" || f.Name() == "FormPeriodi" || f.Name() == "StojnKolForm")
                f.SetModalResult(ui::mrOk);
        });
        RegisterBuiltFeatures();
        InstallShellServices();
        for (const Row& r : kWindowRows)
            for (bool esc : {true, false}) {
                SCOPED_TRACE(RowName(r) + (esc ? ", Esc" : ", ×"));
                // Taken before the row runs; taken later, it would already hold the new window and
                // Opened would find nothing.
                const auto before = ShownForms();
                // Without this, a message of an earlier row would pass for this row's answer.
                modals.clear();
                desk.Run(r.Menu1, r.Menu2, r.Feature, r.Caption);
                const auto opened = Opened(before);
                EXPECT_FALSE(opened.empty() && modals.empty()) << "the row showed nothing";
                for (const auto& f : opened) {
                    // Closing one window can destroy another later in the list, which leaves a
                    // null reference here.
                    if (!f)
                        continue;
                    if (esc) {
                        f->PressKey(ui::VK_ESCAPE);
                        ui::App().ProcessMessages();
                        // A window that outlasts the first Escape gets a second one. The reference
                        // is tested again because the first may have destroyed the form.
                        if (f && f->Visible())
                            f->PressKey(ui::VK_ESCAPE);
                    } else {
                        fe.CloseWindow(*f);
                    }
                    // Lets a close that was only queued finish before the windows are checked.
                    ui::App().ProcessMessages();
                }
                EXPECT_FALSE(StillShown(opened)) << "asked: " << Joined(modals);
                // A window left over would stand in the next run's before list, and a row that
                // showed it again would seem to have opened nothing.
                for (const auto& f : opened)
                    if (f && f->Visible())
                        f->Release(); // the next row starts clean
                ui::App().ProcessMessages();
            }
    }
    ui::App().Reset();
}

// 7091, which once only minimised, goes on Esc.
TEST_P(GuiMenuRowsClose, TheLevaStatementEntryClosesOnEsc) {
    apptests::MenuShots("menu-rows-close");
    testkit::TestServer server("gui-menu-rows-close-7091",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        RegisterBuiltFeatures();
        InstallShellServices();
        desk.Run(1, 709, 7091, "Въвеждане на банкови извлечения - лева");
        bank::TFBank1Lv* w = nullptr;
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* s = dynamic_cast<bank::TFBank1Lv*>(f))
                w = s;
        ASSERT_NE(w, nullptr) << Joined(modals);
        // Watches the window's life: w itself must not be used once Escape has been handled, while
        // this reference can still be asked.
        const ui::Ref<ui::Form> window(w);
        w->PressKey(ui::VK_ESCAPE);
        ui::App().ProcessMessages();
        // Demands that the form is destroyed; a hidden or minimised one would fail here, unlike in
        // StillShown.
        EXPECT_FALSE(window);
        EXPECT_EQ(ui::App().MDIChildCount(), 0);
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << Joined(modals);
}

// The empty first argument leaves the test names without a prefix. Each TEST_P above runs once in
// local and once in server mode.
INSTANTIATE_TEST_SUITE_P(, GuiMenuRowsClose,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_menu_rows_close_test
} // namespace app
