// The visual control: parent and children, bounds, visibility, enabling, text, hint, tab order,
// font, colour, alignment, focus, and the mouse and keyboard events.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"

namespace ui {

class Form;
class PopupMenu;

using NotifyEvent = std::function<void(Component& sender)>;
using KeyEvent = std::function<void(Component& sender, int& key, ShiftState shift)>;
using KeyPressEvent = std::function<void(Component& sender, char32_t& key)>;

// Binds a member function as a handler: OkBtn.OnClick = Bind(this, &TFormGod::OkBtnClick).
template <class C> NotifyEvent Bind(C* obj, void (C::*fn)(Component&)) {
    return [obj, fn](Component& sender) { (obj->*fn)(sender); };
}
template <class C> NotifyEvent Bind(C* obj, void (C::*fn)()) {
    return [obj, fn](Component&) { (obj->*fn)(); };
}
template <class C> KeyEvent Bind(C* obj, void (C::*fn)(Component&, int&, ShiftState)) {
    return [obj, fn](Component& sender, int& key, ShiftState shift) {
        (obj->*fn)(sender, key, shift);
    };
}
template <class C> KeyPressEvent Bind(C* obj, void (C::*fn)(Component&, char32_t&)) {
    return [obj, fn](Component& sender, char32_t& key) { (obj->*fn)(sender, key); };
}

class Control;

// What a control asks of the form it sits on: the form itself, its focused control and the modal
// result a button sets. Form implements it.
class FormSite {
public:
    virtual Form& SiteForm() = 0;
    virtual Control* ActiveControl() const = 0;
    virtual void SetActiveControl(Control* c) = 0;
    virtual void SetModalResult(int mr) = 0;

protected:
    ~FormSite() = default;
};

class Control : public Component {
public:
    // The owner registers the control by name. Without a parent the control sits on its owner
    // when the owner is a control (a form), so form members need only their owner and name.
    Control(Component* owner, std::string name, Control* parent = nullptr);
    ~Control() override;

    Control* Parent() const { return parent_; }
    void SetParent(Control* parent);
    const std::vector<Control*>& Controls() const { return children_; }
    int ControlCount() const { return static_cast<int>(children_.size()); }
    // The form the control sits on (the control itself for a form); nullptr when none.
    Form* ParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and every parent up to the form, the form included.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    // Caption and Text are one value, as on the platform.
    const std::string& Caption() const { return text_; }
    void SetCaption(std::string v) { SetText(std::move(v)); }
    const std::string& Text() const { return text_; }
    void SetText(std::string v);
    // Text entered by the user (the same as SetText, except that a combo box also fires
    // OnChange, which programmatic changes of its text do not).
    virtual void UserSetText(std::string v);

    const std::string& Hint() const { return hint_; }
    void SetHint(std::string v);

    // Position among the parent's tab-stop order (0-based); setting it moves the control.
    int TabOrder() const;
    void SetTabOrder(int order);
    // Defaults to AcceptsFocus() until set.
    bool TabStop() const { return tabStopSet_ ? tabStop_ : AcceptsFocus(); }
    void SetTabStop(bool v);

    // With ParentFont (the default) a control shows its parent's font.
    const Font& GetFont() const;
    void SetFont(const Font& f);
    bool ParentFont() const { return parentFont_; }

    // The menu a right click (or the context-menu key) shows over the control; nullptr when none.
    PopupMenu* GetPopupMenu() const;
    void SetPopupMenu(PopupMenu* menu);
    // The menu of the control or, when it has none, of the nearest parent that has one (as a
    // right click reaches the parent when the control has no menu of its own).
    PopupMenu* ContextMenu() const;

    Color GetColor() const { return color_; }
    void SetColor(Color c);
    Align GetAlign() const { return align_; }
    void SetAlign(Align a);

    // Focus: windowed controls accept it when they and their parents are visible and enabled.
    virtual bool AcceptsFocus() const { return false; }
    bool CanFocus() const;
    bool Focused() const;
    // Focuses the control (OnExit of the old one, OnEnter of this one). On a form that is not
    // showing it only becomes the form's ActiveControl. Throws core::Error for a disabled or
    // hidden control on a showing form.
    void SetFocus();
    // Whether Enter is the control's own key (a memo) rather than the form's default button.
    virtual bool WantsReturn() const { return false; }
    // The control's own handling of a key that the key handlers left (a grid's editing keys);
    // true when it took the key.
    virtual bool HandleKey(int key, ShiftState shift) {
        (void)key;
        (void)shift;
        return false;
    }

    // Clicks as the platform does for the control (a button also sets its form's ModalResult).
    virtual void Click();
    void DblClick();

    NotifyEvent OnClick, OnDblClick, OnChange, OnEnter, OnExit;
    KeyEvent OnKeyDown, OnKeyUp;
    KeyPressEvent OnKeyPress;

protected:
    // Called after the text changed (Edit fires OnChange, a memo reloads its lines).
    virtual void TextChanged() {}
    void FireChange();
    void FireClick();
    // The form the control sits on, as the control sees it; nullptr when none.
    FormSite* ParentSite() const;

private:
    friend class Form;
    void NotifyFontToChildren();

    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    std::vector<Control*> tabList_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    std::string hint_;
    bool tabStop_ = false;
    bool tabStopSet_ = false;
    Font font_;
    bool parentFont_ = true;
    Color color_ = clDefault;
    Ref<PopupMenu> popupMenu_;
    Align align_ = Align::None;
};

// Puts controls of one parent one after another in the tab order, in the order given,
// starting where the earliest of them stands now; the other controls keep their places.
void ArrangeTabOrder(std::initializer_list<Control*> controls);

} // namespace ui
