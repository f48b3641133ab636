// The act of putting an asset into service and of increasing its value.
#include "assets/TfmDA_PV2.h"

#include <cmath>
#include <exception>
#include <memory>

#include "assets/AssetPickLists.h"
#include "assets/TfmAmorEnter2.h"
#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/DepreciationEngine.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

namespace sr = service_rows;

// Runs one window in two modes: the first entry of an asset and, with acquisition code 12, an
// increase of its value. Leaving the inventory number loads the card and makes a fresh DActiv, the
// calculation object that later field exits fill and RebuildGrid reads for the yearly plan. For an
// entry the fields build on each other: accounting value, then tax group, then method, because
// each takes figures the earlier ones left in DActiv. Save checks the fields again, resolves the
// accounts and hands the records to SaveRecords. accepted_ and acceptedInvN_ tell which asset the
// window currently works on.
constexpr const char* kPv2Caption = "PELVA '98";

// Handed to the base window by the constructor and shared by both modes, so an increase uses the
// same counter and register as an entry. Designated initializers must stay in the order in which
// the struct declares its members.
const AssetDocumentKind kActKind{.FormName = "TfmDA_PV2",
                                 .Caption = "Първоначално въвеждане на ДА",
                                 .Ned = kServiceEntryNed,
                                 .Counter = kServiceEntryCounter,
                                 .Register = kServiceEntryRegister,
                                 .MenuGroup = 711,
                                 .MissingDate = documents::kMissingAccountingDate,
                                 .MissingDocumentDate = "Липсва дата на документа!"};
// Compared as text with the trimmed acquisition code, so "12" switches the mode while "012" does
// not.
constexpr const char* kIncreaseCode = "12";
// Used as the field's label, in the missing-field check of Save and in the warning of MetodExit,
// so that all three name the field alike.
constexpr const char* kCaptionGroup = "Група счетоводни аморт.  норми";
constexpr const char* kCaptionValue = "Отчетна стойност";
constexpr const char* kNoThreshold =
    "Не е зададен праг на същественост!\r\nМоля задайте праг преди "
    "да продължите! (4.901.779)";

void Pv2Error(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kPv2Caption, {ui::mbOK});
}

