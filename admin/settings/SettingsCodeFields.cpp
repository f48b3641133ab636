// The code fields of the settings pages.
#include "admin/settings/SettingsCodeFields.h"

#include "common/AccountPickers.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// Shared by the FBDATA rows of SKld and Mol below, so a change here alters the pick lists of both
// groups.
constexpr const char* kStores = "№ Склад#100@Наименование#500";
constexpr const char* kPriceColumns = "Ц. Листа#80@Наименование#200@Валута#60";

// Carries out what the row asks for, in this order: message, emptying, focus. Each step can be
// absent. For edprice all three happen, for BaseCurrency the edit is emptied silently, and for
// Sdel nothing happens here, so only the false result of CheckCatalogueCode tells the caller.
void Unknown(const CatalogueField& f, ui::Edit& edit, const std::string& code) {
    if (*f.Unknown != '\0')
        ui::ShowPlainMessage(core::StringReplace(f.Unknown, "%s", code));
    if (f.EmptyEdit)
        edit.SetText("");
    if (f.Focus)
        edit.SetFocus();
}

// A whole number for a key; none for another text, which then names no row.
std::optional<int> Number(const std::string& text) {
    // Surrounding blanks are dropped first, so " 12 " gives 12, while "" and "12a" give none.
    return core::TryStrToInt(core::Trim(text));
}

} // namespace

// The rows are filled by position in the order of CatalogueField's members, and those left out at
// the end keep their defaults. The closing flags are EmptyEdit, Focus and NoF10, so EdVal with
// three of them sets all. A member inserted in the middle of the struct would shift the values of
// these rows. The list is built at the first call and lives until the program ends, which keeps
// the pointers from FindCatalogueField valid.
const std::vector<CatalogueField>& CatalogueFields() {
    static const std::vector<CatalogueField> fields = {
        {"NZvenoE1,NZvenoE3,NZvenoE4,NZvenoE5,SemiSklad", "FBDATA", "SKld", "Id", "Text_text",
         "756. Картотека - Сладове", kStores, 4, 702, 756, "",
         "N склад %s не фигурира в картотеката."},
        // The production report's workshop, which it looks up among the units.
        {"NZvenoE2", "FBDATA", "Zvena", "Id", "Text_text", "343. Звена",
         "Звено №#80@Наименование#300", 4, 330, 343, "", "N звено %s не фигурира в картотеката."},
        {"MOLE1,MOLE2,MOLE3,MolE4,MOLE5,SemiMol", "FBDATA", "Mol", "Id", "Text_text",
         "756. Картотека - Сладове", kStores, 4, 702, 756, "", "N  %s не фигурира в картотеката."},
        {"DefSkl,ToSkl,Skl", "DBKart", "SKld", "Id", "Text_text", "756. Картотека - Сладове", "", 4,
         702, 756},
        {"DefMol,ToMol", "DBKart", "Mol", "Id", "Text_text", "756. Картотека - МОЛ", "", 4, 702,
         756},
        {"PrcLst,PlSebPl,DostPlst", "FBDATA", "Prices", "id", "Text+", "793. Вид цена",
         kPriceColumns, 4, 701, 793, "", "Липсва такъв вид цена!", true},
        {"edprice", "FBDATA", "Prices", "id", "Text+", "793. Вид цена", kPriceColumns, 4, 701, 793,
         "", "Липсва такъв вид цена!", true, true},
        {"Sdel", "FBDATA", "DDS_SDELKI", "SDid", "SDELKA+", "874. Сделки по ЗДДС", "", 4, 801, 874,
         "D.GRID=1"},
        {"NachPl", "FBDATA", "nachPl", "id", "Text+", "781. Начин на плащане",
         "Означение#80@Наименование#300", 4, 701, 781, "", "Липсва начин на плащане!", true, true},
        {"EdVal", "FBDATA", "Wid_Valuta", "id", "Text+", "711. Вид валута",
         "Валута Код#60@Наименование#200@Съкращение#60", 4, 701, 711, "", "Липсва вид валута!",
         true, true, true},
        {"Napr", "FBDATA", "Napr_Prod", "id", "Text+", "Направления на продажбите",
         "Шифър/Код#80@Наименование#320", 6, 67, 673, "", "Липсва направление!", true, true},
        {"PotrFlt", "FBDATA", "spotr", "SPOtr_Id", "SpotrNm_Text", "999. Картотека потребители", "",
         6, 999, 999, "", "Няма потребител с такъв номер!", true, true},
        // The posting scheme of the older cash module and the business trip of "Каса II".
        {"edit6", "DBKart", "PKONpr501", "Id", "Text_text",
         "690. Направления на приходните касови ордери", "", 6, 67, 690},
        {"EKasZv", "DBKart", "Usl", "Id", "text_text", "Избор на № услуга за командировка", "", 4,
         702, 766},
        // The base currency of the global page: an unknown code is emptied without a word.
        {"BaseCurrency,EdValuta", "DBKart", "Wid_Valuta", "id", "Text+", "711. Вид валута", "", 4,
         701, 711, "", "", true},
    };
    return fields;
}

