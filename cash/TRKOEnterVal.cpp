// The payment order's currency row: the currency looked up and its availability read from the
// working cash path, the figures checked and the row appended.
#include "cash/TRKOEnterVal.h"

#include <memory>

#include "cash/SessionMasks.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace cash {

namespace {

// Collects one currency line of a payment order and appends it to WorkTB. Leaving the currency
// field resolves its name, puts the code into the cash path in place of this marker and reads the
// quantity held and its average price. The quantity and rate fields reformat themselves on exit
// and show their product, and the OK button checks the figures again before it posts the row. NPS
// and NP1 to NP5 are working copies of ANPS and ANP1 to ANP5, renewed whenever the currency text
// changes.
constexpr const char* kMarker = "vidval";

// One text of a catalogue row by its numeric code; "" when there is none.
std::string CurrencyDialogText(const char* sql, const std::string& code) {
    const auto id = core::TryStrToInt64(core::Trim(code));
    // Text that is no whole number is not queried. It gives the same empty answer as a failed
    // query or a missing row, so callers cannot tell these cases apart.
    if (!id)
        return {};
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {{"id", data::Value(*id)}}, 0, rows) || !rows ||
        rows->IsEmpty())
        return {};
    rows->First();
    // Takes the first column, so the statement has to select the wanted text first.
    return rows->Fields(0).AsString();
}

} // namespace

TRKOEnterVal::TRKOEnterVal(ui::Component* owner) : ui::Form(owner, "RKOEnterVal") {
    SetCaption("Въведете:");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 520, 330);
    // Lets FormKeyPress see a key before the focused field does.
    SetKeyPreview(true);
    ui::PlaceCaption(Label1, "Вид валута:", 8, 14, 110, 18);
    ValVid.SetBounds(120, 10, 70, 22);
    ValName.SetBounds(198, 14, 300, 18);
    ui::PlaceCaption(Label5, "Наличност:", 8, 42, 110, 18);
    KolText.SetBounds(120, 42, 120, 18);
    ui::PlaceCaption(Label6, "Ср. цена:", 250, 42, 80, 18);
    KursText.SetBounds(334, 42, 120, 18);
    ui::PlaceCaption(Label2, "Количество:", 8, 70, 110, 18);
    ValKol.SetBounds(120, 66, 120, 22);
    ui::PlaceCaption(Label3, "Курс:", 8, 98, 110, 18);
    ValKurs.SetBounds(120, 94, 120, 22);
    ui::PlaceCaption(Label4, "Равностойност:", 8, 126, 110, 18);
    ValStst.SetBounds(120, 126, 150, 18);
    ui::PlaceCaption(Label7, "На основание на вид документ", 8, 154, 210, 18);
    VidDocE.SetBounds(220, 150, 70, 22);
    VidDocE.SetMaxLength(10);
    VidDocL.SetBounds(296, 154, 210, 18);
    ui::PlaceCaption(Label8, "Номер", 8, 182, 110, 18);
    NDocE.SetBounds(120, 178, 170, 22);
    NDocE.SetMaxLength(20);
    ui::PlaceCaption(Label9, "Текст", 8, 210, 110, 18);
    TextE.SetBounds(120, 206, 380, 22);
    TextE.SetMaxLength(50);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(310, 270, 90, 28);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(410, 270, 90, 28);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(2);
    // ValKolExit serves both fields and tells them apart by these tags: 1 is the quantity, 2 the
    // rate.
    ValKol.SetTag(1);
    ValKurs.SetTag(2);
    VidDocE.SetTag(68);
    NDocE.SetTag(70);
    for (ui::Label* l : {&ValName, &VidDocL})
        l->SetTag(10);
    for (ui::Label* l : {&ValStst, &KolText, &KursText})
        l->SetTag(100);
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ValVid, &ValKol, &ValKurs, &VidDocE,
                                                              &NDocE, &TextE, &BitBtn1, &BitBtn2})
        c->SetTabOrder(order++);

    auto f10 = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    auto enterMoves = [this](ui::Component&, char32_t& key) {
        if (key == U'\r' || key == U'\n') {
            // Enter is consumed before the focus moves, so nothing after this handler acts on it
            // as well.
            key = 0;
            SelectNext();
        }
    };
    ValVid.OnChange = [this](ui::Component&) { ValVidChange(); };
    ValVid.OnDblClick = [this](ui::Component&) { ValVidDblClick(); };
    ValVid.OnExit = [this](ui::Component&) { ValVidExit(); };
    ValVid.OnKeyUp = f10;
    for (ui::Edit* e : {&ValVid, &VidDocE, &NDocE, &TextE})
        e->OnKeyPress = enterMoves;
    ValKol.OnExit = ui::Bind(this, &TRKOEnterVal::ValKolExit);
    ValKurs.OnExit = ui::Bind(this, &TRKOEnterVal::ValKolExit);
    // An edited code drops its description at once, so a text never stands beside a code it was
    // not looked up for. VidDocEExit fills it in again.
    VidDocE.OnChange = [this](ui::Component&) { VidDocL.SetCaption(""); };
    VidDocE.OnDblClick = [this](ui::Component&) { VidDocEDblClick(); };
    VidDocE.OnExit = [this](ui::Component&) { VidDocEExit(); };
    VidDocE.OnKeyUp = f10;
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnKeyPress = ui::Bind(this, &TRKOEnterVal::FormKeyPress);
    ClearForNextRow();
}

