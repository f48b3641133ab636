// The lease contract card.
#include "contracts/landlease/TKartAGDg.h"

#include "catalogs/KartFields.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "contracts/landlease/LeaseContractList.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace contracts {

namespace {

// A missing column and a NULL both come back as an empty string, so callers need no separate
// check. Trimming lets padded keys compare equal in FieldsLoaded.
std::string FieldText(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// When the query fails or gives no table, the target keeps whatever it held before; if it is open,
// its cursor still goes back to the first row.
void LoadRows(const std::string& sql, data::MemTable& into) {
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable(sql, {}, 1, rows) && rows)
        into.CopyDataSet(*rows, true);
    if (into.Active())
        into.First();
}

// Moves to the first row whose first field starts with the text.
void MoveTo(data::MemTable& rows, const std::string& text) {
    if (!rows.Active() || text.empty())
        return;
    // The match is on text, not on number: with rows 10, 21 and 215, typing "21" stops at 21, and
    // going on to "215" moves to 215. Each search starts again from the first row, so shortening
    // the text can also move the cursor back.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (core::Trim(rows.Fields(0).AsString()).rfind(text, 0) == 0)
            return;
    // With no match the search ends on the last row: "3" against 10, 21 and 215 lands on 215.
    rows.Last();
}

void Step(data::MemTable& rows, bool forward) {
    if (!rows.Active() || rows.IsEmpty())
        return;
    if (forward) {
        rows.Next();
        // Stepping forward from the last row returns to it instead of wrapping round to the first.
        if (rows.Eof())
            rows.Last();
    } else {
        rows.Prior();
    }
}

} // namespace

TKartAGDg::TKartAGDg(ui::Component* owner) : TLandLeaseKart(owner, "KartAGDg", "AgroDogovori") {
    SetBounds(0, 0, 600, 490);
    plFind.SetBounds(0, 0, 600, 34);
    Label1.SetCaption("Дог. №");
    PendingText = "Запис или отказ!?";
    ExistingText = "Съществуващ код!";
    PlaceField(lbData, "Дата", MaskE, "Data", 0, 0, true);
    PlaceField(lbPayment, "Плащане", Payment, "Payment", 0, 1, true);
    Payment.SetTag(0); // always editable

    // Holds a reference to the control, so the bounds are set on the form's own member; the height
    // is the same 22 for every item.
    struct Place {
        ui::Control& C;
        int L, T, W;
    };
    auto place = [](std::initializer_list<Place> items) {
        for (const auto& p : items)
            p.C.SetBounds(p.L, p.T, p.W, 22);
    };
    gbOwner.SetCaption(" Собственик ");
    gbOwner.SetBounds(8, 110, 584, 112);
    SPB.SetCaption("<<");
    SPA.SetCaption(">>");
    lbOwnerNum.SetCaption("Номер");
    lbOwnerEGN.SetCaption("ЕГН");
    lbOwnerIme.SetCaption("Име");
    lbOwnerAdres.SetCaption("Адрес");
    place({{SPB, 8, 20, 32},
           {SPA, 44, 20, 32},
           {Edit1, 84, 20, 120},
           {lbOwnerNum, 8, 50, 60},
           {OwnerNum, 70, 50, 120},
           {lbOwnerEGN, 300, 50, 50},
           {OwnerEGN, 352, 50, 220},
           {lbOwnerIme, 8, 80, 60},
           {OwnerIme, 70, 80, 220},
           {lbOwnerAdres, 300, 80, 50},
           {OwnerAdres, 352, 80, 220}});

    gbPeriod.SetCaption(" Договорът е в сила за периода ");
    gbPeriod.SetBounds(8, 228, 584, 56);
    lbBDate.SetCaption("От дата");
    lbEData.SetCaption("До дата");
    place({{lbBDate, 8, 24, 70},
           {BDate, 80, 22, 110},
           {lbEData, 300, 24, 70},
           {EData, 372, 22, 110}});

    gbTerms.SetCaption(" Срокове за плащане ");
    gbTerms.SetBounds(8, 290, 584, 56);
    lbMD1.SetCaption("I-ва част");
    lbMD2.SetCaption("II-ра част");
    lbMD3.SetCaption("Изцяло");
    place({{lbMD1, 8, 24, 70},
           {MD1, 80, 22, 100},
           {lbMD2, 196, 24, 70},
           {MD2, 268, 22, 100},
           {lbMD3, 384, 24, 60},
           {MD3, 448, 22, 100}});

    gbVnoska.SetCaption(" Вид арендна вноска ");
    gbVnoska.SetBounds(8, 352, 584, 56);
    VnB.SetCaption("<<");
    VnF.SetCaption(">>");
    place({{VnB, 8, 22, 32},
           {VnF, 44, 22, 32},
           {Edit3, 84, 22, 100},
           {VnoskaKod, 196, 24, 60},
           {VnoskaName, 260, 24, 310}});

    for (ui::Edit* e : {&BDate, &EData, &MD1, &MD2, &MD3})
        e->SetTag(100);
    // These five edits are tied to their columns here. Owner and Vnoska have no bound edit:
    // CheckBeforePost writes them from the labels in the groups.
    BindField(BDate, "DogB");
    BindField(EData, "DogE");
    BindField(MD1, "Pay1");
    BindField(MD2, "PAy2");
    BindField(MD3, "PayAll");
    catalogs::FitKartRows(*this, 11);

    SPB.OnClick = [this](ui::Component&) { SPBClick(); };
    SPA.OnClick = [this](ui::Component&) { SPAClick(); };
    Edit1.OnChange = [this](ui::Component&) { Edit1Change(); };
    VnB.OnClick = [this](ui::Component&) { VnBClick(); };
    VnF.OnClick = [this](ui::Component&) { VnFClick(); };
    Edit3.OnChange = [this](ui::Component&) { Edit3Change(); };
    tbOwners.Name = "tbOwners";
    tbVnoski.Name = "tbVnoski";
}

