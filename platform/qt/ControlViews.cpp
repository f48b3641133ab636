// The widgets of the standard controls and their two-way binding to the ui layer.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/DateEditor.h"
#include "platform/qt/EditMask.h"
#include "platform/qt/FormView.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/MouseWatch.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ViewHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/TreeView.h"

namespace qtfe {

using ui::Property;

// ControlView

ControlView::ControlView(ui::Control& control, ViewHost& bridge)
    : bridge_(bridge), control_(control), alive_(&control), context_(new QObject()) {}

// The order of the steps matters. The connections go first, so that no signal raised while the
// widget is being taken down can reach a lambda that holds this view. The bridge then forgets the
// registered widgets, so that a lookup by widget cannot return a view that is going away.
ControlView::~ControlView() {
    delete context_; // ends every connection of the view
    for (QWidget* w : registered_)
        bridge_.UnregisterWidget(w);
    if (widget_) {
        // The delayed delete takes effect only when control is back in the event loop, so the
        // widget is hidden now to keep it off the screen until then.
        widget_->hide();
        widget_->deleteLater(); // the widget may be the one whose signal is being handled
    }
}

// Meant for the constructors of the derived views: Update does nothing and UpdateAll must not be
// called before widget_ is set. The main widget goes through AddInnerWidget too, so the destructor
// unregisters it in the same loop as the inner ones.
void ControlView::SetWidget(QWidget* w) {
    widget_ = w;
    w->setObjectName(ToQ(control_.Name()));
    AddInnerWidget(w);
}

// The list holds plain pointers and mirrors what the bridge was told. A widget that is deleted
// while the view lives on has to be taken out with RemoveInnerWidget first, as the combo box does
// with its line edit and the radio group with its buttons.
void ControlView::AddInnerWidget(QWidget* w) {
    registered_.push_back(w);
    bridge_.RegisterWidget(w, this);
}

// Only the registration ends here; hiding or deleting the widget stays with the caller. A widget
// that is not in the list leaves the list unchanged.
void ControlView::RemoveInnerWidget(QWidget* w) {
    registered_.erase(std::remove(registered_.begin(), registered_.end(), w), registered_.end());
    bridge_.UnregisterWidget(w);
}

// The action may run handlers that close the form and destroy this view or its control. The weak
// pointer is a local copy, so it can still be asked after the view is gone, and it is asked before
// alive_, which is itself a member of the view. No member may be touched once it has expired.
void ControlView::Act(const std::function<void()>& fn) {
    std::weak_ptr<int> life = life_;
    bridge_.UserAction(control_, fn);
    if (life.expired() || !alive_)
        return;
    // The widget's setters raise signals just as the user does. With the flag up the handlers
    // ignore them, so writing the layer's state back does not start a second action. It is a plain
    // flag and not a counter: whoever lowers it ends the section for outer callers as well.
    syncing_ = true;
    ResyncState();
    syncing_ = false;
}

namespace {
// Below this designed width a field keeps its width instead of filling its row.
constexpr int kNarrowWidth = 200;
} // namespace

// The test uses the designed width before scaling and is made anew at each call, so a later change
// of bounds or alignment counts. A field of width 199 is narrow, one of 200 is not, and a width of
// 0 means that no width was designed. Views that leave keepNarrow_ off, such as the progress bar,
// are not narrow at any width.
bool ControlView::KeepsNarrowWidth() const {
    return keepNarrow_ && control_.Width() > 0 && control_.Width() < kNarrowWidth &&
           control_.GetAlign() == ui::Align::None;
}

// With a design scale of 1.25, a narrow field of width 120 is fixed at 150 pixels. A field of
// width 400 would come to 500, but its minimum is capped at 360 and the expanding policy lets the
// row give it more. A control without a designed width keeps the size policy its constructor set.
void ControlView::KeepDesignedWidth() {
    if (control_.Width() <= 0)
        return;
    const int width = static_cast<int>(std::lround(control_.Width() * DesignScale()));
    QSizePolicy policy = widget_->sizePolicy();
    if (KeepsNarrowWidth()) {
        widget_->setFixedWidth(width);
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
    } else {
        widget_->setMinimumWidth(std::min(360, width));
        // A fixed width sets the minimum and the maximum alike. When a control that was narrow
        // becomes wide or aligned, the old maximum has to be lifted here, or the widget would stay
        // at its former width despite the expanding policy.
        widget_->setMaximumWidth(QWIDGETSIZE_MAX);
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    }
    widget_->setSizePolicy(policy);
}

// Properties shared by all controls are handled here, then the class gets its turn in Apply with
// the same property. Both parts run with syncing_ set, so overrides of Apply can call the widget's
// setters without guarding against their signals.
void ControlView::Update(Property p) {
    if (!widget_)
        return;
    syncing_ = true;
    switch (p) {
    case Property::Enabled:
        widget_->setEnabled(control_.Enabled());
        break;
    case Property::Hint:
        widget_->setToolTip(ToQ(control_.Hint()));
        break;
    case Property::Font:
        ApplyFont(*widget_, control_.GetFont());
        break;
    case Property::Color:
        ApplyColors(*widget_, control_.GetColor(), control_.GetFont().FontColor);
        break;
    case Property::Visible:
        // The tab widget itself shows the current page and hides the others. Showing or hiding a
        // sheet's widget directly would work against that, so ContainerView passes the change to
        // the page control's view, which shows or hides the tab.
        if (!dynamic_cast<ui::TabSheet*>(&control_))
            widget_->setVisible(control_.Visible());
        break;
    default:
        break;
    }
    // The layer keeps the text colour inside the font, while the widget gets it from ApplyColors
    // together with the background. A changed font therefore has to apply the colours again.
    if (p == Property::Font)
        ApplyColors(*widget_, control_.GetColor(), control_.GetFont().FontColor);
    Apply(p);
    syncing_ = false;
}

// Brings a newly made widget in step with its control. There is no null check as in Update, so
// SetWidget must have run. Visibility is not among the properties applied here; it comes through
// Update.
void ControlView::UpdateAll() {
    syncing_ = true;
    widget_->setEnabled(control_.Enabled());
    widget_->setToolTip(ToQ(control_.Hint()));
    ApplyFont(*widget_, control_.GetFont());
    ApplyColors(*widget_, control_.GetColor(), control_.GetFont().FontColor);
    ApplyAll();
    syncing_ = false;
}

void ControlView::ForwardClicks(QAbstractButton* button) {
    QObject::connect(button, &QAbstractButton::clicked, Context(), [this] {
        if (syncing_)
            return;
        // The inner function carries a Ref and not the view, because Act moves the focus before it
        // runs the function, and the focus handlers may destroy the control. The Ref then gives
        // null and the click is dropped. The other views use the same pattern for their actions.
        ui::Ref<ui::Control> ref = alive_;
        Act([ref] {
            if (ui::Control* c = ref.get())
                c->Click();
        });
    });
}

namespace {

using BoundView = ControlView;

// Label

class LabelView final : public BoundView {
public:
    LabelView(ui::Label& label, ViewHost& b, QWidget* parent) : BoundView(label, b), label_(label) {
        auto* w = new QLabel(parent);
        w->setTextFormat(Qt::PlainText);
        SetWidget(w);
        q_ = w;
    }
    // The buddy decides how the caption is shown, not only where its accelerator leads, so the
    // text has to be applied again whenever the buddy changes.
    void SetBuddy(QWidget* buddy) override {
        buddy_ = buddy;
        ApplyText();
    }

protected:
    void ApplyAll() override {
        ApplyText();
        ApplyAlignment();
        q_->setWordWrap(label_.WordWrap());
        ApplyWidth();
    }
    void Apply(Property p) override {
        if (p == Property::Text)
            ApplyText();
        else if (p == Property::Alignment)
            ApplyAlignment();
        else if (p == Property::WordWrap) {
            q_->setWordWrap(label_.WordWrap());
            ApplyWidth();
        } else if (p == Property::Bounds)
            ApplyWidth();
    }

private:
    // A plain caption keeps its accelerator mark only when there is a buddy: without one Qt would
    // draw the mark as an ordinary character, so it is stripped. Rich text gets no buddy, even if
    // one was set; buddy_ is still remembered and is used again once the caption is plain.
    void ApplyText() {
        // HTML labels, as HTML panels: a caption that starts with a known tag is rich text, so
        // its markup and a link's target are not shown.
        const std::string& text = label_.Caption();
        // Both tests are needed. A caption such as "<5 items" starts with the bracket but has no
        // tag Qt knows, so it stays plain text; a text with a tag further on fails the first test.
        const bool html = !text.empty() && text.front() == '<' && Qt::mightBeRichText(ToQ(text));
        q_->setTextFormat(html ? Qt::RichText : Qt::PlainText);
        if (html) {
            q_->setBuddy(nullptr);
            q_->setText(ToQ(text));
        } else if (buddy_) {
            q_->setText(ToQ(text));
            q_->setBuddy(buddy_);
        } else {
            q_->setBuddy(nullptr);
            q_->setText(ToQ(StripAccelerators(text)));
        }
        // A longer text than the label was laid out for: the layouts it stands in are laid out
        // again now, up to the form's window, so that it is shown whole (a changed text alone
        // leaves the label at its old width).
        if (q_->isVisible() && q_->width() < q_->sizeHint().width()) {
            // The walk climbs from the label's parent until it meets a widget without a layout or
            // has taken in the window's own. Invalidating each layout drops its cached size hints,
            // which still describe the shorter text. A hidden label skips all this.
            std::vector<QLayout*> layouts; // inner first
            for (QWidget* w = q_->parentWidget(); w != nullptr && w->layout() != nullptr;
                 w = w->parentWidget()) {
                layouts.push_back(w->layout());
                layouts.back()->invalidate();
                if (w->isWindow())
                    break;
            }
            // Activation runs from the outermost layout inwards, because an inner layout can only
            // share out the space its parent has already given it. For a label in a panel on a
            // form the list is panel, form, and the form is activated first.
            for (auto l = layouts.rbegin(); l != layouts.rend(); ++l)
                (*l)->activate();
        }
    }
    void ApplyAlignment() {
        // Qt's setAlignment replaces both directions at once, so the vertical part has to be given
        // along with the horizontal one.
        Qt::Alignment a = Qt::AlignVCenter;
        switch (label_.Alignment()) {
        case ui::TextAlignment::Left:
            a |= Qt::AlignLeft;
            break;
        case ui::TextAlignment::Right:
            a |= Qt::AlignRight;
            break;
        case ui::TextAlignment::Center:
            a |= Qt::AlignHCenter;
            break;
        }
        q_->setAlignment(a);
    }
    // Depends on both the wrapping and the bounds, so a change of either comes here. A wrapped
    // label of width 180 gets a minimum of 180; when wrapping is turned off the minimum returns to
    // 0, which lets the layout go by the text alone.
    void ApplyWidth() {
        // A wrapped text keeps its designed width, so that it breaks where it was measured.
        if (label_.WordWrap() && label_.Width() > 0)
            q_->setMinimumWidth(label_.Width());
        else
            q_->setMinimumWidth(0);
    }

