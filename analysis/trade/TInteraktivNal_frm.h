// The stock availability analysis window: a period, a grouping, the type and quantity
// conditions; the stock table of the period comes from the server once per period and is read
// level by level through the window's local SQL; selected rows drill into the next level, a
// button goes back, a price list values the materials, and the cross table shows the materials
// by warehouses.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/DrillHistory.h"
#include "analysis/trade/StockLevels.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace analysis {

class TInteraktivNal_frm : public ui::Form {
public:
    explicit TInteraktivNal_frm(ui::Component* owner);
    ~TInteraktivNal_frm() override;

    // Top panel: the period, the groupings, the conditions and the buttons.
    ui::Panel Panel2{this, "Panel2"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel2};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::RadioGroup RGVid{this, "RGVid", &Panel2};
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
    ui::BitBtn BitBtnSpr{this, "BitBtnSpr", &Panel2};
    ui::SpeedButton SBBack{this, "SBBack", &Panel2};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Panel2};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel2};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Panel2};
    ui::SpeedButton CenListaBnt{this, "CenListaBnt", &Panel2};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel2};
    ui::Label LFil{this, "LFil", &GroupBox2};
    ui::Label Label7{this, "Label7", &Panel2};
    ui::Label Label8{this, "Label8", &Panel2};
    ui::Label Label9{this, "Label9", &Panel2};
    ui::Label Label10{this, "Label10", &Panel2};
    // The level.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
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
    // The grid's popup menu.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на  документа"};
    ui::MenuItem N6{this, "N6", "Активни колони"};
    ui::MenuItem N11{this, "N11", "Нулиране на подреждането на колоните"};
    ui::MenuItem N8{this, "N8", "Картотеки"};

    // State (the documented fields).
    std::string ISession, Titl, IDSkl, IDMat;
    std::string DataB = "01.01.2000", DataE = "01.01.2000";
    int TekSp = -1, OldSp = -1;
    bool ZaivKol = false, AScrool = true, PokaziSumi = true;
    std::vector<std::string> FilSkl; // the user's warehouses; empty: every one
    std::string PriceList;           // the list the material level is valued by
    DrillHistory History;
    AnalysisGridBehaviour GridBehaviour{DBGrid1, 3105};
    // The other subsystems' services the row commands call.
    DocumentCommandServices Commands = ProgramDocumentServices();

    void SetTitl(const std::string& caption);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void BitBtnSprClick();
    void SBBackClick();
    void RGVidClick();
    void FilterBoxClick(ui::CheckBox& clicked);
    void SpeedButton1Click();
    void SpeedButton3Click();
    void CenListaBntClick();
    void BitBtn1Click();
    void N8Click();
    // At the documents level: the posted document's print and its entries.
    void N1Click();
    void N2Click();
    void ApplyRowSelection();

    // The loaded stock table and the level on screen.
    data::MemTable& StockRows() { return *table_; }
    data::DataSet* Level();
    int Fills() const { return fills_; }
    StockLevelOptions Options() const;

private:
    int BuildTopPanel();
    void BuildTotalsPanel();
    void BindEvents();
    void ReadUserRestriction();
    bool FillTable(core::DateTime from, core::DateTime to);
    bool FillPrices(const std::string& list);
    bool BuildLevel(const std::string& order, bool reset);
    bool BuildDocuments();
    void ShowLevel(data::DataSet& level);
    void ClearTotals();
    void FilterVisibility();
    void DocumentsItem();
    std::string GridOrderText() const;

    std::unique_ptr<data::MemTable> table_, cross_, docs_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> level_, totals_;
    int fills_ = 0;
    int shownLevel_ = -1;
};

} // namespace analysis
