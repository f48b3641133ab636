// The receivables and payables analysis window: a period, a grouping, the days and paid
// filters; the analysis table of the period comes from the server once per period and is read
// level by level through the window's local SQL; selected rows drill into the next level and a
// button goes back. The accounts and the monthly schedule are tables of their own (MT_Mesec).
#pragma once
#include <memory>
#include <string>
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

class TInteraktivZadal_frm : public ui::Form {
public:
    explicit TInteraktivZadal_frm(ui::Component* owner);
    ~TInteraktivZadal_frm() override;

    // Top panel.
    ui::Panel Panel2{this, "Panel2"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel2};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::RadioGroup RGVid{this, "RGVid", &Panel2};
    ui::RadioGroup RG_Plateni{this, "RG_Plateni", &Panel2};
    ui::Label Label3{this, "Label3", &Panel2};
    ui::ComboBox ComboBox1{this, "ComboBox1", &Panel2};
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
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel3};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel3};
    // The level.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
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
    std::string titl, SS;
    int Vid = -1, FeatureNo = 0, TekSp = -1, RazpolStr = 0;
    bool AScrool = true;
    std::string BData = "01.01.2000", EData = "31.12.1999";
    DrillHistory History;
    AnalysisGridBehaviour GridBehaviour{DBGrid1, 0};
    DocumentCommandServices Commands = ProgramDocumentServices();

    // "Вземания" receivables (kind 2, 3109), "Задължения" payables (kind 1, 3110).
    void SetVidSpr(const std::string& value);

    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void BitBtnSprClick();
    void RGVidClick();
    void SBBackClick();
    void SpeedButton4Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void DBGrid1ClickCell();
    void DBGrid1TitleClick(ui::Component& sender, int col);
    void DBGrid1DblClick();
    void BitBtn1Click();
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N8Click();
    void N9Click();

    // Builds and shows the level of TekSp under the history's condition, with the order text
    // ("Order By ...") or the grouping's own. False (the grid cleared, the message shown) when it
    // cannot run.
    bool BuildLevel(const std::string& order, bool reset);
    void ApplyRowSelection();

    data::MemTable& AnalysisRows() { return *table_; }
    data::Query& Level() { return *level_; }
    int Fills() const { return fills_; }

private:
    void BuildPanels();
    void BindEvents();
    bool FillTable();
    void ShowPaidFilter();
    void AfterLevelCaptions();
    std::string GridOrderText() const;
    bool CurrentRowDocument(AnalysisDocument& doc);

    std::unique_ptr<data::MemTable> table_, levelTable_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> level_;
    int fills_ = 0;
    int shownGrouping_ = -1;
};

} // namespace analysis