    ui::Label& label_;
    QLabel* q_ = nullptr;
    QWidget* buddy_ = nullptr;
};

// Edit and MaskEdit

// A masked field reached other than by the mouse (the window's first field, a handler's focus)
// starts at its first position, as after Tab: the cursor is otherwise where the last text set
// left it, at the end, and what is typed is dropped.
class FieldLineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // This comes after the base handler, because that one may place the cursor or select text
        // itself and would otherwise have the last word. A mouse click is left out, as there the
        // user has pointed at a position. Fields without a mask keep Qt's behaviour.
        if (!inputMask().isEmpty() && e->reason() != Qt::MouseFocusReason)
            home(false);
    }
};

class EditView final : public BoundView {
public:
    EditView(ui::Edit& edit, ViewHost& b, QWidget* parent) : BoundView(edit, b), edit_(edit) {
        q_ = new FieldLineEdit(parent);
        SetWidget(q_);
        keepNarrow_ = true;
        q_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Qt sends textEdited for the user's changes but not for setText, so text set by the
        // program does not come back as input. What was typed goes to the layer through Act, and
        // ResyncState then shows what the layer made of it, which may be the former text.
        QObject::connect(q_, &QLineEdit::textEdited, Context(), [this](const QString&) {
            if (syncing_)
                return;
            // Read before Act starts, since the focus handlers that run inside it may write to the
            // field and the user's text would be lost.
            std::string text = Shown();
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, text] {
                if (ui::Control* c = ref.get())
                    c->UserSetText(text);
            });
        });
    }
    bool FillsWidth() const override { return !KeepsNarrowWidth(); }

