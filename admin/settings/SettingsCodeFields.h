// The code fields of the settings pages: the catalogue family (each member's catalogue, pick list
// and what an unknown code does) as data, the pick and the exit check of a catalogue code, an
// account and a posting variant, and the deal-kind/document-kind pair of the invoicing page.
#pragma once
#include <string>
#include <vector>

namespace ui {
class Control;
class Edit;
class Label;
} // namespace ui

namespace admin {

struct CatalogueField {
    const char* Controls = ""; // the edits of the member, joined by ","
    const char* Alias = "";
    const char* Table = "";
    const char* KeyField = "";
    // The name field; "Text" or another stem followed by "+" takes the language suffix
    // ("Text+" is "Text_Text" or "Text_TextGB").
    const char* NameField = "";
    const char* Caption = "";
    const char* Columns = ""; // "" the pick list's default columns
    int Menu1 = 0, Menu2 = 0, Feature = 0;
    const char* Filter = "";
    // Shown for an unknown code ("" none; "%s" is the code); the edit emptied; the focus back.
    const char* Unknown = "";
    bool EmptyEdit = false;
    bool Focus = false;
    bool NoF10 = false;
};

// The family, one row per member group.
const std::vector<CatalogueField>& CatalogueFields();
// The member of an edit by its control name (or a catalogue name of the settings table, such as
// "BaseCurrency"); nullptr when none.
const CatalogueField* FindCatalogueField(const std::string& control);
// The name field of the member in the session's language.
std::string CatalogueNameField(const CatalogueField& f);

// Double click or F10: the pick list from the edit's text; the chosen key (cancel: "") in the
// edit, then the exit check.
void PickCatalogueCode(const CatalogueField& f, ui::Edit& edit, ui::Label* name);
// On exit: the name of a non-empty code in the label; an unknown code as the member says. True
// when the code is empty or known.
bool CheckCatalogueCode(const CatalogueField& f, ui::Edit& edit, ui::Label* name);

// Account field: the name of the account from the chart (FBDATA MS) in the label; an unknown
// account says "Не съществува такава сметка!" and empties the label.
bool CheckAccountField(ui::Edit& edit, ui::Label& name);
// Posting-variant field ("898. Варианти" over DBKart Variant): an unknown variant says
// "Несъществуващ вариант за осчетоводяване!".
void PickPostingVariant(ui::Edit& edit);
bool CheckPostingVariant(ui::Edit& edit);

// The document kinds configured for a deal kind (Sdelki_Fakt), the deal bound as a value:
// "" when none.
std::string DealDocumentKinds(const std::string& deal);
// Whether the pair (deal kind, document kind) is a row of Sdelki_Fakt.
bool DealTakesDocument(const std::string& deal, const std::string& document);
// WidDoc's pick list: with Sdel empty "Не е избран вид сделка!", both emptied, the focus on
// Sdel; else the kinds of that deal.
void PickDealDocument(ui::Edit& sdel, ui::Edit& widDoc, ui::Label& docName);
// WidDoc's exit check: an unknown kind, or one not configured for the deal, empties both and
// takes the focus back.
bool CheckDealDocument(ui::Edit& sdel, ui::Edit& widDoc, ui::Label& docName);
// Sdel's exit check: the deal must be configured for invoices.
bool CheckDeal(ui::Edit& sdel, ui::Label& dealName);

// "account/an1/.../an5" of an account parameter row, "*" for an empty level.
std::string ParamAccountText(const std::vector<std::string>& accountAndLevels);

} // namespace admin
