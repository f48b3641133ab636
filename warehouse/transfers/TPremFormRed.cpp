// The transfer line dialog: the article, its stock less the document's own lines, quantity,
// value, price type, scale and Intrastat fields, the line's posting and its store on OK.
#include "warehouse/transfers/TPremFormRed.h"

#include <exception>
#include <initializer_list>

#include "catalogs/StockLookup.h"
#include "catalogs/TAltHLPFrm.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/ExtraCodes.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "documents/GoodsPrices.h"
#include "documents/LineEntry.h"
#include "documents/TFmStoki_Dost.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// The longest article code taken. MatID accepts 141 characters, that is 40 for the code, 1 for the
// "@" separator and 100 for a quantity typed after it, which MatIDExit splits off.
constexpr int kCodeLength = 40;
constexpr int kNumberLength = 20;
constexpr std::size_t kMaxQuantityText = 100;

using documents::line_entry::AmountMask;
using documents::line_entry::FieldText;
using documents::line_entry::PriceMask;
using documents::line_entry::QuantityMask;

void ErrorBox(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kCaption, {ui::mbOK});
}

double Up(const std::string& mask, double v) {
    return common::RoundUpByMask(mask, v);
}

// Handlers compare the result of core::ParseAmount with core::kNotANumber here before they
// calculate with it, so unreadable text ends in a message and not in a wrong amount.
bool IsNumber(double v) {
    return v != core::kNotANumber;
}

std::string NowText() {
    return core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now());
}

// Card flags are compared as text, so "1", "true" and "t" in either letter case count as set. Any
// other text, an empty field included, counts as not set.
bool CardFlag(data::DataSet& row, const char* name) {
    const std::string t = core::LowerCase(FieldText(row, name));
    return t == "1" || t == "true" || t == "t";
}

} // namespace

// Returns a reference to one function-local object created on the first call, so a caller may
// assign another reader and every dialog then uses it. It may also be emptied: StockOf tests it
// before calling.
TransferStockReader& TransferStock() {
    static TransferStockReader reader = [](const std::string& path, core::DateTime date, double& q,
                                           double& v, double& p) {
        ledger::GetAccountQtyValuePrice(path, q, v, date, p, false, false);
    };
    return reader;
}

// The order of the steps matters. The panels are filled and sized first, then ApplySettings
// decides whether the price panel shows, and ArrangeRows comes after both because it reads the
// panels' heights and visibility.
TPremFormRed::TPremFormRed(ui::Component* owner) : ui::Form(owner, "PremFormRed") {
    SetCaption("Материал");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    PlaceArticleFields();
    PlaceStockPanels();
    PlacePricePanel();
    PlaceIntrastatPanel();
    PlaceScalePanelAndButtons();
    ApplySettings();
    ArrangeRows();
    BindEvents();
}

// The article, its quantities and its value.
void TPremFormRed::PlaceArticleFields() {
    Label1.SetCaption("Материал");
    ui::Font bold = Label1.GetFont();
    bold.Bold = true;
    Label1.SetFont(bold);
    MatID.SetMaxLength(kCodeLength + 1 + static_cast<int>(kMaxQuantityText));
    // The second quantity stays hidden until MatIDExit finds a card with a second unit.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Kol2Cap, &Kol2Ed, &Kol2Lb})
        c->Hide();
    for (ui::Edit* e : {&Kol1, &Suma, &Kol2Ed, &QEmpty, &QFull, &QNetto, &StatSt})
        e->SetMaxLength(kNumberLength);
}

// The stock on hand at the source and, beside it, at the destination.
void TPremFormRed::PlaceStockPanels() {
    Panel1.Hide();
    ui::RowLayout source(Panel1, 2);
    source.Place(Label9, "Складова наличност:", Label11, 14, 0);
    source.Place(Label12, "Стойност:", Label13, 14, 1);
    source.Place(Label14, "Ед. цена:", Label6, 14, 2);
    source.SizeToFit(Panel1);
    Panel2.Hide();
    ui::RowLayout destination(Panel2, 2);
    destination.PlaceFree({{&Label3, 30}}, 0);
    destination.PlaceFree({{&NKol2, 30}}, 1);
    destination.PlaceFree({{&NStoin2, 14}, {&NCen2, 14}}, 2);
    destination.SizeToFit(Panel2);
}

void TPremFormRed::PlacePricePanel() {
    edPrice.SetMaxLength(kNumberLength);
    ui::RowLayout price(PanelCena, 2);
    price.Place(Label16, "Вид цена", {{&edPrice, 8}, {&Label15, 30}}, 0);
    price.Place(Label18, "Ед.цена", {{&Label17, 12}, {&OtsCap, 24}}, 1);
    price.SizeToFit(PanelCena);
    BarcodeP.Hide();
    ui::RowLayout barcode(BarcodeP, 2);
    barcode.PlaceFree({{&BarcodeL, 28}}, 0);
    barcode.SizeToFit(BarcodeP);
}

void TPremFormRed::PlaceIntrastatPanel() {
    IntrPan.Hide();
    ui::RowLayout rows(IntrPan, 2);
    rows.Place(SndLb, "Страна на изпращане", {{&SndCntr, 8}, {&SndCap, 30}}, 0);
    rows.Place(MadeLb, "Страна на произход", {{&MadeInCntr, 8}, {&MadeCap, 30}}, 1);
    rows.Place(StatLb, "Стат. процедура", {{&StatPrc, 8}, {&StatCap, 30}}, 2);
    StatStCur.SetCaption("лв.");
    rows.Place(StatStLb, "Стат. стойност", {{&StatSt, 8}, {&StatStCur, 4}}, 3);
    rows.SizeToFit(IntrPan);
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc})
        e->SetMaxLength(kNumberLength);
    // The two country fields share their handlers. IntrastatDblClick reads the tag to choose the
    // caption for the country's name: 5000 for SndCap, the other for MadeCap.
    SndCntr.SetTag(5000);
    MadeInCntr.SetTag(6000);
}

// The scale's weighings and the OK and cancel buttons.
void TPremFormRed::PlaceScalePanelAndButtons() {
    Kantar_Pan.Hide();
    ui::RowLayout rows(Kantar_Pan, 2);
    rows.Place(QEmptyLb, "Кол-во празен", QEmpty, 12, 0);
    rows.Place(QFullLb, "Кол-во пълен", QFull, 12, 1);
    rows.Place(QNettoLb, "Кол-во нето", QNetto, 12, 2);
    rows.SizeToFit(Kantar_Pan);
    // The net weight is calculated by QFullExit from the two weighings, so it is not typed.
    QNetto.SetReadOnly(true);

    BitBtn1.SetCaption("OK");
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
}