// The number a value field holds: nothing for a text that is no number; 0 for an empty field.
std::optional<double> Pv2Number(const std::string& text) {
    // Blanks inside the number are dropped as well as those around it, so a grouped amount such as
    // "12 500" is parsed as 12500.
    std::string t = core::Trim(text);
    std::erase(t, ' ');
    if (t.empty())
        return 0.0;
    // ParseAmount reports failure through a special value, not an exception, so the result has to
    // be compared with it before use. Infinite and NaN results are refused in the same step.
    const double v = core::ParseAmount(t);
    if (v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Returns an empty text both for a key that is not a whole number, where no query is made, and for
// a row whose name is empty. Callers that must tell a nameless row from a missing one therefore
// ask again for the ID column.
std::string Pv2Lookup(const std::string& sql, const std::string& key, const std::string& field) {
    const auto id = core::TryStrToInt64(core::Trim(key));
    if (!id)
        return {};
    return LookupName(sql, {{"id", data::Value(*id)}}, field);
}

} // namespace

// PlaceGroups has to run before PlaceRows, which measures the finished heights of the panel and
// the boxes. The window starts in entry mode, since no acquisition code has been typed yet.
TfmDA_PV2::TfmDA_PV2(ui::Component* owner) : AssetDocumentWindow(owner, kActKind) {
    KodPrid.SetMaxLength(6);
    Zveno.SetMaxLength(10);
    Mol.SetMaxLength(10);
    DanGrupa.SetMaxLength(6);
    MetodEd.SetMaxLength(6);
    Prag.SetReadOnly(true);
    Obstoiatelstva.SetMaxLength(240);
    gbPlace.SetCaption("Местонахождение");
    gbIncrease.SetCaption(" Стойност на увеличението ");
    gbCircumstances.SetCaption(" Обстоятелства за извършване на промени в ДАП  ");
    cbTaxOnly.SetCaption("Запис само във Данъчния амортизационен план");
    PlaceGroups();
    PlaceRows();
    BuildPlanGrid();
    ShowIncrease(false);
    BindEvents();
    BindPicks();
}

// The card's panel and the group boxes, each laid out inside.
void TfmDA_PV2::PlaceGroups() {
    constexpr int kGroupTop = 18;
    ui::RowLayout card(plCard, 4);
    card.Place(lbIme, "Наименование:", Ime, 40, 0);
    card.Place(lbEkos, "ЕКОС", Ekos, 12, 1);
    card.Place(lbFabrN, "Фабр. №", FabrN, 20, 1, 1);
    card.Place(lbMejdN, "Междунар. №", MejdN, 20, 2);
    card.Place(lbDarjava, "Произведен в:", Darjava, 20, 2, 1);
    card.Place(lbBalSmetka, "Балансова сметка:", BalSmetka, 8, 3);
    card.SizeToFit(plCard);
    ui::RowLayout values(gbValues, kGroupTop);
    values.Place(lbPStoin, "Отчетна стойност", PStoinEd, 14, 0);
    values.Place(lbNabrAmort, "Набрана амортизация", NabrAmortEd, 14, 1);
    values.Place(lbPRezerv, "Преоценъчен резерв", PRezervEd, 14, 2);
    values.Place(lbLikvid, "Ликвидационна стойност", LikvidEd, 14, 3);
    values.SizeToFit(gbValues);
    ui::RowLayout place(gbPlace, kGroupTop);
    place.Place(lbZveno, "Звено", {{&Zveno, 10}, {&ZvenoName, 30}}, 0);
    place.Place(lbMol, "МОЛ", {{&Mol, 10}, {&MolName, 30}}, 1);
    place.SizeToFit(gbPlace);
    ui::RowLayout norms(gbNorms, kGroupTop);
    norms.Place(lbDanGrupa, kCaptionGroup, {{&DanGrupa, 6}, {&DanGrupaName, 36}}, 0);
    norms.Place(lbMetod, "Метод за счетоводна амортизация", {{&MetodEd, 6}, {&MetodName, 36}}, 1);
    norms.Place(lbPrag, "Праг на същественост", Prag, 14, 2);
    norms.SizeToFit(gbNorms);
    ui::RowLayout increase(gbIncrease, kGroupTop);
    increase.Place(lbUvelichenie, "Увеличение", Uvelichenie, 14, 0);
    increase.SizeToFit(gbIncrease);
    ui::RowLayout circumstances(gbCircumstances, kGroupTop);
    circumstances.PlaceFree({{&Obstoiatelstva, 50}}, 0);
    circumstances.SizeToFit(gbCircumstances);
}

// Stacks the groups by turning their heights into whole window rows and keeping a running row
// number. If the card panel takes 5 rows, it fills rows 2 to 6 and the value and place boxes start
// at row 7.
void TfmDA_PV2::PlaceRows() {
    // The header in one column: captions of the second and third fields as cells of the row.
    lbKodPrid.SetCaption("Код придобиване");
    ui::RowLayout rows(*this);
    PlaceHeader(rows, &sbDataSch, &sbDataDoc);
    rows.Place(lbInvN, "Инв. №", {{&InvN, 16}, {&lbKodPrid}, {&KodPrid, 6}, {&KodPridName, 30}}, 1);
    const int cardRows = rows.RowsFor(plCard.Height());
    rows.PlaceFree({{&plCard, ui::RowLayout::kOwnSize}}, 2, 0, cardRows);
    int row = 2 + cardRows;
    const int valueRows = rows.RowsFor(gbValues.Height());
    rows.PlaceFree({{&gbValues, ui::RowLayout::kOwnSize}, {&gbPlace, ui::RowLayout::kOwnSize}}, row,
                   0, valueRows);
    row += valueRows;
    // The increase's two boxes stand where the group and the method do; one of them is shown.
    const int normRows = rows.RowsFor(gbNorms.Height());
    rows.PlaceFree({{&gbNorms, ui::RowLayout::kOwnSize}}, row, 0, normRows);
    // Placed at the same row as gbNorms and with its row count, so the rows below stay put when
    // the mode changes. ShowIncrease must keep the two sets from being visible together.
    rows.PlaceFree(
        {{&gbIncrease, ui::RowLayout::kOwnSize}, {&gbCircumstances, ui::RowLayout::kOwnSize}}, row,
        0, normRows);
    row += normRows;
    rows.PlaceFree({{&PlanGrid, 80}}, row, 0, 7);
    row += 7;
    rows.PlaceFree({{&cbTaxOnly}}, row);
    PlaceButtons(rows, row + 1);
    rows.SizeToFit(*this);
}

// The plan's grid: the years with their tax and accounting rates and quotas.
void TfmDA_PV2::BuildPlanGrid() {
    TbDanni.AddFieldDef("Godina", data::FieldType::Integer);
    TbDanni.AddFieldDef("Dan_pr", data::FieldType::Float);
    TbDanni.AddFieldDef("Dan", data::FieldType::Float);
    TbDanni.AddFieldDef("Sch_pr", data::FieldType::Float);
    TbDanni.AddFieldDef("Sch", data::FieldType::Float);
    TbDanni.AddFieldDef("Razlika", data::FieldType::Float);
    TbDanni.CreateDataSet();
    // The session's amount mask formats rates and quotas alike; the rate columns only add a
    // percent sign to it.
    const std::string amount = common::CurrentSession().AmountMask;
    PlanGrid.SetReadOnly(true);
    PlanGrid.SetDataSet(&TbDanni);
    PlanGrid.SetColumns({{"Godina", "Година", 50},
                         {"Dan_pr", "Дан. норма", 80, true, true, {}, false, amount + " %"},
                         {"Dan", "Дан. квота", 90, true, true, {}, false, amount},
                         {"Sch_pr", "Сч. норма", 80, true, true, {}, false, amount + " %"},
                         {"Sch", "Сч. квота", 90, true, true, {}, false, amount},
                         {"Razlika", "Разлика", 90, true, true, {}, false, amount}});
    PlanGrid.OnGetCellStyle = [](ui::DBGrid&, int, const std::string& field,
                                 ui::DBGridCellStyle& style) {
        if (field == "Dan" || field == "Sch")
            style.FontColor = ui::clBlue;
        else if (field == "Razlika")
            style.FontColor = ui::clRed;
    };
}

void TfmDA_PV2::BindEvents() {
    // Turns a member function without arguments into the handler type the controls expect, bound
    // to this window.
    const auto on = [this](void (TfmDA_PV2::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TfmDA_PV2::FormShow);
    // F12 saves as F2 does; Shift+Up opens the threshold to editing.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (key == ui::VK_F12) {
            key = 0;
            ZapisClick();
        } else if (key == ui::VK_ESCAPE) {
            key = 0;
            IzhodClick();
        } else if (key == ui::VK_UP && (shift & ui::ssShift) && ActiveControl() == &Prag) {
            Prag.SetReadOnly(false);
        }
    };
    InvN.OnExit = on(&TfmDA_PV2::InvNExit);
    KodPrid.OnExit = on(&TfmDA_PV2::KodPridExit);
    Zveno.OnExit = on(&TfmDA_PV2::ZvenoExit);
    Mol.OnExit = on(&TfmDA_PV2::MolExit);
    for (ui::Edit* e : {&PStoinEd, &NabrAmortEd, &PRezervEd, &LikvidEd})
        e->OnExit = [this, e](ui::Component&) { ValueExit(*e); };
    DanGrupa.OnExit = on(&TfmDA_PV2::DanGrupaExit);
    MetodEd.OnEnter = on(&TfmDA_PV2::MetodEnter);
    // Metod holds the code the field had on entry, so typing a change and then undoing it counts
    // as no change. MetodExit then returns at once and does not open the rate dialog again.
    MetodEd.OnChange = [this](ui::Component&) {
        IsMetodChanged = core::Trim(MetodEd.Text()) != Metod;
    };
    MetodEd.OnExit = on(&TfmDA_PV2::MetodExit);
    sbDataSch.OnClick = [this](ui::Component&) {
        if (common::PickDate(DataSch))
            SetActiveControl(&NDoc);
    };
    sbDataDoc.OnClick = [this](ui::Component&) {
        if (common::PickDate(DataDoc))
            SetActiveControl(&InvN);
    };
}