// The message comes first and the focus moves after it, so the user returns to the field that
// needs correcting.
void TRKOEnterVal::Warn(const std::string& text, ui::Control& focus) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
    SetActiveControl(&focus);
}

void TRKOEnterVal::ClearForNextRow() {
    for (ui::Edit* e : {&ValVid, &ValKol, &ValKurs, &VidDocE, &NDocE, &TextE})
        e->SetText("");
    for (ui::Label* l : {&ValName, &VidDocL})
        l->SetCaption("");
    // These labels hold figures that are parsed back later, so their cleared state is a readable 0
    // and not a blank.
    for (ui::Label* l : {&ValStst, &KolText, &KursText})
        l->SetCaption("0");
}

void TRKOEnterVal::ValVidChange() {
    ValName.SetCaption("");
    KursText.SetCaption("0");
    KolText.SetCaption("0");
    // ValVidExit overwrites the marker with a code, so the path restarts from the originals.
    // Without this, changing the currency from 2 to 5 would find no marker left, and the
    // availability shown would still be that of currency 2.
    NPS = ANPS;
    NP1 = ANP1;
    NP2 = ANP2;
    NP3 = ANP3;
    NP4 = ANP4;
    NP5 = ANP5;
}

void TRKOEnterVal::ValVidDblClick() {
    std::string res;
    common::ShowHelpList(ValVid.Text(), "DBKart", "Wid_valuta", "id", "Text_Text", "", "", "", 4,
                         701, 711, "711. Картотека - Вид валута", "", 320, res);
    if (res.empty())
        return;
    // The text goes first because ValVidChange blanks the name; a name set before it would be lost
    // if setting the text raises OnChange.
    ValVid.SetText(res);
    ValName.SetCaption(
        CurrencyDialogText("SELECT Text_Text FROM DBKart.Wid_Valuta WHERE Id = :id", res));
}

void TRKOEnterVal::ValVidExit() {
    const std::string code = core::Trim(ValVid.Text());
    // A blank currency may be left without a warning; BitBtn1Click refuses it later.
    if (code.empty())
        return;
    const std::string name =
        CurrencyDialogText("SELECT Text_Text FROM DBKart.Wid_Valuta WHERE Id = :id", code);
    if (!name.empty())
        ValName.SetCaption(name);
    else
        Warn("Няма такава валута в номенклатурата!", ValVid);
    // The marker can stand in either of the first two levels, and a level with other text is left
    // alone. With NP1 "3" and NP2 "vidval", code 2 gives the levels 3 and 2.
    if (NP1 == kMarker)
        NP1 = code;
    if (NP2 == kMarker)
        NP2 = code;
    // The zeros stand when no account is set. The availability then shows 0, and AboveAvailable
    // refuses any positive quantity.
    double qty = 0, value = 0, average = 0;
    // Without a cash account (no row of the cash mode) the cash holds nothing.
    if (!core::Trim(NPS).empty())
        ledger::GetAccountQtyValuePrice(ledger::MakeAccountPath(NPS, NP1, NP2, NP3, NP4, NP5), qty,
                                        value, tdt, average, false, false);
    KolText.SetCaption(core::FormatFloat(SessionQuantityMask(), qty));
    KursText.SetCaption(core::FormatFloat(SessionRateMask(), average));
}

// Compares the figures as they are shown, so the quantity held counts as rounded by its mask.
// Equal amounts pass: 100 out of 100 is accepted, 100.01 is not. Blank or unreadable text counts
// as 0.
bool TRKOEnterVal::AboveAvailable() const {
    return core::ParseAmountDef(ValKol.Text(), 0) > core::ParseAmountDef(KolText.Caption(), 0);
}