// The dialog by rows: the code, the name, the quantities and the value; the stock (room kept for
// it until the article is known); then the price, the Intrastat data and the scale when the
// transfer shows them; the buttons last. Laid out again when the dialog shows, after its caller
// chose the panels.
void TPremFormRed::ArrangeRows() {
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 30}}, 0);
    rows.Place(Label10, "Код", MatID, 20, 1);
    // The barcode read is shown beside the code only where barcodes are translated.
    if (common::CurrentSession().Nastr_4_802_880_850)
        rows.PlaceFree({{&BarcodeP, ui::RowLayout::kOwnSize}}, 1, 1);
    rows.PlaceFree({{&Label2, 40}}, 2);
    rows.Place(Label5, "Количество", {{&Kol1, 14}, {&Label4, 8}}, 3);
    rows.Place(Kol2Cap, "Количество II", {{&Kol2Ed, 12}, {&Kol2Lb, 8}}, 3, 1);
    rows.Place(Label8, "Стойност", Suma, 14, 4);
    int row = 5;
    const int stockRows = rows.RowsFor(Panel1.Height());
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, row, 0, stockRows);
    if (DopNal)
        rows.PlaceFree({{&Panel2, ui::RowLayout::kOwnSize}}, row, 1, rows.RowsFor(Panel2.Height()));
    row += stockRows;
    // A hidden panel takes no rows, so the ones after it move up. If the stock ends at row 8 and
    // the price panel alone is visible and needs 2 rows, the buttons go to row 10.
    for (ui::Panel* p : {&Kantar_Pan, &PanelCena, &IntrPan}) {
        if (!p->Visible())
            continue;
        const int n = rows.RowsFor(p->Height());
        rows.PlaceFree({{p, ui::RowLayout::kOwnSize}}, row, 0, n);
        row += n;
    }
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, row);
    rows.SizeToFit(*this);
}

// Creation: the place under the transfer, the price panel, the accounts and the value's field
// by the settings.
void TPremFormRed::ApplySettings() {
    SPBCFL = false;
    FLZaiavka = false;
    if (Flag(1, 705, 301, 300)) {
        SetPosition(ui::FormPosition::Designed);
        SetLeft(2);
        // Takes the first open transfer window and sets the dialog's top 15 units above that
        // window's lower edge: a top of 100 and a height of 400 give 485. With no such window the
        // top stays as it was.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* transfer = dynamic_cast<TPrem_form*>(f)) {
                SetTop(transfer->Top() + transfer->Height() - 15);
                break;
            }
    }
    PanelCena.SetVisible(core::Trim(SettingText(4, 702, 800, 1)) == "1");
    // The account for kind 3 lines comes from setting item 11, unless that item holds the marker
    // "_30", in which case item 13 is used. The result is trimmed after the choice because the
    // ledger path and the posting are built from it directly.
    Line.WipAccount = SettingText(6, 30, 311, 11);
    if (core::Trim(Line.WipAccount) == "_30")
        Line.WipAccount = SettingText(6, 30, 311, 13);
    Line.WipAccount = core::Trim(Line.WipAccount);
    // Without this setting LowValueAccount is not touched here. If it is empty, a kind 5 line has
    // no resolved posting and StoreLine refuses it.
    if (core::Trim(SettingText(4, 704, 705, 0)) == "1")
        Line.LowValueAccount = core::Trim(SettingText(4, 704, 705, 1));
    // Read-only concerns typing alone: ProposeValue and SumaExit still write the field from code.
    const bool editable = Flag(4, 702, 800, 6);
    Suma.SetReadOnly(!editable);
    Suma.SetColor(editable ? ui::clWhite : ui::clBtnFace);
}

void TPremFormRed::BindEvents() {
    // An empty field left backwards is not checked: the user goes back to an earlier field and
    // the line's save checks what it needs.
    auto exit = [this](std::function<void()> f) {
        return [this, f](ui::Component& field) {
            // One flag, inExit_, is shared by all the handlers wrapped here. A handler may show a
            // message or move the focus, which can cause another exit while it is still running;
            // that inner exit returns at once, so checks do not nest or bounce between two fields.
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            const auto* edit = dynamic_cast<const ui::Edit*>(&field);
            if (MovingBack() && edit != nullptr && core::Trim(edit->Text()).empty())
                return;
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MatID.OnEnter = [this](ui::Component&) { MatIDEnter(); };
    MatID.OnExit = exit([this] { MatIDExit(); });
    MatID.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { MatIDKeyDown(key); };
    MatID.OnKeyPress = [this](ui::Component&, char32_t& key) { MatIDKeyPress(key); };
    MatID.OnDblClick = [this](ui::Component&) { MatIDDblClick(); };
    Kol1.OnEnter = [this](ui::Component&) { Kol1.SelectAll(); };
    Kol2Ed.OnEnter = [this](ui::Component&) { Kol2Ed.SelectAll(); };
    Kol1.OnExit = exit([this] { Kol1Exit(); });
    Kol2Ed.OnExit = exit([this] { Kol2EdExit(); });
    for (ui::Edit* e : {&Kol1, &Kol2Ed})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) { QuantityKeyPress(*e, key); };
    Suma.OnEnter = [this](ui::Component&) { SumaEnter(); };
    Suma.OnExit = exit([this] { SumaExit(); });
    edPrice.OnExit = exit([this] { edPriceExit(); });
    edPrice.OnDblClick = [this](ui::Component&) { edPriceDblClick(); };
    // No capture is needed here, since the helper gets the sender and turns F10 into its double
    // click, which opens the price type list.
    edPrice.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    QFull.OnExit = exit([this] { QFullExit(); });
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc}) {
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            IntrastatKeyUp(*e, key);
        };
        e->OnExit = exit([this, e] { IntrastatExit(*e); });
        e->OnDblClick = [this, e](ui::Component&) { IntrastatDblClick(*e); };
    }
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

TPremFormRed::~TPremFormRed() {
    // The port's callback holds a pointer to this form and writes to its weight fields. Releasing
    // the port in the destructor's body ends it before any member is destroyed.
    port_.reset();
}

core::DateTime TPremFormRed::Day() const {
    // The document's date arrives as text. When it cannot be read, today's date is used for the
    // stock, the prices and the lookup alike.
    return core::TryStrToDate(core::Trim(SchDataNaDoc)).value_or(core::Date());
}

void TPremFormRed::StockOf(const std::string& path, double& q, double& v, double& p) const {
    // The results are cleared first, so with no reader set the callers see zero stock and not the
    // figures of the previous article.
    q = v = p = 0;
    if (TransferStock())
        TransferStock()(path, Day(), q, v, p);
}

// ---- Limits ----

