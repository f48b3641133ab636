// Account and analytic-code pick lists bound to edits.
#include "common/AccountPickers.h"

#include <optional>

#include "common/CatalogLabels.h"
#include "common/CatalogLookup.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

// Fills edits from pick lists and checks the codes typed into them. The account functions build a
// request, hand it to the installed lookup and copy the chosen row into the edit, the label and,
// for a bound edit, the dataset field; a closed list changes nothing there. PickAnalyticCode first
// reads the level's kind, catalogue and name from MA, then offers the level's own codes or the
// catalogue it points to, and there a closed list empties the edit. The session's language suffix
// selects the name columns.
CatalogPickRequest AccountRequest(const std::string& alias, const std::string& start) {
    CatalogPickRequest r;
    r.Alias = alias;
    r.Table = "MS";
    r.KeyField = "MS_Id";
    r.TextField = "MS_Text";
    r.StartText = start;
    r.L1 = 4;
    r.L2 = 802;
    r.L3 = 804;
    r.Caption = "804. Счетоводни сметки";
    r.Width = 320;
    return r;
}

std::optional<PickedRow> PickFullAccount(const std::string& start) {
    CatalogPickRequest r = AccountRequest("FBDATA", start);
    r.Height = 350;
    r.Centered = true;
    return GetCatalogLookup().PickFromCatalog(r);
}

// The name of a code of a kind-1 analytic level in the chosen language; nullopt when the level
// has no such code.
std::optional<std::string> LevelCodeName(const std::string& levelId, const std::string& code) {
    // A column name cannot be bound as a parameter, so the name built from the suffix is checked
    // and quoted, while the level and the code are bound.
    const std::string nameField = "MAN" + CurrentSession().LanguageSuffix;
    data::CheckIdentifier(nameField);
    std::string res;
    // A failed query, a missing row and an empty name all give the same nullopt.
    if (!ServerSqlFields("SELECT " + data::QuoteIdentifier(nameField) +
                             " AS Name FROM DBPelva.Man WHERE MAN_id = :lvl AND MAN_zid = :code",
                         {{"lvl", levelId}, {"code", code}}, "Name", res) ||
        res.empty())
        return std::nullopt; // no row, or a code without a name
    return res;
}

} // namespace

void PickAccountToEdit(ui::Edit& Edit, ui::Label* NameLabel) {
    const auto row = PickFullAccount(Edit.Text());
    if (!row)
        return;
    Edit.SetText(row->Key);
    if (NameLabel)
        NameLabel->SetCaption(row->Text);
}

void PickAccountToDBEdit(ui::Edit& Edit, data::Field& Field, ui::Label* NameLabel) {
    const auto row = PickFullAccount(Edit.Text());
    if (!row)
        return;
    data::DataSet& ds = Field.Owner();
    // The field can be written only while its dataset is being edited. Just the browse state is
    // switched, so an insert or edit already under way goes on.
    if (ds.State() == data::DataSetState::Browse)
        ds.Edit();
    Field.SetAsString(row->Key);
    Edit.SetText(row->Key);
    if (NameLabel)
        NameLabel->SetCaption(row->Text);
}

void PickAccountWithName(ui::Edit& Edit, ui::Label& NameLabel, ui::Control& NextEdit) {
    const auto row = GetCatalogLookup().PickFromCatalog(AccountRequest("DBPelva", Edit.Text()));
    if (!row)
        return;
    Edit.SetText(row->Key);
    std::string name;
    KartNoToName("FBDATA", "MS", "MS_Text", row->Key, name, true);
    NameLabel.SetCaption(name);
    NextEdit.SetFocus();
}

