// The free-text line dialog.
#include "documents/TFmtext.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "documents/LineEntry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Keys.h"

namespace documents {

namespace {

// Takes one remark from the user and stores it as a row of the document's lines. EditFreeTextLine
// builds the form, gives it the document date through SDT, shows it modally and writes the row
// only on mrOk. While the form is open, "+" swaps a typed code for its standard text, which
// FillTextPlaceholders completes from SDT, and a double click or F10 picks from the help list. SDT
// therefore has to be set before ShowModal.
constexpr const char* kMonths[12] = {"Януари",    "Февруари", "Март",    "Април",
                                     "Май",       "Юни",      "Юли",     "Август",
                                     "Септември", "Октомври", "Ноември", "Декември"};

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    // Without this test a missing placeholder would pass npos to replace, which throws
    // std::out_of_range.
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
}

// The text cut to the field's size, when the field has one.
std::string Fitted(const data::Field& f, const std::string& text) {
    // A size of 0 means no limit, since cutting to it would empty the text. With a size of 50, a
    // remark of 80 keeps its first 50.
    return f.Size() > 0 ? core::Copy(text, 1, f.Size()) : text;
}

} // namespace

TFmtext::TFmtext(ui::Component* owner) : common::FreeTextLineDialog(owner, "Fmtext") {
    SetCaption("Свободен текст");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(300, 250, 520, 130);
    SDT = core::DateOf(core::Now());
    edtext.SetBounds(10, 15, 495, 22);
    edtext.SetMaxLength(kMaxTyped);
    edtext.SetTabOrder(0);
    OkBtn.SetCaption("OK");
    OkBtn.SetBounds(150, 60, 100, 28);
    OkBtn.SetDefault(true);
    OkBtn.SetModalResult(ui::mrOk);
    Button1.SetCaption("Изход");
    Button1.SetBounds(270, 60, 100, 28);
    Button1.SetCancel(true);
    Button1.SetModalResult(ui::mrCancel);
    FTType.SetVisible(false);
    edtext.OnDblClick = [this](ui::Component&) { edtextDblClick(); };
    edtext.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edtextKeyUp(key); };
    edtext.OnKeyPress = [this](ui::Component&, char32_t& key) { edtextKeyPress(key); };
    SetActiveControl(&edtext);
}

void TFmtext::edtextDblClick() {
    std::string extra, result;
    common::ShowHelpListEx(edtext.Text(), "DBKart", "SvobodenText", "Id", "Text_Text", "",
                           "Text_Text", extra, 4, 801, 876, "Основание", 573, 350, -1, -1, true,
                           "Код@Текст", "", "", "", false, "", "", nullptr, result);
    // An empty result clears the edit, whatever was typed before.
    edtext.SetText(result.empty() ? std::string() : extra);
}

void TFmtext::edtextKeyUp(int& key) {
    if (key == ui::VK_F10)
        edtextDblClick();
}

void TFmtext::edtextKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    // Zeroing the key keeps the "+" itself out of the text, so the edit still holds just the code
    // for the lookup.
    key = 0;
    std::string text;
    if (common::KartNoToName("DBKart", "SvobodenText", "Text_Text", edtext.Text(), text, true))
        edtext.SetText(FillTextPlaceholders(text, SDT));
    // The caret goes behind the last character with nothing selected, so typing continues after
    // the inserted text; an unknown code stays as typed.
    const int end = core::Length(edtext.Text());
    edtext.SetSelection(end, 0);
}

std::string FillTextPlaceholders(const std::string& text, core::DateTime date) {
    const core::DateParts d = core::DecodeDate(date);
    std::string out = text;
    // Months count from 1 and the array from 0, so March (3) reads kMonths[2]. A month outside 1
    // to 12 leaves "^Month^" in place.
    if (d.month >= 1 && d.month <= 12)
        ReplaceFirst(out, "^Month^", kMonths[d.month - 1]);
    ReplaceFirst(out, "^Year^", core::FormatDateTime("yyyy", date) + " г.");
    ReplaceFirst(out, "^DataDoc^", core::FormatDateTime("dd.mm.yyyy", date) + " г.");
    return out;
}

bool EditFreeTextLine(int Sign, data::DataSet& lines, bool append, core::DateTime docDate,
                      ui::Form* owner) {
    ui::Owned<TFmtext> dialog = ui::MakeForm<TFmtext>();
    TFmtext& d = *dialog;
    // Centring example: an owner with top 100 and height 600 and a dialog 130 high give 100 + 300
    // - 65 = 335. Without an owner the constructor's position stays.
    if (owner) {
        d.SetTop(owner->Top() + owner->Height() / 2 - d.Height() / 2);
        d.SetLeft(owner->Left() + owner->Width() / 2 - d.Width() / 2);
    }
    d.SDT = docDate;
    if (!append)
        d.edtext.SetText(lines.FieldByName("Text").AsString());
    if (d.ShowModal() != ui::mrOk)
        return false;
    line_entry::WriteRow(lines, [&] {
        if (append)
            lines.Append();
        else
            lines.Edit();
        data::Field& text = lines.FieldByName("Text");
        text.SetAsString(Fitted(text, d.edtext.Text()));
        // The zeros are written on correction too, so an edited row keeps no earlier quantity or
        // amount.
        for (const char* f : {"Kol1", "Kol2", "EdCena", "Suma", "DDS", "SumaDDS"})
            lines.FieldByName(f).SetAsFloat(0);
        lines.FieldByName("Sign").SetAsInteger(Sign);
        lines.FieldByName("wath").SetAsInteger(400);
        lines.FieldByName("D3").SetAsString("_MANUAL");
        lines.Post();
    });
    return true;
}

void InstallFreeTextLineDialog() {
    // Starts from the factories already installed and changes FreeText alone, so the other dialogs
    // keep theirs.
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.FreeText = [] {
        // release() gives up the derived holder's ownership and the base holder takes it over, so
        // the form has one owner throughout.
        return ui::Owned<common::FreeTextLineDialog>(ui::MakeForm<TFmtext>().release());
    };
    common::SetLineDialogFactories(std::move(f));
}

} // namespace documents
