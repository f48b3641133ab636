// Menu items and menus, and the popup menu a control carries.
#include "platform/ui/Menus.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/ui/AppHost.h"
#include "platform/ui/FrontEnd.h"

namespace ui {

// Builds the tree of menu items and hands a popup menu to the front end for display. Items link to
// parent and children by plain pointers without owning them, so insertion, removal and destruction
// keep both directions in step. The setters report through Changed only when the value differs.
// Short-cut search walks down from an item, and cycles are refused so that such walks end.
MenuItem::MenuItem(Component* owner, std::string name, std::string caption)
    : Component(owner, std::move(name)), caption_(std::move(caption)) {}

// Cuts the links both ways so that no plain pointer to this item stays behind. Children are
// detached directly, since Remove would shrink items_ during the loop.
MenuItem::~MenuItem() {
    for (MenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(*this);
}

void MenuItem::SetCaption(std::string c) {
    if (c == caption_)
        return;
    caption_ = std::move(c);
    Changed(Property::Text);
}

void MenuItem::SetChecked(bool v) {
    if (v == checked_)
        return;
    checked_ = v;
    Changed(Property::Checked);
}

void MenuItem::SetEnabled(bool v) {
    if (v == enabled_)
        return;
    enabled_ = v;
    Changed(Property::Enabled);
}

void MenuItem::SetVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    Changed(Property::Visible);
}

void MenuItem::SetShortCut(ShortCutValue sc) {
    if (sc == shortCut_)
        return;
    shortCut_ = sc;
    Changed(Property::ShortCut);
}

void MenuItem::SetHint(std::string h) {
    if (h == hint_)
        return;
    hint_ = std::move(h);
    Changed(Property::Hint);
}

void MenuItem::Add(MenuItem& item) {
    Insert(Count(), item);
}

void MenuItem::Insert(int index, MenuItem& item) {
    // Walks from this item up to the root. Adding an item to itself or below itself would make
    // FindShortCut recurse without end.
    for (MenuItem* p = this; p; p = p->parent_)
        if (p == &item)
            throw core::Error("Меню не може да съдържа себе си");
    if (item.parent_)
        item.parent_->Remove(item);
    // Clamped after the removal, which may have shortened this same list: with three items,
    // Insert(3, first) leaves two and appends at 2.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, &item);
    item.parent_ = this;
    Changed(Property::Items);
}

void MenuItem::Remove(MenuItem& item) {
    auto it = std::find(items_.begin(), items_.end(), &item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item.parent_ = nullptr;
    Changed(Property::Items);
}

int MenuItem::IndexOf(const MenuItem& item) const {
    auto it = std::find(items_.begin(), items_.end(), &item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

MenuItem* MenuItem::FindShortCut(ShortCutValue sc) {
    // A hidden or disabled item closes its whole branch, and 0 means no short-cut, so it never
    // matches.
    if (!visible_ || !enabled_ || sc == 0)
        return nullptr;
    if (shortCut_ == sc)
        return this;
    for (MenuItem* item : items_)
        if (MenuItem* found = item->FindShortCut(sc))
            return found;
    return nullptr;
}

void MenuItem::Click() {
    if (OnClick)
        OnClick(*this);
}

Menu::Menu(Component* owner, std::string name) : Component(owner, std::move(name)), root_(this) {}

// Defined here, where the menu's class is complete (Control.h only declares it).
void Control::SetPopupMenu(PopupMenu* menu) {
    if (menu == popupMenu_.get())
        return;
    popupMenu_ = menu;
    Changed(Property::PopupMenu);
}

void PopupMenu::Popup(int x, int y) {
    // OnPopup may destroy the menu, so self is tested before the menu is used again.
    Ref<PopupMenu> self(this);
    if (OnPopup)
        OnPopup(*this);
    if (self)
        Host().GetFrontEnd().Popup(*this, x, y);
}

} // namespace ui
