// Form windows: building them by form style, placing them, the automatic layout of their
// controls, their menus, and the form's properties that concern the window.
#include "platform/qt/FormView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

#include "platform/core/Text.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/DesktopArea.h"
#include "platform/qt/LayoutPlan.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ViewHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"

namespace qtfe {

// Keeps one Qt window in step with one ui::Form. Show chooses the kind of window, builds it if
// there is none, reconciles its controls, then places and shows it; DropWindow undoes this and
// leaves the view ready to build again. Property changes act on the window at once or raise a flag
// that Reconcile works off, laying the controls out anew when the signature of the layout plans
// differs. The user's moves and resizes go back to the form, and applyingGeometry_ keeps the two
// directions from echoing each other. Showing can run program code that drops the window, so
// window_ is checked again afterwards.
struct FormView::Plan {
    ui::Control* container;
    ContainerPlan plan;
};

// The window's own events: closing asks the form, activation and the user's moves and resizes
// are reported to it.
class FormEventFilter final : public QObject {
public:
    FormEventFilter(FormView& view, ViewHost& bridge) : view_(view), bridge_(bridge) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != view_.window_)
            return false;
        switch (e->type()) {
        case QEvent::Close: {
            // Qt must not close the window by itself: the event is refused and consumed, and the
            // form's own Close decides. The Ref makes the delivered call do nothing if the form is
            // gone by then.
            e->ignore();
            ui::Ref<ui::Form> ref(&view_.form_);
            bridge_.Deliver(&view_.form_, [ref] {
                if (ui::Form* f = ref.get())
                    f->Close();
            });
            return true; // the view may be gone now
        }
        case QEvent::WindowActivate:
            // MDI children are left out here because the main window's subWindowActivated
            // connection reports them.
            if (view_.kind_ != FormView::Kind::MdiChild)
                bridge_.FormActivated(view_.form_);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Spontaneous events come from the window system, so the view's own resize and move
            // calls are not reported back to the form. Before placement the window has Qt's
            // default bounds, which must not overwrite the designed ones. SizeChanged below runs
            // for resizes of either origin.
            if (e->spontaneous() && !view_.applyingGeometry_ && view_.placed_)
                view_.ReportBounds();
            if (e->type() == QEvent::Resize && view_.placed_)
                view_.SizeChanged();
            break;
        default:
            break;
        }
        return false;
    }

private:
    FormView& view_;
    ViewHost& bridge_;
};

namespace {

QRect AvailableScreen() {
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    // Without a screen, windows are fitted into this nominal rectangle, so the clamping in Place
    // still has bounds to work with.
    return QRect(0, 0, 1024, 768);
}

bool IsLabelNode(const LayoutNode& n) {
    return n.kind == LayoutNode::Kind::Control && dynamic_cast<ui::Label*>(n.control);
}

// A centred caption that has its line to itself stands in the middle of that line.
bool IsCentredLabel(const LayoutNode& n) {
    const auto* label =
        n.kind == LayoutNode::Kind::Control ? dynamic_cast<const ui::Label*>(n.control) : nullptr;
    return label != nullptr && label->Alignment() == ui::TextAlignment::Center;
}

} // namespace

// No window is made yet; that waits for Show. context_ serves both as the window's event filter
// and as the context object of the signal connection and the delayed calls.
FormView::FormView(ui::Form& form, ViewHost& bridge)
    : form_(form), bridge_(bridge), context_(new FormEventFilter(*this, bridge)),
      menu_(std::make_unique<MenuView>(bridge)) {}

FormView::~FormView() {
    DropWindow();
    context_->deleteLater(); // it may be filtering the event that led here
}

QMenuBar* FormView::MenuBar() const {
    return bar_;
}

// A modal form gets a window of its own whatever its style. An MDIChild form is a sub-window only
// while another view, the main one, has an MDI area; otherwise it falls back to a top-level
// window. Show compares the answer with kind_, so an MDI child that is later shown modally has its
// window rebuilt.
FormView::Kind FormView::DesiredKind(bool modal) const {
    if (modal)
        return Kind::TopLevel;
    if (form_.GetFormStyle() == ui::FormStyle::MDIForm)
        return Kind::Main;
    FormView* main = bridge_.MainView();
    if (form_.GetFormStyle() == ui::FormStyle::MDIChild && main && main != this && main->mdi_)
        return Kind::MdiChild;
    return Kind::TopLevel;
}

