// The norms and coefficients per calculation item.
#include "production/norms/TFmKart_NormRazh.h"

#include "catalogs/KartFields.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace production {

namespace {

// One record holds everything that differs between the two uses of the card, so table, catalogue
// and captions can't be mixed.
struct ItemValuesKind {
    const char* Table;
    const char* Catalogue;
    const char* Caption;
    const char* CodeCaption;
};

constexpr ItemValuesKind kProductNorms{"NormRazh", "Mat", "755. Картотека - Материали", "Изделие"};
constexpr ItemValuesKind kWorkshopCoefficients{"KoefRazpr", "Zvena", "755. Картотека - Zvena",
                                               "Звено"};

// The single place where the flag becomes a table and catalogue; constructor, code list and name
// lookup all go through it.
const ItemValuesKind& KindOfItemValues(bool workshops) {
    return workshops ? kWorkshopCoefficients : kProductNorms;
}

} // namespace

// The flag is kept in workshops_ because NumDblClick and FieldsLoaded need the same choice long
// after construction.
TFmKart_NormRazh::TFmKart_NormRazh(ui::Component* owner, bool workshops)
    : catalogs::TFmKart(owner, workshops ? "FmKart_KoefRazpr" : "FmKart_NormRazh"),
      workshops_(workshops) {
    const ItemValuesKind& kind = KindOfItemValues(workshops);
    SetCaption(workshops ? "Коефиценти за разпределяне" : "Норми на разход");
    tbKart.DatabaseName = "DBKart";
    tbKart.TableName = kind.Table;
    KartAlias = "DBKart";
    KartTableName = kind.Table;
    Label1.SetCaption(kind.CodeCaption);
    catalogs::PlaceKartName(CodeL, 0);
    catalogs::PlaceKartName(StatL, 1);
    // Both tables keep their value in "Stojn", so only the label differs between norm and
    // coefficient.
    catalogs::PlaceKartField(*this, lbStojn, workshops ? "Коефициент:" : "Норма:", StojnE, "Stojn",
                             2, 0, true);
    // Only the rows of the item are shown; the item is given before the card is shown.
    CDSKart.OnFilterRecord = [this](data::DataSet& ds) {
        // The match is on the whole text: with StatID "12" a row of "12" is shown and one of "120"
        // is not. An empty StatID, or a table without the field, hides all rows.
        const data::Field* f = ds.FindField("StatID");
        return f != nullptr && !StatID.empty() && f->AsString() == StatID;
    };
    CDSKart.SetFiltered(true);
    Num.OnDblClick = [this](ui::Component&) { NumDblClick(); };
    Num.OnKeyDown = &common::F10AsDblClick;
}

// Must run before the card is shown, because until then the filter lets no row through. The id is
// trimmed since the filter compares it exactly.
void TFmKart_NormRazh::SetItem(const std::string& id, const std::string& text) {
    StatID = core::Trim(id);
    StatL.SetCaption(StatID + " - " + text);
    if (HasRows()) {
        // The filter reads StatID, which has just changed; switching it off and on has the rows
        // tested again.
        Rows().SetFiltered(false);
        Rows().SetFiltered(true);
        Rows().First();
    }
    LoadFields();
}

void TFmKart_NormRazh::btnNewClick() {
    // Fl is compared before and after the base call, so the code is cleared only when this click
    // really started a new row. A click during an edit leaves the typed code alone.
    const bool wasEditing = Fl;
    TFmKart::btnNewClick();
    if (wasEditing || !Fl)
        return;
    // A new row never inherits the product (or workshop) of the card shown.
    Rows().Fields(0).Clear();
    Num.SetText("");
    CodeL.SetCaption("");
}

void TFmKart_NormRazh::btnOKClick() {
    if (!Fl || !HasRows())
        return;
    data::DataSet& ds = Rows();
    // The item has no input field of its own, so it is put into the row here, before the base
    // class handles OK. Without it a new row would not match the filter of this card.
    if (ds.State() == data::DataSetState::Insert || ds.State() == data::DataSetState::Edit)
        ds.FieldByName("StatID").SetAsString(StatID);
    TFmKart::btnOKClick();
}

void TFmKart_NormRazh::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    // The card's own rows, those of the item.
    std::string extra, result;
    // The list is fed from Rows() directly, and the key column is taken by position, field 0, as
    // in btnNewClick.
    common::ShowHelpListEx(edFind.Text(), "LocalCDS", "", Rows().Fields(0).FieldName(), "Stojn", "",
                           "", extra, 999, 999, 999, "999. ", -1, -1, -1, -1, false, "", "", "", "",
                           false, "", "", &Rows(), result);
    if (!result.empty())
        edFind.SetText(result);
}

void TFmKart_NormRazh::NumDblClick() {
    if (Num.ReadOnly())
        return;
    const ItemValuesKind& kind = KindOfItemValues(workshops_);
    std::string result;
    common::ShowHelpList(Num.Text(), "DBKart", kind.Catalogue, "Id", "Text_Text", "", "", "", 4,
                         702, workshops_ ? 757 : 755, kind.Caption, "", 0, result);
    if (result.empty())
        return;
    // Leaving the list keeps the old code; a choice sets it and then refreshes the name beside it
    // through FieldsLoaded.
    Num.SetText(result);
    FieldsLoaded();
}

// Looks the name up from the text in Num, not from the row, so it also serves a code just picked
// and not yet saved.
void TFmKart_NormRazh::FieldsLoaded() {
    std::string name;
    common::KartNoToName("DBKart", KindOfItemValues(workshops_).Catalogue, "Text_Text",
                         core::Trim(Num.Text()), name, true);
    CodeL.SetCaption(name);
}

std::string AskNormsItem(std::string& text) {
    std::string extra, result;
    // The window names what is asked, the catalogue its card file.
    const std::string caption =
        std::string("Норми на разход - изберете статия") + '\0' + "Калкулационни статии";
    common::ShowHelpListEx("", "DBKart", "StatCalc", "ID", "Text", "", "Text", extra, 4, 330, 361,
                           caption, -1, -1, -1, -1, false, "", "", "", "", false, "", "", nullptr,
                           result);
    // The name is handed out only with a chosen item; when the list is left, text is emptied
    // whatever it held before.
    text = result.empty() ? std::string() : extra;
    return core::Trim(result);
}

void OpenItemValuesCard(const std::string& caption, bool workshops, const std::string& id,
                        const std::string& text) {
    // The given caption replaces the one set by the constructor, and SetItem has to come before
    // ShowModal.
    auto card = ui::MakeForm<TFmKart_NormRazh>(workshops);
    card->SetCaption(caption);
    card->SetItem(id, text);
    card->ShowModal();
}

} // namespace production
