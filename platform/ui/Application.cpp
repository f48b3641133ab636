// The application object: forms, messages, queued work, timers and exceptions.
#include "platform/ui/Application.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace ui {

namespace {
// Rounds of ProcessMessages before it returns even if handlers keep posting.
constexpr int kMaxRounds = 1000;
// Timer ticks in one ProcessMessages call, so that a handler moving a manual clock cannot spin.
constexpr int kMaxTimerFires = 100000;

HeadlessFrontEnd& DefaultFrontEnd() {
    static auto* headless = new HeadlessFrontEnd();
    return *headless;
}

template <class T> void EraseValue(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
} // namespace

SessionScope::SessionScope(SessionObject& session) : previous_(App().Session()) {
    App().SetSession(&session);
}

SessionScope::~SessionScope() {
    App().SetSession(previous_);
}

Application& Application::Instance() {
    // Never destroyed: components freed during static destruction may still reach it.
    static auto* app = new Application();
    return *app;
}

AppHost& Host() {
    return Application::Instance();
}

Application::Application()
    : Component(nullptr, "Application"), mainThread_(std::this_thread::get_id()) {}

FrontEnd& Application::GetFrontEnd() const {
    FrontEnd* f = frontEnd_.load();
    return f ? *f : static_cast<FrontEnd&>(DefaultFrontEnd());
}

void Application::SetFrontEnd(FrontEnd* frontEnd) {
    frontEnd_ = frontEnd;
}

Form* Application::MainForm() const {
    return mainForm_.get();
}

void Application::SetMainForm(Form* form) {
    mainForm_ = Ref<Form>(form);
}

std::vector<Form*> Application::MDIChildren() const {
    return mdiChildren_;
}

int Application::MDIChildCount() const {
    return static_cast<int>(mdiChildren_.size());
}

Form* Application::ActiveMDIChild() const {
    return activeMDIChild_;
}

Form* Application::ActiveModalForm() const {
    return modal_.empty() ? nullptr : modal_.back();
}

std::vector<Form*> Application::ModalForms() const {
    return modal_;
}

Form* Application::ActiveForm() const {
    if (Form* f = ActiveModalForm())
        return f;
    if (activeMDIChild_)
        return activeMDIChild_;
    return MainForm();
}

void Application::AddMDIChild(Form* f) {
    if (std::find(mdiChildren_.begin(), mdiChildren_.end(), f) == mdiChildren_.end())
        mdiChildren_.push_back(f);
    activeMDIChild_ = f;
}

void Application::RemoveMDIChild(Form* f) {
    EraseValue(mdiChildren_, f);
    if (activeMDIChild_ == f)
        activeMDIChild_ = mdiChildren_.empty() ? nullptr : mdiChildren_.back();
}

void Application::ActivateMDIChild(Form* f) {
    if (std::find(mdiChildren_.begin(), mdiChildren_.end(), f) != mdiChildren_.end())
        activeMDIChild_ = f;
}

void Application::PushModal(Form* f) {
    modal_.push_back(f);
}

void Application::PopModal(Form* f) {
    EraseValue(modal_, f);
}

void Application::ForgetForm(Form* f) {
    RemoveMDIChild(f);
    PopModal(f);
}

void Application::CheckMainThread(const char* what) const {
    if (!IsMainThread())
        throw core::Error(std::string(what) + " може да се извиква само от основната нишка");
}

void Application::PostMessage(Form& form, int msg, std::int64_t wParam, std::int64_t lParam) {
    CheckMainThread("PostMessage");
    posted_.push_back(Posted{Ref<Form>(&form), Message{msg, wParam, lParam, 0}, false});
    GetFrontEnd().Wake();
}

void Application::PostRelease(Form& form) {
    posted_.push_back(Posted{Ref<Form>(&form), Message{}, true});
    GetFrontEnd().Wake();
}

std::int64_t Application::SendMessage(Form& form, int msg, std::int64_t wParam,
                                      std::int64_t lParam) {
    Message m{msg, wParam, lParam, 0};
    form.Dispatch(m);
    return m.Result;
}

void Application::QueueFromThread(std::function<void()> work) {
    {
        std::lock_guard lock(threadMutex_);
        threadQueue_.push_back(std::move(work));
    }
    threadCv_.notify_all();
    GetFrontEnd().Wake();
}

void Application::ProcessMessages() {
    CheckMainThread("ProcessMessages");
    GetFrontEnd().ProcessEvents();
    for (int round = 0; round < kMaxRounds; ++round) {
        bool any = false;
        // One item at a time: a handler that opens a modal window runs a nested loop, which must
        // see the items queued after its own (a progress window and its steps).
        std::size_t queued;
        {
            std::lock_guard lock(threadMutex_);
            queued = threadQueue_.size();
        }
        for (; queued > 0; --queued) {
            std::function<void()> w;
            {
                std::lock_guard lock(threadMutex_);
                if (threadQueue_.empty())
                    break;
                w = std::move(threadQueue_.front());
                threadQueue_.pop_front();
            }
            any = true;
            Deliver(nullptr, w);
        }
        for (std::size_t n = posted_.size(); n > 0 && !posted_.empty(); --n) {
            Posted p = std::move(posted_.front());
            posted_.pop_front();
            any = true;
            Form* f = p.form.get();
            if (!f)
                continue;
            if (p.release) {
                DoRelease(f);
            } else {
                Message m = p.msg;
                Deliver(f, [f, &m] { f->Dispatch(m); });
            }
        }
        if (FireDueTimers())
            any = true;
        if (!any)
            break;
    }
}

void Application::DoRelease(Form* f) {
    if (f->modal_) {
        f->releasePending_ = true; // freed once its modal run has ended
        return;
    }
    Component* owner = f->Owner();
    if (owner && owner->Owns(f))
        owner->DestroyComponent(f);
    else if (f->Visible())
        f->Hide();
}

bool Application::HasPendingWork() const {
    {
        std::lock_guard lock(threadMutex_);
        if (!threadQueue_.empty())
            return true;
    }
    if (!posted_.empty())
        return true;
    auto due = NextTimerDue();
    return due && *due <= core::GetClock().TickMs();
}

void Application::WaitForWork(int maxMs) {
    std::unique_lock lock(threadMutex_);
    threadCv_.wait_for(lock, std::chrono::milliseconds(std::max(0, maxMs)),
                       [this] { return !threadQueue_.empty() || terminated_.load(); });
}

std::optional<std::int64_t> Application::NextTimerDue() const {
    std::optional<std::int64_t> next;
    for (const Timer* t : timers_)
        if (t->enabled_ && t->interval_ > 0 && (!next || t->due_ < *next))
            next = t->due_;
    return next;
}

void Application::AddTimer(Timer* t) {
    timers_.push_back(t);
}

void Application::RemoveTimer(Timer* t) {
    EraseValue(timers_, t);
}

bool Application::FireDueTimers() {
    bool fired = false;
    core::Clock& clock = core::GetClock();
    // A manual clock (tests) gets every missed tick; the system clock coalesces missed ticks
    // into one, as the platform's timers did.
    bool everyTick = dynamic_cast<core::ManualClock*>(&clock) != nullptr;
    std::int64_t now = clock.TickMs();
    for (int n = 0; n < kMaxTimerFires; ++n) {
        Timer* next = nullptr;
        for (Timer* t : timers_)
            if (t->enabled_ && t->interval_ > 0 && t->due_ <= now &&
                (!next || t->due_ < next->due_))
                next = t;
        if (!next)
            break;
        next->due_ += next->interval_;
        if (!everyTick && next->due_ <= now)
            next->due_ = now + next->interval_;
        fired = true;
        if (NotifyEvent handler = next->OnTimer) // a copy: the handler may free its timer
            Deliver(next, [&handler, next] { handler(*next); });
        now = core::GetClock().TickMs();
    }
    return fired;
}

void Application::Run() {
    GetFrontEnd().RunMainLoop();
    DestroyComponents();
}

void Application::Terminate() {
    terminated_ = true;
    threadCv_.notify_all();
    GetFrontEnd().Wake();
}

void Application::HandleException(Component* sender, const std::exception& e) {
    if (OnException) {
        try {
            OnException(sender, e);
            return;
        } catch (const ScriptError&) {
            throw;
        } catch (const std::exception& inner) {
            GetFrontEnd().ShowException(sender, inner.what());
            return;
        } catch (...) {
            return;
        }
    }
    GetFrontEnd().ShowException(sender, e.what());
}

void Application::Deliver(Component* sender, const std::function<void()>& handler) {
    Ref<Component> ref(sender);
    try {
        handler();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        HandleException(ref.get(), e);
    } catch (...) {
        HandleException(ref.get(), core::Error("Неизвестна грешка"));
    }
}

void Application::ShowHint(const std::string& hint) {
    if (OnHint)
        OnHint(hint);
}

void Application::Beep() {
    GetFrontEnd().Beep();
}

void Application::Reset() {
    DestroyComponents();
    mainForm_.reset();
    mdiChildren_.clear();
    activeMDIChild_ = nullptr;
    modal_.clear();
    posted_.clear();
    {
        std::lock_guard lock(threadMutex_);
        threadQueue_.clear();
    }
    terminated_ = false;
    OnException = nullptr;
    OnHint = nullptr;
    title_ = "PELVA '98";
}

// ---------------------------------------------------------------- the headless front end

void HeadlessFrontEnd::RunModal(Form& form) {
    std::string name = form.Name().empty() ? form.ClassName() : form.Name();
    throw core::Error("Модалният прозорец " + name + " („" + form.Caption() +
                      "“) не може да се покаже без потребителски интерфейс");
}

void HeadlessFrontEnd::RunMainLoop() {
    Application& app = App();
    while (!app.Terminated()) {
        app.ProcessMessages();
        if (app.Terminated())
            break;
        int wait = 100;
        if (auto due = app.NextTimerDue())
            wait = static_cast<int>(
                std::clamp<std::int64_t>(*due - core::GetClock().TickMs(), 0, 100));
        app.WaitForWork(wait);
    }
}

void HeadlessFrontEnd::ShowPlainMessage(const std::string& caption, const std::string& text) {
    std::cerr << caption << ": " << text << '\n';
}

void HeadlessFrontEnd::ShowException(Component* sender, const std::string& message) {
    std::cerr << (sender ? sender->Name() + ": " : std::string()) << message << '\n';
}

TextExtent HeadlessFrontEnd::MeasureText(const Font&, std::string_view text, int maxWidth) const {
    return MeasureFixed(text, maxWidth, kCharWidth, kLineHeight);
}

} // namespace ui
