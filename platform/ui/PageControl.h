// A page control and its tab sheets: the sheets are the control's children in order; one is
// the active page.
#pragma once
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class PageControl;

class TabSheet : public Control {
public:
    // The sheet's parent is its page control.
    TabSheet(Component* owner, std::string name, PageControl& pageControl);
    PageControl* GetPageControl() const;
    int PageIndex() const;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);

private:
    bool tabVisible_ = true;
};

class PageControl : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }

    int PageCount() const;
    TabSheet* Pages(int i) const;
    TabSheet* ActivePage() const;
    // Programmatic change: no event.
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    // A user's choice of tab: fires OnChange.
    void UserSelectPage(int index);

private:
    std::vector<TabSheet*> Sheets() const;
    Ref<TabSheet> active_;
};

} // namespace ui