void FormView::BuildWindow(bool modal) {
    kind_ = DesiredKind(modal);
    switch (kind_) {
    case Kind::Main: {
        auto* main = new QMainWindow();
        host_ = new QWidget(main);
        // The area can change size while the window does not, for instance when a docked bar
        // beside it appears, so it reports its own resizes as well.
        mdi_ = CreateDesktopArea(host_, [this] { SizeChanged(); });
        SetDesktop(*mdi_, form_.GetDesktop());
        mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        main->setCentralWidget(host_);
        bar_ = main->menuBar();
        window_ = main;
        QObject::connect(mdi_, &QMdiArea::subWindowActivated, context_, [this](QMdiSubWindow* sub) {
            // Qt sends a null sub-window when none is active any more.
            if (!sub)
                return;
            if (FormView* child = bridge_.FormViewOfWidget(sub); child && child != this)
                bridge_.FormActivated(child->Form());
        });
        break;
    }
    case Kind::MdiChild: {
        host_ = new QWidget();
        auto* sub = new QMdiSubWindow();
        sub->setWidget(host_);
        // DropWindow decides when the sub-window is deleted; Qt must not do it on a close.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        // DesiredKind has just made sure that the main view and its area exist.
        bridge_.MainView()->mdi_->addSubWindow(sub);
        window_ = sub;
        break;
    }
    case Kind::TopLevel:
        // Here the window is its own host, while in the other kinds host_ sits inside window_.
        // Code that registers widgets or turns an inner size into an outer one has to allow for
        // both.
        host_ = new QWidget(nullptr, Qt::Window);
        window_ = host_;
        break;
    }
    window_->setObjectName(ToQ(form_.Name()));
    bridge_.RegisterFormWidget(window_, this);
    if (host_ != window_)
        bridge_.RegisterFormWidget(host_, this);
    window_->installEventFilter(context_);
    // Set before the flags are applied, because ApplyWindowFlags gives a modal window its close
    // button by it.
    modal_ = modal;
    ApplyWindowFlags();
    ApplyCaption();
    ApplyFont(*host_, form_.GetFont());
    ApplyColors(*host_, form_.GetColor(), form_.GetFont().FontColor);
    if (form_.GetCursor() == ui::Cursor::HourGlass)
        window_->setCursor(Qt::WaitCursor);
    RebuildMenu();
    // The new host has no layout yet, so the next Reconcile must build one even if the plans equal
    // those of the previous window.
    dirty_ = true;
    signature_.clear();
}

void FormView::DropWindow() {
    // The menu and the control views go first, while the window that holds their widgets still
    // exists. Each view is unregistered before views_ is cleared, so the bridge does not keep an
    // entry for a view that is gone.
    menu_->Clear();
    for (auto& [control, view] : views_)
        bridge_.UnregisterView(control);
    views_.clear();
    if (mdi_)
        DetachDesktopArea(*mdi_); // the area is deleted later
    if (window_) {
        // Windows standing over this one outlive it.
        for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow() && bridge_.FormViewOfWidget(child) != this)
                child->setParent(nullptr, child->windowFlags());
        bridge_.UnregisterFormWidget(window_);
        bridge_.UnregisterFormWidget(host_);
        // The filter goes before hide(), so the events of a window on its way out no longer reach
        // the view.
        window_->removeEventFilter(context_);
        window_->hide();
        // The area forgets the sub-window now: its activation order must not keep a window
        // that is only waiting to be deleted.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window_); sub && sub->mdiArea())
            sub->mdiArea()->removeSubWindow(sub);
        // Deletion waits for the event loop, since this call may come from inside one of the
        // window's own events.
        window_->deleteLater();
    }
    window_ = nullptr;
    host_ = nullptr;
    mdi_ = nullptr;
    bar_ = nullptr;
    // The next window starts afresh: Show places it again from the form's bounds, and a recreation
    // that was asked for counts as done.
    placed_ = false;
    sizePending_ = false;
    recreate_ = false;
    signature_.clear();
    dirty_ = true;
}

