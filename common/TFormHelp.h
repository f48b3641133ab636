// The pick-list window: the rows of a catalogue or of a prepared dataset in a grid, narrowed by a
// search text, positioned by a code, with the catalogue itself, a print and an export at hand.
// The launcher (common/HelpList.h) creates, fills, shows and frees it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace common {

// Caption "PELVA '98" until the launcher sets its own; client area 327 x 325; centred on the
// main window; key preview on. Letters act as the buttons' accelerators in both alphabets: К/K
// "Картотека", В/W "Всички", Х/X closes, Т/T "Търсене", И/I "Иди на"; F5 maximises and restores;
// Esc closes.
class TFormHelp : public ui::Form {
public:
    explicit TFormHelp(ui::Component* owner);
    ~TFormHelp() override;

    // The rows the grid shows (the search deletes from these only) and all rows of the list.
    data::MemTable CDSHelp;
    std::unique_ptr<data::MemTable> AllCDS;

    ui::Panel AdvPanel1{this, "AdvPanel1"};
    ui::BitBtn ExitBtn{this, "ExitBtn", &AdvPanel1};
    ui::BitBtn IdiNaBitBtn{this, "IdiNaBitBtn", &AdvPanel1};
    ui::BitBtn AllBitBtn{this, "AllBitBtn", &AdvPanel1};
    ui::BitBtn SearchBitBtn{this, "SearchBitBtn", &AdvPanel1};
    ui::BitBtn KartBitBtn{this, "KartBitBtn", &AdvPanel1};
    ui::SpeedButton PrintBtn{this, "PrintBtn", &AdvPanel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &AdvPanel1};
    ui::BitBtn OkBtn{this, "OkBtn", &AdvPanel1};
    ui::DBGrid HelpDbGrid{this, "HelpDbGrid"};

    // The catalogue's feature triple (rights and the "Картотека" button) and its caption.
    int t1 = 0, t2 = 0, t3 = 0;
    std::string WinName;
    // The alias as the caller gave it ("FBDATA", "DBKart", "Temp", "LocalCDS", maybe "@...").
    std::string AAlias;
    // The statement the rows came from and the values bound to it; "Картотека" runs it again.
    std::string AllSQL;
    SqlValues AllParams;
    // The value the list was positioned on when it opened.
    std::string SPosi;
    // Whether the grid shows its title row, and the alignment of each grid column (left when
    // none is given); the print and the export follow them.
    bool TitleRow = false;
    std::vector<ui::TextAlignment> ColumnAlignment;

    void FormShow();
    void FormActivate();
    // A width of 320 or less becomes 320, a height of 350 or less 350.
    void FormResize();
    void FormKeyDown(ui::Component& Sender, int& Key, ui::ShiftState Shift);
    void FormKeyPress(ui::Component& Sender, char32_t& Key);
    void HelpDBGridDblClick();
    // The rows are ordered by the field of the clicked grid column (0-based).
    void HelpDBGridTitleClick(int Column);
    void SearchBitBtnClick();
    void AllBitBtnClick();
    void IdiNaBitBtnClick();
    void btnNewClick();
    void XlsBtnClick();
    void PrintBtnClick();
    void ExitBtnClick();

    // CDSHelp gets every row of AllCDS again (its order kept), first row; a non-empty key
    // positions on the first row whose KF (or, without KF first, Shiff) starts with it.
    void ShowAllRows(const std::string& Key);
    // Asks a search text and keeps the rows with a text field that contains it (without regard
    // to case); an empty text leaves the list as it is.
    void SearchPickList();
    // Asks a code and goes to the first row whose KF starts with it.
    void GoToPickListKey();

    // The field of each grid column, in grid order.
    std::vector<std::string> ShownFields() const;
    // The title of grid column i (its field name when none was given).
    std::string ColumnTitle(int i) const;
    ui::TextAlignment ColumnAlignmentOf(int i) const;

private:
    // The list read again after the catalogue was left on another row.
    void RebuildFromCatalogue(const std::string& key);
};

} // namespace common
