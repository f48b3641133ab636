// The print-fields dialog: run-time check boxes and width boxes, read back by name on OK.
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace analysis {

// AddField builds the boxes at run time and lays the dialog out again on each call, and
// Button1Click turns their state into a PrintFieldsChoice. The mode Spr steers both ends: it
// decides whether a width box is made and later what OK returns, so it must be set before the
// first AddField. A check box and its width box are tied only by the tag inside the name "RxSE" +
// tag, so tags must not repeat. Esc closes without touching Result, so a caller should read Result
// only after mrOk.
RxSpinEdit::RxSpinEdit(ui::Component* owner, std::string name, ui::Control* parent)
    : ui::Edit(owner, std::move(name), parent) {
    SetMaxLength(5);
    // Rewrites the text with the value that is read from it: "0" and "abc" both become "1",
    // "99999" becomes "1000".
    OnExit = [this](ui::Component&) { SetValue(Value()); };
}

int RxSpinEdit::Value() const {
    const auto n = core::TryStrToInt64(core::Trim(Text()));
    if (!n)
        return kMin;
    // The clamp runs in 64 bits before the cast, so the narrowing to int cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(*n, kMin, kMax));
}

void RxSpinEdit::SetValue(int v) {
    SetText(std::to_string(std::clamp(v, kMin, kMax)));
}

// Modes outside this set, such as 0, 8 and 9, make OK return the unticked tags in StrL instead.
bool PrintModeHasFields(int spr) {
    return (spr >= 1 && spr <= 7) || spr == 10;
}

// A subset of the modes with fields: 2 and 7 return a field list without widths.
bool PrintModeHasWidths(int spr) {
    return spr == 1 || (spr >= 3 && spr <= 6) || spr == 10;
}

TInteraktivProd_ModalFrm::TInteraktivProd_ModalFrm(ui::Component* owner)
    : ui::Form(owner, "InteraktivProd_ModalFrm") {
    SetCaption("Да се отпечатат полетата");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);
    RadioGroup1.SetCaption("разположение на страницата");
    RadioGroup1.Items().Add("Portrait");
    RadioGroup1.Items().Add("Landscape");
    RadioGroup1.SetColumns(2);
    RadioGroup1.SetItemIndex(0);
    RadioGroup2.SetCaption("Вид справка ");
    RadioGroup2.Items().Add("Обикновенна");
    RadioGroup2.Items().Add("Счетоводна");
    RadioGroup2.SetColumns(2);
    RadioGroup2.SetItemIndex(0);
    // Hidden until a caller shows it. Relayout tests visibility only when it runs, so show or hide
    // the groups before the last AddField.
    RadioGroup2.SetVisible(false);
    Button1.SetCaption("OK");
    Button1.SetDefault(true);
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    // Esc leaves the dialog without a choice.
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE)
            SetModalResult(ui::mrCancel);
    };
    Relayout();
}

ui::CheckBox& TInteraktivProd_ModalFrm::AddField(const std::string& caption, int tag, bool checked,
                                                 int width) {
    auto& box = Make<ui::CheckBox>("CheckBox" + std::to_string(boxes_.size() + 1), &Fields);
    box.SetCaption(caption);
    box.SetTag(tag);
    box.SetChecked(checked);
    boxes_.push_back(&box);
    // Spr is read here, when the box is added; a box without a width box counts as 100 on OK.
    if (PrintModeHasWidths(Spr)) {
        auto& w = Make<RxSpinEdit>("RxSE" + std::to_string(tag), &Fields);
        w.SetValue(width > 0 ? width : 100);
    }
    Relayout();
    return box;
}

RxSpinEdit* TInteraktivProd_ModalFrm::WidthBox(int tag) const {
    // The cast gives null both for a missing name and for a component of another class.
    return dynamic_cast<RxSpinEdit*>(FindComponent("RxSE" + std::to_string(tag)));
}

// The choices on top, then the fields one a row with their width boxes beside them, in columns
// of at most kRowsPerColumn so that the dialog fits the screen.
void TInteraktivProd_ModalFrm::Relayout() {
    constexpr int kRowsPerColumn = 20;
    ui::RowLayout rows(Fields, 0);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Fills downwards first: the box with index 45 lands in row 5 of column 2.
        const int row = static_cast<int>(i) % kRowsPerColumn;
        const int column = static_cast<int>(i) / kRowsPerColumn;
        RxSpinEdit* w = WidthBox(boxes_[i]->Tag());
        if (w)
            rows.PlaceFree({{boxes_[i], 30}, {w, 6}}, row, column);
        else
            rows.PlaceFree({{boxes_[i], 30}}, row, column);
    }
    rows.SetMinWidth(200);
    // Fields must have its final size here, because its height decides below how many outer rows
    // it takes.
    rows.SizeToFit(Fields);
    ui::RowLayout outer(*this);
    const int choiceRows = outer.RowsFor(48);
    int row = 1;
    if (RadioGroup1.Visible()) {
        outer.PlaceFree({{&RadioGroup1, 28}, {&Button1, 8}}, 0, 0, choiceRows);
        row = choiceRows;
    } else {
        outer.PlaceFree({{&Button1, 8}}, 0);
    }
    if (RadioGroup2.Visible()) {
        outer.PlaceFree({{&RadioGroup2, 28}}, row, 0, choiceRows);
        row += choiceRows;
    }
    outer.PlaceFree({{&Fields, ui::RowLayout::kOwnSize}}, row, 0,
                    std::max(1, outer.RowsFor(Fields.Height())));
    outer.SizeToFit(*this);
}

void TInteraktivProd_ModalFrm::Button1Click() {
    // Starts afresh, so a second OK does not append to the lists of the first.
    Result = PrintFieldsChoice{};
    const bool fields = PrintModeHasFields(Spr);
    const bool widths = PrintModeHasWidths(Spr);
    // Walks the form's components rather than boxes_; the parent test keeps out check boxes that
    // lie outside Fields.
    for (int i = 0; i < ComponentCount(); ++i) {
        const auto* box = dynamic_cast<const ui::CheckBox*>(Components(i));
        if (!box || box->Parent() != &Fields)
            continue;
        if (!fields) {
            if (!box->Checked())
                Result.StrL.push_back(box->Tag());
            continue;
        }
        if (!box->Checked())
            continue;
        Result.PrintPole.push_back(box->Tag());
        if (widths) {
            const RxSpinEdit* w = WidthBox(box->Tag());
            // One width is pushed for each tag pushed, so PrintPole and WPrintPole stay aligned by
            // index.
            Result.WPrintPole.push_back(w ? w->Value() : 100);
        }
    }
    // A negative index, with no choice made, counts as the first item.
    Result.RazpolStr = std::max(0, RadioGroup1.ItemIndex());
    if (Spr == 2)
        Result.VidSpr = std::max(0, RadioGroup2.ItemIndex());
    if (Spr == 3)
        Result.PrnRed = RadioGroup2.ItemIndex() == 0;
    SetModalResult(ui::mrOk);
}

} // namespace analysis
