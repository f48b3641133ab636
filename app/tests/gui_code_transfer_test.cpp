// The code-to-code transfer and the breakdown by recipe on the Qt front end (offscreen): the main
// menu's rows 1/705/304 and 1/705/315 open them as child windows with the menu caption and their
// Tag. The windows are saved as screenshots.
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
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/transfers/TPremCode_form.h"

namespace app {
namespace gui_code_transfer_test {

namespace fs = std::filesystem;

template <class Window> Window* OpenWindow() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<Window*>(f))
            return w;
    return nullptr;
}

struct Opened {
    int Tag = 0;
    bool Child = false, Shot = false;
    std::string Caption;
};

template <class Window>
Opened Open(qtfe::QtFrontEnd& fe, int feature, const std::string& caption, const fs::path& shot) {
    Opened o;
    OpenFeature(1, 705, feature, caption);
    ui::App().ProcessMessages();
    if (auto* w = OpenWindow<Window>()) {
        o.Tag = w->Tag();
        o.Child = w->GetFormStyle() == ui::FormStyle::MDIChild;
        o.Caption = w->Caption();
        fe.Flush();
        o.Shot = fe.SaveWindowImage(*w, shot.string());
        w->Close();
        ui::App().ProcessMessages();
    }
    return o;
}

TEST(GuiCodeTransfer, TheMenuOpensTheTransferAndTheBreakdown) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "code-transfer";
    fs::create_directories(shots);
    testkit::TestServer server("gui-code-transfer");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    Opened transfer, breakdown;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::ModalCanceller guard(modals);
        transfer = Open<warehouse::TPremCode_form>(fe, 304, "304. Преместване от шифър в шифър",
                                                   shots / "code-transfer-304.png");
        breakdown = Open<warehouse::TfmRazpad>(fe, 315, "315. Разпадане по рецепта",
                                               shots / "breakdown-315.png");
        guard.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(transfer.Tag, 304);
    EXPECT_TRUE(transfer.Child);
    EXPECT_EQ(transfer.Caption, "304. Преместване от шифър в шифър");
    EXPECT_TRUE(transfer.Shot);
    EXPECT_EQ(breakdown.Tag, 315);
    EXPECT_TRUE(breakdown.Child);
    EXPECT_EQ(breakdown.Caption, "315. Разпадане по рецепта");
    EXPECT_TRUE(breakdown.Shot);
}

} // namespace gui_code_transfer_test
} // namespace app
