// The window of one ui form: the MDI main window (menu bar, MDI area), an MDI sub-window or a
// top-level window; it builds the views of the form's controls and their automatic layout,
// places the window and follows the form's properties. Internal to the Qt front end.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/Component.h"

class QAction;
class QMdiArea;
class QMenuBar;
class QObject;
class QWidget;

namespace ui {
class Control;
class Form;
class MenuItem;
} // namespace ui

namespace qtfe {

class ViewHost;
class ControlView;
class MenuView;

class FormView {
public:
    enum class Kind { Main, MdiChild, TopLevel };

    FormView(ui::Form& form, ViewHost& bridge);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    ui::Form& Form() const { return form_; }
    Kind GetKind() const { return kind_; }
    // The window (main window, sub-window or top-level widget); nullptr before the first show.
    QWidget* Window() const { return window_; }
    // The widget that holds the form's controls.
    QWidget* Host() const { return host_; }
    QMdiArea* MdiArea() const { return mdi_; }
    QMenuBar* MenuBar() const;

    // Creates the window when needed (as a modal dialog when modal), places it the first time,
    // and shows it in front.
    void Show(bool modal);
    void Hide();
    bool Shown() const;

    void FormChanged(ui::Property p);
    // A menu item of this form's menu changed; false when the item is not in it.
    bool MenuItemChanged(ui::MenuItem& item, ui::Property p);
    // Controls were added, moved, re-parented or re-aligned: arrange again at the next flush.
    void MarkDirty() { dirty_ = true; }
    // Views for new controls, none for gone ones, layouts rebuilt when the arrangement changed,
    // the menu rebuilt when it changed. Without full, only when something was marked.
    void Reconcile(bool full = true);
    // Gives Qt's focus to the form's active control.
    void ApplyFocus();

    QAction* ActionOf(const ui::MenuItem& item) const;
    ControlView* ViewOf(const ui::Control* control) const;
    QWidget* WidgetOf(const ui::Control* control) const;
    // A control was destroyed: drops its view (the pointer is not used).
    void DropView(const ui::Component* control);
    // Drops the window and every view (the form changed its style, or the main window goes).
    void DropWindow();

private:
    struct Plan;
    Kind DesiredKind(bool modal) const;
    void BuildWindow(bool modal);
    void ApplyWindowFlags();
    // The window a top-level window stands over: its owner form's, else the innermost modal
    // form's, else the main window; nullptr when none is shown.
    QWidget* OwnerWindow() const;
    void ApplyOwner();
    void ApplyCaption();
    void Place();
    void ApplyBounds();
    void ReportBounds();
    // The window or its MDI area changed size: the form hears of it (bounds, desktop size,
    // OnResize) once the layouts have settled.
    void SizeChanged();
    void ReportSize();
    void ApplyState();
    void CollectControls(ui::Control& parent, std::vector<ui::Control*>& out) const;
    bool CheckMembership();
    void ReleaseChildren(ControlView& view);
    void Rebuild(const std::vector<Plan>& plans);
    void BuildContainer(ui::Control& container, const Plan& plan, QWidget* host);
    void RebuildMenu();

    ui::Form& form_;
    ViewHost& bridge_;
    Kind kind_ = Kind::TopLevel;
    bool modal_ = false;
    QWidget* window_ = nullptr;
    QWidget* host_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QMenuBar* bar_ = nullptr;
    QObject* context_ = nullptr;
    std::unique_ptr<MenuView> menu_;
    std::unordered_map<const ui::Component*, std::unique_ptr<ControlView>> views_;
    std::string signature_;
    bool dirty_ = true;
    bool menuDirty_ = false;
    bool recreate_ = false;
    bool placed_ = false;
    bool sizePending_ = false;
    bool applyingGeometry_ = false;

    friend class FormEventFilter;
};

} // namespace qtfe
