// The budget window: the tree of a year's budget rows in a grid with the options of what it
// shows (names by language, months, additional sums, the month's and the accumulated result),
// the currency and rounding of the recalculation, and the popup menu that adds and deletes rows.
#pragma once
#include <memory>
#include <string>

#include "bank/BudgetGridPrint.h"
#include "bank/BudgetGridQuery.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace bank {

class TBUJET_FRM : public ui::Form {
public:
    explicit TBUJET_FRM(ui::Component* owner);

    bool SPRMODE = false;

    ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"},
        Label4{this, "Label4"};
    ui::Edit GodEd{this, "GodEd"}, MesEd{this, "MesEd"}, ValutenKurs{this, "ValutenKurs"};
    ui::CheckBox BG{this, "BG"}, ENG{this, "ENG"}, ALT{this, "ALT"};
    ui::CheckBox Mrazp{this, "Mrazp"}, ExSum{this, "ExSum"}, Nastr{this, "Nastr"};
    ui::CheckBox NoEL{this, "NoEL"}, NoSubGrp{this, "NoSubGrp"}, NoGrp{this, "NoGrp"};
    ui::CheckBox MOCh{this, "MOCh"}, MOCumCh{this, "MOCumCh"}, GOTC{this, "GOTC"};
    ui::CheckBox RndCh{this, "RndCh"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Button SpeedButton3{this, "SpeedButton3"};
    ui::Button SpeedButton2{this, "SpeedButton2"};
    ui::Button ColorSetUpBtn{this, "ColorSetUpBtn"};
    ui::Button PreviewBtn{this, "PreviewBtn"}, PrintBtn{this, "PrintBtn"};
    ui::ComboBox ValBox{this, "ValBox"};
    ui::DBGrid BJGrd{this, "BJGrd"};
    ui::PopupMenu PMenu{this, "PMenu"};
    ui::MenuItem N1{this, "N1", "Елемент"}, N2{this, "N2", "Подгрупа"}, N3{this, "N3", "Група"},
        N4{this, "N4", "Раздел"}, N5{this, "N5", "-"}, N6{this, "N6", "Изтриване"};

    std::unique_ptr<data::MemTable> BJQr, ValTbl, LangTbl;
    std::string MAR[4][12];
    double ValKoef = 1;
    std::string RMask;
    bool RefreshFlag = false, FullRefresh = false, ExitFl = false, ValExFl = false, VR = false;
    int LastCol = 0, LastRow = 0;
    // The grid print's settings (an empty title: the company and the year).
    BudgetGridPrintSettings PrintSettings;
    // The widths the user gave the monthly budget and the additional-sum columns.
    int BW = 70, DW = 70;
    std::string Firma;

    void FormCreate();
    void FormShow();
    // The rebuild request of the year edit, shared by the month, the options and every change.
    void GodEdExit(ui::Component& Sender);
    void LanguageClick(ui::CheckBox& Sender);
    void BJRefresh(int God, int Month);
    void PMenuPopup();
    void AddRow(int Kind);
    void DeleteRow();
    void EditRow();
    void ValBoxChange();
    void ValutenKursExit();
    void RndChClick();
    // "Запис във фаил ...": the grid as a spreadsheet, document, HTML or CSV file.
    void SpeedButton2Click();
    // A monthly column the user resized gives its width to the columns of its kind.
    void BJGrdColumnResize(int Col);
    // The grid's print preview and its print settings.
    void PreviewBtnClick();
    void PrintBtnClick();
    void CheckKeyPress(ui::CheckBox& Box, char32_t& Key);

    BudgetGridOptions Options() const;

private:
    void OpenGrid();
    void LayOutGrid(int god, int month);
    std::string LangText(int row, const std::string& field) const;
};

// Registers the window under its feature target (3/955/9551 with SPRMODE, 4/950/951).
void RegisterBudgetWindow();

} // namespace bank