void FormView::ApplyWindowFlags() {
    // The main window keeps the flags QMainWindow gave it.
    if (kind_ == Kind::Main)
        return;
    ui::BorderStyle border = form_.GetBorderStyle();
    ui::BorderIconSet icons = form_.BorderIcons();
    Qt::WindowFlags flags;
    if (kind_ == Kind::MdiChild) {
        flags = Qt::SubWindow;
    } else {
        switch (border) {
        case ui::BorderStyle::Dialog:
            flags = Qt::Dialog;
            break;
        case ui::BorderStyle::ToolWindow:
        case ui::BorderStyle::SizeToolWin:
            flags = Qt::Tool;
            break;
        default:
            flags = Qt::Window;
            break;
        }
        if (form_.GetFormStyle() == ui::FormStyle::StayOnTop)
            flags |= Qt::WindowStaysOnTopHint;
    }
    if (border == ui::BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns Qt's default title bar buttons off, so just the ones added
        // below appear. Minimise needs its icon and a border other than Dialog; maximise needs its
        // icon and a border that can be resized.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        // A modal dialog can always be closed from its title bar.
        if ((icons & ui::biSystemMenu) || (modal_ && kind_ == Kind::TopLevel))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((icons & ui::biMinimize) && border != ui::BorderStyle::Dialog)
            flags |= Qt::WindowMinimizeButtonHint;
        if ((icons & ui::biMaximize) &&
            (border == ui::BorderStyle::Sizeable || border == ui::BorderStyle::SizeToolWin))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Changing the flags of a window hides it, so one that was visible is shown again.
    bool visible = window_->isVisible();
    window_->setWindowFlags(flags);
    if (visible)
        window_->show();
}

// Finds the window this form should stand over: the nearest visible form up the chain of owners,
// then the latest visible form in the list of modal ones, then the main window. The result is null
// when the main view is missing or is this one.
QWidget* FormView::OwnerWindow() const {
    auto shownTopLevel = [this](const ui::Form* f) -> QWidget* {
        if (f == nullptr || f == &form_)
            return nullptr;
        FormView* v = bridge_.FormViewOf(f);
        if (v == nullptr || v->window_ == nullptr || !v->window_->isVisible())
            return nullptr;
        // A sub-window lives inside the main window and cannot carry a top-level window, so the
        // main window stands in for it.
        if (v->kind_ == Kind::MdiChild) {
            FormView* main = bridge_.MainView();
            return main != nullptr ? main->window_ : nullptr;
        }
        return v->window_;
    };
    for (ui::Component* c = form_.Owner(); c != nullptr; c = c->Owner())
        if (QWidget* w = shownTopLevel(dynamic_cast<ui::Form*>(c)))
            return w;
    const std::vector<ui::Form*> modal = ui::App().ModalForms();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
        if (QWidget* w = shownTopLevel(*it))
            return w;
    FormView* main = bridge_.MainView();
    return main != nullptr && main != this ? main->window_ : nullptr;
}

// A top-level window is a child window of the one it stands over: it stays above it, the window
// manager treats a dialog as that window's (no minimise or maximise), and a non-modal window
// opened from a modal dialog is not blocked by that dialog's modality.
void FormView::ApplyOwner() {
    QWidget* owner = OwnerWindow();
    // The flags are passed along because setParent without them would turn the window into a
    // widget embedded in its owner. Reparenting also hides the window, so it is skipped when the
    // owner is already right, and Show calls this while the window is still hidden.
    if (window_->parentWidget() != owner)
        window_->setParent(owner, window_->windowFlags());
}

// One rule for titles: the form's caption without surrounding blanks; a form without one shows
// the program's title.
void FormView::ApplyCaption() {
    std::string caption = core::Trim(form_.Caption());
    if (caption.empty())
        caption = ui::App().Title();
    window_->setWindowTitle(ToQ(caption));
}

void FormView::Place() {
    // While this is set, changed form bounds do not come back through ApplyBounds, and the
    // window's moves and resizes are not written to the form.
    applyingGeometry_ = true;
    // The layout is brought up to date first, or the hints below would describe its earlier state.
    if (QLayout* l = host_->layout())
        l->activate();
    QSize hint = host_->sizeHint().expandedTo(host_->minimumSizeHint());
    // The form's size is a lower limit and the layout may ask for more: a form of 460 by 300 with
    // a hint of 500 by 280 becomes 500 by 300.
    QSize size(std::max(form_.Width(), hint.width()), std::max(form_.Height(), hint.height()));
    QRect screen = AvailableScreen();
    switch (kind_) {
    case Kind::Main:
        window_->resize(size.boundedTo(screen.size()));
        // The corner stays at least 100 pixels inside the right and bottom edges. On a screen 1024
        // wide starting at 0, a Left of 2000 becomes 923.
        window_->move(std::clamp(form_.Left(), screen.left(), screen.right() - 100),
                      std::clamp(form_.Top(), screen.top(), screen.bottom() - 100));
        break;
    case Kind::MdiChild: {
        QStyle* style = window_->style();
        int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window_);
        int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_);
        // The form's size is that of its inner area, so the frame and title are added on. With a
        // frame of 4 and a title of 24, 460 by 300 becomes 468 by 328.
        QSize outer(size.width() + 2 * frame, size.height() + title + frame);
        QSize area = bridge_.MdiArea() ? bridge_.MdiArea()->viewport()->size() : QSize();
        // An area of 100 pixels or less in either direction does not limit the window's size.
        if (area.width() > 100 && area.height() > 100)
            outer = outer.boundedTo(area);
        window_->resize(outer);
        QPoint at(form_.Left(), form_.Top());
        if (form_.Position() != ui::FormPosition::Designed && area.isValid())
            at = QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
        if (area.isValid()) {
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow. A sub-window larger than the area ends up at 0.
            at.setX(std::clamp(at.x(), 0, std::max(0, area.width() - outer.width())));
            at.setY(std::clamp(at.y(), 0, std::max(0, area.height() - outer.height())));
        }
        window_->move(at);
        break;
    }
    case Kind::TopLevel: {
        size = size.boundedTo(screen.size());
        window_->resize(size);
        QPoint at(form_.Left(), form_.Top());
        // The screen is the default to centre in. The main window replaces it for MainFormCenter
        // when it is shown, and a Designed position uses neither.
        QRect around = screen;
        if (form_.Position() == ui::FormPosition::MainFormCenter)
            if (FormView* main = bridge_.MainView(); main && main->Shown())
                around = main->window_->frameGeometry();
        if (form_.Position() != ui::FormPosition::Designed)
            at = around.center() - QPoint(size.width() / 2, size.height() / 2);
        // Clamped even after centring, as the main window may stand partly off the screen. A
        // window as large as the screen goes to its left and top edges.
        at.setX(std::clamp(at.x(), screen.left(),
                           std::max(screen.left(), screen.right() - size.width())));
        at.setY(std::clamp(at.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() - size.height())));
        window_->move(at);
        break;
    }
    }
    applyingGeometry_ = false;
}

void FormView::ApplyBounds() {
    applyingGeometry_ = true;
    // Bounds set by the program are still held to the least size the layout can take. Unlike in
    // Place, the position is used as given, without clamping.
    QSize least = host_->minimumSizeHint();
    QSize size(std::max(form_.Width(), least.width()), std::max(form_.Height(), least.height()));
    if (kind_ == Kind::MdiChild)
        window_->resize(window_->size() - host_->size() + size);
    else
        window_->resize(size);
    window_->move(form_.Left(), form_.Top());
    applyingGeometry_ = false;
}

void FormView::ReportBounds() {
    if (!window_)
        return;
    applyingGeometry_ = true;
    // The position is the window's but the size is the host's, matching what Place and ApplyBounds
    // take from the form. The flag around the call stops the resulting Bounds change from moving
    // the window again.
    form_.SetBounds(window_->x(), window_->y(), host_->width(), host_->height());
    applyingGeometry_ = false;
}

void FormView::SizeChanged() {
    // However many resizes arrive before the delayed call runs, they end in a single report.
    if (sizePending_)
        return;
    sizePending_ = true;
    // Once the layouts have settled; the view may be gone by then.
    ui::Ref<ui::Form> ref(&form_);
    // The lambda holds the bridge and a Ref, not this, and looks the view up again when it runs,
    // so a view destroyed in between is simply not found.
    ViewHost& bridge = bridge_;
    bridge_.Later(context_, [ref, &bridge] {
        if (ui::Form* f = ref.get())
            if (FormView* v = bridge.FormViewOf(f))
                v->ReportSize();
    });
}

