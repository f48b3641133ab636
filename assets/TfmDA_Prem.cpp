// Moving a fixed asset to another unit or person.
#include "assets/TfmDA_Prem.h"

#include <cmath>
#include <exception>
#include <memory>

#include "assets/posting/AssetTransfer.h"
#include "assets/posting/AssetTransferRowViews.h"
#include "assets/posting/DepreciationEngine.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

namespace ptr = transfer_rows;

// Moves one asset to a new place in two stages that share asset_. Leaving the inventory number
// loads the card, the balances at the accounting date and the ledger sides at the current
// location; asset_ is filled only after all of that has succeeded. Save then resolves the same
// accounts at the new location, or a new balance account if one is chosen, and writes the old and
// new sides into one document row. The unit, person and account handlers in between only keep the
// names beside the codes up to date.
constexpr const char* kPremCaption = "PELVA '98";

// Tells the shared document window how this document differs from others. Designated initialisers
// must stay in the order in which the struct declares its fields.
const AssetDocumentKind kTransferKind{.FormName = "TfmDA_Prem",
                                      .Caption = "Преместване",
                                      .Ned = kTransferNed,
                                      .Counter = kTransferCounter,
                                      .Register = kTransferRegister,
                                      .MenuGroup = 710,
                                      .MissingDate = "Липсва дата!",
                                      .MissingDocumentDate = "Липсва дата!",
                                      .NumberTaken = "Съществува документ с такъв номер!"};

// The name of a catalogue row by its text key; nothing when there is no such row.
std::optional<std::string> PremName(const std::string& table, const std::string& idField,
                                    const std::string& nameField, const std::string& key) {
    // The key is trimmed before the search and the name after it, so " 12 " finds row "12". A row
    // with a blank name gives an empty string, not nullopt, so callers can tell it from an unknown
    // code.
    const auto name = CatalogueRowName(table, idField, nameField, data::Value(core::Trim(key)));
    return name ? std::optional<std::string>(core::Trim(*name)) : std::nullopt;
}

} // namespace