const CatalogueField* FindCatalogueField(const std::string& control) {
    for (const CatalogueField& f : CatalogueFields())
        for (const std::string& c : core::Split(f.Controls, ','))
            if (core::SameText(c, control))
                return &f;
    return nullptr;
}

std::string CatalogueNameField(const CatalogueField& f) {
    std::string name = f.NameField;
    // The test for an empty name must come first, because back() on an empty string is undefined.
    // A name without "+", such as "Text_text", is returned unchanged in any language.
    if (!name.empty() && name.back() == '+') {
        name.pop_back();
        name += common::CurrentSession().LanguageSuffix;
    }
    return name;
}

void PickCatalogueCode(const CatalogueField& f, ui::Edit& edit, ui::Label* name) {
    std::string chosen;
    common::ShowHelpList(edit.Text(), f.Alias, f.Table, f.KeyField, CatalogueNameField(f), "", "",
                         f.Filter, f.Menu1, f.Menu2, f.Feature, f.Caption, f.Columns, 320, chosen);
    edit.SetText(chosen);
    // The chosen code goes through the same check as a typed one, which fills the label. After a
    // cancel the edit is empty, so the check only clears the label and shows no message.
    CheckCatalogueCode(f, edit, name);
}

bool CheckCatalogueCode(const CatalogueField& f, ui::Edit& edit, ui::Label* name) {
    // The label is cleared before any test, so an empty or unknown code never keeps the name of
    // the previous one. A field without a label passes nullptr.
    if (name != nullptr)
        name->SetCaption("");
    const std::string code = core::Trim(edit.Text());
    if (code.empty())
        return true;
    std::string found;
    if (!common::KartNoToName(f.Alias, f.Table, CatalogueNameField(f), code, found, true)) {
        // The result is false even when the row has the edit emptied; checking that emptied edit
        // again would give true.
        Unknown(f, edit, code);
        return false;
    }
    if (name != nullptr)
        name->SetCaption(found);
    return true;
}

