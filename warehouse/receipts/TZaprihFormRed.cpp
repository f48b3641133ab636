// The receipt line dialog: the item and its kind check, batch codes, the stock, the quantity,
// value and unit price, the debit and credit postings and the line written on OK.
#include "warehouse/receipts/TZaprihFormRed.h"

#include <cmath>

#include "catalogs/StockLookup.h"
#include "catalogs/TAltHLPFrm.h"
#include "common/ClientSession.h"
#include "common/ExtraCodes.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/LineEntry.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/receipts/ReceiptBatchCodes.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;

// Callers compare with == to detect a failed read, so this has to be a value equal to itself; an
// IEEE NaN would slip past those tests.
constexpr double kReceiptNoNumber = core::kNotANumber;

// The number typed into a field; "abc" or "12x" is none (kReceiptNoNumber), "" is 0.
double DialogNumber(const std::string& text) {
    // Because empty text reads as 0 and not as an error, a caller that must refuse an empty field
    // tests the trimmed text itself, as BitBtn1Click does.
    double v = 0;
    return le::Number(core::Trim(text), v) ? v : kReceiptNoNumber;
}

std::string DialogMask(const std::string& mask, double v) {
    return Fmt(mask, v);
}

// Kinds outside 0 to 2, such as 3 for unfinished production, give null, which ReceiptCardText
// turns into empty text.
const char* ReceiptProductionField(int kind) {
    static const char* const fields[] = {"Smetka_Pr", "Smetka304_Pr", "Smetka303_Pr"};
    return kind >= 0 && kind <= 2 ? fields[kind] : nullptr;
}

// Null means there is no flag to test: the pick list then gets no filter and FindItem passes over
// the kind check.
const char* ReceiptKindFlag(int kind) {
    static const char* const fields[] = {"FlMat", "FlStok", "FlGp"};
    return kind >= 0 && kind <= 2 ? fields[kind] : nullptr;
}

std::string ReceiptCardText(data::MemTable& row, const char* field) {
    return field ? le::FieldText(row, field) : std::string();
}

// The ID read goes into a local that is dropped; what counts is whether the lookup succeeded.
// MakeBatchCode also hands this function to NextReceiptBatch.
bool ReceiptCardExists(const std::string& code) {
    std::string id;
    return common::KartNoToName("FBDATA", "Mat", "ID", code, id, true);
}

} // namespace

void TZaprihFormRed::ArrangeRows(const std::function<void(ui::RowLayout&, int)>& quantityRow) {
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 44}}, 0);
    rows.Place(Label3, "Код", EdMat, 20, 1);
    rows.Place(PartCap, "Дост. партида", Partida, 12, 1, 1);
    rows.PlaceFree({{&Label2, 60}}, 2);
    rows.Place(Label7, Label7.Caption(), {{&Edit2, 14}, {&Label4, 8}}, 3);
    rows.Place(Label5, "Цена", Label6, 14, 3, 1);
    // From here rows are counted, because an extra quantity row moves what is below it. Without
    // one the value is on row 4, the barcode on 5, the check box on 6 and the stock panel on 7;
    // with one they are on 5, 6, 7 and 8.
    int row = 4;
    if (quantityRow)
        quantityRow(rows, row++);
    rows.Place(Label8, "Стойност", Edit3, 14, row);
    rows.Place(CenLab, "Ед. цена", EdCena, 12, row++, 1);
    rows.PlaceFree({{&BarcodeP, ui::RowLayout::kOwnSize}}, row++);
    rows.PlaceFree({{&AutoFill}}, row++);
    // NalPan must already have its final height: the constructor fits it to its labels before
    // calling this method, and the buttons are placed below the number of rows found here.
    const int stockRows = rows.RowsFor(NalPan.Height());
    rows.PlaceFree({{&NalPan, ui::RowLayout::kOwnSize}}, row, 0, stockRows);
    rows.PlaceButtons({&BitBtn1, &SpeedButton1}, row + stockRows);
    rows.SizeToFit(*this);
}

