// The initial entry of a fixed asset.
#include "assets/TfmDA_PV.h"

#include <cmath>
#include <memory>

#include "assets/AssetPickLists.h"
#include "assets/TfmAmorEnter.h"
#include "assets/posting/AssetServiceEntry.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

namespace pvr = service_rows;

// Puts a fixed asset into service: it takes the card, the acquisition code, the tax category, the
// place, the values and the depreciation method, and saves a depreciation plan and a movement as
// two records of one document. Leaving a field checks its code and shows the name; the inventory
// number fills card_ and sets accepted_, and the method builds the plan in DA_AmortizTemp. Another
// asset discards that plan, so the method has to be gone through again. Save repeats the checks
// that matter and resolves all three posting sides from the final field values, as the user may
// fill the fields in any order.
constexpr const char* kPvCaption = "PELVA '98";

const AssetDocumentKind kEntryKind{.FormName = "TfmDA_PV",
                                   .Caption = "Първоначално въвеждане на ДА",
                                   .Ned = kServiceEntryNed,
                                   .Counter = kServiceEntryCounter,
                                   .Register = kServiceEntryRegister,
                                   .MenuGroup = 710,
                                   .MissingDate = documents::kMissingAccountingDate,
                                   .MissingDocumentDate = "Липсва дата на документа!"};
constexpr const char* kPvCategory = "Категория дан. призната амортизация";
constexpr const char* kPvBadValues =
    "Стойностите за \"Отчетна стойност и \"Набрано изхабяване\" са невалидни!";

// The name of a catalogue row by its whole-number key; nothing when there is no such row.
std::optional<std::string> PvName(const std::string& table, const std::string& nameField,
                                  const std::string& key) {
    // Text that is no whole number counts as a code that does not exist, and no query is made.
    const auto id = core::TryStrToInt64(core::Trim(key));
    if (!id)
        return std::nullopt;
    return CatalogueRowName("DBKart." + table, "ID", nameField, data::Value(*id));
}

} // namespace

