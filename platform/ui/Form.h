// The form: a top-level window with a caption, modal result, style, border, position, key
// preview, focus, the form events, modal and non-modal showing, closing and release, and the
// keyboard routing to its controls, default and cancel buttons and menu short-cuts.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Message.h"

namespace ui {

class Button;
class MainMenu;

// Modal results as the platform numbers them.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrBack = 4; // "Назад" of the report prompts shares Retry's number
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrClose = 8;
constexpr int mrAll = 12;
constexpr int mrNoToAll = 13;
constexpr int mrYesToAll = 14;

enum class FormStyle { Normal, MDIChild, MDIForm, StayOnTop };
enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class FormPosition { Designed, ScreenCenter, MainFormCenter };
enum class WindowState { Normal, Minimized, Maximized };
enum class CloseAction { None, Hide, Free, Minimize };

using BorderIconSet = unsigned;
constexpr BorderIconSet biSystemMenu = 1;
constexpr BorderIconSet biMinimize = 2;
constexpr BorderIconSet biMaximize = 4;

// What became of a key delivered to a form: handled (by a handler, a button, a short-cut or
// focus movement), or left to the control's native handling with the character it types.
struct KeyOutcome {
    bool Handled = false;
    char32_t Char = 0;
};

class Form : public Control, public FormSite {
public:
    // A name that the owner already holds gets a suffix: "Form_1".
    explicit Form(Component* owner, std::string name = {});
    ~Form() override;
    void BeforeDestruction() override;

    // Fires OnCreate; the factories call it once the object is built.
    void DoCreate();

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int mr) override;
    bool Modal() const { return modal_; }

    FormStyle GetFormStyle() const { return formStyle_; }
    void SetFormStyle(FormStyle s);
    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle s);
    BorderIconSet BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(BorderIconSet icons);
    // Applied when the form is first shown.
    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition p);
    WindowState GetWindowState() const { return windowState_; }
    void SetWindowState(WindowState s);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v);
    // Esc that no control and no cancel button took closes the form (MDI windows always, modal
    // ones that hold no cancel button at all).
    bool EscCloses() const { return escCloses_; }
    void SetEscCloses(bool v) { escCloses_ = v; }
    MainMenu* Menu() const { return menu_.get(); }
    void SetMenu(MainMenu* menu);
    Cursor GetCursor() const { return cursor_; }
    void SetCursor(Cursor c);

    // The form's size is its client area; the front end adds its frame.
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int w) { SetWidth(w); }
    void SetClientHeight(int h) { SetHeight(h); }

    // What an MDI main form paints behind its child windows.
    const Desktop& GetDesktop() const { return desktop_; }
    void SetDesktop(Desktop d);
    // The size of the desktop (the MDI client area) as the front end last reported it with
    // SetDesktopSize; the client size until then.
    DesktopExtent DesktopSize() const;
    void SetDesktopSize(int width, int height);
    // The front end reports that the window's size changed (SetBounds and SetDesktopSize
    // done): OnResize fires when the client or desktop size differs from the last report.
    void Resized();

    // A control of this form by name (nullptr when none), or one of a given class.
    Control* FindControl(std::string_view name) const;
    template <class T> T* FindControlAs(std::string_view name) const {
        return dynamic_cast<T*>(FindControl(name));
    }

    Control* ActiveControl() const override { return activeControl_.get(); }
    // Moves the focus (OnExit of the old control, then OnEnter of the new one) when the form is
    // showing; otherwise only records the control. A handler that moves the focus again while
    // this runs wins. nullptr clears the focus.
    void SetActiveControl(Control* c) override;
    // Focus to the next (or previous) tab stop after the active control.
    void SelectNext(bool forward = true);
    // Whether the focus is leaving its control towards the previous tab stop (Shift+Tab): an
    // exit check may let an empty field go back without refusing it.
    bool MovingBack() const { return movingBack_; }
    // Every control of the form that can take the focus by Tab, in tab order.
    std::vector<Control*> TabStops() const;
    // The first showing, enabled button marked Default / Cancel, in control order.
    Button* DefaultButton() const;
    Button* CancelButton() const;

    void SetVisible(bool v) override;
    // The window became the active one (the front end calls it when the user switches to it;
    // showing calls it too): an MDI child becomes the active child; OnActivate fires.
    void Activated();
    // Shows the form modally through the front end and returns its ModalResult; the form is
    // hidden afterwards. Throws core::Error for a form that is already showing.
    int ShowModal();
    // While modal: when ModalResult is set, runs the close query and OnClose; a refusal resets
    // ModalResult to 0. True when the modal run should end (also once the application ends).
    bool CheckModalEnd();
    // OnCloseQuery, then OnClose with the default action (Hide; Free for an MDI child), then
    // the action; a modal form gets ModalResult mrCancel instead. Closing the main form
    // terminates the application.
    void Close();
    bool CloseQuery();
    // The typed work a close would lose: while hasWork answers true, every close (Esc, ×, an
    // exit button, the program's end) first asks confirm, after OnCloseQuery; false keeps the
    // window. A window whose work is stored calls ForgetTypedWork before it closes.
    void SetTypedWork(std::function<bool()> hasWork, std::function<bool()> confirm);
    void ForgetTypedWork() { workStored_ = true; }
    bool HasTypedWork() const;
    // Frees the form after the current event (forms adopted by an owner only; others are
    // hidden and left to whoever holds them). A form in a modal run is freed after it ends.
    void Release();

    // Keyboard, as the front end (or the test driver) delivers it:
    // 1. a menu short-cut of this form or the main form clicks its item;
    // 2. KeyDown: with KeyPreview the form's OnKeyDown, then the focused control's (the form's
    //    own when no control has the focus); a key set to 0 stops here;
    // 3. KeyPress for keys that type a character, in the same order; a character set to 0 stops;
    // 4. Enter clicks the focused button, else the Default button unless the focused control
    //    wants Enter; Esc clicks the Cancel button; Tab moves the focus (Shift+Tab back).
    KeyOutcome PressKey(int key, ShiftState shift = ssNone);
    // A typed character without a key (KeyPress only, then Enter/Esc/Tab as above).
    KeyOutcome TypeChar(char32_t ch);
    // Key release: OnKeyUp with KeyPreview first, then the focused control.
    void ReleaseKey(int key, ShiftState shift = ssNone);
    // Clicks the enabled, visible menu item of this form's or the main form's menu that has
    // the short-cut; true when one did.
    bool IsShortCut(int key, ShiftState shift);

    // Handles a message sent or posted to the form (OnMessage).
    void Dispatch(Message& m);

    NotifyEvent OnCreate, OnShow, OnActivate, OnDestroy, OnResize;
    std::function<void(Component& sender, CloseAction& action)> OnClose;
    std::function<void(Component& sender, bool& canClose)> OnCloseQuery;
    std::function<void(Form& form, Message& m)> OnMessage;

    bool AcceptsFocus() const override { return false; }
    Form& SiteForm() override { return *this; }