TZaprihFormRed::TZaprihFormRed(ui::Component* owner) : ui::Form(owner, "ZaprihFormRed") {
    SetCaption("Материал");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form has to see key presses before the focused field does, or FormKeyPress could not
    // turn Enter into a move to the next field.
    SetKeyPreview(true);
    ui::Font bold = Label1.GetFont();
    bold.Bold = true;
    Label1.SetFont(bold);
    EdMat.SetMaxLength(20);
    Partida.SetMaxLength(15);
    AutoFill.SetCaption("Автоматично попълване");
    BitBtn1.SetCaption("ОК");
    SpeedButton1.SetCaption("Отказ");
    SpeedButton1.SetCancel(true);
    SpeedButton1.SetModalResult(ui::mrCancel);
    Label7.SetCaption("Количество");
    ui::RowLayout barcode(BarcodeP, 2);
    barcode.Place(Label18, "БАРКОД:", BarcodeL, 40, 0);
    barcode.SizeToFit(BarcodeP);
    ui::RowLayout stock(NalPan, 2);
    stock.Place(Label10, "Нал. количество", LKol, 16, 0);
    stock.Place(Label11, "Стойност", LSum, 16, 1);
    stock.Place(Label12, "Средно претеглена цена", Lcena, 16, 2);
    stock.SizeToFit(NalPan);
    ArrangeRows({});
    // These start hidden. FormShow decides about the batch field, FindItem about the barcode
    // panel, and ShowStock brings up the stock panel.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&CenLab, &EdCena, &BarcodeP, &NalPan,
                                                              &PartCap, &Partida})
        c->Hide();

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    const auto once = [this](void (TZaprihFormRed::*f)()) {
        return [this, f](ui::Component&) {
            // An exit handler may show a message or move the focus, which can fire another exit
            // before it returns. The exit handlers wrapped here share one flag, so the nested one
            // is dropped instead of checking a half-updated dialog.
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            (this->*f)();
        };
    };
    EdMat.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { EdMatKeyUp(key); };
    EdMat.OnKeyPress = [this](ui::Component&, char32_t& key) { EdMatKeyPress(key); };
    EdMat.OnDblClick = [this](ui::Component&) { EdMatDblClick(); };
    EdMat.OnExit = once(&TZaprihFormRed::EdMatExit);
    EdMat.OnEnter = [this](ui::Component&) { EdMat.SelectAll(); };
    Partida.OnExit = once(&TZaprihFormRed::PartidaExit);
    Edit2.OnEnter = [this](ui::Component&) { Edit2.SelectAll(); };
    // A call through a member pointer still dispatches virtually, so a derived dialog's Edit2Exit
    // runs here without being wired again.
    Edit2.OnExit = once(&TZaprihFormRed::Edit2Exit);
    Edit3.OnEnter = [this](ui::Component&) { Edit3Enter(); };
    Edit3.OnExit = once(&TZaprihFormRed::Edit3Exit);
    EdCena.OnExit = once(&TZaprihFormRed::EdCenaExit);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };

    // 1. Automatic filling and the unfinished production account.
    AutoFill.SetVisible(Flag(1, 705, 303, 80));
    // Up to three settings are read in turn. Only the exact text "_30" moves on to the next one;
    // an empty answer is kept, and the third is taken as it comes.
    WipAccount = core::Trim(common::GetNastr(6, 30, 311, 11));
    if (WipAccount == "_30")
        WipAccount = core::Trim(common::GetNastr(6, 30, 311, 13));
    if (WipAccount == "_30")
        WipAccount = core::Trim(common::GetNastr(6, 30, 311, 611));
}

TZaprihFormRed::~TZaprihFormRed() = default;

// The receipt sets PartidiFL after the dialog is constructed, so the batch field can be shown or
// hidden only now.
void TZaprihFormRed::FormShow() {
    PartCap.SetVisible(PartidiFL);
    Partida.SetVisible(PartidiFL);
    SetActiveControl(&EdMat);
}

void TZaprihFormRed::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- The code field ----

void TZaprihFormRed::EdMatDblClick() {
    std::string filter;
    // With the setting on, the list is narrowed to the line's kind: kind 1 gives the filter
    // (FlStok=1). Kind 3 has no flag and sees the unfiltered list.
    if (Flag(4, 702, 755, 605) && ReceiptKindFlag(MOSItemIndex))
        filter = "(" + std::string(ReceiptKindFlag(MOSItemIndex)) + "=1)";
    std::string result;
    common::ShowHelpList(EdMat.Text(), "FBDATA", "mat", "Id", "Text_Text", "", "", filter, 4, 702,
                         755, "755. Картотека - материали и стоки",
                         "Означение#150@Наименование#500", 320, result);
    if (result.empty())
        return;
    EdMat.SetText(result);
    // Without batches the picked code is complete and the quantity comes next. With batches and
    // the setting off, today's date is added as yymmdd, so 1001 becomes 1001.240305, and the focus
    // goes to the batch field. With the setting on, the code stays as picked.
    if (!PartidiFL) {
        SetActiveControl(&Edit2);
    } else if (!Flag(1, 380, 3712, 28)) {
        EdMat.SetText(result + "." + core::FormatDateTime("yymmdd", core::Date()));
        SetActiveControl(&Partida);
    }
}