void TRKOEnterVal::ValKolExit(ui::Component& sender) {
    // A cleared field becomes 0 before it is formatted, whichever of the two was left.
    ui::Edit& e = sender.Tag() == 2 ? ValKurs : ValKol;
    if (core::Trim(e.Text()).empty())
        e.SetText("0");
    if (sender.Tag() == 1) {
        ValKol.SetText(
            core::FormatFloat(SessionQuantityMask(), core::ParseAmountDef(ValKol.Text(), 0)));
        // A quantity above the availability stops here, so the counter-value keeps its former
        // figure until the quantity is corrected.
        if (AboveAvailable()) {
            Warn("Въведеното количество е по-голямо от наличното!", ValKol);
            return;
        }
    } else {
        ValKurs.SetText(
            core::FormatFloat(SessionRateMask(), core::ParseAmountDef(ValKurs.Text(), 0)));
    }
    // Multiplies the texts just formatted, not the raw input, so the product matches what the user
    // sees: 100 at 1.95 gives 195. Leaving either field refreshes it.
    ValStst.SetCaption(
        core::FormatFloat(SessionAmountMask(), core::ParseAmountDef(ValKol.Text(), 0) *
                                                   core::ParseAmountDef(ValKurs.Text(), 0)));
}

void TRKOEnterVal::VidDocEDblClick() {
    std::string res;
    common::ShowHelpList(VidDocE.Text(), "DBKart", "MD", "MD_Id", "MD_text", "", "", "", 4, 801,
                         810, "810. Видове първични документи", "", 320, res);
    if (res.empty())
        return;
    VidDocE.SetText(res);
    VidDocL.SetCaption(CurrencyDialogText("SELECT MD_Text FROM DBKart.MD WHERE MD_id = :id", res));
}

void TRKOEnterVal::VidDocEExit() {
    const std::string code = core::Trim(VidDocE.Text());
    // The document kind is optional, so a blank one passes; an unknown one is wiped before the
    // warning, so it cannot reach the row.
    if (code.empty())
        return;
    const std::string name =
        CurrencyDialogText("SELECT MD_Text FROM DBKart.MD WHERE MD_id = :id", code);
    if (name.empty()) {
        VidDocE.SetText("");
        VidDocL.SetCaption("");
        Warn("Некоректно въведен вид документ!", VidDocE);
        return;
    }
    VidDocL.SetCaption(name);
}

// Repeats the checks of the field exits, because a warning there only moves the focus and does not
// stop this button. Each refusal returns before Append, so WorkTB gets a complete row or none, and
// the dialog stays open for correction.
void TRKOEnterVal::BitBtn1Click() {
    if (core::Trim(ValVid.Text()).empty()) {
        SetActiveControl(&ValVid);
        return;
    }
    const double qty = core::ParseAmountDef(ValKol.Text(), 0);
    const double rate = core::ParseAmountDef(ValKurs.Text(), 0);
    if (qty == 0) {
        Warn("Въведете количество различно от нула!", ValKol);
        return;
    }
    if (rate == 0) {
        Warn("Въведете курс различен от нула!", ValKurs);
        return;
    }
    // The counter-value as the rate field's exit shows it.
    ValStst.SetCaption(core::FormatFloat(SessionAmountMask(), qty * rate));
    // The sum is read back from the formatted caption, so the stored figure is the rounded one. It
    // can be zero although both factors are not: 0.01 at 0.1 is 0.001, which a mask with two
    // decimals shows as 0.00.
    const double sum = core::ParseAmountDef(ValStst.Caption(), 0);
    if (sum == 0) {
        Warn("Общата стойност е нула!", ValKol);
        return;
    }
    // Currency the cash path does not hold is never paid out.
    if (AboveAvailable()) {
        Warn("Въведеното количество е по-голямо от наличното!", ValKol);
        return;
    }
    // WorkTB has to be set by whoever opens the dialog; without it the button adds nothing and
    // leaves the dialog open.
    if (WorkTB == nullptr)
        return;
    auto& r = *WorkTB;
    r.Append();
    r.FieldByName("WidVal").SetAsString(core::Trim(ValVid.Text()));
    r.FieldByName("ValName").SetAsString(ValName.Caption());
    r.FieldByName("Kol").SetAsFloat(qty);
    r.FieldByName("Kurs").SetAsFloat(rate);
    r.FieldByName("Sum").SetAsFloat(sum);
    // A blank or non-numeric kind leaves the field unassigned instead of storing 0.
    if (const auto kind = core::TryStrToInt(core::Trim(VidDocE.Text())))
        r.FieldByName("OsnVidDok").SetAsInteger(*kind);
    r.FieldByName("OsnDokNum").SetAsString(NDocE.Text());
    r.FieldByName("OsnDokTxt").SetAsString(TextE.Text());
    r.Post();
    // The focus is put on the currency for the next row, and mrOk reports success to the caller.
    // The fields keep their contents here; emptying them is the task of ClearForNextRow.
    SetActiveControl(&ValVid);
    SetModalResult(ui::mrOk);
}

void TRKOEnterVal::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

} // namespace cash
