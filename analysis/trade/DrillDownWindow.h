// The drill-down window of the trade analyses: a period and a grouping over the grid of the
// level on screen, the history buttons, the filter box, the popup of row commands and the window
// keys. The table of the period comes from the server once per period and is read level by
// level through the window's local SQL; selected rows drill into the next level and a button goes
// back. An analysis is data (DrillDownKind: its popup with each item's command and groupings, the
// catalogues its rows open, its groupings' count) and adds its options, the fill of its table and
// the build of its levels.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "analysis/trade/DrillHistory.h"
#include "common/PeriodOrder.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RowLayout.h"

namespace data {
class Stream;
}

namespace analysis {

// What a popup item does on the row of the level on screen.
enum class DrillCommand {
    PrintDocument, // the document's print by its type
    PrintPosted,   // the print of the posted document
    Entries,
    Reverse,
    Extract,
    Columns,      // "Активни колони"
    ResetColumns, // "Нулиране на подреждането на колоните"
    Catalogue,    // the catalogue of the grouping on the row's code
    Own,          // bound by the analysis itself
};

struct DrillMenuItem {
    const char* Name;
    const char* Caption;
    DrillCommand Command;
    // The groupings whose rows the item serves (enabled there only); empty: every grouping.
    std::vector<int> Groupings;
};

// A grouping whose rows open a catalogue on one of their fields.
struct DrillCatalogue {
    int Grouping, Catalogue;
    const char* Field;
    const char* Caption;
};

// The popup of a level whose rows are documents at `documents`: print, entries, reversal and
// extraction there, the columns, their reset (named `resetItem`) and the catalogue.
std::vector<DrillMenuItem> DocumentMenu(const std::vector<int>& documents, const char* resetItem);

struct DrillDownKind {
    const char* Name;  // the window's documented class name
    const char* Title; // its caption until the menu gives one
    std::vector<DrillMenuItem> Menu;
    std::vector<DrillCatalogue> Catalogues;
    const char* CatalogueCaption = "Картотека"; // the catalogue item where no catalogue serves
    int Groupings = 0; // the groupings whose column settings "Нулиране" clears; 0: every item
    bool SettingsPanel = true; // the level's captions on a panel under the top one
    bool LimitPeriod = true;   // a period over the analyses' limit is refused
    // The window's caption: with "->" after an empty path too, and with the level's name.
    bool EmptyPathArrow = false;
    bool LevelNameInCaption = true;
    // Back keeps the sort and order of the level left and clears the filter; else it shows the
    // level in its own order with the filter it was built with.
    bool BackKeepsSort = true;
    bool BackProgress = true; // Back shows the progress window
    bool SearchKeys = true;   // Ctrl+F searches and F3 finds the next cell
};

class DrillDownWindow : public ui::Form {
    // First, so that the controls below can take their places from it.
    const DrillDownKind& kind_;

public:
    ~DrillDownWindow() override;

    const DrillDownKind& Kind() const { return kind_; }

    // Top panel: the period, the groupings, the request and history buttons, the filter.
    ui::Panel Panel2{this, "Panel2"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &Panel2};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::RadioGroup RGVid{this, "RGVid", &Panel2};
    ui::BitBtn BitBtnSpr{this, "BitBtnSpr", &Panel2};
    ui::SpeedButton SBBack{this, "SBBack", &Panel2};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &Panel2};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3", &Panel2};
    ui::GroupBox GroupBox2{this, "GroupBox2", &Panel2};
    ui::Label LFil{this, "LFil", &GroupBox2};
    // The level's settings: the title, the period, the grouping, the filter's words, search.
    ui::Panel Panel3{this, "Panel3"};
    ui::Label Label7{this, "Label7", SettingsParent()};
    ui::Label Label8{this, "Label8", SettingsParent()};
    ui::Label Label9{this, "Label9", SettingsParent()};
    ui::Label Label10{this, "Label10", SettingsParent()};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", SettingsParent()};
    // The level.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    // The grid's popup: the items of the analysis's menu, in its order.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1"};
    ui::MenuItem N2{this, "N2"};
    ui::MenuItem N3{this, "N3"};
    ui::MenuItem N4{this, "N4"};
    ui::MenuItem N5{this, "N5"};
    ui::MenuItem N6{this, "N6"};
    ui::MenuItem N7{this, "N7"};
    ui::MenuItem N8{this, "N8"};
    ui::MenuItem N9{this, "N9"};
    ui::MenuItem N10{this, "N10"};
    ui::MenuItem N11{this, "N11"};
    ui::MenuItem N12{this, "N12"};
    ui::MenuItem N13{this, "N13"};

    // State (the documented fields).
    std::string ISession, Table_Name, Titl, SS;
    int TekSp = -1, OldSp = -1, RazpolStr = 0;
    bool AScrool = true;
    std::string BData = "01.01.2000", EData = "31.12.1999";
    DrillHistory History;
    // Captions, column settings, footer, search and export of the level's grid.
    AnalysisGridBehaviour GridBehaviour{DBGrid1, 0};
    // The other subsystems' services the row commands call.
    DocumentCommandServices Commands = ProgramDocumentServices();

    // The caption the dispatcher gives; every level's caption starts with it.
    void SetTitl(const std::string& caption);

