// The stock reservation window and its dialog.
#include "contracts/TfmReserve.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "contracts/TypedNumbers.h"
#include "contracts/posting/StockReservationRowViews.h"
#include "contracts/posting/StockReservations.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "ledger/AccountLookups.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace contracts {

namespace {

namespace rr = reserve_rows;

// Collects stock reservations in an in-memory table and posts the new ones as one document. The
// window's constructor loads the stored rows into Rez with New false; the entry button opens a
// modal dialog that checks one reservation and hands it back, to be appended with New true. The
// dialog gets Reserved as a callback, so the free quantity it shows takes account of stored rows
// and of rows added since. Saving writes a header record and then the New rows. The warehouse
// filter hides rows from loops as well as from the grid, so code that needs the whole table
// switches it off and puts it back.
constexpr int kReserveReopenMessage = 2015;
constexpr const char* kReserveDateMask = "!99/99/9999;0;_";
constexpr const char* kReserveAllWarehouses = "Всички складове";
constexpr const char* kReserveNotANumber = "Полето е числово!";

// Removes every '&', so that a caption written with an accelerator mark can serve as a plain title
// or label: "A&B" becomes "AB".
std::string ReserveCaption(const char* caption) {
    std::string s = caption;
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
}

// A date edit with no digit in it holds no date.
bool ReserveNoDate(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text that cannot be parsed gives no value instead of a default date, so callers have to test the
// result before using it.
std::optional<core::DateTime> ReserveDateOf(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    return d ? std::optional<core::DateTime>(core::DateOf(*d)) : std::nullopt;
}

std::string ReserveMasked(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

// "+" in a date edit puts today's date and moves on to the main button.
void ReservePlusToday(ui::Form& form, ui::MaskEdit& edit, ui::Control& next, char32_t& key) {
    if (key != U'+')
        return;
    // Clearing the key marks the stroke as handled, so the plus sign is not typed into the edit as
    // well.
    key = 0;
    edit.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    form.SetActiveControl(&next);
}

void ReserveErrorBox(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, ui::kProgramCaption, {ui::mbOK});
}

// Reads the setting, separate for each kind, that lets a reservation exceed the available
// quantity. Nothing but the exact text "True" allows it, and a read that throws a standard
// exception counts as not allowed, so the stock limit then stays in force.
bool ReserveBeyondStock(const ReservationKind& kind) {
    try {
        return common::GetNastr(1, 703, 788, kind.NegativeStockKey) == "True";
    } catch (const std::exception&) {
        return false;
    }
}

// Enter moves to the next control (a button takes it as its click).
void ReserveEnterMovesOn(ui::Form& form) {
    // With key preview the form sees the key before the focused control does; without it the
    // handler below would not get Enter from the edits.
    form.SetKeyPreview(true);
    form.OnKeyPress = [&form](ui::Component&, char32_t& key) {
        if (key != U'\r')
            return;
        const ui::Control* c = form.ActiveControl();
        if (c != nullptr && dynamic_cast<const ui::Button*>(c) != nullptr)
            return;
        key = 0;
        form.SelectNext(true);
    };
}

} // namespace

// ---------------------------------------------------------------- the dialog

TReserveFormRed::TReserveFormRed(ui::Component* owner, int kind, core::DateTime docDate,
                                 ReservedQuantity reserved)
    : ui::Form(owner, "TReserveFormRed"), kind_(kind), docDate_(docDate),
      reserved_(std::move(reserved)) {
    // kind_ indexes the table with no check here, so whoever creates the dialog must pass a value
    // from 0 to 2; BitBtn3Click clamps it.
    const ReservationKind& k = kReservationKinds[static_cast<std::size_t>(kind_)];
    SetCaption(ReserveCaption(k.Caption));
    MaskEdit3.SetEditMask(kReserveDateMask);
    StockPanel.SetCaption("Складова наличност :");
    OKBtn.SetCaption("ОК");
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(ui::mrCancel);
    {
        // The stock panel is laid out and sized first, since its final height decides how many
        // rows it takes in the dialog below.
        ui::RowLayout g(StockPanel, 18);
        g.Place(lbNalKol, "Количество :", NalKol, 16, 0);
        g.Place(lbNalSt, "Стойност     :", NalSt, 16, 1);
        g.SizeToFit(StockPanel);
    }
    ui::RowLayout rows(*this);
    rows.Place(lbEdit4, "За клиент №", {{&Edit4, 10}, {&KlName, 36}}, 0);
    rows.Place(lbEdit5, "Склад", {{&Edit5, 10}, {&SkladName, 36}}, 1);
    rows.Place(lbEdit1, ReserveCaption(k.Caption), {{&Edit1, 14}, {&MatName, 32}}, 2);
    rows.Place(lbMrka, "Мярка", Mrka, 10, 3);
    rows.Place(lbCena, "Цена", Cena, 14, 4);
    rows.Place(lbEdit2, "Количество", Edit2, 14, 5);
    rows.Place(lbMaskEdit3, "Дата", MaskEdit3, 11, 6);
    // Turns the panel's height into whole rows so that the buttons land under it: a panel needing
    // 4 rows takes rows 7 to 10 and the buttons go to row 11.
    const int panelRows = rows.RowsFor(StockPanel.Height());
    rows.PlaceFree({{&StockPanel, ui::RowLayout::kOwnSize}}, 7, 0, panelRows);
    rows.PlaceButtons({&OKBtn, &CancelBtn}, 7 + panelRows);
    rows.SizeToFit(*this);
    for (ui::Label* l : {&KlName, &SkladName, &MatName, &Mrka, &Cena, &NalKol, &NalSt})
        l->SetCaption("");

    // Adapts a method without parameters to the event signature. The handler keeps this, which
    // holds because the controls storing it are members of the same form.
    const auto on = [this](void (TReserveFormRed::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    Edit4.OnExit = on(&TReserveFormRed::Edit4Exit);
    Edit5.OnExit = on(&TReserveFormRed::Edit5Exit);
    Edit1.OnExit = on(&TReserveFormRed::Edit1Exit);
    Edit2.OnExit = on(&TReserveFormRed::Edit2Exit);
    Edit4.OnDblClick = on(&TReserveFormRed::Edit4DblClick);
    Edit5.OnDblClick = on(&TReserveFormRed::Edit5DblClick);
    Edit1.OnDblClick = on(&TReserveFormRed::Edit1DblClick);
    OKBtn.OnClick = on(&TReserveFormRed::OKBtnClick);
    // F10 does what a double click does; the key is cleared once handled, and other keys pass
    // through untouched.
    const auto f10 = [this](void (TReserveFormRed::*f)()) {
        return [this, f](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                (this->*f)();
            }
        };
    };
    Edit4.OnKeyDown = f10(&TReserveFormRed::Edit4DblClick);
    Edit5.OnKeyDown = f10(&TReserveFormRed::Edit5DblClick);
    // The item edit has a handler of its own because it takes F9 besides F10.
    Edit1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { Edit1KeyDown(key); };
    MaskEdit3.OnKeyPress = [this](ui::Component&, char32_t& key) {
        ReservePlusToday(*this, MaskEdit3, OKBtn, key);
    };
    ReserveEnterMovesOn(*this);
}

// Shows the name for the typed customer number. An empty edit may be left freely, as OKBtnClick
// refuses it later; an unknown number keeps its text but takes the focus back.
void TReserveFormRed::Edit4Exit() {
    const std::string code = core::Trim(Edit4.Text());
    if (code.empty()) {
        KlName.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("DBKart", "Klienty", "Text_Text", code, name, true)) {
        KlName.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката на контрагентите!");
        SetActiveControl(&Edit4);
        return;
    }
    KlName.SetCaption(name);
}

// Works like Edit4Exit, except that an unknown warehouse is also wiped from the edit, so its
// number cannot remain there and be taken by OKBtnClick.
void TReserveFormRed::Edit5Exit() {
    const std::string code = core::Trim(Edit5.Text());
    SkladName.SetCaption("");
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("DBKart", "Skld", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв склад!");
        Edit5.SetText("");
        SetActiveControl(&Edit5);
        return;
    }
    SkladName.SetCaption(name);
}

// Looks up the item and works out what is still free to reserve. known_ is dropped first and set
// again only at the very end, so an empty or unknown item leaves it false; Edit2Exit then skips
// its check and OKBtnClick does not finish.
void TReserveFormRed::Edit1Exit() {
    const std::string code = core::Trim(Edit1.Text());
    known_ = false;
    if (code.empty())
        return;
    std::string card;
    if (!common::KartNoToName("DBKart", "Mat", "Text_Text,FirstMr", code, card, true)) {
        MatName.SetCaption("");
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&Edit1);
        return;
    }
    // The look-up returns both requested fields in one string with a zero character between them:
    // part 0 is the name, part 1 the unit code. A part that is not there gives empty text instead
    // of an index out of range.
    const auto part = [&card](int i) {
        const auto parts = core::Split(card, '\0');
        return i < static_cast<int>(parts.size()) ? core::Trim(parts[static_cast<std::size_t>(i)])
                                                  : std::string();
    };
    MatName.SetCaption(part(0));
    std::string unit;
    // The result is not tested because the unit is only displayed; a failed look-up here does not
    // stop the item from being used.
    common::KartNoToName("DBKart", "Mrka", "TextS_text", part(1), unit, true);
    Mrka.SetCaption(unit);
    const ReservationKind& k = kReservationKinds[static_cast<std::size_t>(kind_)];
    const std::string warehouse = core::Trim(Edit5.Text());
    double qty = 0, value = 0, price = 0;
    ledger::GetMaterialStockOnAccount(warehouse, code, qty, docDate_, value, price, k.OpCode);
    // A dialog created without the callback counts nothing as reserved.
    const double reservedQty = reserved_ ? reserved_(warehouse, k.Vid, code) : 0.0;
    const auto& s = common::CurrentSession();
    // Reserved stock is taken off both figures. With 100 in stock worth 200 at a price of 2 and 30
    // reserved, the free quantity is 70 and the value shown is 200 - 30 * 2 = 140. available_ is
    // kept rounded by the quantity mask, since the typed quantity is rounded the same way before
    // the two are compared.
    available_ = common::RoundUpByMask(s.QuantityMask, qty - reservedQty);
    Cena.SetCaption(ReserveMasked(s.PriceMask, price));
    NalKol.SetCaption(ReserveMasked(s.QuantityMask, available_));
    NalSt.SetCaption(ReserveMasked(s.AmountMask, value - reservedQty * price));
    known_ = true;
}

// Checks the typed quantity against available_, which Edit1Exit must have set. On success the edit
// is rewritten by the quantity mask and its text remembered; on failure the user gets a message
// and the focus returns to the edit.
bool TReserveFormRed::QuantityAccepted() {
    const auto q = TypedNumber(Edit2.Text());
    if (!q) {
        ui::ShowPlainMessage(kReserveNotANumber);
        SetActiveControl(&Edit2);
        return false;
    }
    const auto& mask = common::CurrentSession().QuantityMask;
    const ReservationKind& k = kReservationKinds[static_cast<std::size_t>(kind_)];
    // The 1e-9 absorbs floating-point noise, so reserving exactly what is free passes: with 70
    // available, 70 is accepted and 71 is refused unless the setting allows going beyond stock.
    // The setting is read only when the quantity is too large.
    if (common::RoundUpByMask(mask, *q) > available_ + 1e-9 && !ReserveBeyondStock(k)) {
        ReserveErrorBox(kReservationShort);
        SetActiveControl(&Edit2);
        return false;
    }
    Edit2.SetText(ReserveMasked(mask, *q));
    // Read back from the control, so that OKBtnClick later compares the edit with text the same
    // control returned.
    accepted_ = Edit2.Text();
    return true;
}

void TReserveFormRed::Edit2Exit() {
    // Without a known item there is no stock figure to compare with; the check is then left to
    // OKBtnClick. An empty quantity does not hold the user in the edit either.
    if (core::Trim(Edit2.Text()).empty() || !known_)
        return;
    QuantityAccepted();
}

void TReserveFormRed::OKBtnClick() {
    // Names the problem and focuses the control concerned. No modal result is set on this path, so
    // the dialog stays open for correction.
    const auto refuse = [this](const char* text, ui::Control& c) {
        ui::ShowPlainMessage(text);
        SetActiveControl(&c);
    };
    if (core::Trim(Edit2.Text()).empty())
        return refuse("Липсва количество!", Edit2);
    // An unfilled date edit may still hold mask characters, so the absence of digits tells a
    // missing term from a wrong one; a partly typed date goes on to the parse below.
    if (ReserveNoDate(MaskEdit3.Text()))
        return refuse(kReservationNoTerm, MaskEdit3);
    const auto term = ReserveDateOf(MaskEdit3.Text());
    if (!term)
        return refuse("Некоректно въведена дата", MaskEdit3);
    if (core::Trim(Edit4.Text()).empty())
        return refuse("Липсва клиент !", Edit4);
    if (core::Trim(Edit5.Text()).empty())
        return refuse("Липсва склад !", Edit5);
    const auto qty = TypedNumber(Edit2.Text());
    if (!qty)
        return refuse(kReserveNotANumber, Edit2);
    // The item may not have been looked up yet, or not found. The look-up runs here once more and
    // shows its own message for an unknown item, which is why the second test returns without one.
    if (!known_)
        Edit1Exit();
    if (!known_)
        return;
    // Catches a quantity that Edit2Exit passed over because the item was not known at the time, or
    // one changed since it was accepted.
    if (Edit2.Text() != accepted_ && !QuantityAccepted())
        return;
    const ReservationKind& k = kReservationKinds[static_cast<std::size_t>(kind_)];
    // The values follow the member order Sklad, Vid, Stoka, Klient, Srok, Kol. The first five are
    // all strings, so swapping two would still compile. The quantity is parsed again instead of
    // using qty, because QuantityAccepted may have rewritten the edit: under a mask of "0.00" a
    // typed 1.236 is stored as 1.24.
    chosen_ = {core::Trim(Edit5.Text()),
               k.Vid,
               core::Trim(Edit1.Text()),
               core::Trim(Edit4.Text()),
               core::FormatDateTime("dd.mm.yyyy", *term),
               *TypedNumber(Edit2.Text())};
    // Comes last because it ends the modal loop, after which the window reads Chosen().
    SetModalResult(ui::mrOk);
}

namespace {

// A card's pick list of the edit: the key chosen is put into it and checked as on leaving it.
struct ReservePickList {
    const char* Table;
    const char* Key;
    int Feature;
    const char* Caption;
    const char* Titles;
};

// Opens the list with the edit's present text; an empty result leaves the edit as it was. Setting
// the text from code does not count as leaving the edit, so the exit handler is called directly to
// refresh the name and run the checks.
void ReservePick(ui::Edit& edit, const ReservePickList& list, const std::function<void()>& exit) {
    std::string result;
    common::ShowHelpList(edit.Text(), "FBDATA", list.Table, list.Key, "Text_Text", "", "", "",
                         list.Feature, 702, 4, list.Caption, list.Titles, 320, result);
    if (core::Trim(result).empty())
        return;
    edit.SetText(result);
    exit();
}

} // namespace

void TReserveFormRed::Edit4DblClick() {
    ReservePick(
        Edit4,
        {"Klienty", "Id", 777, "777. Картотека - Контрагенти", "№ Контрагент#100@Наименование"},
        [this] { Edit4Exit(); });
}

void TReserveFormRed::Edit5DblClick() {
    ReservePick(Edit5, {"Skld", "ID", 756, "756. Картотека - Складове", "№ Склад#100@Наименование"},
                [this] { Edit5Exit(); });
}

void TReserveFormRed::Edit1DblClick() {
    ReservePick(
        Edit1,
        {"mat", "Id", 755, "755. Картотека - материали и стоки", "Означение#150@Наименование"},
        [this] { Edit1Exit(); });
}

// F10 opens the item card list, while F9 opens a stock look-up narrowed to the dialog's kind, the
// year and month of the document date and the warehouse typed so far.
void TReserveFormRed::Edit1KeyDown(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        Edit1DblClick();
        return;
    }
    if (key != ui::VK_F9)
        return;
    key = 0;
    const ReservationKind& k = kReservationKinds[static_cast<std::size_t>(kind_)];
    catalogs::StockAvailabilityRequest r;
    r.Kind = k.LookupCode;
    const auto d = core::DecodeDate(docDate_);
    r.Year = d.year;
    r.Month = d.month;
    r.Warehouse = core::Trim(Edit5.Text());
    std::string name;
    const std::string code = catalogs::ShowStockLookup(r, core::Trim(Edit1.Text()), name);
    if (code.empty()) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    // The look-up supplies only the code and name. Unit, price and free quantity come from
    // Edit1Exit, which must run for known_ to become true.
    Edit1.SetText(code);
    MatName.SetCaption(name);
    Edit1Exit();
}