TfmDA_Prem::TfmDA_Prem(ui::Component* owner) : AssetDocumentWindow(owner, kTransferKind) {
    gbNew.SetCaption("Ново местоположение");
    cbBal.SetCaption("Промяна на балансова сметка ");
    BalSmetka.SetMaxLength(6);
    // The account stays locked until cbBal is ticked; cbBalClick switches this.
    BalSmetka.SetReadOnly(true);

    ui::RowLayout place(gbNew, 18);
    place.Place(lbZveno, "Звено", {{&Zveno, 10}, {&ZvenoName, 30}}, 0);
    place.Place(lbMol, "МОЛ", {{&Mol, 10}, {&MolName, 30}}, 1);
    // The box has to be sized first, because RowsFor reads its height below.
    place.SizeToFit(gbNew);
    ui::RowLayout rows(*this);
    PlaceHeader(rows);
    rows.Place(lbInvN, "Инв. №", {{&InvN, 16}, {&Ime, 40}}, 1);
    rows.Place(lbCard, "", Card, 60, 2);
    rows.Place(lbOld, "Местоположение", Old, 60, 3);
    rows.Place(lbPStoin, "Отчетна стойност", PStoin, 16, 4);
    rows.Place(lbNabrAmort, "Набрано изхабяване", NabrAmort, 16, 5);
    rows.Place(lbLikvid, "Остатъчна стойност", Likvid, 16, 6);
    rows.Place(lbRezerv, "Преоценъчен резерв", Rezerv, 16, 7);
    // Everything under the box is shifted by this count: with 3 rows, the check box goes to row
    // 11, the account to row 12 and the buttons to row 13.
    const int newRows = rows.RowsFor(gbNew.Height());
    rows.PlaceFree({{&gbNew, ui::RowLayout::kOwnSize}}, 8, 0, newRows);
    rows.PlaceFree({{&cbBal, 30}}, 8 + newRows);
    rows.Place(lbBalSmetka, "Бал.Сметка", {{&BalSmetka, 8}, {&BalSmetkaName, 40}}, 9 + newRows);
    PlaceButtons(rows, 10 + newRows);
    rows.SizeToFit(*this);

    // Turns a method without parameters into an event handler. The inner lambda must copy f, since
    // the parameter is gone by the time the event fires.
    const auto on = [this](void (TfmDA_Prem::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TfmDA_Prem::FormShow);
    InvN.OnExit = on(&TfmDA_Prem::InvNExit);
    Zveno.OnExit = on(&TfmDA_Prem::ZvenoExit);
    Mol.OnExit = on(&TfmDA_Prem::MolExit);
    cbBal.OnClick = on(&TfmDA_Prem::cbBalClick);
    BalSmetka.OnExit = on(&TfmDA_Prem::BalSmetkaExit);
    // The last argument of each PickList call names the next control in the entry order: InvN,
    // Zveno, Mol, then Zapis. The key starts empty and stays so if the list sets nothing.
    PickList(
        InvN,
        [this] {
            std::string key;
            common::ShowHelpList(InvN.Text(), "FBDATA", "DA_Main", "INV_N", "Ime,Fabr_N", "", "",
                                 "", 4, 901, 773, "773 - Картотека ДА",
                                 "Код@Наименование@Фабричен номер", 550, key);
            return key;
        },
        &Zveno);
    PickList(
        Zveno,
        [this] {
            std::string key;
            common::ShowHelpList(Zveno.Text(), "FBDATA", "Zvena", "Id", "Text_Text", "", "", "", 4,
                                 330, 343, "Звена", "Звено №@Наименование", 380, key);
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
        &Zapis);
    ButtonsInTabOrder(false);
}

void TfmDA_Prem::FormShow() {
    for (ui::Label* l : {&Ime, &Card, &Old, &PStoin, &NabrAmort, &Likvid, &Rezerv, &ZvenoName,
                         &MolName, &BalSmetkaName})
        l->SetCaption("");
    // Entry starts at the date, because InvNExit cannot load the balances without an accounting
    // date.
    SetActiveControl(&DataSch);
}

// Builds the asset in a local value and copies it to asset_ at the end, so each early return
// leaves the window with no asset from a half-finished load.
void TfmDA_Prem::InvNExit() {
    const std::string inv = core::Trim(InvN.Text());
    if (inv.empty()) {
        Refuse("Моля, попълнете полето за да продължите!", InvN);
        return;
    }
    // Leaving the field again with the same number keeps the loaded asset, the tick in cbBal and a
    // typed account, which a new load would reset.
    if (asset_ && asset_->Card.InvN == inv)
        return;
    // The previous asset is dropped before the search, so after a failed search Save cannot post
    // it under the new number.
    asset_.reset();
    for (ui::Label* l : {&Ime, &Card, &Old, &PStoin, &NabrAmort, &Likvid, &Rezerv})
        l->SetCaption("");
    std::unique_ptr<data::MemTable> row;
    if (!common::ServerSqlTable("SELECT * FROM DBKart.DA_Main WHERE INV_N = :inv",
                                {{"inv", data::Value(inv)}}, 1, row) ||
        !row) {
        Warn("Инвентарен номер " + inv + " не може да бъде намерен!");
        SetActiveControl(&InvN);
        return;
    }
    const auto card = ReadEntryCard(inv);
    row->First();
    const data::Field* year = row->FindField("Godina_PV");
    // The order of the tests matters: the field must exist and hold a value before AsInteger is
    // called. A year that is null or 0 means the asset is not in service. An empty result table is
    // also stopped here, with the same message.
    if (!card || row->IsEmpty() || year == nullptr || year->IsNull() || year->AsInteger() == 0) {
        Warn("Инвентарен номер " + inv + " не е въведен в експлоатация!");
        SetActiveControl(&InvN);
        return;
    }
    const auto date = AccountingDate();
    if (!date)
        return;
    Asset a;
    a.Card = *card;
    const data::Field* rezVari = row->FindField("RezVari");
    a.RezVari =
        rezVari == nullptr || rezVari->IsNull() ? std::string() : core::Trim(rezVari->AsString());
    // The reserve variant falls back to the depreciation variant when the column is absent, null
    // or blank.
    if (a.RezVari.empty())
        a.RezVari = card->AmVari;
    try {
        // activ gets only a raw pointer to the balances, so saldo is declared first and is
        // destroyed after it.
        const auto saldo = ServerAssetBalances();
        TD_Activ activ(inv, card->BalSmetka, card->AmSmetka, card->RezSmetka);
        activ.Balances = saldo.get();
        a.PStoin = activ.GetPStoin(*date);
        // The sign is dropped so that the remaining value can be found by subtraction: a balance
        // of -300 on a value of 1000 becomes 300 and leaves 700.
        a.NabrAmort = std::fabs(activ.GetNabrAmort(*date, true));
        // Without a reserve account the reserve is 0 and no balance is requested.
        a.PRezerv = card->RezSmetka.empty() ? 0 : std::fabs(activ.GetPRezerv(*date, true));
        // The constructor was given no location, so this is what activ itself holds; it is read
        // after the balance calls, an order to keep.
        a.Zveno = core::Trim(activ.Zveno);
        a.Mol = core::Trim(activ.Mol);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kPremCaption, {ui::mbOK});
        return;
    }
    // The card's location is used only if both parts are blank. With unit "5" and no person, the
    // pair stays as found and is not mixed with the card's.
    if (a.Zveno.empty() && a.Mol.empty()) {
        a.Zveno = card->Zveno;
        a.Mol = card->Mol;
    }
    // Takes the old location and fills the balance, depreciation and reserve sides in a, which
    // Save later writes as the old levels.
    if (!ResolveAssetSides(*card, a.Zveno, a.Mol, a.RezVari, a))
        return;
    // From here on Save accepts the asset; what follows only fills the window.
    asset_ = a;
    Ime.SetCaption(card->Ime);
    Card.SetCaption("ЕКОС " + card->Ekos + "  Фабр. № " + card->FabrN + "  Междунар. № " +
                    card->MejdN + "  Произведен в " + card->Darjava + "  " + card->Miarka);
    // A code with no catalogue row is still shown, just without a name.
    Old.SetCaption("Звено " + a.Zveno + " " +
                   PremName("DBKart.Zvena", "Id", "Text_Text", a.Zveno).value_or("") + "  МОЛ " +
                   a.Mol + " " + PremName("DBKart.Mol", "Id", "Text_Text", a.Mol).value_or(""));
    PStoin.SetCaption(AssetAmount(a.PStoin));
    NabrAmort.SetCaption(AssetAmount(a.NabrAmort));
    Rezerv.SetCaption(AssetAmount(a.PRezerv));
    // Subtracts the amounts as displayed, so the three labels agree: if they show 1000.00 and
    // 333.33, the rest is 666.67 even where the balances carry more decimals. The two captions
    // must therefore be set first.
    Likvid.SetCaption(
        AssetAmount(core::ParseAmount(PStoin.Caption()) - core::ParseAmount(NabrAmort.Caption())));
    // asset_ already holds the new card, so if unticking raises cbBalClick, it restores the same
    // account that is set next.
    cbBal.SetChecked(false);
    BalSmetka.SetText(card->BalSmetka);
    BalSmetka.SetReadOnly(true);
    // The text was set by code, not by leaving the field, so the account name is refreshed by a
    // direct call.
    BalSmetkaExit();
}

void TfmDA_Prem::ZvenoExit() {
    const std::string id = core::Trim(Zveno.Text());
    // Cleared before the search, so the name of an earlier unit cannot stay beside a blank or
    // unknown code; Save stores this caption. A blank code is accepted here and refused in Save.
    ZvenoName.SetCaption("");
    if (id.empty())
        return;
    const auto name = PremName("DBKart.Zvena", "Id", "Text_Text", id);
    if (!name) {
        Warn("Няма такова звено!");
        SetActiveControl(&Zveno);
        return;
    }
    ZvenoName.SetCaption(*name);
}

// Works like ZvenoExit; the caption it sets is saved as the new person's name.
void TfmDA_Prem::MolExit() {
    const std::string id = core::Trim(Mol.Text());
    MolName.SetCaption("");
    if (id.empty())
        return;
    const auto name = PremName("DBKart.Mol", "Id", "Text_Text", id);
    if (!name) {
        Warn("Няма такова материално отговорно лице!");
        SetActiveControl(&Mol);
        return;
    }
    MolName.SetCaption(*name);
}

// Ticking only unlocks the account. Unticking puts back the card's account, or blank when no asset
// is loaded, so a typed account does not outlive the choice.
void TfmDA_Prem::cbBalClick() {
    BalSmetka.SetReadOnly(!cbBal.Checked());
    if (!cbBal.Checked()) {
        BalSmetka.SetText(asset_ ? asset_->Card.BalSmetka : std::string());
        BalSmetkaExit();
    }
}

// An unknown account gives a blank name and no warning, and the focus moves on.
void TfmDA_Prem::BalSmetkaExit() {
    const std::string acc = core::Trim(BalSmetka.Text());
    BalSmetkaName.SetCaption(
        acc.empty() ? std::string() : PremName("DBPelva.MS", "Ms_id", "MS_Text", acc).value_or(""));
}

void TfmDA_Prem::Save() {
    // The number is compared again because the field may have been edited since the asset was
    // loaded; the values must belong to the number on screen.
    if (!asset_ || core::Trim(InvN.Text()) != asset_->Card.InvN) {
        Warn("Не е въведен \"Инвентарен номер\"!");
        SetActiveControl(&InvN);
        return;
    }
    if (core::Trim(Zveno.Text()).empty()) {
        Warn("Липсва \"Звено\"!");
        SetActiveControl(&Zveno);
        return;
    }
    if (core::Trim(Mol.Text()).empty()) {
        Warn("Липсва \"МОЛ\"!");
        SetActiveControl(&Mol);
        return;
    }
    const auto date = AccountingDate();
    // Because of the short circuit, TakeNumber is not called without a date, and it runs only
    // after the required fields have passed.
    if (!date || !TakeNumber())
        return;
    const Asset& a = *asset_;
    const std::string inv = a.Card.InvN, zveno = core::Trim(Zveno.Text()),
                      mol = core::Trim(Mol.Text());
    const bool change = cbBal.Checked();
    // A typed account counts only with the tick; otherwise the balance account resolved at the old
    // location is used again.
    const std::string newAcc = change ? core::Trim(BalSmetka.Text()) : a.Bal.Account;
    // The new location's sides, from the accounts resolved at the old one.
    const auto bal = ResolveEntrySide(newAcc, {inv, zveno, mol, "", ""}, a.Card.BalSmVar);
    if (!bal)
        return;
    // The balance side is resolved first because its account leads the list of values here and for
    // the reserve. With new account 204, the list is 204, the inventory number and the new unit.
    const auto am =
        ResolveEntrySide(a.Am.Account, {bal->Account, inv, zveno, "", ""}, a.Card.AmVari);
    if (!am)
        return;
    // Stays a default side when the asset has no reserve account, so the writer calls below can
    // read its levels without a special case.
    EntrySide rez;
    if (!a.Rez.Account.empty()) {
        const auto r =
            ResolveEntrySide(a.Rez.Account, {bal->Account, inv, zveno, "", ""}, a.RezVari);
        if (!r)
            return;
        rez = *r;
    }
    ptr::TransferWriter row(ptr::kTransfer);
    row.SetDataSch(core::Trim(DataSch.Text())).SetNDoc(core::Trim(NDoc.Text()));
    row.SetDataDoc(core::Trim(DataDoc.Text())).SetInvN(inv).SetIme(a.Card.Ime);
    // The old location comes from asset_, as found at loading, not from the edits, which hold the
    // new one.
    row.SetOldZveno(a.Zveno).SetOldMol(a.Mol);
    // The amounts are parsed back from the labels, so the document stores exactly what the user
    // saw.
    row.SetPStoin(core::ParseAmount(PStoin.Caption()));
    row.SetNabrAmort(core::ParseAmount(NabrAmort.Caption()));
    row.SetPRezerv(core::ParseAmount(Rezerv.Caption()));
    row.SetNewZveno(zveno).SetNewZvenoName(ZvenoName.Caption()).SetNewMol(mol);
    row.SetFabrN(a.Card.FabrN).SetEKOS(a.Card.Ekos).SetMiarkaName(a.Card.Miarka);
    // Levels count from 0 and the record fields from 1, so An1 takes Levels[0] and An5 takes
    // Levels[4]. The same holds for the groups below.
    row.SetRezSmetka(a.Rez.Account).SetOldRezAn1(a.Rez.Levels[0]);
    row.SetOldRezAn2(a.Rez.Levels[1]).SetOldRezAn3(a.Rez.Levels[2]);
    row.SetOldRezAn4(a.Rez.Levels[3]).SetOldRezAn5(a.Rez.Levels[4]);
    row.SetBalSmetka(a.Bal.Account).SetOldBalAn1(a.Bal.Levels[0]);
    row.SetOldBalAn2(a.Bal.Levels[1]).SetOldBalAn3(a.Bal.Levels[2]);
    row.SetOldBalAn4(a.Bal.Levels[3]).SetOldBalAn5(a.Bal.Levels[4]);
    row.SetAmSmetka(a.Am.Account).SetOldAmAn1(a.Am.Levels[0]);
    row.SetOldAmAn2(a.Am.Levels[1]).SetOldAmAn3(a.Am.Levels[2]);
    row.SetOldAmAn4(a.Am.Levels[3]).SetOldAmAn5(a.Am.Levels[4]);
    row.SetNewRezAn1(rez.Levels[0]).SetNewRezAn2(rez.Levels[1]).SetNewRezAn3(rez.Levels[2]);
    row.SetNewRezAn4(rez.Levels[3]).SetNewRezAn5(rez.Levels[4]);
    row.SetNewBalAn1(bal->Levels[0]).SetNewBalAn2(bal->Levels[1]);
    row.SetNewBalAn3(bal->Levels[2]).SetNewBalAn4(bal->Levels[3]);
    row.SetNewBalAn5(bal->Levels[4]);
    // With a new balance account, value 45 carries it instead of depreciation level 1.
    row.SetNewAmAn1(change ? newAcc : am->Levels[0]).SetNewAmAn2(am->Levels[1]);
    row.SetNewAmAn3(am->Levels[2]).SetNewAmAn4(am->Levels[3]).SetNewAmAn5(am->Levels[4]);
    row.SetNewMolName(MolName.Caption()).SetBalChange(change ? "True" : "False");
    // Written with or without a change; unticked, it is the card's own account, so BalChange is
    // what tells the two cases apart.
    row.SetNewBalSmetka(core::Trim(BalSmetka.Text()));
    // The document is a single record, numbered 1. TipRec and Sud are read here, after the last
    // Set call, so that they cover every field.
    SaveRecords({{1, row.TipRec(), row.Sud()}}, *date);
}

} // namespace assets
