// Building and showing the program message box.
#include "platform/ui/MessageDialog.h"

#include <algorithm>
#include <array>

#include "platform/ui/Application.h"

namespace ui {

namespace {

// Lays out a modal message form from font measurements and returns the answer its buttons give.
// The button table supplies names, captions, results and glyphs, and its index is also the
// MsgDlgBtn value, so table and enum must keep the same order. CreateMessageDialog measures
// everything first, sizes the form, then makes the icon, label and buttons. MessageDialogPos adds
// help data and position and runs the form, and ShowMessageDialog calls it with no position given.
struct ButtonKind {
    const char* name;
    const char* caption;
    int modalResult;
    const char* glyph;
};

// In the order the buttons appear.
const std::array<ButtonKind, 12> kButtons{{
    {"Yes", "&Да", mrYes, "YES"},
    {"No", "&Не", mrNo, "No"},
    {"OK",
     "О"
     "K",
     mrOk, "Ok"}, // Cyrillic О, Latin K
    {"Cancel", "Отказ", mrCancel, "Cancel"},
    {"Abort", "Прекъсни", mrAbort, "Abort"},
    {"Retry", "Отново", mrRetry, "Retry"},
    {"Ignore", "Продължи", mrIgnore, "Ignore"},
    {"All", "Всички", mrAll, "AllYes"},
    {"NoToAll", "Не за всички", mrNoToAll, "AllNo"},
    {"YesToAll", "Да за всички", mrYesToAll, "AllYes"},
    {"Help", "&Помощ", mrNone, "Help"},
    {"Close", "Затвори", mrClose, ""},
}};

// Indexed by MsgDlgType, so the order must follow that enum. The last entry belongs to mtCustom,
// which gets no icon.
const char* const kIcons[] = {"Warning", "Error", "Information", "Confirmation", ""};

// value * numerator / denominator rounded half away from zero, as the platform scales.
int MulDiv(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so that it cannot overflow int.
    long long p = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    // Half the denominator is added away from zero before the truncating division: 10 * 7 / 4 is
    // (70 + 2) / 4 = 18, and -10 * 7 / 4 gives -18.
    return static_cast<int>(p >= 0 ? (p + half) / denominator : (p - half) / denominator);
}

// Extra width of the buttons with longer captions.
int ExtraWidth(int kind) {
    switch (kind) {
    case mbAbort:
    case mbRetry:
    case mbIgnore:
        return 15;
    case mbNoToAll:
    case mbYesToAll:
        return 20;
    default:
        return 0;
    }
}

// The caption widths (text + 8) per kind, measured once per front end.
int CaptionWidth(const FrontEnd& frontEnd, const Font& font, int kind) {
    static const FrontEnd* measuredBy = nullptr;
    static std::array<int, 12> widths{};
    if (measuredBy != &frontEnd) {
        measuredBy = &frontEnd;
        // -1 marks a kind not measured yet. The first call always comes here because measuredBy
        // starts null, so the initial zeros are never taken for widths.
        widths.fill(-1);
    }
    int& w = widths[static_cast<size_t>(kind)];
    if (w < 0) {
        std::string text = kButtons[static_cast<size_t>(kind)].caption;
        // The & marks the access key and is not drawn as a character, so it must not add to the
        // width.
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        w = frontEnd.MeasureText(font, text, 0).Width + 8;
    }
    return w;
}

// Falls back to a default Font when there is no main form yet or it has no control of that name.
Font DialogFont() {
    if (Form* main = App().MainForm())
        if (Control* c = main->FindControl("SpeedButton2"))
            return c->GetFont();
    return Font{};
}

} // namespace

MessageForm::MessageForm(Component* owner) : Form(owner) {
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(biSystemMenu);
}

const std::string& MessageForm::MessageText() const {
    // Static, so that the returned reference stays valid when the form has no label.
    static const std::string kNone;
    Control* c = FindControl("Message");
    return c ? c->Caption() : kNone;
}

std::vector<Button*> MessageForm::Buttons() const {
    std::vector<Button*> out;
    for (Control* c : Controls())
        if (auto* b = dynamic_cast<Button*>(c))
            out.push_back(b);
    return out;
}

Owned<MessageForm> CreateMessageDialog(const std::string& msg, const std::string& caption,
                                       MsgDlgType type, MsgDlgButtons buttons) {
    auto form = MakeForm<MessageForm>();
    FrontEnd& fe = App().GetFrontEnd();
    Font font = DialogFont();
    form->SetFont(font);

    // Average character size from the 52 Latin letters.
    TextExtent letters =
        fe.MeasureText(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 0);
    // Whole-number average: 312 pixels for the 52 letters give cx = 6. The sizes below are in
    // dialog units, a quarter of cx across and an eighth of the height down. With cx = 6 and cy =
    // 13 the horizontal margin is 12, the vertical margin 13, and a button is 75 by 26 with a gap
    // of 6.
    int cx = letters.Width / 52;
    int cy = letters.Height;
    int horzMargin = MulDiv(8, cx, 4);
    int vertMargin = MulDiv(8, cy, 8);
    int horzSpacing = MulDiv(10, cx, 4);
    int vertSpacing = MulDiv(10, cy, 8);
    int buttonHeight = MulDiv(16, cy, 8);
    int buttonGap = MulDiv(4, cx, 4);
    int buttonWidth = MulDiv(50, cx, 4);
    int count = 0;
    int extra = 0;
    for (int b = 0; b < static_cast<int>(kButtons.size()); ++b)
        if (buttons.Has(static_cast<MsgDlgBtn>(b))) {
            ++count;
            extra += ExtraWidth(b);
            // All buttons share the width of the widest caption; ExtraWidth is added on top for
            // each button.
            buttonWidth = std::max(buttonWidth, CaptionWidth(fe, font, b));
        }

    TextExtent text = fe.MeasureText(font, msg, App().Screen().Width / 2);
    bool hasIcon = type != mtCustom;
    int textLeft = horzMargin;
    int textAreaWidth = text.Width;
    int textHeight = text.Height;
    if (hasIcon) {
        // 32 is the icon's side, as in its SetBounds below. The text moves right by it, and the
        // height is at least 32 so that the buttons stay clear of the icon under a one-line text.
        textLeft += 32 + horzSpacing;
        textAreaWidth += 32 + horzSpacing;
        textHeight = std::max(textHeight, 32);
    }
    // Must equal what the button loop below lays out. Abort, Retry and Ignore at width 75 and gap
    // 6 take 225 + 12 + 45 = 282. With no buttons the row is 0, not a negative gap.
    int rowWidth = count > 0 ? buttonWidth * count + buttonGap * (count - 1) + extra : 0;
    int clientWidth = std::max(textAreaWidth, rowWidth) + 2 * horzMargin;
    int clientHeight = buttonHeight + textHeight + vertSpacing + 2 * vertMargin;
    ScreenSize screen = App().Screen();
    form->SetBounds((screen.Width - clientWidth) / 2, (screen.Height - clientHeight) / 2,
                    clientWidth, clientHeight);
    form->SetPosition(FormPosition::ScreenCenter);
    // An error box given the program's usual caption is titled "Грешка" instead; other captions
    // stay. The literal has to match kProgramCaption or the swap no longer happens.
    form->SetCaption(type == mtError && caption == "PELVA '98" ? std::string("Грешка") : caption);

    if (hasIcon) {
        Image& icon = form->Make<Image>("Image");
        icon.SetBounds(horzMargin, vertMargin, 32, 32);
        icon.SetResource(kIcons[type]);
    }
    Label& label = form->Make<Label>("Message");
    label.SetWordWrap(true);
    label.SetBounds(textLeft, vertMargin, text.Width, text.Height);
    label.SetCaption(msg);

    // The last choice in each chain may be missing from the set, and then no button gets that
    // role. With OK alone, OK is both default and cancel. With Abort, Retry and Ignore, Retry is
    // the default and there is no cancel button.
    MsgDlgBtn defaultKind = buttons.Has(mbOK) ? mbOK : buttons.Has(mbYes) ? mbYes : mbRetry;
    MsgDlgBtn cancelKind = buttons.Has(mbCancel) ? mbCancel : buttons.Has(mbNo) ? mbNo : mbOK;
    int x = (clientWidth - rowWidth) / 2;
    int y = vertMargin + textHeight + vertSpacing;
    for (int b = 0; b < static_cast<int>(kButtons.size()); ++b) {
        if (!buttons.Has(static_cast<MsgDlgBtn>(b)))
            continue;
        const ButtonKind& kind = kButtons[static_cast<size_t>(b)];
        BitBtn& button = form->Make<BitBtn>(kind.name);
        button.SetCaption(kind.caption);
        button.SetModalResult(kind.modalResult);
        button.SetGlyph(kind.glyph);
        int width = buttonWidth + ExtraWidth(b);
        button.SetBounds(x, y, width, buttonHeight);
        x += width + buttonGap;
        if (b == defaultKind) {
            button.SetDefault(true);
            form->SetActiveControl(&button); // Enter answers with the default button
        }
        if (b == cancelKind)
            button.SetCancel(true);
    }
    // A box without a cancel answer waits for one of its buttons: Esc does not end it.
    if (!buttons.Has(cancelKind)) {
        // Key preview shows the form each key before the focused control. Setting key to 0
        // swallows a plain Esc, while Esc with a shift key passes.
        form->SetKeyPreview(true);
        form->OnKeyDown = [](Component&, int& key, ShiftState shift) {
            if (key == VK_ESCAPE && shift == ssNone)
                key = 0;
        };
    }
    return form;
}

int MessageDialogPos(const std::string& msg, const std::string& caption, MsgDlgType type,
                     MsgDlgButtons buttons, int helpCtx, int x, int y,
                     const std::string& helpFileName) {
    Owned<MessageForm> form = CreateMessageDialog(msg, caption, type, buttons);
    form->SetHelpContext(helpCtx);
    form->SetHelpFile(helpFileName);
    if (x >= 0 || y >= 0) {
        // Leaves screen centring so that the given coordinate counts. A coordinate below 0 keeps
        // the centred value that CreateMessageDialog put in the bounds.
        form->SetPosition(FormPosition::Designed);
        if (x >= 0)
            form->SetLeft(x);
        if (y >= 0)
            form->SetTop(y);
    }
    return form->ShowModal();
}

int ShowMessageDialog(const std::string& msg, MsgDlgType type, const std::string& caption,
                      MsgDlgButtons buttons, int helpCtx) {
    // Two negative coordinates keep the ScreenCenter position.
    return MessageDialogPos(msg, caption, type, buttons, helpCtx, -1, -1, "");
}

void ShowPlainMessage(const std::string& text) {
    App().GetFrontEnd().ShowPlainMessage(App().Title(), text);
}

} // namespace ui
