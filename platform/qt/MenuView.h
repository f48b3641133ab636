// Menus of the ui layer as Qt menus: a form's main menu in a menu bar and pop-up menus. Items
// keep their captions (with "&" accelerators), check marks, enabling and visibility; a caption
// "-" is a separator; short-cuts are shown beside the caption and handled by the layer.
// Internal to the Qt front end.
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/ui/Component.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QPoint;
class QWidget;

namespace ui {
class Menu;
class MenuItem;
} // namespace ui

namespace qtfe {

class ViewHost;

class MenuView {
public:
    explicit MenuView(ViewHost& bridge);
    ~MenuView();
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    // Fills the bar with the menu's items (replacing what was there).
    void FillBar(QMenuBar& bar, ui::Menu& menu);
    // Builds a pop-up menu of the items (owned by this view).
    QMenu* BuildPopup(ui::Menu& menu, QWidget* parent);
    // Applies a changed item; false when the item is not shown here. Items changes (and changes
    // of the root) answer true and ask for a rebuild through NeedsRebuild.
    bool ItemChanged(ui::MenuItem& item, ui::Property p);
    bool NeedsRebuild() const { return rebuild_; }
    // The action of an item (for tests and screenshots); nullptr when none.
    QAction* ActionOf(const ui::MenuItem& item) const;
    void Clear();

private:
    void AddItems(QMenu* menu, QMenuBar* bar, ui::MenuItem& parent, QWidget* owner);
    void ApplyItem(QAction& action, const ui::MenuItem& item);

    ViewHost& bridge_;
    QObject* context_ = nullptr;
    std::vector<QMenu*> menus_;
    std::unordered_map<const ui::MenuItem*, QAction*> actions_;
    const ui::MenuItem* root_ = nullptr;
    bool rebuild_ = false;
};

} // namespace qtfe