// ---------------------------------------------------------------- the window

TfmReserve::TfmReserve(ui::Component* owner) : ui::Form(owner, "TfmReserve") {
    SetTag(kReservationNed);
    SetCaption("Резервиране");
    MaskEdit1.SetEditMask(kReserveDateMask);
    // The radio items are added in table order because the selected index is later used as the
    // index into kReservationKinds.
    for (const auto& k : kReservationKinds)
        matOrStok.Items().Add(k.Caption);
    matOrStok.SetColumns(3);
    matOrStok.SetItemIndex(0);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn1.SetCaption("Запис");
    SpeedButton3.SetCaption("Изход");
    Sklads.SetStyle(ui::ComboStyle::DropDownList);

    // AddRow fills the record by position, so the order of these definitions and the order of its
    // values must be changed together.
    for (const char* f : {"Sklad", "Vid", "Stoka", "Klient", "Srok"})
        Rez.AddFieldDef(f, data::FieldType::String, 30);
    Rez.AddFieldDef("Kol", data::FieldType::Float);
    Rez.AddFieldDef("New", data::FieldType::Boolean);
    Rez.AddFieldDef("matName", data::FieldType::String, 100);
    Rez.AddFieldDef("Kl_Name", data::FieldType::String, 100);
    Rez.AddFieldDef("KL_ALL", data::FieldType::String, 130);
    Rez.CreateDataSet();
    // An empty filter_ lets every row through; otherwise a row stays visible when its trimmed
    // warehouse number equals it.
    Rez.OnFilterRecord = [this](data::DataSet& ds) {
        return filter_.empty() || core::Trim(ds.FieldByName("Sklad").AsString()) == filter_;
    };
    DBGrid1.SetDataSet(&Rez);
    DBGrid1.SetColumns(
        {{.FieldName = "Vid", .Title = "Вид", .Width = 4, .ReadOnly = true},
         {.FieldName = "Sklad", .Title = "Склад", .Width = 6, .ReadOnly = true},
         {.FieldName = "matName", .Title = "Материал", .Width = 24, .ReadOnly = true},
         {.FieldName = "KL_ALL", .Title = "Клиент", .Width = 24, .ReadOnly = true},
         {.FieldName = "Kol",
          .Title = "Количество",
          .Width = 10,
          .ReadOnly = true,
          .DisplayFormat = common::CurrentSession().QuantityMask,
          .Alignment = ui::TextAlignment::Right},
         {.FieldName = "Srok", .Title = "Срок", .Width = 10, .ReadOnly = true}});

    ui::RowLayout rows(*this);
    rows.Place(lbMaskEdit1, "Дата", {{&MaskEdit1, 11}, {&lbEdit3}, {&Edit3, 12}}, 0);
    lbEdit3.SetCaption("№ поръчка");
    rows.Place(lbSklads, "Склад", Sklads, 40, 1);
    rows.PlaceFree({{&matOrStok, 60}}, 2);
    rows.PlaceFree({{&DBGrid1, 86}}, 3, 0, 12);
    rows.PlaceButtons({&BitBtn3, &BitBtn1, &SpeedButton3}, 15);
    rows.SizeToFit(*this);

    const auto on = [this](void (TfmReserve::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TfmReserve::FormShow);
    Sklads.OnChange = on(&TfmReserve::SkladsChange);
    BitBtn3.OnClick = on(&TfmReserve::BitBtn3Click);
    BitBtn1.OnClick = on(&TfmReserve::BitBtn1Click);
    SpeedButton3.OnClick = on(&TfmReserve::SpeedButton3Click);
    MaskEdit1.OnKeyPress = [this](ui::Component&, char32_t& key) {
        ReservePlusToday(*this, MaskEdit1, BitBtn3, key);
    };
    // Also turns on the key preview that FormKeyDown, attached on the next line, depends on.
    ReserveEnterMovesOn(*this);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Unsaved work is judged by newRows_ alone, so rows loaded from the server do not raise the
    // question on closing.
    documents::AskBeforeDroppingWork(
        *this, [this] { return newRows_ > 0; }, ui::kProgramCaption);

    LoadReservations();
    // The combo and SkladsSL must grow in step: SkladsChange and BitBtn3Click use an index of one
    // directly as an index of the other.
    Sklads.Items().Add(kReserveAllWarehouses);
    SkladsSL.push_back("");
    std::unique_ptr<data::MemTable> w;
    // If the query fails, the window still opens, with the entry for all warehouses as the only
    // choice.
    if (common::ServerSqlTable("SELECT ID, Text_Text FROM DBKart.Skld ORDER BY ID", {}, 1, w) && w)
        for (w->First(); !w->Eof(); w->Next()) {
            const std::string id = core::Trim(w->FieldByName("ID").AsString());
            Sklads.Items().Add(id + " - " + core::Trim(w->FieldByName("Text_Text").AsString()));
            SkladsSL.push_back(id);
        }
    Sklads.SetItemIndex(0);
}

// Appends the stored reservations to Rez as rows that are not new. A failed query adds nothing and
// shows no message from here.
void TfmReserve::LoadReservations() {
    std::unique_ptr<data::MemTable> t;
    // The left joins keep a reservation whose item or customer card no longer exists; it is then
    // listed with an empty name. Inner joins would drop it, and its quantity would be missing from
    // Reserved.
    if (!common::ServerSqlTable(
            "SELECT r.Sklad, r.Vid, r.Stoka, r.Klient, r.Kol, r.Srok, m.Text_Text AS MatName, "
            "k.Text_Text AS KlName FROM DBSys.Reserve r LEFT JOIN DBKart.Mat m ON m.Id = r.Stoka "
            "LEFT JOIN DBKart.Klienty k ON k.Id = r.Klient ORDER BY r.Sar1, r.Sar2, r.RowNo",
            {}, 1, t) ||
        !t)
        return;
    const auto text = [&t](const char* f) {
        const data::Field& field = t->FieldByName(f);
        return field.IsNull() ? std::string() : core::Trim(field.AsString());
    };
    for (t->First(); !t->Eof(); t->Next()) {
        // An ISO term is shown as dd.mm.yyyy, the form the dialog also produces; text that is not
        // ISO is kept as stored, so it is not lost from view.
        const auto iso = core::FromIso(text("Srok"));
        NewReservation r{text("Sklad"),
                         text("Vid"),
                         text("Stoka"),
                         text("Klient"),
                         iso ? core::FormatDateTime("dd.mm.yyyy", *iso) : text("Srok"),
                         t->FieldByName("Kol").AsFloat()};
        AddRow(r, false, text("MatName"), text("KlName"));
    }
}

// The single place where rows enter Rez, so the count of new rows stays right. KL_ALL joins number
// and name for the grid: customer 12 named Ivan is shown as "№12-Ivan".
void TfmReserve::AddRow(const NewReservation& r, bool isNew, const std::string& matName,
                        const std::string& klName) {
    Rez.AppendRecord({r.Sklad, r.Vid, r.Stoka, r.Klient, r.Srok, r.Kol, isNew, matName, klName,
                      "№" + r.Klient + "-" + klName});
    if (isNew)
        ++newRows_;
}

// Adds up the quantities for one warehouse, kind mark and item, stored and new rows alike,
// whatever the customer or term: 20 stored and 10 just added give 30.
double TfmReserve::Reserved(const std::string& warehouse, const std::string& vid,
                            const std::string& item) {
    const bool was = Rez.Filtered();
    // The warehouse typed in the dialog may differ from the one the grid shows, and with the
    // filter on its rows would be missed.
    Rez.SetFiltered(false);
    double sum = 0;
    // Plain equality is enough for the warehouse and item because loading and the dialog both trim
    // them. The loop leaves the cursor at the end; SkladsChange moves it back after the dialog
    // closes.
    for (Rez.First(); !Rez.Eof(); Rez.Next())
        if (Rez.FieldByName("Sklad").AsString() == warehouse &&
            Rez.FieldByName("Vid").AsString() == vid && Rez.FieldByName("Stoka").AsString() == item)
            sum += Rez.FieldByName("Kol").AsFloat();
    Rez.SetFiltered(was);
    return sum;
}

void TfmReserve::FormShow() {
    SetActiveControl(&MaskEdit1);
}

// Both no selection (-1) and item 0 give an empty filter, which shows all warehouses. The upper
// bound guards the index into SkladsSL.
void TfmReserve::SkladsChange() {
    const int i = Sklads.ItemIndex();
    filter_ = i > 0 && i < static_cast<int>(SkladsSL.size()) ? SkladsSL[static_cast<std::size_t>(i)]
                                                             : std::string();
    // The filter is read again when it is switched on.
    Rez.SetFiltered(false);
    Rez.SetFiltered(!filter_.empty());
    Rez.First();
}

// Requires the document date before opening the dialog, because the stock there is worked out for
// that date.
void TfmReserve::BitBtn3Click() {
    const auto date = ReserveDateOf(MaskEdit1.Text());
    if (!date) {
        ui::ShowPlainMessage(kReservationNoDate);
        SetActiveControl(&MaskEdit1);
        return;
    }
    // A radio group with nothing selected gives -1; clamping turns that into 0 and keeps the
    // dialog's table index in range.
    const int kind = std::clamp(matOrStok.ItemIndex(), 0, 2);
    auto dialog = ui::MakeForm<TReserveFormRed>(
        kind, *date, [this](const std::string& w, const std::string& v, const std::string& s) {
            return Reserved(w, v, s);
        });
    if (dialog->ShowModal() == ui::mrOk) {
        // r refers into the dialog and is usable only while the dialog exists. The names are taken
        // from its labels because NewReservation carries codes, not names.
        const NewReservation& r = dialog->Chosen();
        AddRow(r, true, dialog->MatName.Caption(), dialog->KlName.Caption());
        // Switches to the warehouse of the new row so that the row can be seen in the grid. A
        // number not in the list leaves the selection alone.
        const auto at = std::find(SkladsSL.begin(), SkladsSL.end(), r.Sklad);
        if (at != SkladsSL.end())
            Sklads.SetItemIndex(static_cast<int>(at - SkladsSL.begin()));
    }
    // Runs after a cancelled dialog too, since Reserved has moved the cursor and toggled the
    // filter in the meantime.
    SkladsChange();
}

// Writes the header as record 1 and each new row as a record after it, then passes the set on to
// be saved.
void TfmReserve::BitBtn1Click() {
    const auto date = ReserveDateOf(MaskEdit1.Text());
    if (!date) {
        ui::ShowPlainMessage(kReservationNoDate);
        SetActiveControl(&MaskEdit1);
        return;
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    const std::string shown = core::FormatDateTime("dd.mm.yyyy", *date);
    rr::HeaderWriter head;
    head.SetData(shown).SetOrderNo(core::Trim(Edit3.Text())).SetData2(shown);
    records->AppendRecord({1, head.TipRec(), head.Sud()});
    // The header took number 1, so rows start at 2. Three new rows get 2, 3 and 4 and leave the
    // counter at 5; a counter still at 2 after the loop means there is nothing new to save.
    std::int64_t no = 2;
    const bool was = Rez.Filtered();
    // With the filter on, new reservations of a warehouse not shown at the moment would be left
    // out of the document.
    Rez.SetFiltered(false);
    for (Rez.First(); !Rez.Eof(); Rez.Next()) {
        if (!Rez.FieldByName("New").AsBoolean())
            continue;
        rr::ReservationWriter w;
        w.SetSklad(Rez.FieldByName("Sklad").AsString())
            .SetVid(Rez.FieldByName("Vid").AsString())
            .SetStoka(Rez.FieldByName("Stoka").AsString())
            .SetKlient(Rez.FieldByName("Klient").AsString())
            .SetKol(Rez.FieldByName("Kol").AsFloat())
            .SetSrok(Rez.FieldByName("Srok").AsString());
        records->AppendRecord({no++, w.TipRec(), w.Sud()});
    }
    // Restored before the test below, so the grid looks the same whether or not anything is saved.
    Rez.SetFiltered(was);
    if (no == 2) {
        ui::ShowPlainMessage(kReservationNothingNew);
        return;
    }
    documents::SaveDocumentAndReopen(*this, records, *stream, *date, kReserveReopenMessage,
                                     kReservationMenu2);
}

void TfmReserve::SpeedButton3Click() {
    Close();
}

// Esc and F2 work from any control. The letter keys count only while the entry button has the
// focus, so typing in the edits does not change the kind.
void TfmReserve::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        key = 0;
        Close(); // typed work asks first
        return;
    }
    if (key == ui::VK_F2) {
        key = 0;
        BitBtn1Click();
        return;
    }
    if (ActiveControl() != &BitBtn3)
        return;
    constexpr int kVirtualKey186 = 186;
    // These are key codes, which for letters equal the Latin capitals, so upper and lower case act
    // alike. The index set is the kind that BitBtn3Click passes on.
    if (key == 'G' || key == 'H')
        matOrStok.SetItemIndex(2);
    else if (key == 'I' || key == 'S')
        matOrStok.SetItemIndex(1);
    else if (key == 'M' || key == kVirtualKey186)
        matOrStok.SetItemIndex(0);
}

} // namespace contracts
