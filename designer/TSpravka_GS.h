// The report viewer's window on one report definition: the three language grids, the hidden
// token grid and the bottom panel of unit, decimals, correction, print and export.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "designer/GridPrint.h"
#include "designer/ReportGridWindow.h"
#include "designer/posting/FormulaLists.h"
#include "designer/posting/Interpretator.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RichGrid.h"

namespace designer {

// The period a report is calculated for.
struct ViewerPeriod {
    core::DateTime DataB, DataE;
};

// The period by the report's kind: 0 from 1 January of the current year (midnight) to now; 1
// asked with the period dialog; 2 one date asked, from 1 January of its year; any other kind
// (10 and above are opened without a question) as kind 0. nullopt when the question is
// cancelled: the report is then not calculated.
std::optional<ViewerPeriod> AskViewerPeriod(int kind);

class TSpravka_GS : public ReportGridWindow {
public:
    explicit TSpravka_GS(ui::Component* owner);

    // The contract variant's header; hidden here.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Label L_Dog{this, "L_Dog", &Panel1};
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Label L_Obekt{this, "L_Obekt", &Panel1};
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Label L_Klient{this, "L_Klient", &Panel1};

    ui::Panel Panel2{this, "Panel2"};
    ui::Button Button1{this, "Button1", &Panel2};
    ui::Button Button2{this, "Button2", &Panel2};
    ui::RadioGroup RadioGroup1{this, "RadioGroup1", &Panel2};
    ui::Label Label4{this, "Label4", &Panel2};
    ui::Edit SpinEdit1{this, "SpinEdit1", &Panel2};
    ui::Label Label5{this, "Label5", &Panel2};
    ui::CheckBox CB_Promqna{this, "CB_Promqna", &Panel2};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel2};
    ui::SpeedButton BG{this, "BG", &Panel2};
    ui::SpeedButton ENG{this, "ENG", &Panel2};
    ui::SpeedButton Alt{this, "Alt", &Panel2};

    ui::RichGrid AdvStringGrid_GB{this, "AdvStringGrid_GB"};
    ui::RichGrid AdvStringGrid_Alt{this, "AdvStringGrid_Alt"};
    ui::RichGrid AdvStringGrid2{this, "AdvStringGrid2"};

    std::string Dog;
    core::DateTime DataB, DataE;

    // Takes the definition into the three language grids and the token grid.
    void SetDefinition(ReportDefinition definition);
    // The language grid whose button is down.
    ui::RichGrid& ActiveGrid();
    void ShowLanguage(ui::SpeedButton& button);
    // A cell's hint: its text as typed in the definition, the formula of a formula cell.
    std::string CellHint(int col, int row) const;
    // The breakdown of a formula cell's formula in the modal info window; nothing for a caption.
    void ShowCellInfo(int col, int row);
    // The decimals of SpinEdit1: a whole number 0..40, 2 for anything else.
    int Decimals() const;

    static constexpr int kMaxDecimals = 40;

    // The values of the report's operands, then every formula cell calculated: first the cells
    // no other cell's level names, then the cells with references by level; the values written
    // into the three grids. False, with the message shown, when the account terms could not
    // be calculated: the report is not shown.
    bool Popylva_TB_Stoin();

    // All formula cells again in the chosen unit and decimals, rounded upwards, from the values
    // table as it is (no term is calculated again); "хил. лв." hides the decimals.
    void RadioGroup1Click();

    // A corrected cell: its value into its values row by the unit, its own name as its formula,
    // the cells of a higher level calculated again. A cell without a values row keeps the text
    // in the edited grid only.
    void Correct(int col, int row, const std::string& text);

    // The workbook of the shown report: the Bulgarian grid's cells and looks with the visible
    // grid's texts, each formula cell as a spreadsheet formula (an account-term formula as its
    // shown value), a caption with ":" kept as text through CONCATENATE, the borders. An existing
    // file of the name is replaced; opened through the desktop when asked. Throws core::Error
    // when it cannot be written.
    void SaveToXml(const std::string& fileName, bool openInExcel);
    // Asks the file's name and saves it opened.
    void XlsBtnClick();
    // The automatic workbook of an opening: "GS" + ID + "_USR" + user + "_" + ddMMyyyy_HHnn +
    // ".xlsx" in the per-user output folder, and a copy into the folder of setting (3, 315, 1, 6)
    // when (3, 315, 1, 5) is on; an existing file is never replaced. A missing copy folder is
    // named once; other failures leave the report shown.
    void SaveAutomaticFile();
    // How a saved workbook is opened (the desktop's default program).
    std::function<void(const std::string& path)> OpenFile;

    // The page "Настройка печат" set for this report's prints.
    GridPrintSetup PrintSetup;
    // Takes the report's kept set-up from setups and keeps each new one there; none: the set-up
    // holds for this window only.
    void KeepPrintSetups(std::shared_ptr<ReportPrintSetups> setups);

    ValuesTable Tb_Stoinost;
    std::vector<BorderRow> Tb_Border;
    std::vector<AKletka> Tb_Kletka;

private:
    std::shared_ptr<ReportPrintSetups> printSetups_;
    // The value of a firm-data keyword (DATAB, FIRMANAME, ...); empty when the firm has none.
    std::string FirmValue(const std::string& keyword) const;
    // The postfix tokens of the token grid's cell; empty when it has none.
    std::vector<std::string> Tokens(int col, int row) const;
    // Calculates the cell in leva and thousands; the value in leva into the three grids, both
    // into the cell's values row when it has one.
    void CalcCell(Interpretator& in, int col, int row);
    // The text replaces the cell's text in the three grids, its look kept.
    void ShowValue(int col, int row, const std::string& text);
    // A result as shown: "0" empty, a number rounded upwards to the decimals.
    static std::string Shown(const std::string& value, const std::string& mask);
    std::string Mask() const;
};

} // namespace designer