bool CheckAccountField(ui::Edit& edit, ui::Label& name) {
    name.SetCaption("");
    const std::string account = core::Trim(edit.Text());
    if (account.empty())
        return true;
    std::string found;
    // Unlike the catalogue fields, an unknown account stays in the edit and the focus is not
    // moved, so the user can correct the text.
    if (!common::KartNoToName("FBDATA", "MS", "MS_Text", account, found, true)) {
        ui::ShowMessageDialog("Не съществува такава сметка!", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return false;
    }
    name.SetCaption(found);
    return true;
}

void PickPostingVariant(ui::Edit& edit) {
    std::string chosen;
    common::ShowHelpList(edit.Text(), "DBKart", "Variant", "Id", "text_text", "", "", "", 4, 701,
                         898, "898. Варианти", "", 320, chosen);
    edit.SetText(chosen);
    CheckPostingVariant(edit);
}

bool CheckPostingVariant(ui::Edit& edit) {
    const std::string code = core::Trim(edit.Text());
    std::string found;
    // An empty code passes without a lookup. The name found is not shown anywhere; the lookup
    // serves only to prove that the variant exists.
    if (code.empty() || common::KartNoToName("DBKart", "Variant", "text_text", code, found, true))
        return true;
    ui::ShowPlainMessage("Несъществуващ вариант за осчетоводяване!");
    return false;
}

std::string DealDocumentKinds(const std::string& deal) {
    const auto d = Number(deal);
    if (!d)
        return {};
    std::string kinds;
    // The kinds come back joined in one text, such as "1,3". PickDealDocument splits it at the
    // commas, and CheckDeal only tests whether it is empty. A deal that is not a number gives ""
    // without a query.
    if (!common::ServerSqlFields("SELECT group_concat(VidDoc) AS VDList FROM DBKart.Sdelki_Fakt "
                                 "WHERE Sdelki = :s",
                                 {{"s", data::Value(*d)}}, "VDList", kinds))
        return {};
    return kinds;
}

bool DealTakesDocument(const std::string& deal, const std::string& document) {
    const auto d = Number(deal);
    const auto k = Number(document);
    if (!d || !k)
        return false;
    std::string n;
    // The count arrives as text, so the pair is accepted only when the read succeeds and the
    // trimmed text is neither blank nor "0".
    return common::ServerSqlFields("SELECT COUNT(*) AS N FROM DBKart.Sdelki_Fakt WHERE Sdelki = :s "
                                   "AND VidDoc = :k",
                                   {{"s", data::Value(*d)}, {"k", data::Value(*k)}}, "N", n) &&
           core::Trim(n) != "0" && !core::Trim(n).empty();
}

void PickDealDocument(ui::Edit& sdel, ui::Edit& widDoc, ui::Label& docName) {
    if (core::Trim(sdel.Text()).empty()) {
        ui::ShowPlainMessage("Не е избран вид сделка!");
        widDoc.SetText("");
        docName.SetCaption("");
        sdel.SetFocus();
        return;
    }
    // The kinds come from the program's own read, each a number: only they enter the filter.
    std::string list;
    // Kinds "1, 3" become "1,3". A part that is not a number is dropped, as is the empty text of a
    // deal without kinds, which leaves the list empty.
    for (const std::string& k : core::Split(DealDocumentKinds(sdel.Text()), ','))
        if (const auto n = Number(k))
            list += (list.empty() ? "" : ",") + std::to_string(*n);
    std::string chosen;
    // Kinds 1 and 3 give the filter "(MD_Id in (1,3))". With no kinds -1 takes their place,
    // because an empty "in ()" is not valid SQL.
    common::ShowHelpList(widDoc.Text(), "FBDATA", "MD", "MD_id",
                         "MD" + common::CurrentSession().LanguageSuffix + ",MDS_TEXT", "", "",
                         "(MD_Id in (" + (list.empty() ? std::string("-1") : list) + "))", 4, 801,
                         810, "810. Видове първични документи",
                         "Шифър/Код#80@Наименование#320@Съкращение#80", 320, chosen);
    widDoc.SetText(chosen);
    CheckDealDocument(sdel, widDoc, docName);
}

bool CheckDealDocument(ui::Edit& sdel, ui::Edit& widDoc, ui::Label& docName) {
    docName.SetCaption("");
    const std::string code = core::Trim(widDoc.Text());
    if (code.empty())
        return true;
    // Shared ending of both refusals. It returns false so that the check can return its result
    // directly.
    const auto clear = [&](const std::string& text) {
        ui::ShowPlainMessage(text);
        widDoc.SetText("");
        docName.SetCaption("");
        widDoc.SetFocus();
        return false;
    };
    std::string found;
    // Existence is tested before the pair, so the message about an incompatible kind appears only
    // for a kind that is in the catalogue.
    if (!common::KartNoToName("FBDATA", "MD", "MD" + common::CurrentSession().LanguageSuffix, code,
                              found, true))
        return clear("Липсва ");
    // With Sdel empty or not a number no pair can match, so a filled WidDoc is refused here too.
    if (!DealTakesDocument(sdel.Text(), code))
        return clear("Избрания вид документ е несъвместим с вида сделка!");
    docName.SetCaption(found);
    return true;
}

bool CheckDeal(ui::Edit& sdel, ui::Label& dealName) {
    dealName.SetCaption("");
    const std::string code = core::Trim(sdel.Text());
    if (code.empty())
        return true;
    std::string found;
    // The deal needs at least one document kind in Sdelki_Fakt as well as a name in DDS_SDELKI;
    // the name is looked up only when there are kinds. On a refusal the edit keeps its text and
    // the label stays empty.
    if (DealDocumentKinds(code).empty() ||
        !common::KartNoToName("FBDATA", "DDS_SDELKI",
                              "SDELKA" + common::CurrentSession().LanguageSuffix, code, found,
                              true)) {
        ui::ShowPlainMessage("Липсва такъв вид продажба!");
        return false;
    }
    dealName.SetCaption(found);
    return true;
}

std::string ParamAccountText(const std::vector<std::string>& accountAndLevels) {
    std::string out;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string v =
            i < accountAndLevels.size() ? core::Trim(accountAndLevels[i]) : std::string();
        out += (i == 0 ? "" : "/") + (v.empty() ? std::string("*") : v);
    }
    return out;
}

} // namespace admin