// The pick lists: double click or F10; the buttons stand first in the order of the keys.
void TfmDA_PV2::BindPicks() {
    PickList(
        InvN,
        [this] {
            std::string key, extra;
            common::ShowHelpListEx(InvN.Text(), "FBDATA", "DA_Main", "INV_N",
                                   "Ime,Bal_Smetka,Fabr_n", "", "", extra, 4, 901, 773,
                                   "773 - Картотека ДА", -1, -1, -1, -1, true,
                                   "Инвентарен №#100@Наименование#350@Бал.см-ка#60@Фабричен №#100",
                                   "", "", "", false, "", "", nullptr, key);
            return key;
        },
        &KodPrid);
    PickList(
        KodPrid, [this] { return PickAcquisitionCode(KodPrid.Text()); }, nullptr);
    PickList(
        MetodEd,
        [this] {
            // Marks the method as changed as soon as the list is asked for, before a code comes
            // back.
            IsMetodChanged = true;
            return PickDepreciationMethod(MetodEd.Text());
        },
        &Zapis);
    PickList(
        DanGrupa,
        [this] {
            // The group belongs to a chosen asset: without an inventory number the list is not
            // opened and an empty key is returned.
            if (core::Trim(InvN.Text()).empty())
                return std::string();
            std::string key, extra;
            common::ShowHelpListEx(DanGrupa.Text(), "DBKart", "DA_DanNormi", "id",
                                   "text_text,Norma", "", "", extra, 4, 901, 780, "", -1, -1, -1,
                                   -1, true, "№@Наименовние@Процент", "", "", "", false, "", "",
                                   nullptr, key);
            return key;
        },
        nullptr);
    PickList(
        Zveno,
        [this] {
            std::string key;
            common::ShowHelpByKind(common::kKindUnit, Zveno, "", key);
            return key;
        },
        nullptr);
    PickList(
        Mol,
        [this] {
            std::string key;
            common::ShowHelpByKind(common::kKindMol, Mol, "", key);
            return key;
        },
        nullptr);
    ButtonsInTabOrder(true);
}

// Detaches the grid before the members are destroyed, so that it holds no pointer to TbDanni while
// they go.
TfmDA_PV2::~TfmDA_PV2() {
    PlanGrid.SetDataSet(nullptr);
}

// The mode is not stored anywhere: it is read from the acquisition code field on each call.
// Changing or clearing KodPrid therefore changes what InvNExit, ClearAsset and Save do next, while
// the visible layout follows only when ShowIncrease is called.
bool TfmDA_PV2::Increase() const {
    return core::Trim(KodPrid.Text()) == kIncreaseCode;
}

// Loads the threshold that ValueExit compares the accounting value with, and closes the window if
// the setting is empty or not positive. With a setting of 700, a value of 699.99 is refused and
// 700 passes. A text that is no number becomes 999999999.0, which passes the check for a positive
// threshold here.
void TfmDA_PV2::FormShow() {
    const std::string setting = core::Trim(common::GetNastr(4, 901, 779, 5));
    const double parsed = core::ParseAmount(setting);
    threshold_ = parsed == core::kNotANumber ? 999999999.0 : parsed;
    if (setting.empty() || !(threshold_ > 0)) {
        Warn(kNoThreshold);
        Close();
        return;
    }
    Prag.SetText(AssetAmount(threshold_));
    SetActiveControl(&DataSch);
}