protected:
    // The mask goes first, because ApplyText compares through Shown, which reads the widget by the
    // current mask. A change of the mask alone follows the same order in Apply.
    void ApplyAll() override {
        ApplyMask();
        q_->setReadOnly(edit_.ReadOnly());
        q_->setEchoMode(edit_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
        ApplyText();
        KeepDesignedWidth();
    }
    void Apply(Property p) override {
        switch (p) {
        case Property::Text:
        // The limit set on the widget is worked out from the length of the text as well, so
        // ApplyText handles both properties.
        case Property::MaxLength:
            ApplyText();
            break;
        case Property::ReadOnly:
            q_->setReadOnly(edit_.ReadOnly());
            break;
        case Property::PasswordChar:
            q_->setEchoMode(edit_.PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
            break;
        case Property::Selection:
            q_->setSelection(edit_.SelStart(), edit_.SelLength());
            break;
        case Property::EditMask:
            ApplyMask();
            ApplyText();
            break;
        case Property::Bounds:
            KeepDesignedWidth();
            break;
        default:
            break;
        }
    }
    void ResyncState() override { ApplyText(); }

private:
    // Gives the field's content in the layer's form, so that it can be compared with the control's
    // text. A masked field is read through displayText, which includes the mask's separators and
    // blanks; TextFromShown turns that into the layer's text.
    std::string Shown() const {
        if (mask_.InputMask.empty())
            return FromQ(q_->text());
        return TextFromShown(mask_, core::ToU32(FromQ(q_->displayText())));
    }
    // A plain edit gets an empty layout, and an empty input mask switches masking off in Qt. The
    // separators are taken from the format settings at the time of the call, so changed settings
    // reach the field only when the mask is applied again.
    void ApplyMask() {
        auto* masked = dynamic_cast<ui::MaskEdit*>(&edit_);
        const core::FormatSettings& fs = core::ProcessFormatSettings();
        mask_ = masked ? ConvertEditMask(masked->EditMask(), fs.DateSeparator, fs.TimeSeparator)
                       : MaskLayout{};
        q_->setInputMask(ToQ(mask_.InputMask));
    }
    void ApplyText() {
        // The limit is the user's: a longer text set by the program is shown whole.
        int limit = edit_.MaxLength() > 0 ? edit_.MaxLength() : 32767;
        // With a limit of 10 and a program text of 14 characters the widget's limit becomes 14,
        // and with a text of 3 it is 10 again. A limit of 0 or less counts as 32767. It must be
        // set before the text, because QLineEdit cuts a text that exceeds its maximum length.
        int length = core::Length(edit_.Text());
        q_->setMaxLength(std::max(limit, length));
        // This runs after each keystroke by way of ResyncState. When the layer took the text as
        // typed the two are equal and the widget is left alone, which keeps the cursor, the
        // selection and the undo history.
        if (Shown() != edit_.Text()) {
            // Setting the text moves the cursor to the end, so its place is noted first and
            // restored while the user is in the field. It is limited to the new length: a cursor
            // at 8 goes to 5 when the new text has 5 characters.
            int cursor = q_->cursorPosition();
            q_->setText(ToQ(edit_.Text()));
            if (q_->hasFocus()) {
                // A masked field the program emptied takes what is typed next from its start.
                if (!mask_.InputMask.empty() && !HasTypedChars())
                    q_->home(false);
                else
                    q_->setCursorPosition(std::min(cursor, static_cast<int>(q_->text().size())));
            }
        }
    }

    // Whether the masked field holds anything but its separators and blanks.
    bool HasTypedChars() const {
        // The text of a masked field still contains the mask's separators, so an empty date field
        // can read as "..", and a test for an empty string would miss it. Only letters and digits
        // count as typed.
        for (const QChar c : q_->text())
            if (c.isLetterOrNumber())
                return true;
        return false;
    }

    ui::Edit& edit_;
    QLineEdit* q_ = nullptr;
    MaskLayout mask_;
};

// Memo

class MemoView final : public BoundView {
public:
    MemoView(ui::Memo& memo, ViewHost& b, QWidget* parent)
        : BoundView(memo, b), memo_(memo), rich_(dynamic_cast<ui::RichEdit*>(&memo)) {
        q_ = new QPlainTextEdit(parent);
        SetWidget(q_);
        q_->setTabChangesFocus(true);
        // Unlike textEdited of a line edit, this signal also comes when the program replaces the
        // text. The syncing_ flag is what keeps the layer's own changes from returning as user
        // input.
        QObject::connect(q_, &QPlainTextEdit::textChanged, Context(), [this] {
            if (syncing_)
                return;
            std::string text = FromQLines(q_->toPlainText());
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, text] {
                if (ui::Control* c = ref.get())
                    c->UserSetText(text);
            });
            SendSelection();
        });
        // A rich text box's commands act on the user's selection: the layer keeps it.
        if (rich_ != nullptr) {
            QObject::connect(q_, &QPlainTextEdit::cursorPositionChanged, Context(),
                             [this] { SendSelection(); });
            QObject::connect(q_, &QPlainTextEdit::selectionChanged, Context(),
                             [this] { SendSelection(); });
        }
    }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override {
        q_->setReadOnly(memo_.ReadOnly());
        ApplyWrap();
        ApplyText();
        ApplySelection();
    }
    void Apply(Property p) override {
        if (p == Property::Text || p == Property::Items)
            ApplyText();
        else if (p == Property::ReadOnly)
            q_->setReadOnly(memo_.ReadOnly());
        else if (p == Property::WordWrap)
            ApplyWrap();
        else if (p == Property::Selection)
            ApplySelection();
    }
    void ResyncState() override { ApplyText(); }

private:
    // Positions in the widget's text and bytes of the layer's (lines joined by CR LF).
    static int BytesBefore(const QString& plain, int position) {
        // The text before the position is converted and its bytes are counted, which takes care of
        // line ends and of characters longer than one byte. In "ab", line break, "cd", position 3
        // lies after the break and gives 4, as the break takes two bytes in the layer.
        return static_cast<int>(FromQLines(plain.left(position)).size());
    }
    // The reverse of BytesBefore: 4 bytes of "ab", CR LF, "cd" give position 3 in the widget. An
    // offset outside the text is pulled to its nearest end, so a selection that reaches past the
    // text ends with it.
    static int CharsBefore(const std::string& text, int bytes) {
        const auto n =
            static_cast<std::size_t>(std::clamp(bytes, 0, static_cast<int>(text.size())));
        return static_cast<int>(ToQLines(std::string_view(text).substr(0, n)).size());
    }
    // The widget's selection told to the rich text box once the box holds the widget's text: a
    // cursor moved by typing comes before the typed text reaches the box, whose own signal then
    // tells the selection (an action now would put the box's older text back).
    void SendSelection() {
        if (syncing_ || rich_ == nullptr)
            return;
        const QString plain = q_->toPlainText();
        const std::string text = FromQLines(plain);
        if (text != rich_->Text())
            return;
        const QTextCursor cursor = q_->textCursor();
        const int start = BytesBefore(plain, cursor.selectionStart());
        const int length = BytesBefore(plain, cursor.selectionEnd()) - start;
        // One move of the cursor can raise both the cursor and the selection signal. Once the box
        // holds the selection, the second signal ends here and no further action is run.
        if (rich_->SelStart() == start && rich_->SelLength() == length)
            return;
        ui::Ref<ui::Control> ref = alive_;
        // The text is compared once more when the action runs, because moving the focus may have
        // let a handler change it. The offsets were measured in the captured text and would mark
        // the wrong place in another one.
        Act([ref, text, start, length] {
            auto* r = dynamic_cast<ui::RichEdit*>(ref.get());
            if (r != nullptr && r->Text() == text)
                r->SetSel(start, length);
        });
    }
    // Offsets can be carried over only while the widget and the box hold the same text. When they
    // differ nothing is selected; UpdateAll therefore applies the text before the selection.
    void ApplySelection() {
        if (rich_ == nullptr || FromQLines(q_->toPlainText()) != rich_->Text())
            return;
        const std::string& text = rich_->Text();
        const int start = CharsBefore(text, rich_->SelStart());
        const int end = CharsBefore(text, rich_->SelStart() + rich_->SelLength());
        QTextCursor cursor = q_->textCursor();
        // Leaving an equal selection alone also keeps its direction. Setting it anew puts the
        // anchor at the start and the cursor at the end, which would turn round a selection the
        // user made backwards.
        if (cursor.selectionStart() == start && cursor.selectionEnd() == end)
            return;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        q_->setTextCursor(cursor);
    }
    void ApplyWrap() {
        q_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth
                                             : QPlainTextEdit::NoWrap);
    }
    // Replacing the whole text resets the cursor and the undo history of the widget. As this runs
    // after each change the user makes, it is done only when the layer's text really differs from
    // the one shown.
    void ApplyText() {
        if (FromQLines(q_->toPlainText()) != memo_.Text())
            q_->setPlainText(ToQLines(memo_.Text()));
    }

    ui::Memo& memo_;
    ui::RichEdit* rich_; // the same control when it is a rich text box
    QPlainTextEdit* q_ = nullptr;
};

// ComboBox

class ComboView final : public BoundView {
public:
    ComboView(ui::ComboBox& combo, ViewHost& b, QWidget* parent)
        : BoundView(combo, b), combo_(combo) {
        q_ = new QComboBox(parent);
        SetWidget(q_);
        keepNarrow_ = true;
        // Otherwise pressing Enter would add the typed text to Qt's list, and the widget's indexes
        // would no longer match the layer's items.
        q_->setInsertPolicy(QComboBox::NoInsert);
        q_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Qt sends activated only when the user picks an entry, also when it is the one already
        // chosen, so the layer hears of a repeated choice. Index changes made by ApplyItems and
        // ApplyState do not raise it.
        QObject::connect(q_, &QComboBox::activated, Context(), [this](int index) {
            if (syncing_)
                return;
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, index] {
                if (auto* c = dynamic_cast<ui::ComboBox*>(ref.get()))
                    c->UserSelect(index);
            });
        });
    }
    bool FillsWidth() const override { return !KeepsNarrowWidth(); }