TfmDA_PV::TfmDA_PV(ui::Component* owner) : AssetDocumentWindow(owner, kEntryKind) {
    gbPlace.SetCaption("Местонахождение");
    Broi.SetText("1");

    // The place box comes first because its height sets the number of form rows it takes; the
    // method and the buttons are placed below from that number.
    ui::RowLayout place(gbPlace, 18);
    place.Place(lbZveno, "Звено", {{&Zveno, 10}, {&ZvenoName, 30}}, 0);
    place.Place(lbMol, "МОЛ", {{&Mol, 10}, {&MolName, 30}}, 1);
    place.SizeToFit(gbPlace);
    ui::RowLayout rows(*this);
    PlaceHeader(rows, &sbDataSch, &sbDataDoc);
    rows.Place(lbInvN, "Инв. №", {{&InvN, 16}, {&Ime, 40}}, 1);
    rows.Place(lbCard, "", Card, 60, 2);
    rows.Place(lbKodPrid, "Код придобиване", {{&KodPrid, 6}, {&KodPridName, 40}}, 3);
    rows.Place(lbBroi, "Брой", Broi, 6, 4);
    rows.Place(lbDanNorma, kPvCategory, {{&DanNorma, 6}, {&DanNormaName, 40}}, 5);
    rows.PlaceFree({{&ValuesGrid, 60}}, 6, 0, 5);
    const int placeRows = rows.RowsFor(gbPlace.Height());
    rows.PlaceFree({{&gbPlace, ui::RowLayout::kOwnSize}}, 11, 0, placeRows);
    rows.Place(lbMetod, "Метод за амортизация", {{&MetodEd, 6}, {&MetodName, 40}}, 11 + placeRows);
    PlaceButtons(rows, 12 + placeRows);
    rows.SizeToFit(*this);

    DA_vDanni.AddFieldDef("ID", data::FieldType::Integer);
    DA_vDanni.AddFieldDef("Ime", data::FieldType::String, 40);
    // Amounts are typed as text and become numbers in ValueOfRow.
    DA_vDanni.AddFieldDef("Danni", data::FieldType::String, 20);
    DA_vDanni.CreateDataSet();
    ValuesGrid.SetDataSet(&DA_vDanni);
    ValuesGrid.SetColumns({{"ID", "№", 0, false, true},
                           {"Ime", "Вид стойност", 260, true, true},
                           {"Danni", "Стойност", 120}});

    // Wraps a method without parameters as an event handler that ignores the sender.
    const auto on = [this](void (TfmDA_PV::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TfmDA_PV::FormShow);
    InvN.OnExit = on(&TfmDA_PV::InvNExit);
    KodPrid.OnExit = on(&TfmDA_PV::KodPridExit);
    Broi.OnExit = on(&TfmDA_PV::BroiExit);
    DanNorma.OnExit = on(&TfmDA_PV::DanNormaExit);
    Zveno.OnExit = on(&TfmDA_PV::ZvenoExit);
    Mol.OnExit = on(&TfmDA_PV::MolExit);
    MetodEd.OnEnter = on(&TfmDA_PV::MetodEnter);
    MetodEd.OnExit = on(&TfmDA_PV::MetodExit);
    sbDataSch.OnClick = [this](ui::Component&) { common::PickDate(DataSch); };
    sbDataDoc.OnClick = [this](ui::Component&) { common::PickDate(DataDoc); };
    // Leaving the grid posts the value being edited.
    ValuesGrid.OnExit = [this](ui::Component&) {
        if (DA_vDanni.State() != data::DataSetState::Browse)
            ValuesGrid.PostRow();
    };
    PickList(
        InvN,
        [this] {
            std::string key, extra;
            common::ShowHelpListEx(InvN.Text(), "FBDATA", "DA_Main", "INV_N",
                                   "Ime,Bal_Smetka,Fabr_n", "", "", extra, 4, 901, 773,
                                   "773 - Картотека ДА", 445, 488, -1, -1, true,
                                   "Инвентарен №@Наименование@Бал.см-ка@Фабричен №", "", "", "",
                                   false, "", "", nullptr, key);
            return key;
        },
        &KodPrid);
    PickList(
        KodPrid, [this] { return PickAcquisitionCode(KodPrid.Text()); }, &Broi);
    PickList(
        DanNorma,
        [this] {
            std::string key, extra;
            common::ShowHelpListEx(DanNorma.Text(), "DBKart", "DA_DanNormi", "ID",
                                   "Norma,Text_Text", "", "", extra, 4, 901, 780, "", 700, 350, -1,
                                   -1, true, "№@Процент@Име", "", "", "", false, "", "", nullptr,
                                   key);
            return key;
        },
        &ValuesGrid);
    PickList(
        Zveno,
        [this] {
            std::string key;
            common::ShowHelpList(Zveno.Text(), "FBDATA", "Zvena", "Id", "Text_Text", "", "", "", 4,
                                 330, 343, "Звена", "", 320, key);
            return key;
        },
        &Mol);
    PickList(
        Mol,
        [this] {
            std::string key;
            common::ShowMolHelp(Mol, "", key);
            return key;
        },
        &MetodEd);
    PickList(
        MetodEd, [this] { return PickDepreciationMethod(MetodEd.Text()); }, &Zapis);
    ButtonsInTabOrder(false);
}

TfmDA_PV::~TfmDA_PV() {
    // Unbinds the grid while both it and the table still exist, so the order in which the members
    // are destroyed does not matter.
    ValuesGrid.SetDataSet(nullptr);
}

void TfmDA_PV::FormShow() {
    for (ui::Label* l :
         {&Ime, &Card, &KodPridName, &DanNormaName, &ZvenoName, &MolName, &MetodName})
        l->SetCaption("");
    // Gives the grid one row per kind of value with a blank amount. The order by ID matters,
    // because ValueOfRow finds the amounts by position. If the kinds cannot be read the grid stays
    // empty, all values count as 0 and Save refuses them.
    DA_vDanni.EmptyDataSet();
    std::unique_ptr<data::MemTable> kinds;
    if (common::ServerSqlTable("SELECT ID, Ime FROM DBKart.DA_VidDanni ORDER BY ID", {}, 1,
                               kinds) &&
        kinds)
        for (kinds->First(); !kinds->Eof(); kinds->Next())
            DA_vDanni.AppendRecord({kinds->FieldByName("ID").AsValue(),
                                    kinds->FieldByName("Ime").AsValue(), data::Value()});
    DA_vDanni.First();
    SetActiveControl(&DataSch);
}

// Takes an asset whose card exists and has no entry date yet; one with a date is already in
// service and is refused.
void TfmDA_PV::InvNExit() {
    const std::string inv = core::Trim(InvN.Text());
    // The same accepted number returns at once, which also keeps the plan already built for it.
    if (inv.empty() || (accepted_ && inv == card_.InvN))
        return;
    // Acceptance and plan belong to the former number, so both go before the checks; after a
    // refusal Save finds neither.
    accepted_ = false;
    DA_AmortizTemp.reset();
    const auto card = ReadEntryCard(inv);
    if (!card) {
        Warn("Инвентарен номер " + inv + " не може да бъде намерен!");
        SetActiveControl(&InvN);
        return;
    }
    if (!card->DataPV.empty()) {
        Warn("Инвентарен номер " + inv + " е вече въведен!");
        SetActiveControl(&InvN);
        return;
    }
    card_ = *card;
    accepted_ = true;
    Ime.SetCaption(card_.Ime);
    Card.SetCaption("ЕКОС " + card_.Ekos + "  Фабр. № " + card_.FabrN + "  Междунар. № " +
                    card_.MejdN + "  " + card_.Darjava + "  " + card_.Miarka + "  Сметка " +
                    card_.BalSmetka);
}

// Checks the code and tries its posting side early, so that a code that cannot be posted sends the
// user back here and not at the end.
void TfmDA_PV::KodPridExit() {
    const std::string code = core::Trim(KodPrid.Text());
    if (code.empty())
        return;
    const auto name = PvName("DA_KodPrid", "Ime", code);
    if (!name) {
        Warn("Липсва в картотеката!");
        KodPridName.SetCaption("");
        SetActiveControl(&KodPrid);
        return;
    }
    KodPridName.SetCaption(*name);
    // Dropped first so that a failed attempt does not leave the side of an earlier code. The unit
    // and the person may still be blank now, so Save resolves the side again with their final
    // values.
    Kt.reset();
    if (!ResolveAcquisition(code, InvN.Text(), Zveno.Text(), Mol.Text(), false, Kt))
        SetActiveControl(&KodPrid);
}

void TfmDA_PV::BroiExit() {
    const auto n = core::TryStrToInt64(core::Trim(Broi.Text()));
    // Zero is allowed; blank text, a negative such as -1 and anything that is no whole number are
    // refused.
    if (!n || *n < 0) {
        ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtError, kPvCaption,
                              {ui::mbOK});
        SetActiveControl(&Broi);
    }
}