void TfmDA_PV2::DataSchExit() {
    const std::string text = core::Trim(DataSch.Text());
    if (!DateLeft(DataSch, Kind().MissingDate, true))
        return;
    const auto parsed = core::TryStrToDate(text);
    if (!parsed)
        return;
    const core::DateTime date = *parsed;
    // The year becomes that of the plan's first row: RebuildGrid counts the later years from it.
    Godina = core::DecodeDate(date).year;
    // The plan of an asset already chosen starts at the new date.
    if (DActiv)
        DActiv->SetDataPV(date);
}

// Empties what was typed for the previous asset but leaves the dates, the document number and the
// inventory number. In increase mode the acquisition code and its Kt side stay, because
// KodPridExit may be the caller: clearing the code there would turn the mode back to an entry
// halfway through.
void TfmDA_PV2::ClearAsset() {
    for (ui::Edit* e : {&PStoinEd, &NabrAmortEd, &PRezervEd, &LikvidEd, &Zveno, &Mol, &DanGrupa,
                        &MetodEd, &Uvelichenie, &Obstoiatelstva})
        e->Clear();
    for (ui::Label* l : {&ZvenoName, &MolName, &DanGrupaName, &MetodName})
        l->SetCaption("");
    if (!Increase()) {
        KodPrid.Clear();
        KodPridName.SetCaption("");
        Kt.reset();
    }
    TbDanni.EmptyDataSet();
}

// Switches between the two layouts. An increase shows the values and the place for reading only
// and asks for just the amount and the circumstances, so the norms, the plan and the tax-only box
// are hidden.
void TfmDA_PV2::ShowIncrease(bool on) {
    gbValues.SetCaption(on ? " Счетоводни данни " : "");
    gbValues.SetEnabled(!on);
    gbPlace.SetEnabled(!on);
    for (ui::Edit* e : {&Zveno, &Mol})
        e->SetColor(on ? ui::clBtnFace : ui::clWindow);
    LikvidEd.SetColor(on ? ui::clBtnFace : ui::clWindow);
    gbNorms.SetVisible(!on);
    PlanGrid.SetVisible(!on);
    cbTaxOnly.SetVisible(!on);
    gbIncrease.SetVisible(on);
    gbCircumstances.SetVisible(on);
}

// Loads the card for the typed number and starts over with a new DActiv. It is also called by
// KodPridExit, since the code and the number can be given in either order and must fit each other:
// an entry needs a card without DataPV, an increase one with it.
void TfmDA_PV2::InvNExit() {
    const std::string inv = core::Trim(InvN.Text());
    if (inv.empty())
        return;
    // With no acquisition code yet the movement is not chosen: the code's exit checks it.
    const bool codeGiven = !core::Trim(KodPrid.Text()).empty();
    // Leaving the field again with the same number must not reload the asset, because ClearAsset
    // would wipe the values typed since. The shortcut holds only while the code, if given, still
    // suits the card: code 12 with a filled DataPV, or another code with an empty one.
    if (accepted_ && inv == acceptedInvN_ && (!codeGiven || Increase() == !card_.DataPV.empty()))
        return;
    const auto card = ReadEntryCard(inv);
    if (!card) {
        Warn("Инвентарен номер " + inv + " не може да бъде намерен!");
        SetActiveControl(&InvN);
        return;
    }
    if (codeGiven && !Increase() && !card->DataPV.empty()) {
        Warn("Инвентарен номер " + inv + " е вече въведен!");
        SetActiveControl(&InvN);
        return;
    }
    if (codeGiven && Increase() && card->DataPV.empty()) {
        Warn("Инвентарен номер " + inv + " не е въведен в екпл.!");
        SetActiveControl(&InvN);
        return;
    }
    // Nothing of the previous asset is replaced until the checks above have passed. After a
    // refusal card_, DActiv and acceptedInvN_ still describe the earlier asset, which is why Save
    // compares the typed number with acceptedInvN_.
    card_ = *card;
    Ime.SetCaption(card_.Ime);
    BalSmetka.SetCaption(card_.BalSmetka);
    FabrN.SetCaption(card_.FabrN);
    MejdN.SetCaption(card_.MejdN);
    Ekos.SetCaption(card_.Ekos);
    Darjava.SetCaption(card_.Darjava);
    VariantDt = card_.BalSmVar;
    AmVari = card_.AmVari;
    PreSmetka = card_.RezSmetka;
    const auto date = core::TryStrToDate(core::Trim(DataSch.Text()));
    // Without a readable accounting date the plan starts from today; DataSchExit moves the start
    // once a date is given. The new object replaces the old one, along with all values, rates and
    // the method set in it.
    DActiv = std::make_unique<TD_Activ>(inv, date.value_or(core::Date()));
    DActiv->AmountDecimals = 2;
    // Has to come before the increase branch below, which fills some of the same fields from the
    // card.
    ClearAsset();
    accepted_ = true;
    acceptedInvN_ = inv;
    ShowIncrease(Increase());
    if (Increase()) {
        Zveno.SetText(card_.Zveno);
        Mol.SetText(card_.Mol);
        common::CheckCatalogueCode(common::kKindUnit, &Zveno, &ZvenoName, nullptr, false, false);
        common::CheckCatalogueCode(common::kKindMol, &Mol, &MolName, nullptr, false, false);
        PStoinEd.SetText(AssetAmount(card_.PStoin));
        NabrAmortEd.SetText(AssetAmount(card_.NabrAmort));
        PRezervEd.SetText(AssetAmount(card_.PRezerv));
        LikvidEd.Clear();
        DActiv->PStoin = card_.PStoin;
    }
}

