// The widget of one ui control: made by the control's class, kept in step with its properties,
// and sending the user's actions back through the layer. Internal to the Qt front end.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Keys.h"

class QAbstractButton;
class QObject;
class QWidget;

namespace ui {
class Control;
class DBGrid;
class StringGrid;
} // namespace ui

namespace qtfe {

class ViewHost;
class FormView;

class ControlView {
public:
    ControlView(ui::Control& control, ViewHost& bridge);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& Control() const { return control_; }
    // The widget placed in layouts.
    QWidget* Widget() const { return widget_; }
    // The widget that holds the control's children (containers); nullptr for other controls.
    virtual QWidget* ChildHost() const { return nullptr; }
    // The widget that takes the keyboard focus for the control.
    virtual QWidget* FocusWidget() const { return widget_; }
    // A widget shown in a container that has no children (a panel's caption).
    virtual QWidget* CaptionWidget() const { return nullptr; }
    // Whether the widget takes spare width in its row (edits, lists, bars).
    virtual bool FillsWidth() const { return false; }
    // Called after the form's layout was rebuilt (tabs of page controls).
    virtual void Arranged(FormView& form) { (void)form; }
    // The widget a label's accelerator focuses (labels only).
    virtual void SetBuddy(QWidget* buddy) { (void)buddy; }
    // A key pressed in the view's widgets, before the form hears of it (an open cell editor
    // hands its text to the layer first).
    virtual void BeforeKey(int key, ui::ShiftState shift) {
        (void)key;
        (void)shift;
    }

    // Applies a property changed in the layer; UpdateAll applies every property.
    void Update(ui::Property p);
    void UpdateAll();

protected:
    // Class properties: Apply for one change, ApplyAll after creation.
    virtual void Apply(ui::Property p) { (void)p; }
    virtual void ApplyAll() {}
    // Makes w the view's widget (created with its parent) and registers it.
    void SetWidget(QWidget* w);
    // Registers another widget inside the view (for focus mapping), or forgets one that goes.
    void AddInnerWidget(QWidget* w);
    void RemoveInnerWidget(QWidget* w);
    // Connections made with this context end with the view.
    QObject* Context() const { return context_; }
    // Sets the designed width (times the design scale) as the widget's minimum; a narrow
    // control (a code, a number, a short choice) keeps exactly that width.
    void KeepDesignedWidth();
    // Narrow and not aligned to an edge: the row does not stretch it.
    bool KeepsNarrowWidth() const;
    // A user's action on the control (focus first, as a click), then the widget is brought back
    // in step with the layer, which may have refused or changed what the user did.
    void Act(const std::function<void()>& fn);
    // The button's clicks become clicks of the control (not while the view itself syncs).
    void ForwardClicks(QAbstractButton* button);
    // Writes the layer's state of the user-changeable properties back to the widget.
    virtual void ResyncState() {}

    ViewHost& bridge_;
    ui::Control& control_;
    ui::Ref<ui::Control> alive_;
    QWidget* widget_ = nullptr;
    QObject* context_ = nullptr;
    bool syncing_ = false;    // set while the view writes to its widget: its signals are ignored
    bool keepNarrow_ = false; // fields: a narrow one keeps its width

private:
    std::vector<QWidget*> registered_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0); // expires with the view
};

// The view of a control by its class (unknown classes get an empty panel).
std::unique_ptr<ControlView> CreateControlView(ui::Control& control, ViewHost& bridge,
                                               QWidget* parent);
std::unique_ptr<ControlView> CreateDBGridView(ui::DBGrid& grid, ViewHost& bridge, QWidget* parent);
std::unique_ptr<ControlView> CreateStringGridView(ui::StringGrid& grid, ViewHost& bridge,
                                                  QWidget* parent);

} // namespace qtfe
