// The report designer's window on one report definition: three language grids of one shape, the
// hidden token grid, the cell editor and its tools, the structure and size commands.
#pragma once
#include "designer/BorderTable.h"
#include "designer/GridStructure.h"
#include "designer/ReportGridWindow.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/RichGrid.h"

namespace designer {

class TNast_GS : public ReportGridWindow {
public:
    explicit TNast_GS(ui::Component* owner);

    ui::Panel Panel2{this, "Panel2"};
    ui::Button B_nast{this, "B_nast", &Panel2};
    ui::Button B_Save{this, "B_Save", &Panel2};
    ui::Button Button1{this, "Button1", &Panel2};
    ui::Button Button2{this, "Button2", &Panel2};
    ui::SpeedButton BG{this, "BG", &Panel2};
    ui::SpeedButton ENG{this, "ENG", &Panel2};
    ui::SpeedButton Alt{this, "Alt", &Panel2};

    ui::Panel Panel1{this, "Panel1"};
    ui::Label LKl{this, "LKl", &Panel1};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Panel1};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &Panel1};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel1};
    ui::SpeedButton SpeedButton4{this, "SpeedButton4", &Panel1};
    ui::SpeedButton SpeedButton6{this, "SpeedButton6", &Panel1};
    ui::SpeedButton SpeedButton7{this, "SpeedButton7", &Panel1};
    ui::SpeedButton SpeedButton5{this, "SpeedButton5", &Panel1};
    ui::SpeedButton SpeedButton9{this, "SpeedButton9", &Panel1};
    ui::SpeedButton SpeedButton10{this, "SpeedButton10", &Panel1};
    ui::SpeedButton SpeedButton11{this, "SpeedButton11", &Panel1};
    ui::SpeedButton SpeedButton12{this, "SpeedButton12", &Panel1};
    ui::SpeedButton SpeedButton13{this, "SpeedButton13", &Panel1};
    ui::SpeedButton SpeedButton14{this, "SpeedButton14", &Panel1};
    ui::SpeedButton SpeedButton15{this, "SpeedButton15", &Panel1};
    ui::ComboBox FontName{this, "FontName", &Panel1};
    ui::ComboBox FontSize{this, "FontSize", &Panel1};
    ui::RichEdit RichEdit1{this, "RichEdit1", &Panel1};
    ui::SpeedButton SpeedButton8{this, "SpeedButton8", &Panel1};
    ui::SpeedButton SpeedButton16{this, "SpeedButton16", &Panel1};
    // "Данни за проекта": the contract designer's label cells; hidden in the ordinary designer.
    ui::SpeedButton SpeedButton17{this, "SpeedButton17", &Panel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};

    ui::RichGrid AdvStringGrid_Gb{this, "AdvStringGrid_Gb"};
    ui::RichGrid AdvStringGrid_Alt{this, "AdvStringGrid_Alt"};
    ui::RichGrid AdvStringGrid2{this, "AdvStringGrid2"};

    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem NR{this, "NR", "Добавя ред"};
    ui::MenuItem DR{this, "DR", "Изтрива ред"};
    ui::MenuItem N2{this, "N2", "Променя размера на ред"};
    ui::MenuItem NC{this, "NC", "Добавя колона"};
    ui::MenuItem DC{this, "DC", "Изтрива колона"};
    ui::MenuItem N3{this, "N3", "Променя размера на колона"};
    ui::MenuItem N1{this, "N1", "Събира клетки"};
    // The hidden "File" menu's one item, reached only by Ctrl+I.
    ui::MenuItem SavetoCSV1{this, "SavetoCSV1", "Load from file"};

    // Takes the definition into the four grids and the border table.
    void SetDefinition(ReportDefinition definition);
    // The contract designer (TNast_DOG, 3/955/9555): label cells, and every report it keeps is
    // a contract report (kind 10); a report without a row is "НОВА".
    void SetContractDesigner();
    bool ContractDesigner() const { return contract_; }
    // The border rows as the window holds them now.
    std::vector<BorderRow>& Tb_Border() { return borders_; }

    // The language grid whose button is down.
    ui::RichGrid& ActiveGrid();
    DesignerGrids Grids();
    // Report numbers 1..100 are standard reports: editable only with setting (3, 310, 0, 101).
    bool CanEdit() const;
    // Popup menu and sizing by mouse as CanEdit says; on every activation.
    void ApplyEditPermission();

    // "Данни за справката" on the number, name and kind; OK takes them, and either way the
    // caption shows the name and the edit permission is applied again.
    void B_nastClick();
    void GridSelectCell(ui::RichGrid& grid, int col, int row);
    // The colour dialog on the editor's selection colour; OK gives the selection the chosen one.
    void SpeedButton4Click();
    void SpeedButton8Click();
    // "Формула": the editor's text checked as a formula; its postfix tokens into the token cell
    // and the text into the cell of all three grids, or the checker's message and no change.
    void SpeedButton16Click();
    // "Данни за проекта": the current cell becomes a label cell, ":Label:c:r:" and the editor's
    // text as its caption; the editor keeps the caption.
    void SpeedButton17Click();
    // "Запис": operands and cell levels from the token grid, then the definition to the server;
    // a report without a number asks it first.
    void B_SaveClick();
    void ShowLanguage(ui::SpeedButton& button);
    void NRClick();
    void DRClick();
    void NCClick();
    void DCClick();
    void N1Click();
    void N2Click();
    void N3Click();
    void PopupMenu1Popup();
    // The shown grid as an XLSX file under a name the user gives.
    void XlsBtnClick();
    // A grid file into the three language grids, each token cell emptied; a file that is not a
    // grid file leaves the grids as they were.
    void SavetoCSV1Click();
    // A border tool of the table on the shown grid's selection; all three grids drawn again.
    void BorderTool(void (BorderTable::*tool)(const ui::RichGrid&));
    // Asked twice; on success the window becomes a new report, on failure it stays as it was.
    void Button2Click();

private:
    void BuildTextTools();
    void BuildButtons();
    void BuildGrids();
    void BuildPopupMenu();
    void BindKeys();
    // Runs a structure command, a refusal shown as a warning.
    template <class F> void Structure(F fn);
    // Asks for a size; 21 for anything but a whole number 1..1000.
    int AskSize(int current);

    std::vector<BorderRow> borders_;
    bool contract_ = false;
};

} // namespace designer