void TfmDA_PV::DanNormaExit() {
    // A blank category passes here and is caught by Save; MetodExit also asks for one when the
    // method is 13.
    const std::string code = core::Trim(DanNorma.Text());
    if (code.empty())
        return;
    const auto name = PvName("DA_DanNormi", "Text_Text", code);
    if (!name) {
        Warn("Липсва в картотеката!");
        DanNormaName.SetCaption("");
        SetActiveControl(&DanNorma);
        return;
    }
    DanNormaName.SetCaption(*name);
}

void TfmDA_PV::ZvenoExit() {
    // A blank unit is left for Save to refuse, so the user can pass through the field.
    if (!core::Trim(Zveno.Text()).empty())
        common::CheckCatalogueCode(common::kKindUnit, &Zveno, &ZvenoName, nullptr, false, false);
}

void TfmDA_PV::MolExit() {
    if (!core::Trim(Mol.Text()).empty())
        common::CheckCatalogueCode(common::kKindMol, &Mol, &MolName, nullptr, false, false);
}

void TfmDA_PV::MetodEnter() {
    // Category 0 implies method 0, for which MetodExit builds an empty plan without opening the
    // dialog.
    if (core::Trim(DanNorma.Text()) == "0")
        MetodEd.SetText("0");
}

// Returns the amount in the n-th row, counted from 1. A row that does not exist, a blank cell and
// unreadable text all give 0: with rows "1000", "900" and a blank one, row 2 gives 900 and row 3
// gives 0. It moves the table's cursor, so an amount being edited has to be posted before the
// call.
double TfmDA_PV::ValueOfRow(int n) {
    int i = 0;
    for (DA_vDanni.First(); !DA_vDanni.Eof(); DA_vDanni.Next())
        if (++i == n) {
            const data::Field& f = DA_vDanni.FieldByName("Danni");
            return f.IsNull() ? 0.0 : core::ParseAmountDef(core::Trim(f.AsString()), 0);
        }
    return 0;
}

