// What forms, menus, timers and components ask of the application object: the front end, the
// main form and the MDI children, the modal stack, releases, timers, the delivery of handlers and
// the end of the run. Application implements it; Host() is the process's application object.
#pragma once
#include <functional>
#include <vector>

namespace ui {

class Component;
class Form;
class FrontEnd;
class Timer;

class AppHost {
public:
    // The installed front end, or the headless one.
    virtual FrontEnd& GetFrontEnd() const = 0;
    virtual Form* MainForm() const = 0;
    // MDI children in creation order.
    virtual std::vector<Form*> MDIChildren() const = 0;
    virtual bool Terminated() const = 0;
    virtual void Terminate() = 0;
    // Runs an event handler the way the layer invokes them (exceptions to the exception hook).
    virtual void Deliver(Component* sender, const std::function<void()>& handler) = 0;

protected:
    ~AppHost() = default;

private:
    // The bookkeeping that forms and timers keep up as they show, close and fire.
    friend class Form;
    friend class Timer;
    virtual void AddMDIChild(Form* f) = 0;
    virtual void RemoveMDIChild(Form* f) = 0;
    virtual void ActivateMDIChild(Form* f) = 0;
    virtual void PushModal(Form* f) = 0;
    virtual void PopModal(Form* f) = 0;
    virtual void PostRelease(Form& f) = 0;
    virtual void ForgetForm(Form* f) = 0;
    virtual void AddTimer(Timer* t) = 0;
    virtual void RemoveTimer(Timer* t) = 0;
};

// The process's application object (ui::App()) as forms, menus, timers and components see it.
AppHost& Host();

} // namespace ui
