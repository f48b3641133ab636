// The customs declarations opened from the main menu on the Qt front end (offscreen): the
// declaration (736) and the temporary declaration (739) are child windows whose Tag is their
// document type; Esc once the header is typed asks before closing, an untouched window closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/Timer.h"
#include "purchases/TMit_DekVremfm.h"
#include "purchases/TMit_Dekfm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_customs_declaration_menu_test {

template <class T> T* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* p = dynamic_cast<T*>(f); p != nullptr && p->Visible())
            return p;
    return nullptr;
}

struct Seen {
    int Tag = 0;
    bool Child = false, KeptAfterNo = false, ClosedWhenGivenUp = false, ClosedUntouched = false;
};

// Opens the feature, types the date and presses Esc (the question answered No), gives the typed
// header up and presses Esc again; then opens it once more and presses Esc on the untouched
// window.
template <class T, class DateOf> Seen Walk(int feature, const char* caption, DateOf date) {
    Seen seen;
    const auto open = [&] {
        OpenFeature(1, 704, feature, caption);
        ui::App().ProcessMessages();
        return Opened<T>();
    };
    const auto escape = [](T& f) {
        int key = ui::VK_ESCAPE;
        f.FormKeyDown(key, ui::ssNone);
        ui::App().ProcessMessages();
    };
    T* f = open();
    if (f == nullptr)
        return seen;
    seen.Tag = f->Tag();
    seen.Child = f->GetFormStyle() == ui::FormStyle::MDIChild;
    date(*f).UserSetText("20.05.2013");
    escape(*f);
    seen.KeptAfterNo = Opened<T>() == f;
    if (!seen.KeptAfterNo)
        return seen;
    f->ForgetTypedWork();
    escape(*f);
    seen.ClosedWhenGivenUp = Opened<T>() == nullptr;
    if (T* g = open()) {
        escape(*g);
        seen.ClosedUntouched = Opened<T>() == nullptr;
    }
    return seen;
}

TEST(GuiCustomsDeclarationMenu, TheMenuOpensBothDeclarationsAndEscAsksOnceTheHeaderIsTyped) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-customs-declaration");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    Seen declaration, temporary;
    std::vector<std::string> questions;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // Questions are answered No, anything else cancelled.
        ui::Timer answer(nullptr, "Answer");
        answer.SetInterval(50);
        answer.OnTimer = [&questions](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            if (auto* q = dynamic_cast<ui::TDlgForm*>(modal)) {
                questions.push_back(q->TextL.Caption());
                q->SetModalResult(ui::mrNo);
            } else
                modal->SetModalResult(ui::mrCancel);
        };
        answer.SetEnabled(true);
        declaration = Walk<purchases::TMit_Dekfm>(
            736, "736. Митническа декларация",
            [](purchases::TMit_Dekfm& f) -> ui::MaskEdit& { return f.DataSch; });
        temporary = Walk<purchases::TMit_DekVremfm>(
            739, "739. Временна митническа декларация",
            [](purchases::TMit_DekVremfm& f) -> ui::MaskEdit& { return f.MaskEdit2; });
        answer.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(declaration.Tag, 736);
    EXPECT_TRUE(declaration.Child);
    EXPECT_TRUE(declaration.KeptAfterNo);
    EXPECT_TRUE(declaration.ClosedWhenGivenUp);
    EXPECT_TRUE(declaration.ClosedUntouched);
    EXPECT_EQ(temporary.Tag, 739);
    EXPECT_TRUE(temporary.Child);
    EXPECT_TRUE(temporary.KeptAfterNo);
    EXPECT_TRUE(temporary.ClosedWhenGivenUp);
    EXPECT_TRUE(temporary.ClosedUntouched);
    EXPECT_EQ(questions, (std::vector<std::string>{"Сигурни ли сте, че желаете изход?",
                                                   "Сигурни ли сте, че желаете изход?"}));
}

} // namespace gui_customs_declaration_menu_test
} // namespace app