private:
    friend class Application;
    void FocusInitialControl();
    Control* KeyTarget() const;
    void ApplyPosition();
    KeyOutcome DeliverChar(char32_t ch);
    KeyOutcome DialogKey(int key, ShiftState shift, KeyOutcome outcome);
    static void CollectTabStops(const Control& parent, std::vector<Control*>& out);

    int modalResult_ = mrNone;
    bool modal_ = false;
    bool releasePending_ = false;
    bool created_ = false;
    bool positioned_ = false;
    bool destroying_ = false;
    FormStyle formStyle_ = FormStyle::Normal;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    BorderIconSet borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    FormPosition position_ = FormPosition::Designed;
    WindowState windowState_ = WindowState::Normal;
    bool keyPreview_ = false;
    bool escCloses_ = false;
    std::function<bool()> hasTypedWork_;
    std::function<bool()> confirmWorkLoss_;
    bool workStored_ = false;
    Ref<MainMenu> menu_;
    Cursor cursor_ = Cursor::Default;
    Desktop desktop_;
    std::optional<DesktopExtent> desktopSize_;
    std::optional<std::pair<DesktopExtent, DesktopExtent>> resizedAt_; // client, desktop
    Ref<Control> activeControl_;
    unsigned focusGeneration_ = 0;
    bool movingBack_ = false;
    // The control whose exit handler is running: moving the focus from inside it does not
    // run it again.
    Control* exiting_ = nullptr;
};

// Creates a form of class T with `owner` (T(&owner, args...)), which frees it (with itself, or
// through Release), and fires its OnCreate.
template <class T, class... A> T& CreateForm(Component& owner, A&&... args) {
    T& form = owner.Make<T>(std::forward<A>(args)...);
    form.DoCreate();
    return form;
}
// Creates a form without owner (T(nullptr, args...)) that the caller frees; fires OnCreate.
template <class T, class... A> Owned<T> MakeForm(A&&... args) {
    Owned<T> form = MakeOwned<T>(std::forward<A>(args)...);
    form->DoCreate();
    return form;
}

} // namespace ui
