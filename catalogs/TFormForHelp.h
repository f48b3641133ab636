// The search-filter window: filter fields for a code, a name, a group and a subgroup, the
// matching rows in a grid, and the chosen row's code, text and account on OK. Kind 1 lists
// materials, kind 2 the stock of a warehouse, kind 6 the stock by warehouses; the lists of
// kinds 3 (stock of a period), 4 (deliveries) and 5 (sales) come from the report searches
// through SetSearchFilterList.
#pragma once
#include <functional>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

class TFormForHelp;

// Fills the window's rows (CDS: ID, Text, Account, Kol, Stojn, Sklad) for a kind from its
// filter fields; installed by the subsystem that owns the kind's search.
using SearchFilterList = std::function<void(TFormForHelp& form)>;
void SetSearchFilterList(int kind, SearchFilterList list);

class TFormForHelp : public ui::Form {
public:
    explicit TFormForHelp(ui::Component* owner);

    // The kind of search and, for the stock kinds, the stock asked for.
    int VidHelp = 1;
    std::string Kind;
    int Year = 0, Month = 0;
    std::string Warehouse;
    std::string ShowField = "Text_Text", KeyField = "ID", Table = "Mat", Alias = "DBKart";
    // The chosen row, set by OK.
    std::string ResId, ResText, ResAccount;

    data::MemTable CDS;

    ui::Label lbID{this, "lbID"};
    ui::Edit edID{this, "edID"};
    ui::Label lbIME{this, "lbIME"};
    ui::Edit edIME{this, "edIME"};
    ui::Label lbStokaGr{this, "lbStokaGr"};
    ui::Edit edStokaGr{this, "edStokaGr"};
    ui::Label lbStokaPodGr{this, "lbStokaPodGr"};
    ui::Edit edStokaPodGr{this, "edStokaPodGr"};
    ui::Button SearchBtn{this, "SearchBtn"};
    ui::DBGrid Grid{this, "Grid"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    void FormShow();
    void SearchBtnClick();
    void OKBtnClick();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);

private:
    void ListMaterials();
    void ListStock();
};

// Kind 1: the materials; with OK ResId and ResText get the chosen code and name. Nothing is
// changed on cancel.
void ShowSearchFilter(const std::string& InitId, std::string& ResText, std::string& ResId);
// Kinds 4, 5 and 3: with OK ResId gets the chosen id.
void ShowSearchFilterDeliveries(const std::string& InitId, std::string& ResId);
void ShowSearchFilterSales(const std::string& InitId, std::string& ResId);
void ShowSearchFilterStockPeriod(const std::string& InitId, std::string& ResId);
// Kind 2 (6 by warehouses): the stock of the kind for the month. ResId is cleared first; with
// OK ResId, ResText and ResAccount get the chosen code, name and account.
void ShowStockSearchFilter(const std::string& Kind, int Year, int Month, std::string& ResId,
                           const std::string& ShowField, const std::string& KeyField,
                           const std::string& Table, const std::string& Alias, bool ByWarehouses,
                           std::string& ResAccount, std::string& ResText, const std::string& InitId,
                           const std::string& Warehouse);

} // namespace catalogs
