// The standard controls: labels, edits, memos, lists, check and radio buttons, buttons, panels,
// date controls, progress bars, pictures, status and tool bars. Setters notify observers;
// "User" methods do what a user's action does, with the platform's events.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/ui/Control.h"
#include "platform/ui/StringList.h"

namespace ui {

class Label : public Control {
public:
    using Control::Control;
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);

private:
    TextAlignment alignment_ = TextAlignment::Left;
    bool wordWrap_ = false;
};

// A one-line edit; every change of its text fires OnChange, as on the platform.
class Edit : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }

    // Limits what the user types (0: no limit); texts set by the program are not cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    // Shown in place of each character when not 0.
    char32_t PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char32_t c);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);

    // Selection in characters.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelection(int start, int length);
    void SelectAll();
    void Clear() { SetText({}); }

protected:
    void TextChanged() override;

private:
    int maxLength_ = 0;
    char32_t passwordChar_ = 0;
    bool readOnly_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
};

// An edit with an input mask in the platform's mask language ("!99/99/0000;1;_"); the front
// end applies the mask while the user types.
class MaskEdit : public Edit {
public:
    using Edit::Edit;
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(std::string m);

private:
    std::string editMask_;
};

// A multi-line edit; Text is the lines joined by CRLF (no break after the last).
class Memo : public Control {
public:
    Memo(Component* owner, std::string name, Control* parent = nullptr);
    bool AcceptsFocus() const override { return true; }
    bool WantsReturn() const override { return wantReturns_; }

    StringList& Lines() { return lines_; }
    const StringList& Lines() const { return lines_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    void SetWantReturns(bool v) { wantReturns_ = v; }
    void Clear() { lines_.Clear(); }

protected:
    void TextChanged() override;

private:
    void LinesChanged();
    StringList lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    int maxLength_ = 0;
    bool syncing_ = false;
};

enum class ComboStyle { DropDown, DropDownList };

// A combo box. Setting ItemIndex shows the item's text; setting Text (drop-down style) selects
// the item equal to it, if any; with the drop-down-list style only an item's text can be
// shown. Programmatic changes fire no event; UserSelect fires OnClick and OnChange.
class ComboBox : public Control {
public:
    ComboBox(Component* owner, std::string name, Control* parent = nullptr);
    bool AcceptsFocus() const override { return true; }

    StringList& Items() { return items_; }
    const StringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle s);
    // A user's choice of item: OnClick, then OnChange.
    void UserSelect(int index);
    // Text typed by the user: OnChange.
    void UserSetText(std::string v) override;

protected:
    void TextChanged() override;

private:
    void ItemsChanged();
    StringList items_;
    int itemIndex_ = -1;
    ComboStyle style_ = ComboStyle::DropDown;
    bool syncing_ = false;
};

class ListBox : public Control {
public:
    ListBox(Component* owner, std::string name, Control* parent = nullptr);
    bool AcceptsFocus() const override { return true; }

    StringList& Items() { return items_; }
    const StringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    // A user's choice: selects and fires OnClick.
    void UserSelect(int index);

private:
    StringList items_;
    int itemIndex_ = -1;
};

// A check box; as on the platform, a change of Checked (by the program too) fires OnClick.
// The states of a check box; only the program sets the greyed one.
enum class CheckBoxState { Unchecked, Checked, Grayed };

class CheckBox : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }
    bool Checked() const { return state_ == CheckBoxState::Checked; }
    void SetChecked(bool v);
    CheckBoxState State() const { return state_; }
    void SetState(CheckBoxState s); // fires OnClick on a change, as SetChecked does
    void Click() override;          // toggles; a greyed box becomes checked

private:
    CheckBoxState state_ = CheckBoxState::Unchecked;
};

// A radio button; checking it unchecks the radio buttons of the same parent and fires OnClick.
class RadioButton : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    void Click() override;

private:
    bool checked_ = false;
};

// A group of radio items; a change of ItemIndex (by the program too) fires OnClick.
class RadioGroup : public Control {
public:
    RadioGroup(Component* owner, std::string name, Control* parent = nullptr);
    bool AcceptsFocus() const override { return true; }

    StringList& Items() { return items_; }
    const StringList& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    int Columns() const { return columns_; }
    void SetColumns(int n);
    // The arrows choose the previous (Left, Up) or next (Right, Down) item, round the group.
    bool HandleKey(int key, ShiftState shift) override;

private:
    StringList items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

// A push button. A click sets the form's ModalResult to the button's when it has one (before
// OnClick, so a handler may take it back); Default answers Enter and Cancel answers Esc.
class Button : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int mr);
    void Click() override;

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

// A button with a picture (the name of one of the program's images).
class BitBtn : public Button {
public:
    using Button::Button;
    const std::string& Glyph() const { return glyph_; }
    void SetGlyph(std::string name);

private:
    std::string glyph_;
};

