// The asset card.
#include "assets/TFmKart_DA.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/AssetPickLists.h"
#include "assets/AssetWrites.h"
#include "assets/TFmKart_DA_prinadl.h"
#include "catalogs/FormReadOnly.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/FreeNumbers.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace assets {

namespace {

// Lays out the asset card, binds its edits to the fields of DA_Main and shows the name belonging
// to each code. The constructor places and binds the controls, FormCreate checks the fields and
// loads the units and the firm filter, and FieldsLoaded brings the combo box and the names in line
// with the record. The table codes_ drives the code edits: binding, picking, checking on exit and
// naming all work from its entries. Fl is the shared editing flag; picking and the accessories
// need it set, while adding, deleting and searching need it clear.
constexpr const char* kPending = "Направете запис или отказ!";
constexpr const char* kNoUnit = "Няма такoвa звено!"; // "o" and the last "a" are Latin
// Left edges of the two columns. A control begins 128 further right, so a 150 wide edit in the
// left column spans 144 to 294 and clears the right column at 310.
constexpr int kLeft = 16;
constexpr int kRight = 310;
// Tag given to the edits that SetFormReadOnlyByTag may unlock; edits without it are made read-only
// in BindCodes.
constexpr int kEditable = 100;

// The caption sits 4 lower than the control so that the text lines up with the edit's, and its
// width of 124 leaves a gap of 4 before the control.
void Place(ui::Label& label, const std::string& caption, ui::Control& control, int left, int top,
           int width) {
    label.SetCaption(caption);
    label.SetBounds(left, top + 4, 124, 16);
    control.SetBounds(left + 128, top, width, 22);
}

// The code edit ends at left + 218 and the name starts at left + 224. With left 16 that is an edit
// from 144 to 234 and a name from 240 to 570.
void PlaceCode(TFmKart_DA::CodeRow& row, const std::string& caption, int left, int top) {
    Place(row.Caption, caption, row.Code, left, top, 90);
    row.Name.SetBounds(left + 224, top + 4, 330, 16);
}

// The fields a new asset takes over from the asset shown.
const char* const kCopiedFields[] = {
    "Ime",       "EKOS",      "Bal_smetka", "BalMsm",     "BalSmVar",  "Darjava_ID",
    "Miarka_ID", "Sm_Pok",    "MSm_Pok",    "Vari_Pok",   "Sm_Prod",   "MSm_Prod",
    "Vari_Prod", "AmSmetka",  "AmMsmetka",  "Amvari",     "RezSmetka", "RezMSmetka",
    "RezVari",   "RazAmorSm", "RazAmorMSm", "RazAmorVari"};

// The pick list of a level of the asset classification (group, subgroup, kind): code and name.
std::string PickClassCode(const std::string& sql, common::SqlValues values, const char* keyField,
                          const char* caption, const std::string& initial) {
    // The key field differs by level (Id, Id1, Id2) because each lower table repeats its parents'
    // codes in the leading columns.
    return PickFromRows({sql, std::move(values), keyField, "Text_text", caption,
                         "Шифър/Код#80@Наименование#320", 500, 350, 4, 901, 774},
                        initial);
}

} // namespace

TFmKart_DA::TFmKart_DA(ui::Component* owner) : TFmKart(owner, "FmKart_DA") {
    SetCaption("Дълготрайни активи");
    tbKart.TableName = "DA_Main";
    Label1.SetCaption("Инв. №");
    PlaceRows();
    // Binding also hooks the pick and exit handlers, so every code edit listed in codes_ gets its
    // behaviour here.
    BindCodes();
    PageControl1.OnChange = [this](ui::Component&) { PageControl1Change(); };
    btnPrinadl.OnClick = [this](ui::Component&) { btnPrinadlClick(); };
    cbMiarka.OnChange = [this](ui::Component&) {
        // The combo box is not bound itself: the chosen item's id goes into the hidden Miarka_ID
        // edit, which is. No selection, or an index outside MiarkaIds, clears the id.
        const int i = cbMiarka.ItemIndex();
        Miarka_ID.SetText(i >= 0 && i < static_cast<int>(MiarkaIds.size()) ? MiarkaIds[i] : "");
    };
}