protected:
    // The style comes first: it decides whether there is a line edit, and ApplyState, called from
    // ApplyItems, writes the text only when there is one.
    void ApplyAll() override {
        ApplyStyle();
        ApplyItems();
        KeepDesignedWidth();
    }
    void Apply(Property p) override {
        switch (p) {
        case Property::Items:
            ApplyItems();
            break;
        case Property::Style:
            ApplyStyle();
            ApplyState();
            break;
        case Property::ItemIndex:
        case Property::Text:
            ApplyState();
            break;
        case Property::Bounds:
            KeepDesignedWidth();
            break;
        default:
            break;
        }
    }
    void ResyncState() override { ApplyState(); }

private:
    // Turning editing on makes Qt create a new line edit, so it has to be registered and connected
    // each time. The early return keeps the present line edit and its single connection when the
    // style still asks for the same kind. The old one must be unregistered before setEditable
    // deletes it.
    void ApplyStyle() {
        bool editable = combo_.Style() == ui::ComboStyle::DropDown;
        if (q_->isEditable() == editable)
            return;
        if (q_->lineEdit())
            RemoveInnerWidget(q_->lineEdit()); // the combo box deletes it
        q_->setEditable(editable);
        if (!editable)
            return;
        QLineEdit* line = q_->lineEdit();
        AddInnerWidget(line);
        QObject::connect(line, &QLineEdit::textEdited, Context(), [this](const QString& text) {
            if (syncing_)
                return;
            std::string value = FromQ(text);
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, value] {
                if (ui::Control* c = ref.get())
                    c->UserSetText(value);
            });
        });
    }
    // Clearing and filling the list moves Qt's current index and, in an editable box, the text.
    // ApplyState puts both back to what the layer says.
    void ApplyItems() {
        q_->clear();
        for (const std::string& item : combo_.Items())
            q_->addItem(ToQ(item));
        ApplyState();
    }
    // The index goes before the text, because setting the index overwrites the line edit. With an
    // index of -1 and the typed text "abc", setting the index empties the field and the second
    // step restores "abc".
    void ApplyState() {
        if (q_->currentIndex() != combo_.ItemIndex())
            q_->setCurrentIndex(combo_.ItemIndex());
        if (q_->isEditable() && FromQ(q_->currentText()) != combo_.Text())
            q_->setEditText(ToQ(combo_.Text()));
    }

    ui::ComboBox& combo_;
    QComboBox* q_ = nullptr;
};

// ListBox

class ListView final : public BoundView {
public:
    ListView(ui::ListBox& list, ViewHost& b, QWidget* parent) : BoundView(list, b), list_(list) {
        q_ = new QListWidget(parent);
        SetWidget(q_);
        // The list is a scroll area whose content is drawn, and whose mouse events arrive, in a
        // child widget. Registering that child lets it lead to this view as well.
        AddInnerWidget(q_->viewport());
        QObject::connect(q_, &QListWidget::currentRowChanged, Context(), [this](int row) {
            // The signal also comes when the rows are cleared or set by the program, which the
            // flag filters out. A row the layer already has selected needs no action.
            if (syncing_ || row == list_.ItemIndex())
                return;
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, row] {
                if (auto* c = dynamic_cast<ui::ListBox*>(ref.get()))
                    c->UserSelect(row);
            });
        });
        QObject::connect(q_, &QListWidget::itemDoubleClicked, Context(), [this] {
            ui::Ref<ui::Control> ref = alive_;
            Act([ref] {
                if (ui::Control* c = ref.get())
                    c->DblClick();
            });
        });
    }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override { ApplyItems(); }
    void Apply(Property p) override {
        if (p == Property::Items)
            ApplyItems();
        else if (p == Property::ItemIndex)
            ApplyIndex();
    }
    void ResyncState() override { ApplyIndex(); }

private:
    // Clearing the list loses Qt's current row, so the layer's index is applied again after
    // filling. The signals raised on the way are ignored, since this runs inside Update or
    // UpdateAll.
    void ApplyItems() {
        q_->clear();
        for (const std::string& item : list_.Items())
            q_->addItem(ToQ(item));
        ApplyIndex();
    }
    void ApplyIndex() {
        if (q_->currentRow() != list_.ItemIndex())
            q_->setCurrentRow(list_.ItemIndex());
    }

    ui::ListBox& list_;
    QListWidget* q_ = nullptr;
};

// TreeView

class TreeWidgetView final : public BoundView {
public:
    TreeWidgetView(ui::TreeView& tree, ViewHost& b, QWidget* parent)
        : BoundView(tree, b), tree_(tree) {
        q_ = new QTreeWidget(parent);
        q_->setHeaderHidden(true);
        SetWidget(q_);
        AddInnerWidget(q_->viewport());
        QObject::connect(q_, &QTreeWidget::currentItemChanged, Context(),
                         [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                             if (syncing_ || item == nullptr)
                                 return;
                             // Items carry their position in the layer's node list and not a node
                             // pointer. The position is turned into a node only when the action
                             // runs, so a node deleted by a focus handler in the meantime is not
                             // reached through a stale pointer.
                             const int position = item->data(0, Qt::UserRole).toInt();
                             ui::Ref<ui::Control> ref = alive_;
                             Act([ref, position] {
                                 if (auto* t = dynamic_cast<ui::TreeView*>(ref.get()))
                                     t->UserSelect(t->NodeAt(position));
                             });
                         });
        // Shared by the expand and collapse signals, which differ only in the new state. The node
        // is looked up by position as for a selection, and nothing happens when the position no
        // longer leads to one.
        const auto expansion = [this](QTreeWidgetItem* item, bool expanded) {
            if (syncing_ || item == nullptr)
                return;
            const int position = item->data(0, Qt::UserRole).toInt();
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, position, expanded] {
                if (auto* t = dynamic_cast<ui::TreeView*>(ref.get()))
                    if (ui::TreeNode* n = t->NodeAt(position))
                        n->SetExpanded(expanded);
            });
        };
        QObject::connect(q_, &QTreeWidget::itemExpanded, Context(),
                         [expansion](QTreeWidgetItem* item) { expansion(item, true); });
        QObject::connect(q_, &QTreeWidget::itemCollapsed, Context(),
                         [expansion](QTreeWidgetItem* item) { expansion(item, false); });
    }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override {
        ApplyNodes();
        KeepWidth();
    }
    void Apply(Property p) override {
        if (p == Property::Items)
            ApplyNodes();
        else if (p == Property::ItemIndex)
            ApplySelection();
        else if (p == Property::Bounds)
            KeepWidth();
    }
    void ResyncState() override { ApplySelection(); }

private:
    // A tree is never narrower than its window made it: the window measured its nodes.
    void KeepWidth() {
        // A tree of width 250 gets a minimum of 250, one of 600 gets 400. Only the minimum is set,
        // so the layout may still make the tree wider; without a width the minimum stays as it
        // was.
        if (tree_.Width() > 0)
            q_->setMinimumWidth(std::min(tree_.Width(), kTreeMostWidth));
    }
    static constexpr int kTreeMostWidth = 400;

    // The index in Nodes() is used three times: for the node, for items_ and for the data stored
    // in the item, so all three must come from the same pass. A parent is searched among the items
    // made so far, which relies on parents standing before their children; a node whose parent is
    // not found becomes a top-level item.
    void ApplyNodes() {
        syncing_ = true;
        q_->clear();
        items_.clear();
        const auto nodes = tree_.Nodes();
        std::vector<std::pair<const ui::TreeNode*, QTreeWidgetItem*>> made;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const ui::TreeNode* n = nodes[i];
            QTreeWidgetItem* parent = nullptr;
            for (const auto& [node, item] : made)
                if (node == n->Parent())
                    parent = item;
            auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(q_);
            item->setText(0, ToQ(n->Text()));
            item->setData(0, Qt::UserRole, static_cast<int>(i));
            made.emplace_back(n, item);
            items_.push_back(item);
        }
        // Expansion waits for a second pass, when all items are in the widget and have their
        // children.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            items_[i]->setExpanded(nodes[i]->Expanded());
        syncing_ = false;
        ApplySelection();
    }
    // A position outside the list means no selection and clears the current item. The method
    // raises syncing_ itself, because ApplyNodes has already lowered it when it calls here.
    void ApplySelection() {
        const int position = tree_.PositionOf(tree_.Selected());
        QTreeWidgetItem* want = position >= 0 && position < static_cast<int>(items_.size())
                                    ? items_[static_cast<std::size_t>(position)]
                                    : nullptr;
        if (q_->currentItem() == want)
            return;
        syncing_ = true;
        q_->setCurrentItem(want);
        syncing_ = false;
    }

    ui::TreeView& tree_;
    QTreeWidget* q_ = nullptr;
    std::vector<QTreeWidgetItem*> items_;
};