// A tool button that takes no focus. Buttons of one non-zero GroupIndex on the same parent
// are down one at a time; with AllowAllUp a click on the down button raises it.
class SpeedButton : public Control {
public:
    using Control::Control;
    bool Down() const { return down_; }
    void SetDown(bool v);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int g) { groupIndex_ = g; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    const std::string& Glyph() const { return glyph_; }
    void SetGlyph(std::string name);
    // A picture of its own (the bytes of a BMP, PNG or JPEG file) shown instead of the named one.
    const std::vector<std::uint8_t>& GlyphPicture() const { return picture_; }
    void SetGlyphPicture(std::vector<std::uint8_t> bytes);
    void Click() override;

private:
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool flat_ = false;
    std::string glyph_;
    std::vector<std::uint8_t> picture_;
};

class Panel : public Control {
public:
    using Control::Control;
};

class GroupBox : public Control {
public:
    using Control::Control;
};

class ToolBar : public Control {
public:
    using Control::Control;
};

// A date field; programmatic changes fire nothing, UserSetDate fires OnChange.
class DateTimePicker : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }
    core::DateTime Date() const { return date_; }
    void SetDate(core::DateTime d);
    void UserSetDate(core::DateTime d);

private:
    core::DateTime date_;
};

// Texts and colours a month calendar shows.
struct CalendarLook {
    std::vector<std::string> DayNames;   // Monday first
    std::vector<std::string> MonthNames; // January first
    std::string WeekHeading;             // empty: no week numbers
    std::string TodayFormat;             // date pattern of the "today" line; empty: none
    std::string HintPrevYear, HintPrevMonth, HintNextMonth, HintNextYear;
    Color WeekendColor = clDefault;
    Color SelectedColor = clDefault;
    Color SelectedTextColor = clDefault;
};

// A month calendar holding one date (the day part); UserSelectDay is a click on a day.
class MonthCalendar : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }
    core::DateTime Date() const { return date_; }
    void SetDate(core::DateTime d);
    // Selects the day and fires OnDaySelect.
    void UserSelectDay(core::DateTime d);
    const CalendarLook& Look() const { return look_; }
    void SetLook(CalendarLook look);

    NotifyEvent OnDaySelect;

private:
    core::DateTime date_;
    CalendarLook look_;
};

// A progress bar; Position stays within Min..Max.
class ProgressBar : public Control {
public:
    using Control::Control;
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int v) { SetRange(v, max_); }
    void SetMax(int v) { SetRange(min_, v); }
    void SetRange(int min, int max);
    int Position() const { return position_; }
    void SetPosition(int p);
    int Step() const { return step_; }
    void SetStep(int s);
    void StepIt() { SetPosition(position_ + step_); }
    void StepBy(int delta) { SetPosition(position_ + delta); }
    // The bar's colours (a gradient from BarColor to BarColorTo); Color is the background.
    Color BarColor() const { return barColor_; }
    Color BarColorTo() const { return barColorTo_; }
    void SetBarColors(Color from, Color to);

private:
    int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
    Color barColor_ = clDefault, barColorTo_ = clDefault;
};

// Mouse buttons as the platform numbers them.
constexpr int mbLeft = 0;
constexpr int mbRight = 1;
constexpr int mbMiddle = 2;
using MouseEvent =
    std::function<void(Component& sender, int button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Component& sender, ShiftState shift, int x, int y)>;

// A picture: one of the program's own images by name, a file, or bytes.
class Image : public Control {
public:
    using Control::Control;
    // The mouse over the picture, in the control's coordinates, as the front end reports it.
    MouseEvent OnMouseDown, OnMouseUp;
    MouseMoveEvent OnMouseMove;
    // The wheel turned over the picture: delta in eighths of a degree, 120 a notch away from
    // the user (up), negative towards.
    std::function<void(Component& sender, int delta, ShiftState shift)> OnMouseWheel;
    const std::string& Resource() const { return resource_; }
    void SetResource(std::string name);
    // Reads the file (throws core::Error when it cannot).
    void LoadFromFile(const std::string& path);
    void LoadFromBytes(std::vector<std::uint8_t> bytes);
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    const std::string& FileName() const { return fileName_; }
    void Clear();
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);

private:
    std::string resource_;
    std::string fileName_;
    std::vector<std::uint8_t> bytes_;
    bool stretch_ = false;
};

struct StatusPanel {
    std::string Text;
    int Width = 50;
};

class StatusBar : public Control {
public:
    using Control::Control;
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    const StatusPanel& Panel(int i) const { return panels_.at(static_cast<size_t>(i)); }
    void AddPanel(std::string text, int width);
    void SetPanelText(int i, std::string text);
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(std::string t);

private:
    std::vector<StatusPanel> panels_;
    bool simplePanel_ = false;
    std::string simpleText_;
};

} // namespace ui