// Builds the depreciation plan in one of three ways: from the category's rate for method 13, an
// empty plan for method 0, and from the dialog for the others. Save needs the plan as well as the
// method's code.
void TfmDA_PV::MetodExit() {
    const std::string code = core::Trim(MetodEd.Text());
    if (code.empty())
        return;
    // The plan is kept for the accepted asset, so an asset has to be there first.
    if (!accepted_) {
        Warn("Липсва Инвентарен номер");
        SetActiveControl(&InvN);
        return;
    }
    const auto name = PvName("DA_KodIzh", "Ime", code);
    if (!name) {
        Warn("Липсва в картотеката!");
        SetActiveControl(&MetodEd);
        return;
    }
    MetodName.SetCaption(*name);
    // The old plan goes before a new one is tried; cancelling the dialog or lacking a rate
    // therefore leaves none.
    DA_AmortizTemp.reset();
    if (code == "13") {
        const std::string category = core::Trim(DanNorma.Text());
        std::unique_ptr<data::MemTable> rows;
        const auto id = core::TryStrToInt64(category);
        double rate = 0;
        if (id &&
            common::ServerSqlTable("SELECT Norma FROM DBKart.DA_DanNormi WHERE ID = :id",
                                   {{"id", data::Value(*id)}}, 1, rows) &&
            rows && !rows->IsEmpty()) {
            rows->First();
            // A null rate counts as 0, like a category that was not found, and the test below
            // refuses both.
            rate = rows->FieldByName("Norma").IsNull() ? 0 : rows->FieldByName("Norma").AsFloat();
        }
        if (category.empty() || category == "0" || !(rate > 0)) {
            Warn(std::string("Въведете ") + kPvCategory);
            // The method is cleared together with its name, so it has to be entered again after
            // the category is corrected.
            MetodEd.Clear();
            MetodName.SetCaption("");
            SetActiveControl(&DanNorma);
            return;
        }
        const auto lines = CategoryRates(rate);
        // The term is the number of rate lines, so four lines give a term of 4, and the lines
        // themselves are stored as text.
        DA_AmortizTemp = Plan{static_cast<int>(lines.size()), PlanRateText(lines), "13"};
        return;
    }
    if (code == "0") {
        DA_AmortizTemp = Plan{0, "0", "0"};
        return;
    }
    // An amount still being edited is not in the table yet, and the dialog needs the first value
    // as it was typed.
    if (DA_vDanni.State() != data::DataSetState::Browse)
        ValuesGrid.PostRow();
    TfmAmorEnter dialog(this);
    // The code was already found by its whole-number key, so the fallback to 0 is a formality.
    dialog.Setup(static_cast<int>(core::TryStrToInt64(code).value_or(0)), *name, ValueOfRow(1));
    if (dialog.ShowModal() != ui::mrOk) {
        SetActiveControl(&MetodEd);
        return;
    }
    // Reached only when the dialog was confirmed; the plan keeps the term and data from the dialog
    // and the method they were made for.
    DA_AmortizTemp = Plan{dialog.Srok, dialog.Danni, code};
}

