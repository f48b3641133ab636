// The sales and purchases analysis window: a period, a grouping and options; the analysis table
// of the period comes from the server once per period and is read level by level through the
// window's local SQL. A drill-down window.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/SalesDrillDownWindow.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"

namespace analysis {

class TInteraktivProd_frm : public SalesDrillDownWindow {
public:
    explicit TInteraktivProd_frm(ui::Component* owner);

    // Top panel: the refresh and the pre-filter.
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2}; // "Рефреш"
    ui::GroupBox GroupBox6{this, "GroupBox6", &Panel2};
    ui::CheckBox CB_PredFil{this, "CB_PredFil", &GroupBox6};
    ui::RadioGroup RG_PredFil{this, "RG_PredFil", &GroupBox6};
    ui::Edit Edit_PredFil{this, "Edit_PredFil", &GroupBox6};
    ui::Label Label_PredFil{this, "Label_PredFil", &GroupBox6};
    ui::CheckBox CB_Fil_Plateno{this, "CB_Fil_Plateno", &GroupBox6};
    // Second panel: the options.
    ui::RadioGroup RG_Broia4{this, "RG_Broia4", &Panel3};
    ui::CheckBox CheckBox1{this, "CheckBox1", &Panel3};
    ui::CheckBox Partidi{this, "Partidi", &Panel3};
    ui::CheckBox CB_Plateno{this, "CB_Plateno", &Panel3};
    ui::ComboBox ComboBox_Plateni{this, "ComboBox_Plateni", &Panel3};
    ui::CheckBox CB_Mesec{this, "CB_Mesec", &Panel3};
    ui::CheckBox CB_MDDS{this, "CB_MDDS", &Panel3};
    ui::CheckBox CB_StKolMes{this, "CB_StKolMes", &Panel3};
    ui::CheckBox CB_Kol{this, "CB_Kol", &Panel3};
    ui::CheckBox CB_PrKol{this, "CB_PrKol", &Panel3};
    ui::CheckBox CB_PrSuma{this, "CB_PrSuma", &Panel3};
    ui::CheckBox CB_PrOtstypka{this, "CB_PrOtstypka", &Panel3};
    ui::CheckBox CBData{this, "CBData", &Panel3};
    ui::ComboBox ComboBox_Data{this, "ComboBox_Data", &Panel3};
    ui::CheckBox CB_Kol2{this, "CB_Kol2", &Panel3};
    ui::CheckBox CB_Arhiv{this, "CB_Arhiv", &Panel3};
    // The totals panel's discount, profit and CSV export.
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Edit EOtstypka{this, "EOtstypka", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Edit EPe4alba{this, "EPe4alba", &Panel1};
    ui::SpeedButton CsvBtn{this, "CsvBtn", &Panel1};

    // State (the documented fields).
    std::string Order_List, Fil_Skl, Fil_Port, Doc;
    int Vid = -1, FeatureNo = 0, AnNivo = 0, AnNivoDt = 0;
    int TekAnNivo = 0, TekAnNivoDt = 0;
    bool Contr = true, DaSeSortira = true, FLPodelenie = false, FLS4et = true;
    bool FlPotr = false, FlSklad = false, Part = false;

    void SetVidSpr(const std::string& value);
    std::string GetVidSpr() const;

    void FormShow();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift) override;
    void RGVidClick();
    // A double click on a total (and "Изчистване на филтрите"): the next request starts anew.
    void ESumaDblClick();
    void SpeedButton1Click() override;
    void ESumaClick();
    void BdateKeyPress(ui::Component& sender, char32_t& key);
    void BdateExit(ui::Component& sender);
    void BdateDblClick(ui::Component& sender);
    void BdateChange();
    void PartidiClick();
    void CheckBox1Click();
    void CBDataClick();
    void CB_Fil_PlatenoClick();
    void CB_PredFilClick();
    void RG_PredFilClick();
    void Edit_PredFilDblClick();
    void Edit_PredFilExit();
    void DBGrid1TitleClick(int col) override;
    // "Печат": the print of the level (at the purchases' grouping 29 the incoming-control
    // journal).
    void BitBtn1Click();
    // "Изход във файл": the codes and quantities of the level.
    void N10Click();

    bool BuildLevel(const std::string& order, bool reset) override;
    void ApplyRowSelection() override;

    // The loaded analysis table (empty until the first request).
    data::MemTable& AnalysisRows() { return *table_; }

private:
    struct PanelExtent {
        int width = 0, height = 0;
    };
    PanelExtent BuildTopPanel();
    PanelExtent BuildSettingsPanel();
    PanelExtent BuildTotalsPanel();
    void PlacePanels(const PanelExtent& top, const PanelExtent& settings, const PanelExtent& sums);
    void BindEvents();
    void ReadUserRestrictions();

    void RequestStarts() override;
    bool TableStale(const common::TypedPeriod& period) override;
    bool FillTable(const common::TypedPeriod& period) override;
    void BeforeNewLevel() override;
    std::string GroupingEntryOf(int grouping) const override;
    void AfterRequest() override;
    void AfterLevel() override;
    void BackToGrouping(int grouping, int mask) override;
    void AfterBackLevel() override;
    bool ItemServes(const DrillMenuItem& item) const override;
    std::string GridOrderText() const override;

    LevelOptions Options() const;
    bool QuantityFlag() const;
    void ClearTotals() override;
    void TakeTotals(LevelQuery& q) override;
    void ShowDiscount();

    bool withContract_ = false;
};

} // namespace analysis