void FormView::ReportSize() {
    // Cleared before anything else, so a resize caused by the form's own handlers can schedule
    // another report.
    sizePending_ = false;
    if (!window_ || !placed_)
        return;
    // The form gets its new bounds before Resized runs, so handlers read the current size.
    ReportBounds();
    // Just the main window has an area; for the others the default QSize is invalid and the
    // desktop size is left alone. The value is copied into the lambda, which then needs nothing
    // from the view.
    QSize desktop = mdi_ ? mdi_->viewport()->size() : QSize();
    ui::Ref<ui::Form> ref(&form_);
    bridge_.Deliver(
        &form_,
        [ref, desktop] {
            ui::Form* f = ref.get();
            if (!f)
                return;
            if (desktop.isValid())
                f->SetDesktopSize(desktop.width(), desktop.height());
            f->Resized();
        },
        false);
    bridge_.Wake();
}

void FormView::ApplyState() {
    // Every branch also shows the window, so callers must first be sure that the form is meant to
    // be visible.
    switch (form_.GetWindowState()) {
    case ui::WindowState::Maximized:
        window_->showMaximized();
        break;
    case ui::WindowState::Minimized:
        window_->showMinimized();
        break;
    case ui::WindowState::Normal:
        if (window_->isMaximized() || window_->isMinimized())
            window_->showNormal();
        else
            window_->show();
        break;
    }
}

