// The realisation analysis window: what the sales documents and the transfers between
// warehouses moved out over a period, by one of eleven groupings; the realisation table of the
// period comes from the server once per period and "Без партиди" state and is read level by
// level through the window's local SQL; selected rows drill into the next level and a button
// goes back.
#pragma once
#include <memory>
#include <string>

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

class TInteraktivRealiz_frm : public ui::Form {
public:
    explicit TInteraktivRealiz_frm(ui::Component* owner);
    ~TInteraktivRealiz_frm() override;

    // Top panel.
    ui::Panel Panel2{this, "Panel2"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel2};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::RadioGroup RGVid{this, "RGVid", &Panel2};
    ui::BitBtn BitBtnSpr{this, "BitBtnSpr", &Panel2};
    ui::SpeedButton SBBack{this, "SBBack", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Panel2};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel2};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel2};
    ui::Label LFil{this, "LFil", &GroupBox2};
    // The level's settings.
    ui::Panel Panel3{this, "Panel3"};
    ui::Label Label7{this, "Label7", &Panel3};
    ui::Label Label8{this, "Label8", &Panel3};
    ui::Label Label9{this, "Label9", &Panel3};
    ui::Label Label10{this, "Label10", &Panel3};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Panel3};
    ui::CheckBox Partidi{this, "Partidi", &Panel3};
    ui::RadioGroup RG_Broia4{this, "RG_Broia4", &Panel3};
    // The level.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    // The totals.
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
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    // The grid's popup menu.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на  документа"};
    ui::MenuItem N4{this, "N4", "Сторниране на документа"};
    ui::MenuItem N5{this, "N5", "Извличане на документа"};
    ui::MenuItem N6{this, "N6", "Активни колони"};
    ui::MenuItem N9{this, "N9", "Нулиране на подреждането на колоните"};
    ui::MenuItem N8{this, "N8", "Картотека"};

    // State (the documented fields).
    std::string ISession, Table_Name, Titl, Doc;
    int TekSp = -1, RazpolStr = 0;
    bool AScrool = true, Part = false;
    std::string BData = "01.01.2000", EData = "31.12.1999";
    DrillHistory History;
    // Captions, column settings (second key part 0), search and export of the level's grid.
    AnalysisGridBehaviour GridBehaviour{DBGrid1, 0};
    DocumentCommandServices Commands = ProgramDocumentServices();

    // The caption the dispatcher gives; every level's caption starts with it.
    void SetTitl(const std::string& caption);

    void FormShow();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void BitBtnSprClick();
    void SBBackClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // "Търсене" (also Ctrl+F) and the next cell (F3).
    void SpeedButton2Click();
    void Sledvasht1Click();
    void DBGrid1ClickCell();
    void DBGrid1TitleClick(int col);
    void BitBtn1Click();
    // The row commands: at the documents level the document's print (also a double click), its
    // entries, reversal and extraction; the columns; the layouts' reset; the catalogue of the
    // warehouses (grouping 1) or the goods (grouping 2).
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N8Click();
    void N9Click();

    // Builds and shows the level of TekSp under the history's condition, ordered by the order
    // text ("Order By ...") or by the grouping's own. False (the grid cleared, the message
    // shown) when it cannot run.
    bool BuildLevel(const std::string& order, bool reset);
    // The selected rows of the level on screen as the pending condition.
    void ApplyRowSelection();

    data::MemTable& RealisationRows() { return *table_; }
    data::Query& Level() { return *level_; }
    // How many times the realisation table was requested from the server.
    int Fills() const { return fills_; }

private:
    void BuildPanels();
    void BindEvents();
    bool FillTable();
    void ClearTotals();
    void AfterLevel();
    std::string GridOrderText() const;
    bool CurrentRowDocument(AnalysisDocument& doc);

    std::unique_ptr<data::MemTable> table_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> level_, totals_;
    int fills_ = 0;
    int shownGrouping_ = -1;
};

} // namespace analysis
