// The shared state of the Qt front end: delivery of input, the pump, modal runs, keys, focus
// and the dispatch of property changes to the views.
#include "platform/qt/Bridge.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/core/Text.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/FormView.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/UserInput.h"

namespace qtfe {

namespace {

// Interval of the pump that runs posted messages, queued work and timers while nothing else
// happens.
constexpr int kPumpMs = 15;

class KeyFilter final : public QObject {
public:
    explicit KeyFilter(Bridge& bridge) : bridge_(bridge) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            ui::NoteUserInput();
            return bridge_.KeyEvent(watched, e);
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return bridge_.KeyEvent(watched, e);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // Every input counts as the user's activity, whichever widget takes it.
            ui::NoteUserInput();
            return false;
        case QEvent::ContextMenu:
            return bridge_.ContextMenuEvent(watched, e);
        case QEvent::FocusIn:
            // Sent before the application reports the change; FocusChanged reads it.
            bridge_.NoteFocusReason(static_cast<QFocusEvent*>(e)->reason());
            return false;
        case QEvent::Enter:
            if (auto* w = qobject_cast<QWidget*>(watched))
                if (ControlView* view = bridge_.ViewOfWidget(w))
                    ui::App().ShowHint(view->Control().Hint());
            return false;
        default:
            return false;
        }
    }

private:
    Bridge& bridge_;
};

// Whether the form (or the main form) has an enabled menu item with the short-cut.
bool HasShortCut(ui::Form& form, int key, ui::ShiftState shift) {
    ui::ShortCutValue sc = ui::ShortCut(key, shift);
    ui::Form* forms[2] = {&form, ui::App().MainForm()};
    for (ui::Form* f : forms)
        if (f && f->Menu() && f->Menu()->Items().FindShortCut(sc))
            return true;
    return false;
}

int QtKeyOfChar(char32_t ch) {
    switch (ch) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    default:
        return 0;
    }
}

// After a dialog has closed, gives the keyboard back to the window that had it before the dialog
// opened, unless another window of the program has it now, as a desktop's window manager does;
// without one (a bare X server) nothing else would, and what the user types next would be lost.
void ReturnKeyboard(const QWidget* closed, const QPointer<QWidget>& under) {
    const QWidget* now = QApplication::activeWindow();
    if (now && now != closed && now->isVisible())
        return;
    if (under && under->isVisible())
        under->activateWindow();
}

} // namespace

struct Bridge::Pending {
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> work;
    // The key event routed last: Qt hands an event the focus widget ignores on to its parents,
    // and those hops must not reach the form again.
    struct {
        const QEvent* event = nullptr;
        QEvent::Type type = QEvent::None;
        int key = 0;
        int modifiers = 0;
        quint64 timestamp = 0;
        QPointer<QWidget> receiver;
    } lastKey;
};

Bridge::Bridge() : pending_(std::make_unique<Pending>()) {
    filter_ = new KeyFilter(*this);
    qApp->installEventFilter(filter_);
    QObject::connect(qApp, &QApplication::focusChanged, filter_,
                     [this](QWidget*, QWidget* now) { FocusChanged(now); });
    pump_ = new QTimer(filter_);
    pump_->setInterval(kPumpMs);
    QObject::connect(pump_, &QTimer::timeout, filter_, [this] { AfterEvent(false); });
    pump_->start();
}

Bridge::~Bridge() {
    pump_->stop();
    // MDI children first: their windows live inside the main window.
    for (auto& [form, view] : forms_)
        if (view->GetKind() == FormView::Kind::MdiChild)
            view->DropWindow();
    forms_.clear();
    qApp->removeEventFilter(filter_);
    delete filter_; // the pump and the connections with it
}

// ---- delivery ----------------------------------------------------------------------------

void Bridge::Deliver(ui::Component* sender, const std::function<void()>& fn, bool after) {
    try {
        ui::App().Deliver(sender, fn);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
    }
    if (after)
        AfterEvent();
}

void Bridge::UserAction(ui::Control& control, const std::function<void()>& fn) {
    ui::Ref<ui::Control> ref(&control);
    Deliver(&control, [ref, &fn] {
        ui::Control* c = ref.get();
        if (!c)
            return;
        if (c->AcceptsFocus()) {
            ui::Form* form = c->ParentForm();
            if (form && form->Showing() && form->ActiveControl() != c) {
                if (!c->CanFocus())
                    return;
                c->SetFocus();
                if (!ref || form->ActiveControl() != c)
                    return; // an OnExit handler kept the focus elsewhere
            }
        }
        fn();
    });
}