void FormView::Show(bool modal) {
    // The kind of a window cannot be changed in place, so a different kind means dropping the old
    // window and building a new one.
    if (window_ && DesiredKind(modal) != kind_)
        DropWindow();
    if (!window_)
        BuildWindow(modal);
    modal_ = modal;
    // Forces a fresh look at the plans; if their signature is unchanged the existing layouts stay.
    dirty_ = true;
    // Controls and layouts must be in place before Place, which sizes the window from their hints.
    Reconcile();
    if (!placed_) {
        Place();
        placed_ = true;
    }
    // Owner and modality are settled while the window is hidden, since reparenting hides it and a
    // change of modality takes effect at the next show.
    if (kind_ == Kind::TopLevel && !window_->isVisible()) {
        ApplyWindowFlags();
        ApplyOwner();
        window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    applyingGeometry_ = true;
    ApplyState();
    applyingGeometry_ = false;
    // Showing lets the program's messages and timers run: one of them may have dropped the
    // window (the form closed or rebuilt meanwhile).
    if (!window_)
        return;
    if (kind_ == Kind::MdiChild)
        bridge_.MainView()->mdi_->setActiveSubWindow(static_cast<QMdiSubWindow*>(window_));
    // Activating the sub-window can run handlers too, so the window is checked once more.
    if (!window_)
        return;
    window_->raise();
    if (kind_ != Kind::MdiChild)
        window_->activateWindow();
    // The window may be larger than designed, or moved onto the screen, so the form is told its
    // real bounds even though the user did nothing.
    ReportBounds();
    bridge_.FocusPending(*this);
}

void FormView::Hide() {
    if (window_)
        window_->hide();
}

bool FormView::Shown() const {
    return window_ && window_->isVisible();
}

void FormView::FormChanged(ui::Property p) {
    // Without a window there is nothing to update: BuildWindow and Show read the form's current
    // values when one is made.
    if (!window_)
        return;
    switch (p) {
    case ui::Property::Text:
        ApplyCaption();
        break;
    case ui::Property::Bounds:
        // Bounds that the view itself is writing to the form are ignored here, and before
        // placement Place will read them anyway.
        if (!applyingGeometry_ && placed_)
            ApplyBounds();
        break;
    case ui::Property::FormStyle:
        // Just noted here; Reconcile drops the window and shows the form again in the kind its new
        // style calls for.
        recreate_ = true;
        break;
    case ui::Property::BorderStyle:
    case ui::Property::BorderIcons:
        ApplyWindowFlags();
        break;
    case ui::Property::WindowState:
        // ApplyState would show the window, so a form that is not Visible keeps its new state
        // until Show applies it.
        if (Shown() || form_.GetWindowState() == ui::WindowState::Minimized)
            if (form_.Visible())
                ApplyState();
        break;
    case ui::Property::ActiveControl:
        bridge_.FocusPending(*this);
        break;
    case ui::Property::Menu:
        menuDirty_ = true;
        break;
    case ui::Property::Cursor:
        window_->setCursor(form_.GetCursor() == ui::Cursor::HourGlass ? Qt::WaitCursor
                                                                      : Qt::ArrowCursor);
        break;
    case ui::Property::Font:
        ApplyFont(*host_, form_.GetFont());
        break;
    case ui::Property::Color:
        ApplyColors(*host_, form_.GetColor(), form_.GetFont().FontColor);
        break;
    case ui::Property::Desktop:
        if (mdi_)
            SetDesktop(*mdi_, form_.GetDesktop());
        break;
    default:
        break;
    }
}

bool FormView::MenuItemChanged(ui::MenuItem& item, ui::Property p) {
    // False means the change was not taken here, because the form has no window or menu, or
    // because its MenuView did not accept the item.
    if (!window_ || !form_.Menu())
        return false;
    if (!menu_->ItemChanged(item, p))
        return false;
    // A change that needs the whole menu filled again is left to the next Reconcile, so several of
    // them cost one rebuild.
    if (menu_->NeedsRebuild())
        menuDirty_ = true;
    return true;
}

void FormView::RebuildMenu() {
    ui::MainMenu* menu = form_.Menu();
    if (!menu) {
        // The entries go but an existing bar stays, ready for a later menu.
        menu_->Clear();
        if (bar_)
            bar_->clear();
        return;
    }
    // A main window has had its bar since BuildWindow; the other kinds get one when a menu first
    // needs it.
    if (!bar_) {
        bar_ = new QMenuBar(host_);
        signature_.clear(); // the bar goes into the layout
        dirty_ = true;
    }
    menu_->FillBar(*bar_, *menu);
}

void FormView::CollectControls(ui::Control& parent, std::vector<ui::Control*>& out) const {
    for (ui::Control* c : parent.Controls()) {
        // A form parented inside this one has a view of its own, so neither it nor its controls
        // are collected.
        if (dynamic_cast<ui::Form*>(c))
            continue;
        // A parent is added before its children. CheckMembership relies on this order, because a
        // child's widget is created inside the parent's.
        out.push_back(c);
        if (IsContainer(*c) || dynamic_cast<ui::PageControl*>(c))
            CollectControls(*c, out);
    }
}

void FormView::ReleaseChildren(ControlView& view) {
    // Qt deletes a widget together with everything inside it. Widgets of other views are therefore
    // moved out to the host before this view goes, and stay hidden there until a layout takes them
    // up again.
    QWidget* inner = view.ChildHost();
    if (!inner)
        return;
    for (auto& [control, other] : views_) {
        QWidget* w = other->Widget();
        if (other.get() != &view && w && inner->isAncestorOf(w)) {
            w->hide();
            w->setParent(host_);
        }
    }
}

bool FormView::CheckMembership() {
    std::vector<ui::Control*> all;
    CollectControls(form_, all);
    std::unordered_set<const ui::Component*> present(all.begin(), all.end());
    bool changed = false;
    // Old views are removed before new ones are made. The iterator comes from erase, as the erased
    // entry can no longer be stepped from.
    for (auto it = views_.begin(); it != views_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        ReleaseChildren(*it->second);
        bridge_.UnregisterView(it->first);
        it = views_.erase(it);
        changed = true;
    }
    for (ui::Control* c : all) {
        if (views_.count(c))
            continue;
        // A nested control is created inside its parent's widget; if the parent has no view or no
        // place for children, the form's host takes it.
        QWidget* parent = host_;
        if (c->Parent() != &form_)
            if (ControlView* pv = ViewOf(c->Parent()); pv && pv->ChildHost())
                parent = pv->ChildHost();
        std::unique_ptr<ControlView> view = CreateControlView(*c, bridge_, parent);
        view->UpdateAll();
        bridge_.RegisterView(*view, *this);
        views_.emplace(c, std::move(view));
        changed = true;
    }
    return changed;
}

void FormView::Reconcile(bool full) {
    // full gets past this check without a flag, so that added and removed controls are noticed;
    // the layouts below still wait for dirty_.
    if (!window_ || (!full && !dirty_ && !menuDirty_ && !recreate_))
        return;
    if (recreate_) {
        bool shown = Shown();
        // DropWindow also clears recreate_, so the Reconcile inside Show does not come back here.
        // A window that was not shown is left for the next Show to build.
        DropWindow();
        if (shown)
            Show(modal_);
        return;
    }
    if (menuDirty_) {
        menuDirty_ = false;
        RebuildMenu();
    }
    if (CheckMembership()) {
        dirty_ = true;
        // A changed set of views needs new layouts even when the plans come out with the same
        // signature.
        signature_.clear();
    }
    if (!dirty_)
        return;
    dirty_ = false;
    std::vector<Plan> plans;
    plans.push_back(Plan{&form_, PlanContainer(form_)});
    for (auto& [control, view] : views_)
        if (IsContainer(view->Control()))
            plans.push_back(Plan{&view->Control(), PlanContainer(view->Control())});
    // Sorted by address so that the signature does not depend on the order in which views_ is
    // walked.
    std::sort(plans.begin(), plans.end(),
              [](const Plan& a, const Plan& b) { return a.container < b.container; });
    // The menu bar is part of the signature because gaining one changes the layout too.
    std::string signature = bar_ ? "M" : "-";
    for (const Plan& p : plans) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "[%p]", static_cast<void*>(p.container));
        signature += buf + Signature(p.plan);
    }
    // With equal plans the layouts stay as they are, and Qt is spared taking them down and
    // building them up again.
    if (signature == signature_)
        return;
    signature_ = signature;
    Rebuild(plans);
}

namespace {

// Builds Qt layouts from layout plans.
class LayoutBuilder {
public:
    explicit LayoutBuilder(const FormView& form) : form_(form) {}

    QWidget* W(ui::Control* c) const { return form_.WidgetOf(c); }

    // Decides who gets spare width. A control does if its view says so, if it is a container or if
    // the plan marks it as expanding; a group does if one of its items does; a row of buttons does
    // not, so buttons keep their size.
    bool FillsWidth(const LayoutNode& n) const {
        switch (n.kind) {
        case LayoutNode::Kind::Control: {
            ControlView* v = form_.ViewOf(n.control);
            return (v && v->FillsWidth()) || IsContainer(*n.control) || n.expands;
        }
        case LayoutNode::Kind::ButtonRow:
            return false;
        default:
            return std::any_of(n.items.begin(), n.items.end(),
                               [this](const LayoutNode& i) { return FillsWidth(i); });
        }
    }