// F10 opens the pick list, F9 the stock lookup and F11 the search by alternative code. Zeroing the
// key marks it as handled. They fill the code field but do not set item_, which is FindItem's
// work.
void TZaprihFormRed::EdMatKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        EdMatDblClick();
    } else if (key == ui::VK_F9) {
        key = 0;
        static const char* const kinds[] = {"M", "S", "G"};
        catalogs::StockAvailabilityRequest r;
        r.Kind = MOSItemIndex >= 0 && MOSItemIndex <= 2 ? kinds[MOSItemIndex] : "";
        const auto date = core::DecodeDate(SDate);
        // The lookup is asked by year and month; the day of the accounting date is not passed on.
        r.Year = date.year;
        r.Month = date.month;
        r.Warehouse = SZSKL;
        std::string name;
        const std::string code = catalogs::ShowStockLookup(r, EdMat.Text(), name);
        if (code.empty()) {
            Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
            return;
        }
        EdMat.SetText(code);
        Label2.SetCaption(name);
        SetActiveControl(&Edit2);
    } else if (key == ui::VK_F11) {
        key = 0;
        auto search = ui::MakeForm<catalogs::TAltHLPFrm>();
        search->SetCaption("Търсене по алтернативен код");
        // The answer is the row the search table stands on, so OK alone is not enough: the table
        // must be open and not at its end.
        if (search->ShowModal() == ui::mrOk && search->MatTB.Active() && !search->MatTB.Eof())
            EdMat.SetText(search->MatTB.FieldByName("ID").AsString());
    }
}

// The plus sign is a command only when batches are in use, and is then swallowed; otherwise it is
// typed into the code like any other character.
void TZaprihFormRed::EdMatKeyPress(char32_t& key) {
    if (key != U'+' || !PartidiFL)
        return;
    key = 0;
    MakeBatchCode();
}

void TZaprihFormRed::MakeBatchCode() {
    const std::string text = core::Trim(EdMat.Text());
    const std::string sep = common::CurrentSession().Nastr_1_703_789_1000.empty()
                                ? std::string(".")
                                : common::CurrentSession().Nastr_1_703_789_1000;
    // With this setting off the batch code is just the text typed plus the accounting date, with
    // no search for a free one. The user goes on to the batch field.
    if (!Flag(1, 380, 3712, 14)) {
        EdMat.SetText(text + "." + core::FormatDateTime("yymmdd", SDate));
        SetActiveControl(&Partida);
        return;
    }
    if (text.empty())
        return;
    // An earlier suffix is removed first, so pressing plus on 1001.7 asks for the next batch of
    // 1001 and not for a batch of a batch.
    const std::string base = common::StripAfterLastDot(text);
    ReceiptBatchRequest request;
    request.Base = base;
    request.Separator = sep;
    request.Date = SDate;
    request.Dated = Flag(1, 380, 3712, 28);
    request.LongCounter = Flag(955, 0, 0, 10);
    // A free lot number is fetched only for undated codes; a dated request leaves FreeLot at its
    // default.
    if (!request.Dated)
        common::GetFirstFreeLot("FBDATA", "Mat", base, request.FreeLot);
    const ReceiptBatchResult r = NextReceiptBatch(request, &ReceiptCardExists);
    // A message does not by itself mean failure. With an empty code the user is sent back to the
    // field; with a code the message is only a notice and the code is still used.
    if (!r.Message.empty()) {
        ui::ShowPlainMessage(r.Message);
        if (r.Code.empty()) {
            SetActiveControl(&EdMat);
            return;
        }
    }
    if (!r.Code.empty())
        EdMat.SetText(r.Code);
}

