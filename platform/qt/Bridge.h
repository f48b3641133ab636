// The state the Qt front end shares between its windows: the views of forms and controls, the
// delivery of user input to the ui layer, the pump of posted messages and timers, modal runs,
// keyboard routing and the focus in both directions. Internal to the Qt front end.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/qt/ViewHost.h"
#include "platform/ui/Component.h"
#include "platform/ui/Form.h"

class QAction;
class QApplication;
class QDialog;
class QEventLoop;
class QMdiArea;
class QObject;
class QTimer;
class QWidget;

namespace ui {
class Control;
class MenuItem;
class PopupMenu;
} // namespace ui

namespace qtfe {

class ControlView;
class FormView;

class Bridge : public ViewHost {
public:
    Bridge();
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // User input: runs fn as the layer runs event handlers (exceptions to the application's
    // hook), then AfterEvent unless told not to.
    void Deliver(ui::Component* sender, const std::function<void()>& fn,
                 bool after = true) override;
    // A user's action on a control: focuses it first as a click does (the action is dropped
    // when an OnExit handler keeps the focus elsewhere), then runs fn.
    void UserAction(ui::Control& control, const std::function<void()>& fn) override;
    // After every event: posted messages and due timers, the end of modal runs, termination,
    // then pending window work (Flush). The pump passes false: then the windows are searched
    // for new controls only when the layer had work to do.
    void AfterEvent(bool event = true);
    // Applies pending work: new or moved controls, layouts, menus, the focus, grids. With
    // full, every window also checks its controls for ones it does not show yet.
    void Flush(bool full = true);
    // Runs AfterEvent soon, from the event loop (any thread).
    void Wake() override;
    // Lets Qt paint and run its timers while a handler runs long work (not user input, so
    // that nothing else starts meanwhile).
    void ProcessEvents();
    // Runs fn at the next flush unless context is destroyed first (grids refresh this way).
    void Later(QObject* context, std::function<void()> fn) override;

    // ui::FrontEnd, as QtFrontEnd forwards it.
    void ShowForm(ui::Form& form);
    void HideForm(ui::Form& form);
    void RunModal(ui::Form& form);
    void RunMainLoop();
    void PropertyChanged(ui::Component& component, ui::Property p);
    void ComponentDestroyed(const ui::Component* component);
    void ShowPlainMessage(const std::string& caption, const std::string& text);
    void ShowException(const std::string& message);
    void Popup(ui::PopupMenu& menu, int x, int y);

    // Views.
    FormView* FormViewOf(const ui::Form* form) const override;
    ControlView* ViewOf(const ui::Component* component) const override;
    void RegisterView(ControlView& view, FormView& owner) override;
    void UnregisterView(const ui::Component* control) override;
    // The control view whose widget is w or holds it; nullptr when none.
    ControlView* ViewOfWidget(const QWidget* w) const;
    void RegisterWidget(const QWidget* w, ControlView* view) override;
    void UnregisterWidget(const QWidget* w) override;
    // The form view whose window holds w; nullptr when none.
    FormView* FormViewOfWidget(const QWidget* w) const override;
    void RegisterFormWidget(const QWidget* w, FormView* view) override;
    void UnregisterFormWidget(const QWidget* w) override;

    // The action of a menu item shown in a form's menu bar; nullptr when none.
    QAction* ActionOf(const ui::MenuItem& item) const;
    // The MDI area of the main window; nullptr while no MDI main form is shown.
    QMdiArea* MdiArea() const override;
    FormView* MainView() const override;
    // A window became the active one.
    void FormActivated(ui::Form& form) override;
    // The layer's active control should receive Qt's focus at the next flush.
    void FocusPending(FormView& view) override;
    void DestroyFormView(const ui::Component* form);

    // Key and focus events from the application-wide filter.
    bool KeyEvent(QObject* receiver, void* event);
    void FocusChanged(QWidget* now);
    // The reason of the focus-in event that comes before a change (a Qt::FocusReason).
    void NoteFocusReason(int reason) { focusReason_ = reason; }
    // A right click or the context-menu key over a control or form that has a popup menu shows
    // it at the pointer; true when it was taken.
    bool ContextMenuEvent(QObject* receiver, void* event);
    bool ApplyingFocus() const { return applyingFocus_; }
    void SetApplyingFocus(bool on) override { applyingFocus_ = on; }
    // Runs a dialog of the front end's own (a message box, a file dialog) with the layer's pump
    // going; the dialog's result.
    int ExecWithPump(QDialog& dialog);

private:
    struct Pending;
    struct ModalRun {
        ui::Ref<ui::Form> form;
        QEventLoop* loop;
        bool ended;
    };
    void CheckModalRuns();
    void QuitLoops();
    FormView& EnsureFormView(ui::Form& form);

    std::unordered_map<const ui::Component*, std::unique_ptr<FormView>> forms_;
    std::unordered_map<const ui::Component*, std::pair<ControlView*, FormView*>> views_;
    std::unordered_map<const QWidget*, ControlView*> widgets_;
    std::unordered_map<const QWidget*, FormView*> formWidgets_;
    std::unique_ptr<Pending> pending_;
    std::vector<ModalRun> runs_;
    std::vector<FormView*> focusPending_;
    QEventLoop* mainLoop_ = nullptr;
    QObject* filter_ = nullptr;
    QTimer* pump_ = nullptr;
    const ui::Form* lastActivated_ = nullptr;
    std::atomic<bool> wakePending_{false};
    bool fullPending_ = false; // a wake from the main thread: check the windows fully
    bool applyingFocus_ = false;
    int focusReason_ = -1;
    bool flushing_ = false;
    const QEventLoop* checking_ = nullptr; // the modal run whose close query is running
    bool pumping_ = false; // AfterEvent is calling ProcessMessages: no nested event processing
    bool replaying_ = false;
};

} // namespace qtfe
