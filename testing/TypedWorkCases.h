// The close rule of the document windows seen through a table of windows: a window with typed
// work asks on its way out, "Не" keeps it open with the work, "Да" lets it go; an untouched one
// closes without a question (an unscripted question fails the test).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TestDriver.h"

namespace testkit {

struct TypedWorkWindow {
    std::string Name;
    // The window shown and untouched.
    std::function<ui::Owned<ui::Form>()> Open;
    // The field the user types into (nullptr: the one with the focus), and what.
    std::function<ui::Control&(ui::Form&)> Field;
    std::string Typed;
    // The window's own way out (its exit button, Esc).
    std::function<void(ui::Form&)> Leave;
};

// The window made and shown, after `prepare` (its tag, its kind...).
template <class W>
std::function<ui::Owned<ui::Form>()> ShownWindow(std::function<void(W&)> prepare = nullptr) {
    return [prepare]() -> ui::Owned<ui::Form> {
        auto f = ui::MakeForm<W>();
        if (prepare)
            prepare(*f);
        if (!f->Visible())
            f->Show();
        return f;
    };
}
template <class W, class C> std::function<ui::Control&(ui::Form&)> WindowField(C W::*c) {
    return [c](ui::Form& f) -> ui::Control& { return dynamic_cast<W&>(f).*c; };
}
// The way out by one of the window's buttons.
template <class W, class B> std::function<void(ui::Form&)> ClickOn(B W::*b) {
    return [b](ui::Form& f) { (dynamic_cast<W&>(f).*b).Click(); };
}
inline void CloseWindow(ui::Form& f) {
    f.Close();
}

// Answers the question of either question window with yes or no and notes its text.
inline ui::TestDriver::Action AnswerDropWork(std::vector<std::string>& asked, bool yes) {
    return [&asked, yes](ui::Form& f) {
        if (auto* m = dynamic_cast<ui::MessageForm*>(&f))
            asked.push_back(m->MessageText());
        else if (auto* d = dynamic_cast<ui::TDlgForm*>(&f))
            asked.push_back(d->TextL.Caption());
        else
            asked.push_back("unexpected window " + f.Name());
        f.SetModalResult(yes ? ui::mrYes : ui::mrNo);
    };
}

inline std::string ShownText(ui::Control& c) {
    if (auto* e = dynamic_cast<ui::Edit*>(&c))
        return e->Text();
    if (auto* m = dynamic_cast<ui::Memo*>(&c))
        return m->Lines().Text();
    return "";
}

// The question of the document windows before typed work is dropped.
inline constexpr const char* kDropWorkQuestion = "Сигурни ли сте, че желаете изход?";

inline void CheckTypedWorkRule(ui::TestDriver& driver, const TypedWorkWindow& w) {
    SCOPED_TRACE(w.Name);
    const std::vector<std::string> question{kDropWorkQuestion};
    {
        auto f = w.Open();
        w.Leave(*f);
        driver.ProcessMessages();
        EXPECT_FALSE(f->Visible()) << "an untouched window closes";
    }
    auto f = w.Open();
    ui::Control* focused = f->ActiveControl();
    if (!w.Field && focused == nullptr) {
        ADD_FAILURE() << "no field has the focus";
        return;
    }
    ui::Control& field = w.Field ? w.Field(*f) : *focused;
    driver.SetText(field, w.Typed);
    const std::string typed = ShownText(field);
    std::vector<std::string> asked;
    driver.OnModal("*", AnswerDropWork(asked, false));
    w.Leave(*f);
    driver.ProcessMessages();
    EXPECT_EQ(asked, question);
    EXPECT_TRUE(f->Visible()) << "\"Не\" keeps the window";
    EXPECT_EQ(ShownText(field), typed) << "and what was typed";
    asked.clear();
    driver.OnModal("*", AnswerDropWork(asked, true));
    w.Leave(*f);
    driver.ProcessMessages();
    EXPECT_EQ(asked, question);
    EXPECT_FALSE(f->Visible()) << "\"Да\" lets it go";
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

} // namespace testkit
