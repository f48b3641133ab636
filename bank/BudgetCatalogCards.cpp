// The budget catalogues' cards: their fields and account-kind lookups, the code filter on their
// text fields, and the organisations' search of five columns.
#include "bank/BudgetCatalogCards.h"

#include <memory>

#include "catalogs/KartFields.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/data/MemTable.h"

namespace bank {

AccountKindLookup::AccountKindLookup(ui::ComboBox& list, ui::Edit& value)
    : list_(list), value_(value) {
    list_.SetStyle(ui::ComboStyle::DropDownList);
    list_.OnChange = [this](ui::Component&) {
        if (syncing_)
            return;
        const int i = list_.ItemIndex();
        if (i >= 0 && i < static_cast<int>(ids_.size()))
            value_.SetText(ids_[static_cast<std::size_t>(i)]);
    };
    value_.OnChange = [this](ui::Component&) { ShowValue(); };
}

void AccountKindLookup::Open() {
    ids_.clear();
    list_.Items().Clear();
    std::unique_ptr<data::MemTable> kinds;
    // The shown text is WSka; a kind without one shows its Text_Text.
    if (common::ServerSqlTable("SELECT ID, CASE WHEN WSka IS NULL OR WSka = '' THEN Text_Text "
                               "ELSE WSka END AS Shown FROM DBKart.Wid_Budj_Ska ORDER BY ID",
                               {}, 1, kinds) &&
        kinds)
        for (kinds->First(); !kinds->Eof(); kinds->Next()) {
            ids_.push_back(kinds->FieldByName("ID").AsString());
            list_.Items().Add(kinds->FieldByName("Shown").AsString());
        }
    ShowValue();
}

void AccountKindLookup::Close() {
    ids_.clear();
    list_.Items().Clear();
}

void AccountKindLookup::ShowValue() {
    syncing_ = true;
    int at = -1;
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == value_.Text())
            at = static_cast<int>(i);
    list_.SetItemIndex(at);
    syncing_ = false;
}

namespace {

// The lookup on its row: the drop-down in sight (Tag 200), the bound value hidden.
void PlaceLookup(catalogs::TFmKart& card, ui::Label& label, const std::string& caption,
                 ui::ComboBox& list, ui::Edit& value, int row) {
    catalogs::PlaceKartField(card, label, caption, value, "Wid_Ska", row);
    list.SetBounds(value.Left(), value.Top(), 200, 22);
    list.SetTag(200);
    value.SetVisible(false);
}

// The code field's key filter and check on a text field.
void FilterLikeCode(catalogs::TFmKart& card, ui::Edit& edit) {
    edit.OnKeyPress = [&card](ui::Component&, char32_t& key) { card.NumKeyPress(key); };
    edit.OnExit = [&card](ui::Component&) { card.NumExit(); };
}

} // namespace

TFmBudj_Org::TFmBudj_Org(ui::Component* owner) : catalogs::TFmKart(owner, "FmBudj_Org") {
    SetCaption("Бюджетни организации");
    tbKart.TableName = "Budj_Org";
    PlaceLookup(*this, Label2, "Вид с-ка", DBLookupComboBox4, WidSkaValue, 0);
    catalogs::PlaceKartField(*this, Label3, "Организация", DBEdit2, "Text_Text", 1);
    catalogs::PlaceKartField(*this, Label4, "Банка", DBEdit3, "Banks", 2);
    catalogs::PlaceKartField(*this, Label5, "BIC", DBEdit4, "BIC", 3);
    catalogs::PlaceKartField(*this, Label6, "IBAN", DBEdit5, "IBAN", 4);
    catalogs::FitKartRows(*this, 5);
}

void TFmBudj_Org::FormShow() {
    TFmKart::FormShow();
    Table1.Open();
}

void TFmBudj_Org::FormClose(ui::CloseAction& action) {
    TFmKart::FormClose(action);
    Table1.Close();
}

void TFmBudj_Org::edFindDblClick() {
    if (Fl)
        return;
    const std::string captions = Label1.Caption() + "@" + Label3.Caption() + "@" +
                                 Label4.Caption() + "@" + Label5.Caption() + "@" + Label6.Caption();
    std::string extra, chosen;
    common::ShowHelpListEx(Num.Text(), "DBKart", "Budj_Org", "ID", "Text_Text,banks,BIC,IBAN", "",
                           "", extra, 999, 999, 999, Caption(), 400, 380, -2, -2, true, captions,
                           "", "", "", false, "", "", nullptr, chosen);
    if (chosen.empty())
        return;
    GoToKey(chosen);
}

TFmWid_Pl::TFmWid_Pl(ui::Component* owner) : catalogs::TFmKart(owner, "FmWid_Pl") {
    SetCaption("Видове плащания");
    tbKart.TableName = "Wid_Pl";
    catalogs::PlaceKartField(*this, Label2, "Основание", DBEdit1, "Text_Text", 0);
    catalogs::PlaceKartField(*this, Label3, "Описание", DBEdit2, "Opisanie", 1);
    PlaceLookup(*this, Label4, "Вид сметка", DBLookupComboBox4, WidSkaValue, 2);
    FilterLikeCode(*this, DBEdit1);
    FilterLikeCode(*this, DBEdit2);
    catalogs::FitKartRows(*this, 3);
}

void TFmWid_Pl::FormShow() {
    TFmKart::FormShow();
    Table1.Open();
}

void TFmWid_Pl::FormClose(ui::CloseAction& action) {
    TFmKart::FormClose(action);
    Table1.Close();
}

TFmWid_Budj_Ska::TFmWid_Budj_Ska(ui::Component* owner)
    : catalogs::TFmKart(owner, "FmWid_Budj_Ska") {
    SetCaption("Видове бюджетни сметки");
    tbKart.TableName = "Wid_Budj_Ska";
    catalogs::PlaceKartField(*this, Label2, "Вид с-ка", DBEdit1, "Text_Text", 0);
    FilterLikeCode(*this, DBEdit1);
    catalogs::FitKartRows(*this, 1);
}

void RegisterBudgetCatalogCards() {
    auto card = [](const char* name, auto make) {
        features::RegisterFeatureForm(
            name, [make](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                return make(owner);
            });
    };
    card("TFmBudj_Org", [](ui::Component* owner) -> ui::Form& {
        return owner ? ui::CreateForm<TFmBudj_Org>(*owner) : *ui::MakeForm<TFmBudj_Org>().release();
    });
    card("TFmWid_Pl", [](ui::Component* owner) -> ui::Form& {
        return owner ? ui::CreateForm<TFmWid_Pl>(*owner) : *ui::MakeForm<TFmWid_Pl>().release();
    });
    card("TFmWid_Budj_Ska", [](ui::Component* owner) -> ui::Form& {
        return owner ? ui::CreateForm<TFmWid_Budj_Ska>(*owner)
                     : *ui::MakeForm<TFmWid_Budj_Ska>().release();
    });
}

} // namespace bank
