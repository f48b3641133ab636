// Controls: the parent tree, bounds, text, fonts, tab order and focus.
#include "platform/ui/Control.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/Error.h"
#include "platform/ui/UserInput.h"

namespace ui {

namespace {
void EraseFrom(std::vector<Control*>& v, Control* c) {
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
} // namespace

Control::Control(Component* owner, std::string name, Control* parent)
    : Component(owner, std::move(name)) {
    if (!parent)
        parent = dynamic_cast<Control*>(owner);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        parent->tabList_.push_back(this);
    }
}

Control::~Control() {
    DestroyComponents();
    for (Control* c : children_)
        c->parent_ = nullptr;
    children_.clear();
    tabList_.clear();
    if (parent_) {
        EraseFrom(parent_->children_, this);
        EraseFrom(parent_->tabList_, this);
        parent_ = nullptr;
    }
}

void Control::SetParent(Control* parent) {
    if (parent == parent_)
        return;
    for (Control* p = parent; p; p = p->parent_)
        if (p == this)
            throw core::Error("Елемент не може да бъде поставен в себе си");
    if (parent_) {
        EraseFrom(parent_->children_, this);
        EraseFrom(parent_->tabList_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->tabList_.push_back(this);
    }
    Changed(Property::Parent);
}

namespace {

// The control that is the form `c` sits on, and the form as a site; nulls when none.
std::pair<const Control*, FormSite*> SiteOf(const Control* c) {
    for (; c; c = c->Parent())
        if (auto* site = dynamic_cast<FormSite*>(const_cast<Control*>(c)))
            return {c, site};
    return {nullptr, nullptr};
}

} // namespace

FormSite* Control::ParentSite() const {
    return SiteOf(this).second;
}

Form* Control::ParentForm() const {
    FormSite* site = ParentSite();
    return site ? &site->SiteForm() : nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Property::Bounds);
}

void Control::SetVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    Changed(Property::Visible);
}

bool Control::Showing() const {
    if (!visible_)
        return false;
    if (dynamic_cast<const FormSite*>(this))
        return true;
    return parent_ && parent_->Showing();
}

void Control::SetEnabled(bool v) {
    if (v == enabled_)
        return;
    enabled_ = v;
    Changed(Property::Enabled);
}

void Control::SetText(std::string v) {
    if (v == text_)
        return;
    text_ = std::move(v);
    Changed(Property::Text);
    TextChanged();
}

void Control::UserSetText(std::string v) {
    SetText(std::move(v));
    NoteUserEdit(*this);
}

void Control::SetHint(std::string v) {
    if (v == hint_)
        return;
    hint_ = std::move(v);
    Changed(Property::Hint);
}

int Control::TabOrder() const {
    if (!parent_)
        return -1;
    auto& list = parent_->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Control::SetTabOrder(int order) {
    if (!parent_)
        return;
    auto& list = parent_->tabList_;
    EraseFrom(list, this);
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    Changed(Property::TabOrder);
}

void Control::SetTabStop(bool v) {
    tabStopSet_ = true;
    if (v == tabStop_)
        return;
    tabStop_ = v;
    Changed(Property::TabStop);
}

const Font& Control::GetFont() const {
    if (parentFont_ && parent_)
        return parent_->GetFont();
    return font_;
}

void Control::SetFont(const Font& f) {
    parentFont_ = false;
    if (f == font_)
        return;
    font_ = f;
    Changed(Property::Font);
    NotifyFontToChildren();
}

void Control::NotifyFontToChildren() {
    for (Control* c : children_)
        if (c->parentFont_) {
            c->Changed(Property::Font);
            c->NotifyFontToChildren();
        }
}

void Control::SetColor(Color c) {
    if (c == color_)
        return;
    color_ = c;
    Changed(Property::Color);
}

PopupMenu* Control::GetPopupMenu() const {
    return popupMenu_.get();
}

PopupMenu* Control::ContextMenu() const {
    for (const Control* c = this; c; c = c->Parent())
        if (PopupMenu* menu = c->GetPopupMenu())
            return menu;
    return nullptr;
}

void Control::SetAlign(Align a) {
    if (a == align_)
        return;
    align_ = a;
    Changed(Property::Align);
}

bool Control::CanFocus() const {
    if (!AcceptsFocus())
        return false;
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->enabled_)
            return false;
        if (dynamic_cast<const FormSite*>(c))
            return true;
        if (!c->visible_)
            return false;
    }
    return false; // not on a form
}

bool Control::Focused() const {
    const auto [form, site] = SiteOf(this);
    return form && form != this && form->Showing() && site->ActiveControl() == this;
}

void Control::SetFocus() {
    const auto [form, site] = SiteOf(this);
    if (!form || form == this)
        throw core::Error("Елементът " + Name() + " не е във форма");
    if (form->Showing() && !CanFocus())
        throw core::Error("Не може да се фокусира забранен или невидим елемент " + Name());
    site->SetActiveControl(this);
}

void Control::Click() {
    FireClick();
}

void Control::DblClick() {
    if (OnDblClick)
        OnDblClick(*this);
}

void Control::FireClick() {
    if (OnClick)
        OnClick(*this);
}

void Control::FireChange() {
    if (OnChange)
        OnChange(*this);
}

void ArrangeTabOrder(std::initializer_list<Control*> controls) {
    int start = -1;
    for (Control* c : controls) {
        const int at = c->TabOrder();
        if (at >= 0 && (start < 0 || at < start))
            start = at;
    }
    if (start < 0)
        return;
    // Taking them out first keeps the others' relative order.
    for (Control* c : controls)
        c->SetTabOrder(std::numeric_limits<int>::max());
    int order = start;
    for (Control* c : controls)
        c->SetTabOrder(order++);
}

} // namespace ui
