// The application object (one per process, ui::App()): the front end, the main form, the MDI
// children, the owner of application-wide forms, the modal stack, posted and sent messages,
// work queued from other threads, timers on the injectable clock, the exception hook, and the
// end of the run.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/AppHost.h"
#include "platform/ui/Component.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Message.h"
#include "platform/ui/SessionObject.h"

namespace ui {

class Form;
class Timer;

class Application : public Component, public AppHost {
public:
    static Application& Instance();

    // The installed front end, or the headless one; SetFrontEnd(nullptr) goes back to headless.
    FrontEnd& GetFrontEnd() const override;
    void SetFrontEnd(FrontEnd* frontEnd);
    // The installed front end; nullptr while the headless one serves.
    FrontEnd* InstalledFrontEnd() const { return frontEnd_.load(); }

    // The caption of plain message boxes.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    Form* MainForm() const override;
    void SetMainForm(Form* form);

    // MDI children in creation order; a freed or closed-to-free child leaves the list.
    std::vector<Form*> MDIChildren() const override;
    int MDIChildCount() const;
    Form* ActiveMDIChild() const;
    // The innermost modal form, nullptr when none.
    Form* ActiveModalForm() const;
    std::vector<Form*> ModalForms() const;
    // The modal form, else the active MDI child, else the main form.
    Form* ActiveForm() const;

    // Queues a message for the form; it is handled by ProcessMessages after the poster returns
    // (skipped when the form is freed first). Main thread only.
    void PostMessage(Form& form, int msg, std::int64_t wParam = 0, std::int64_t lParam = 0);
    // Handles the message now and returns its Result; exceptions reach the caller.
    std::int64_t SendMessage(Form& form, int msg, std::int64_t wParam = 0, std::int64_t lParam = 0);
    // Queues work from any thread; ProcessMessages runs it in order on the main thread.
    void QueueFromThread(std::function<void()> work);
    // Lets the front end process window events, then runs queued work, posted messages,
    // releases and due timers until nothing is left (main thread only; throws core::Error on
    // another thread). Exceptions of handlers go to the exception hook with their sender.
    void ProcessMessages();
    // Whether anything is queued or a timer is due now.
    bool HasPendingWork() const;
    // Waits (at most maxMs of real time) until work is queued from another thread.
    void WaitForWork(int maxMs);
    // The tick (core::GetClock().TickMs()) at which the next enabled timer falls due.
    std::optional<std::int64_t> NextTimerDue() const;

    // Runs the front end's main loop until Terminate; then frees the forms the application owns.
    void Run();
    void Terminate() override;
    bool Terminated() const override { return terminated_; }

    // Receives exceptions thrown out of handlers that the layer invoked (clicks, keys, timers,
    // posted messages, queued work) with the sender; without a hook the front end shows them.
    std::function<void(Component* sender, const std::exception& e)> OnException;
    void HandleException(Component* sender, const std::exception& e);
    // Runs an event handler the way the layer invokes them: exceptions go to HandleException
    // (a ScriptError passes through).
    void Deliver(Component* sender, const std::function<void()>& handler) override;

    // The session object of the logged-in workstation; nullptr while none is installed. The
    // application does not own it (see SessionScope).
    SessionObject* Session() const { return session_.load(); }
    void SetSession(SessionObject* session) { session_.store(session); }

    void Beep();
    // The hint of the control under the mouse (the front end reports it as the mouse enters a
    // control; "" over none); OnHint hears it.
    void ShowHint(const std::string& hint);
    std::function<void(const std::string& hint)> OnHint;
    ScreenSize Screen() const { return GetFrontEnd().Screen(); }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // Back to the state at start: frees the forms it owns, forgets the main form, queues and
    // termination, drops the hook. For tests and the end of a run.
    void Reset();

private:
    Application();

    struct Posted {
        Ref<Form> form;
        Message msg;
        bool release = false;
    };

    void AddMDIChild(Form* f) override;
    void RemoveMDIChild(Form* f) override;
    void ActivateMDIChild(Form* f) override;
    void PushModal(Form* f) override;
    void PopModal(Form* f) override;
    void PostRelease(Form& f) override;
    void ForgetForm(Form* f) override;
    void DoRelease(Form* f);
    void AddTimer(Timer* t) override;
    void RemoveTimer(Timer* t) override;
    bool FireDueTimers();
    void CheckMainThread(const char* what) const;

    std::atomic<FrontEnd*> frontEnd_{nullptr};
    std::atomic<SessionObject*> session_{nullptr};
    std::string title_ = "PELVA '98";
    Ref<Form> mainForm_;
    std::vector<Form*> mdiChildren_;
    Form* activeMDIChild_ = nullptr;
    std::vector<Form*> modal_;
    std::deque<Posted> posted_;
    mutable std::mutex threadMutex_;
    std::condition_variable threadCv_;
    std::deque<std::function<void()>> threadQueue_;
    std::vector<Timer*> timers_;
    std::atomic<bool> terminated_{false};
    std::thread::id mainThread_;
};

// The front end used while none is installed: nothing is drawn, a plain message or an uncaught
// exception is written to stderr, text is measured with a fixed character cell (6 x 13 pixels)
// on a 1024 x 768 screen, and RunModal throws core::Error naming the form.
class HeadlessFrontEnd : public FrontEnd {
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kLineHeight = 13;

    void ShowForm(Form&) override {}
    void HideForm(Form&) override {}
    void RunModal(Form& form) override;
    void RunMainLoop() override;
    void PropertyChanged(Component&, Property) override {}
    void ShowPlainMessage(const std::string& caption, const std::string& text) override;
    void ShowException(Component* sender, const std::string& message) override;
    void Popup(PopupMenu&, int, int) override {}
    void Beep() override {}
    ScreenSize Screen() const override { return {1024, 768}; }
    TextExtent MeasureText(const Font& font, std::string_view text, int maxWidth) const override;
};

// The process's application object.
inline Application& App() {
    return Application::Instance();
}

} // namespace ui
