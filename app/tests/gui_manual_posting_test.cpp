// The manual posting document 888 in the program: the ledger's registrations leave no claimed
// ledger row unbuilt and install its window and document kind; on the Qt front end (offscreen)
// row 1/805/888 opens the window once, with its caption, "Запис" and "Корекция" disabled and the
// focus in the accounting date, and Escape asks only once the user typed into the header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmSettings.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_manual_posting_test {

namespace fs = std::filesystem;

// The ledger rows whose targets the ledger's issues have built so far; each must stay
// registered. The manual posting document opens through the documents row 1/805/888.
const std::set<std::string> kClaimedLedgerTargets = {
    "AskTurnoverSheet",          "AskTurnoverSheetByGroups",  "AskTurnoverSheetYearToDate",
    "AskTurnoverSheetYesterday", "AskTurnoverSheetForPeriod", "AskGeneralLedger"};

TEST(LedgerFeatures, ClaimedRowsAndTheManualPostingDocumentAreRegistered) {
    RegisterBuiltFeatures();
    for (const features::FeatureRow& r : features::FeatureTable::Builtin().Rows()) {
        if (r.Subsystem == "ledger" && kClaimedLedgerTargets.count(r.Target)) {
            EXPECT_TRUE(features::FeatureTargetBuilt(r)) << r.Source << ": " << r.Target;
        }
        if (r.Menu1 == 1 && r.Menu2 == 805 && r.Feature == 888) {
            EXPECT_TRUE(features::FeatureTargetBuilt(r)) << r.Target;
        }
    }
    EXPECT_TRUE(documents::Services().CreateManualPostingForm);
    const documents::DocumentKind* kind = documents::FindDocumentKind(888);
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->Extraction.Load);
}

std::vector<ledger::Tform888*> Windows888() {
    std::vector<ledger::Tform888*> out;
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<ledger::Tform888*>(f))
            out.push_back(w);
    return out;
}

TEST(GuiManualPosting, MenuOpensOneWindowAndEscapeAsksOnceTyped) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "manual-posting";
    fs::create_directories(shots);
    testkit::TestServer server("gui-manual-posting");
    testkit::SetFirmSetting(server, 4, 802, 700, 3, "0"); // not registered for VAT
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, saveOff = false, correctOff = false, dateFocused = false, shot = false;
    std::size_t afterSecondOpen = 0, secondOpenRefused = 0;
    bool closedAtOnce = false, keptAfterQuestion = false;
    std::size_t questions = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 805, 888, "888. Осчетоводяване на документи");
        ui::App().ProcessMessages();
        const auto opened = Windows888();
        if (opened.size() == 1) {
            ledger::Tform888& f = *opened.front();
            caption = f.Caption();
            child = f.GetFormStyle() == ui::FormStyle::MDIChild;
            saveOff = !f.OkBtn.Enabled();
            correctOff = !f.EdBtn.Enabled();
            dateFocused = f.ActiveControl() == &f.AMEdit;
            fe.Flush();
            shot = fe.SaveWindowImage(f, (shots / "manual-posting-888.png").string());
            OpenFeature(1, 805, 888, "888. Осчетоводяване на документи");
            ui::App().ProcessMessages();
            afterSecondOpen = Windows888().size();
            secondOpenRefused = modals.size();

            f.PressKey(ui::VK_ESCAPE);
            ui::App().ProcessMessages();
            closedAtOnce = Windows888().empty() && modals.size() == secondOpenRefused;
        }
        OpenFeature(1, 805, 888, "888. Осчетоводяване на документи");
        ui::App().ProcessMessages();
        if (const auto again = Windows888(); again.size() == 1) {
            again.front()->AMEdit.UserSetText("15.03.2024"); // typed
            again.front()->PressKey(ui::VK_ESCAPE);          // the question is cancelled: No
            ui::App().ProcessMessages();
            questions = modals.size() - secondOpenRefused;
            keptAfterQuestion = Windows888().size() == 1;
        }
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "888. Осчетоводяване на документи");
    EXPECT_TRUE(child);
    EXPECT_TRUE(saveOff);
    EXPECT_TRUE(correctOff);
    EXPECT_TRUE(dateFocused);
    EXPECT_TRUE(shot);
    // The dispatcher refuses a second window of the feature with its message.
    EXPECT_EQ(afterSecondOpen, 1u);
    EXPECT_EQ(secondOpenRefused, 1u);
    EXPECT_TRUE(closedAtOnce);
    EXPECT_EQ(questions, 1u);
    EXPECT_TRUE(keptAfterQuestion);
}

} // namespace gui_manual_posting_test
} // namespace app
