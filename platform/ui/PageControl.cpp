// Page controls and tab sheets.
#include "platform/ui/PageControl.h"

#include <algorithm>

namespace ui {

// Keeps the sheets of a page control and which one is active. Sheets are found among the control's
// children on every call, so indices follow child order and nothing has to be updated when a sheet
// goes. The first sheet made while no page is active becomes the active one.
TabSheet::TabSheet(Component* owner, std::string name, PageControl& pageControl)
    : Control(owner, std::move(name), &pageControl) {
    if (!pageControl.ActivePage())
        pageControl.SetActivePage(this);
}

PageControl* TabSheet::GetPageControl() const {
    return dynamic_cast<PageControl*>(Parent());
}

int TabSheet::PageIndex() const {
    PageControl* pc = GetPageControl();
    if (!pc)
        return -1;
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i) == this)
            return i;
    return -1;
}

void TabSheet::SetTabVisible(bool v) {
    if (v == tabVisible_)
        return;
    tabVisible_ = v;
    Changed(Property::Visible);
}

std::vector<TabSheet*> PageControl::Sheets() const {
    std::vector<TabSheet*> out;
    // Children that are not sheets are skipped and do not count in page indices.
    for (Control* c : Controls())
        if (auto* s = dynamic_cast<TabSheet*>(c))
            out.push_back(s);
    return out;
}

int PageControl::PageCount() const {
    return static_cast<int>(Sheets().size());
}

TabSheet* PageControl::Pages(int i) const {
    auto sheets = Sheets();
    if (i < 0 || i >= static_cast<int>(sheets.size()))
        return nullptr;
    return sheets[static_cast<size_t>(i)];
}

TabSheet* PageControl::ActivePage() const {
    TabSheet* s = active_.get();
    // A sheet that was destroyed or moved to another parent no longer counts as active.
    return s && s->Parent() == this ? s : nullptr;
}

void PageControl::SetActivePage(TabSheet* page) {
    // A sheet of another control is ignored, while null is accepted and leaves no active page.
    if (page && page->Parent() != this)
        return;
    if (page == ActivePage())
        return;
    active_ = Ref<TabSheet>(page);
    Changed(Property::ActivePage);
}

int PageControl::ActivePageIndex() const {
    TabSheet* s = ActivePage();
    return s ? s->PageIndex() : -1;
}

void PageControl::SetActivePageIndex(int i) {
    // An index out of range gives null from Pages and so clears the active page.
    SetActivePage(Pages(i));
}

void PageControl::UserSelectPage(int index) {
    SetActivePageIndex(index);
    // Fires even when the chosen tab was already active.
    FireChange();
}

} // namespace ui
