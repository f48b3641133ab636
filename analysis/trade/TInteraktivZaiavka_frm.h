// The orders analysis window ("Анализ на Заявките"), customer orders (610) or supplier orders
// (710): the order lines of a period come from the server once per period and are read level by
// level through the window's local SQL, with the state of the orders as a fixed condition, the
// stock at the end date joined at the goods level, row colours and the order commands.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/DrillHistory.h"
#include "analysis/trade/OrdersGroupings.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace analysis {

class TInteraktivZaiavka_frm : public ui::Form {
public:
    explicit TInteraktivZaiavka_frm(ui::Component* owner);
    ~TInteraktivZaiavka_frm() override;

    // Top panel: period, groupings, history buttons, filters and options.
    ui::Panel Panel2{this, "Panel2"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel2};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::RadioGroup RGVid{this, "RGVid", &Panel2};
    ui::RadioGroup RGDoc{this, "RGDoc", &Panel2};
    ui::BitBtn BitBtnSpr{this, "BitBtnSpr", &Panel2};
    ui::SpeedButton SBBack{this, "SBBack", &Panel2};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5", &Panel2};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Panel2};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel2};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel2};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel2};
    ui::Label LFil{this, "LFil", &GroupBox2};
    ui::CheckBox CB_Org{this, "CB_Org", &Panel2};
    ui::CheckBox CBColor{this, "CBColor", &Panel2};
    ui::CheckBox CB_Nal{this, "CB_Nal", &Panel2};
    ui::Label Label13{this, "Label13", &Panel2};
    ui::Edit Edit_Skl{this, "Edit_Skl", &Panel2};
    ui::CheckBox Partidi{this, "Partidi", &Panel2};
    ui::CheckBox CB_Filtar{this, "CB_Filtar", &Panel2};
    ui::CheckBox CB_Filtar_text{this, "CB_Filtar_text", &Panel2};
    ui::Edit Edit_Kod{this, "Edit_Kod", &Panel2};
    // The level's settings.
    ui::Panel Panel3{this, "Panel3"};
    ui::Label Label7{this, "Label7", &Panel3};
    ui::Label Label8{this, "Label8", &Panel3};
    ui::Label Label9{this, "Label9", &Panel3};
    ui::Label Label10{this, "Label10", &Panel3};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Panel3};
    // The level.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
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
    // The grid's popup menu.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на  документа"};
    ui::MenuItem N3{this, "N3", "Пускане в производство (Лимитиране)"};
    ui::MenuItem N7{this, "N7", "Фактуриране"};
    ui::MenuItem N4{this, "N4", "Активни колони"};
    ui::MenuItem N10{this, "N10", "Нулиране на подреждането на колоните"};
    ui::MenuItem N12{this, "N12", "Сторниране"};
    ui::MenuItem N9{this, "N9", "Изпълнение на заявката"};
    ui::MenuItem N6{this, "N6", "Картотека"};
    ui::MenuItem N13{this, "N13", "-"};
    ui::MenuItem N11{this, "N11", "Добавяне на партиди"};

    // State (the documented fields).
    int Vid = -1, TekSp = -1, OldSp = -1;
    std::string Titl, Tb_Zaiavka, Tb_Kol, ISession, Table_Name, Filtyr_Sklad, SS;
    // The order of the orders level that the goods level closes within (Filtar_Za).
    std::string Filtar_Za;
    bool AScrool = true, SilentFL = false;
    std::string BData = "01.01.2000", EData = "31.12.1999";
    DrillHistory History;
    AnalysisGridBehaviour GridBehaviour{DBGrid1, 3104};
    DocumentCommandServices Commands = ProgramDocumentServices();

    void SetVidSpr(const std::string& value);
    std::string GetVidSpr() const;
    // The document type of the window's orders: 610 or 710.
    int DocumentType() const { return Vid == 2 ? 710 : 610; }

    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void BitBtnSprClick();
    void SBBackClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton2Click();
    void RGVidClick();
    void RGDocClick();
    void CB_NalClick();
    void CB_FiltarClick(ui::CheckBox& clicked);
    void DBGrid1ClickCell();
    void DBGrid1TitleClick(int col);
    // The colour of a data row of the level (0-based): its NevColor at groupings 0 and 4 with
    // "Оцветяване" checked; clDefault otherwise.
    ui::Color RowColour(int row);
    // The row commands, the protocol 9713 and the print of the level.
    void N1Click();
    void N2Click();
    void N3Click();
    void N7Click();
    void N4Click();
    void N10Click();
    void N12Click();
    void N9Click();
    void N6Click();
    void N11Click();
    void SpeedButton4Click();
    void BitBtn1Click();

    // The level of TekSp under the history's condition; false (message shown) when it fails.
    bool BuildLevel(const std::string& order);
    void ApplyRowSelection();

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
    data::Query& Level() { return *level_; }
    int Fills() const { return fills_; }
    // The bar code of a level's print at the goods level; empty when none is printed.
    std::string PrintBarcode() const;

private:
    void BuildControls();
    void BindEvents();
    bool FillTable();
    bool FillStock();
    OrdersLevelOptions Options() const;
    void ClearTotals();
    void EnableCommands();
    // The print of the customers-by-subgroup level on the feature's stored report "Планиране".
    void PrintPlanning();
    std::string GridOrderText() const;
    bool RowValue(const char* field, std::string& out);

    std::unique_ptr<data::MemTable> table_, stock_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> level_, totals_, second_;
    std::unique_ptr<data::MemTable> needs_;
    LevelQuery shownQuery_;
    int fills_ = 0;
    int shownGrouping_ = -1;
    bool colouredFill_ = false; // the table on hand was filled with its colours
};

} // namespace analysis