void TKartAGDg::FormShow() {
    // The key must stay the first column in both queries, because MoveTo and FieldsLoaded search
    // Fields(0). The lists are filled before the base FormShow, so they are ready for any record
    // it loads.
    LoadRows("SELECT Num, Ime, EGN, Adres FROM DBKart.Owners ORDER BY Num", tbOwners);
    LoadRows("SELECT Kod, Name FROM DBKart.ARVnoski ORDER BY Kod", tbVnoski);
    TLandLeaseKart::FormShow();
}

// The captions are more than display: CheckBeforePost stores OwnerNum as the contract's owner.
// Every move of the tbOwners cursor must therefore be followed by this call. With no current row
// the captions are blanked.
void TKartAGDg::ShowOwner() {
    const bool any = tbOwners.Active() && !tbOwners.IsEmpty() && !tbOwners.Eof();
    OwnerNum.SetCaption(any ? FieldText(tbOwners, "Num") : "");
    OwnerIme.SetCaption(any ? FieldText(tbOwners, "Ime") : "");
    OwnerEGN.SetCaption(any ? FieldText(tbOwners, "EGN") : "");
    OwnerAdres.SetCaption(any ? FieldText(tbOwners, "Adres") : "");
}

void TKartAGDg::ShowVnoska() {
    const bool any = tbVnoski.Active() && !tbVnoski.IsEmpty() && !tbVnoski.Eof();
    VnoskaKod.SetCaption(any ? FieldText(tbVnoski, "Kod") : "");
    VnoskaName.SetCaption(any ? FieldText(tbVnoski, "Name") : "");
}

void TKartAGDg::FieldsLoaded() {
    // During an insert the lists stay where they are, so the owner and rent kind already selected
    // are not replaced by a search for the new record's empty keys.
    if (!HasRows() || Rows().IsEmpty() || Rows().State() == data::DataSetState::Insert)
        return;
    // The groups show the contract's owner and rent kind.
    auto locate = [](data::MemTable& rows, const std::string& key) {
        if (!rows.Active())
            return;
        // Unlike MoveTo, this needs the whole key to match, so owner 1 is not confused with owner
        // 10. A key not in the list runs the cursor to the end, and the group is then shown blank.
        for (rows.First(); !rows.Eof(); rows.Next())
            if (FieldText(rows, rows.Fields(0).FieldName().c_str()) == key)
                return;
    };
    locate(tbOwners, FieldText(Rows(), "Owner"));
    locate(tbVnoski, FieldText(Rows(), "Vnoska"));
    ShowOwner();
    ShowVnoska();
}