double TPremFormRed::PredishnoKOl() {
    if (TmpLimTB == nullptr || !TmpLimTB->Active())
        return 0;
    // Sums the quantity already on the document's own lines for the same source warehouse, article
    // and kind. MatIDExit subtracts it from the ledger's stock: with 10 in the ledger and 3 on
    // other lines, 7 are offered. StoreLine must record new lines under the same three-part key,
    // or they would not be counted here.
    return TakenByDocument(*TmpLimTB, {MoveFromSkl, core::Trim(MatID.Text()), MOSItemIndex}).Kol;
}

double TPremFormRed::PredishnaStoinost() {
    if (TmpLimTB == nullptr || !TmpLimTB->Active())
        return 0;
    return TakenByDocument(*TmpLimTB, {MoveFromSkl, core::Trim(MatID.Text()), MOSItemIndex}).Sum;
}

// ---- Showing ----

void TPremFormRed::FormShow() {
    // Kept until StoreLine writes it to the line's StartTime beside the time of saving.
    startTime_ = NowText();
    auto& session = common::CurrentSession();
    // With the scale in use the quantity is weighed, so the typed fields and the price panel are
    // hidden. Kol1 still carries the line's quantity: QFullExit fills it and StoreLine reads it.
    // When no port factory is set, port_ is null and the weights can still be typed.
    if (Kantar_Pan.Visible()) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&PanelCena, &Kol2Ed, &Kol1, &Suma})
            c->Hide();
        port_ = documents::DeliveryScalePort()
                    ? documents::DeliveryScalePort()(
                          [this](const std::string& received) { ScaleReceived(received); })
                    : nullptr;
    }
    // Hides the stock's value and unit price from the user. Their captions are still filled, and
    // SumaExit reads Label13 for its price comparison.
    if (session.Nastr_1_703_789_3009) {
        Label13.Hide();
        Label6.Hide();
    }
    // A hidden value is still needed when the line is stored, so AcceptQuantity fills Suma itself
    // when the field is not visible.
    const bool valueShown = !session.Nastr_1_703_789_3009 && !NoSumCtrl;
    Suma.SetVisible(valueShown && !Kantar_Pan.Visible());
    Label8.SetVisible(valueShown);
    Panel1.Hide();
    // The price type starts from the general setting. If the flag is on and TSKL is given, the
    // PriceList of that client's card replaces it, but only when it is not empty.
    std::string priceType = SettingText(1, 705, 303, 63);
    if (Flag(4, 702, 777, 77) && !core::Trim(TSKL).empty()) {
        std::string list;
        common::KartNoToName("FBDATA", "Klienty", "PriceList", TSKL, list, true);
        if (!core::Trim(list).empty())
            priceType = list;
    }
    if (!core::Trim(priceType).empty()) {
        // TakePrice checks the type and shows its name already now. It runs again after the
        // quantity is accepted on the automatic roads, because the price depends on the article. A
        // missing type moves the focus to edPrice, and the last statement of this method brings it
        // back to the code.
        edPrice.SetText(core::Trim(priceType));
        TakePrice();
    }
    // The rows are laid out again only after the visibility of the panels is settled, since hidden
    // panels get no place.
    ArrangeRows();
    SetActiveControl(&MatID);
}

void TPremFormRed::ScaleReceived(const std::string& received) {
    const double w = core::ParseAmount(core::Trim(received));
    if (!IsNumber(w))
        return;
    // The reading goes to the empty weight while that field has the focus, and to the full weight
    // in any other case. Text that is not a number was dropped above, so it cannot overwrite a
    // good weighing.
    ui::Edit& field = ActiveControl() == &QEmpty ? QEmpty : QFull;
    field.SetText(Fmt(QuantityMask(), w));
}

void TPremFormRed::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- The code ----

void TPremFormRed::MatIDEnter() {
    MatID.SelectAll();
    // Opens the F9 stock lookup as soon as the field is entered. The key is a local variable
    // because the handler takes it by reference and sets it to zero.
    if (Line.AutoStockLookup) {
        int key = ui::VK_F9;
        MatIDKeyDown(key);
    }
}

void TPremFormRed::AfterCodeFocus() {
    // The second quantity comes before the first when both are shown, because leaving it
    // calculates Kol1 through Kol2EdExit.
    if (Kantar_Pan.Visible())
        SetActiveControl(&QEmpty);
    else if (Kol2Ed.Visible())
        SetActiveControl(&Kol2Ed);
    else
        SetActiveControl(&Kol1);
}

bool TPremFormRed::KindAllowed(data::DataSet& card) {
    // A card is refused only when it is marked for another kind and not for the line's own. With
    // kind 0, a card with FLStok set and FLMat clear is refused; a card with no marks at all
    // passes. Kinds 3 and 5 match none of the tests and are accepted.
    const bool m = CardFlag(card, "FLMat");
    const bool s = CardFlag(card, "FLStok");
    const bool g = CardFlag(card, "FLGp");
    const char* refused = nullptr;
    if (MOSItemIndex == 0 && !m && (s || g))
        refused = "материал !";
    else if (MOSItemIndex == 1 && !s && (m || g))
        refused = "стока !";
    else if (MOSItemIndex == 2 && !g && (s || m))
        refused = "готова продукция !";
    if (refused == nullptr)
        return true;
    Warn(std::string("Забранено е ползването на този код като ") + refused);
    SetActiveControl(&MatID);
    return false;
}

