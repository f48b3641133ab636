// Document windows with a typed header on the Qt front end (offscreen), on both roads: 725, 7073,
// 7098 and 888 opened from their menu rows ask before the header is lost, whether left by their
// exit button, Esc, the title bar's × or the program's end; "Не" keeps the window with its header.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "bank/TfmIzvechenie.h"
#include "cash/CashOrderWindow.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/TDostForm.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_document_close_test {

// Puts several kinds of document window through the same steps, with a table holding what differs
// between them: the menu row, the header field, the text to type and the exit button. OpenDocument
// opens a window from its table row and finds it by its header field, and Leave takes one of the
// ways out. The desk hands the modal windows to a handler of the test, which notes the questions
// asked and may answer them. A window must be really closed at the end of its round, because the
// next search takes the first one that matches.
constexpr const char* kQuestion = "Сигурни ли сте, че желаете изход?";

enum class Way { ExitButton, Esc, TitleBarClose, ProgramExit };

// One row of the table. Header and ClickExit get a plain ui::Form and cast it to the window's own
// type, so the tests need not know the types.
struct Document {
    int Menu1, Menu2, Feature;
    const char* Caption;
    // The window's first header field and what the user types into it; nullptr when the window
    // open is not the document's. Then its exit button.
    std::function<ui::Edit*(ui::Form&)> Header;
    std::string Typed;
    std::function<void(ui::Form&)> ClickExit;
};

// Built on the first call and then shared, so the date from TodayText stays the same for the whole
// run, even past midnight.
const std::vector<Document>& Documents() {
    static const std::vector<Document> docs{
        {1, 704, 725, "Фактура покупки",
         [](ui::Form& f) -> ui::Edit* {
             auto* w = dynamic_cast<purchases::TDostForm*>(&f);
             // Points into the window itself, so the field may be used only as long as the window
             // lives.
             return w ? &w->NDocE : nullptr;
         },
         "17", [](ui::Form& f) { dynamic_cast<purchases::TDostForm&>(f).QuitBtn.Click(); }},
        {1, 707, 7073, "Приходен касов ордер",
         [](ui::Form& f) -> ui::Edit* {
             auto* w = dynamic_cast<cash::CashOrderWindow*>(&f);
             return w ? &w->SchDataE : nullptr;
         },
         testkit::TodayText(),
         [](ui::Form& f) { dynamic_cast<cash::CashOrderWindow&>(f).QuitBtn.Click(); }},
        {1, 709, 7098, "Банково извлечение в лева",
         [](ui::Form& f) -> ui::Edit* {
             auto* w = dynamic_cast<bank::TfmIzvechenie*>(&f);
             return w ? &w->edBank : nullptr;
         },
         "1", [](ui::Form& f) { dynamic_cast<bank::TfmIzvechenie&>(f).SpeedButton3.Click(); }},
        {1, 805, 888, "888. Осчетоводяване на документи",
         [](ui::Form& f) -> ui::Edit* {
             auto* w = dynamic_cast<ledger::Tform888*>(&f);
             return w ? &w->AMEdit : nullptr;
         },
         testkit::TodayText(),
         [](ui::Form& f) { dynamic_cast<ledger::Tform888&>(f).QuitBtn.Click(); }},
    };
    return docs;
}

const char* WayName(Way way) {
    switch (way) {
    case Way::ExitButton:
        return "exit button";
    case Way::Esc:
        return "Esc";
    case Way::TitleBarClose:
        return "×";
    case Way::ProgramExit:
        return "program exit";
    }
    // Reached only by a value outside the enumeration, since every named way returns above.
    return "";
}

// The document's open window and the field it typed into; nullptr when none opened.
ui::Form* OpenDocument(const Document& d, apptests::MenuWindowDesk& desk, ui::Edit*& header) {
    desk.Run(d.Menu1, d.Menu2, d.Feature, d.Caption);
    for (ui::Form* f : ui::App().MDIChildren())
        if ((header = d.Header(*f)) != nullptr)
            return f;
    return nullptr;
}