void TfmDA_PV::Save() {
    // The text has to match the accepted card, because the number may have been changed since
    // InvNExit took it.
    if (!accepted_ || core::Trim(InvN.Text()) != card_.InvN) {
        Warn("Липсва Инвентарен номер");
        SetActiveControl(&InvN);
        return;
    }
    // The tests run from left to right and stop at the first empty field.
    if (Missing(KodPrid, "Код придобиване") || Missing(DanNorma, kPvCategory) ||
        Missing(Zveno, "Звено") || Missing(Mol, "МОЛ") || Missing(MetodEd, "Метод за амортизация"))
        return;
    // The method's code can stand in its field with no plan behind it, for example after the
    // dialog was cancelled.
    if (!DA_AmortizTemp) {
        Warn("Липсва Метод за амортизация");
        SetActiveControl(&MetodEd);
        return;
    }
    const auto date = AccountingDate();
    if (!date || !TakeNumber())
        return;
    // The last amount may still be in the editor; without posting it the checks and the record
    // would use the old value.
    if (DA_vDanni.State() != data::DataSetState::Browse && !ValuesGrid.PostRow())
        return;
    const double v1 = ValueOfRow(1), v2 = ValueOfRow(2), v3 = ValueOfRow(3);
    // The first two values must be above 0, and the third may equal the second but not exceed it:
    // 1000, 1000 and 1000 pass, while 1000, 1000 and 1200 are refused. The comparisons are negated
    // so that a value that is not a number fails too.
    if (!(v1 > 0) || !(v2 > 0) || v3 > v2) {
        Warn(kPvBadValues);
        SetActiveControl(&ValuesGrid);
        return;
    }
    const std::string inv = card_.InvN, zveno = core::Trim(Zveno.Text()),
                      mol = core::Trim(Mol.Text());
    const auto dt = ResolveEntrySide(card_.BalSmetka, {inv, zveno, mol, "", ""}, card_.BalSmVar);
    if (!dt)
        return;
    // Resolved again from the final number, unit and person; the side kept by KodPridExit may rest
    // on blank or older ones.
    if (!ResolveAcquisition(KodPrid.Text(), inv, zveno, mol, true, Kt))
        return;
    // The first level of the depreciation side is the account just resolved for the asset, so this
    // step has to follow that one.
    const auto am =
        ResolveEntrySide(card_.AmSmetka, {dt->Account, inv, zveno, "", ""}, card_.AmVari);
    if (!am)
        return;
    // The plan record takes the term, data and method as MetodExit left them.
    pvr::PlanWriter plan;
    plan.SetInvN(inv).SetSrok(DA_AmortizTemp->Srok).SetDanni(DA_AmortizTemp->Danni);
    plan.SetMetod(DA_AmortizTemp->Metod);
    pvr::MovementWriter move(pvr::kEntry);
    move.SetDataSch(core::Trim(DataSch.Text())).SetInvN(inv).SetCardSmetka(card_.BalSmetka);
    move.SetDanGrupa(core::Trim(DanNorma.Text())).SetZveno(zveno);
    move.SetZvenoName(ZvenoName.Caption()).SetMol(mol).SetMolName(MolName.Caption());
    move.SetBroiText(core::Trim(Broi.Text()));
    move.SetBalSmetka(dt->Account).SetBalAn1(dt->Levels[0]).SetBalAn2(dt->Levels[1]);
    move.SetBalAn3(dt->Levels[2]).SetBalAn4(dt->Levels[3]).SetBalAn5(dt->Levels[4]);
    move.SetKtSmetka(Kt->Account).SetKtAn1(Kt->Levels[0]).SetKtAn2(Kt->Levels[1]);
    move.SetKtAn3(Kt->Levels[2]).SetKtAn4(Kt->Levels[3]).SetKtAn5(Kt->Levels[4]);
    move.SetNDoc(core::Trim(NDoc.Text())).SetDataDoc(core::Trim(DataDoc.Text()));
    move.SetKodPrid(core::Trim(KodPrid.Text())).SetAmSmetka(am->Account);
    // The reserve account is copied from the card as it stands, while the depreciation account and
    // levels are the resolved ones.
    move.SetRezSmetka(card_.RezSmetka).SetAmAn1(am->Levels[0]).SetAmAn2(am->Levels[1]);
    move.SetAmAn3(am->Levels[2]).SetAmAn4(am->Levels[3]).SetAmAn5(am->Levels[4]);
    // The five kinds of values the document names, in the order of the kinds.
    move.SetPStoin(v1).SetPStoin2(v2).SetNabrAmort(v3).SetPRezerv(ValueOfRow(4));
    // The fourth and fifth values are not checked, so a blank one is recorded as 0.
    move.SetLikvid(ValueOfRow(5));
    // Both records go in a single call under the same date, the plan as record 1 and the movement
    // as record 2.
    SaveRecords({{1, plan.TipRec(), plan.Sud()}, {2, move.TipRec(), move.Sud()}}, *date);
}

} // namespace assets