// Checks the code against the catalogue, then against the asset, and last resolves the Kt side of
// the posting. For an increase it reloads the asset through InvNExit, so that the layout and the
// values follow the new mode.
void TfmDA_PV2::KodPridExit() {
    const std::string code = core::Trim(KodPrid.Text());
    if (code.empty()) {
        Warn("Попълнете полето за да продължите!");
        SetActiveControl(&KodPrid);
        return;
    }
    const std::string name =
        Pv2Lookup("SELECT Ime FROM DBKart.DA_KodPrid WHERE ID = :id", code, "Ime");
    // An empty name alone does not prove that the code is missing, so the row's ID is looked up
    // before the code is refused.
    if (name.empty() &&
        Pv2Lookup("SELECT ID FROM DBKart.DA_KodPrid WHERE ID = :id", code, "ID").empty()) {
        Warn("Липсва в картотеката!");
        KodPridName.SetCaption("");
        SetActiveControl(&KodPrid);
        return;
    }
    KodPridName.SetCaption(name);
    if (Increase()) {
        if (core::Trim(InvN.Text()).empty()) {
            SetActiveControl(&InvN);
            return;
        }
        // Resetting the flag gets past the shortcut in InvNExit. An asset already entered and
        // loaded before any code was typed stands in the entry layout; with code 12 the shortcut
        // would find number and code in agreement and return without switching it. Afterwards the
        // flag tells whether the asset was accepted.
        accepted_ = false;
        InvNExit();
        if (!accepted_)
            return;
    } else if (accepted_ && !card_.DataPV.empty()) {
        Warn("Инвентарен номер " + acceptedInvN_ + " е вече въведен!");
        SetActiveControl(&InvN);
        return;
    }
    Kt.reset();
    if (!ResolveAcquisition(code, InvN.Text(), Zveno.Text(), Mol.Text(), false, Kt))
        SetActiveControl(&KodPrid);
}

// An empty unit brings a warning but does not pull the focus back; Save checks the field again for
// an entry.
void TfmDA_PV2::ZvenoExit() {
    if (core::Trim(Zveno.Text()).empty()) {
        ZvenoName.SetCaption("");
        Warn("Попълнете полето за да продължите!");
        return;
    }
    common::CheckCatalogueCode(common::kKindUnit, &Zveno, &ZvenoName, nullptr, false, false);
}

void TfmDA_PV2::MolExit() {
    common::CheckCatalogueCode(common::kKindMol, &Mol, &MolName, nullptr, false, false);
}

// Shared by the four value fields: it parses the text, rounds it, checks it against the field's
// own limit, stores it in DActiv and writes it back formatted. Before an asset is accepted there
// is no object to fill, so nothing is checked.
void TfmDA_PV2::ValueExit(ui::Edit& field) {
    if (!accepted_ || !DActiv)
        return;
    const auto typed = Pv2Number(field.Text());
    if (!typed) {
        Pv2Error("Невалидни данни за числово поле!");
        field.Clear();
        SetActiveControl(&field);
        return;
    }
    const std::string& mask = common::CurrentSession().AmountMask;
    const double x = common::RoundUpByMask(mask, *typed);
    // The accounting value is read from its field and rounded with the same mask as the typed
    // number, so the limits below compare amounts of equal precision.
    const double value = common::RoundUpByMask(mask, Pv2Number(PStoinEd.Text()).value_or(0));
    if (&field == &PStoinEd) {
        // A value below the threshold stays in the field to be corrected, unlike the other
        // refusals, which clear it. DActiv keeps its earlier value.
        if (x < threshold_) {
            Warn("Отчетната стойност е под прага на същественост?");
            SetActiveControl(&field);
            return;
        }
        DActiv->PStoin = x;
    } else if (&field == &NabrAmortEd) {
        // The limit is inclusive: with an accounting value of 1000, accumulated depreciation of
        // 1000 passes and 1200 is refused. The same limit holds for the liquidation value below,
        // while the reserve has none.
        if (x > value) {
            Pv2Error("Невалидна стойност!\r\nНадвишава отчетната стойност!");
            field.Clear();
            SetActiveControl(&field);
            return;
        }
        DActiv->NabrAmort = x;
    } else if (&field == &PRezervEd) {
        DActiv->PRezerv = x;
    } else {
        if (x > value) {
            Pv2Error("Невалидна стойност!");
            field.Clear();
            SetActiveControl(&field);
            return;
        }
        DActiv->Likvid = x;
    }
    field.SetText(AssetAmount(x));
}