// On success item_ holds the card, itemCode_ the code it was found for, and the posting context
// the debit side, except for kind 3. BitBtn1Click relies on these and repeats the lookup when they
// do not match the field.
bool TZaprihFormRed::FindItem() {
    const std::string typed = core::Trim(EdMat.Text());
    if (typed.empty()) {
        Warn("Липсва номер на материал");
        SetActiveControl(&EdMat);
        return false;
    }
    Label2.SetCaption("");
    Label4.SetCaption("");
    // 3. The barcode reader.
    if (common::CurrentSession().Nastr_4_802_880_850) {
        std::string code;
        if (common::TranslateExtendMatCode(typed, code) && !core::Trim(code).empty()) {
            BarcodeP.Show();
            BarcodeL.SetCaption(typed);
            // The field now holds the translated code, while the scanned text stays visible in the
            // barcode panel. The steps below therefore read the field again instead of using the
            // typed text.
            EdMat.SetText(core::Trim(code));
        } else {
            BarcodeP.Hide();
        }
        if (Flag(4, 802, 880, 851)) {
            Edit2.SetText("1");
            SetActiveControl(&Edit2);
        }
    }
    // 4, 5. The base card of a batch code.
    const std::string code = core::Trim(EdMat.Text());
    // With batches, 1001.7 is looked up as card 1001, so a batch that has no card yet is still
    // accepted. Without batches a dot is an ordinary part of the code.
    const std::string key = PartidiFL ? common::StripAfterLastDot(code) : code;
    // The old card is dropped before the search, so a failed lookup cannot leave the previous
    // item's card behind for BitBtn1Click to use.
    item_.reset();
    if (!le::FindCardRow("Mat", key, 20, item_)) {
        Warn("Няма такъв материал!");
        SetActiveControl(&EdMat);
        return false;
    }
    // 6. The kind check.
    if (Flag(4, 702, 755, 605) && ReceiptKindFlag(MOSItemIndex) &&
        !le::FieldBool(*item_, ReceiptKindFlag(MOSItemIndex))) {
        // The index is within 0 to 2 here, because the condition above needs a flag name and other
        // kinds have none.
        static const char* const what[] = {"материал!", "стока!", "продукция!"};
        ui::ShowPlainMessage("Забранено е ползването на този атрикул като " +
                             std::string(what[MOSItemIndex]));
        item_.reset();
        SetActiveControl(&EdMat);
        return false;
    }
    // This keeps the full code with its batch suffix, although item_ is the base card.
    // BitBtn1Click compares it with the field, so changing only the suffix also forces a new
    // lookup.
    itemCode_ = code;
    // 7.
    Label2.SetCaption(le::FieldText(*item_, "Text_Text"));
    Label4.SetCaption(le::UnitName(le::FieldText(*item_, "FirstMr")));
    // 8. The debit posting.
    if (MOSItemIndex == 3) {
        // For unfinished production nothing is resolved here; WriteLine builds the debit side from
        // WipAccount when it sees this flag.
        WipLineMode = true;
    } else {
        WipLineMode = false;
        // The account and the scheme must be read before PrepareLinePosting, which takes both from
        // these members.
        LineKindAccount = ReceiptCardText(*item_, KindAccountField(MOSItemIndex));
        LineKindVariant = ReceiptCardText(*item_, KindVariantField(MOSItemIndex));
        LineKindProdAccount = ReceiptCardText(*item_, ReceiptProductionField(MOSItemIndex));
        PrepareLinePosting(code);
    }
    // 9. The stock.
    if (SVARI == "30ZBL" || Flag(1, 705, 301, 308))
        ShowStock();
    return true;
}

// The result can be ignored: FindItem has already shown its message and put the focus back.
void TZaprihFormRed::EdMatExit() {
    FindItem();
}

// The result is left in the shared posting context, where WriteLine picks it up. The unused levels
// are cleared so that nothing from an earlier item or credit side remains. A card without a scheme
// leads to a question to the user instead.
void TZaprihFormRed::PrepareLinePosting(const std::string& code) {
    auto& p = common::CurrentPostingContext();
    p.Acc = LineKindAccount;
    p.An1 = SZSKL;
    p.An2 = code;
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (!LineKindVariant.empty())
        le::ResolveScheme(LineKindVariant, res);
    else
        le::AskMethod(res);
}

