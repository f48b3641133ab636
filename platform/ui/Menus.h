// Menus: the main menu of a form, pop-up menus and their items (caption, tag, check mark,
// enabling, visibility, short-cut, sub-items, OnClick).
#pragma once
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class MenuItem : public Component {
public:
    explicit MenuItem(Component* owner, std::string name = {}, std::string caption = {});
    ~MenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    ShortCutValue GetShortCut() const { return shortCut_; }
    void SetShortCut(ShortCutValue sc);
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string h);

    // Sub-items (not owned: members of a form, or components its owner adopted).
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }
    void Add(MenuItem& item);
    void Insert(int index, MenuItem& item);
    void Remove(MenuItem& item);
    int IndexOf(const MenuItem& item) const;
    MenuItem* ParentItem() const { return parent_; }
    // The item (this one or below) with the short-cut that is enabled and visible along its path.
    MenuItem* FindShortCut(ShortCutValue sc);

    void Click();
    NotifyEvent OnClick;

private:
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    ShortCutValue shortCut_ = 0;
    std::string hint_;
    std::vector<MenuItem*> items_;
    MenuItem* parent_ = nullptr;
};

// A menu: its root item holds the top-level items.
class Menu : public Component {
public:
    explicit Menu(Component* owner, std::string name = {});
    MenuItem& Items() { return root_; }
    const MenuItem& Items() const { return root_; }

private:
    MenuItem root_;
};

class MainMenu : public Menu {
public:
    using Menu::Menu;
};

class PopupMenu : public Menu {
public:
    using Menu::Menu;
    // Shows the menu at screen coordinates through the front end, after OnPopup (which may
    // enable, hide or rename items).
    void Popup(int x, int y);
    NotifyEvent OnPopup;
};

} // namespace ui