// Gives DActiv the group's general rate and its rates by year. The accounting value has to be
// there first, and it is taken from DActiv, so it counts only once ValueExit has accepted it.
void TfmDA_PV2::DanGrupaExit() {
    const std::string group = core::Trim(DanGrupa.Text());
    if (group.empty() || !DActiv)
        return;
    if (!(DActiv->PStoin > 0)) {
        Warn(std::string("Липсва ") + kCaptionValue);
        SetActiveControl(&PStoinEd);
        return;
    }
    const auto id = core::TryStrToInt64(group);
    std::unique_ptr<data::MemTable> rows;
    if (!id ||
        !common::ServerSqlTable("SELECT Norma, Text_Text FROM DBKart.DA_DanNormi WHERE ID = :id",
                                {{"id", data::Value(*id)}}, 1, rows) ||
        !rows || rows->IsEmpty()) {
        Warn("Липсва в картотеката!");
        DanGrupaName.SetCaption("");
        SetActiveControl(&DanGrupa);
        return;
    }
    rows->First();
    // A null rate counts as 0 percent.
    const double rate =
        rows->FieldByName("Norma").IsNull() ? 0 : rows->FieldByName("Norma").AsFloat();
    DanGrupaName.SetCaption(core::DotFloatToStr(rate) + "% - " +
                            rows->FieldByName("Text_Text").AsString());
    // The group's rates by year, as the tax plan reads them.
    auto caches = std::make_shared<DepreciationCaches>();
    std::unique_ptr<data::MemTable> years;
    if (common::ServerSqlTable("SELECT Godina, Procent FROM DBKart.DA_DanGrupi WHERE Grupa = :id",
                               {{"id", data::Value(*id)}}, 1, years) &&
        years)
        for (years->First(); !years->Eof(); years->Next())
            caches->SetGroupRate(years->FieldByName("Godina").AsInteger(), static_cast<int>(*id),
                                 years->FieldByName("Procent").AsString());
    // DActiv gets only a plain pointer to the rates, so caches_ has to keep them alive for as long
    // as the object may calculate with them.
    caches_ = caches;
    DActiv->Caches = caches_.get();
    DActiv->DanGrupa = static_cast<int>(*id);
    DActiv->SetDanProcent(rate);
    if (!core::Trim(MetodEd.Text()).empty())
        RebuildGrid(true);
}

void TfmDA_PV2::MetodEnter() {
    if (core::Trim(DanGrupa.Text()) == "0")
        MetodEd.SetText("0");
    // Remembers the code as it stands on entry. This comes after the possible SetText above, so
    // that a code filled in by the window itself is the starting point for the comparison in the
    // change handler.
    IsMetodChanged = false;
    Metod = core::Trim(MetodEd.Text());
}

// Runs only for a changed, non-empty code. It checks the asset, the value and the catalogue, then
// sets the accounting method and its rates in DActiv by one of three ways: none for 0, the rate
// dialog for 1, the tax rate for 13.
void TfmDA_PV2::MetodExit() {
    const std::string code = core::Trim(MetodEd.Text());
    if (code.empty() || !IsMetodChanged)
        return;
    MetodEd.SetText(code);
    if (!accepted_ || !DActiv) {
        Warn("Липсва Инвентарен номер");
        SetActiveControl(&InvN);
        return;
    }
    const double value = Pv2Number(PStoinEd.Text()).value_or(0);
    if (!(value > 0)) {
        Warn(std::string("Липсва ") + kCaptionValue);
        SetActiveControl(&PStoinEd);
        return;
    }
    const std::string name =
        Pv2Lookup("SELECT Ime FROM DBKart.DA_KodIzh WHERE ID = :id", code, "Ime");
    if (name.empty() &&
        Pv2Lookup("SELECT ID FROM DBKart.DA_KodIzh WHERE ID = :id", code, "ID").empty()) {
        Warn("Липсва в картотеката!");
        SetActiveControl(&MetodEd);
        return;
    }
    // A code may exist in the catalogue and still be refused: only these three have a branch below
    // that sets up the calculation.
    if (code != "0" && code != "1" && code != "13") {
        MetodEd.Clear();
        SetActiveControl(&MetodEd);
        return;
    }
    MetodName.SetCaption(name);
    // Taken from the field again, so that the dialog and the plan work with the value now shown.
    DActiv->PStoin = common::RoundUpByMask(common::CurrentSession().AmountMask, value);
    if (code == "0") {
        DActiv->SchMetod = TDActivMetod::mNeamortiz;
        DActiv->SetSchProcent(0);
    } else if (code == "1") {
        DActiv->SchMetod = TDActivMetod::mLineen;
        TfmAmorEnter2 dialog(this);
        dialog.SetCaption(name);
        // The dialog works directly on this window's object; no rates are copied back after it
        // closes with OK.
        dialog.Activ = DActiv.get();
        if (dialog.ShowModal() != ui::mrOk) {
            MetodEd.Clear();
            MetodName.SetCaption("");
            SetActiveControl(&MetodEd);
            return;
        }
    } else {
        const std::string group = core::Trim(DanGrupa.Text());
        if (group.empty() || group == "0") {
            Warn(std::string("Въведете ") + kCaptionGroup);
            MetodEd.Clear();
            MetodName.SetCaption("");
            SetActiveControl(&DanGrupa);
            return;
        }
        DActiv->SchMetod = TDActivMetod::mRaven;
        // The accounting rate is copied from the tax rate that DanGrupaExit stored, which is why a
        // group other than 0 is demanded first. With a tax rate of 30, the accounting rate becomes
        // 30 as well.
        DActiv->SetSchProcent(DActiv->DanProcent);
    }
    // Records the accepted code as the new starting point, so leaving the field again does not
    // repeat the dialog.
    Metod = code;
    IsMetodChanged = false;
    // With the group given first its tax columns wait for the method: both kinds are built.
    if (!core::Trim(DanGrupa.Text()).empty()) {
        RebuildGrid(true);
        RebuildGrid(false);
    }
}

