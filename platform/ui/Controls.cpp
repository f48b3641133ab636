// The standard controls.
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/UserInput.h"

namespace ui {

// Label

void Label::SetAlignment(TextAlignment a) {
    // Setting the same value returns early, so observers hear only of real changes. Most setters
    // below keep this rule.
    if (a == alignment_)
        return;
    alignment_ = a;
    Changed(Property::Alignment);
}

void Label::SetWordWrap(bool v) {
    if (v == wordWrap_)
        return;
    wordWrap_ = v;
    Changed(Property::WordWrap);
}

// Edit

void Edit::SetMaxLength(int n) {
    // A negative limit becomes 0 before the comparison, so SetMaxLength(-5) on an edit without a
    // limit notifies nobody.
    n = std::max(0, n);
    if (n == maxLength_)
        return;
    maxLength_ = n;
    Changed(Property::MaxLength);
}

void Edit::SetPasswordChar(char32_t c) {
    if (c == passwordChar_)
        return;
    passwordChar_ = c;
    Changed(Property::PasswordChar);
}

void Edit::SetReadOnly(bool v) {
    if (v == readOnly_)
        return;
    readOnly_ = v;
    Changed(Property::ReadOnly);
}

void Edit::SetSelection(int start, int length) {
    int len = core::Length(Text());
    // The start is clamped first because the room left for the length depends on it. With a text
    // of 5 characters, SetSelection(3, 10) gives start 3 and length 2.
    start = std::clamp(start, 0, len);
    length = std::clamp(length, 0, len - start);
    if (start == selStart_ && length == selLength_)
        return;
    selStart_ = start;
    selLength_ = length;
    Changed(Property::Selection);
}

void Edit::SelectAll() {
    SetSelection(0, core::Length(Text()));
}

void Edit::TextChanged() {
    int len = core::Length(Text());
    // The text is already the new one here, so the old selection is pulled back inside it: start 6
    // and length 3 in a text cut to 7 characters become 6 and 1.
    selStart_ = std::min(selStart_, len);
    selLength_ = std::min(selLength_, len - selStart_);
    FireChange();
}

void MaskEdit::SetEditMask(std::string m) {
    if (m == editMask_)
        return;
    editMask_ = std::move(m);
    Changed(Property::EditMask);
}

// Memo

namespace {
std::string JoinWithoutLastBreak(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The break goes before every line but the first, so "a" and "b" give "a\r\nb". An empty
        // list and a list of one empty line both give an empty text.
        if (i)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}
} // namespace

Memo::Memo(Component* owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent), lines_([this] { LinesChanged(); }) {}

void Memo::LinesChanged() {
    // Set while TextChanged refills the lines from the text. Going on would write the text back
    // and start the cycle again.
    if (syncing_)
        return;
    syncing_ = true;
    SetText(JoinWithoutLastBreak(lines_.Strings()));
    syncing_ = false;
    Changed(Property::Items);
}

// Runs for both directions. A text set directly is split into the lines under syncing_, while a
// text coming from LinesChanged leaves them alone. OnChange fires either way.
void Memo::TextChanged() {
    if (!syncing_) {
        syncing_ = true;
        lines_.Assign(core::SplitLines(Text()));
        syncing_ = false;
    }
    FireChange();
}

void Memo::SetReadOnly(bool v) {
    if (v == readOnly_)
        return;
    readOnly_ = v;
    Changed(Property::ReadOnly);
}

void Memo::SetWordWrap(bool v) {
    if (v == wordWrap_)
        return;
    wordWrap_ = v;
    Changed(Property::WordWrap);
}

void Memo::SetMaxLength(int n) {
    n = std::max(0, n);
    if (n == maxLength_)
        return;
    maxLength_ = n;
    Changed(Property::MaxLength);
}

// ComboBox

ComboBox::ComboBox(Component* owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent), items_([this] { ItemsChanged(); }) {}

void ComboBox::ItemsChanged() {
    // An index past the new end is dropped, not moved to the last item: with index 2 and the list
    // cut from 3 items to 2, it becomes -1.
    if (itemIndex_ >= items_.Count()) {
        itemIndex_ = -1;
        Changed(Property::ItemIndex);
    }
    Changed(Property::Items);
}

void ComboBox::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count())
        i = -1;
    if (i == itemIndex_)
        return;
    itemIndex_ = i;
    Changed(Property::ItemIndex);
    // Keeps TextChanged from looking the new text up again, which could replace the index just
    // chosen when two items have equal texts. With -1 the text is emptied.
    syncing_ = true;
    SetText(i >= 0 ? items_[i] : std::string());
    syncing_ = false;
}