// The path is account, warehouse and item. For account 302, warehouse 5 and item 1001 it is
// 302/5/1001 with the setting on and 9302/5/1001 with it off.
void TZaprihFormRed::ShowStock() {
    const std::string path = (Flag(1, 705, 301, 308) ? "" : "9") + LineKindAccount + "/" + SZSKL +
                             "/" + core::Trim(EdMat.Text());
    // NKol and NCen outlive the display: Edit2Exit uses them for receipt code 30ZBL to limit the
    // quantity and to price the line.
    ledger::GetAccountQtyValuePrice(path, NKol, Nsum, SDate, NCen,
                                    common::CurrentSession().Nastr_1_703_789_999, false);
    const auto& s = common::CurrentSession();
    NalPan.Show();
    LKol.SetCaption(DialogMask(s.QuantityMask, NKol));
    LSum.SetCaption(DialogMask(s.AmountMask, Nsum));
    Lcena.SetCaption(DialogMask(s.PriceMask, NCen));
}

void TZaprihFormRed::PartidaExit() {
    if (!core::Trim(Partida.Text()).empty())
        Label2.SetCaption(Label2.Caption() + " (" + Partida.Text() + ")");
}

// ---- Quantity, value and price ----

void TZaprihFormRed::Edit2Exit() {
    const auto& s = common::CurrentSession();
    double q = DialogNumber(Edit2.Text());
    // A refused quantity stays as typed for the user to correct, and neither price nor value is
    // touched.
    if (q == kReceiptNoNumber) {
        Warn("Полето е числово!");
        SetActiveControl(&Edit2);
        return;
    }
    // The price list is consulted only while the unit price field is visible. A price of 2.5 with
    // quantity 4 puts 10 in the value; a missing or unreadable price leaves both fields as they
    // were.
    if (EdCena.Visible()) {
        std::string price;
        if (common::KartArrayNoToName("DBKart", "PricesMat", "Price",
                                      {common::KeyValue::Unicode(core::Trim(EdMat.Text())),
                                       common::KeyValue::Unicode(VCen)},
                                      price, 0) &&
            DialogNumber(price) != kReceiptNoNumber) {
            const double p = DialogNumber(price);
            EdCena.SetText(DialogMask(s.PriceMask, p));
            Edit3.SetText(DialogMask(s.AmountMask, p * q));
        }
    }
    // For this receipt code the stock decides: more than NKol is refused, and the value comes from
    // the average price, replacing one set from the price list above.
    if (SVARI == "30ZBL") {
        const double rq = common::RoundUpByMask(s.QuantityMask, q);
        if (rq > NKol) {
            Warn("Наличното кол-во е по малко от посоченото!");
            SetActiveControl(&Edit2);
            return;
        }
        // Price and quantity are both rounded to their masks before they are multiplied, so the
        // value follows from the rounded figures and not from hidden decimals.
        Edit3.SetText(DialogMask(s.AmountMask, common::RoundUpByMask(s.PriceMask, NCen) * rq));
    }
    Edit2.SetText(DialogMask(s.QuantityMask, q));
}

void TZaprihFormRed::Edit3Enter() {
    if (DialogNumber(Edit2.Text()) != kReceiptNoNumber)
        Edit3.SelectAll();
}

// The field takes a total or, after an asterisk, a unit price. With quantity 4, both "10" and
// "*2.5" end as value 10 and price 2.5. An unreadable quantity counts as 0.
void TZaprihFormRed::Edit3Exit() {
    const auto& s = common::CurrentSession();
    const std::string text = core::Trim(Edit3.Text());
    if (text.empty())
        return;
    const double q =
        DialogNumber(Edit2.Text()) == kReceiptNoNumber ? 0 : DialogNumber(Edit2.Text());
    if (text.rfind("*", 0) == 0) {
        const double p = DialogNumber(text.substr(1));
        // A lone asterisk needs its own test, since the empty text after it would read as a price
        // of 0.
        if (p == kReceiptNoNumber || core::Trim(text.substr(1)).empty()) {
            Warn("Полето е числово!");
            SetActiveControl(&Edit3);
            return;
        }
        Edit3.SetText(DialogMask(s.AmountMask, q * p));
        Label6.SetCaption(DialogMask(s.PriceMask, p));
        return;
    }
    const double v = DialogNumber(text);
    if (v == kReceiptNoNumber) {
        Warn("Полето е числово!");
        SetActiveControl(&Edit3);
        return;
    }
    Edit3.SetText(DialogMask(s.AmountMask, v));
    // With no quantity there is nothing to divide by, so the price is shown as 0.
    Label6.SetCaption(DialogMask(s.PriceMask, q == 0 ? 0 : v / q));
}

