// What the views of forms, controls and menus ask of the Qt front end's shared state: delivery of
// user input to the ui layer, deferred work, the registries of views and widgets, the main window
// and the focus. The Bridge implements it. Internal to the Qt front end.
#pragma once
#include <functional>

class QMdiArea;
class QObject;
class QWidget;

namespace ui {
class Component;
class Control;
class Form;
} // namespace ui

namespace qtfe {

class ControlView;
class FormView;

class ViewHost {
public:
    // User input: runs fn as the layer runs event handlers (exceptions to the application's
    // hook), then the work after an event unless told not to.
    virtual void Deliver(ui::Component* sender, const std::function<void()>& fn,
                         bool after = true) = 0;
    // A user's action on a control: focuses it first as a click does (the action is dropped
    // when an OnExit handler keeps the focus elsewhere), then runs fn.
    virtual void UserAction(ui::Control& control, const std::function<void()>& fn) = 0;
    // Runs the work after an event soon, from the event loop (any thread).
    virtual void Wake() = 0;
    // Runs fn at the next flush unless context is destroyed first (grids refresh this way).
    virtual void Later(QObject* context, std::function<void()> fn) = 0;

    // Views.
    virtual FormView* FormViewOf(const ui::Form* form) const = 0;
    virtual ControlView* ViewOf(const ui::Component* component) const = 0;
    virtual void RegisterView(ControlView& view, FormView& owner) = 0;
    virtual void UnregisterView(const ui::Component* control) = 0;
    virtual void RegisterWidget(const QWidget* w, ControlView* view) = 0;
    virtual void UnregisterWidget(const QWidget* w) = 0;
    // The form view whose window holds w; nullptr when none.
    virtual FormView* FormViewOfWidget(const QWidget* w) const = 0;
    virtual void RegisterFormWidget(const QWidget* w, FormView* view) = 0;
    virtual void UnregisterFormWidget(const QWidget* w) = 0;

    // The MDI area of the main window; nullptr while no MDI main form is shown.
    virtual QMdiArea* MdiArea() const = 0;
    virtual FormView* MainView() const = 0;
    // A window became the active one.
    virtual void FormActivated(ui::Form& form) = 0;
    // The layer's active control should receive Qt's focus at the next flush.
    virtual void FocusPending(FormView& view) = 0;
    // While set, focus changes come from the front end itself, not from the user.
    virtual void SetApplyingFocus(bool on) = 0;

protected:
    ~ViewHost() = default;
};

} // namespace qtfe