// CheckBox and RadioButton

template <class UiClass, class QtClass> class CheckView final : public BoundView {
public:
    CheckView(UiClass& check, ViewHost& b, QWidget* parent) : BoundView(check, b), check_(check) {
        q_ = new QtClass(parent);
        SetWidget(q_);
        if constexpr (std::is_same_v<QtClass, QRadioButton>)
            q_->setAutoExclusive(false); // the layer unchecks the others
        ForwardClicks(q_);
    }

protected:
    void ApplyAll() override {
        q_->setText(ToQ(check_.Caption()));
        ApplyCheck();
    }
    void Apply(Property p) override {
        if (p == Property::Text)
            q_->setText(ToQ(check_.Caption()));
        else if (p == Property::Checked)
            ApplyCheck();
    }
    // Qt changes the button before it reports the click. A chosen radio button that is clicked
    // again is unchecked by Qt, as exclusivity is off; if the layer still has it chosen, this
    // checks it again. The same undoes a check the layer refused.
    void ResyncState() override { ApplyCheck(); }
    void ApplyCheck() {
        if constexpr (std::is_same_v<UiClass, ui::CheckBox>) {
            const ui::CheckBoxState s = check_.State();
            // The third state is allowed only while the layer is in it. Were it left on, the
            // user's clicks would step through the grey state as well.
            q_->setTristate(s == ui::CheckBoxState::Grayed);
            q_->setCheckState(s == ui::CheckBoxState::Grayed    ? Qt::PartiallyChecked
                              : s == ui::CheckBoxState::Checked ? Qt::Checked
                                                                : Qt::Unchecked);
        } else {
            q_->setChecked(check_.Checked());
        }
    }

private:
    UiClass& check_;
    QtClass* q_ = nullptr;
};

// RadioGroup

class RadioGroupView final : public BoundView {
public:
    RadioGroupView(ui::RadioGroup& group, ViewHost& b, QWidget* parent)
        : BoundView(group, b), group_(group) {
        q_ = new QGroupBox(parent);
        SetWidget(q_);
        grid_ = new QGridLayout(q_);
    }
    // The keyboard focus belongs on a button and not on the frame: the chosen one, or the first
    // when none is chosen or the index does not fit the buttons. Only a group without items falls
    // back to the frame.
    QWidget* FocusWidget() const override {
        int i = group_.ItemIndex();
        if (i >= 0 && i < static_cast<int>(buttons_.size()))
            return buttons_[static_cast<size_t>(i)];
        return buttons_.empty() ? widget_ : buttons_.front();
    }

protected:
    void ApplyAll() override {
        q_->setTitle(ToQ(group_.Caption()));
        ApplyItems();
    }
    void Apply(Property p) override {
        if (p == Property::Text)
            q_->setTitle(ToQ(group_.Caption()));
        else if (p == Property::Items)
            ApplyItems();
        else if (p == Property::ItemIndex)
            ApplyIndex();
    }
    void ResyncState() override { ApplyIndex(); }

private:
    void ApplyItems() {
        // The old buttons live on until the event loop deletes them, so they are unregistered,
        // taken out of the grid and hidden at once to make room for the new ones.
        for (QRadioButton* r : buttons_) {
            RemoveInnerWidget(r);
            grid_->removeWidget(r);
            r->hide();
            r->deleteLater(); // it may be the button whose click changed the items
        }
        buttons_.clear();
        int columns = std::max(1, group_.Columns());
        int count = group_.Items().Count();
        // Rounds up so that all items fit. Five items in two columns give (5 + 2 - 1) / 2 = 3
        // rows, and the grid is filled downwards: items 0 to 2 stand in the first column, 3 and 4
        // in the second.
        int rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            auto* r = new QRadioButton(ToQ(group_.Items()[i]), q_);
            r->setAutoExclusive(false);
            AddInnerWidget(r);
            grid_->addWidget(r, rows ? i % rows : 0, rows ? i / rows : 0);
            // The captured index stays right because the buttons are made anew whenever the items
            // change. The layer decides which item is chosen, and ResyncState then sets the check
            // marks of the whole group.
            QObject::connect(r, &QAbstractButton::clicked, Context(), [this, i] {
                if (syncing_)
                    return;
                ui::Ref<ui::Control> ref = alive_;
                Act([ref, i] {
                    if (auto* g = dynamic_cast<ui::RadioGroup*>(ref.get()))
                        g->SetItemIndex(i);
                });
            });
            buttons_.push_back(r);
        }
        ApplyIndex();
    }
    void ApplyIndex() {
        bool focused = false;
        for (size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->setChecked(static_cast<int>(i) == group_.ItemIndex());
            // Notes whether the focus is inside the group at all. Only then is it moved to the
            // chosen button, so a choice made by the program does not pull the focus away from
            // another control.
            focused = focused || buttons_[i]->hasFocus();
        }
        // The focus frame follows the choice made with the arrows.
        if (QWidget* w = FocusWidget(); focused && w != widget_)
            w->setFocus(Qt::OtherFocusReason);
    }

    ui::RadioGroup& group_;
    QGroupBox* q_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<QRadioButton*> buttons_;
};

// Button and BitBtn

class ButtonView final : public BoundView {
public:
    ButtonView(ui::Button& button, ViewHost& b, QWidget* parent)
        : BoundView(button, b), button_(button) {
        q_ = new QPushButton(parent);
        SetWidget(q_);
        // In a dialog Qt lets a button with this setting become the default one when it gets the
        // focus. Switched off, the layer's Default property alone decides.
        q_->setAutoDefault(false);
        ForwardClicks(q_);
    }

protected:
    void ApplyAll() override {
        q_->setText(ToQ(button_.Caption()));
        q_->setDefault(button_.Default());
        ApplyGlyph();
        ApplyWidth();
    }
    void Apply(Property p) override {
        if (p == Property::Text)
            q_->setText(ToQ(button_.Caption()));
        else if (p == Property::Default)
            q_->setDefault(button_.Default());
        else if (p == Property::Glyph)
            ApplyGlyph();
        else if (p == Property::Bounds)
            ApplyWidth();
    }

private:
    void ApplyGlyph() {
        if (auto* bit = dynamic_cast<ui::BitBtn*>(&button_))
            q_->setIcon(ProgramIcon(bit->Glyph()));
    }
    // A button of width 75 gets a minimum of 75, one of 300 gets 240. As it is only a minimum, a
    // longer caption can still widen the button.
    void ApplyWidth() {
        if (button_.Width() > 0)
            q_->setMinimumWidth(std::min(button_.Width(), 240));
    }

    ui::Button& button_;
    QPushButton* q_ = nullptr;
};

// SpeedButton