void CheckAccountList(ui::Edit& Edit, ui::Label& NameLabel) {
    const std::string& list = Edit.Text();
    if (list.empty())
        return;
    // Empty accounts between commas are missing ones; nothing follows a final comma.
    const int count = TokenCount(list, U',');
    for (int i = 0; i < count; ++i) {
        // Trimming allows blanks after the commas: "411, 501" checks 411 and 501. In "411,,501"
        // the empty middle item is checked as an account too.
        if (ShowAccountNameInLabel(core::Trim(Qstr(list, i, U',')), NameLabel))
            continue;
        ui::ShowMessageDialog("Не съществува такава сметка!", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        Edit.SetFocus();
    }
}

namespace {

// The pick list of a level's catalogue: as the data module's catalogue list describes it, or,
// for a catalogue the list does not describe, its cards of FBDATA by number and name.
CatalogPickRequest LevelCatalogPick(const std::string& mas, const std::string& levelName) {
    CatalogPickRequest r;
    r.Table = mas;
    data::MemTable* list = DataModule() ? DataModule()->KARTMAS.get() : nullptr;
    const auto has = [&](const char* f) { return list->FindField(f) != nullptr; };
    // The null test has to come first because has() dereferences the list. Locate also leaves the
    // cursor on the matching row, from which text() and number() read below; if any condition
    // fails, the general description after this block is used.
    if (list && list->Active() && has("Alias") && has("keyF") && has("TFields") &&
        list->Locate("NAME", {data::Value(mas)}, {.CaseInsensitive = true})) {
        const auto text = [&](const char* f) { return list->FieldByName(f).AsString(); };
        // A missing numeric column counts as 0. text() has no such fallback, so the optional text
        // columns are tested with has() before they are read.
        const auto number = [&](const char* f) {
            const data::Field* field = list->FindField(f);
            return field ? field->AsInteger() : 0;
        };
        r.Alias = text("Alias");
        r.KeyField = text("keyF");
        r.TextField = text("TFields");
        r.L1 = number("T1");
        r.L2 = number("T2");
        r.L3 = number("T3");
        // With "804" and "Счетоводни сметки" in the two columns the caption is "804. Счетоводни
        // сметки". Without a text column the level's own name stands in.
        r.Caption = (has("T3") ? text("T3") + ". " : std::string()) +
                    (has("Text") ? text("Text") : core::Trim(levelName));
        r.Titles = has("HelpCaps") ? text("HelpCaps") : std::string();
        r.Width = number("HWidth");
        return r;
    }
    // The asset cards go by inventory number and name; the other catalogues by Id and text.
    const bool assets = core::SameText(mas, "DA_Main");
    r.Alias = "FBDATA";
    r.KeyField = assets ? "INV_N" : "Id";
    r.TextField = assets ? std::string("Ime") : "Text" + CurrentSession().LanguageSuffix;
    // The suffix is part of this column name as well, so it is checked before the request leaves
    // the function.
    data::CheckIdentifier(r.TextField);
    r.Caption = core::Trim(levelName);
    r.Titles = "Означение#150@Наименование#500";
    r.Width = 320;
    return r;
}

} // namespace

bool PickAnalyticCode(const std::string& LevelId, ui::Edit& Edit, ui::Control* NameCtrl,
                      bool DoPick) {
    if (NameCtrl)
        NameCtrl->SetText("");
    std::string level;
    if (!KartNoToName("FBDATA", "MA", "Ma_Zip,Ma_Mas,Ma_Text", LevelId, level, true))
        return false;
    auto fields = core::Split(level, '\0');
    // Guarantees that the kind, the catalogue and the name can be indexed even when the row splits
    // into fewer parts.
    fields.resize(3);
    // A kind that is no number becomes 0, which matches neither branch and ends in False.
    const int kind = static_cast<int>(core::ParseAmountDef(fields[0], 0));
    const std::string mas = core::Trim(fields[1]);
    if (kind == 1) {
        if (DoPick) {
            // The level's codes, the level bound; the key is KF as in every catalogue list.
            const std::string nameField = "MAN" + CurrentSession().LanguageSuffix;
            data::CheckIdentifier(nameField);
            // The request holds a bare pointer to these rows, so the table must live until
            // PickFromCatalog has returned.
            std::unique_ptr<data::MemTable> codes;
            if (!ServerSqlTable("SELECT MAN_zid AS KF, " + data::QuoteIdentifier(nameField) +
                                    " AS " + data::QuoteIdentifier(nameField) +
                                    " FROM DBPelva.Man WHERE MAN_id = :lvl ORDER BY MAN_zid",
                                {{"lvl", LevelId}}, 0, codes) ||
                !codes)
                return false;
            codes->Open();
            CatalogPickRequest r;
            r.Alias = "FBDATA";
            r.Table = "MAN";
            r.Rows = codes.get();
            r.KeyField = "KF";
            r.TextField = nameField;
            r.Titles = "Означение#150@Наименование#500";
            r.Caption = "816. Аналитични нива - шифри";
            r.L1 = 4;
            r.L2 = 802;
            r.L3 = 816;
            r.Width = 320;
            r.StartText = Edit.Text();
            const auto row = GetCatalogLookup().PickFromCatalog(r);
            // A closed list leaves the edit empty, and the name lookup below then runs with an
            // empty code.
            Edit.SetText(row ? row->Key : std::string());
        }
        // Runs with or without a pick, so a typed code is checked in the same way as a chosen one.
        const auto name = LevelCodeName(LevelId, Edit.Text());
        if (NameCtrl)
            NameCtrl->SetText(name.value_or(""));
        return name.has_value();
    }
    // Kind 2 answers only through its pick list: without DoPick the result is False whatever the
    // edit holds.
    if (kind != 2 || !DoPick || mas.empty())
        return false;
    CatalogPickRequest r = LevelCatalogPick(mas, fields[2]);
    r.StartText = Edit.Text();
    const auto row = GetCatalogLookup().PickFromCatalog(r);
    Edit.SetText(row ? row->Key : std::string());
    return row.has_value();
}

} // namespace common