void TPremFormRed::MatIDExit() {
    std::string code = core::Trim(MatID.Text());
    // The state of the previous article is dropped before anything can return early. If the new
    // code fails a check below, postingResolved_ stays false and StoreLine refuses the line, so it
    // cannot be stored with the earlier article's account.
    Line.WipLineMode = Line.LowValueLineMode = false;
    postingResolved_ = false;
    OscheNaprText.clear();
    if (code.empty()) {
        Label2.SetCaption("");
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&MatID);
        return;
    }
    bool quantityWithCode = false;
    // A quantity may follow the code: "A100@5" puts 5 in Kol1 and leaves "A100" in MatID.
    // Positions count from 1, so the code is the part up to at - 1. The flag set here starts the
    // automatic confirmation at the end of this method.
    if (const int at = core::Pos("@", code); at > 0) {
        Kol1.SetText(core::Copy(core::CopyFrom(code, at + 1), 1, kMaxQuantityText));
        code = core::Trim(core::Copy(code, 1, at - 1));
        MatID.SetText(code);
        quantityWithCode = true;
    }
    auto& session = common::CurrentSession();
    std::unique_ptr<data::MemTable> row;
    bool found = false;
    if (session.Nastr_1_703_789_3044 && !SPBCFL) {
        found = documents::line_entry::FindCardRow("Mat", code, kCodeLength, row);
        std::string shortened = code;
        const char first = code.empty() ? ' ' : code[0];
        // An unfound code loses its last character, except a 12-character one beginning with 7, 8
        // or 9. If 12 characters remain and the first is 0, that zero goes too: "0123456789012"
        // becomes "012345678901" and then "12345678901".
        if (!found &&
            !(core::Length(code) == 12 && (first == '7' || first == '8' || first == '9'))) {
            shortened = core::Copy(code, 1, core::Length(code) - 1);
            if (core::Length(shortened) == 12 && shortened[0] == '0')
                shortened = core::CopyFrom(shortened, 2);
        }
        MatID.SetText(shortened);
        SPBCFL = true;
        if (found)
            code = shortened;
    } else {
        if (session.Nastr_4_802_880_850) {
            std::string translated;
            // After a successful translation MatID holds the article's code and the barcode panel
            // keeps what was read. Otherwise the text is looked up as it stands.
            if (common::TranslateExtendMatCode(code, translated) && !translated.empty()) {
                BarcodeP.Show();
                BarcodeL.SetCaption(code);
                code = translated;
                MatID.SetText(code);
            } else {
                BarcodeP.Hide();
            }
        }
        found = documents::line_entry::FindCardRow("Mat", code, kCodeLength, row);
    }
    Label2.SetCaption("");
    Label4.SetCaption("");
    if (!found) {
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&MatID);
        return;
    }
    // A blocked article or one of another kind is not taken: OK refuses the line then.
    mat_.reset();
    Label2.SetCaption(FieldText(*row, "Text_Text"));
    if (CardFlag(*row, "FLStop")) {
        ui::ShowPlainMessage("Този код: " + FieldText(*row, "Id") +
                             " е блокиран или забранен (спрян от употреба)!");
        SetActiveControl(&MatID);
        return;
    }
    if (!KindAllowed(*row))
        return;
    // The card is kept only after the blocked and kind checks have passed. StoreLine compares its
    // Id with the code in the field, so mat_ is the proof that this article was accepted.
    mat_ = std::move(row);
    code = FieldText(*mat_, "Id");
    MGR = FieldText(*mat_, "GR");
    MSGR = FieldText(*mat_, "GrCh");
    MSSGR = FieldText(*mat_, "GrChCh");
    // The card's account is remembered only for a conversion and is written to the line's
    // Smetka60. Clearing it otherwise keeps the previous article's account out.
    ConvToMatSM = ConvToMatFL ? FieldText(*mat_, "Smetka") : std::string();
    Panel1.Show();
    Panel2.SetVisible(DopNal);
    const std::string second = FieldText(*mat_, "SecondMr");
    const bool hasSecond = !second.empty();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Kol2Cap, &Kol2Ed, &Kol2Lb})
        c->SetVisible(hasSecond && !Kantar_Pan.Visible());
    SMRKoef = 0;
    if (hasSecond) {
        Kol2Lb.SetCaption(documents::line_entry::UnitName(second));
        // The coefficient is the number of second units in one first unit. With 2.5, a quantity of
        // 4 gives 10 in the second unit, and 10 there gives 4 back in Kol1. Unreadable text gives
        // 0, which means no conversion.
        SMRKoef = core::ParseAmountDef(FieldText(*mat_, "Koef"), 0);
    }
    // A second unit without a coefficient cannot be converted: its field stays empty.
    Kol2Ed.SetReadOnly(hasSecond && common::IsZeroFloat(SMRKoef));
    Kol2Ed.SetText("");
    Label4.SetCaption(documents::line_entry::UnitName(FieldText(*mat_, "FirstMr")));

    // Stock at the source by kind.
    static const char* const accountField[] = {"Smetka", "Smetka304", "Smetka303"};
    static const char* const variantField[] = {"Vari", "Vari304", "Vari303"};
    // Kinds 0, 1 and 2 index the two arrays above, so their order must match the kind numbers:
    // kind 1 reads Smetka304 and Vari304. Kinds 3 and 5 use accounts from the settings instead.
    if (MOSItemIndex >= 0 && MOSItemIndex <= 2) {
        Line.LineKindAccount = FieldText(*mat_, accountField[MOSItemIndex]);
        Line.LineKindVariant = FieldText(*mat_, variantField[MOSItemIndex]);
        // Must come after the account and variant are set and before the path is built, because it
        // fills the session's posting from which the path is read.
        PrepareLinePosting();
        const auto& p = session.Posting;
        std::string path = p.Acc;
        for (const std::string* l : {&p.An1, &p.An2, &p.An3, &p.An4, &p.An5})
            path += "/" + (l->empty() ? std::string("*") : *l);
        StockOf(path, kol, Sto, cen);
        // The destination's stock is shown beside the source's. Kol2 is also used later:
        // QuantityKeyPress subtracts it to find how much must be moved to reach a wanted level.
        if (DopNal) {
            ui::Font f = Label9.GetFont();
            f.Bold = true;
            Label9.SetFont(f);
            Label3.SetFont(f);
            Label9.SetCaption("Наличност в склад: " + MoveFromSkl);
            Label3.SetCaption("Наличност в склад: " + MoveToSkl);
            StockOf(Line.LineKindAccount + "/" + MoveToSkl + "/" + code, Kol2, Sto2, Cen2);
            NKol2.SetCaption(Fmt(QuantityMask(), Kol2));
            NStoin2.SetCaption(Fmt(AmountMask(), Sto2));
            NCen2.SetCaption(Fmt(PriceMask(), Cen2));
        }
    } else if (MOSItemIndex == 3) {
        StockOf(Line.WipAccount + "/" + MoveFromSkl + "/" + code + "/*/*/*", kol, Sto, cen);
        Line.WipLineMode = true;
        postingResolved_ = !Line.WipAccount.empty();
    } else if (MOSItemIndex == 5) {
        // Kind 5 looks for the stock under MoveFromMOL where the other kinds use the warehouse.
        // StoreLine fills the posting with the same choice.
        StockOf(Line.LowValueAccount + "/" + MoveFromMOL + "/" + code + "/*/*/*", kol, Sto, cen);
        Line.LowValueLineMode = true;
        postingResolved_ = !Line.LowValueAccount.empty();
    }
    const double taken = PredishnoKOl();
    const double takenValue = PredishnaStoinost();
    // This caption shows the ledger's own unit price, so it is set before cen is recalculated from
    // what remains.
    Label6.SetCaption(Fmt(PriceMask(), cen));
    Label11.SetCaption(Fmt(QuantityMask(), kol - taken));
    Label13.SetCaption(Fmt(AmountMask(), Sto - takenValue));
    kol -= taken;
    Sto -= takenValue;
    // From here kol, Sto and cen describe what the document has left. A stock of 10 worth 50, with
    // 4 worth 26 on other lines, leaves 6 worth 24 and a price of 4. If either remainder is zero
    // the price is 0, which also avoids a division by zero.
    cen = (!common::IsZeroFloat(kol) && !common::IsZeroFloat(Sto)) ? Up(PriceMask(), Sto / kol) : 0;
    // Automatic confirmation of a scanned or given quantity.
    if ((session.Nastr_4_802_880_850 && session.Nastr_4_802_880_851) || quantityWithCode) {
        if (!quantityWithCode)
            Kol1.SetText(Fmt(QuantityMask(), 1));
        // The line is stored without stopping only if the setting or an "@" quantity asks for it,
        // "+" was not pressed in the code field, and more than 1 is left or the stock is not
        // checked. In other cases the quantity waits in Kol1 for the user.
        if ((Flag(4, 802, 880, 852) || quantityWithCode) && !stopInKol_ && (kol > 1 || NoKolCtrl)) {
            // The quantity is checked against the stock on this road too.
            if (!AcceptQuantity())
                return;
            // The order follows what StoreLine reads. The value is proposed from the accepted
            // quantity, and the price is taken again because the one from FormShow may belong to
            // no article or to another.
            ProposeValue();
            if (PanelCena.Visible())
                TakePrice();
            BitBtn1Click();
            return;
        }
    }
    if (Kantar_Pan.Visible())
        SetActiveControl(&QEmpty);
}