void Bridge::AfterEvent(bool event) {
    wakePending_ = false;
    bool work = event || fullPending_ || ui::App().HasPendingWork();
    fullPending_ = false;
    try {
        pumping_ = true;
        ui::App().ProcessMessages();
    } catch (const std::exception& e) {
        pumping_ = false;
        ShowException(e.what());
    }
    pumping_ = false;
    CheckModalRuns();
    if (ui::App().Terminated())
        QuitLoops();
    Flush(work);
}

void Bridge::ProcessEvents() {
    // The pump's own call comes first in ProcessMessages; handlers it runs may call again.
    if (pumping_) {
        pumping_ = false;
        return;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Bridge::Wake() {
    if (ui::App().IsMainThread())
        fullPending_ = true;
    if (wakePending_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        filter_, [this] { AfterEvent(false); }, Qt::QueuedConnection);
}

void Bridge::Later(QObject* context, std::function<void()> fn) {
    pending_->work.emplace_back(QPointer<QObject>(context), std::move(fn));
    Wake();
}

void Bridge::Flush(bool full) {
    if (flushing_)
        return;
    flushing_ = true;
    std::vector<const ui::Component*> keys;
    keys.reserve(forms_.size());
    for (auto& [form, view] : forms_)
        keys.push_back(form);
    // The main window first, so that MDI children find its area.
    std::stable_sort(keys.begin(), keys.end(),
                     [this](const ui::Component* a, const ui::Component* b) {
                         return (forms_[a]->GetKind() == FormView::Kind::Main) >
                                (forms_[b]->GetKind() == FormView::Kind::Main);
                     });
    for (const ui::Component* key : keys)
        if (auto it = forms_.find(key); it != forms_.end() && it->second->Window())
            it->second->Reconcile(full);
    while (!pending_->work.empty()) {
        auto work = std::move(pending_->work);
        pending_->work.clear();
        for (auto& [context, fn] : work)
            if (context)
                fn();
    }
    auto focus = std::move(focusPending_);
    focusPending_.clear();
    for (FormView* view : focus)
        for (auto& [form, v] : forms_)
            if (v.get() == view) {
                view->ApplyFocus();
                break;
            }
    flushing_ = false;
}

// ---- forms and modal runs -------------------------------------------------------------------

FormView& Bridge::EnsureFormView(ui::Form& form) {
    auto it = forms_.find(&form);
    if (it == forms_.end())
        it = forms_.emplace(&form, std::make_unique<FormView>(form, *this)).first;
    return *it->second;
}

void Bridge::ShowForm(ui::Form& form) {
    EnsureFormView(form).Show(false);
    lastActivated_ = &form; // the layer has fired OnActivate itself
}

void Bridge::HideForm(ui::Form& form) {
    if (FormView* v = FormViewOf(&form))
        v->Hide();
}

void Bridge::RunModal(ui::Form& form) {
    const QPointer<QWidget> before = QApplication::activeWindow();
    EnsureFormView(form).Show(true);
    lastActivated_ = &form;
    ui::Ref<ui::Form> alive(&form);
    QEventLoop loop;
    // The run's own pump: a modal window opened from the pump's work (a timer's handler) would
    // otherwise wait for it, as Qt does not fire a timer again inside its own timeout.
    QTimer pump;
    pump.setInterval(kPumpMs);
    QObject::connect(&pump, &QTimer::timeout, filter_, [this] { AfterEvent(false); });
    pump.start();
    runs_.push_back(ModalRun{alive, &loop, false});
    bool ended = false;
    try {
        ended = form.CheckModalEnd();
    } catch (const std::exception& e) {
        ShowException(e.what());
    }
    if (!ended && !ui::App().Terminated())
        loop.exec();
    runs_.pop_back();
    if (alive)
        if (FormView* v = FormViewOf(&form)) {
            v->Hide();
            ReturnKeyboard(v->Window(), before);
        }
    Wake();
}

void Bridge::CheckModalRuns() {
    // The close query may let Qt run timers (a handler processing messages): no second check
    // of the same run meanwhile (a nested modal run is checked as usual).
    if (runs_.empty() || runs_.back().loop == checking_)
        return;
    ModalRun& run = runs_.back();
    if (run.ended)
        return;
    ui::Form* form = run.form.get();
    bool end = true;
    if (form) {
        QEventLoop* loop = run.loop;
        const QEventLoop* outer = checking_;
        checking_ = loop;
        try {
            end = form->CheckModalEnd();
        } catch (const std::exception& e) {
            end = false;
            checking_ = outer;
            ShowException(e.what());
        }
        checking_ = outer;
        // A handler may have run a nested modal loop meanwhile; find this run again.
        auto it = std::find_if(runs_.begin(), runs_.end(),
                               [loop](const ModalRun& r) { return r.loop == loop; });
        if (it == runs_.end())
            return;
        if (end) {
            it->ended = true;
            loop->quit();
        }
        return;
    }
    run.ended = true;
    run.loop->quit();
}

void Bridge::QuitLoops() {
    for (ModalRun& run : runs_) {
        run.ended = true;
        run.loop->quit();
    }
    if (mainLoop_)
        mainLoop_->quit();
}

void Bridge::RunMainLoop() {
    QEventLoop loop;
    mainLoop_ = &loop;
    AfterEvent();
    while (!ui::App().Terminated())
        loop.exec();
    mainLoop_ = nullptr;
}

FormView* Bridge::FormViewOf(const ui::Form* form) const {
    auto it = forms_.find(form);
    return it == forms_.end() ? nullptr : it->second.get();
}

FormView* Bridge::MainView() const {
    for (auto& [form, view] : forms_)
        if (view->GetKind() == FormView::Kind::Main && view->Window())
            return view.get();
    return nullptr;
}

QAction* Bridge::ActionOf(const ui::MenuItem& item) const {
    for (auto& [form, view] : forms_)
        if (QAction* a = view->ActionOf(item))
            return a;
    return nullptr;
}

QMdiArea* Bridge::MdiArea() const {
    FormView* main = MainView();
    return main ? main->MdiArea() : nullptr;
}

void Bridge::DestroyFormView(const ui::Component* form) {
    auto it = forms_.find(form);
    if (it == forms_.end())
        return;
    if (it->second->GetKind() == FormView::Kind::Main)
        for (auto& [other, view] : forms_)
            if (view->GetKind() == FormView::Kind::MdiChild)
                view->DropWindow();
    focusPending_.erase(std::remove(focusPending_.begin(), focusPending_.end(), it->second.get()),
                        focusPending_.end());
    forms_.erase(it);
}

void Bridge::FormActivated(ui::Form& form) {
    if (lastActivated_ == &form)
        return;
    lastActivated_ = &form;
    // Reported once Qt's activation is over: the form's handler may open or close windows.
    ui::Ref<ui::Form> ref(&form);
    QMetaObject::invokeMethod(
        filter_,
        [this, ref] {
            if (ui::Form* f = ref.get())
                Deliver(f, [ref] {
                    if (ui::Form* g = ref.get())
                        g->Activated();
                });
        },
        Qt::QueuedConnection);
}

void Bridge::FocusPending(FormView& view) {
    if (std::find(focusPending_.begin(), focusPending_.end(), &view) == focusPending_.end())
        focusPending_.push_back(&view);
    Wake();
}

// ---- property changes ---------------------------------------------------------------------

void Bridge::PropertyChanged(ui::Component& component, ui::Property p) {
    if (auto it = views_.find(&component); it != views_.end()) {
        it->second.first->Update(p);
        if (p == ui::Property::Bounds || p == ui::Property::Align || p == ui::Property::Parent) {
            it->second.second->MarkDirty();
            Wake();
        }
        return;
    }
    if (auto* form = dynamic_cast<ui::Form*>(&component)) {
        if (FormView* v = FormViewOf(form))
            v->FormChanged(p);
        return;
    }
    if (auto* item = dynamic_cast<ui::MenuItem*>(&component)) {
        for (auto& [f, view] : forms_)
            if (view->MenuItemChanged(*item, p)) {
                Wake();
                break;
            }
        return;
    }
    if (auto* control = dynamic_cast<ui::Control*>(&component)) {
        // A control the window does not show yet (created after the window was built).
        if (FormView* v = FormViewOf(control->ParentForm()); v && v->Window()) {
            v->MarkDirty();
            Wake();
        }
    }
}

void Bridge::ComponentDestroyed(const ui::Component* component) {
    if (auto it = views_.find(component); it != views_.end())
        it->second.second->DropView(component);
    if (auto it = forms_.find(component); it != forms_.end())
        DestroyFormView(component);
    if (lastActivated_ == component)
        lastActivated_ = nullptr;
    for (ModalRun& run : runs_)
        if (!run.form && !run.ended) {
            run.ended = true;
            run.loop->quit();
        }
}

void Bridge::RegisterView(ControlView& view, FormView& owner) {
    views_[&view.Control()] = {&view, &owner};
}

void Bridge::UnregisterView(const ui::Component* control) {
    views_.erase(control);
}

ControlView* Bridge::ViewOf(const ui::Component* component) const {
    auto it = views_.find(component);
    return it == views_.end() ? nullptr : it->second.first;
}

void Bridge::RegisterWidget(const QWidget* w, ControlView* view) {
    widgets_[w] = view;
}

void Bridge::UnregisterWidget(const QWidget* w) {
    widgets_.erase(w);
}

ControlView* Bridge::ViewOfWidget(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        if (auto it = widgets_.find(w); it != widgets_.end())
            return it->second;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void Bridge::RegisterFormWidget(const QWidget* w, FormView* view) {
    formWidgets_[w] = view;
}

void Bridge::UnregisterFormWidget(const QWidget* w) {
    formWidgets_.erase(w);
}

FormView* Bridge::FormViewOfWidget(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (auto it = formWidgets_.find(w); it != formWidgets_.end())
            return it->second;
    return nullptr;
}

// ---- keys and focus ------------------------------------------------------------------------

bool Bridge::KeyEvent(QObject* receiver, void* event) {
    auto* e = static_cast<QKeyEvent*>(event);
    if (replaying_ || !receiver->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(receiver);
    if (w->window()->windowType() == Qt::Popup)
        return false; // lists of combo boxes, menus, calendar pop-ups
    FormView* view = FormViewOfWidget(w);
    if (!view)
        return false;
    // A window of Qt's own opened over a form (a file dialog) keeps its keys.
    if (view->Window() && w->window() != view->Window()->window())
        return false;
    ui::Form& form = view->Form();
    int modifiers = static_cast<int>(e->modifiers());
    auto& last = pending_->lastKey;
    if (last.event == e && last.type == e->type() && last.key == e->key() &&
        last.modifiers == modifiers && last.timestamp == e->timestamp() && last.receiver &&
        w != last.receiver && w->isAncestorOf(last.receiver))
        return false; // the same event, handed on to a parent
    last.event = e;
    last.type = e->type();
    last.key = e->key();
    last.modifiers = modifiers;
    last.timestamp = e->timestamp();
    last.receiver = w;
    std::u32string text = core::ToU32(FromQ(e->text()));
    KeyRoute route =
        RouteKey(e->key(), modifiers, (e->modifiers() & Qt::KeypadModifier) != 0, text);

    if (e->type() == QEvent::ShortcutOverride) {
        // Keys reach the form before any Qt short-cut; Alt+letter stays an accelerator of a
        // button, label or menu title unless the form's menus have it as a short-cut.
        if (route.How == KeyRoute::Way::Native)
            return false;
        if ((route.Shift & ui::ssAlt) && !(route.Shift & ui::ssCtrl) &&
            !HasShortCut(form, route.Key, route.Shift))
            return false;
        e->accept();
        return true;
    }

    if (e->type() == QEvent::KeyRelease) {
        if (route.Key != 0 && !e->isAutoRepeat()) {
            ui::Ref<ui::Form> ref(&form);
            Deliver(
                &form,
                [ref, route] {
                    if (ui::Form* f = ref.get())
                        f->ReleaseKey(route.Key, route.Shift);
                },
                false);
            Wake();
        }
        return false;
    }

    if (route.How == KeyRoute::Way::Native)
        return false;
    if (route.How == KeyRoute::Way::Press)
        if (ControlView* cv = ViewOfWidget(w))
            cv->BeforeKey(route.Key, route.Shift);
    ui::Ref<ui::Form> ref(&form);
    ui::KeyOutcome out;
    Deliver(
        &form,
        [ref, route, &out] {
            ui::Form* f = ref.get();
            if (!f)
                return;
            out = route.How == KeyRoute::Way::Press ? f->PressKey(route.Key, route.Shift)
                                                    : f->TypeChar(route.Char);
        },
        false);
    if (!ref || out.Handled) {
        AfterEvent();
        return true;
    }
    // The widget handles the key itself; posted work runs after that.
    Wake();
    char32_t typed = text.size() == 1 ? text.front() : 0;
    if (out.Char == 0 || out.Char == typed ||
        (typed == 0 && out.Char == ui::CharOfKey(route.Key, route.Shift)))
        return false;
    // A handler changed the character: the widget types the new one instead.
    char32_t ch = out.Char;
    QKeyEvent replay(QEvent::KeyPress, QtKeyOfChar(ch),
                     e->modifiers() & ~(Qt::ControlModifier | Qt::AltModifier),
                     QString::fromUcs4(&ch, 1));
    replaying_ = true;
    QCoreApplication::sendEvent(w, &replay);
    replaying_ = false;
    return true;
}

bool Bridge::ContextMenuEvent(QObject* receiver, void* event) {
    if (!receiver->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(receiver);
    if (w->window()->windowType() == Qt::Popup)
        return false;
    // The nearest control or form that holds the widget. Qt hands an event that a widget
    // ignored on to its parent, so a control without a menu of its own lets its parents show
    // theirs (an edit keeps its own menu); a form without one ends the search there.
    ui::Control* control = nullptr;
    bool form = false;
    for (const QWidget* q = w; q && !control; q = q->parentWidget()) {
        if (auto it = widgets_.find(q); it != widgets_.end())
            control = &it->second->Control();
        else if (auto f = formWidgets_.find(q); f != formWidgets_.end()) {
            control = &f->second->Form();
            form = true;
        } else if (q->isWindow())
            break;
    }
    auto* e = static_cast<QContextMenuEvent*>(event);
    ui::PopupMenu* shown = control ? control->GetPopupMenu() : nullptr;
    if (!shown) {
        if (!form)
            return false;
        e->accept();
        return true;
    }
    e->accept();
    ui::Ref<ui::PopupMenu> menu(shown);
    const QPoint at = e->globalPos();
    Deliver(control, [menu, at] {
        if (menu)
            menu->Popup(at.x(), at.y());
    });
    return true;
}

void Bridge::FocusChanged(QWidget* now) {
    const int reason = focusReason_;
    focusReason_ = -1;
    if (applyingFocus_ || !now)
        return;
    ControlView* view = nullptr;
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (auto it = widgets_.find(w);
            it != widgets_.end() && it->second->Control().AcceptsFocus()) {
            view = it->second;
            break;
        }
        if (w->isWindow())
            break;
    }
    if (!view)
        return;
    ui::Control& control = view->Control();
    ui::Form* form = control.ParentForm();
    if (!form || form->ActiveControl() == &control)
        return;
    FormView* fv = FormViewOf(form);
    // A window that gets the keyboard back (after a dialog, from the window manager, an MDI
    // child restoring the field it had) gives it to its old widget: the layer's focus, where an
    // exit check may have let it go on, holds and goes back to Qt. Only the user moves it.
    if (form->ActiveControl() && form->ActiveControl()->CanFocus() &&
        (reason == Qt::ActiveWindowFocusReason || reason == Qt::OtherFocusReason)) {
        if (fv)
            FocusPending(*fv);
        return;
    }
    if (fv)
        FocusPending(*fv); // the layer may keep or move the focus elsewhere
    // The layer's focus moves now; the program's messages its exit and entry checks leave run
    // once Qt's focus change is over, as they may open or close windows.
    ui::Ref<ui::Control> ref(&control);
    Deliver(
        &control,
        [ref] {
            ui::Control* c = ref.get();
            if (c && c->CanFocus())
                c->SetFocus();
        },
        false);
    Wake();
}

// ---- messages --------------------------------------------------------------------------

void Bridge::ShowPlainMessage(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, ToQ(caption), ToQ(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    ExecWithPump(box);
    Wake();
}

void Bridge::ShowException(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ToQ(ui::App().Title()), ToQ(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    ExecWithPump(box);
    Wake();
}

int Bridge::ExecWithPump(QDialog& dialog) {
    // As for a modal form: a box opened from the pump's work (a timer's handler) would otherwise
    // stop the layer's messages and timers until it is answered.
    QTimer pump;
    pump.setInterval(kPumpMs);
    QObject::connect(&pump, &QTimer::timeout, filter_, [this] { AfterEvent(false); });
    pump.start();
    const QPointer<QWidget> before = QApplication::activeWindow();
    const int result = dialog.exec();
    ReturnKeyboard(&dialog, before);
    return result;
}

void Bridge::Popup(ui::PopupMenu& menu, int x, int y) {
    MenuView view(*this);
    QMenu* popup = view.BuildPopup(menu, QApplication::activeWindow());
    popup->exec(QPoint(x, y));
    Wake();
}

} // namespace qtfe