class SpeedButtonView final : public BoundView {
public:
    SpeedButtonView(ui::SpeedButton& button, ViewHost& b, QWidget* parent)
        : BoundView(button, b), button_(button) {
        q_ = new QToolButton(parent);
        SetWidget(q_);
        // A click on such a button does not make Qt move the focus to it, so the field in use
        // keeps the focus as far as Qt is concerned.
        q_->setFocusPolicy(Qt::NoFocus);
        ForwardClicks(q_);
    }

protected:
    void ApplyAll() override {
        q_->setText(ToQ(button_.Caption()));
        ApplyGlyph();
        q_->setAutoRaise(button_.Flat());
        ApplyDown();
    }
    void Apply(Property p) override {
        // The button style depends on whether there is a caption and whether there is an icon, so
        // a change of either one has to go through ApplyGlyph.
        if (p == Property::Text || p == Property::Glyph) {
            q_->setText(ToQ(button_.Caption()));
            ApplyGlyph();
        } else if (p == Property::Flat) {
            q_->setAutoRaise(button_.Flat());
        } else if (p == Property::Down) {
            ApplyDown();
        }
    }
    void ResyncState() override { ApplyDown(); }

private:
    void ApplyGlyph() {
        QIcon icon = ProgramIcon(button_.Glyph());
        // Picture data takes precedence over the named glyph, but only if Qt can decode it;
        // otherwise the icon found by name stays.
        if (const auto& bytes = button_.GlyphPicture(); !bytes.empty()) {
            QPixmap picture;
            if (picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size())))
                icon = QIcon(picture);
        }
        q_->setIcon(icon);
        if (icon.isNull())
            q_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        else if (button_.Caption().empty())
            q_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        else
            q_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    void ApplyDown() {
        // Qt ignores setChecked on a button that is not checkable, so this has to come first. A
        // button with group index 0 cannot stay down.
        q_->setCheckable(button_.GroupIndex() != 0);
        q_->setChecked(button_.Down());
    }

    ui::SpeedButton& button_;
    QToolButton* q_ = nullptr;
};

// Panels, group boxes, tool bars and tab sheets: containers with a nested layout.

class PageControlView;

class ContainerView final : public BoundView {
public:
    ContainerView(ui::Control& c, ViewHost& b, QWidget* parent) : BoundView(c, b) {
        if (dynamic_cast<ui::GroupBox*>(&c)) {
            group_ = new QGroupBox(parent);
            SetWidget(group_);
        } else if (dynamic_cast<ui::TabSheet*>(&c)) {
            SetWidget(new QWidget(parent));
        } else {
            auto* frame = new QFrame(parent);
            if (dynamic_cast<ui::Panel*>(&c)) {
                frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
                caption_ = new QLabel(frame);
                caption_->setAlignment(Qt::AlignCenter);
                caption_->setTextFormat(Qt::PlainText);
            }
            SetWidget(frame);
        }
    }
    QWidget* ChildHost() const override { return widget_; }
    QWidget* CaptionWidget() const override { return caption_; }

protected:
    void ApplyAll() override { ApplyCaption(); }
    // Defined after PageControlView, because it calls a method of that class and needs its full
    // definition.
    void Apply(Property p) override;

private:
    void ApplyCaption() {
        if (group_)
            group_->setTitle(ToQ(control_.Caption()));
        if (caption_) {
            // HTML panels: a caption that starts with a tag is rich text.
            const std::string& text = control_.Caption();
            const bool html = !text.empty() && text.front() == '<';
            caption_->setTextFormat(html ? Qt::RichText : Qt::PlainText);
            caption_->setText(ToQ(html ? text : StripAccelerators(text)));
        }
    }

    QGroupBox* group_ = nullptr;
    QLabel* caption_ = nullptr;
};

// PageControl: the tab sheets as tabs.

class PageControlView final : public BoundView {
public:
    PageControlView(ui::PageControl& pages, ViewHost& b, QWidget* parent)
        : BoundView(pages, b), pages_(pages) {
        q_ = new QTabWidget(parent);
        SetWidget(q_);
        AddInnerWidget(q_->tabBar());
        QObject::connect(q_, &QTabWidget::currentChanged, Context(), [this](int index) {
            // Adding and removing tabs in SyncTabs changes the current page too, and an empty tab
            // widget reports -1. Neither is a choice of the user, and nor is a page the layer
            // already has active.
            if (syncing_ || index < 0 || index == pages_.ActivePageIndex())
                return;
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, index] {
                if (auto* pc = dynamic_cast<ui::PageControl*>(ref.get()))
                    pc->UserSelectPage(index);
            });
        });
    }
    QWidget* ChildHost() const override { return q_; }
    QWidget* FocusWidget() const override { return q_->tabBar(); }
    bool FillsWidth() const override { return true; }
    // The form's view is needed to find the widgets of the sheets, and it becomes known only here.
    // Until the first layout SyncTabs does nothing, which is why this class has no ApplyAll.
    void Arranged(FormView& form) override {
        form_ = &form;
        syncing_ = true;
        SyncTabs();
        syncing_ = false;
    }
    // A sheet's caption or visibility changed.
    void SheetChanged() {
        // The call comes from the view of a sheet, whose own flag does not cover this view.
        // Without setting it here, the tab changes below would be taken for the user's.
        syncing_ = true;
        SyncTabs();
        syncing_ = false;
    }

protected:
    void Apply(Property p) override {
        if (p == Property::ActivePage || p == Property::Parent)
            SyncTabs();
    }
    void ResyncState() override { SyncTabs(); }

private:
    void SyncTabs() {
        if (!form_)
            return;
        // The tabs are rebuilt only when their number or one of their page widgets differs from
        // the layer's sheets, since a rebuild changes the current page on the way.
        bool same = q_->count() == pages_.PageCount();
        for (int i = 0; same && i < pages_.PageCount(); ++i)
            same = q_->widget(i) == form_->WidgetOf(pages_.Pages(i));
        if (!same) {
            // Removing a tab does not delete its page, so the sheets' widgets and all they hold
            // survive and can be added again.
            while (q_->count() > 0)
                q_->removeTab(0);
            for (int i = 0; i < pages_.PageCount(); ++i)
                if (QWidget* page = form_->WidgetOf(pages_.Pages(i)))
                    q_->addTab(page, QString());
        }
        for (int i = 0; i < pages_.PageCount() && i < q_->count(); ++i) {
            ui::TabSheet* sheet = pages_.Pages(i);
            q_->setTabText(i, ToQ(sheet->Caption()));
            q_->setTabVisible(i, sheet->TabVisible() && sheet->Visible());
        }
        // Comes last, because adding tabs and hiding them can make Qt switch to another page.
        // Without an active page in the layer, Qt's choice is left as it is.
        if (q_->currentIndex() != pages_.ActivePageIndex() && pages_.ActivePageIndex() >= 0)
            q_->setCurrentIndex(pages_.ActivePageIndex());
    }

    ui::PageControl& pages_;
    QTabWidget* q_ = nullptr;
    FormView* form_ = nullptr;
};

void ContainerView::Apply(Property p) {
    if (p == Property::Text)
        ApplyCaption();
    // A sheet's caption and visibility are shown by the tab, which belongs to the parent's view.
    // If the parent has no view, or one of another class, the cast gives null and nothing is done.
    if ((p == Property::Text || p == Property::Visible) && dynamic_cast<ui::TabSheet*>(&control_))
        if (auto* pc = dynamic_cast<PageControlView*>(bridge_.ViewOf(control_.Parent())))
            pc->SheetChanged();
}

// DateTimePicker