void ComboBox::SetStyle(ComboStyle s) {
    if (s == style_)
        return;
    style_ = s;
    Changed(Property::Style);
}

void ComboBox::TextChanged() {
    if (syncing_)
        return;
    int i = items_.IndexOf(Text());
    // A drop-down list refuses a text that matches no item: with items "Red" and "Blue", setting
    // "Green" leaves an empty text and index -1. The flag stops the inner SetText from coming back
    // through here.
    if (style_ == ComboStyle::DropDownList) {
        syncing_ = true;
        SetText(i >= 0 ? items_[i] : std::string());
        syncing_ = false;
    }
    if (i != itemIndex_) {
        itemIndex_ = i;
        Changed(Property::ItemIndex);
    }
}

void ComboBox::UserSetText(std::string v) {
    SetText(std::move(v));
    NoteUserEdit(*this);
    // This class's TextChanged fires no OnChange, so the event is raised here, after the item
    // index has followed the text.
    FireChange();
}

// The events fire even when the same item is chosen again, although SetItemIndex then does
// nothing.
void ComboBox::UserSelect(int index) {
    SetItemIndex(index);
    NoteUserEdit(*this);
    FireClick();
    FireChange();
}

// ListBox

ListBox::ListBox(Component* owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent), items_([this] {
          if (itemIndex_ >= items_.Count()) {
              itemIndex_ = -1;
              Changed(Property::ItemIndex);
          }
          Changed(Property::Items);
      }) {}

void ListBox::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count())
        i = -1;
    if (i == itemIndex_)
        return;
    itemIndex_ = i;
    Changed(Property::ItemIndex);
}

// OnClick has to be fired here because SetItemIndex only notifies observers. Choosing the selected
// item again fires it too.
void ListBox::UserSelect(int index) {
    SetItemIndex(index);
    FireClick();
}

// CheckBox, RadioButton, RadioGroup

void CheckBox::SetChecked(bool v) {
    SetState(v ? CheckBoxState::Checked : CheckBoxState::Unchecked);
}

void CheckBox::SetState(CheckBoxState s) {
    if (s == state_)
        return;
    state_ = s;
    // All three states are reported under this one property, so a step from Grayed to Unchecked is
    // announced although Checked() stays false.
    Changed(Property::Checked);
    FireClick();
}

void CheckBox::Click() {
    // OnClick comes from SetState. Firing it here as well would run the handler twice for one
    // click.
    SetChecked(!Checked());
}

void RadioButton::SetChecked(bool v) {
    if (v == checked_)
        return;
    checked_ = v;
    Changed(Property::Checked);
    if (!v)
        return;
    // The other buttons are cleared before OnClick, so the handler sees the group settled. They
    // notify observers but fire no OnClick. The loop walks the parent's live child list, so an
    // observer must not add or remove children meanwhile.
    if (Control* p = Parent())
        for (Control* c : p->Controls())
            if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this && r->checked_) {
                r->checked_ = false;
                r->Changed(Property::Checked);
            }
    FireClick();
}

void RadioButton::Click() {
    // SetChecked returns early for a checked button, so the click is fired directly. Each branch
    // gives one OnClick.
    if (!checked_)
        SetChecked(true);
    else
        FireClick();
}

RadioGroup::RadioGroup(Component* owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent), items_([this] {
          if (itemIndex_ >= items_.Count()) {
              itemIndex_ = -1;
              Changed(Property::ItemIndex);
          }
          Changed(Property::Items);
      }) {}