void TPremFormRed::PrepareLinePosting() {
    // Fills the posting shared by the whole session, so the three last analytics are cleared
    // first; leftovers from another line would otherwise enter the stock path and the stored line.
    // A card's variant resolves the scheme directly, and without one the user is asked. An empty
    // description afterwards means that nothing was resolved, and OK will refuse the line.
    auto& p = common::CurrentSession().Posting;
    p.Acc = Line.LineKindAccount;
    p.An1 = MoveFromSkl;
    p.An2 = core::Trim(MatID.Text());
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    OscheNaprText.clear();
    if (!Line.LineKindVariant.empty())
        documents::line_entry::ResolveScheme(Line.LineKindVariant, OscheNaprText);
    else
        documents::line_entry::AskMethod(OscheNaprText, "склад-източник " + MoveFromSkl);
    postingResolved_ = !OscheNaprText.empty() && !p.Acc.empty();
}

void TPremFormRed::MatIDKeyDown(int& key) {
    // Each key handled here is set to zero so that it is not processed further. F9 lists the
    // stock, F10 opens the article list and F11 searches by an alternative code.
    if (key == ui::VK_F9) {
        key = 0;
        catalogs::StockAvailabilityRequest r;
        static const char* const kinds[] = {"M", "S", "GP"};
        if (MOSItemIndex >= 0 && MOSItemIndex <= 2)
            r.Kind = kinds[MOSItemIndex];
        else if (MOSItemIndex == 3)
            r.Kind = Line.WipAccount;
        else
            r.Kind = Line.LowValueAccount;
        const auto d = core::DecodeDate(Day());
        r.Year = d.year;
        r.Month = d.month;
        // The lookup is asked for the same place from which MatIDExit reads the stock, so the list
        // and the panel speak of the same store.
        r.Warehouse = MOSItemIndex == 5 ? MoveFromMOL : MoveFromSkl;
        r.KolOnly = F9KolOnly;
        std::string name;
        const std::string code = catalogs::ShowStockLookup(r, core::Trim(MatID.Text()), name);
        if (code.empty()) {
            ui::ShowPlainMessage("Няма  данни");
            return;
        }
        MatID.SetText(code);
        Label2.SetCaption(name);
        if (Kantar_Pan.Visible())
            SetActiveControl(&QEmpty);
        else if (!Kol2Ed.Visible())
            SetActiveControl(&Kol1);
    } else if (key == ui::VK_F10) {
        key = 0;
        MatIDDblClick();
    } else if (key == ui::VK_F11) {
        key = 0;
        auto alt = ui::MakeForm<catalogs::TAltHLPFrm>();
        alt->SetCaption("Търсене по алтернативен код");
        if (alt->ShowModal() == ui::mrOk && alt->MatTB.Active() && !alt->MatTB.IsEmpty())
            MatID.SetText(FieldText(alt->MatTB, "ID"));
    }
}

void TPremFormRed::MatIDKeyPress(char32_t& key) {
    const bool reader = common::CurrentSession().Nastr_4_802_880_850;
    // The meaning of "+" depends on the barcode setting. With it on, "+" stops the automatic
    // confirmation and colours the field as a sign, and "-" recalls the code in TmpMatCode; with
    // it off, "+" itself recalls that code.
    if (key == U'+') {
        key = 0;
        if (reader) {
            stopInKol_ = true;
            MatID.SetColor(ui::clAqua);
        } else {
            MatID.SetText(TmpMatCode);
        }
    } else if (key == U'-' && reader) {
        key = 0;
        MatID.SetText(TmpMatCode);
    }
}

void TPremFormRed::MatIDDblClick() {
    std::string filter;
    // The parts are joined by "And" without spaces, as in "(FlMat=1)And(FLStop<>1)". It therefore
    // relies on each part bringing its own brackets.
    auto add = [&filter](const std::string& part) {
        filter += (filter.empty() ? "" : "And") + part;
    };
    static const char* const kindFilters[] = {"(FlMat=1)", "(FlStok=1)", "(FlGp=1)"};
    if (Flag(4, 702, 755, 605) && MOSItemIndex >= 0 && MOSItemIndex <= 2)
        add(kindFilters[MOSItemIndex]);
    if (Flag(4, 702, 755, 614))
        add("(FLStop<>1)");
    const std::string typed = core::Trim(MatID.Text());
    // What was typed narrows the list to codes that begin with it: "A1" keeps A100 and A15 but not
    // BA1.
    if (!typed.empty())
        add("(id like " + data::FilterLiteral(typed + "%") + ")");
    std::string result;
    common::ShowHelpList(typed, "FBDATA", "mat", "Id", "Text_Text", "", "", filter, 4, 702, 755,
                         "755. Картотека - материали и стоки", "Означение#150@Наименование#500",
                         320, result);
    MatID.SetText(result);
    AfterCodeFocus();
}

// ---- Quantity and value ----