class DateView final : public BoundView {
public:
    DateView(ui::DateTimePicker& picker, ViewHost& b, QWidget* parent)
        : BoundView(picker, b), picker_(picker) {
        q_ = new DateEditor(parent);
        SetWidget(q_);
        q_->setMinimumDate(QDate(1899, 12, 30));
        // The signal also comes when the date is set by the program, so the flag is needed here.
        // After the action ResyncState writes the layer's date back, which replaces a date the
        // layer did not accept.
        QObject::connect(q_, &QDateEdit::dateChanged, Context(), [this](QDate d) {
            if (syncing_ || !d.isValid())
                return;
            core::DateTime value = FromQDate(d, picker_.Date());
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, value] {
                if (auto* p = dynamic_cast<ui::DateTimePicker*>(ref.get()))
                    p->UserSetDate(value);
            });
        });
    }

protected:
    void ApplyAll() override { q_->setDate(ToQDate(picker_.Date())); }
    void Apply(Property p) override {
        if (p == Property::Date)
            q_->setDate(ToQDate(picker_.Date()));
    }
    void ResyncState() override { q_->setDate(ToQDate(picker_.Date())); }

private:
    ui::DateTimePicker& picker_;
    QDateEdit* q_ = nullptr;
};

// MonthCalendar

class CalendarView final : public BoundView {
public:
    CalendarView(ui::MonthCalendar& calendar, ViewHost& b, QWidget* parent)
        : BoundView(calendar, b), calendar_(calendar) {
        q_ = new QCalendarWidget(parent);
        SetWidget(q_);
        q_->setLocale(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
        q_->setFirstDayOfWeek(Qt::Monday);
        q_->setMinimumDate(QDate(1899, 12, 30));
        // The calendar is built of several widgets, among them the day table and the navigation
        // buttons. Registering them all means that the focus in one of them leads to this view.
        for (QWidget* inner : q_->findChildren<QWidget*>())
            AddInnerWidget(inner);
        // Changes of the selection come from the keyboard as well as from the mouse and set the
        // date. When the layer already has that day no action is sent.
        QObject::connect(q_, &QCalendarWidget::selectionChanged, Context(), [this] {
            if (syncing_)
                return;
            core::DateTime day = FromQDate(q_->selectedDate());
            if (day == calendar_.Date())
                return;
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, day] {
                if (auto* c = dynamic_cast<ui::MonthCalendar*>(ref.get()))
                    c->SetDate(day);
            });
        });
        // A click on a day is reported separately and is passed on even when the day was already
        // selected. A click on a new day can therefore lead to two actions: first the changed
        // date, then the chosen day.
        QObject::connect(q_, &QCalendarWidget::clicked, Context(), [this](QDate d) {
            if (syncing_)
                return;
            core::DateTime day = FromQDate(d);
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, day] {
                if (auto* c = dynamic_cast<ui::MonthCalendar*>(ref.get()))
                    c->UserSelectDay(day);
            });
        });
    }

protected:
    void ApplyAll() override {
        ApplyLook();
        ResyncState();
    }
    void Apply(Property p) override {
        if (p == Property::Date)
            ResyncState();
        else if (p == Property::Text)
            ApplyLook();
    }
    // Setting the date raises selectionChanged, so this must run with syncing_ set, as it does
    // from Act, Update and UpdateAll.
    void ResyncState() override { q_->setSelectedDate(ToQDate(calendar_.Date())); }

private:
    void ApplyLook() {
        const ui::CalendarLook& look = calendar_.Look();
        // The heading text serves only as a switch: if there is one, Qt shows its own ISO week
        // numbers at the side.
        q_->setVerticalHeaderFormat(look.WeekHeading.empty() ? QCalendarWidget::NoVerticalHeader
                                                             : QCalendarWidget::ISOWeekNumbers);
        if (look.WeekendColor != ui::clDefault) {
            QTextCharFormat weekend;
            weekend.setForeground(ToQColor(look.WeekendColor));
            q_->setWeekdayTextFormat(Qt::Saturday, weekend);
            q_->setWeekdayTextFormat(Qt::Sunday, weekend);
        }
    }

    ui::MonthCalendar& calendar_;
    QCalendarWidget* q_ = nullptr;
};

// ProgressBar

class ProgressView final : public BoundView {
public:
    ProgressView(ui::ProgressBar& bar, ViewHost& b, QWidget* parent)
        : BoundView(bar, b), bar_(bar) {
        q_ = new QProgressBar(parent);
        SetWidget(q_);
        q_->setAlignment(Qt::AlignCenter);
        q_->setTextVisible(false);
    }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override {
        ApplyRange();
        ApplyColor();
        ApplyText();
        KeepDesignedWidth();
    }
    void Apply(Property p) override {
        if (p == Property::Range || p == Property::Position)
            ApplyRange();
        else if (p == Property::BarColor || p == Property::Color)
            ApplyColor();
        else if (p == Property::Text)
            ApplyText();
    }

private:
    // A bar with a caption shows it over the bar (the session countdown); others show no text.
    void ApplyText() {
        const QString text = ToQ(bar_.Caption());
        // The caption is used as Qt's format string, in which %p, %v and %m stand for the
        // percentage, the value and the number of steps.
        q_->setFormat(text);
        q_->setTextVisible(!text.isEmpty());
    }
    void ApplyRange() {
        // Qt shows an empty range as a busy indicator; the platform shows an empty bar.
        if (bar_.Max() > bar_.Min())
            q_->setRange(bar_.Min(), bar_.Max());
        else
            q_->setRange(0, 1);
        // The range has to be set before the value, because QProgressBar ignores a value outside
        // its range: going from 0..10 to 0..100 with position 50 would otherwise lose the
        // position. For an empty range such as 5..5 the bar runs from 0 to 1 and stays at 0.
        q_->setValue(bar_.Max() > bar_.Min() ? bar_.Position() : 0);
    }
    // An empty style sheet returns the bar to the look of the platform. The background rule is
    // added only along with a bar colour, because the sheet is used only then; a changed
    // background colour alone has no effect here while the bar colour is the default.
    void ApplyColor() {
        if (bar_.BarColor() == ui::clDefault) {
            q_->setStyleSheet(QString());
            return;
        }
        QString sheet = QStringLiteral("QProgressBar::chunk { background-color: %1; }")
                            .arg(ToQColor(bar_.BarColor()).name());
        if (bar_.GetColor() != ui::clDefault)
            sheet += QStringLiteral(" QProgressBar { background-color: %1; }")
                         .arg(ToQColor(bar_.GetColor()).name());
        q_->setStyleSheet(sheet);
    }

    ui::ProgressBar& bar_;
    QProgressBar* q_ = nullptr;
};

// Image

class ImageView final : public BoundView {
public:
    ImageView(ui::Image& image, ViewHost& b, QWidget* parent) : BoundView(image, b), image_(image) {
        q_ = new QLabel(parent);
        SetWidget(q_);
        q_->setAlignment(Qt::AlignCenter);
        // Without tracking Qt reports mouse moves only while a button is held down, and
        // OnMouseMove would miss the others.
        q_->setMouseTracking(true);
        q_->installEventFilter(new MouseWatch(q_, [this](QMouseEvent* e) { Mouse(e); }));
        q_->installEventFilter(new WheelWatch(q_, [this](QWheelEvent* e) { return Wheel(e); }));
    }

protected:
    void ApplyAll() override { ApplyPicture(); }
    void Apply(Property p) override {
        if (p == Property::Picture || p == Property::Bounds)
            ApplyPicture();
    }

private:
    // Goes through Deliver and not Act, so the mouse does not move the focus to the image. Events
    // without a handler are not delivered at all, which spares the work after an event for each
    // move of the mouse. Positions are relative to the widget and lose their fraction: 12.7
    // becomes 12.
    void Mouse(QMouseEvent* e) {
        const int x = static_cast<int>(e->position().x());
        const int y = static_cast<int>(e->position().y());
        const ui::ShiftState shift = ShiftStateOf(static_cast<int>(e->modifiers()));
        const int button = e->button() == Qt::RightButton    ? ui::mbRight
                           : e->button() == Qt::MiddleButton ? ui::mbMiddle
                                                             : ui::mbLeft;
        ui::Image* image = &image_;
        if (e->type() == QEvent::MouseButtonPress && image_.OnMouseDown)
            bridge_.Deliver(image, [=] {
                if (image->OnMouseDown)
                    image->OnMouseDown(*image, button, shift, x, y);
            });
        else if (e->type() == QEvent::MouseMove && image_.OnMouseMove)
            bridge_.Deliver(image, [=] {
                if (image->OnMouseMove)
                    image->OnMouseMove(*image, shift, x, y);
            });
        else if (e->type() == QEvent::MouseButtonRelease && image_.OnMouseUp)
            bridge_.Deliver(image, [=] {
                if (image->OnMouseUp)
                    image->OnMouseUp(*image, button, shift, x, y);
            });
    }