// Recalculates one kind of depreciation, tax or accounting, and merges it by year into the shared
// table. The other kind's columns stay as they are, so the two can be rebuilt one after the other;
// the difference is then worked out for all rows.
void TfmDA_PV2::RebuildGrid(bool tax) {
    if (!DActiv)
        return;
    const char* rateField = tax ? "Dan_pr" : "Sch_pr";
    const char* amountField = tax ? "Dan" : "Sch";
    // The old figures of this kind go first. If the new plan is shorter, its dropped years are
    // left without a quota, and the last loop can remove them.
    for (TbDanni.First(); !TbDanni.Eof(); TbDanni.Next()) {
        TbDanni.Edit();
        TbDanni.FieldByName(rateField).Clear();
        TbDanni.FieldByName(amountField).Clear();
        TbDanni.Post();
    }
    std::vector<double> rates, amounts;
    try {
        if (tax) {
            DActiv->CalcDanKvoti(Godina);
            rates = DActiv->DanNorma;
            amounts = DActiv->DanKvota;
        } else {
            DActiv->CalcSchKvoti();
            rates = DActiv->SchNorma;
            amounts = DActiv->SchKvota;
        }
    } catch (const std::exception& e) {
        // After a failed calculation both lists are still empty, so the loop below adds nothing
        // and this kind's columns stay blank.
        Warn(e.what());
    }
    // Element 0 is not shown; the plan's years begin at element 1. With Godina 1999, amounts[1]
    // goes to 1999 and amounts[2] to 2000. Writing the test as i + 1 < size also keeps an empty
    // list from underflowing the unsigned size.
    for (std::size_t i = 0; i + 1 < amounts.size(); ++i) {
        const double rate = i + 1 < rates.size() ? rates[i + 1] : 0;
        const double amount = amounts[i + 1];
        // A year with neither rate nor quota gets no row, so unused years do not fill the grid.
        if (IsZero(rate) && IsZero(amount))
            continue;
        const int year = Godina + static_cast<int>(i);
        // The other kind may already have made a row for this year. Reusing it puts both quotas
        // side by side, which the difference needs.
        if (TbDanni.Locate("Godina", {data::Value(std::int64_t{year})})) {
            TbDanni.Edit();
        } else {
            TbDanni.Append();
            TbDanni.FieldByName("Godina").SetValue(data::Value(std::int64_t{year}));
        }
        TbDanni.FieldByName(rateField).SetValue(data::Value(rate));
        TbDanni.FieldByName(amountField).SetValue(data::Value(amount));
        TbDanni.Post();
    }
    // The loop header has no step: after a deletion the cursor is expected to stand on the
    // following row already, and a further Next would skip it.
    for (TbDanni.First(); !TbDanni.Eof();) {
        const bool noTax = TbDanni.FieldByName("Dan").IsNull();
        const bool noSch = TbDanni.FieldByName("Sch").IsNull();
        if (noTax && noSch) {
            TbDanni.Delete();
            continue;
        }
        TbDanni.Edit();
        // A difference needs both quotas: accounting 200 and tax 300 give -100, while a year with
        // only one of them stays blank instead of treating the other as zero.
        if (noTax || noSch)
            TbDanni.FieldByName("Razlika").Clear();
        else
            TbDanni.FieldByName("Razlika").SetValue(data::Value(
                TbDanni.FieldByName("Sch").AsFloat() - TbDanni.FieldByName("Dan").AsFloat()));
        TbDanni.Post();
        TbDanni.Next();
    }
    TbDanni.First();
}

