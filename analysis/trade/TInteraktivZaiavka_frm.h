// The orders analysis window ("Анализ на Заявките"), customer orders (610) or supplier orders
// (710): the order lines of a period come from the server once per period and are read level by
// level through the window's local SQL, with the state of the orders as a fixed condition, the
// stock at the end date joined at the goods level, row colours and the order commands. A drill-down
// window.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/DrillDownWindow.h"
#include "analysis/trade/OrdersGroupings.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace analysis {

class TInteraktivZaiavka_frm : public DrillDownWindow {
public:
    explicit TInteraktivZaiavka_frm(ui::Component* owner);

    // Top panel: the orders' state, the refresh, the protocol, the options and filters.
    ui::RadioGroup RGDoc{this, "RGDoc", &Panel2};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5", &Panel2}; // "Рефреш"
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2};
    ui::CheckBox CB_Org{this, "CB_Org", &Panel2};
    ui::CheckBox CBColor{this, "CBColor", &Panel2};
    ui::CheckBox CB_Nal{this, "CB_Nal", &Panel2};
    ui::Label Label13{this, "Label13", &Panel2};
    ui::Edit Edit_Skl{this, "Edit_Skl", &Panel2};
    ui::CheckBox Partidi{this, "Partidi", &Panel2};
    ui::CheckBox CB_Filtar{this, "CB_Filtar", &Panel2};
    ui::CheckBox CB_Filtar_text{this, "CB_Filtar_text", &Panel2};
    ui::Edit Edit_Kod{this, "Edit_Kod", &Panel2};
    // The recipe panel (goods levels with recipes, "Вускел") and the second grid ("Вускел").
    ui::Panel Panel8{this, "Panel8"};
    ui::Label RecNum{this, "RecNum", &Panel8};
    ui::Label RecName{this, "RecName", &Panel8};
    ui::Label RecDsc{this, "RecDsc", &Panel8};
    ui::Label RecColor{this, "RecColor", &Panel8};
    ui::DBGrid DBAdvGrid1{this, "DBAdvGrid1", &Panel8};
    ui::Panel Panel11{this, "Panel11"};
    ui::DBGrid DBGrid2{this, "DBGrid2", &Panel11};
    ui::SpeedButton XlsBtn2{this, "XlsBtn2", &Panel11};
    // The totals.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Edit ZSuma{this, "ZSuma", &Panel1};
    ui::Label Label4{this, "Label4", &Panel1};
    ui::Edit DSuma{this, "DSuma", &Panel1};
    ui::Label Label5{this, "Label5", &Panel1};
    ui::Edit Ostatyk{this, "Ostatyk", &Panel1};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::Edit ZKol{this, "ZKol", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Edit DKol{this, "DKol", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Edit DTochki{this, "DTochki", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};

    // State (the documented fields).
    int Vid = -1;
    std::string Tb_Zaiavka, Tb_Kol, Filtyr_Sklad;
    // The order of the orders level that the goods level closes within (Filtar_Za).
    std::string Filtar_Za;
    bool SilentFL = false;

    void SetVidSpr(const std::string& value);
    std::string GetVidSpr() const;
    // The document type of the window's orders: 610 or 710.
    int DocumentType() const { return Vid == 2 ? 710 : 610; }

    void SpeedButton1Click() override;
    void SpeedButton3Click() override;
    void RGVidClick();
    void RGDocClick();
    void CB_NalClick();
    void CB_FiltarClick(ui::CheckBox& clicked);
    // The colour of a data row of the level (0-based): its NevColor at groupings 0 and 4 with
    // "Оцветяване" checked; clDefault otherwise.
    ui::Color RowColour(int row);
    // The order commands: production, invoicing, closing, batches; the protocol 9713 and the
    // print of the level.
    void N3Click();
    void N7Click();
    void N9Click();
    void N11Click();
    void SpeedButton4Click();
    void BitBtn1Click();

    bool BuildLevel(const std::string& order, bool reset) override;
    void ApplyRowSelection() override;

    // The recipe of a level row's article and recipe number into the panel; the second grid's
    // articles of an order at "Вускел".
    void ShowRecipe(const std::string& article, const std::string& recipe);
    void ShowSecondGrid(const std::string& order);
    void ShowSecondGridRecipe();
    bool RecipePanelShown() const { return Panel8.Visible(); }

    data::MemTable& AnalysisRows() { return *table_; }
    data::MemTable* RecipeNeeds() { return needs_.get(); }
    data::Query& SecondGrid() { return *second_; }
    data::MemTable& StockRows() { return *stock_; }
    // The bar code of a level's print at the goods level; empty when none is printed.
    std::string PrintBarcode() const;

private:
    void BuildControls();
    void BindEvents();
    bool FillTable(const common::TypedPeriod& period) override;
    bool FillStock();
    void BeforeNewLevel() override;
    void BackToGrouping(int grouping, int mask) override;
    std::string LevelName() const override;
    bool ItemServes(const DrillMenuItem& item) const override;
    bool CurrentRowDocument(AnalysisDocument& doc) override;
    std::vector<std::string> LockedColumns() const override;
    std::string GridOrderText() const override;
    void CloseSources() override;
    OrdersLevelOptions Options() const;
    void ClearTotals();
    // The print of the customers-by-subgroup level on the feature's stored report "Планиране".
    void PrintPlanning();
    bool RowValue(const char* field, std::string& out);

    std::unique_ptr<data::MemTable> stock_;
    std::unique_ptr<data::Query> second_;
    std::unique_ptr<data::MemTable> needs_;
    LevelQuery shownQuery_;
    bool colouredFill_ = false; // the table on hand was filled with its colours
};

} // namespace analysis
