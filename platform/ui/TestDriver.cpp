// The scripted test front end.
#include "platform/ui/TestDriver.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/ChildCascade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/UserInput.h"

namespace ui {

namespace {

// Stands in for the screen and the user: forms, dialogs and messages are recorded, and queued
// answers play the user's part. RunModal takes matching answers until the form ends, and those
// actions call Click, SetText or PressKey on the form. Most such inputs pass CheckUsable and then
// Deliver, which runs the event, processes messages and lets CheckModalRun mark the innermost
// modal run as ended. RunModal and the later input checks both read that mark.
std::string FormLabel(const Form& form) {
    return form.Name().empty() ? form.ClassName() : form.Name();
}

// Walks the control tree depth first and keeps labels and edits that have a caption, so an error
// message can show what the form was asking.
void CollectTexts(const Control& parent, std::vector<std::string>& out) {
    for (Control* c : parent.Controls()) {
        if (!c->Caption().empty() && (dynamic_cast<Label*>(c) || dynamic_cast<Edit*>(c)))
            out.push_back(c->Name() + "=\"" + c->Caption() + "\"");
        CollectTexts(*c, out);
    }
}

} // namespace

TestDriver::TestDriver() : TestDriver(core::DateTime(43621.5)) {}

TestDriver::TestDriver(core::DateTime start, bool installClock) : clock_(start) {
    // The old clock and front end are noted before they are replaced, since the destructor puts
    // them back.
    previousClock_ = &core::GetClock();
    previousFrontEnd_ = App().InstalledFrontEnd();
    App().SetFrontEnd(this);
    if (installClock)
        core::SetClock(&clock_);
    // Reset comes after the installation, so whatever it triggers already meets this driver and
    // the chosen clock.
    App().Reset();
    ResetChildCascade();
    UseScriptedFolderAnswers(true);
}

TestDriver::~TestDriver() {
    try {
        // Runs while the driver is still installed. An exception must not leave a destructor, so
        // it is dropped here and the restoring below still happens.
        App().Reset();
    } catch (...) {
    }
    ResetChildCascade();
    UseScriptedFolderAnswers(false);
    App().SetFrontEnd(previousFrontEnd_);
    core::SetClock(previousClock_);
}

void TestDriver::OnModal(std::string nameOrClass, Action action) {
    answers_.push_back(Answer{std::move(nameOrClass), std::move(action)});
}

// The control is looked up when the action runs, so the form need not exist when the answer is
// queued. The action holds a pointer to this driver and must not outlive it.
TestDriver::Action TestDriver::PressButton(std::string name) {
    return [this, name](Form& form) {
        Control* c = form.FindControl(name);
        if (!c)
            throw ScriptError("form " + Describe(form) + " has no control " + name);
        Click(*c);
    };
}

TestDriver::Action TestDriver::PressKey(int key, ShiftState shift) {
    return [this, key, shift](Form& form) { PressKey(form, key, shift); };
}

void TestDriver::OnOpenFile(FileAnswer answer) {
    fileAnswers_.push_back(std::move(answer));
}

std::optional<std::string> TestDriver::OpenFile(const OpenFileRequest& request) {
    fileRequests_.push_back(request);
    if (fileAnswers_.empty())
        throw ScriptError("open-file dialog \"" + request.Title + "\" (filter \"" + request.Filter +
                          "\") has no scripted answer");
    // The answer leaves the queue before it runs, so it may itself queue answers or open another
    // dialog, which then takes the next one.
    FileAnswer answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer(request);
}

void TestDriver::OnSaveFile(SaveAnswer answer) {
    saveAnswers_.push_back(std::move(answer));
}

std::optional<SaveFileAnswer> TestDriver::SaveFile(const SaveFileRequest& request) {
    saveRequests_.push_back(request);
    if (saveAnswers_.empty())
        throw ScriptError("save-file dialog \"" + request.Title + "\" (filter \"" + request.Filter +
                          "\") has no scripted answer");
    SaveAnswer answer = std::move(saveAnswers_.front());
    saveAnswers_.pop_front();
    return answer(request);
}

void TestDriver::OnPickColor(ColorAnswer answer) {
    colorAnswers_.push_back(std::move(answer));
}

std::optional<Color> TestDriver::PickColor(Color initial) {
    colorRequests_.push_back(initial);
    if (colorAnswers_.empty())
        throw ScriptError("colour dialog has no scripted answer");
    ColorAnswer answer = std::move(colorAnswers_.front());
    colorAnswers_.pop_front();
    return answer(initial);
}

std::string TestDriver::LastMessage() const {
    return messages_.empty() ? std::string() : messages_.back().Text;
}

std::string TestDriver::Describe(Form& form) {
    std::string out = form.ClassName();
    if (!form.Name().empty() && form.Name() != form.ClassName())
        out += " \"" + form.Name() + "\"";
    out += " (caption \"" + form.Caption() + "\"";
    std::vector<std::string> texts;
    CollectTexts(form, texts);
    for (const std::string& t : texts)
        out += ", " + t;
    return out + ")";
}

void TestDriver::ShowForm(Form& form) {
    shownForms_.push_back(FormLabel(form));
}

void TestDriver::RunModal(Form& form) {
    shownForms_.push_back(FormLabel(form));
    // An action or a pending message may free the form, so this reference is tested after each of
    // them before the form is touched again.
    Ref<Form> alive(&form);
    bool isBox = false;
    // An index is kept rather than a reference, because a nested message box appends to messages_
    // and may move its elements.
    size_t record = messages_.size();
    if (auto* box = dynamic_cast<MessageForm*>(&form)) {
        isBox = true;
        messages_.push_back(ShownMessage{form.Caption(), box->MessageText(), false, 0});
    } else if (auto* question = dynamic_cast<TDlgForm*>(&form)) {
        isBox = true;
        messages_.push_back(ShownMessage{form.Caption(), question->TextL.Caption(), false, 0});
    }
    runs_.push_back(ModalRun{&form, false});
    // Removes this run on each way out, whether by break, early return or exception, so
    // runs_.back() is again the enclosing form's run.
    struct PopRun {
        std::vector<ModalRun>& runs;
        ~PopRun() { runs.pop_back(); }
    } popRun{runs_};
    for (;;) {
        // The run may have been marked as ended during an event inside the action, or may be found
        // finished here.
        if (runs_.back().ended || form.CheckModalEnd())
            break;
        // Takes the first matching answer, not necessarily the front one: with answers queued for
        // A and then B, form B takes the second and A's stays.
        auto it = std::find_if(answers_.begin(), answers_.end(), [&](const Answer& a) {
            return a.pattern == "*" || a.pattern == form.Name() || a.pattern == form.ClassName();
        });
        if (it == answers_.end())
            throw ScriptError("modal form " + Describe(form) + " has no scripted answer");
        // Moved out and erased before the call, because the action may open a nested modal form
        // that changes the same queue and would invalidate the iterator.
        Action action = std::move(it->action);
        answers_.erase(it);
        action(form);
        if (!alive)
            return;
        App().ProcessMessages();
        if (!alive)
            return;
    }
    // The result was recorded as 0 when the box opened and is known once the run is over.
    if (isBox)
        messages_[record].Result = form.ModalResult();
}

void TestDriver::RunMainLoop() {
    // Also ends when no work is pending, so a test gets control back without terminating the
    // application.
    while (!App().Terminated() && App().HasPendingWork())
        App().ProcessMessages();
}

void TestDriver::ShowPlainMessage(const std::string& caption, const std::string& text) {
    // Plain messages take no queued answer; they count as confirmed at once.
    messages_.push_back(ShownMessage{caption, text, true, mrOk});
}

void TestDriver::ShowException(Component* sender, const std::string& message) {
    std::string text = (sender ? sender->Name() + ": " : std::string()) + message;
    // The default turns an unhandled exception into a test failure; otherwise its text is kept for
    // Exceptions.
    if (failOnException_)
        throw ScriptError("unhandled exception from " + text);
    exceptions_.push_back(text);
}

TextExtent TestDriver::MeasureText(const Font&, std::string_view text, int maxWidth) const {
    // Fixed character sizes make layout results independent of the font asked for.
    return MeasureFixed(text, maxWidth, HeadlessFrontEnd::kCharWidth,
                        HeadlessFrontEnd::kLineHeight);
}

void TestDriver::Deliver(Control* sender, const std::function<void()>& f) {
    App().Deliver(sender, f);
    // Messages run before the modal check, so a close requested by work the event queued is
    // noticed too.
    App().ProcessMessages();
    CheckModalRun();
}

void TestDriver::CheckModalRun() {
    if (runs_.empty() || runs_.back().ended)
        return;
    // Once set, ended stays set, and the early return above keeps CheckModalEnd from being asked
    // again for that run.
    if (runs_.back().form->CheckModalEnd())
        runs_.back().ended = true;
}

bool TestDriver::Ended(const Form& form) const {
    for (const ModalRun& run : runs_)
        if (run.ended && run.form == &form)
            return true;
    return false;
}

void TestDriver::CheckUsable(const Control& c, const char* what) const {
    // A form whose modal run has ended can still exist while the action goes on, yet a user could
    // no longer reach it.
    if (const Form* f = c.ParentForm(); f && Ended(*f))
        throw ScriptError(std::string("cannot ") + what + " " + c.Name() + ": its form " +
                          f->ClassName() + " has closed");
    // One disabled or hidden parent makes the control unusable. The walk stops at the form, whose
    // Enabled is tested but not its Visible.
    for (const Control* p = &c; p; p = p->Parent()) {
        if (!p->Enabled())
            throw ScriptError(std::string("cannot ") + what + " " + c.Name() + ": it is disabled");
        if (dynamic_cast<const Form*>(p))
            return;
        if (!p->Visible())
            throw ScriptError(std::string("cannot ") + what + " " + c.Name() + ": it is hidden");
    }
}

namespace {
// Focuses a control the way a mouse click does; false when OnExit handlers kept the focus away.
bool FocusForInput(Control& c) {
    // A control that takes no focus, or one on a form not showing, accepts the input without any
    // focus change.
    if (!c.AcceptsFocus())
        return true;
    Form* f = c.ParentForm();
    if (!f || !f->Showing())
        return true;
    c.SetFocus();
    // Exit handlers may have sent the focus elsewhere, so the outcome is compared instead of
    // assumed.
    return f->ActiveControl() == &c;
}
} // namespace

void TestDriver::Click(Control& c) {
    CheckUsable(c, "click");
    NoteUserInput(); // a click of the mouse
    Deliver(&c, [&c] {
        if (FocusForInput(c))
            c.Click();
    });
}

void TestDriver::DblClick(Control& c) {
    CheckUsable(c, "double-click");
    NoteUserInput();
    Deliver(&c, [&c] {
        if (FocusForInput(c))
            c.DblClick();
    });
}

void TestDriver::SetText(Control& c, std::string text) {
    CheckUsable(c, "type into");
    if (auto* e = dynamic_cast<Edit*>(&c)) {
        if (e->ReadOnly())
            throw ScriptError("cannot type into " + c.Name() + ": it is read-only");
        // Longer text is cut, not refused; a MaxLength of 0 means no limit.
        if (e->MaxLength() > 0)
            text = core::Copy(text, 1, e->MaxLength());
    }
    if (auto* m = dynamic_cast<Memo*>(&c); m && m->ReadOnly())
        throw ScriptError("cannot type into " + c.Name() + ": it is read-only");
    if (auto* g = dynamic_cast<DBGrid*>(&c); g && !g->CanEditCell(g->SelectedIndex()))
        throw ScriptError("cannot type into " + c.Name() + ": the cell is read-only");
    // A drop-down list accepts only its own items. IndexOf ignores case, so a text differing just
    // in case passes.
    if (auto* cb = dynamic_cast<ComboBox*>(&c);
        cb && cb->Style() == ComboStyle::DropDownList && cb->Items().IndexOf(text) < 0)
        throw ScriptError("combo box " + c.Name() + " has no item \"" + text + "\"");
    Deliver(&c, [&c, &text] {
        if (FocusForInput(c))
            c.UserSetText(text);
    });
}

void TestDriver::Select(Control& c, int index) {
    CheckUsable(c, "choose in");
    Deliver(&c, [&c, index] {
        if (!FocusForInput(c))
            return;
        if (auto* cb = dynamic_cast<ComboBox*>(&c))
            cb->UserSelect(index);
        else if (auto* lb = dynamic_cast<ListBox*>(&c))
            lb->UserSelect(index);
        else if (auto* rg = dynamic_cast<RadioGroup*>(&c))
            rg->SetItemIndex(index);
        else if (auto* pc = dynamic_cast<PageControl*>(&c))
            pc->UserSelectPage(index);
        else
            throw ScriptError("cannot choose an item in " + c.Name());
    });
}

void TestDriver::SelectDay(MonthCalendar& calendar, core::DateTime day) {
    CheckUsable(calendar, "choose a day in");
    Deliver(&calendar, [&calendar, day] {
        if (FocusForInput(calendar))
            calendar.UserSelectDay(day);
    });
}

void TestDriver::ClickMenu(MenuItem& item) {
    // A disabled or hidden parent item blocks the click as well, since the user could not open the
    // way to it.
    for (MenuItem* p = &item; p; p = p->ParentItem())
        if (!p->Enabled() || !p->Visible())
            throw ScriptError("menu item " + item.Name() + " cannot be clicked");
    // Repeats the steps of Deliver, which takes a Control and so cannot carry a menu item as
    // sender.
    App().Deliver(&item, [&item] { item.Click(); });
    App().ProcessMessages();
    CheckModalRun();
}

PopupMenu& TestDriver::ContextMenu(Control& c) {
    CheckUsable(c, "right-click");
    PopupMenu* menu = c.ContextMenu();
    if (!menu)
        throw ScriptError("control " + c.Name() + " has no popup menu");
    // Adds up the offsets through the form itself: a form at 100, a panel at 20 and a button at 5
    // give x 125.
    int x = 0, y = 0;
    for (const Control* p = &c; p; p = p->Parent()) {
        x += p->Left();
        y += p->Top();
    }
    NoteUserInput();
    // Cleared so that a menu shown earlier cannot pass for this one; Popup sets it again.
    shownPopup_ = nullptr;
    // Focus handlers may free the menu, so it is held by a reference that is tested before use.
    Ref<PopupMenu> ref(menu);
    Deliver(&c, [&c, ref, x, y] {
        if (FocusForInput(c) && ref)
            ref->Popup(x, y);
    });
    if (!ref || shownPopup_ != menu)
        throw ScriptError("the popup menu of " + c.Name() + " was not shown");
    return *menu;
}

void TestDriver::Popup(PopupMenu& menu, int, int) {
    shownPopup_ = &menu;
}

void TestDriver::TypeInto(Form& form, char32_t ch) {
    Control* target = form.ActiveControl();
    // Escape (27) and Tab (9) are keys that leave no text.
    if (!target || ch == 27 || ch == 9)
        return;
    // Typing works at the end of the text, without caret or selection: the whole text is rebuilt
    // and set again. UTF-32 makes Backspace and the length limit count code points, so one
    // Cyrillic letter counts as one, not two bytes.
    auto type = [&](Control& c, int maxLength, bool multiLine) {
        std::u32string text = core::ToU32(c.Text());
        if (ch == 8) {
            if (!text.empty())
                text.pop_back();
        } else if (ch == 13) {
            // Enter adds a line in a memo and is ignored in single-line controls.
            if (!multiLine)
                return;
            text += U"\r\n";
        } else if (ch >= 32) {
            if (maxLength > 0 && static_cast<int>(text.size()) >= maxLength)
                return;
            text += ch;
        } else {
            return;
        }
        c.UserSetText(core::FromU32(text));
    };
    if (auto* e = dynamic_cast<Edit*>(target)) {
        if (!e->ReadOnly())
            type(*e, e->MaxLength(), false);
    } else if (auto* m = dynamic_cast<Memo*>(target)) {
        if (!m->ReadOnly())
            type(*m, m->MaxLength(), true);
    } else if (auto* cb = dynamic_cast<ComboBox*>(target)) {
        // Other combo styles ignore typed characters here.
        if (cb->Style() == ComboStyle::DropDown)
            type(*cb, 0, false);
    }
}

void TestDriver::PressKey(Form& form, int key, ShiftState shift) {
    CheckUsable(form, "press a key on");
    Ref<Form> alive(&form);
    Deliver(&form, [&form, key, shift, this] {
        KeyOutcome out = form.PressKey(key, shift);
        // A character the form handled, such as a shortcut, must not also end up in the text.
        if (!out.Handled && out.Char != 0)
            TypeInto(form, out.Char);
    });
    // The key press may have freed, hidden or ended the form, and then there is nothing left to
    // receive the release.
    if (alive && form.Showing() && !Ended(form))
        Deliver(&form, [&form, key, shift] { form.ReleaseKey(key, shift); });
}

void TestDriver::TypeText(Form& form, std::string_view text) {
    CheckUsable(form, "type on");
    // Each code point is an event of its own, with messages processed in between, so handlers see
    // the text grow step by step.
    for (char32_t ch : core::ToU32(text)) {
        Deliver(&form, [&form, ch, this] {
            KeyOutcome out = form.TypeChar(ch);
            if (!out.Handled && out.Char != 0)
                TypeInto(form, out.Char);
        });
    }
}

void TestDriver::Focus(Control& c) {
    CheckUsable(c, "focus");
    Deliver(&c, [&c] { c.SetFocus(); });
}

void TestDriver::AdvanceClock(std::int64_t ms) {
    // Advancing clock_ would have no effect on timers that follow another clock.
    if (&core::GetClock() != &clock_)
        throw ScriptError("the test clock is not installed");
    std::int64_t target = clock_.TickMs() + ms;
    for (;;) {
        // Asked anew each round, because a timer's handler may start, stop or reschedule timers.
        // From tick 1000 with ms 500, timers due at 1200 and 1500 fire at those ticks, while one
        // due at 1600 waits.
        auto due = App().NextTimerDue();
        if (!due || *due > target)
            break;
        // An overdue timer fires at the current tick; the clock does not go back for it.
        if (*due > clock_.TickMs())
            clock_.Advance(*due - clock_.TickMs());
        App().ProcessMessages();
    }
    // Covers the rest of the way after the last timer, unless a handler has already moved the
    // clock that far.
    if (target > clock_.TickMs())
        clock_.Advance(target - clock_.TickMs());
    App().ProcessMessages();
}

void TestDriver::ProcessMessages() {
    App().ProcessMessages();
}

} // namespace ui
