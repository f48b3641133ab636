// The bank statement in one step opened from the main menu on the Qt front end (offscreen): the
// leva and the currency statement each as a child window whose Tag is its document type, closed
// without a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "bank/TfmIzvechenie.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_one_step_statement_test {

// The open statement window of the exact class.
template <class T> T* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (typeid(*f) == typeid(T))
            return static_cast<T*>(f);
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* c = ui::App().Components(i); c != nullptr && typeid(*c) == typeid(T))
            return static_cast<T*>(c);
    return nullptr;
}

TEST(GuiOneStepStatement, TheMenuOpensTheLevaAndTheCurrencyStatement) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-one-step-statement");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    int levaTag = 0, currencyTag = 0;
    bool levaChild = false, currencyChild = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // A message the window shows at its opening is closed (it would wait for an answer).
        std::vector<std::string> modals;
        testkit::ModalCanceller closer(modals);
        OpenFeature(1, 709, 7098, "7098. Банково извлечение в лева");
        ui::App().ProcessMessages();
        if (auto* f = Opened<bank::TfmIzvechenie>()) {
            levaTag = f->Tag();
            levaChild = f->GetFormStyle() == ui::FormStyle::MDIChild && f->Visible();
            f->Lines()->EmptyDataSet();
            f->Close();
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 709, 7099, "7099. Банково извлечение във валута");
        ui::App().ProcessMessages();
        if (auto* f = Opened<bank::TfmIzvechenieVal>()) {
            currencyTag = f->Tag();
            currencyChild = f->GetFormStyle() == ui::FormStyle::MDIChild && f->Visible();
            f->Lines()->EmptyDataSet();
            f->Close();
            ui::App().ProcessMessages();
        }
        // Opening and closing the empty windows asks and refuses nothing.
        EXPECT_EQ(modals, std::vector<std::string>{});
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(levaTag, 7098);
    EXPECT_TRUE(levaChild);
    EXPECT_EQ(currencyTag, 7099);
    EXPECT_TRUE(currencyChild);
}

} // namespace gui_one_step_statement_test
} // namespace app
