// The stock availability analysis window: a period, a grouping, the type and quantity
// conditions; the stock table of the period comes from the server once per period and is read
// level by level through the window's local SQL; selected rows drill into the next level, a
// button goes back, a price list values the materials, and the cross table shows the materials
// by warehouses. A drill-down window.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/DrillDownWindow.h"
#include "analysis/trade/StockLevels.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"

namespace analysis {

class TInteraktivNal_frm : public DrillDownWindow {
public:
    explicit TInteraktivNal_frm(ui::Component* owner);

    // Top panel: the material types, the conditions and the price list.
    ui::RadioGroup RGDoc{this, "RGDoc", &Panel2};
    ui::CheckBox CB_Kol2{this, "CB_Kol2", &Panel2};
    ui::CheckBox Partidi{this, "Partidi", &Panel2};
    ui::CheckBox CB_Kol0{this, "CB_Kol0", &Panel2};
    ui::CheckBox CB_Sum0{this, "CB_Sum0", &Panel2};
    ui::CheckBox CB_Kol_Min{this, "CB_Kol_Min", &Panel2};
    ui::CheckBox CB_VOborot{this, "CB_VOborot", &Panel2};
    ui::CheckBox CB_Filtar{this, "CB_Filtar", &Panel2};
    ui::CheckBox CB_Filtar_text{this, "CB_Filtar_text", &Panel2};
    ui::Edit Edit_Kod{this, "Edit_Kod", &Panel2};
    ui::SpeedButton CenListaBnt{this, "CenListaBnt", &Panel2};
    // The totals panel.
    ui::Panel Panel1{this, "Panel1"};
    ui::GroupBox GBSums{this, "GBSums", &Panel1};
    ui::Label LAll{this, "LAll", &GBSums};
    ui::Label LNS{this, "LNS", &GBSums};
    ui::Label LPrS{this, "LPrS", &GBSums};
    ui::Label LRzS{this, "LRzS", &GBSums};
    ui::Label LKS{this, "LKS", &GBSums};
    ui::Label LSuma{this, "LSuma", &GBSums};
    ui::Edit NS{this, "NS", &GBSums};
    ui::Edit PrS{this, "PrS", &GBSums};
    ui::Edit RzS{this, "RzS", &GBSums};
    ui::Edit KS{this, "KS", &GBSums};
    ui::Label LKol{this, "LKol", &GBSums};
    ui::Edit NK{this, "NK", &GBSums};
    ui::Edit PrK{this, "PrK", &GBSums};
    ui::Edit RzK{this, "RzK", &GBSums};
    ui::Edit KK{this, "KK", &GBSums};
    ui::Label L_CS{this, "L_CS", &GBSums};
    ui::Edit CS{this, "CS", &GBSums};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};
    ui::SpeedButton CsvBtn{this, "CsvBtn", &Panel1};

    // State (the documented fields).
    std::string IDSkl, IDMat;
    std::string DataB = "01.01.2000", DataE = "01.01.2000";
    bool ZaivKol = false, PokaziSumi = true;
    std::vector<std::string> FilSkl; // the user's warehouses; empty: every one
    std::string PriceList;           // the list the material level is valued by

    void RGVidClick();
    void FilterBoxClick(ui::CheckBox& clicked);
    void SpeedButton1Click() override;
    void SpeedButton3Click() override;
    void DBGrid1TitleClick(int col) override;
    void CenListaBntClick();
    void BitBtn1Click();
    void ApplyRowSelection() override;
    bool BuildLevel(const std::string& order, bool reset) override;

    // The loaded stock table and the level on screen.
    data::MemTable& StockRows() { return *table_; }
    data::DataSet* Level() { return LevelRows(); }
    data::DataSet* LevelRows() override;
    StockLevelOptions Options() const;

private:
    int BuildTopPanel();
    void BuildTotalsPanel();
    void BindEvents();
    void ReadUserRestriction();
    bool CanRequest() override;
    bool TableStale(const common::TypedPeriod& period) override;
    bool FillTable(const common::TypedPeriod& period) override;
    bool FillStock(core::DateTime from, core::DateTime to);
    bool FillPrices(const std::string& list);
    void AfterRequest() override { PriceList.clear(); }
    void AfterLevel() override;
    void BackToGrouping(int grouping, int mask) override;
    void AfterBackLevel() override { DocumentsItem(); }
    std::string LevelName() const override;
    bool CurrentRowDocument(AnalysisDocument& doc) override;
    std::string GridOrderText() const override;
    bool BuildDocuments();
    void ShowLevel(data::DataSet& level);
    void ClearTotals();
    void FilterVisibility();
    void DocumentsItem();

    std::unique_ptr<data::MemTable> cross_, docs_;
};

} // namespace analysis
