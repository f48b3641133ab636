// The lease contract entry and its plot dialog.
#include "contracts/landlease/TAGDogovor.h"

#include <cmath>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "contracts/posting/LeaseContractPosting.h"
#include "contracts/posting/LeaseContractRowViews.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace contracts {

namespace {

namespace lr = lease_rows;

constexpr const char* kLeaseCaption = ui::kProgramCaption;
constexpr int kLeaseReopenMessage = 2015;

void LeaseSay(const std::string& text) {
    ui::ShowPlainMessage(text);
}

// The first row of a bound statement over the firm's cards; nullptr when there is none.
std::unique_ptr<data::MemTable> LeaseRow(const std::string& sql, const common::SqlValues& values) {
    // A failed query, a missing table and an empty result all give nullptr, so callers cannot tell
    // an error from a card that does not exist.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

// NULL and a blank text both come back as an empty string.
std::string LeaseField(data::MemTable& row, const char* field) {
    const data::Field& f = row.FieldByName(field);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

// NULL counts as 0, so a card without a rate or an area gives a zero amount.
double LeaseNumber(data::MemTable& row, const char* field) {
    const data::Field& f = row.FieldByName(field);
    return f.IsNull() ? 0.0 : f.AsFloat();
}

// "dd.mm.yyyy" of a stored date, whether the rows carry it as a date or as ISO text.
std::string LeaseDate(data::MemTable& row, const char* field) {
    const data::Field& f = row.FieldByName(field);
    if (f.IsNull())
        return std::string();
    if (f.DataType() == data::FieldType::Date || f.DataType() == data::FieldType::DateTime)
        return core::FormatDateTime("dd.mm.yyyy", f.AsDateTime());
    // A text that is not an ISO date is returned trimmed but otherwise unchanged.
    const auto d = core::FromIso(core::Trim(f.AsString()));
    return d ? core::FormatDateTime("dd.mm.yyyy", *d) : core::Trim(f.AsString());
}

// Halves go away from zero. 1234.567 with 2 decimals is scaled to 123456.7, rounded to 123457 and
// returned as 1234.57.
double LeaseRounded(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// The decimals are read from the session at each call and not kept in the form.
int LeaseQuantityDecimals() {
    return common::CurrentSession().QuantityDecimals;
}
int LeaseAmountDecimals() {
    return common::CurrentSession().AmountDecimals;
}

} // namespace

// ---------------------------------------------------------------- the plot dialog

TFillMasFrm::TFillMasFrm(ui::Component* owner, int ownerNo, bool heirs)
    : ui::Form(owner, "TFillMasFrm"), owner_(ownerNo), heirs_(heirs) {
    SetCaption("Попълване на договор за аренда");
    ObGroup.SetCaption(" Община ");
    AreaGroup.SetCaption(" Земеделски масив ");
    MasGroup.SetCaption(" Земеделска местност  ");
    PlotGroup.SetCaption(" Земеделска площ ");
    HeirGroup.SetCaption(" Рентата е в полза на  ");
    Button1.SetCaption("Добави");
    Button2.SetCaption("Изтрии");
    OkBtn.SetCaption("Запис");
    CancelBtn.SetCaption("Изход");
    // The text is rebuilt from shares_ after each change, so typing into it would have no effect
    // on what is saved.
    Share.SetReadOnly(true);
    {
        ui::RowLayout g(ObGroup, 18);
        g.Place(lbEdit2, "Номер", {{&Edit2, 8}, {&ObName, 40}}, 0);
        g.SizeToFit(ObGroup);
    }
    {
        ui::RowLayout g(AreaGroup, 18);
        g.Place(lbEdit1, "Номер", {{&Edit1, 8}, {&AreaName, 40}}, 0);
        g.SizeToFit(AreaGroup);
    }
    {
        ui::RowLayout g(MasGroup, 18);
        g.Place(lbedFind, "Номер", {{&edFind, 8}, {&MasName, 40}}, 0);
        g.Place(lbIdent, "Идентификатор", Ident, 20, 1);
        g.Place(lbUse, "Предназначение", Use, 30, 2);
        g.Place(lbMasPlo6t, "Квадратура", MasPlo6t, 12, 3);
        g.Place(lbRenta, "Рента", Renta, 12, 3, 1);
        g.Place(lbEntered, "Въведени ", Entered, 12, 4);
        g.SizeToFit(MasGroup);
    }
    {
        ui::RowLayout g(PlotGroup, 18);
        g.Place(lbEdit3, "Номер", {{&Edit3, 8}, {&PlotName, 40}}, 0);
        g.Place(lbKV, "Квадратура", KV, 12, 1);
        g.SizeToFit(PlotGroup);
    }
    {
        ui::RowLayout g(HeirGroup, 18);
        g.Place(lbNslNum, "Наследник", {{&Edit4, 8}, {&NslNAme, 40}}, 0);
        g.Place(lbShare, "Дялове", Share, 40, 1);
        g.Place(lbProc, "Сума %", {{&ProcText, 10}, {&Button1}, {&Button2}}, 2);
        g.SizeToFit(HeirGroup);
    }
    // The group boxes are stacked in a second layout. Each must already have been sized by its own
    // SizeToFit above, because its height decides how many form rows it takes.
    ui::RowLayout rows(*this);
    int row = 0;
    for (ui::GroupBox* box : {&ObGroup, &AreaGroup, &MasGroup, &PlotGroup, &HeirGroup}) {
        const int n = rows.RowsFor(box->Height());
        rows.PlaceFree({{box, ui::RowLayout::kOwnSize}}, row, 0, n);
        row += n;
    }
    rows.PlaceButtons({&OkBtn, &CancelBtn}, row);
    rows.SizeToFit(*this);
    ProcText.SetCaption("0");

    // The heirs' group only for the distribution by plots.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Edit4, &Button1, &Button2})
        c->SetEnabled(heirs_);
    // Without the distribution by plots the whole group is off, and OkBtnClick does not ask for
    // percentages.
    HeirGroup.SetEnabled(heirs_);

    // Turns a method without parameters into a handler with the sender argument that the events
    // expect.
    const auto on = [this](void (TFillMasFrm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    Edit2.OnExit = on(&TFillMasFrm::Edit2Exit);
    Edit1.OnExit = on(&TFillMasFrm::Edit1Exit);
    edFind.OnExit = on(&TFillMasFrm::edFindExit);
    Edit3.OnExit = on(&TFillMasFrm::Edit3Exit);
    Edit4.OnExit = on(&TFillMasFrm::Edit4Exit);
    Button1.OnClick = on(&TFillMasFrm::Button1Click);
    Button2.OnClick = on(&TFillMasFrm::Button2Click);
    OkBtn.OnClick = on(&TFillMasFrm::OkBtnClick);
    // The level is the index into the table of lists in PickLevel, so the order of the edits here
    // and the order of the entries there must change together.
    int level = 0;
    for (ui::Edit* e : {&Edit2, &Edit1, &edFind, &Edit3, &Edit4}) {
        // The level is captured by value; a reference would leave every handler with the final
        // count after the loop.
        e->OnDblClick = [this, level](ui::Component&) { PickLevel(level); };
        e->OnKeyUp = [this, level](ui::Component&, int& key, ui::ShiftState) {
            if (key == 121) { // F10
                key = 0;
                PickLevel(level);
            }
        };
        ++level;
    }
    CancelBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

// Opens the choice list for one of the five code fields. Each entry pairs the edit with its query,
// the captions, the extra columns and the exit handler that shows the names for the chosen code.
// The lists narrow from municipality to plot, each filtered by the codes already typed above it,
// while the heirs depend on the owner alone.
void TFillMasFrm::PickLevel(int level) {
    struct List {
        ui::Edit& Edit;
        const char* Sql;
        const char* Captions;
        const char* Fields;
        void (TFillMasFrm::*Exit)();
    };
    const List lists[] = {
        {Edit2, "SELECT Num, Name FROM DBKart.Ob6tini ORDER BY Num", "Община №@Наименование",
         "Name", &TFillMasFrm::Edit2Exit},
        {Edit1, "SELECT Akod, Area FROM DBKart.Areas WHERE ObN = :o ORDER BY Akod",
         "Местност №@Наименование", "Area", &TFillMasFrm::Edit1Exit},
        {edFind,
         "SELECT MasNum, MasName, Plo6t, Renta FROM DBKart.agromas WHERE ObNum = :o AND Area = :a "
         "ORDER BY MasNum",
         "Масив №@Наименование@Площ@Рента", "MasName,Plo6t,Renta", &TFillMasFrm::edFindExit},
        {Edit3,
         "SELECT Num, Name, Plo6t FROM DBKart.agroareas WHERE ObNum = :o AND Area = :a AND "
         "MasNum = :m ORDER BY Num",
         "номер №@Наименование@Площ", "Name,Plo6t", &TFillMasFrm::Edit3Exit},
        {Edit4, "SELECT Num, EGN, Name FROM DBKart.Naslednici WHERE Owner = :w ORDER BY Num",
         "Номер@ЕГН@Име на наследника", "EGN,Name", &TFillMasFrm::Edit4Exit},
    };
    // The range is tested first because the later conditions index the table. A disabled field,
    // such as the heir when the distribution is not by plots, opens no list.
    if (level < 0 || level > 4 || lists[level].Edit.ReadOnly() || !lists[level].Edit.Enabled())
        return;
    const List& l = lists[level];
    common::SqlValues values;
    const std::string sql = l.Sql;
    const auto bind = [&](const char* name, const data::Value& v) {
        // Only the parameters that the chosen query mentions are bound: none for the
        // municipalities, :o for the areas, :o, :a and :m for the plots. The search is for a plain
        // substring, so no placeholder name may be the beginning of another.
        if (sql.find(std::string(":") + name) != std::string::npos)
            values.emplace_back(name, v);
    };
    bind("o", data::Value(core::Trim(Edit2.Text())));
    bind("a", data::Value(core::Trim(Edit1.Text())));
    bind("m", data::Value(core::Trim(edFind.Text())));
    bind("w", data::Value(owner_));
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return;
    std::string extra, result;
    // The first selected column serves as the key of the list, so the code has to stay first in
    // each of the queries above.
    const std::string key = rows->Fields(0).FieldName();
    common::ShowHelpListEx(l.Edit.Text(), "LocalCDS", "List", key, l.Fields, "", "", extra, 0, 0, 0,
                           Caption(), -1, -1, -1, -1, true, l.Captions, "", "", "", false, "", "",
                           rows.get(), result);
    // Without a choice the typed code and its captions stay as they are.
    if (result.empty())
        return;
    // The exit handler is run by hand so that the captions match the new code at once, without
    // waiting for the field to lose focus.
    l.Edit.SetText(result);
    (this->*l.Exit)();
}

// The captions filled by this and the other exit handlers are for display only. OkBtnClick looks
// up all the codes again, so a caption left from an earlier code never reaches the chosen plot.
void TFillMasFrm::Edit2Exit() {
    const auto r = LeaseRow("SELECT Name FROM DBKart.Ob6tini WHERE Num = :n",
                            {{"n", data::Value(core::Trim(Edit2.Text()))}});
    ObName.SetCaption(r ? LeaseField(*r, "Name") : std::string());
}

// An area code is looked up together with its municipality, so the municipality has to be entered
// first for the name to appear.
void TFillMasFrm::Edit1Exit() {
    const auto r = LeaseRow("SELECT Area FROM DBKart.Areas WHERE ObN = :o AND Akod = :a",
                            {{"o", data::Value(core::Trim(Edit2.Text()))},
                             {"a", data::Value(core::Trim(Edit1.Text()))}});
    AreaName.SetCaption(r ? LeaseField(*r, "Area") : std::string());
}

// The five captions come from one row and are cleared together when the three codes match nothing,
// so values of different cards are not mixed.
void TFillMasFrm::edFindExit() {
    const auto r = LeaseRow("SELECT MasName, Ident, Use, Plo6t, Renta FROM DBKart.agromas WHERE "
                            "ObNum = :o AND Area = :a AND MasNum = :m",
                            {{"o", data::Value(core::Trim(Edit2.Text()))},
                             {"a", data::Value(core::Trim(Edit1.Text()))},
                             {"m", data::Value(core::Trim(edFind.Text()))}});
    MasName.SetCaption(r ? LeaseField(*r, "MasName") : std::string());
    Ident.SetCaption(r ? LeaseField(*r, "Ident") : std::string());
    Use.SetCaption(r ? LeaseField(*r, "Use") : std::string());
    MasPlo6t.SetCaption(r ? core::DotFloatToStr(LeaseNumber(*r, "Plo6t")) : std::string());
    Renta.SetCaption(r ? core::DotFloatToStr(LeaseNumber(*r, "Renta")) : std::string());
    // Called for an unknown code as well, so the entered area never remains from the previous one.
    Calc();
}

// Sums the areas of the plots already on the cards under these three codes, to be compared with
// the area shown above it. Without plots COALESCE turns the NULL of SUM into 0; the "0" below
// covers a failed query.
void TFillMasFrm::Calc() {
    const auto r = LeaseRow("SELECT COALESCE(SUM(Plo6t), 0) AS PL FROM DBKart.agroareas WHERE "
                            "ObNum = :o AND Area = :a AND MasNum = :m",
                            {{"o", data::Value(core::Trim(Edit2.Text()))},
                             {"a", data::Value(core::Trim(Edit1.Text()))},
                             {"m", data::Value(core::Trim(edFind.Text()))}});
    Entered.SetCaption(r ? core::DotFloatToStr(LeaseNumber(*r, "PL")) : std::string("0"));
}

// A plot number is looked up under all three codes above it, so the same number may stand for
// another plot elsewhere.
void TFillMasFrm::Edit3Exit() {
    const auto r = LeaseRow("SELECT Name, Plo6t FROM DBKart.agroareas WHERE ObNum = :o AND "
                            "Area = :a AND MasNum = :m AND Num = :p",
                            {{"o", data::Value(core::Trim(Edit2.Text()))},
                             {"a", data::Value(core::Trim(Edit1.Text()))},
                             {"m", data::Value(core::Trim(edFind.Text()))},
                             {"p", data::Value(core::Trim(Edit3.Text()))}});
    PlotName.SetCaption(r ? LeaseField(*r, "Name") : std::string());
    KV.SetCaption(r ? core::DotFloatToStr(LeaseNumber(*r, "Plo6t")) : std::string());
}

// The search is limited to the heirs of the contract's owner; the number of another owner's heir
// gives an empty name.
void TFillMasFrm::Edit4Exit() {
    const auto r =
        LeaseRow("SELECT Name FROM DBKart.Naslednici WHERE Owner = :o AND Num = :n",
                 {{"o", data::Value(owner_)}, {"n", data::Value(core::Trim(Edit4.Text()))}});
    NslNAme.SetCaption(r ? LeaseField(*r, "Name") : std::string());
}

// Adds a share of the rent for the typed heir. Proc holds the running sum of shares_, so the list,
// the sum and both captions are updated together, and only after the checks have passed. With 60
// already entered, 40 is accepted and 50 is refused.
void TFillMasFrm::Button1Click() {
    const std::string heir = core::Trim(Edit4.Text());
    if (heir.empty())
        return;
    // An heir may appear once; to change a percentage the share has to be removed with
    // Button2Click and added again.
    for (const HeirShare& s : shares_)
        if (s.Heir == heir) {
            ui::ShowMessageDialog("Има данни за този наследник", ui::mtInformation, kLeaseCaption,
                                  {ui::mbOK});
            return;
        }
    std::string typed;
    if (!ui::InputQuery("Въведете процент ...", "Дял от общата рента в %", typed))
        return;
    // A comma is turned into a point first, so "12,5" and "12.5" both give 12.5.
    const auto percent = core::TryStrToFloat(core::StringReplace(core::Trim(typed), ",", "."),
                                             core::DotFormatSettings());
    if (!percent) {
        LeaseSay("Невалиден формат!!!");
        return;
    }
    if (Proc != 0 && *percent + Proc > 100) {
        LeaseSay("Сборът от процентите е > 100 % ???");
        return;
    }
    Proc += *percent;
    shares_.push_back({heir, *percent});
    // The same text format is stored in the Rn field of the plot row and taken apart again by
    // ParseShareList on saving.
    Share.SetText(FormatShareList(shares_));
    ProcText.SetCaption(core::DotFloatToStr(Proc));
}

// Removes the typed heir's share and takes off the percentage stored with it, which keeps Proc
// equal to the sum of the rest. An heir who is not in the list changes nothing.
void TFillMasFrm::Button2Click() {
    const std::string heir = core::Trim(Edit4.Text());
    for (auto it = shares_.begin(); it != shares_.end(); ++it)
        if (it->Heir == heir) {
            Proc -= it->Percent;
            shares_.erase(it);
            // The loop has to end here, because erasing makes the iterator invalid.
            break;
        }
    Share.SetText(FormatShareList(shares_));
    ProcText.SetCaption(core::DotFloatToStr(Proc));
}

void TFillMasFrm::OkBtnClick() {
    // The inner joins demand that the plot, its massif card and its area card all exist, so a gap
    // in any of the three ends in the same message. A missing rate is allowed and counts as 0.
    const auto r =
        LeaseRow("SELECT p.Plo6t AS Plo6t, COALESCE(m.Renta, 0) AS Renta, m.MasName AS MasName, "
                 "a.Area AS AreaName FROM DBKart.agroareas p JOIN DBKart.agromas m ON m.ObNum = "
                 "p.ObNum AND m.Area = p.Area AND m.MasNum = p.MasNum JOIN DBKart.Areas a ON "
                 "a.ObN = p.ObNum AND a.Akod = p.Area WHERE p.ObNum = :o AND p.Area = :a AND "
                 "p.MasNum = :m AND p.Num = :p",
                 {{"o", data::Value(core::Trim(Edit2.Text()))},
                  {"a", data::Value(core::Trim(Edit1.Text()))},
                  {"m", data::Value(core::Trim(edFind.Text()))},
                  {"p", data::Value(core::Trim(Edit3.Text()))}});
    if (!r) {
        LeaseSay("Липсва в картотеката!");
        return;
    }
    // The tolerance absorbs binary rounding, since parts such as 33.3, 33.3 and 33.4 need not add
    // up to exactly 100. With nothing entered the sum is 0 and the dialog stays open.
    if (heirs_ && std::fabs(Proc - 100) > 1e-9) {
        LeaseSay("Сборът от процентите трябва да е =100 % !!!");
        return;
    }
    // The codes are taken as typed, while the names, area and rate come from the row just read and
    // not from the captions.
    Plot p;
    p.Ob = core::Trim(Edit2.Text());
    p.Mest = core::Trim(Edit1.Text());
    p.MesTxt = LeaseField(*r, "AreaName");
    p.MAsiv = core::Trim(edFind.Text());
    p.MasivTxt = LeaseField(*r, "MasName");
    p.Plosht = core::Trim(Edit3.Text());
    p.Area = LeaseNumber(*r, "Plo6t");
    p.Rate = LeaseNumber(*r, "Renta");
    // Set only after all checks, just before the dialog closes with OK; the caller tests both.
    plot_ = p;
    SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- the contract entry

TAGDogovor::TAGDogovor(ui::Component* owner) : ui::Form(owner, "TAGDogovor") {
    SetTag(kLeaseContractNed);
    SetCaption("Договор за аренда");
    // The form has to see the keys before its fields, or the Enter handler below would not get
    // them.
    SetKeyPreview(true);
    // These fields are filled from the contract's cards in DgIDChange and are not typed.
    for (ui::Edit* e : {&Own, &OWNAme, &EGN, &OwAdres})
        e->SetReadOnly(true);
    EGN.SetMaxLength(10);
    Data.SetEditMask("!99/99/0000;1;_");
    DataSch.SetEditMask("!99/99/0000;1;_");
    RentGroup.SetCaption("Разпределение на рентата");
    Prc.SetCaption("По равни части");
    PoNsl.SetCaption("По земеделски площи");
    PoProcent.SetCaption("По проценти (от картотеката)");
    // Equal parts is the starting choice. PLBtnClick tests only the other two options, and with
    // neither chosen the distribution text stays empty.
    Prc.SetChecked(true);
    PLBtn.SetCaption("Добавяне на площ");
    BitBtn1.SetCaption("Изтриване");
    BitBtn3.SetCaption("Запис");
    StornoBtn.SetCaption("Сторно !");
    BitBtn4.SetCaption("Изход");
    {
        ui::RowLayout g(RentGroup, 18);
        g.PlaceFree({{&Prc}, {&PoNsl}, {&PoProcent}}, 0);
        g.SizeToFit(RentGroup);
    }

    // AddPlot appends its values by position, so the order of these definitions, through Rn and
    // Renta to DK, must match the list there.
    for (const char* f : {"Podg", "Own", "Ob", "Mest", "MesTxt", "MAsiv", "MasivTxt", "Plosht"})
        TMPTb.AddFieldDef(f, data::FieldType::String, 50);
    // Wider than the others because it can hold the shares of many heirs in one text.
    TMPTb.AddFieldDef("Rn", data::FieldType::String, 250);
    TMPTb.AddFieldDef("Renta", data::FieldType::Float);
    TMPTb.AddFieldDef("DK", data::FieldType::Float);
    TMPTb.CreateDataSet();
    GRD.SetDataSet(&TMPTb);
    // Only the rent can be edited. A changed value goes into the document, as BitBtn3Click reads
    // the amount from the table and does not compute it again.
    GRD.SetColumns(
        {{.FieldName = "Podg", .Title = "№ Договор", .Width = 6, .ReadOnly = true},
         {.FieldName = "Ob", .Title = "№ Община", .Width = 6, .ReadOnly = true},
         {.FieldName = "Mest", .Title = "№ Масив", .Width = 6, .ReadOnly = true},
         {.FieldName = "MesTxt", .Title = "Име на масива", .Width = 13, .ReadOnly = true},
         {.FieldName = "MAsiv", .Title = "№ Местност", .Width = 6, .ReadOnly = true},
         {.FieldName = "MasivTxt", .Title = "Име на местността", .Width = 13, .ReadOnly = true},
         {.FieldName = "Plosht", .Title = "№ Зем. площ", .Width = 6, .ReadOnly = true},
         {.FieldName = "Rn", .Title = "Наследник", .Width = 12, .ReadOnly = true},
         {.FieldName = "Renta", .Title = "Рента", .Width = 9}});

    ui::RowLayout rows(*this);
    lbOWNAme.SetCaption("Име ");
    lbDataSch.SetCaption("Счетоводна дата");
    lbNaslBr.SetCaption("Брой наследници");
    rows.Place(lbDgID, "Договор №", DgID, 10, 0);
    rows.Place(lbOwn, "Собственик №", {{&Own, 8}, {&lbOWNAme}, {&OWNAme, 36}}, 1);
    rows.Place(lbEGN, "ЕГН", EGN, 12, 2);
    rows.Place(lbOwAdres, "Адрес", OwAdres, 50, 3);
    rows.Place(lbData, "Дата на дог.",
               {{&Data, 11}, {&lbDataSch}, {&DataSch, 11}, {&lbNaslBr}, {&NaslBr, 6}}, 4);
    // The rows taken by the group box shift the grid and the buttons below it, so both positions
    // are counted from this number.
    const int groupRows = rows.RowsFor(RentGroup.Height());
    rows.PlaceFree({{&RentGroup, ui::RowLayout::kOwnSize}}, 5, 0, groupRows);
    rows.PlaceFree({{&GRD, 66}}, 5 + groupRows, 0, 10);
    rows.PlaceButtons({&PLBtn, &BitBtn1, &StornoBtn, &BitBtn3, &BitBtn4}, 15 + groupRows);
    rows.SizeToFit(*this);

    const auto on = [this](void (TAGDogovor::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TAGDogovor::FormShow);
    // Enter moves to the next field.
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    // Runs when the field is left, not at each keystroke, so the cards are not searched for
    // half-typed numbers.
    DgID.OnExit = on(&TAGDogovor::DgIDChange);
    Own.OnChange = on(&TAGDogovor::OwnChange);
    DataSch.OnExit = on(&TAGDogovor::DataSchExit);
    PLBtn.OnClick = on(&TAGDogovor::PLBtnClick);
    BitBtn1.OnClick = on(&TAGDogovor::BitBtn1Click);
    BitBtn3.OnClick = on(&TAGDogovor::BitBtn3Click);
    StornoBtn.OnClick = on(&TAGDogovor::StornoBtnClick);
    BitBtn4.OnClick = on(&TAGDogovor::BitBtn4Click);
    // The form is destroyed on closing and not just hidden, so nothing may use it afterwards.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Plots still in the table count as unsaved work.
    documents::AskBeforeDroppingWork(*this, [this] { return TMPTb.Active() && !TMPTb.IsEmpty(); });
}

void TAGDogovor::FormShow() {
    DgID.SetFocus();
}

// Loads the contract with the typed number, then its owner and the count of heirs. The owner field
// is set before the two later queries because both bind its text.
void TAGDogovor::DgIDChange() {
    const std::string number = core::Trim(DgID.Text());
    if (number.empty())
        return;
    const auto dog = LeaseRow("SELECT Data, Owner, DogB, DogE, Vnoska FROM DBKart.AgroDogovori "
                              "WHERE DogN = :n",
                              {{"n", data::Value(number)}});
    if (!dog) {
        LeaseSay("Не е намерен договор с такъв номер");
        return;
    }
    Own.SetText(LeaseField(*dog, "Owner"));
    // These values have no field of their own that is read on saving; they are kept here until
    // BitBtn3Click puts them in the header.
    dogDate_ = LeaseDate(*dog, "Data");
    dogB_ = LeaseDate(*dog, "DogB");
    dogE_ = LeaseDate(*dog, "DogE");
    vnoska_ = LeaseField(*dog, "Vnoska");
    Data.SetText(dogDate_);
    const auto own = LeaseRow("SELECT Ime, Adres, EGN FROM DBKart.Owners WHERE Num = :o",
                              {{"o", data::Value(Own.Text())}});
    OWNAme.SetText(own ? LeaseField(*own, "Ime") : std::string());
    OwAdres.SetText(own ? LeaseField(*own, "Adres") : std::string());
    EGN.SetText(own ? LeaseField(*own, "EGN") : std::string());
    const auto heirs = LeaseRow("SELECT COUNT(Num) AS Br FROM DBKart.Naslednici WHERE Owner = :o",
                                {{"o", data::Value(Own.Text())}});
    // Only a proposal: the header takes whatever stands in the field at the time of saving.
    NaslBr.SetText(heirs ? LeaseField(*heirs, "Br") : std::string("0"));
}

// The dash is reserved because saving joins owner and heir with it: owner 12 and heir 3 become
// "12-3", which a dash within the owner's number would make ambiguous. Positions count from 1, so
// 0 means there is none.
void TAGDogovor::OwnChange() {
    const std::string text = Own.Text();
    const int dash = core::Pos("-", text);
    if (dash == 0)
        return;
    LeaseSay("Системен символ");
    Own.SetText(core::Delete(text, dash, 1));
}

void TAGDogovor::DataSchExit() {
    // A single plus stands for today's date, which then goes through the same period check as a
    // typed one.
    if (core::Trim(DataSch.Text()) == "+") {
        DataSch.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    }
    // A refused date is cleared and the focus comes back, so it cannot stay in the field and be
    // saved.
    if (!common::CheckAllowedPeriod(DataSch.Text())) {
        DataSch.SetText("");
        DataSch.SetFocus();
        return;
    }
    NaslBr.SetFocus();
}

// Adds a chosen plot to the document's table. The four codes together identify it, so the same
// plot cannot be entered twice, not even with another distribution. The rent is rate times area in
// the session's amount decimals: 50 × 12.5 gives 625.
bool TAGDogovor::AddPlot(const TFillMasFrm::Plot& plot, const std::string& rn) {
    if (TMPTb.Locate("Ob;Mest;MAsiv;Plosht", {plot.Ob, plot.Mest, plot.MAsiv, plot.Plosht})) {
        LeaseSay("Дублиране на кода!");
        return false;
    }
    TMPTb.AppendRecord({core::Trim(DgID.Text()), Own.Text(), plot.Ob, plot.Mest, plot.MesTxt,
                        plot.MAsiv, plot.MasivTxt, plot.Plosht, rn,
                        LeaseRounded(plot.Rate * plot.Area, LeaseAmountDecimals()), plot.Area});
    return true;
}

void TAGDogovor::PLBtnClick() {
    // The owner must exist on the cards, since the dialog finds the heirs by this number; with no
    // contract loaded it stops here.
    const auto own =
        LeaseRow("SELECT Num FROM DBKart.Owners WHERE Num = :o", {{"o", data::Value(Own.Text())}});
    if (!own) {
        LeaseSay("Не е намерен собственикът по този договор");
        return;
    }
    const bool heirs = PoNsl.Checked();
    // The distribution is read once, before the dialog opens, so the dialog and the text built
    // after it rest on the same choice. An owner number that is not an integer is passed as 0.
    auto dialog = ui::MakeForm<TFillMasFrm>(core::TryStrToInt(Own.Text()).value_or(0), heirs);
    if (dialog->ShowModal() != ui::mrOk || !dialog->Chosen())
        return;
    // The text tells BitBtn3Click how to divide the rent: empty for equal parts, "%" for the
    // percentages on the cards, otherwise the heirs of this plot. It is stored per plot, so
    // changing the option later affects only plots added afterwards.
    std::string rn;
    if (heirs)
        rn = dialog->Shares().empty() ? core::Trim(dialog->Edit4.Text())
                                      : FormatShareList(dialog->Shares());
    else if (PoProcent.Checked())
        rn = "%";
    AddPlot(*dialog->Chosen(), rn);
}

void TAGDogovor::BitBtn1Click() {
    if (TMPTb.IsEmpty())
        return;
    if (ui::ShowMessageDialog("Текущата полщ ще бъде изтрита?", ui::mtConfirmation, kLeaseCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        TMPTb.Delete();
}

// Builds the document as a record set, with the header as record 1 and the plots after it, and
// hands it over for saving. A plot gives one record, or one per heir when it carries its own
// shares.
void TAGDogovor::BitBtn3Click() {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    lr::HeaderWriter head;
    head.SetDataSch(core::Trim(DataSch.Text()))
        .SetContract(core::Trim(DgID.Text()))
        .SetContractDate(dogDate_)
        .SetOwner(Own.Text())
        .SetHeirs(core::Trim(NaslBr.Text()))
        .SetValidFrom(dogB_)
        .SetValidTo(dogE_)
        .SetRentKind(vnoska_)
        .SetText(kLeaseContractText);
    records->AppendRecord({1, head.TipRec(), head.Sud()});
    // So far the header exists only in memory, so leaving here saves nothing.
    if (TMPTb.IsEmpty()) {
        LeaseSay("Няма  данни за запис");
        return;
    }
    // Two scalar subqueries always give one row, so a missing setting arrives as NULL and becomes
    // an empty account while the other one is still read.
    const auto settings = LeaseRow("SELECT (SELECT Smetka FROM DBSys.AgroNastr WHERE kod = 1) AS "
                                   "S1, (SELECT Smetka FROM DBSys.AgroNastr WHERE kod = 2) AS S2",
                                   {});
    const std::string account1 = settings ? LeaseField(*settings, "S1") : std::string();
    const std::string account2 = settings ? LeaseField(*settings, "S2") : std::string();
    const std::string owner = Own.Text();
    // Number 1 is taken by the header. The counter runs on across plots and heirs, so record
    // numbers do not repeat.
    std::int64_t no = 2;
    // The codes come from the current row of TMPTb, so this may be called only inside the loop
    // below, while the cursor stands on the plot. What differs between heirs is passed in:
    // distribution, area, recipient and rent.
    const auto add = [&](const std::string& rn, double area, const std::string& recipient,
                         double rent) {
        lr::PlotWriter w;
        w.SetAccount(account1)
            .SetContract(TMPTb.FieldByName("Podg").AsString())
            .SetMunicipality(TMPTb.FieldByName("Ob").AsString())
            .SetObMassif(TMPTb.FieldByName("Ob").AsString() + "-" +
                         TMPTb.FieldByName("Mest").AsString())
            .SetLocality(TMPTb.FieldByName("MAsiv").AsString())
            .SetPlotNo(TMPTb.FieldByName("Plosht").AsString())
            .SetDistribution(rn)
            .SetArea(area)
            .SetRentAccount(account2)
            .SetRecipient(recipient)
            .SetRent(rent)
            .SetEmpty("");
        records->AppendRecord({no++, w.TipRec(), w.Sud()});
    };
    for (TMPTb.First(); !TMPTb.Eof(); TMPTb.Next()) {
        const std::string rn = core::Trim(TMPTb.FieldByName("Rn").AsString());
        const double area = TMPTb.FieldByName("DK").AsFloat();
        const double rent = TMPTb.FieldByName("Renta").AsFloat();
        // Equal parts: the whole area and rent go in one record under the owner's number, without
        // a split here.
        if (rn.empty()) {
            add(rn, area, owner, rent);
            continue;
        }
        // The percentages from the cards are not applied here either. The mark is added to the
        // recipient instead, so owner 12 becomes "12%".
        if (rn == "%") {
            add(rn, area, owner + "%", rent);
            continue;
        }
        // A text that does not parse as a list of shares is taken as the number of a single heir,
        // who gets the whole plot.
        std::vector<HeirShare> shares = ParseShareList(rn);
        if (shares.empty())
            shares.push_back({rn, 100});
        // Kept in the order of the shares, because the results of both splits are matched to the
        // heirs by index.
        std::vector<double> weights;
        for (const HeirShare& s : shares)
            weights.push_back(s.Percent);
        // The parts add up to the plot's area and rent exactly.
        const auto areas = SplitByLargestRemainder(area, weights, LeaseQuantityDecimals());
        // Area and rent are split separately, each in its own decimals. A rent of 10.01 at 50, 30
        // and 20 % gives 5.00, 3.00 and 2.00, and the remaining 0.01 goes to the largest
        // remainder, so the first part becomes 5.01.
        const auto rents = SplitByLargestRemainder(rent, weights, LeaseAmountDecimals());
        // Each heir gets a record with the recipient "owner-heir" and the full distribution text
        // of the plot, not just the heir's own part of it.
        for (std::size_t i = 0; i < shares.size(); ++i)
            add(rn, areas[i], owner + "-" + shares[i].Heir, rents[i]);
    }
    // A date that cannot be parsed does not stop the saving here; it is passed on as a default
    // DateTime.
    const auto date = ledger::ParseDocumentDate(core::Trim(DataSch.Text()));
    documents::SaveDocumentAndReopen(*this, records, *stream, date.value_or(core::DateTime()),
                                     kLeaseReopenMessage, kLeaseContractMenu2);
}

void TAGDogovor::StornoBtnClick() {
    // Only the document kind is passed. The zeros and the default date mean that nothing from the
    // contract on the screen is handed over.
    documents::StornoDocument(kLeaseContractNed, false, 0, 0, 0, 0, core::DateTime());
}

void TAGDogovor::BitBtn4Click() {
    // Goes through the form's normal closing, so the handlers set in the constructor apply here
    // too.
    Close();
}

} // namespace contracts