void TFmKart_DA::PlaceRows() {
    // Rows follow each other at steps of 28. The button panel starts at 680 and is 44 high, which
    // fills the form's 724 exactly.
    SetBounds(0, 0, 620, 724);
    plFind.SetBounds(0, 0, 620, 34);
    Place(lbIme, "Име:", Ime, kLeft, 76, 440);
    Place(lbFabr_N, "Фабр. №", Fabr_N, kLeft, 104, 150);
    Place(lbMejd_N, "Междунар. №", Mejd_N, kRight, 104, 150);
    Place(lbEKOS, "ЕКОС", EKOS, kLeft, 132, 90);
    PlaceCode(BalSmetka, "Балансова сметка", kLeft, 160);
    PlaceCode(BalMsm, "Междинна сметка", kLeft, 188);
    PlaceCode(BalSmVar, "Вариант", kLeft, 216);

    PageControl1.SetBounds(kLeft, 246, 588, 150);
    const struct {
        ui::TabSheet& Tab;
        const char* Caption;
    } tabs[] = {{TabAmort, "Амортизация"},
                {TabRazhod, "Разход за амортизация"},
                {TabPokupka, "При покупка"},
                {TabProdajba, "При продажба"},
                {TabPreocenka, "Преоценка"}};
    for (const auto& t : tabs)
        t.Tab.SetCaption(t.Caption);
    // Each line is one tab's set of account, intermediate account and variant. All sets use the
    // same coordinates, since these are relative to their own tab.
    const struct {
        CodeRow& Account;
        CodeRow& Intermediate;
        CodeRow& Variant;
    } accounts[] = {{AmSmetka, AmMsmetka, Amvari},
                    {RazAmorSm, RazAmorMSm, RazAmorVari},
                    {Sm_Pok, MSm_Pok, Vari_Pok},
                    {Sm_Prod, MSm_Prod, Vari_Prod},
                    {RezSmetka, RezMSmetka, RezVari}};
    for (const auto& a : accounts) {
        PlaceCode(a.Account, "Сметка", 8, 8);
        PlaceCode(a.Intermediate, "Межд. сметка", 8, 36);
        PlaceCode(a.Variant, "Вариант", 8, 64);
    }
    // Only the expense tab has a fourth row, so this stands outside the loop.
    PlaceCode(Zveno_raz, "Звено за разходите", 8, 92);
    // Purchases and sales are posted by their documents' own accounts.
    TabPokupka.SetTabVisible(false);
    TabProdajba.SetTabVisible(false);
    // Chosen after the tabs are hidden; ShowNames looks up names for the active page only, so it
    // must be a visible one.
    PageControl1.SetActivePage(&TabAmort);

    Place(lbPrezerv, "Преоценъчен резерв", Prezerv, kLeft, 404, 120);
    Place(lbData_PV, "В експлоатация от", Data_PV, kRight, 404, 120);
    Place(lbPStoin, "Първоначална ст-ст", PStoin, kLeft, 432, 120);
    Place(lbDanNormaID, "Група за амот.план", DanNormaID, kRight, 432, 120);
    PlaceCode(Gr, "Група", kLeft, 460);
    PlaceCode(GrGr, "Под група", kLeft, 488);
    PlaceCode(GrGrGr, "Вид", kLeft, 516);
    PlaceCode(Zveno_ID, "Звено", kLeft, 544);
    PlaceCode(Mol_ID, "МОЛ", kLeft, 572);
    Place(lbFirmaID, "Филтър Фирма", FirmaID, kLeft, 600, 90);
    Place(lbMiarka, "Мярка", cbMiarka, kRight, 600, 120);
    cbMiarka.SetStyle(ui::ComboStyle::DropDownList);
    cbMiarka.SetTag(200);
    // Invisible but still bound: it carries the unit id between the record and the combo box.
    Miarka_ID.SetVisible(false);
    gbPrinadl.SetCaption(" Принадлежности ");
    gbPrinadl.SetBounds(kLeft, 628, 588, 44);
    btnPrinadl.SetCaption("Принадлежности");
    btnPrinadl.SetBounds(8, 14, 140, 24);
    // Accessories belong to an asset being edited, so the button stays off until btnNewClick or
    // btnEditClick enables it.
    btnPrinadl.SetEnabled(false);
    btnPrinadl.SetTag(300);
    plButtons.SetBounds(0, 680, 620, 44);
}