bool TPremFormRed::AcceptQuantity() {
    // The common check of the quantity for typing, scanning and weighing. On success it rewrites
    // Kol1 in the display format and brings the second quantity and a hidden value into line with
    // it; on failure it explains why, moves the focus and returns false, and the callers must then
    // stop.
    const double q = core::ParseAmount(core::Trim(Kol1.Text()));
    if (!IsNumber(q)) {
        ui::ShowPlainMessage("Полето е числово!");
        SetActiveControl(&Kol1);
        return false;
    }
    if (common::IsZeroFloat(q)) {
        ui::ShowPlainMessage("Въведете количество различно от нула!");
        SetActiveControl(&Kol1);
        return false;
    }
    auto& session = common::CurrentSession();
    // Permission to go below the stock is a separate setting for kinds 0, 1 and 2. Other kinds
    // have none, so for them only NoKolCtrl lifts the check.
    bool negativeAllowed = false;
    if (MOSItemIndex == 0)
        negativeAllowed = core::SameText(core::Trim(SettingText(1, 703, 788, 101)), "True");
    else if (MOSItemIndex == 1)
        negativeAllowed = core::SameText(core::Trim(SettingText(1, 703, 788, 102)), "True");
    else if (MOSItemIndex == 2)
        negativeAllowed = core::SameText(core::Trim(SettingText(1, 703, 788, 103)), "True");
    // Both sides are rounded by the same mask, so that a tiny floating-point remainder does not
    // refuse a line that takes exactly what is left. Here kol is already reduced by the document's
    // other lines.
    if (Up(session.QuantityMask, q) > Up(session.QuantityMask, kol) && !NoKolCtrl &&
        !negativeAllowed) {
        ErrorBox("Наличното количество е по-малко !");
        // With the scale Kol1 is hidden, so the focus goes to the full weight, from which the
        // quantity came.
        SetActiveControl(Kol1.Visible() ? static_cast<ui::Control*>(&Kol1) : &QFull);
        return false;
    }
    Kol1.SetText(Fmt(QuantityMask(), q));
    if (Kol2Ed.Visible() && !common::IsZeroFloat(SMRKoef))
        Kol2Ed.SetText(Fmt(QuantityMask(), Up(QuantityMask(), q * SMRKoef)));
    if (NoSumCtrl)
        Suma.SetText("0.00");
    else if (!Suma.Visible()) {
        // The user never enters or leaves a hidden value field, so its two handlers are run from
        // here. SumaExit also sets cen, which the line needs as its price.
        ProposeValue();
        SumaExit();
    }
    return true;
}

void TPremFormRed::Kol1Exit() {
    if (!AcceptQuantity())
        return;
    auto& session = common::CurrentSession();
    // With both barcode settings on, leaving the quantity completes the line at once: value, price
    // and store, as on the automatic road in MatIDExit.
    if (session.Nastr_4_802_880_850 && session.Nastr_4_802_880_851) {
        ProposeValue();
        SumaExit();
        if (PanelCena.Visible())
            TakePrice();
        BitBtn1Click();
    }
}

void TPremFormRed::Kol2EdExit() {
    // Without a coefficient there is nothing to convert, and returning here also prevents the
    // division by zero below.
    if (Kol2Ed.ReadOnly() || common::IsZeroFloat(SMRKoef))
        return;
    const double q2 = core::ParseAmount(core::Trim(Kol2Ed.Text()));
    if (!IsNumber(q2)) {
        ui::ShowPlainMessage("Полето е числово!");
        SetActiveControl(&Kol2Ed);
        return;
    }
    Kol2Ed.SetText(Fmt(QuantityMask(), q2));
    Kol1.SetText(Fmt(QuantityMask(), Up(QuantityMask(), q2 / SMRKoef)));
}

void TPremFormRed::QuantityKeyPress(ui::Edit& field, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    // With the destination's stock shown, the number typed is the level wanted there: 20 wanted
    // and 12 present put 8 in Kol1. Otherwise "+" takes the whole remaining stock from Label11.
    // The result goes to Kol1 even when the key was pressed in the second quantity.
    if (DopNal) {
        const double wanted = core::ParseAmount(core::Trim(field.Text()));
        if (IsNumber(wanted))
            Kol1.SetText(Fmt(QuantityMask(), wanted - Kol2));
    } else {
        Kol1.SetText(Label11.Caption());
    }
}

void TPremFormRed::ProposeValue() {
    const double q = core::ParseAmount(core::Trim(Kol1.Text()));
    if (!IsNumber(q))
        return;
    // Under this setting the value is the PlanPrcLst list price times the quantity. A failed
    // lookup is treated as a price of -1, and a price not above zero empties the field so that no
    // old value remains.
    if (Flag(1, 380, 3712, 19)) {
        double price = -1;
        try {
            price = documents::GetGoodsListPrice(Day(), core::Trim(MatID.Text()), PlanPrcLst,
                                                 common::CurrentSession().Nastr_4_802_700_5)
                        .Price;
        } catch (const std::exception&) {
            price = -1;
        }
        if (Up(AmountMask(), price) > 0)
            Suma.SetText(core::FloatToStr(price * q));
        else
            Suma.SetText("");
    } else if (!common::IsZeroFloat(Up(PriceMask(), cen)) && !core::Trim(Kol1.Text()).empty()) {
        // Taking the full remainder uses its exact value and not price times quantity. For 3
        // pieces worth 10.00 at a price rounded to 3.33 the product is 9.99, which would leave
        // 0.01 in a warehouse with no quantity. With a zero price this branch is not reached and
        // the field keeps its text.
        Suma.SetText(
            Fmt(AmountMask(), common::FloatEquals(q, kol) ? Sto : Up(AmountMask(), cen * q)));
    }
    Suma.SelectAll();
}

void TPremFormRed::SumaEnter() {
    ProposeValue();
}

void TPremFormRed::SumaExit() {
    const double v = core::ParseAmount(core::Trim(Suma.Text()));
    if (!IsNumber(v)) {
        ui::ShowPlainMessage("Полето е числово!");
        SetActiveControl(&Suma);
        return;
    }
    Suma.SetText(Fmt(AmountMask(), v));
    const double q = Up(QuantityMask(), core::ParseAmountDef(core::Trim(Kol1.Text()), 0));
    // The unit price now follows the entered value: 30.00 for 4 gives 7.50. StoreLine writes it to
    // Price, and a later ProposeValue multiplies by it, so it is no longer the stock's average. A
    // zero quantity gives 0.
    cen = common::IsZeroFloat(q) ? 0 : Up(PriceMask(), Up(AmountMask(), v) / q);
    if (common::CurrentSession().Nastr_1_703_789_720) {
        // Compares with the price of the remaining stock as shown in the captions. With 6 left
        // worth 30 the stock price is 5, so a line of 2 worth 8 has a price of 4 and brings the
        // warning. It is only a warning; the line can still be stored.
        const double stockQty = core::ParseAmountDef(Label11.Caption(), 0);
        const double stockPrice =
            common::IsZeroFloat(stockQty)
                ? 0
                : Up(PriceMask(), core::ParseAmountDef(Label13.Caption(), 0) / stockQty);
        const double linePrice = common::IsZeroFloat(q) ? 0 : Up(PriceMask(), v / q);
        if (linePrice < stockPrice)
            Warn("Ед. цена е под счетоводната!!!!!");
    }
    if (PanelCena.Visible())
        SetActiveControl(&edPrice);
    else
        SetActiveControl(&BitBtn1);
}