// Checks everything again, since a field's exit may only have warned or may not have run, then
// builds the records for the chosen mode. Each failed step returns before SaveRecords, so no
// partial set of records is handed over.
void TfmDA_PV2::Save() {
    if (Missing(KodPrid, "Код придобиване"))
        return;
    // Only an entry demands these fields. In an increase the unit and the person come from the
    // card, and the group and the method are hidden.
    if (!Increase() && (Missing(DanGrupa, kCaptionGroup) || Missing(Zveno, "Звено") ||
                        Missing(Mol, "МОЛ") || Missing(MetodEd, "Метод за счетоводна амортизация")))
        return;
    // The number may have been retyped without being accepted; the card and DActiv would then
    // belong to another asset than the one in the field.
    if (!accepted_ || !DActiv || core::Trim(InvN.Text()) != acceptedInvN_) {
        Warn("Липсва Инвентарен номер");
        SetActiveControl(&InvN);
        return;
    }
    const auto date = AccountingDate();
    if (!date)
        return;
    // Resolved again because the unit and the person may have been filled in or changed after the
    // code's own exit.
    if (!ResolveAcquisition(KodPrid.Text(), acceptedInvN_, Zveno.Text(), Mol.Text(), true, Kt))
        return;
    const double increase = Pv2Number(Uvelichenie.Text()).value_or(0);
    if (Increase() && !(increase > 0)) {
        Pv2Error("Невалидна стойност!");
        SetActiveControl(&Uvelichenie);
        return;
    }
    // Reached only after the required fields, the date, the acquisition side and the increase have
    // passed.
    if (!TakeNumber())
        return;
    const std::string inv = acceptedInvN_;
    const auto dt = ResolveEntrySide(
        card_.BalSmetka, {inv, core::Trim(Zveno.Text()), core::Trim(Mol.Text()), "", ""},
        VariantDt);
    if (!dt)
        return;
    // Needs the account just resolved as its first level, so the asset's own side has to come
    // first.
    const auto am = ResolveEntrySide(card_.AmSmetka,
                                     {dt->Account, inv, core::Trim(Zveno.Text()), "", ""}, AmVari);
    if (!am)
        return;
    // Both modes share this one movement. The common fields are set here and the branches below
    // add the amounts; TipRec and Sud are read only after the last setter.
    sr::MovementWriter move(Increase() ? sr::kIncrease : sr::kEntry);
    move.SetDataSch(core::Trim(DataSch.Text())).SetInvN(inv).SetCardSmetka(dt->Account);
    move.SetDanGrupa(core::Trim(DanGrupa.Text())).SetZveno(core::Trim(Zveno.Text()));
    move.SetZvenoName(ZvenoName.Caption()).SetMol(core::Trim(Mol.Text()));
    move.SetMolName(MolName.Caption()).SetBroiText(Increase() ? "0" : "1");
    move.SetBalSmetka(dt->Account).SetKtSmetka(Kt->Account);
    move.SetBalAn1(dt->Levels[0]).SetBalAn2(dt->Levels[1]).SetBalAn3(dt->Levels[2]);
    move.SetBalAn4(dt->Levels[3]).SetBalAn5(dt->Levels[4]);
    move.SetKtAn1(Kt->Levels[0]).SetKtAn2(Kt->Levels[1]).SetKtAn3(Kt->Levels[2]);
    move.SetKtAn4(Kt->Levels[3]).SetKtAn5(Kt->Levels[4]);
    move.SetNDoc(core::Trim(NDoc.Text())).SetDataDoc(core::Trim(DataDoc.Text()));
    move.SetKodPrid(core::Trim(KodPrid.Text())).SetAmSmetka(am->Account);
    move.SetRezSmetka(PreSmetka).SetAmAn1(am->Levels[0]).SetAmAn2(am->Levels[1]);
    move.SetAmAn3(am->Levels[2]).SetAmAn4(am->Levels[3]).SetAmAn5(am->Levels[4]);
    std::vector<EntryRecord> records;
    if (Increase()) {
        const std::string typed = core::DotFloatToStr(increase);
        // The increase is written in both value fields and the other amounts are zero. The first
        // AddRest value tells the cases apart: 2 for an increase, 0 for an entry with the tax-only
        // box ticked and 1 for one without it. The order of the AddRest calls matters, as the
        // second carries the circumstances or the threshold.
        move.SetPStoinText(typed).SetPStoin2Text(typed).SetNabrAmortText("0");
        move.SetPRezervText("0").SetLikvidText("0").AddRest("2");
        move.AddRest(Obstoiatelstva.Text());
        records.push_back({2, move.TipRec(), move.Sud()});
    } else {
        // Calculates once more, so that the saved rates match the values DActiv holds now and not
        // those of the last grid.
        DActiv->CalcSchKvoti();
        std::string rates;
        // Element 0 is skipped, as in the grid. Rates of 50, 30 and 20 in elements 1 to 3 become
        // three numbers with a separator between them and none at either end.
        for (std::size_t i = 1; i < DActiv->SchNorma.size(); ++i)
            rates += (i > 1 ? std::string(1, kPlanRateSeparator) : std::string()) +
                     core::DotFloatToStr(DActiv->SchNorma[i]);
        // The stored method is the code typed in the window: mRaven is written explicitly as 13,
        // while the others use their enumerator's number.
        const std::string metod = DActiv->SchMetod == TDActivMetod::mRaven
                                      ? std::string("13")
                                      : std::to_string(static_cast<int>(DActiv->SchMetod));
        sr::PlanWriter plan;
        plan.SetInvN(inv).SetSrok(DActiv->SchSrok).SetDanni(rates).SetMetod(metod);
        move.SetPStoin(DActiv->PStoin).SetPStoin2(DActiv->PStoin);
        move.SetNabrAmort(DActiv->NabrAmort).SetPRezerv(DActiv->PRezerv);
        move.SetLikvid(DActiv->Likvid).AddRest(cbTaxOnly.Checked() ? "0" : "1");
        move.AddRest(Prag.Text());
        sr::OpeningWriter opening;
        opening.SetInvN(inv).SetDanGrupa(core::Trim(DanGrupa.Text()));
        opening.SetPStoin(DActiv->PStoin).SetNabrAmort(DActiv->NabrAmort);
        opening.SetPRezerv(DActiv->PRezerv).SetLikvid(DActiv->Likvid);
        // An entry saves three records together: the plan, the movement and the opening values.
        // The movement has number 2 here and in an increase, where it stands alone.
        records = {{1, plan.TipRec(), plan.Sud()},
                   {2, move.TipRec(), move.Sud()},
                   {3, opening.TipRec(), opening.Sud()}};
    }
    SaveRecords(records, *date);
}

} // namespace assets