// Connects edits to fields in two groups: plain values, which are only bound, and codes, which
// also get picking, checking and a name.
void TFmKart_DA::BindCodes() {
    const struct {
        ui::Edit& Edit;
        const char* Field;
        bool Editable;
    } plain[] = {{Ime, "Ime", true},         {Fabr_N, "Fabr_N", true},
                 {Mejd_N, "Mejd_N", true},   {EKOS, "EKOS", true},
                 {Prezerv, "Prezerv", true}, {Data_PV, "Data_PV", false},
                 {PStoin, "PStoin", false},  {DanNormaID, "DanNormaID", false},
                 {FirmaID, "FirmaID", true}, {Miarka_ID, "Miarka_ID", false}};
    // Fields marked false are shown but not typed into; Miarka_ID is among them because the combo
    // box fills it.
    for (const auto& p : plain) {
        BindField(p.Edit, p.Field);
        if (p.Editable)
            p.Edit.SetTag(kEditable);
        else
            p.Edit.SetReadOnly(true);
    }
    // One entry per code edit. The kind decides which table names the code and how it is picked
    // and checked, so a new code edit needs an entry here as well as its place in PlaceRows.
    codes_ = {{&BalSmetka, "Bal_smetka", CodeKind::Account},
              {&BalMsm, "BalMsm", CodeKind::Account},
              {&BalSmVar, "BalSmVar", CodeKind::Variant},
              {&AmSmetka, "AmSmetka", CodeKind::Account},
              {&AmMsmetka, "AmMsmetka", CodeKind::Account},
              {&Amvari, "Amvari", CodeKind::Variant},
              {&RazAmorSm, "RazAmorSm", CodeKind::Account},
              {&RazAmorMSm, "RazAmorMSm", CodeKind::Account},
              {&RazAmorVari, "RazAmorVari", CodeKind::Variant},
              {&Zveno_raz, "Zveno_raz", CodeKind::Unit},
              {&Sm_Pok, "Sm_Pok", CodeKind::Account},
              {&MSm_Pok, "MSm_Pok", CodeKind::Account},
              {&Vari_Pok, "Vari_Pok", CodeKind::Variant},
              {&Sm_Prod, "Sm_Prod", CodeKind::Account},
              {&MSm_Prod, "MSm_Prod", CodeKind::Account},
              {&Vari_Prod, "Vari_Prod", CodeKind::Variant},
              {&RezSmetka, "RezSmetka", CodeKind::Account},
              {&RezMSmetka, "RezMSmetka", CodeKind::Account},
              {&RezVari, "RezVari", CodeKind::Variant},
              {&Gr, "Gr", CodeKind::Group},
              {&GrGr, "GrGr", CodeKind::SubGroup},
              {&GrGrGr, "GrGrGr", CodeKind::Kind},
              {&Zveno_ID, "Zveno_ID", CodeKind::Unit},
              {&Mol_ID, "Mol_ID", CodeKind::Person}};
    for (const auto& c : codes_) {
        BindField(c.Row->Code, c.Field);
        // Unit and person are set by putting into service and by transfers.
        const bool movement = c.Field == "Zveno_ID" || c.Field == "Mol_ID";
        // These two are bound and named like the rest, but get neither the editable tag nor any
        // handler.
        if (movement) {
            c.Row->Code.SetReadOnly(true);
            continue;
        }
        c.Row->Code.SetTag(kEditable);
        // The handlers keep their own copy of the entry; the loop variable is a reference that
        // ends with the loop.
        const CodeField f = c;
        c.Row->Code.OnDblClick = [this, f](ui::Component&) { CodeDblClick(f); };
        c.Row->Code.OnKeyUp = [this, f](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                // Clears the key so that F10 does no more than open the same pick list as the
                // double click.
                key = 0;
                CodeDblClick(f);
            }
        };
        c.Row->Code.OnExit = [this, f](ui::Component&) { CodeExit(f); };
    }
}