void TZaprihFormRed::EdCenaExit() {
    const auto& s = common::CurrentSession();
    if (core::Trim(EdCena.Text()).empty())
        return;
    const double p = DialogNumber(EdCena.Text());
    // An unreadable unit price is cleared without a message and the value keeps its last figure.
    if (p == kReceiptNoNumber) {
        EdCena.SetText("");
        return;
    }
    EdCena.SetText(DialogMask(s.PriceMask, p));
    const double q = DialogNumber(Edit2.Text());
    Edit3.SetText(DialogMask(s.AmountMask, p * (q == kReceiptNoNumber ? 0 : q)));
}

// ---- OK ----

void TZaprihFormRed::PrepareCreditPosting(const std::string& code) {
    auto& p = common::CurrentPostingContext();
    // The account and five levels of the receipt code are the starting point. For codes not named
    // below they are the final credit side, and no scheme is resolved.
    p.Acc = KodPriPosting.Account;
    p.An1 = KodPriPosting.Levels[0];
    p.An2 = KodPriPosting.Levels[1];
    p.An3 = KodPriPosting.Levels[2];
    p.An4 = KodPriPosting.Levels[3];
    p.An5 = KodPriPosting.Levels[4];
    const std::string& vari = SVARI;
    std::string res;
    // For these codes the source comes first and the item second, with the other levels "0". Code
    // 98 puts the receiving warehouse between them. The account set above stays in place until the
    // scheme is resolved.
    if (vari == "1" || vari == "300" || vari == "6111P" || vari == "97") {
        p.An1 = SourceCode;
        p.An2 = code;
        p.An3 = p.An4 = p.An5 = "0";
        le::ResolveScheme(vari, res);
    } else if (vari == "98") {
        p.An1 = SourceCode;
        p.An2 = SZSKL;
        p.An3 = code;
        p.An4 = p.An5 = "0";
        le::ResolveScheme(vari, res);
    }
}

// Lines must already be in insert or edit state. Debit and credit pass through the same posting
// context, so the order here matters: debit fields, then credit, then the derived dialog's fields,
// then Post.
void TZaprihFormRed::WriteLine(const std::string& code, double quantity, double value) {
    data::DataSet& l = *Lines;
    auto& p = common::CurrentPostingContext();
    if (WipLineMode) {
        p.Acc = WipAccount;
        p.An1 = SZSKL;
        p.An2 = code;
        p.An3 = std::to_string(common::CurrentSession().CurrentBranch);
        p.An4 = p.An5 = "0";
    }
    // A field the line table lacks is skipped, so tables with fewer columns can be used. Price,
    // Amount and Value are written without this test.
    const auto set = [&l](const char* name, const std::string& v) {
        if (data::Field* f = l.FindField(name))
            f->SetAsString(v);
    };
    set("MatNo", code);
    set("Part", Partida.Text());
    set("MatDesc", Label2.Caption());
    set("Mesure", Label4.Caption());
    // The price is read back from the label, so it is stored as rounded by the price mask; an
    // unreadable label is stored as 0.
    const double price = DialogNumber(Label6.Caption());
    l.FieldByName("Price").SetAsFloat(price == kReceiptNoNumber ? 0 : price);
    l.FieldByName("Amount").SetAsFloat(quantity);
    l.FieldByName("Value").SetAsFloat(value);
    set("Smetka", p.Acc);
    set("AN1", p.An1);
    set("AN2", p.An2);
    set("AN3", p.An3);
    set("AN4", p.An4);
    set("AN5", p.An5);
    set("ProdSm", LineKindProdAccount);
    if (data::Field* f = l.FindField("MatORstok"))
        f->SetAsInteger(MOSItemIndex);
    std::string between;
    if (common::KartNoToName("FBDATA", "Mat", "Msmetka", common::StripAfterLastDot(code), between,
                             true))
        set("Mej_smetka", between);
    // This overwrites the context, so the debit fields above must have been copied by now.
    PrepareCreditPosting(code);
    set("Smetka60", p.Acc);
    set("AN1_60", p.An1);
    set("AN2_60", p.An2);
    set("AN3_60", p.An3);
    set("AN4_60", p.An4);
    set("AN5_60", p.An5);
    set("Mej_smetka60", KodPriPosting.Correspondent);
    // The hook runs after the common fields, so a derived dialog can replace a value set above,
    // and before Post, so its values are saved with the row.
    FillLineExtra(l);
    l.Post();
}