    // The result tells whether the event was taken. Without a handler, or when the wheel moved
    // only sideways and the vertical delta is 0, it is false and the event is not used up here.
    bool Wheel(QWheelEvent* e) {
        if (!image_.OnMouseWheel)
            return false;
        const int delta = e->angleDelta().y();
        if (delta == 0)
            return false;
        const ui::ShiftState shift = ShiftStateOf(static_cast<int>(e->modifiers()));
        ui::Image* image = &image_;
        bridge_.Deliver(image, [=] {
            if (image->OnMouseWheel)
                image->OnMouseWheel(*image, delta, shift);
        });
        return true;
    }

    // A missing width or height counts as 32. The image's own bytes go before the named resource,
    // and bytes Qt cannot decode leave the label empty. An icon is asked for as a square of the
    // smaller side, so an area of 40 by 24 gets one of 24 by 24.
    void ApplyPicture() {
        int w = image_.Width() > 0 ? image_.Width() : 32;
        int h = image_.Height() > 0 ? image_.Height() : 32;
        QPixmap pixmap;
        if (!image_.Bytes().empty())
            pixmap.loadFromData(image_.Bytes().data(), static_cast<uint>(image_.Bytes().size()));
        else if (!image_.Resource().empty())
            pixmap = ProgramIcon(image_.Resource()).pixmap(std::min(w, h), std::min(w, h));
        q_->setScaledContents(image_.Stretch());
        q_->setPixmap(pixmap);
        if (image_.Stretch()) {
            q_->setMinimumSize(std::min(w, 64), std::min(h, 64));
            // Lifts the limits that setFixedSize left behind if the image was not stretched
            // before; otherwise it could not grow with its layout.
            q_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            q_->setFixedSize(w, h);
        }
    }

    ui::Image& image_;
    QLabel* q_ = nullptr;
};

// StatusBar

class StatusBarView final : public BoundView {
public:
    StatusBarView(ui::StatusBar& bar, ViewHost& b, QWidget* parent) : BoundView(bar, b), bar_(bar) {
        q_ = new QStatusBar(parent);
        q_->setSizeGripEnabled(false);
        SetWidget(q_);
    }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override { ApplyPanels(); }
    void Apply(Property p) override {
        if (p == Property::Panels)
            ApplyPanels();
    }

private:
    void ApplyPanels() {
        // The labels are made anew only when the number of panels changes; otherwise just their
        // texts are replaced. They are neither registered nor connected to anything, so they can
        // be deleted at once.
        if (static_cast<int>(labels_.size()) != bar_.PanelCount()) {
            for (QLabel* l : labels_)
                delete l;
            labels_.clear();
            for (int i = 0; i < bar_.PanelCount(); ++i) {
                auto* l = new QLabel(q_);
                l->setTextFormat(Qt::PlainText);
                l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                // The last panel gets no width of its own but the stretch, so it takes what the
                // others leave. A panel of width 100 at a design scale of 1.5 gets a minimum of
                // 150.
                bool last = i + 1 == bar_.PanelCount();
                if (!last)
                    l->setMinimumWidth(
                        static_cast<int>(std::lround(bar_.Panel(i).Width * DesignScale())));
                q_->addWidget(l, last ? 1 : 0);
                labels_.push_back(l);
            }
        }
        for (int i = 0; i < bar_.PanelCount(); ++i)
            labels_[static_cast<size_t>(i)]->setText(ToQ(bar_.Panel(i).Text));
        // A message shown this way covers the panel labels, which Qt brings back when the message
        // is cleared. The panels are therefore kept up to date in both modes.
        if (bar_.SimplePanel())
            q_->showMessage(ToQ(bar_.SimpleText()));
        else
            q_->clearMessage();
    }

    ui::StatusBar& bar_;
    QStatusBar* q_ = nullptr;
    std::vector<QLabel*> labels_;
};

// Controls of classes without a widget of their own.

class PlainView final : public BoundView {
public:
    PlainView(ui::Control& c, ViewHost& b, QWidget* parent) : BoundView(c, b) {
        SetWidget(new QWidget(parent));
    }
};

} // namespace

// The first class that fits wins, and a cast also fits derived classes: a masked edit is taken by
// the test for edits, a rich text box by the one for memos. A class derived from another in the
// list has to be tested before it to get its own view. The new view shows none of the control's
// values until UpdateAll is called.
std::unique_ptr<ControlView> CreateControlView(ui::Control& c, ViewHost& b, QWidget* parent) {
    if (auto* x = dynamic_cast<ui::DBGrid*>(&c))
        return CreateDBGridView(*x, b, parent);
    if (auto* x = dynamic_cast<ui::StringGrid*>(&c))
        return CreateStringGridView(*x, b, parent);
    if (auto* x = dynamic_cast<ui::Label*>(&c))
        return std::make_unique<LabelView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::Edit*>(&c))
        return std::make_unique<EditView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::Memo*>(&c))
        return std::make_unique<MemoView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::ComboBox*>(&c))
        return std::make_unique<ComboView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::ListBox*>(&c))
        return std::make_unique<ListView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::TreeView*>(&c))
        return std::make_unique<TreeWidgetView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::CheckBox*>(&c))
        return std::make_unique<CheckView<ui::CheckBox, QCheckBox>>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::RadioButton*>(&c))
        return std::make_unique<CheckView<ui::RadioButton, QRadioButton>>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::RadioGroup*>(&c))
        return std::make_unique<RadioGroupView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::Button*>(&c))
        return std::make_unique<ButtonView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::SpeedButton*>(&c))
        return std::make_unique<SpeedButtonView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::PageControl*>(&c))
        return std::make_unique<PageControlView>(*x, b, parent);
    // These four share one view, which tells them apart itself and gives the group box a title and
    // the panel a caption label.
    if (dynamic_cast<ui::Panel*>(&c) || dynamic_cast<ui::GroupBox*>(&c) ||
        dynamic_cast<ui::ToolBar*>(&c) || dynamic_cast<ui::TabSheet*>(&c))
        return std::make_unique<ContainerView>(c, b, parent);
    if (auto* x = dynamic_cast<ui::DateTimePicker*>(&c))
        return std::make_unique<DateView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::MonthCalendar*>(&c))
        return std::make_unique<CalendarView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::ProgressBar*>(&c))
        return std::make_unique<ProgressView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::Image*>(&c))
        return std::make_unique<ImageView>(*x, b, parent);
    if (auto* x = dynamic_cast<ui::StatusBar*>(&c))
        return std::make_unique<StatusBarView>(*x, b, parent);
    return std::make_unique<PlainView>(c, b, parent);
}

} // namespace qtfe