void TFmKart_DA::FormCreate() {
    // The base step comes first, because the check below asks Rows() for its fields.
    TFmKart::FormCreate();
    // A register from before the classification and the expense unit opens without them.
    bool complete = true;
    // One missing field is enough: a register lacking only Zveno_raz has all four edits rebound
    // below, the three classification codes included.
    for (const char* field : {"Zveno_raz", "Gr", "GrGr", "GrGrGr"})
        if (Rows().FindField(field) == nullptr)
            complete = false;
    if (!complete) {
        ui::ShowPlainMessage("Липсва полета в картотеката");
        for (auto* edit : {&Zveno_raz.Code, &Gr.Code, &GrGr.Code, &GrGrGr.Code})
            BindField(*edit, "");
    }
    FillUnits();
    // Runs last, once the base has created the card's data, and leaves the cursor on the first
    // asset that passes.
    ApplyFirmFilter();
}

// Fills the combo box and MiarkaIds in step, so that item n always has the id MiarkaIds[n]. If the
// query fails, both stay empty and FieldsLoaded selects nothing.
void TFmKart_DA::FillUnits() {
    cbMiarka.Items().Clear();
    MiarkaIds.clear();
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Id, TextS_Text FROM DBKart.Mrka ORDER BY Id", {}, 1,
                                rows) ||
        !rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        MiarkaIds.push_back(rows->Fields(0).AsString());
        cbMiarka.Items().Add(rows->Fields(1).AsString());
    }
}

void TFmKart_DA::ApplyFirmFilter() {
    // Every early return below leaves this empty, which edFindDblClick reads as no filter.
    firmFilter_.clear();
    if (!common::ReadBoolSetting(4, 802, 881, 100))
        return;
    // Trimmed here and compared with trimmed field text, so stray spaces around a firm's number do
    // not hide its assets.
    firmFilter_ = core::Trim(common::GetNastr(4, 802, 880, 809));
    if (firmFilter_.empty())
        return;
    // FirmaID = the firm's text, compared on the rows read (no SQL text is built).
    CDSKart.OnFilterRecord = [this](data::DataSet& ds) {
        const data::Field* f = ds.FindField("FirmaID");
        // An asset without a firm, or a register without the field, does not pass the filter.
        return f != nullptr && !f->IsNull() && core::Trim(f->AsString()) == firmFilter_;
    };
    CDSKart.SetFiltered(true);
    // The record that was current may have been filtered out, so the card starts again at the
    // first one left.
    CDSKart.First();
}

void TFmKart_DA::FormShow() {
    TFmKart::FormShow();
    btnPrinadl.SetEnabled(false);
}

