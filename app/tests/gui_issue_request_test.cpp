// The issue requests on the Qt front end (offscreen): the main menu's rows 1/705/302 and
// 1/705/3021 open the stay-on-top window owned by the main window (the samples protocol with the
// customer in the cost code's place), 1/705/3025 the two-measure window as a child window. The
// windows are saved as screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "warehouse/requests/TIskaneForm.h"
#include "warehouse/requests/TIskaneForm_2M.h"

namespace app {
namespace gui_issue_request_test {

namespace fs = std::filesystem;

// Opens three issue requests in turn from one main form and records how each window presents
// itself. This helper finds the first two among the main form's components, returning the first
// match or null, while the third is looked up among the MDI children. Each window is copied into
// its own record, pictured and closed before the next menu row is opened. The records outlive the
// forms, so the expectations run after everything is torn down.
warehouse::TIskaneForm* OwnedIssueWindow(ui::Form& main) {
    for (int i = 0; i < main.ComponentCount(); ++i)
        if (auto* f = dynamic_cast<warehouse::TIskaneForm*>(main.Components(i)))
            return f;
    return nullptr;
}

TEST(GuiIssueRequest, MenuOpensEachIssueRequestInItsWay) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "issue-request";
    fs::create_directories(shots);
    testkit::TestServer server("gui-issue-request");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // The defaults make a missing window fail its checks: Tag stays 0 and Style stays Normal, and
    // neither is expected of any of the three.
    struct Opened {
        int Tag = 0;
        ui::FormStyle Style = ui::FormStyle::Normal;
        std::string Caption, CostLabel, UnitGroup;
        bool CustomerShown = false, CostCodeShown = false, Shot = false;
    } issue, samples, twoMeasures;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // These windows should open without a dialog. The guard keeps an unexpected modal form
        // from holding up the run and lists it in modals, which must end empty.
        testkit::ModalCanceller guard(modals);
        const auto open = [&](int feature, const std::string& caption, Opened& o,
                              const char* shot) {
            OpenFeature(1, 705, feature, caption);
            ui::App().ProcessMessages();
            // The search depends on the previous window being gone, as it takes the first of this
            // type. Were 302 still owned by the main form, the call for 3021 could read the old
            // window.
            warehouse::TIskaneForm* f = OwnedIssueWindow(*main);
            if (f == nullptr)
                return;
            o.Tag = f->Tag();
            o.Style = f->GetFormStyle();
            o.Caption = f->Caption();
            o.CostLabel = f->Label4.Caption();
            o.UnitGroup = f->GroupBox2.Caption();
            // The customer and cost code fields share one place, so both flags are kept: 302 must
            // show only the cost code and 3021 only the customer.
            o.CustomerShown = f->CustID.Visible();
            o.CostCodeShown = f->Edit5.Visible();
            fe.Flush();
            o.Shot = fe.SaveWindowImage(*f, (shots / shot).string());
            f->Close();
            // Pending messages are handled after Close so that the closing is carried through
            // before the next request opens.
            ui::App().ProcessMessages();
        };
        open(302, "302. Искане за разход", issue, "issue-302.png");
        open(3021, "3021. Искане за разход на мостри за клиент", samples, "issue-3021.png");
        OpenFeature(1, 705, 3025, "3025. Искане за разход в две мерни единици");
        ui::App().ProcessMessages();
        // The two-measure window is searched for by its own type here, so its being listed as an
        // MDI child is tested along with its form style.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* t = dynamic_cast<warehouse::TIskaneForm_2M*>(f)) {
                twoMeasures.Tag = t->Tag();
                twoMeasures.Style = t->GetFormStyle();
                fe.Flush();
                twoMeasures.Shot = fe.SaveWindowImage(*t, (shots / "issue-3025.png").string());
                t->Close();
                ui::App().ProcessMessages();
            }
        // Stopped before the main form is destroyed, so the guard no longer acts during the
        // teardown.
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    // The streamed message is evaluated only when the check fails, that is when modals has an
    // entry, so front() is not called on an empty vector.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(issue.Tag, 302);
    EXPECT_EQ(issue.Style, ui::FormStyle::StayOnTop);
    EXPECT_EQ(issue.Caption, "302. Искане за разход");
    EXPECT_EQ(issue.CostLabel, "Код разход:");
    EXPECT_TRUE(issue.CostCodeShown);
    EXPECT_FALSE(issue.CustomerShown);
    EXPECT_TRUE(issue.Shot);
    EXPECT_EQ(samples.Tag, 3021);
    EXPECT_EQ(samples.Style, ui::FormStyle::StayOnTop);
    EXPECT_EQ(samples.CostLabel, "Клиент:");
    EXPECT_EQ(samples.UnitGroup, " Разход за звено: ");
    EXPECT_TRUE(samples.CustomerShown);
    EXPECT_FALSE(samples.CostCodeShown);
    EXPECT_EQ(twoMeasures.Tag, 3025);
    EXPECT_EQ(twoMeasures.Style, ui::FormStyle::MDIChild);
    EXPECT_TRUE(twoMeasures.Shot);
}

} // namespace gui_issue_request_test
} // namespace app