    void Add(QBoxLayout* box, const LayoutNode& n, bool horizontal) {
        // The stretch works along the box's own direction: in a row it shares out width, in a
        // column height.
        int stretch = horizontal ? (FillsWidth(n) ? 1 : 0) : (n.expands ? 1 : 0);
        switch (n.kind) {
        case LayoutNode::Kind::Control:
            if (QWidget* w = W(n.control)) {
                // In a column what does not fill the width keeps its own, at the left.
                Qt::Alignment align;
                if (horizontal && IsLabelNode(n))
                    align = Qt::AlignVCenter;
                else if (!horizontal && IsCentredLabel(n))
                    align = Qt::AlignHCenter;
                else if (!horizontal && !FillsWidth(n))
                    align = Qt::AlignLeft;
                box->addWidget(w, stretch, align);
            }
            break;
        case LayoutNode::Kind::Column: {
            auto* v = new QVBoxLayout();
            v->setSpacing(6);
            // A column inside a row is as tall as the row, so it needs a stretch to hold its items
            // at the top. Inside another column it gets none.
            FillColumn(v, n, horizontal);
            box->addLayout(v, stretch);
            break;
        }
        case LayoutNode::Kind::Row: {
            auto* h = new QHBoxLayout();
            h->setSpacing(6);
            FillRow(h, n.items, 0);
            box->addLayout(h, stretch);
            break;
        }
        case LayoutNode::Kind::LabelGrid: {
            auto* g = new QGridLayout();
            g->setHorizontalSpacing(8);
            g->setVerticalSpacing(6);
            FillGrid(g, n);
            box->addLayout(g, stretch);
            break;
        }
        case LayoutNode::Kind::ButtonRow:
            AddButtons(box, n);
            break;
        }
    }

    // addStretch: a column that does not expand keeps its items at the top (and a button row
    // at the bottom).
    void FillColumn(QVBoxLayout* v, const LayoutNode& n, bool addStretch) {
        bool stretched = false;
        for (const LayoutNode& item : n.items) {
            if (item.kind == LayoutNode::Kind::ButtonRow) {
                // One stretch is enough, and it goes before the first button row: two edits and a
                // row of buttons become edit, edit, stretch, buttons.
                if (addStretch && !n.expands && !stretched) {
                    v->addStretch(1);
                    stretched = true;
                }
                AddButtons(v, item);
            } else {
                Add(v, item, false);
            }
        }
        if (addStretch && !n.expands && !stretched)
            v->addStretch(1);
    }

    void FillRow(QHBoxLayout* h, const std::vector<LayoutNode>& items, size_t from) {
        // from skips the items that already have grid cells of their own. A centred label left
        // alone takes the whole remaining line.
        if (items.size() == from + 1 && IsCentredLabel(items[from])) {
            if (QWidget* w = W(items[from].control))
                h->addWidget(w, 1, Qt::AlignCenter);
            return;
        }
        bool fills = false;
        for (size_t i = from; i < items.size(); ++i) {
            Add(h, items[i], true);
            fills = fills || FillsWidth(items[i]);
            if (i + 1 < items.size())
                Buddy(items[i], items[i + 1]);
        }
        // If nothing uses the spare width, a stretch at the end keeps the items together at the
        // left.
        if (!fills)
            h->addStretch(1);
    }

    // A row of two labelled controls (the second may have more beside it) whose second label
    // stands where the design put it.
    static bool IsPairRow(const LayoutNode& row) {
        // The expected order is label, control, label, control. The first label is not tested
        // here; FillGrid does that through IsLabelledRow.
        return row.items.size() >= 4 &&
               std::all_of(
                   row.items.begin(), row.items.begin() + 4,
                   [](const LayoutNode& i) { return i.kind == LayoutNode::Kind::Control; }) &&
               IsLabelNode(row.items[2]);
    }

    // The rows of two labelled controls, when two or more of them have their second labels at
    // one designed left: those labels and their controls then line up in a column of their own.
    std::vector<bool> AlignedPairs(const LayoutNode& n) const {
        std::vector<bool> aligned(n.items.size(), false);
        std::map<int, int> lefts;
        for (const LayoutNode& row : n.items)
            if (IsPairRow(row))
                ++lefts[row.items[2].control->Left()];
        // The left shared by most rows wins, and on a tie the smallest, since the map is ordered.
        // Second labels at 200, 200 and 320 give 200 with two rows, and the third row is laid out
        // without the extra column.
        int best = 0, count = 0;
        for (const auto& [left, rows] : lefts)
            if (rows > count) {
                best = left;
                count = rows;
            }
        if (count < 2)
            return aligned;
        for (size_t r = 0; r < n.items.size(); ++r)
            aligned[r] = IsPairRow(n.items[r]) && n.items[r].items[2].control->Left() == best;
        return aligned;
    }

    // A label keeps to its side of the cell: a right-aligned caption ends by its control.
    static Qt::Alignment LabelCellAlignment(const LayoutNode& item) {
        const auto* label = dynamic_cast<const ui::Label*>(item.control);
        const bool right = label != nullptr && label->Alignment() == ui::TextAlignment::Right;
        return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }

    void AddCell(QGridLayout* g, const LayoutNode& item, int row, int column, int span = 1) {
        // An empty alignment lets the widget fill its cell, while AlignLeft keeps it at its own
        // width. A span of -1 reaches to the last column.
        if (QWidget* w = W(item.control))
            g->addWidget(w, row, column, 1, span,
                         IsLabelNode(item)  ? LabelCellAlignment(item)
                         : FillsWidth(item) ? Qt::Alignment()
                                            : Qt::AlignLeft);
    }