// Finds the text for a code, or returns an empty string for an empty code without asking the
// server. CodeExit also uses an empty result as the sign of an unknown unit.
std::string TFmKart_DA::NameOf(CodeKind kind, const std::string& code) const {
    if (code.empty())
        return {};
    const common::SqlValues key{{"k", data::Value(code)}};
    switch (kind) {
    case CodeKind::Account:
        return LookupName("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = :k", key, "MS_Text");
    case CodeKind::Variant:
        return LookupName("SELECT Text_Text FROM DBKart.Variant WHERE Id = :k", key, "Text_Text");
    case CodeKind::Group:
        return LookupName("SELECT Text_text FROM DBKart.DA_Gr WHERE Id = :k", key, "Text_text");
    case CodeKind::SubGroup:
        // A subgroup code is unique only within its group, so the group in the Gr edit is part of
        // the key. The same code 1 can name different subgroups under groups 1 and 2.
        return LookupName("SELECT Text_text FROM DBKart.DA_GrGr WHERE Id = :g AND Id1 = :k",
                          {{"g", data::Value(Gr.Code.Text())}, {"k", data::Value(code)}},
                          "Text_text");
    case CodeKind::Kind:
        // A kind needs both levels above it, taken from the edits as they stand now, not from the
        // stored record.
        return LookupName(
            "SELECT Text_text FROM DBKart.DA_GrGrGr WHERE Id = :g AND Id1 = :s AND Id2 = :k",
            {{"g", data::Value(Gr.Code.Text())},
             {"s", data::Value(GrGr.Code.Text())},
             {"k", data::Value(code)}},
            "Text_text");
    case CodeKind::Unit:
        return LookupName("SELECT Text_Text FROM DBKart.Zvena WHERE Id = :k", key, "Text_Text");
    case CodeKind::Person:
        return LookupName("SELECT Text_Text FROM DBKart.Mol WHERE Id = :k", key, "Text_Text");
    }
    return {};
}

// Refreshes the names on the form itself and on the active tab. Each one costs a lookup, so the
// other tabs wait until PageControl1Change.
void TFmKart_DA::ShowNames() {
    for (const auto& c : codes_) {
        // The names of the hidden tabs are not needed.
        if (c.Row->Code.Parent() != nullptr && c.Row->Code.Parent() != this &&
            c.Row->Code.Parent() != PageControl1.ActivePage())
            continue;
        c.Row->Name.SetCaption(NameOf(c.Kind, core::Trim(c.Row->Code.Text())));
    }
}

void TFmKart_DA::FieldsLoaded() {
    const std::string unit = core::Trim(Miarka_ID.Text());
    // An id that is not in the list leaves -1, no selection. With ids 1, 5 and 7, a stored 5
    // selects item 1.
    int index = -1;
    for (std::size_t i = 0; i < MiarkaIds.size(); ++i)
        if (MiarkaIds[i] == unit)
            index = static_cast<int>(i);
    cbMiarka.SetItemIndex(index);
    ShowNames();
}

void TFmKart_DA::PageControl1Change() {
    // The tab just opened was skipped by earlier calls, so its names may still be those of another
    // asset.
    ShowNames();
}

// Lets the user pick a code from the list for its kind, on double click or F10. The account and
// variant pickers get the data set and field themselves; the other lists return a code that is
// written below.
void TFmKart_DA::CodeDblClick(const CodeField& f) {
    if (!Editing() || !HasRows())
        return;
    ui::Edit& edit = f.Row->Code;
    std::string chosen;
    switch (f.Kind) {
    case CodeKind::Account:
        common::PickAccountForDBEdit(Rows(), edit, f.Field);
        break;
    case CodeKind::Variant:
        common::PickPostingVariant(Rows(), edit, f.Field);
        break;
    case CodeKind::Group:
        chosen = PickClassCode("SELECT Id, Text_text FROM DBKart.DA_Gr ORDER BY Id", {}, "Id",
                               "Групи ДА", edit.Text());
        break;
    case CodeKind::SubGroup:
        // The list is narrowed to the group now in the Gr edit, the same key NameOf uses for the
        // name.
        chosen =
            PickClassCode("SELECT Id1, Text_text FROM DBKart.DA_GrGr WHERE Id = :g "
                          "ORDER BY Id1",
                          {{"g", data::Value(Gr.Code.Text())}}, "Id1", "Подгрупа ДА", edit.Text());
        break;
    case CodeKind::Kind:
        chosen = PickClassCode(
            "SELECT Id2, Text_text FROM DBKart.DA_GrGrGr WHERE Id = :g AND Id1 = :s ORDER BY Id2",
            {{"g", data::Value(Gr.Code.Text())}, {"s", data::Value(GrGr.Code.Text())}}, "Id2",
            "Вид ДА", edit.Text());
        break;
    case CodeKind::Unit:
        chosen = PickFromRows({"SELECT Id, Text_Text FROM DBKart.Zvena ORDER BY Id",
                               {},
                               "Id",
                               "Text_Text",
                               "Картотека Звена",
                               "Звено №#80@Наименование#300",
                               320,
                               350,
                               4,
                               330,
                               343},
                              edit.Text());
        break;
    // The person edit is read-only and has no handlers, so there is nothing to pick.
    case CodeKind::Person:
        break;
    }
    // Stays empty for accounts and variants, and when a list returns nothing; the edit then keeps
    // its text.
    if (!chosen.empty()) {
        edit.SetText(chosen);
        if (edit.CanFocus())
            edit.SetFocus();
    }
    // Done for every kind, since the account and variant pickers may have changed the edit
    // themselves.
    f.Row->Name.SetCaption(NameOf(f.Kind, core::Trim(edit.Text())));
}