void RadioGroup::SetItemIndex(int i) {
    if (i < -1 || i >= items_.Count())
        i = -1;
    if (i == itemIndex_)
        return;
    itemIndex_ = i;
    Changed(Property::ItemIndex);
    FireClick();
}

bool RadioGroup::HandleKey(int key, ShiftState shift) {
    const int count = items_.Count();
    // With a modifier held, or with no items, the key is left to others. The empty case must leave
    // here because count is the divisor below.
    if (shift != ssNone || count == 0)
        return false;
    int step = 0;
    if (key == VK_LEFT || key == VK_UP)
        step = -1;
    else if (key == VK_RIGHT || key == VK_DOWN)
        step = 1;
    if (step == 0)
        return false;
    // With nothing chosen, the start is set so that a step forward lands on the first item and a
    // step back on the last. For 3 items: (-1 + 1 + 3) % 3 = 0 and (0 - 1 + 3) % 3 = 2. Adding
    // count keeps the left operand from being negative, since % would then give a negative index.
    const int from = itemIndex_ < 0 ? (step > 0 ? -1 : 0) : itemIndex_;
    SetItemIndex((from + step + count) % count);
    return true;
}

void RadioGroup::SetColumns(int n) {
    n = std::max(1, n);
    if (n == columns_)
        return;
    columns_ = n;
    Changed(Property::Items);
}

// Buttons

void Button::SetDefault(bool v) {
    if (v == default_)
        return;
    default_ = v;
    Changed(Property::Default);
}

void Button::SetCancel(bool v) {
    if (v == cancel_)
        return;
    cancel_ = v;
    Changed(Property::Cancel);
}

void Button::SetModalResult(int mr) {
    if (mr == modalResult_)
        return;
    modalResult_ = mr;
    Changed(Property::ModalResult);
}

void Button::Click() {
    // The result is set before the handler runs. Without a form this step is skipped and OnClick
    // still fires.
    if (FormSite* f = ParentSite())
        f->SetModalResult(modalResult_);
    FireClick();
}

void BitBtn::SetGlyph(std::string name) {
    if (name == glyph_)
        return;
    glyph_ = std::move(name);
    Changed(Property::Glyph);
}

void SpeedButton::SetDown(bool v) {
    // A button outside any group cannot stay down, so a request to press it counts as a request to
    // raise it.
    if (groupIndex_ == 0)
        v = false;
    if (v == down_)
        return;
    if (down_ && !allowAllUp_)
        return; // the group keeps one button down
    down_ = v;
    Changed(Property::Down);
    if (!v)
        return;
    if (Control* p = Parent())
        for (Control* c : p->Controls())
            if (auto* s = dynamic_cast<SpeedButton*>(c);
                s && s != this && s->groupIndex_ == groupIndex_ && s->down_) {
                // Written directly, since SetDown(false) would refuse to raise a button whose
                // group must keep one down.
                s->down_ = false;
                s->Changed(Property::Down);
            }
}

void SpeedButton::SetFlat(bool v) {
    if (v == flat_)
        return;
    flat_ = v;
    Changed(Property::Flat);
}

void SpeedButton::SetGlyph(std::string name) {
    if (name == glyph_)
        return;
    glyph_ = std::move(name);
    Changed(Property::Glyph);
}

void SpeedButton::SetGlyphPicture(std::vector<std::uint8_t> bytes) {
    if (bytes == picture_)
        return;
    picture_ = std::move(bytes);
    Changed(Property::Glyph);
}

void SpeedButton::Click() {
    if (groupIndex_ != 0) {
        if (!down_)
            SetDown(true);
        else if (allowAllUp_)
            SetDown(false);
    }
    // Fires whether or not the button moved, and after the move, so a handler reads the new
    // Down().
    FireClick();
}

// Dates

void DateTimePicker::SetDate(core::DateTime d) {
    if (d == date_)
        return;
    date_ = d;
    Changed(Property::Date);
}

void DateTimePicker::UserSetDate(core::DateTime d) {
    SetDate(d);
    NoteUserEdit(*this);
    // Fires even when the user picks the date already shown.
    FireChange();
}