void TZaprihFormRed::FillLineExtra(data::DataSet&) {}

void TZaprihFormRed::FillFromLine(data::DataSet&) {}

// The code in the field serves as the template. A run of three codes gives three cards and three
// lines, each with quantity 1 and its own part of the value.
bool TZaprihFormRed::FillAutomatically(double quantity, double value) {
    const std::string templateCode = core::Trim(EdMat.Text());
    std::unique_ptr<data::MemTable> card;
    if (!le::FindCardRow("Mat", templateCode, 20, card)) {
        Warn("Кодът не е намерен в картотеката !");
        return false;
    }
    const auto run = NumberedCodes(templateCode, quantity);
    if (run.empty())
        return false;
    // The pending row is given up because each new card appends its own. This comes after the
    // checks, so a refusal leaves that row alone.
    Lines->Cancel();
    const auto values = SplitValue(value, run.size(), common::CurrentSession().AmountMask);
    for (std::size_t i = 0; i < run.size(); ++i) {
        std::string made;
        if (!common::CreateNewPartidaViaServer(run[i], templateCode, false, false, made)) {
            ui::ShowPlainMessage("FB PostERROR!!!!");
            continue;
        }
        Lines->Append();
        EdMat.SetText(run[i]);
        LineKindAccount = ReceiptCardText(*card, KindAccountField(MOSItemIndex));
        LineKindVariant = ReceiptCardText(*card, KindVariantField(MOSItemIndex));
        // WriteLine left the previous line's credit side in the context, so the debit side has to
        // be resolved again for each code.
        if (!WipLineMode)
            PrepareLinePosting(run[i]);
        // With quantity 1 the price equals the value, and WriteLine takes the price from this
        // label.
        Label6.SetCaption(Fmt(common::CurrentSession().PriceMask, values[i]));
        WriteLine(run[i], 1, values[i]);
    }
    return true;
}

void TZaprihFormRed::BitBtn1Click() {
    // Empty fields are caught here because DialogNumber would accept them as 0.
    for (ui::Edit* e : {&Edit2, &Edit3})
        if (core::Trim(e->Text()).empty()) {
            Warn("Има непопълнени полета!");
            SetActiveControl(e);
            return;
        }
    if (!Lines)
        return;
    // A corrected line whose code was not looked up again gets its posting resolved now.
    if (!item_ || itemCode_ != core::Trim(EdMat.Text())) {
        if (!FindItem())
            return;
    }
    // The numbers are read after the lookup, since FindItem can set the quantity to 1 when the
    // barcode reader is in use.
    const double quantity = DialogNumber(Edit2.Text());
    const double value = DialogNumber(Edit3.Text());
    if (quantity == kReceiptNoNumber || value == kReceiptNoNumber) {
        Warn("Полето е числово!");
        SetActiveControl(quantity == kReceiptNoNumber ? &Edit2 : &Edit3);
        return;
    }
    if (AutoFill.Visible() && AutoFill.Checked()) {
        if (!FillAutomatically(quantity, value))
            return;
        SetModalResult(ui::mrOk);
        return;
    }
    // The code is read again because FindItem may have replaced scanned text with a catalogue
    // code.
    const std::string code = core::Trim(EdMat.Text());
    // A batch card missing from the catalogue is made as a copy of its base card.
    if (PartidiFL && !ReceiptCardExists(code)) {
        std::string made;
        if (!common::CreateNewPartidaViaServer(code, le::FieldText(*item_, "Id"), false, false,
                                               made)) {
            ui::ShowPlainMessage("FB PostERROR!!!!");
            return;
        }
    }
    // A row the receipt has already opened for insert or edit is used as it is; a row being
    // browsed must be put in edit before WriteLine.
    if (Lines->State() != data::DataSetState::Insert && Lines->State() != data::DataSetState::Edit)
        Lines->Edit();
    WriteLine(code, quantity, value);
    // Setting the result closes the dialog, so it comes last; the refusals above return without it
    // and keep the dialog open.
    SetModalResult(ui::mrOk);
}

} // namespace warehouse