    virtual void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    // "СПРАВКА" (F12): the level of the chosen grouping under the pending condition, the table
    // of the period asked for first when the period changed.
    void BitBtnSprClick();
    // "Предишна справка": the level before, as it was left.
    void SBBackClick();
    // "Изчистване на филтрите" and "Изчистване само на текущия филтър".
    virtual void SpeedButton1Click();
    virtual void SpeedButton3Click();
    // "Рефреш": the request with the period's table asked for again, the sort kept.
    void RefreshClick();
    // "Търсене" (Ctrl+F) and the next cell (F3).
    void SpeedButton2Click();
    void Sledvasht1Click();
    void DBGrid1ClickCell() { ApplyRowSelection(); }
    virtual void DBGrid1TitleClick(int col);
    // At a documents level the document's print.
    void DBGrid1DblClick();

    // Builds and shows the level of TekSp under the history's condition, ordered by the order
    // text or by the grouping's own; `reset` clears the grid's sort. False (the grid cleared,
    // the message shown) when it cannot run.
    virtual bool BuildLevel(const std::string& order, bool reset) = 0;
    // The selected rows of the level on screen as the pending condition.
    virtual void ApplyRowSelection() = 0;

    // The level on screen (the window's query unless the analysis shows a table of its own).
    virtual data::DataSet* LevelRows();
    data::Query& Level() { return *level_; }
    // How many times the table of the period was requested from the server.
    int Fills() const { return fills_; }

protected:
    DrillDownWindow(ui::Component* owner, const DrillDownKind& kind);

    // The captions of the common controls and the popup of the kind's menu.
    void BuildCommonControls();
    // The common controls' events and the popup's commands (the Own items left to the analysis).
    void BindCommonEvents();

    // The request's steps that differ by analysis: first of all, before the period is checked.
    virtual void RequestStarts() {}
    virtual bool CanRequest() { return true; }
    // Whether the table must be asked for again before the level.
    virtual bool TableStale(const common::TypedPeriod& period);
    // Asks the server for the table of the period; false (its message shown) when none came.
    virtual bool FillTable(const common::TypedPeriod& period) = 0;
    // Just before TekSp takes the chosen grouping.
    virtual void BeforeNewLevel() {}
    // The history entry of the chosen grouping.
    virtual std::string GroupingEntryOf(int grouping) const { return std::to_string(grouping); }
    // Just after the history took the request.
    virtual void AfterRequest() {}
    // The captions of a level built by a request.
    virtual void AfterLevel();
    // The grouping that Back returns to, before its level is built.
    virtual void BackToGrouping(int grouping, int mask);
    // After the level of Back was shown.
    virtual void AfterBackLevel() {}
    // The level's name at the end of the window's caption.
    virtual std::string LevelName() const { return {}; }
    // Whether an item of the popup serves the level on screen besides its groupings.
    virtual bool ItemServes(const DrillMenuItem&) const { return true; }
    // The document of the current row.
    virtual bool CurrentRowDocument(AnalysisDocument& doc);
    // The columns "Активни колони" keeps shown.
    virtual std::vector<std::string> LockedColumns() const { return {}; }
    // The grid's sort as the order text a level is built with.
    virtual std::string GridOrderText() const;
    // The sources the analysis registered besides its table, for the close.
    virtual void CloseSources() {}

    // Label10 with its hint and the window's caption after a level.
    void LevelCaptions();
    // "от: ... до: ..." of the period fields.
    void PeriodCaption();
    // The popup items and the catalogue item for the level of TekSp.
    void EnableCommands();
    // The level's grid cleared after a failed build; the message shown.
    void LevelFailed();
    // The grid's state as it is left.
    LeftLevel LeftNow() const;

    // The stream of a fill as a table; nothing on any failure.
    static std::unique_ptr<data::MemTable> StreamTable(std::unique_ptr<data::Stream>& stream,
                                                       std::int64_t size, std::int64_t idx);
    // The table a server call streams; nothing when the call fails (`why` then holds its
    // message, if it gave one) or no table comes.
    using TableCall =
        std::function<bool(std::unique_ptr<data::Stream>&, std::int64_t& size, std::int64_t& idx)>;
    static std::unique_ptr<data::MemTable> FetchTable(const TableCall& call, std::string& why);

    // The request, history and filter buttons on the first row of the top panel, with the
    // refresh (captioned and bound) when given and `more` after them; under them the period
    // over the filter. The analysis places the rest of the top panel on `Rows` from column 1.
    struct TopRows {
        ui::RowLayout Buttons, Rows;
        int PeriodRows = 0, FilterRows = 0;
        int Width() const;
        int Height() const;
    };
    TopRows PlaceTopRows(ui::SpeedButton* refresh, std::initializer_list<ui::RowLayout::Cell> more);
    // The top panels over the grid and `totals` (when given) under it, `width` wide; the grid
    // takes what an 800-pixel screen leaves, between `minGrid` and `maxGrid`.
    void StackPanels(int width, ui::Panel* totals, int minGrid, int maxGrid);
    // The rows of a fill as the window's table under `source`; the level on screen closed.
    void TakeTable(std::unique_ptr<data::MemTable> rows, const char* source);
    void CountFill() { ++fills_; }

    std::unique_ptr<data::MemTable> table_;
    data::LocalSql sql_;
    std::unique_ptr<data::Query> level_, totals_;
    const char* source_ = nullptr; // the name the table is registered under
    int shownGrouping_ = -1;       // the grouping of the level in the grid

private:
    ui::Control* SettingsParent() { return kind_.SettingsPanel ? &Panel3 : &Panel2; }
    ui::MenuItem* Item(const char* name);
    void RunItem(const DrillMenuItem& item);
    void ShowCatalogue();
    bool ItemEnabledAt(const DrillMenuItem& item, int grouping) const;

    int fills_ = 0;
};

// The period fields' text as an ISO date; empty when it is no date.
std::string DrillIsoDate(const ui::MaskEdit& field);

} // namespace analysis
