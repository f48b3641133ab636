// The sales and purchases analysis window: a period, a grouping and options; the analysis table
// of the period comes from the server once per period and is read level by level through the
// window's local SQL; selected rows drill into the next level and a button goes back.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/DrillHistory.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace analysis {

class TInteraktivProd_frm : public ui::Form {
public:
    explicit TInteraktivProd_frm(ui::Component* owner);
    ~TInteraktivProd_frm() override;

    // Top panel.
    ui::Panel Panel2{this, "Panel2"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel2};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::RadioGroup RGVid{this, "RGVid", &Panel2};
    ui::SpeedButton SBBack{this, "SBBack", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2};
    ui::BitBtn BitBtnSpr{this, "BitBtnSpr", &Panel2};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Panel2};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel2};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel2};
    ui::Label LFil{this, "LFil", &GroupBox2};
    ui::GroupBox GroupBox6{this, "GroupBox6", &Panel2};
    ui::CheckBox CB_PredFil{this, "CB_PredFil", &GroupBox6};
    ui::RadioGroup RG_PredFil{this, "RG_PredFil", &GroupBox6};
    ui::Edit Edit_PredFil{this, "Edit_PredFil", &GroupBox6};
    ui::Label Label_PredFil{this, "Label_PredFil", &GroupBox6};
    ui::CheckBox CB_Fil_Plateno{this, "CB_Fil_Plateno", &GroupBox6};
    // Second panel: the level's settings and the options.
    ui::Panel Panel3{this, "Panel3"};
    ui::Label Label7{this, "Label7", &Panel3};
    ui::Label Label8{this, "Label8", &Panel3};
    ui::Label Label9{this, "Label9", &Panel3};
    ui::Label Label10{this, "Label10", &Panel3};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Panel3};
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
    // The level.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    // The totals panel.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Edit ESuma{this, "ESuma", &Panel1};
    ui::Label Label4{this, "Label4", &Panel1};
    ui::Edit EDDS{this, "EDDS", &Panel1};
    ui::Label Label5{this, "Label5", &Panel1};
    ui::Edit EObshto{this, "EObshto", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Edit EKol{this, "EKol", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1};
    ui::Edit EKol2{this, "EKol2", &Panel1};
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Edit EOtstypka{this, "EOtstypka", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Edit EPe4alba{this, "EPe4alba", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};
    ui::SpeedButton CsvBtn{this, "CsvBtn", &Panel1};
    // The grid's popup menu.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на  документа"};
    ui::MenuItem N4{this, "N4", "Сторниране на документа"};
    ui::MenuItem N5{this, "N5", "Извличане на документа"};
    ui::MenuItem N6{this, "N6", "Активни колони"};
    ui::MenuItem N11{this, "N11", "Нулиране на подреждането на колоните"};
    ui::MenuItem N8{this, "N8", "Картотека"};
    ui::MenuItem N10{this, "N10", "Изход във файл"};

    // State (the documented fields).
    std::string ISession, Table_Name, Order_List, SS, titl, Fil_Skl, Fil_Port, Doc;
    int Vid = -1, FeatureNo = 0, AnNivo = 0, AnNivoDt = 0, TekSp = -1, OldSp = -1;
    int TekAnNivo = 0, TekAnNivoDt = 0, RazpolStr = 0;
    bool Contr = true, AScrool = true, DaSeSortira = true, FLPodelenie = false, FLS4et = true;
    bool FlPotr = false, FlSklad = false, Part = false;
    std::string BData = "01.01.2000", EData = "31.12.1999";
    DrillHistory History;
    // Captions, column settings, footer and search of the level's grid.
    AnalysisGridBehaviour GridBehaviour{DBGrid1, 0};
    // The other subsystems' services the row commands call.
    DocumentCommandServices Commands = ProgramDocumentServices([this] { return table_.get(); });

    void SetVidSpr(const std::string& value);
    std::string GetVidSpr() const;

    void FormShow();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void BitBtnSprClick();
    void RGVidClick();
    void SBBackClick();
    void SpeedButton4Click();
    void ESumaDblClick();
    void SpeedButton3Click();
    // Search ("Търсене", Ctrl+F) asks for a text and finds its first cell in the grid; F3 the
    // next one.
    void SpeedButton2Click();
    void Sledvasht1Click();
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
    void DBGrid1ClickCell();
    void DBGrid1TitleClick(ui::Component& sender, int col);
    // "Активни колони" and "Нулиране на подреждането на колоните".
    void N6Click();
    void N11Click();
    // "Печат": the print of the level (at the purchases' grouping 29 the incoming-control
    // journal).
    void BitBtn1Click();
    // The row commands: the document's print (also a double click), entries, reversal and
    // extraction at grouping 0; the catalogue at 3, 4 and 5; the file of codes and quantities.
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N8Click();
    void N10Click();
    void DBGrid1DblClick();

    // Builds and shows the level of TekSp under the history's condition; the order text
    // ("Order By ...") replaces the default order. False (the grid cleared, the message shown)
    // when it cannot run.
    bool BuildLevel(const std::string& order, bool reset);
    // The selected rows of the level on screen as the pending condition.
    void ApplyRowSelection();

    // The loaded analysis table (empty until the first request) and the level on screen.
    data::MemTable& AnalysisRows() { return *table_; }
    data::Query& Level() { return *level_; }
    // How many times the analysis table was requested from the server.
    int Fills() const { return fills_; }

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

    bool FillTable();
    LevelOptions Options() const;
    bool QuantityFlag() const;
    void ShowOptions();
    void ClearTotals();
    void AfterLevelCaptions();
    std::string PeriodIso(const ui::MaskEdit& field) const;
    std::string GridOrderText() const;

    std::unique_ptr<data::MemTable> table_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> level_, totals_;
    bool withContract_ = false;
    int fills_ = 0;
    int shownGrouping_ = -1; // the grouping of the level in the grid
};

} // namespace analysis