// Checks a typed code when the user leaves the edit. Accounts and variants go to the shared
// checks, a unit is looked up here, and the three classification codes are not refused, only
// named.
void TFmKart_DA::CodeExit(const CodeField& f) {
    if (!Editing() || !HasRows() || f.Row->Code.ReadOnly())
        return;
    ui::Edit& edit = f.Row->Code;
    if (f.Kind == CodeKind::Account) {
        common::CheckAccountForDBEdit(Rows(), edit, f.Field);
    } else if (f.Kind == CodeKind::Variant) {
        common::CheckPostingVariant(Rows(), edit, f.Field);
    } else if (f.Kind == CodeKind::Unit) {
        const std::string code = core::Trim(edit.Text());
        // An empty unit is allowed. A code without a name counts as unknown and is cleared, so the
        // edit does not keep it.
        if (!code.empty() && NameOf(CodeKind::Unit, code).empty()) {
            ui::ShowPlainMessage(kNoUnit);
            edit.SetText("");
        }
    }
    // Reads the edit again, because the checks above may have replaced or cleared its text.
    f.Row->Name.SetCaption(NameOf(f.Kind, core::Trim(edit.Text())));
}

// Starts a new asset from the one shown. It does not call the base handler, so the flags, the
// buttons and the free number are all set here.
void TFmKart_DA::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    data::DataSet& ds = Rows();
    std::vector<std::pair<std::string, data::Value>> remembered;
    // The values must be taken before Append, which makes the new blank record the current one.
    // Fields the register lacks are left out, and an empty register gives nothing to copy.
    if (!ds.IsEmpty())
        for (const char* field : kCopiedFields)
            if (const data::Field* f = ds.FindField(field))
                remembered.emplace_back(field, f->AsValue());
    // The same setting ApplyFirmFilter compares with, so a new asset gets the firm the card is
    // filtered by.
    const std::string firm = core::Trim(common::GetNastr(4, 802, 880, 809));
    Fl = true;
    KartState = 1;
    plFind.SetEnabled(false);
    btnEdit.SetEnabled(false);
    btnDel.SetEnabled(false);
    // The smallest whole number from 1 that no asset uses.
    common::GetFirstFreeNumber(ServerAlias(), KartTableName, 0, "", 1, 0, FFree);
    ds.Append();
    for (const auto& [field, value] : remembered)
        ds.FieldByName(field).SetValue(value);
    // The text -1 stands for no free number; INV_N is then left for the user to fill.
    if (FFree != "-1")
        ds.FieldByName("INV_N").SetAsString(FFree);
    // FirmaID is written as an integer, so an empty or non-numeric setting leaves it unset.
    if (const auto id = core::TryStrToInt(firm))
        ds.FieldByName("FirmaID").SetAsInteger(*id);
    // The amounts start at zero instead of null; none of them is among the copied fields.
    for (const char* zero : {"PStoin", "Nabr_Amort", "Prezerv"})
        ds.FieldByName(zero).SetAsFloat(0);
    catalogs::SetFormReadOnlyByTag(*this, false);
    Num.SetReadOnly(false);
    // Comes after all the field values are set, so that the edits show the copied and default
    // values.
    LoadFields();
    btnPrinadl.SetEnabled(true);
    if (Num.CanFocus())
        Num.SetFocus();
}