void Leave(ui::Form& f, const Document& d, Way way, qtfe::QtFrontEnd& fe,
           apptests::MenuWindowDesk& desk) {
    switch (way) {
    case Way::ExitButton:
        d.ClickExit(f);
        break;
    case Way::Esc:
        f.PressKey(ui::VK_ESCAPE);
        break;
    case Way::TitleBarClose:
        EXPECT_TRUE(fe.CloseWindow(f));
        break;
    case Way::ProgramExit:
        // Ends the program by closing the main form, not the document. The document still has to
        // be asked about, and a "No" must keep both open.
        desk.Main().Close();
        break;
    }
    // Lets a close that is still pending take effect before the caller looks at the window.
    ui::App().ProcessMessages();
}

class GuiDocumentClose : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiDocumentClose, AHeaderOnlyDocumentAsksOnEveryWayOutAndNoKeepsIt) {
    apptests::MenuShots("document-close");
    testkit::TestServer server("gui-document-close",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, questions;
    {
        // Each question is answered "Не"; every other window is cancelled.
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* m = dynamic_cast<ui::MessageForm*>(&f)) {
                questions.push_back(m->MessageText());
                // The answer is given only to the exact question. Another message is still
                // recorded and then fails the comparison of questions below.
                if (m->MessageText() == kQuestion)
                    f.SetModalResult(ui::mrNo);
            }
        });
        RegisterBuiltFeatures();
        // Four documents by four ways out make 16 rounds in each mode, all on one server and one
        // desk.
        for (const Document& d : Documents())
            for (Way way : {Way::ExitButton, Way::Esc, Way::TitleBarClose, Way::ProgramExit}) {
                SCOPED_TRACE(std::string(d.Caption) + ", " + WayName(way));
                // Cleared for each round, so that the check below means one question for this way
                // out and not a sum over the rounds.
                questions.clear();
                ui::Edit* header = nullptr;
                ui::Form* f = OpenDocument(d, desk, header);
                ASSERT_NE(f, nullptr);
                header->SetFocus();
                header->UserSetText(d.Typed);
                // Turns false once the form is destroyed, which the bare pointer f cannot tell.
                const ui::Ref<ui::Form> window(f);
                // Counted after opening, so an equal count afterwards shows that leaving neither
                // closed a window nor opened another.
                const std::size_t children = ui::App().MDIChildCount();
                Leave(*f, d, way, fe, desk);
                EXPECT_EQ(questions, std::vector<std::string>{kQuestion});
                // Has to hold before f and header are used again; with the window gone both would
                // dangle.
                ASSERT_TRUE(window);
                EXPECT_EQ(ui::App().MDIChildCount(), children);
                EXPECT_TRUE(f->Visible());
                EXPECT_EQ(f->GetWindowState(), ui::WindowState::Normal);
                EXPECT_EQ(header->Text(), d.Typed);
                // Matters most for the program's end: the "No" must call off the shutdown as well,
                // or the rounds that follow would have no program to run in.
                EXPECT_FALSE(ui::App().Terminated());
                // Stored or given up, the work asks no more.
                f->ForgetTypedWork();
                f->Close();
                ui::App().ProcessMessages();
                // The window must be destroyed here, not just hidden, or the next round could find
                // it in place of a new one.
                EXPECT_FALSE(window);
            }
    }
    ui::App().Reset();
}

// An untouched document window closes on Esc without a question.
TEST_P(GuiDocumentClose, AnUntouchedDocumentClosesOnEscWithoutAQuestion) {
    apptests::MenuShots("document-close");
    testkit::TestServer server("gui-document-close-untouched",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, questions;
    {
        // Questions are only noted here, not answered, as none is expected.
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            if (auto* m = dynamic_cast<ui::MessageForm*>(&f))
                questions.push_back(m->MessageText());
        });
        RegisterBuiltFeatures();
        for (const Document& d : Documents()) {
            SCOPED_TRACE(d.Caption);
            ui::Edit* header = nullptr;
            ui::Form* f = OpenDocument(d, desk, header);
            ASSERT_NE(f, nullptr);
            const ui::Ref<ui::Form> window(f);
            f->PressKey(ui::VK_ESCAPE);
            ui::App().ProcessMessages();
            // Checked inside the loop, so that SCOPED_TRACE names the document that stayed open.
            EXPECT_FALSE(window);
        }
    }
    ui::App().Reset();
    // The text after the check is evaluated only when the check fails, and then the list has a
    // first element.
    EXPECT_TRUE(questions.empty()) << questions.front();
}

INSTANTIATE_TEST_SUITE_P(, GuiDocumentClose,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_document_close_test
} // namespace app
