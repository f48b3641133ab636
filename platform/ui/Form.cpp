// Forms: showing, modal runs, closing, release, focus and keyboard routing.
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

#include "platform/core/Error.h"
#include "platform/ui/AppHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Menus.h"
#include "platform/ui/UserInput.h"

namespace ui {

namespace {

// Searches depth first in Controls() order and returns the first focusable button that satisfies
// pred, or null. Hidden or disabled containers are not entered, so a button inside one is never
// found.
template <class Pred> Button* FindButton(const Control& parent, Pred pred) {
    for (Control* c : parent.Controls()) {
        if (auto* b = dynamic_cast<Button*>(c); b && pred(*b) && b->CanFocus())
            return b;
        if (c->Visible() && c->Enabled())
            if (Button* inner = FindButton(*c, pred))
                return inner;
    }
    return nullptr;
}

// Any button marked Cancel, whatever its state: a window that holds one but has it off (hidden
// or disabled) keeps Esc from leaving it.
bool HoldsCancelButton(const Control& parent) {
    for (Control* c : parent.Controls()) {
        if (auto* b = dynamic_cast<Button*>(c); b && b->Cancel())
            return true;
        if (HoldsCancelButton(*c))
            return true;
    }
    return false;
}

} // namespace

Form::Form(Component* owner, std::string name) : Control(owner, {}, nullptr) {
    // A form is a window of its own, never placed on its owner.
    if (Parent())
        SetParent(nullptr);
    // A second form of the same name under one owner is named name_1, name_2, ...
    if (!name.empty() && owner) {
        // With "Main" taken the loop tries "Main_1", then "Main_2", until the owner has no
        // component of that name.
        std::string unique = name;
        for (int n = 1; owner->FindComponent(unique); ++n)
            unique = name + "_" + std::to_string(n);
        name = unique;
    }
    SetName(std::move(name));
    // Written directly, not through SetVisible, so a new form starts hidden without any front end
    // call.
    visible_ = false;
    SetBounds(0, 0, 320, 240);
}

Form::~Form() {
    // Skipped when BeforeDestruction has already run, as the host has forgotten the form by then.
    if (!destroying_) {
        destroying_ = true;
        Host().ForgetForm(this);
    }
    DestroyComponents();
}

void Form::BeforeDestruction() {
    if (destroying_)
        return;
    // Set before OnDestroy runs, so a nested call returns at once and the destructor does not
    // repeat the host's clean-up.
    destroying_ = true;
    if (OnDestroy)
        Host().Deliver(this, [this] { OnDestroy(*this); });
    if (visible_ && !modal_)
        Host().GetFrontEnd().HideForm(*this);
    Host().ForgetForm(this);
}

void Form::DoCreate() {
    if (created_)
        return;
    // Set before the handler runs, so a call made from inside OnCreate does not fire it again.
    created_ = true;
    if (OnCreate)
        OnCreate(*this);
}

void Form::SetModalResult(int mr) {
    // As in the other setters, an equal value returns early, so Changed reports only real changes.
    if (mr == modalResult_)
        return;
    modalResult_ = mr;
    Changed(Property::ModalResult);
}

void Form::SetFormStyle(FormStyle s) {
    if (s == formStyle_)
        return;
    // The form leaves the host's MDI children while it still has the old style and joins them only
    // once the new one is stored. Changes between two other styles leave that list alone.
    if (formStyle_ == FormStyle::MDIChild)
        Host().RemoveMDIChild(this);
    formStyle_ = s;
    if (formStyle_ == FormStyle::MDIChild)
        Host().AddMDIChild(this);
    Changed(Property::FormStyle);
}

void Form::SetBorderStyle(BorderStyle s) {
    if (s == borderStyle_)
        return;
    borderStyle_ = s;
    Changed(Property::BorderStyle);
}

void Form::SetBorderIcons(BorderIconSet icons) {
    if (icons == borderIcons_)
        return;
    borderIcons_ = icons;
    Changed(Property::BorderIcons);
}

void Form::SetPosition(FormPosition p) {
    if (p == position_)
        return;
    position_ = p;
    Changed(Property::FormPosition);
}

void Form::SetWindowState(WindowState s) {
    if (s == windowState_)
        return;
    windowState_ = s;
    Changed(Property::WindowState);
}

void Form::SetKeyPreview(bool v) {
    if (v == keyPreview_)
        return;
    keyPreview_ = v;
    Changed(Property::KeyPreview);
}

void Form::SetMenu(MainMenu* menu) {
    if (menu == menu_.get())
        return;
    menu_ = Ref<MainMenu>(menu);
    Changed(Property::Menu);
}

void Form::SetCursor(Cursor c) {
    if (c == cursor_)
        return;
    cursor_ = c;
    Changed(Property::Cursor);
}

void Form::SetDesktop(Desktop d) {
    if (d == desktop_)
        return;
    desktop_ = std::move(d);
    Changed(Property::Desktop);
}

DesktopExtent Form::DesktopSize() const {
    // Until SetDesktopSize has been called, the desktop is taken to be as large as the client
    // area.
    return desktopSize_.value_or(DesktopExtent{ClientWidth(), ClientHeight()});
}

void Form::SetDesktopSize(int width, int height) {
    // Only stores the size; OnResize fires when Resized next compares it.
    desktopSize_ = DesktopExtent{width, height};
}

void Form::Resized() {
    // Both sizes are compared, so a new desktop size fires OnResize even if the client area kept
    // its own.
    std::pair<DesktopExtent, DesktopExtent> now{{ClientWidth(), ClientHeight()}, DesktopSize()};
    if (resizedAt_ == now)
        return;
    // Stored before the handler, so a nested call with unchanged sizes returns instead of
    // recursing.
    resizedAt_ = now;
    if (OnResize)
        OnResize(*this);
}

Control* Form::FindControl(std::string_view name) const {
    // A component of that name that is not a control gives null, just as an unknown name does.
    return dynamic_cast<Control*>(FindComponent(name));
}

void Form::SetActiveControl(Control* c) {
    Control* old = ActiveControl();
    // Counted even when c is already active. An OnExit handler can therefore keep the focus by
    // calling SetActiveControl on its own control: that call changes nothing but the count, and
    // the outer call then gives up its move.
    unsigned generation = ++focusGeneration_;
    if (c == old)
        return;
    if (c && c->ParentForm() != this)
        throw core::Error("Елементът " + c->Name() + " не е в тази форма");
    // On a hidden form the control is only remembered, with no OnExit or OnEnter;
    // FocusInitialControl fires OnEnter when the form is shown.
    if (!visible_) {
        activeControl_ = Ref<Control>(c);
        Changed(Property::ActiveControl);
        return;
    }
    // Going to a cancel button leaves the dialog, not the field: the field's exit checks
    // do not run.
    auto* cancel = dynamic_cast<Button*>(c);
    // The exiting_ test stops a control's OnExit from being run again when that handler itself
    // moves the focus.
    if (old && old->OnExit && old != exiting_ && !(cancel && cancel->Cancel())) {
        // Puts the previous exiting_ back on every way out, including a handler that throws.
        struct Exiting {
            Control*& slot;
            Control* before;
            ~Exiting() { slot = before; }
        } exiting{exiting_, exiting_};
        exiting_ = old;
        old->OnExit(*old);
        if (focusGeneration_ != generation)
            return; // the handler moved the focus itself
    }
    // Stored before OnEnter, so the handler already sees its control as the active one.
    activeControl_ = Ref<Control>(c);
    Changed(Property::ActiveControl);
    if (c && c->OnEnter)
        c->OnEnter(*c);
}

void Form::CollectTabStops(const Control& parent, std::vector<Control*>& out) {
    // Follows the tab order, each control before its children. A visible, enabled container that
    // is no tab stop itself still has its children collected, while a hidden or disabled one drops
    // its whole subtree.
    for (Control* c : parent.tabList_) {
        if (c->TabStop() && c->CanFocus())
            out.push_back(c);
        if (c->Visible() && c->Enabled())
            CollectTabStops(*c, out);
    }
}

std::vector<Control*> Form::TabStops() const {
    std::vector<Control*> out;
    CollectTabStops(*this, out);
    return out;
}

void Form::SelectNext(bool forward) {
    std::vector<Control*> stops = TabStops();
    if (stops.empty())
        return;
    Control* active = ActiveControl();
    int n = static_cast<int>(stops.size());
    // Stays -1 when the active control is not a tab stop; moving then starts at the first stop, or
    // at the last one when going back.
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (stops[static_cast<size_t>(i)] == active)
            at = i;
    int next;
    if (at < 0)
        next = forward ? 0 : n - 1;
    else
        next = forward ? (at + 1) % n : (at + n - 1) % n;
    // movingBack_ holds the direction while the OnExit and OnEnter handlers run. Restore returns
    // it to its earlier value even if one throws, so nested moves do not disturb the outer one.
    // With 3 stops, going forward from 2 gives (2 + 1) % 3 = 0 and back from 0 gives (0 + 2) % 3 =
    // 2.
    const bool before = movingBack_;
    movingBack_ = !forward;
    struct Restore {
        bool& slot;
        bool value;
        ~Restore() { slot = value; }
    } restore{movingBack_, before};
    SetActiveControl(stops[static_cast<size_t>(next)]);
}

Button* Form::DefaultButton() const {
    return FindButton(*this, [](const Button& b) { return b.Default(); });
}

Button* Form::CancelButton() const {
    return FindButton(*this, [](const Button& b) { return b.Cancel(); });
}

void Form::ApplyPosition() {
    if (positioned_)
        return; // only the first showing places the form
    positioned_ = true;
    FormPosition p = position_;
    Form* main = Host().MainForm();
    // The main form cannot be centred on itself, nor any form on a missing one; both fall back to
    // the screen.
    if (p == FormPosition::MainFormCenter && (!main || main == this))
        p = FormPosition::ScreenCenter;
    if (p == FormPosition::ScreenCenter) {
        ScreenSize s = Host().GetFrontEnd().Screen();
        // A 320 by 240 form on a 1920 by 1080 screen goes to (800, 420).
        SetBounds((s.Width - Width()) / 2, (s.Height - Height()) / 2, Width(), Height());
    } else if (p == FormPosition::MainFormCenter) {
        SetBounds(main->Left() + (main->Width() - Width()) / 2,
                  main->Top() + (main->Height() - Height()) / 2, Width(), Height());
    }
}

void Form::FocusInitialControl() {
    Control* c = ActiveControl();
    if (!c || !c->CanFocus()) {
        std::vector<Control*> stops = TabStops();
        c = stops.empty() ? nullptr : stops.front();
    }
    // Cleared first because SetActiveControl ignores a control that is already active: its OnEnter
    // would not fire. With no old control, no OnExit runs either.
    activeControl_.reset();
    if (c)
        SetActiveControl(c);
}

void Form::SetVisible(bool v) {
    if (v == visible_) {
        if (v && !modal_)
            Host().GetFrontEnd().ShowForm(*this); // brings it to the front
        return;
    }
    if (v) {
        // OnShow and OnActivate may close the form (even free it) before it is up.
        Ref<Form> self(this);
        // Placed before OnShow, so a handler that moves the form has the last word.
        ApplyPosition();
        visible_ = true;
        Changed(Property::Visible);
        if (OnShow)
            OnShow(*this);
        // self is tested first: once a handler has freed the form, no member may be read.
        if (!self || !visible_)
            return;
        // A modal form is put on the screen by RunModal in ShowModal, not here.
        if (!modal_)
            Host().GetFrontEnd().ShowForm(*this);
        if (!self || !visible_)
            return;
        if (formStyle_ == FormStyle::MDIChild)
            Host().ActivateMDIChild(this);
        if (OnActivate)
            OnActivate(*this);
        if (self && visible_)
            FocusInitialControl();
    } else {
        visible_ = false;
        Changed(Property::Visible);
        if (!modal_)
            Host().GetFrontEnd().HideForm(*this);
    }
}

void Form::Activated() {
    if (formStyle_ == FormStyle::MDIChild)
        Host().ActivateMDIChild(this);
    if (OnActivate)
        OnActivate(*this);
}

int Form::ShowModal() {
    if (visible_ || modal_)
        throw core::Error("Видим прозорец не може да бъде показан модално (" + Name() + ")");
    Ref<Form> self(this);
    modal_ = true;
    // Left-overs of an earlier run are cleared, or the old result would end this run at once.
    releasePending_ = false;
    SetModalResult(mrNone);
    Host().PushModal(this);
    // Shared by the normal and the exception path. modal_ is still true during SetVisible(false),
    // so HideForm is not called for a window that RunModal showed; it is cleared last.
    auto finish = [&] {
        if (!self)
            return;
        Host().PopModal(this);
        SetVisible(false);
        modal_ = false;
    };
    try {
        SetVisible(true);
        Host().GetFrontEnd().RunModal(*this);
    } catch (...) {
        finish();
        throw;
    }
    // The form was freed during its own run, so its result can no longer be read.
    if (!self)
        return mrCancel;
    finish();
    int result = modalResult_;
    // CheckModalEnd only notes a Free action; the release waits until the form has left the modal
    // stack and been hidden.
    if (releasePending_) {
        releasePending_ = false;
        Release();
    }
    return result;
}

bool Form::CheckModalEnd() {
    // When the program is ending, neither CloseQuery nor OnClose is asked, so a form cannot hold
    // the run open. A result already set is kept.
    if (Host().Terminated()) {
        if (modalResult_ == mrNone)
            SetModalResult(mrCancel);
        return true;
    }
    if (modalResult_ == mrNone)
        return false;
    // Stays None if CloseQuery refuses, and OnClose may set it back to None. Either way the result
    // returns to mrNone and the window stays open; otherwise the same result would be tried again
    // at the next check.
    CloseAction action = CloseAction::None;
    Host().Deliver(this, [&] {
        if (CloseQuery()) {
            action = CloseAction::Hide;
            if (OnClose)
                OnClose(*this, action);
        }
    });
    if (action == CloseAction::None) {
        SetModalResult(mrNone);
        return false;
    }
    if (action == CloseAction::Free)
        releasePending_ = true;
    return true;
}

bool Form::CloseQuery() {
    // The MDI children are asked first, and the first refusal ends the questions before this
    // form's own handler runs.
    if (formStyle_ == FormStyle::MDIForm)
        for (Form* child : Host().MDIChildren())
            if (!child->CloseQuery())
                return false;
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(*this, canClose);
    // The typed work is looked at only if OnCloseQuery agreed. Without a confirm function the form
    // closes unasked.
    if (canClose && HasTypedWork())
        canClose = !confirmWorkLoss_ || confirmWorkLoss_();
    return canClose;
}

void Form::SetTypedWork(std::function<bool()> hasWork, std::function<bool()> confirm) {
    hasTypedWork_ = std::move(hasWork);
    confirmWorkLoss_ = std::move(confirm);
    // New callbacks start with their work counted as not stored, whatever the earlier ones had
    // reached.
    workStored_ = false;
}

bool Form::HasTypedWork() const {
    return !workStored_ && hasTypedWork_ && hasTypedWork_();
}

void Form::Close() {
    if (modal_) {
        // Only sets the result: CheckModalEnd then does the query and calls OnClose, so they are
        // not run twice.
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    // A child window closes for good unless its OnClose keeps it; a main or plain window hides.
    CloseAction action = formStyle_ == FormStyle::MDIChild ? CloseAction::Free : CloseAction::Hide;
    if (OnClose)
        OnClose(*this, action);
    if (action == CloseAction::None)
        return;
    // Any action but None on the main form ends the program, after the query and OnClose have
    // agreed.
    if (Host().MainForm() == this)
        Host().Terminate();
    switch (action) {
    case CloseAction::Hide:
        SetVisible(false);
        break;
    case CloseAction::Minimize:
        SetWindowState(WindowState::Minimized);
        break;
    case CloseAction::Free:
        Host().RemoveMDIChild(this);
        SetVisible(false);
        // Goes through the host's PostRelease rather than a delete here, as Close may have been
        // called from one of the form's own handlers.
        Release();
        break;
    case CloseAction::None:
        break;
    }
}

void Form::Release() {
    Host().PostRelease(*this);
}

bool Form::IsShortCut(int key, ShiftState shift) {
    // A modifier pressed alone is no shortcut; it only takes part through shift.
    if (key == 0 || key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        return false;
    ShortCutValue sc = ShortCut(key, shift);
    // The form's own menu wins over the main form's. The second slot stays null on the main form
    // itself, so its menu is not searched twice.
    MainMenu* menus[2] = {Menu(), nullptr};
    if (Form* main = Host().MainForm(); main && main != this)
        menus[1] = main->Menu();
    for (MainMenu* m : menus) {
        if (!m)
            continue;
        if (MenuItem* item = m->Items().FindShortCut(sc)) {
            item->Click();
            return true;
        }
    }
    return false;
}

Control* Form::KeyTarget() const {
    Control* c = ActiveControl();
    return c && c->CanFocus() ? c : nullptr; // a control hidden or disabled since takes no keys
}

KeyOutcome Form::PressKey(int key, ShiftState shift) {
    NoteUserInput();
    // Menu shortcuts come before every key handler, so OnKeyDown never sees a key that a menu item
    // took.
    if (IsShortCut(key, shift))
        return {true, 0};
    // A handler swallows the key by setting it to 0, and nothing further down is then asked.
    if (keyPreview_ && OnKeyDown) {
        OnKeyDown(*this, key, shift);
        if (key == 0)
            return {true, 0};
    }
    Control* target = KeyTarget();
    if (target) {
        // The form's OnKeyDown runs at most once per key: before the control with keyPreview_ on,
        // or in place of it when no control can take keys.
        if (target->OnKeyDown)
            target->OnKeyDown(*target, key, shift);
    } else if (!keyPreview_ && OnKeyDown) {
        OnKeyDown(*this, key, shift);
    }
    if (key == 0)
        return {true, 0};
    // The target is compared again because a handler may have moved the focus or hidden the
    // control; a key must not act on a control that has lost it.
    if (target && KeyTarget() == target && target->HandleKey(key, shift))
        return {true, 0};
    // A focused button takes Enter as a dialog key, before the character reaches the key
    // handlers (a form that turns Enter into Tab still lets Enter press its focused button).
    if (key == VK_RETURN && shift == ssNone)
        if (auto* b = dynamic_cast<Button*>(target); b && KeyTarget() == b) {
            b->Click();
            return {true, 0};
        }
    KeyOutcome out;
    // A key without a character skips the OnKeyPress handlers and goes straight to DialogKey.
    if (char32_t ch = CharOfKey(key, shift)) {
        out = DeliverChar(ch);
        if (out.Handled)
            return out;
    }
    return DialogKey(key, shift, out);
}

KeyOutcome Form::TypeChar(char32_t ch) {
    NoteUserInput();
    KeyOutcome out = DeliverChar(ch);
    if (out.Handled)
        return out;
    // Uses the character as typed, even if a handler replaced it. Any other character becomes key
    // 0, which matches no branch of DialogKey, so `out` comes back unchanged.
    int key = ch == 13 ? VK_RETURN : ch == 27 ? VK_ESCAPE : ch == 9 ? VK_TAB : 0;
    return DialogKey(key, ssNone, out);
}

KeyOutcome Form::DeliverChar(char32_t ch) {
    // Same order as for keys: the form first with keyPreview_, then the control. A handler may
    // replace the character or drop it by setting 0; the result carries what is left.
    if (keyPreview_ && OnKeyPress) {
        OnKeyPress(*this, ch);
        if (ch == 0)
            return {true, 0};
    }
    if (Control* target = KeyTarget()) {
        if (target->OnKeyPress)
            target->OnKeyPress(*target, ch);
    } else if (!keyPreview_ && OnKeyPress) {
        OnKeyPress(*this, ch);
    }
    if (ch == 0)
        return {true, 0};
    return {false, ch};
}

KeyOutcome Form::DialogKey(int key, ShiftState shift, KeyOutcome out) {
    if (key == VK_RETURN && shift == ssNone) {
        Control* target = KeyTarget();
        // A focused button takes Enter ahead of the default button.
        if (auto* b = dynamic_cast<Button*>(target); b && b->CanFocus()) {
            b->Click();
            return {true, 0};
        }
        // A control that wants Enter for itself keeps the default button from being pressed.
        if (!(target && target->WantsReturn()))
            if (Button* b = DefaultButton()) {
                b->Click();
                return {true, 0};
            }
    } else if (key == VK_ESCAPE && shift == ssNone) {
        // Only a visible, enabled cancel button is found here; with one present, Esc clicks it and
        // does not call Close itself.
        if (Button* b = CancelButton()) {
            b->Click();
            return {true, 0};
        }
        // An MDI window without a working cancel button closes, and so does a modal one that
        // has none at all (its close query may keep either open).
        if (formStyle_ == FormStyle::MDIChild || escCloses_ ||
            (modal_ && !HoldsCancelButton(*this))) {
            Close();
            return {true, 0};
        }
    } else if (key == VK_TAB && (shift & (ssCtrl | ssAlt)) == 0) {
        // Shift reverses the direction; with Ctrl or Alt held, Tab is left alone.
        SelectNext((shift & ssShift) == 0);
        return {true, 0};
    }
    return out;
}

void Form::ReleaseKey(int key, ShiftState shift) {
    // Releases follow the routing of PressKey, but without shortcuts or dialog keys.
    if (keyPreview_ && OnKeyUp) {
        OnKeyUp(*this, key, shift);
        if (key == 0)
            return;
    }
    if (Control* target = KeyTarget()) {
        if (target->OnKeyUp)
            target->OnKeyUp(*target, key, shift);
    } else if (!keyPreview_ && OnKeyUp) {
        OnKeyUp(*this, key, shift);
    }
}

void Form::Dispatch(Message& m) {
    if (OnMessage)
        OnMessage(*this, m);
}

// The user's edit marks (UserInput.h).
namespace {

// The forms the user edited, by their life token: a freed form's entry expires with it.
std::vector<std::weak_ptr<const void>>& EditedForms() {
    static std::vector<std::weak_ptr<const void>> forms;
    return forms;
}

bool SameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    // Compares which object the tokens share ownership of, which still works after expiry, when
    // lock() would give null for both. Neither ordered before the other means the same form.
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

void NoteUserEdit(const Control& control) {
    const Form* form = control.ParentForm();
    // A form is listed once, however many edits follow; a control outside any form is ignored.
    if (form == nullptr || UserEdited(*form))
        return;
    auto& forms = EditedForms();
    // Entries of freed forms are dropped here, so the list does not grow with every form ever
    // edited.
    std::erase_if(forms, [](const std::weak_ptr<const void>& w) { return w.expired(); });
    forms.push_back(form->LifeToken());
}

bool UserEdited(const Form& form) {
    const std::weak_ptr<const void> life = form.LifeToken();
    for (const auto& w : EditedForms())
        if (!w.expired() && SameLife(w, life))
            return true;
    return false;
}

void ClearUserEdited(const Form& form) {
    const std::weak_ptr<const void> life = form.LifeToken();
    std::erase_if(EditedForms(), [&](const std::weak_ptr<const void>& w) {
        // Also removes expired entries of other forms while it walks the list.
        return w.expired() || SameLife(w, life);
    });
}

} // namespace ui