void TFmKart_DA::btnEditClick() {
    TFmKart::btnEditClick();
    // Fl is read after the base handler, so the button follows whether editing really began.
    btnPrinadl.SetEnabled(Fl);
}

void TFmKart_DA::btnOKClick() {
    TFmKart::btnOKClick();
    // Likewise follows the flag as the base handler leaves it: still set, the accessories stay
    // available.
    btnPrinadl.SetEnabled(Fl);
}

void TFmKart_DA::btnEscClick() {
    // Accessories entered for an asset being added are stored at once: they go with the asset.
    const bool adding = HasRows() && Rows().State() == data::DataSetState::Insert;
    // The number and the insert state are taken before the base handler runs, since cancelling
    // drops the record they describe.
    const std::string inv = core::Trim(Num.Text());
    TFmKart::btnEscClick();
    btnPrinadl.SetEnabled(false);
    // Only a cancelled new asset is cleaned up; the accessories of an existing asset remain when
    // its edit is cancelled.
    if (adding && !inv.empty()) {
        std::string msg;
        // A failure without a message passes silently; the asset itself has already been
        // cancelled.
        if (!DropAccessoriesOfUnstoredAsset(inv, msg) && !msg.empty())
            ui::ShowPlainMessage(msg);
    }
}

// Lets the base handler delete only when no edit is pending, there is a record, and the asset has
// no commissioning date.
void TFmKart_DA::btnDelClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    if (!HasRows() || Rows().IsEmpty())
        return;
    // The server refuses it too; the window says so before asking.
    if (const data::Field* pv = Rows().FindField("Data_PV");
        pv != nullptr && !pv->IsNull() && !core::Trim(pv->AsString()).empty()) {
        ui::ShowPlainMessage("Този дълготраен актив е въведен в експлоатация\r\nи не може да "
                             "бъде изтрит!");
        return;
    }
    TFmKart::btnDelClick();
}

void TFmKart_DA::edFindDblClick() {
    // Moving to another asset would leave a pending edit behind, so searching waits until it is
    // stored or cancelled.
    if (!HasRows() || Fl)
        return;
    // The assets the card shows: the firm filter applies to the list too.
    PickList list{"SELECT INV_N, Ime, Bal_Smetka FROM DBKart.DA_Main ORDER BY INV_N",
                  {},
                  "INV_N",
                  "Ime,Bal_Smetka",
                  Caption(),
                  "Означение#150@Наименование#500@Сметка#60",
                  380,
                  355,
                  4,
                  901,
                  773};
    if (!firmFilter_.empty()) {
        list.Sql = "SELECT INV_N, Ime, Bal_Smetka FROM DBKart.DA_Main WHERE (FirmaID = :f) "
                   "ORDER BY INV_N";
        // The firm goes in as a bound value, never as part of the SQL text.
        list.Values = {{"f", data::Value(firmFilter_)}};
    }
    const std::string chosen = PickFromRows(list, edFind.Text());
    if (chosen.empty())
        return;
    // The chosen value is an INV_N, the key by which the card moves to the asset.
    GoToKey(chosen);
}

void TFmKart_DA::btnPrinadlClick() {
    // The button is disabled outside editing; the flag is tested again because the method is
    // public.
    if (!Fl || !HasRows())
        return;
    const std::string inv = core::Trim(Num.Text());
    // The accessories are tied to the asset by its inventory number, so a new asset needs one
    // before the window opens.
    if (inv.empty())
        return;
    // Both texts come from the edits, so an asset not yet stored shows the number and name typed
    // so far.
    auto card = ui::MakeForm<TFmKart_DA_prinadl>(inv, Ime.Text());
    card->ShowModal();
}

} // namespace assets