    void FillGrid(QGridLayout* g, const LayoutNode& n) {
        const std::vector<bool> aligned = AlignedPairs(n);
        const bool pairs = std::find(aligned.begin(), aligned.end(), true) != aligned.end();
        // With a second column of labels the last column takes the spare room, and the first
        // column of controls only when one of them fills its width.
        const int span = pairs ? 3 : 1;
        bool firstFills = !pairs;
        for (size_t r = 0; r < n.items.size(); ++r)
            if (aligned[r] && FillsWidth(n.items[r].items[1]))
                firstFills = true;
        g->setColumnStretch(1, firstFills ? 1 : 0);
        if (pairs)
            g->setColumnStretch(3, 1);
        for (size_t r = 0; r < n.items.size(); ++r) {
            const LayoutNode& row = n.items[r];
            int at = static_cast<int>(r);
            if (!IsLabelledRow(row)) {
                AddLine(g, row, at);
                continue;
            }
            AddCell(g, row.items.front(), at, 0);
            Buddy(row.items[0], row.items[1]);
            if (aligned[r]) {
                AddCell(g, row.items[1], at, 1);
                AddCell(g, row.items[2], at, 2);
                Buddy(row.items[2], row.items[3]);
                // Whatever stands beside the second control shares column 3 with it, in a row of
                // its own starting at item 3.
                if (row.items.size() == 4) {
                    AddCell(g, row.items[3], at, 3);
                } else {
                    auto* h = new QHBoxLayout();
                    h->setSpacing(6);
                    FillRow(h, row.items, 3);
                    g->addLayout(h, at, 3);
                }
            } else if (row.items.size() == 2 && row.items[1].kind == LayoutNode::Kind::Control) {
                AddCell(g, row.items[1], at, 1, span);
            } else {
                auto* h = new QHBoxLayout();
                h->setSpacing(6);
                FillRow(h, row.items, 1);
                g->addLayout(h, at, 1, 1, span);
            }
            if (row.expands)
                g->setRowStretch(at, 1);
        }
    }

    static bool IsLabelledRow(const LayoutNode& row) {
        return row.kind == LayoutNode::Kind::Row && row.items.size() >= 2 &&
               IsLabelNode(row.items.front());
    }

    // A line of check boxes between a grid's labelled rows: across the grid from its left edge.
    void AddLine(QGridLayout* g, const LayoutNode& line, int row) {
        if (IsCentredLabel(line)) {
            if (QWidget* w = W(line.control))
                g->addWidget(w, row, 0, 1, -1, Qt::AlignCenter);
            return;
        }
        if (line.kind == LayoutNode::Kind::Control) {
            AddCell(g, line, row, 0, -1);
            return;
        }
        auto* h = new QHBoxLayout();
        h->setSpacing(6);
        FillRow(h, line.items, 0);
        g->addLayout(h, row, 0, 1, -1);
    }

    void AddButtons(QBoxLayout* box, const LayoutNode& n) {
        auto* h = new QHBoxLayout();
        h->setSpacing(8);
        // Left puts the stretch after the buttons and Right before them; any other place gets
        // both, which centres the row.
        if (n.place != LayoutNode::Place::Left)
            h->addStretch(1);
        for (const LayoutNode& b : n.items)
            if (QWidget* w = W(b.control))
                h->addWidget(w);
        if (n.place != LayoutNode::Place::Right)
            h->addStretch(1);
        box->addLayout(h);
    }

    // A label followed by a control that takes the focus: the label's accelerator focuses it.
    void Buddy(const LayoutNode& label, const LayoutNode& next) {
        if (!IsLabelNode(label) || next.kind != LayoutNode::Kind::Control)
            return;
        ControlView* lv = form_.ViewOf(label.control);
        ControlView* nv = form_.ViewOf(next.control);
        // Both views must exist, and a control that cannot take the focus is passed over, as the
        // accelerator would lead nowhere.
        if (lv && nv && next.control->AcceptsFocus())
            lv->SetBuddy(nv->FocusWidget());
    }

private:
    const FormView& form_;
};

// Docked controls keep their designed size across the docking edge when they hold nothing.
void KeepDockedSize(QWidget* w, const ui::Control& c, bool width) {
    // A control with children gets its size from its own layout instead.
    if (!w || !c.Controls().empty())
        return;
    // A minimum, not a fixed size, and capped: at a scale of 1.5 a designed width of 300 gives 450
    // and is held to 400. Heights are not scaled.
    if (width && c.Width() > 0)
        w->setMinimumWidth(std::min(400, static_cast<int>(std::lround(c.Width() * DesignScale()))));
    if (!width && c.Height() > 0)
        w->setMinimumHeight(std::min(200, c.Height()));
}

} // namespace