void MonthCalendar::SetDate(core::DateTime d) {
    // The time is cut off before the comparison, so two times on the same day count as no change.
    d = core::DateOf(d);
    if (d == date_)
        return;
    date_ = d;
    Changed(Property::Date);
}

void MonthCalendar::UserSelectDay(core::DateTime d) {
    SetDate(d);
    // Calling an empty std::function throws, hence the test. Clicking the day already selected
    // fires the event too.
    if (OnDaySelect)
        OnDaySelect(*this);
}

void MonthCalendar::SetLook(CalendarLook look) {
    look_ = std::move(look);
    Changed(Property::Text);
}

// ProgressBar

void ProgressBar::SetRange(int min, int max) {
    // Checked before anything is stored, so a failed call keeps the old range. SetMin and SetMax
    // pass through here with the other bound unchanged: going from 0..100 to 200..300, SetMin(200)
    // first would throw, while SetMax(300) first works.
    if (max < min)
        throw core::Error("Невалиден обхват на лентата за напредък");
    if (min == min_ && max == max_)
        return;
    min_ = min;
    max_ = max;
    Changed(Property::Range);
    // Must follow the new bounds, as it clamps against them: position 80 becomes 50 when the range
    // shrinks to 0..50.
    SetPosition(position_);
}

void ProgressBar::SetPosition(int p) {
    // Steps stop at the ends instead of wrapping: StepIt from 95 with step 10 and maximum 100
    // gives 100. std::clamp needs min_ <= max_, which SetRange ensures.
    p = std::clamp(p, min_, max_);
    if (p == position_)
        return;
    position_ = p;
    Changed(Property::Position);
}

void ProgressBar::SetStep(int s) {
    if (s == step_)
        return;
    step_ = s;
    Changed(Property::Step);
}

void ProgressBar::SetBarColors(Color from, Color to) {
    if (from == barColor_ && to == barColorTo_)
        return;
    barColor_ = from;
    barColorTo_ = to;
    Changed(Property::BarColor);
}

// Image

void Image::SetResource(std::string name) {
    // A picture has one source at a time, so each loading method clears what the others set.
    resource_ = std::move(name);
    fileName_.clear();
    bytes_.clear();
    Changed(Property::Picture);
}

void Image::LoadFromFile(const std::string& path) {
    // Read before any member changes, so a file that cannot be read leaves the current picture in
    // place.
    auto data = core::ReadWholeFile(path);
    if (!data)
        throw core::Error("Файлът " + path + " не съществува");
    bytes_.assign(data->begin(), data->end());
    fileName_ = path;
    resource_.clear();
    Changed(Property::Picture);
}

void Image::LoadFromBytes(std::vector<std::uint8_t> bytes) {
    bytes_ = std::move(bytes);
    fileName_.clear();
    resource_.clear();
    Changed(Property::Picture);
}

void Image::Clear() {
    if (resource_.empty() && fileName_.empty() && bytes_.empty())
        return;
    resource_.clear();
    fileName_.clear();
    bytes_.clear();
    Changed(Property::Picture);
}

void Image::SetStretch(bool v) {
    if (v == stretch_)
        return;
    stretch_ = v;
    Changed(Property::Picture);
}

// StatusBar

void StatusBar::AddPanel(std::string text, int width) {
    panels_.push_back({std::move(text), width});
    Changed(Property::Panels);
}

void StatusBar::SetPanelText(int i, std::string text) {
    // at() throws std::out_of_range for a missing panel. A negative index turns into a huge size_t
    // and throws as well.
    StatusPanel& p = panels_.at(static_cast<size_t>(i));
    if (p.Text == text)
        return;
    p.Text = std::move(text);
    Changed(Property::Panels);
}

void StatusBar::SetSimplePanel(bool v) {
    if (v == simplePanel_)
        return;
    simplePanel_ = v;
    Changed(Property::Panels);
}

void StatusBar::SetSimpleText(std::string t) {
    if (t == simpleText_)
        return;
    simpleText_ = std::move(t);
    Changed(Property::Panels);
}

} // namespace ui
