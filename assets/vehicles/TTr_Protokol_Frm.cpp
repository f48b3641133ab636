// The vehicle protocol window and its line dialog.
#include "assets/vehicles/TTr_Protokol_Frm.h"

#include <cmath>

#include "assets/AssetDocumentWindow.h"
#include "assets/posting/VehicleProtocol.h"
#include "assets/posting/VehicleProtocolRowViews.h"
#include "assets/vehicles/VehicleLookups.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"

namespace assets {

namespace {

namespace vr = vehicle_rows;

// Lets the user enter a vehicle protocol line by line and saves it as one document. The line
// dialog turns its fields into a ProtocolLine, the main window stores that as a row of M_Table,
// and on saving Lines reads the rows back for ProtocolRecords to turn into numbered records for
// the server. total_ is a running sum adjusted on every add, edit and delete rather than
// recomputed. The dialog needs BData set and CheckVehicle run before CheckKind, because the next
// service depends on the protocol date and the vehicle's group.
constexpr ui::Color kVatRed = 0x0000FF;
constexpr const char* kBadValue = "Невалиден тип на данните!";
constexpr const char* kBadDate = "Некоректно въведена дата";

std::string DateText(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy", d);
}

// Nothing is returned both for blank text and for a malformed date; DateExit has to test for blank
// itself to let the optional dates stay empty.
std::optional<core::DateTime> ReadDate(const std::string& text) {
    const std::string t = core::Trim(text);
    if (documents::DateTextBlank(t))
        return std::nullopt;
    return core::TryStrToDate(t);
}

std::string NumberText(double v) {
    return core::FloatToStr(v);
}

// The zero date and anything before it count as no date.
bool Unset(core::DateTime d) {
    return d <= core::DateTime{};
}

} // namespace

// The two flags work independently: a line may get a next mileage, a next date, both or neither.
// With neither flag set the interval is not even looked up.
void ApplyServiceInterval(ProtocolLine& line, const std::string& group, core::DateTime date) {
    if (!line.ByKm && !line.ByTime)
        return;
    const auto interval = ReadServiceInterval(group, line.Kind);
    if (!interval)
        return;
    if (line.ByTime)
        line.NextDate = NextServiceDate(date, interval->Months);
    // Counted from the mileage on the line, so 50000 km with an interval of 10000 gives 60000.
    // Whoever changes Km has to call this again.
    if (line.ByKm)
        line.NextKm = interval->Km + line.Km;
}

// The header is record 1 and the lines follow from 2 in the order given, so three lines get 2, 3
// and 4. No lines gives the header alone.
std::vector<EntryRecord> ProtocolRecords(const ProtocolHead& head,
                                         const std::vector<ProtocolLine>& lines) {
    std::vector<EntryRecord> out;
    vr::HeadWriter h;
    h.SetData(head.Date).SetNProt(head.Number).SetEmpty3("").SetEmpty4("");
    h.SetDost(head.Supplier).SetNFra(head.Invoice).SetOtData(head.InvoiceDate);
    h.SetDPadej(head.DueDate);
    out.push_back({1, h.TipRec(), h.Sud()});
    std::int64_t no = 2;
    for (const auto& l : lines) {
        vr::LineWriter w;
        w.SetRNum(l.Vehicle).SetPodrText(l.Kind).SetKmText(std::to_string(l.Km));
        w.SetSumaText(NumberText(l.Suma)).SetNextKmText(std::to_string(l.NextKm));
        w.SetNextData(DateText(l.NextDate)).SetKol(l.Kol).SetEdCena(l.EdCena);
        out.push_back({no++, w.TipRec(), w.Sud()});
    }
    return out;
}

// --- the line dialog -------------------------------------------------------------------------

TTr_ProtokolImput_Fm::TTr_ProtokolImput_Fm(ui::Component* owner)
    : ui::Form(owner, "Tr_ProtokolImput_Fm") {
    SetCaption("Въведете:");
    GroupBox1.SetCaption("Следваща ");
    OKBtn.SetCaption("ОК");
    ExitBtn.SetCaption("Изход");
    ui::RowLayout rows(*this);
    rows.Place(lbEdit2, "Рег. номер", {{&Edit2, 12}, {&LB_MarkaModel, 30}}, 0);
    rows.PlaceFree({{&LB_DDS, 30}}, 1);
    rows.Place(lbKM, "Километраж:", E_KM, 12, 2);
    rows.Place(lbEdit1, "Обслужване:", {{&Edit1, 8}, {&LB_Pod, 34}}, 3);
    rows.Place(lbKol, "Количество", Kol, 12, 4);
    rows.Place(lbEdCena, "Ед. цена", EdCena, 12, 5);
    rows.Place(lbSumL, "Сума", SumL, 12, 6);
    ui::RowLayout next(GroupBox1, 18);
    next.PlaceFree({{&LB_NextKm, 22}, {&LB_NextData, 24}}, 0);
    next.SizeToFit(GroupBox1);
    rows.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 7, 0, 2);
    rows.PlaceButtons({&OKBtn, &ExitBtn}, 9);
    SetBounds(0, 0, rows.Width(), rows.Height());
    // The two check boxes are never shown. They hold the recurrence flags of the kind: CheckKind
    // and Fill set them, Line and ShowNext read them.
    CB_KM.SetVisible(false);
    CB_M.SetVisible(false);
    SumL.SetReadOnly(true);
    // The "0" has a meaning: CheckVehicle takes it as a mileage not yet typed and replaces it with
    // the vehicle's own.
    E_KM.SetText("0");
    Kol.SetText("1");
    EdCena.SetText("0");
    SumL.SetText("0");
    GroupBox1.SetVisible(false);
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    E_KM.OnExit = [this](ui::Component&) { E_KMExit(); };
    Kol.OnExit = [this](ui::Component&) { AmountExit(Kol, "1"); };
    EdCena.OnExit = [this](ui::Component&) { AmountExit(EdCena, "0"); };
    // Leaving the field and picking from the list both end in CheckVehicle, so the group, initial
    // mileage and VAT label are refreshed either way.
    BindVehiclePick(
        *this, Edit2, [this] { return PickVehicle(Edit2.Text()); }, [this] { CheckVehicle(); },
        &E_KM);
    BindVehiclePick(
        *this, Edit1, [this] { return PickServiceKind(Edit1.Text()); }, [this] { CheckKind(); },
        &Kol);
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

// Sets neither Group, InitialKm nor the vehicle captions, so the caller has to run CheckVehicle
// afterwards, as EdBtnClick does.
void TTr_ProtokolImput_Fm::Fill(const ProtocolLine& line) {
    Edit2.SetText(line.Vehicle);
    E_KM.SetText(std::to_string(line.Km));
    Edit1.SetText(line.Kind);
    LB_Pod.SetCaption(line.Name);
    Kol.SetText(NumberText(line.Kol));
    EdCena.SetText(NumberText(line.EdCena));
    SumL.SetText(NumberText(line.Suma));
    NKm = line.NextKm;
    NData = line.NextDate;
    CB_KM.SetChecked(line.ByKm);
    CB_M.SetChecked(line.ByTime);
    // Kept so that the caller can take the old amount out of the total before adding the new one;
    // it stays 0 in a dialog that was not filled.
    Old_Suma = line.Suma;
    // Last, because it draws from the flags and from NKm and NData set above.
    ShowNext();
}

// Does not validate: an unreadable mileage becomes 0 and an unreadable amount becomes whatever
// ParseAmount returns for it. OKBtnClick repairs or refuses such input before it closes with mrOk,
// so call this after that. The next mileage and date come from NKm and NData, not from the
// captions.
ProtocolLine TTr_ProtokolImput_Fm::Line() const {
    ProtocolLine l;
    l.Vehicle = core::Trim(Edit2.Text());
    l.Km = core::TryStrToInt64(core::Trim(E_KM.Text())).value_or(0);
    l.Kind = core::Trim(Edit1.Text());
    l.Name = LB_Pod.Caption();
    l.Kol = core::ParseAmount(Kol.Text());
    l.EdCena = core::ParseAmount(EdCena.Text());
    l.Suma = core::ParseAmount(SumL.Text());
    l.NextKm = NKm;
    l.NextDate = NData;
    l.ByKm = CB_KM.Checked();
    l.ByTime = CB_M.Checked();
    return l;
}

// More than a test: it also loads Group for the interval lookup and InitialKm for the check in
// OKBtnClick. For an unknown vehicle both keep their earlier values.
bool TTr_ProtokolImput_Fm::CheckVehicle() {
    const auto v = ReadVehicle(Edit2.Text());
    if (!v) {
        LB_MarkaModel.SetCaption("");
        ui::ShowPlainMessage("Грешно МПС");
        return false;
    }
    LB_MarkaModel.SetCaption(CatalogueName("TR_KART_MARKA", "Text_Text", v->Make) + " " +
                             PairName("TR_KART_MODEL", v->Make, v->Model));
    // Only a mileage of exactly "0" is replaced, so a typed reading, or one carried over from the
    // previous line, survives.
    if (core::Trim(E_KM.Text()) == "0")
        E_KM.SetText(std::to_string(v->Mileage));
    // A vehicle without a group is looked up under "0", the same value Group starts with.
    Group = v->Group.empty() ? "0" : v->Group;
    InitialKm = v->InitialMileage;
    // The font is changed in a local copy, so it has no effect until SetFont puts it back.
    ui::Font f = LB_DDS.GetFont();
    f.Bold = v->VatCredit;
    f.FontColor = v->VatCredit ? kVatRed : ui::clBlack;
    LB_DDS.SetFont(f);
    LB_DDS.SetCaption(v->VatCredit ? "С право на ДДС" : "Без право на ДДС");
    return true;
}

void TTr_ProtokolImput_Fm::Edit2Exit() {
    // An empty field may be left without a message, so the user can still get to the other
    // controls.
    if (core::Trim(Edit2.Text()).empty())
        return;
    if (!CheckVehicle())
        SetActiveControl(&Edit2);
}

// Turns the kind's Vid bits into the two flags and works out the next service. Needs Group from
// CheckVehicle and BData from the caller; with the initial BData the next date would be counted
// from the zero date.
void TTr_ProtokolImput_Fm::CheckKind() {
    const auto kind = ReadServiceKind(Edit1.Text());
    LB_Pod.SetCaption(kind ? kind->Name : "");
    if (!kind)
        return;
    // The flags must be set before Line() is called below, because ApplyServiceInterval works from
    // the ByTime and ByKm that Line() copies from them.
    CB_M.SetChecked((kind->Vid & kRecursByTime) != 0);
    CB_KM.SetChecked((kind->Vid & kRecursByMileage) != 0);
    if (kind->Vid <= 0)
        return;
    // Line() also carries the present NKm and NData, so the half that the kind does not use is
    // written back unchanged. For a kind by mileage only, NKm is new and NData stays.
    ProtocolLine l = Line();
    const auto interval = ReadServiceInterval(Group, l.Kind);
    if (!interval)
        return;
    ApplyServiceInterval(l, Group, BData);
    NKm = l.NextKm;
    NData = l.NextDate;
    ShowNext();
}

// The group box shows if either flag is set, while each caption depends on its own flag. An unset
// date gives an empty caption rather than the zero date.
void TTr_ProtokolImput_Fm::ShowNext() {
    GroupBox1.SetVisible(CB_KM.Checked() || CB_M.Checked());
    LB_NextKm.SetCaption(CB_KM.Checked() ? " на : " + std::to_string(NKm) + " км." : "");
    LB_NextData.SetCaption(CB_M.Checked() && !Unset(NData) ? " на дата: " + DateText(NData) : "");
}

void TTr_ProtokolImput_Fm::Edit1Exit() {
    if (!core::Trim(Edit1.Text()).empty())
        CheckKind();
}

void TTr_ProtokolImput_Fm::E_KMExit() {
    if (!core::TryStrToInt64(core::Trim(E_KM.Text()))) {
        ui::ShowPlainMessage(kBadValue);
        E_KM.SetText("0");
        return;
    }
    // The next mileage is the typed one plus the interval, so a new reading means working out the
    // kind again.
    if (!core::Trim(Edit1.Text()).empty())
        CheckKind();
}

// Runs for the quantity and the price alike. An empty field takes the given default, unreadable
// text becomes 0, and the sum is then rebuilt from both fields: 3 at 12.5 gives 37.5. The sum is
// not rounded here; rounding happens when it is added to the total.
void TTr_ProtokolImput_Fm::AmountExit(ui::Edit& field, const char* empty) {
    if (core::Trim(field.Text()).empty())
        field.SetText(empty);
    if (core::ParseAmount(field.Text()) == core::kNotANumber) {
        ui::ShowPlainMessage(kBadValue);
        field.SetText("0");
    }
    const double kol = core::ParseAmount(Kol.Text());
    const double price = core::ParseAmount(EdCena.Text());
    const double sum = kol * price;
    // Both factors are tested as well as the product, because the field not being left may still
    // hold unreadable text; the sum is then 0.
    SumL.SetText(std::isfinite(sum) && kol != core::kNotANumber && price != core::kNotANumber
                     ? NumberText(sum)
                     : "0");
}

void TTr_ProtokolImput_Fm::OKBtnClick() {
    // Repeats the exit checks so that SumL agrees with the quantity and price even if OnExit has
    // not run. Wrong amounts are set to 0 and do not stop the dialog, while a wrong mileage below
    // does.
    AmountExit(Kol, "1");
    AmountExit(EdCena, "0");
    const auto km = core::TryStrToInt64(core::Trim(E_KM.Text()));
    // E_KMExit lets a negative number through, so it is refused here.
    if (!km || *km < 0) {
        ui::ShowPlainMessage(kBadValue);
        SetActiveControl(&E_KM);
        return;
    }
    // A reading equal to the initial mileage passes. An unknown vehicle skips this test, having no
    // initial mileage to compare with; for new lines btnnewClick then refuses it through
    // CheckVehicle.
    if (ReadVehicle(Edit2.Text()) && *km < InitialKm) {
        ui::ShowPlainMessage(kMileageBelowInitial);
        SetActiveControl(&E_KM);
        return;
    }
    SetModalResult(ui::mrOk);
}

// --- the window ------------------------------------------------------------------------------

TTr_Protokol_Frm::TTr_Protokol_Frm(ui::Component* owner) : ui::Form(owner, "Tr_Protokol_Frm") {
    SetCaption("Протокол МПС");
    SetTag(kVehicleProtocolNed);
    for (ui::MaskEdit* d : {&Date, &OtData, &DPadej})
        d->SetEditMask("!99/99/9999;0;_");
    btnnew.SetCaption("Въвеждане");
    EdBtn.SetCaption("Корекция");
    btnDel.SetCaption("Изтриване");
    OkBtn.SetCaption("Запис");
    btnStorno.SetCaption("Сторно");
    Button1.SetCaption("Изход");
    lbENDoc.SetCaption("№ документ");
    lbOtData.SetCaption("от дата");
    lbPadej.SetCaption("Падеж");
    ui::RowLayout rows(*this);
    rows.Place(lbDate, "Дата", {{&Date, 11}, {&lbENDoc, 0}, {&ENDoc, 12}}, 0);
    rows.Place(lbDost, "Доставчик", {{&E_Dost, 10}, {&L_Dost, 40}}, 1);
    rows.Place(lbNFra, "№ Ф-ра",
               {{&E_NFra, 12}, {&lbOtData, 0}, {&OtData, 11}, {&lbPadej, 0}, {&DPadej, 11}}, 2);
    rows.PlaceFree({{&DBGrid1, 86}}, 3, 0, 10);
    rows.Place(lbSuma, "Всичко: ", E_Suma, 14, 13);
    rows.PlaceButtons({&btnnew, &EdBtn, &btnDel, &OkBtn, &btnStorno, &Button1}, 14);
    SetBounds(0, 0, rows.Width(), rows.Height());
    E_Suma.SetReadOnly(true);

    M_Table.AddFieldDef("RNum", data::FieldType::String, 12);
    M_Table.AddFieldDef("Km", data::FieldType::Integer);
    M_Table.AddFieldDef("No", data::FieldType::Integer);
    M_Table.AddFieldDef("Name", data::FieldType::String, 40);
    M_Table.AddFieldDef("Kol", data::FieldType::Float);
    M_Table.AddFieldDef("EdCena", data::FieldType::Float);
    M_Table.AddFieldDef("Suma", data::FieldType::Float);
    M_Table.AddFieldDef("Next_Km", data::FieldType::Integer);
    M_Table.AddFieldDef("Next_data", data::FieldType::Date);
    // Chk_Km and Chk_M have no grid column. They are stored so that Current can restore the flags,
    // which DateExit needs to find the rows that recur by time.
    M_Table.AddFieldDef("Chk_Km", data::FieldType::Boolean);
    M_Table.AddFieldDef("Chk_M", data::FieldType::Boolean);
    // All fields have to be defined before this call, and the data set has to exist before the
    // grid takes it and before Clear empties it.
    M_Table.CreateDataSet();
    DBGrid1.SetDataSet(&M_Table);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetColumns({{"RNum", "Рег. ном.", 75},
                        {"Km", "Км.", 55},
                        {"No", "Ном.", 40},
                        {"Name", "Име", 110},
                        {"Kol", "Кол.", 40},
                        {"EdCena", "ед.цена", 55},
                        {"Suma", "Сума", 60},
                        {"Next_Km", "Сл. смяна км.", 80},
                        {"Next_data", "Сл. смяна дата", 90}});

    BindDocumentKeys(
        *this, [this] { OkBtnClick(); }, [this] { Button1Click(); }, {&Date, &OtData, &DPadej});
    for (ui::MaskEdit* d : {&Date, &OtData, &DPadej}) {
        d->OnExit = [this, d](ui::Component&) { DateExit(*d); };
        d->OnDblClick = [d](ui::Component&) { common::PickDate(*d); };
    }
    const auto pickSupplier = [this](ui::Component&) {
        const std::string chosen = PickFromCatalogue({.Table = "Klienty",
                                                      .Key = "ID",
                                                      .Menu2 = 702,
                                                      .Feature = 777,
                                                      .Caption = "777 - Картотека Контрагенти"},
                                                     E_Dost.Text());
        // An empty answer means nothing was chosen, and the supplier already entered is kept.
        if (chosen.empty())
            return;
        E_Dost.SetText(chosen);
        L_Dost.SetCaption(CatalogueName("Klienty", "Text_Text", chosen));
        SetActiveControl(&E_NFra);
    };
    // A double click on the invoice number opens the supplier list too.
    E_Dost.OnDblClick = pickSupplier;
    E_NFra.OnDblClick = pickSupplier;
    E_Dost.OnExit = [this](ui::Component&) {
        L_Dost.SetCaption(CatalogueName("Klienty", "Text_Text", E_Dost.Text()));
    };
    btnnew.OnClick = [this](ui::Component&) { btnnewClick(); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    btnDel.OnClick = [this](ui::Component&) { btnDelClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    documents::AskBeforeDroppingWork(
        *this, [this] { return M_Table.Active() && !M_Table.IsEmpty(); }, "Pelva'98");
    Clear();
    Date.SetText(DateText(core::Date()));
}

TTr_Protokol_Frm::~TTr_Protokol_Frm() {
    // Detaches the grid while both it and M_Table still exist.
    DBGrid1.SetDataSet(nullptr);
}

std::optional<core::DateTime> TTr_Protokol_Frm::ProtocolDate() {
    const auto date = ReadDate(Date.Text());
    if (!date) {
        ui::ShowPlainMessage(kBadDate);
        SetActiveControl(&Date);
    }
    return date;
}

// Needs the data set already created. The protocol date, supplier and invoice fields are left
// alone, so they carry over to the next protocol after a save.
void TTr_Protokol_Frm::Clear() {
    M_Table.EmptyDataSet();
    ENDoc.SetText("");
    RNum.clear();
    LKm = "0";
    ID_Gr = "0";
    total_ = 0;
    ShowTotal();
}

void TTr_Protokol_Frm::ShowTotal() {
    E_Suma.SetText(core::FormatFloat("0.00", total_));
}

// The table must already be in append or edit state: Append and EdBtnClick see to that, and Post
// here ends it.
void TTr_Protokol_Frm::Store(const ProtocolLine& l) {
    M_Table.FieldByName("RNum").SetAsString(l.Vehicle);
    M_Table.FieldByName("Km").SetAsInteger(static_cast<int>(l.Km));
    // The kind's code goes as text into an integer field, so it has to be numeric.
    M_Table.FieldByName("No").SetAsString(l.Kind);
    M_Table.FieldByName("Name").SetAsString(l.Name);
    M_Table.FieldByName("Kol").SetAsFloat(l.Kol);
    M_Table.FieldByName("EdCena").SetAsFloat(l.EdCena);
    M_Table.FieldByName("Suma").SetAsFloat(l.Suma);
    M_Table.FieldByName("Next_Km").SetAsInteger(static_cast<int>(l.NextKm));
    M_Table.FieldByName("Next_data").SetAsDateTime(l.NextDate);
    M_Table.FieldByName("Chk_Km").SetAsBoolean(l.ByKm);
    M_Table.FieldByName("Chk_M").SetAsBoolean(l.ByTime);
    M_Table.Post();
}

void TTr_Protokol_Frm::Append(const ProtocolLine& line) {
    M_Table.Append();
    Store(line);
}

ProtocolLine TTr_Protokol_Frm::Current() const {
    // The cast is there only to reach the non-const field access; the row is read, not changed.
    auto& t = const_cast<data::MemTable&>(M_Table);
    ProtocolLine l;
    l.Vehicle = t.FieldByName("RNum").AsString();
    l.Km = t.FieldByName("Km").AsInteger();
    l.Kind = t.FieldByName("No").AsString();
    l.Name = t.FieldByName("Name").AsString();
    l.Kol = t.FieldByName("Kol").AsFloat();
    l.EdCena = t.FieldByName("EdCena").AsFloat();
    l.Suma = t.FieldByName("Suma").AsFloat();
    l.NextKm = t.FieldByName("Next_Km").AsInteger();
    // A null date is read as the zero date, the value ProtocolLine uses for none.
    l.NextDate = t.FieldByName("Next_data").IsNull() ? core::DateTime{}
                                                     : t.FieldByName("Next_data").AsDateTime();
    l.ByKm = t.FieldByName("Chk_Km").AsBoolean();
    l.ByTime = t.FieldByName("Chk_M").AsBoolean();
    return l;
}

// Walks the live table, so it moves the cursor the grid shows. The position is noted first and
// restored at the end; without that, saving or checking for duplicates would leave the user on
// another row.
std::vector<ProtocolLine> TTr_Protokol_Frm::Lines() const {
    auto& t = const_cast<data::MemTable&>(M_Table);
    std::vector<ProtocolLine> out;
    const int at = t.RecNo();
    for (t.First(); !t.Eof(); t.Next())
        out.push_back(Current());
    // The record number is not positive when there is no row to go back to.
    if (at > 0)
        t.SetRecNo(at);
    return out;
}

// The outer loop opens a new dialog for every line until the user cancels, so several lines can be
// entered in one go. The inner loop shows the same dialog again, with its input intact, when the
// line is refused as a duplicate. The protocol date is read once and serves all lines of the run.
void TTr_Protokol_Frm::btnnewClick() {
    const auto date = ProtocolDate();
    if (!date)
        return;
    const std::string mask = common::CurrentSession().AmountMask;
    for (;;) {
        auto dlg = ui::MakeForm<TTr_ProtokolImput_Fm>();
        dlg->BData = *date;
        // Later lines start with the vehicle and mileage of the last one added, as one vehicle
        // often has several services on a protocol.
        if (!M_Table.IsEmpty()) {
            dlg->Edit2.SetText(RNum);
            dlg->E_KM.SetText(LKm);
        }
        for (;;) {
            if (dlg->ShowModal() != ui::mrOk)
                return;
            if (!dlg->CheckVehicle())
                break; // a fresh dialog
            const ProtocolLine line = dlg->Line();
            bool twice = false;
            for (const auto& l : Lines())
                twice = twice || (l.Vehicle == line.Vehicle && l.Kind == line.Kind);
            if (twice) {
                ui::ShowPlainMessage("За " + line.Vehicle + " вече сте вкарали " + line.Name);
                continue;
            }
            Append(line);
            RNum = line.Vehicle;
            LKm = std::to_string(line.Km);
            ID_Gr = dlg->Group;
            // Old_Suma is 0 in a new dialog, so a total of 100 and a line of 37.5 give 137.5, then
            // rounded by the session's amount mask.
            total_ = common::RoundUpByMask(mask, total_ - dlg->Old_Suma + line.Suma);
            ShowTotal();
            break;
        }
    }
}

void TTr_Protokol_Frm::EdBtnClick() {
    if (M_Table.IsEmpty())
        return;
    const auto date = ProtocolDate();
    if (!date)
        return;
    const std::string mask = common::CurrentSession().AmountMask;
    // After OK the dialog opens again on the same row, now with the stored values; only cancelling
    // ends the loop.
    for (;;) {
        auto dlg = ui::MakeForm<TTr_ProtokolImput_Fm>();
        dlg->BData = *date;
        dlg->Fill(Current());
        // The order matters: CheckVehicle loads the group that CheckKind uses to find the
        // interval. It also replaces a stored mileage of 0 with the vehicle's current one.
        dlg->CheckVehicle();
        dlg->CheckKind();
        if (dlg->ShowModal() != ui::mrOk)
            return;
        const ProtocolLine line = dlg->Line();
        M_Table.Edit();
        Store(line);
        // Swaps the old amount for the new: a total of 100 with a line going from 37.5 to 50
        // becomes 112.5.
        total_ = common::RoundUpByMask(mask, total_ - dlg->Old_Suma + line.Suma);
        ShowTotal();
    }
}

void TTr_Protokol_Frm::btnDelClick() {
    if (M_Table.IsEmpty()) {
        ui::ShowPlainMessage("Няма данни за изтриване!");
        return;
    }
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // The amount is taken off before the row is deleted, because afterwards the cursor no longer
    // stands on it.
    total_ = common::RoundUpByMask(common::CurrentSession().AmountMask,
                                   total_ - M_Table.FieldByName("Suma").AsFloat());
    M_Table.Delete();
    ShowTotal();
}

void TTr_Protokol_Frm::DateExit(ui::MaskEdit& field) {
    // The invoice and due dates may be left blank, the protocol date may not; the field is
    // recognised by its address.
    if (documents::DateTextBlank(field.Text()) && &field != &Date)
        return;
    if (!ReadDate(field.Text())) {
        ui::ShowPlainMessage(kBadDate);
        SetActiveControl(&field);
        return;
    }
    // Leaving any of the three date fields gets here, but the next dates are always counted from
    // the protocol date. Next mileages are not touched, since they do not depend on it.
    const auto date = ReadDate(Date.Text());
    if (!date || M_Table.IsEmpty())
        return;
    const int at = M_Table.RecNo();
    for (M_Table.First(); !M_Table.Eof(); M_Table.Next()) {
        ProtocolLine l = Current();
        if (!l.ByTime)
            continue;
        const auto v = ReadVehicle(l.Vehicle);
        // The table does not store the vehicle's group, so it is read again for each row. A row
        // whose vehicle or interval is not found keeps its date.
        const auto interval = v ? ReadServiceInterval(v->Group, l.Kind) : std::nullopt;
        if (!interval)
            continue;
        M_Table.Edit();
        M_Table.FieldByName("Next_data").SetAsDateTime(NextServiceDate(*date, interval->Months));
        M_Table.Post();
    }
    if (at > 0)
        M_Table.SetRecNo(at);
}

// Checks the rows, date and number, packs the records into a stream and saves them. Every early
// return leaves the rows in the table, so the user can correct the input or try again.
void TTr_Protokol_Frm::OkBtnClick() {
    if (M_Table.IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const auto date = ProtocolDate();
    if (!date)
        return;
    const std::string number = core::Trim(ENDoc.Text());
    // Only a typed number is checked for being taken; an empty one goes to the server as it is.
    if (!number.empty()) {
        std::string found;
        common::ServerSqlFields("SELECT DISTINCT N_Prot AS NDoc FROM DBKart.TR_SERVIZ WHERE "
                                "N_Prot = :n",
                                {{"n", data::Value(number)}}, "NDoc", found);
        if (!found.empty()) {
            ui::ShowPlainMessage(kProtocolNumberTaken + number);
            SetActiveControl(&ENDoc);
            return;
        }
    }
    // The values are matched by position and are all strings, so swapping two would still compile.
    // The protocol date is written out from the parsed value, the other two dates as typed.
    const ProtocolHead head{DateText(*date),           number,
                            core::Trim(E_Dost.Text()), core::Trim(E_NFra.Text()),
                            core::Trim(OtData.Text()), core::Trim(DPadej.Text())};
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(set, stream))
        return;
    for (const auto& r : ProtocolRecords(head, Lines()))
        set->AppendRecord({r.No, r.TipRec, r.Sud});
    auto& session = common::CurrentSession();
    const std::int64_t size = data::SaveClientDataSetToStream(set, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, kVehicleProtocolNed, size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return;
    // The two numbers filled in by the save are kept in the session and also passed to
    // AfterDocumentSaved below. They and the date are locals, so Clear does not affect them.
    session.Sar1 = sar1;
    session.Sar2 = sar2;
    // Emptied for the next protocol, so that a second "Запис" cannot store the rows again.
    Clear();
    ui::ClearUserEdited(*this);
    documents::AfterDocumentSaved(true, "", "", *date, kVehicleProtocolNed, sar1, sar2, "");
}

void TTr_Protokol_Frm::btnStornoClick() {
    // Works by the document type alone; the rows typed in this window are neither used nor
    // changed.
    documents::StornoDocument(kVehicleProtocolNed, false, 0, 0, 0, 0, core::DateTime());
}

void TTr_Protokol_Frm::Button1Click() {
    Close(); // typed work asks first
}

} // namespace assets