// ---- Price type ----

void TPremFormRed::edPriceDblClick() {
    std::string result;
    common::ShowHelpList(edPrice.Text(), "FBDATA", "Prices", "id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 701, 793,
                         "793. Вид цена", "Ц. Листа#80@Наименование#200@Валута#60", 320, result);
    if (result.empty()) {
        Label15.SetCaption("");
        return;
    }
    edPrice.SetText(result);
    // A type chosen from the list goes through the same check and the same move of focus as a
    // typed one.
    edPriceExit();
}

bool TPremFormRed::TakePrice() {
    const std::string type = core::Trim(edPrice.Text());
    // An empty type is allowed and returns true without touching the price shown. An unknown type
    // is the only case that returns false.
    if (type.empty())
        return true;
    std::string name;
    if (!common::KartNoToName("FBDATA", "Prices", "Text_text", type, name, true)) {
        ErrorBox("Липсва такъв вид цена!");
        SetActiveControl(&edPrice);
        return false;
    }
    Label15.SetCaption(name);
    // The value -1 stands for "no price", both before the lookup and after a failed one, and is
    // shown as 0 below.
    double price = -1;
    try {
        price = documents::GetGoodsListPrice(Day(), core::Trim(MatID.Text()), type,
                                             common::CurrentSession().Nastr_4_802_700_5)
                    .Price;
    } catch (const std::exception&) {
        price = -1;
    }
    OtsCap.SetCaption("");
    // Cleared before each new price, because StoreLine multiplies it by the quantity and must not
    // use the discount of an earlier type.
    Ots = 0;
    if (price == -1) {
        Label17.SetCaption(Fmt(PriceMask(), 0));
    } else if (OtsFL) {
        // OtsPrc is a percentage. A price of 20 with 10 percent gives a discount of 2 per unit,
        // and Label17 shows 18. StoreLine later reads the price back from that caption.
        Ots = price / 100 * OtsPrc;
        Label17.SetCaption(Fmt(PriceMask(), price - Ots));
        OtsCap.SetCaption("Отстъпка:" + Fmt(PriceMask(), Ots));
    } else {
        Label17.SetCaption(Fmt(PriceMask(), price));
    }
    return true;
}

void TPremFormRed::edPriceExit() {
    if (!TakePrice())
        return;
    const double q = core::ParseAmountDef(core::Trim(Kol1.Text()), 0);
    const double v = core::ParseAmountDef(core::Trim(Suma.Text()), 0);
    // The Intrastat fields come next only when the line already has a quantity and a value;
    // otherwise the focus goes straight to OK.
    if (IntrPan.Visible() && !common::IsZeroFloat(q) && !common::IsZeroFloat(v))
        SetActiveControl(&SndCntr);
    else
        SetActiveControl(&BitBtn1);
}

// ---- Scale ----

void TPremFormRed::QFullExit() {
    const double tare = core::ParseAmountDef(core::Trim(QEmpty.Text()), 0);
    const double gross = core::ParseAmountDef(core::Trim(QFull.Text()), 0);
    // Both weighings must make sense: the full weight is above zero and not below the empty one.
    // Equal weights pass here and give a net of 0, which AcceptQuantity refuses.
    if (!(gross > 0) || gross < tare) {
        ui::ShowPlainMessage("Невалидна стойност!");
        return;
    }
    QNetto.SetText(Fmt(AmountMask(), gross - tare));
    // The net weight becomes the line's quantity: 1250 full and 250 empty give 1000. It goes
    // through Kol1 so that the stock check, the value and the store work as for a typed quantity.
    Kol1.SetText(QNetto.Text());
    if (!AcceptQuantity())
        return;
    ProposeValue();
    SetActiveControl(&BitBtn1);
}

// ---- Intrastat ----

void TPremFormRed::IntrastatKeyUp(ui::Edit& field, int& key) {
    // hlpfl_ tells IntrastatDblClick whether to open the list. A key sets it, so a double click
    // after typing offers the choice.
    hlpfl_ = true;
    if (key == ui::VK_F10) {
        key = 0;
        IntrastatDblClick(field);
    }
}

void TPremFormRed::IntrastatExit(ui::Edit& field) {
    // Leaving a field uses the same routine with the list turned off: the code is only looked up
    // and its name shown.
    hlpfl_ = false;
    IntrastatDblClick(field);
}

void TPremFormRed::IntrastatDblClick(ui::Edit& field) {
    // The procedure code has its own catalogue and an unknown one is accepted with an empty name.
    // The country fields below are stricter.
    if (&field == &StatPrc) {
        if (hlpfl_) {
            std::string result;
            common::ShowHelpList(StatPrc.Text(), "DBKart", "StatProc", "Id", "Text_text", "", "",
                                 "", 4, 703, 730, "730. Картотека - Държави",
                                 "Означение#80@Наименование#300", 320, result);
            if (!result.empty())
                StatPrc.SetText(result);
        }
        std::string name;
        if (!core::Trim(StatPrc.Text()).empty())
            common::KartNoToName("DBKart", "StatProc", "Text_text", core::Trim(StatPrc.Text()),
                                 name, true);
        StatCap.SetCaption(name);
        hlpfl_ = true;
        return;
    }
    field.SetText(core::UpperCase(field.Text()));
    if (hlpfl_) {
        std::string result;
        common::ShowHelpList(field.Text(), "FBDATA", "Strana", "Id", "Text_text,Opisanie", "", "",
                             "", 4, 703, 730, "730. Картотека - Държави",
                             "Означение#80@Наименование#300", 320, result);
        if (!result.empty())
            field.SetText(result);
    }
    std::string name;
    if (!core::Trim(field.Text()).empty())
        common::KartNoToName("FBDATA", "Strana", "Text_text", core::Trim(field.Text()), name, true);
    (field.Tag() == 5000 ? SndCap : MadeCap).SetCaption(name);
    // An empty country field gives an empty name too, so it also brings the warning and the focus
    // returns to it. Going backwards out of an empty field does not reach this point, because the
    // exit wrapper stops earlier.
    if (name.empty()) {
        Warn("Липсва в картотеката!");
        SetActiveControl(&field);
    }
}

// ---- OK ----

void TPremFormRed::BitBtn1Click() {
    // The dialog closes with OK only when the line was stored. After a refusal it stays open with
    // the focus where the correction is needed. The automatic roads call this method too.
    if (StoreLine())
        SetModalResult(ui::mrOk);
}

