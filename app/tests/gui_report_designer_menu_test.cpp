// The report designer and viewer from the main menu on the Qt front end (offscreen), on the firm
// a new installation seeds, on both roads: 3/315/3151 asks "Изберете справката" and, answered
// with a number no report has, opens the designer "НОВА" under that number; 3/315/3152 answered
// with Escape opens no window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "reporting/TUniBoxForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_report_designer_menu_test {

template <class T> T* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<T*>(f))
            return t;
    return nullptr;
}

class GuiReportDesignerMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiReportDesignerMenu, TheDesignerOpensNewOnAnUnusedNumberAndTheViewerNothingOnEscape) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-report-designer-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> asked, messages;
    std::string caption;
    int id = -1, tag = 0;
    bool child = false, viewerOpened = true;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::App().SetMainForm(main.get()); // as the program's start-up does
        std::string answer;
        ui::Timer look(nullptr, "AnswerTheChoice");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            if (auto text = fe.AnswerMessageBox()) {
                messages.push_back(*text);
                return;
            }
            ui::Form* modal = ui::App().ActiveModalForm();
            auto* box = dynamic_cast<reporting::TUniBoxForm*>(modal);
            if (box == nullptr && modal != nullptr && modal->ModalResult() == ui::mrNone) {
                messages.push_back(modal->Name() + ": " + modal->Caption());
                modal->SetModalResult(ui::mrCancel);
                return;
            }
            if (box == nullptr || box->ModalResult() != ui::mrNone)
                return;
            asked.push_back(box->KindL.Caption());
            if (answer.empty()) {
                fe.SendKey(ui::VK_ESCAPE);
                return;
            }
            box->Edit1.SetText(answer);
            fe.ClickControl(box->BitBtn1);
        };
        look.SetEnabled(true);
        answer = "57";
        OpenFeature(3, 315, 3151, "Дизайнер на справки");
        ui::App().ProcessMessages();
        if (auto* designer = Opened<designer::TNast_GS>()) {
            caption = designer->Caption();
            id = designer->ID();
            tag = designer->Tag();
            child = designer->GetFormStyle() == ui::FormStyle::MDIChild;
        }
        answer.clear();
        OpenFeature(3, 315, 3152, "Преглед на справки");
        ui::App().ProcessMessages();
        viewerOpened = Opened<designer::TSpravka_GS>() != nullptr;
        look.SetEnabled(false);
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(asked, std::vector<std::string>({"Изберете справката", "Изберете справката"}));
    EXPECT_EQ(caption, "НОВА");
    EXPECT_EQ(id, 57);
    EXPECT_EQ(tag, 3151);
    EXPECT_TRUE(child);
    EXPECT_FALSE(viewerOpened);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

INSTANTIATE_TEST_SUITE_P(, GuiReportDesignerMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_report_designer_menu_test
} // namespace app