void FormView::BuildContainer(ui::Control& container, const Plan& plan, QWidget* host) {
    // A widget can have just one layout, so the old one must go before the new one is attached.
    // Deleting it leaves the widgets themselves alive.
    delete host->layout();
    const ContainerPlan& p = plan.plan;
    bool isForm = &container == &form_;
    LayoutBuilder build(*this);
    auto W = [this](ui::Control* c) { return WidgetOf(c); };
    // The nesting follows the docking: top controls, a middle row of left, centre and right, then
    // bottom controls. The centre stacks the undocked body above the client controls and the MDI
    // area.
    auto* outer = new QVBoxLayout(host);
    outer->setSpacing(6);
    // A group box keeps the margins of its style.
    if (!dynamic_cast<ui::GroupBox*>(&container)) {
        int margin = isForm                                    ? 8
                     : dynamic_cast<ui::TabSheet*>(&container) ? 6
                     : dynamic_cast<ui::ToolBar*>(&container)  ? 2
                                                               : 4;
        outer->setContentsMargins(margin, margin, margin, margin);
    }
    if (isForm && kind_ == Kind::Main)
        outer->setContentsMargins(0, 0, 0, 0);
    // QMainWindow holds its own bar; in the other kinds each newly built layout has to be given
    // the bar again.
    if (isForm && bar_ && kind_ != Kind::Main)
        outer->setMenuBar(bar_);
    for (ui::Control* c : p.top) {
        KeepDockedSize(W(c), *c, false);
        outer->addWidget(W(c));
    }
    auto* middle = new QHBoxLayout();
    middle->setSpacing(6);
    for (ui::Control* c : p.left) {
        KeepDockedSize(W(c), *c, true);
        middle->addWidget(W(c));
    }
    auto* center = new QVBoxLayout();
    center->setSpacing(6);
    // True when something else in the centre takes the spare height. The body then gets a share
    // just if it expands, and no stretch of its own.
    bool fixedCenter = !p.client.empty() || (isForm && mdi_);
    if (!p.body.items.empty()) {
        auto* body = new QVBoxLayout();
        body->setSpacing(6);
        build.FillColumn(body, p.body, !fixedCenter);
        center->addLayout(body, fixedCenter ? (p.body.expands ? 1 : 0) : 1);
    }
    for (ui::Control* c : p.client)
        center->addWidget(W(c), 1);
    if (isForm && mdi_)
        center->addWidget(mdi_, 1);
    // A container without controls shows its caption in the middle, where its view provides a
    // widget for it.
    if (container.Controls().empty())
        if (ControlView* v = ViewOf(&container); v && v->CaptionWidget())
            center->addWidget(v->CaptionWidget(), 1, Qt::AlignCenter);
    middle->addLayout(center, 1);
    for (ui::Control* c : p.right) {
        KeepDockedSize(W(c), *c, true);
        middle->addWidget(W(c));
    }
    outer->addLayout(middle, 1);
    for (ui::Control* c : p.bottom) {
        KeepDockedSize(W(c), *c, false);
        outer->addWidget(W(c));
    }
}

void FormView::Rebuild(const std::vector<Plan>& plans) {
    for (const Plan& p : plans) {
        QWidget* host = p.container == &form_ ? host_ : nullptr;
        if (!host)
            if (ControlView* v = ViewOf(p.container))
                host = v->ChildHost();
        if (host)
            BuildContainer(*p.container, p, host);
    }
    // Runs after all containers are built, so a view can count on its neighbours being in their
    // layouts.
    for (auto& [control, view] : views_)
        view->Arranged(*this);
    // Visibility comes last because moving a widget to another parent hides it. Tab sheets are
    // left out, as the current page decides which of them shows.
    for (auto& [control, view] : views_)
        if (!dynamic_cast<ui::TabSheet*>(&view->Control()))
            view->Widget()->setVisible(view->Control().Visible());
}

void FormView::ApplyFocus() {
    if (!window_ || !window_->isVisible())
        return;
    ui::Control* c = form_.ActiveControl();
    ControlView* v = c ? ViewOf(c) : nullptr;
    QWidget* w = v ? v->FocusWidget() : nullptr;
    if (!w || !w->isEnabled())
        return;
    QWidget* focus = QApplication::focusWidget();
    // The focus is already there, or in a part inside the widget such as its inner line edit;
    // setting it again would disturb the user's selection.
    if (focus == w || (focus && w->isAncestorOf(focus)))
        return;
    // A window that is not the active one (after a dialog on a display without a window
    // manager) keeps its focus widget without Qt's focus: it still gets the keys typed into it.
    const bool active = w->window()->isActiveWindow();
    QWidget* held = w->window()->focusWidget();
    if (!active && (held == w || (held && w->isAncestorOf(held))))
        return;
    // The layer moves the focus for Tab, Enter and the handlers, so Qt never sees a keyboard
    // focus change of its own: without this, buttons and check boxes draw no focus frame and a
    // user working from the keyboard cannot see where the focus is.
    // As a Tab: a line edit selects its text, a masked one puts the cursor on its first
    // position, so that what is typed next fills the field.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange, true);
    // setFocus sends its focus events before it returns, so raising the flag around this one call
    // marks them as the view's own doing.
    bridge_.SetApplyingFocus(true);
    w->setFocus(Qt::TabFocusReason);
    bridge_.SetApplyingFocus(false);
    // There Qt sends no focus-in, so the field does itself what a Tab into it does: what is
    // typed next replaces the text instead of landing amid it.
    if (!active)
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (line->inputMask().isEmpty())
                line->selectAll();
            else
                line->home(false);
        }
}

QAction* FormView::ActionOf(const ui::MenuItem& item) const {
    return menu_->ActionOf(item);
}

ControlView* FormView::ViewOf(const ui::Control* control) const {
    auto it = views_.find(control);
    // Null for a control without a view, which callers have to expect.
    return it == views_.end() ? nullptr : it->second.get();
}

QWidget* FormView::WidgetOf(const ui::Control* control) const {
    ControlView* v = ViewOf(control);
    return v ? v->Widget() : nullptr;
}

void FormView::DropView(const ui::Component* control) {
    auto it = views_.find(control);
    if (it == views_.end())
        return;
    // Removes one view at once instead of waiting for CheckMembership, in the same order: widgets
    // inside it are moved out, the bridge forgets it, then it is destroyed. The layout is left to
    // the next Reconcile.
    ReleaseChildren(*it->second);
    bridge_.UnregisterView(control);
    views_.erase(it);
    dirty_ = true;
    signature_.clear();
}

} // namespace qtfe