bool TPremFormRed::StoreLine() {
    // All checks run before the table is touched, so a refused line leaves the row as it was. They
    // are repeated here because a field left backwards while empty is not checked, and the
    // automatic roads may skip some fields.
    if (core::Trim(Kol1.Text()).empty()) {
        ui::ShowPlainMessage("Липсва количество!");
        SetActiveControl(Kantar_Pan.Visible() ? static_cast<ui::Control*>(&QEmpty) : &Kol1);
        return false;
    }
    const double q = core::ParseAmount(core::Trim(Kol1.Text()));
    const double v = core::ParseAmount(core::Trim(Suma.Text()));
    if (!IsNumber(q)) {
        ui::ShowPlainMessage("Полето е числово!");
        SetActiveControl(&Kol1);
        return false;
    }
    if (!IsNumber(v)) {
        ui::ShowPlainMessage("Полето е числово!");
        if (Suma.Visible())
            SetActiveControl(&Suma);
        return false;
    }
    // A zero value is accepted only when the stock is not checked or a setting allows it.
    if (common::IsZeroFloat(v) && !NoKolCtrl && !Flag(1, 705, 301, 314)) {
        ui::ShowPlainMessage("Липсва стойност!");
        if (Suma.Visible())
            SetActiveControl(&Suma);
        return false;
    }
    // MaxKol limits the line only when it works from a request and the limit is above zero; 0
    // means no limit.
    if (FLZaiavka && MaxKol > 0 && Up(QuantityMask(), q) > Up(QuantityMask(), MaxKol)) {
        ui::ShowPlainMessage("Количеството е повече от заявеното!");
        SetActiveControl(&Kol1);
        return false;
    }
    const std::string code = core::Trim(MatID.Text());
    // Refuses a code that was changed after the card was read as well as one whose card was
    // rejected: either mat_ is empty or its Id differs from the field.
    if (!mat_ || FieldText(*mat_, "Id") != code) {
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&MatID);
        return false;
    }
    if (TMPTb == nullptr)
        return false;
    if (FLZaiavka) {
        // The row being corrected does not count as a duplicate of itself.
        const int matNo = TMPTb->FieldByName("MatNo").Index();
        // RecNo counts from 1 and RowAt from 0, so record 3 is row 2. A row still being inserted
        // is marked by -1, which equals no index, and every existing row is then compared.
        const int current = TMPTb->State() == data::DataSetState::Insert ? -1 : TMPTb->RecNo() - 1;
        for (int i = 0; i < TMPTb->RecordCount(); ++i)
            if (i != current && core::Trim(TMPTb->RowAt(i)[matNo].AsString()) == code) {
                Warn("Тази партида вече е въведена !!!");
                return false;
            }
    }
    auto& session = common::CurrentSession();
    auto& p = session.Posting;
    const std::string branch = std::to_string(session.CurrentBranch);
    // MatIDExit does not fill the session's posting for these two kinds, so it is built here in
    // full. The text follows the same order and ends in "//" for the two empty analytics, as in
    // "611/5/A100/1//".
    if (Line.WipLineMode || Line.LowValueLineMode) {
        p.Acc = Line.WipLineMode ? Line.WipAccount : Line.LowValueAccount;
        p.An1 = Line.WipLineMode ? MoveFromSkl : MoveFromMOL;
        p.An2 = code;
        p.An3 = branch;
        p.An4.clear();
        p.An5.clear();
        OscheNaprText = p.Acc + "/" + p.An1 + "/" + p.An2 + "/" + branch + "//";
        postingResolved_ = !p.Acc.empty();
    }
    // A line whose posting was not resolved is refused; it never takes another line's posting.
    if (!postingResolved_ || p.Acc.empty()) {
        ui::ShowPlainMessage("Липсва сметка " + code);
        SetActiveControl(&MatID);
        return false;
    }
    // A row already being inserted or edited keeps its state; only a browsed one has to be opened
    // for change before the fields are set.
    if (TMPTb->State() == data::DataSetState::Browse)
        TMPTb->Edit();
    // A field the table does not have is skipped quietly, so the dialog can write to tables with
    // fewer columns.
    auto set = [this](const char* name, const data::Value& value) {
        if (data::Field* f = TMPTb->FindField(name))
            f->SetValue(value);
    };
    set("MatORStok", data::Value(static_cast<std::int64_t>(MOSItemIndex)));
    set("MatNo", data::Value(code));
    set("MatDesc", data::Value(Label2.Caption()));
    set("Mesure", data::Value(Label4.Caption()));
    set("Price", data::Value(Up(PriceMask(), cen)));
    set("OtsSum", data::Value(Up(AmountMask(), q * Ots)));
    set("IsPrice2", data::Value(PanelCena.Visible()));
    // The price is read from the caption, so it is already reduced by the discount and rounded as
    // the user saw it. With 18 shown, a discount of 2 and a quantity of 4, ProdSum is 72 and
    // OtsSum is 8.
    const double price2 = core::ParseAmountDef(Label17.Caption(), 0);
    set("Price2", data::Value(price2));
    set("VidPrice2", data::Value(core::Trim(edPrice.Text())));
    set("Amount", data::Value(q));
    set("Value", data::Value(v));
    set("Smetka", data::Value(p.Acc));
    set("AN1", data::Value(p.An1));
    set("AN2", data::Value(p.An2));
    set("AN3", data::Value(p.An3));
    set("AN4", data::Value(p.An4));
    set("AN5", data::Value(p.An5));
    set("IntrSndCntr", data::Value(core::Trim(SndCntr.Text())));
    set("IntrMadeCntr", data::Value(core::Trim(MadeInCntr.Text())));
    set("IntrStatPrc", data::Value(core::Trim(StatPrc.Text())));
    set("IntrStatSt", data::Value(core::ParseAmountDef(core::Trim(StatSt.Text()), 0)));
    set("Smetka60", data::Value(ConvToMatFL ? ConvToMatSM : std::string()));
    // Without the scale these two fields are not written, so weights already in the row are kept.
    if (Kantar_Pan.Visible()) {
        set("QEmpty", data::Value(core::ParseAmountDef(core::Trim(QEmpty.Text()), 0)));
        set("QFull", data::Value(core::ParseAmountDef(core::Trim(QFull.Text()), 0)));
    }
    set("StartTime", data::Value(startTime_));
    set("EndTime", data::Value(NowText()));
    set("ProdSum", data::Value(price2 * q));
    if (MOSItemIndex == 5)
        set("Part", data::Value(std::string("M")));
    // The line is posted before the limits change. If posting throws, the table of limits has not
    // counted a line that was not stored.
    TMPTb->Post();
    // Adds the line to the limits under the key that PredishnoKOl and PredishnaStoinost read, so
    // the next line of the same article sees the smaller remainder.
    if (TmpLimTB != nullptr && TmpLimTB->Active())
        ChangeLimits(*TmpLimTB, {MoveFromSkl, code, MOSItemIndex}, {q, v}, LimitChange::Confirm);
    return true;
}

} // namespace warehouse