void TKartAGDg::SetGroupsEditable(bool editable) {
    // The casts give the braced list a single element type, since it mixes buttons and edits.
    for (ui::Control* c : {static_cast<ui::Control*>(&SPB), static_cast<ui::Control*>(&SPA),
                           static_cast<ui::Control*>(&Edit1), static_cast<ui::Control*>(&VnB),
                           static_cast<ui::Control*>(&VnF), static_cast<ui::Control*>(&Edit3)})
        c->SetEnabled(editable);
}

void TKartAGDg::SetBrowsing() {
    TLandLeaseKart::SetBrowsing();
    SetGroupsEditable(false);
}

void TKartAGDg::btnNewClick() {
    TLandLeaseKart::btnNewClick();
    // KartState is tested after the base has handled the click; unless it is 1, the date and the
    // groups are left alone.
    if (KartState != 1)
        return;
    MaskE.SetText("");
    SetGroupsEditable(true);
}

void TKartAGDg::btnEditClick() {
    TLandLeaseKart::btnEditClick();
    // Fl is read only after the base call, which decides whether editing begins; otherwise the
    // selectors keep their state.
    if (Fl)
        SetGroupsEditable(true);
}

bool TKartAGDg::CheckBeforePost() {
    const auto from = core::TryStrToDate(core::Trim(BDate.Text()));
    const auto to = core::TryStrToDate(core::Trim(EData.Text()));
    // The period is compared only when both dates can be read; a blank or unreadable one passes
    // this check. An end equal to the start is accepted, one a day earlier is refused and the
    // focus goes to the end date.
    if (from && to && to->value < from->value) {
        ui::ShowPlainMessage(kLeaseEndBeforeStart);
        if (EData.CanFocus())
            EData.SetFocus();
        return false;
    }
    // The owner and the kind of rent shown are the contract's.
    data::DataSet& ds = Rows();
    // An empty caption clears the field rather than storing an empty string in it.
    auto set = [&ds](const char* field, const std::string& value) {
        if (value.empty())
            ds.FieldByName(field).Clear();
        else
            ds.FieldByName(field).SetAsString(value);
    };
    set("Owner", OwnerNum.Caption());
    set("Vnoska", VnoskaKod.Caption());
    return true;
}

void TKartAGDg::btnRepClick() {
    ReportLeaseContracts();
}

void TKartAGDg::edFindDblClick() {
    // The list opens only outside editing, so another contract cannot be picked in the middle of a
    // change.
    if (!HasRows() || Fl)
        return;
    std::unique_ptr<data::MemTable> rows;
    // The left join keeps contracts whose owner is not in Owners; they are listed without a name.
    if (!common::ServerSqlTable("SELECT M.DogN, M.Data, M.Owner, K.Ime FROM DBKart.AgroDogovori M "
                                "LEFT JOIN DBKart.Owners K ON K.Num = M.Owner ORDER BY M.DogN",
                                {}, 1, rows) ||
        !rows)
        return;
    std::string extra, result;
    // The four headings separated by @ follow the column order: DogN, then Data, Owner and Ime.
    common::ShowHelpListEx(OwnerNum.Caption(), "LocalCDS", "AgroDogovori", "DogN",
                           "Data, Owner, Ime", "", "", extra, 0, 0, 0, Caption(), -1, -1, -1, -1,
                           true, "Договор №@От дата@Собственик №@Име и фамилия на собственика", "",
                           "", "", false, "", "", rows.get(), result);
    // An empty result leaves the search text as it was.
    if (!result.empty())
        edFind.SetText(result);
}

void TKartAGDg::SPBClick() {
    Step(tbOwners, false);
    ShowOwner();
}

void TKartAGDg::SPAClick() {
    Step(tbOwners, true);
    ShowOwner();
}

// Clearing the search box does not move the cursor, so the owner last found stays selected.
void TKartAGDg::Edit1Change() {
    MoveTo(tbOwners, core::Trim(Edit1.Text()));
    ShowOwner();
}

void TKartAGDg::VnBClick() {
    Step(tbVnoski, false);
    ShowVnoska();
}

void TKartAGDg::VnFClick() {
    Step(tbVnoski, true);
    ShowVnoska();
}

// Works on the rent kinds as Edit1Change does on the owners; the kind it lands on is the one saved
// in Vnoska.
void TKartAGDg::Edit3Change() {
    MoveTo(tbVnoski, core::Trim(Edit3.Text()));
    ShowVnoska();
}

} // namespace contracts
