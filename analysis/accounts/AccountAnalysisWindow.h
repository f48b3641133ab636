// The frame the account analysis windows share (the turnover and the expenses window): the
// period box, the user filter, Back, the level's captions, the level grid with its row popup,
// the totals panel with search and export, the state the level on screen is built from and the
// history of the levels left. Each window adds its own filters, drill-down buttons and levels.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "analysis/accounts/TurnoverNavigation.h"
#include "analysis/accounts/TurnoverPrint.h"
#include "analysis/accounts/TurnoverTotals.h"
#include "analysis/trade/AnalysisDocumentCommands.h"
#include "analysis/trade/AnalysisGridBehaviour.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/StringGrid.h"

namespace analysis {

// A field of the current row: its number (0 when absent or null) or its text (empty).
double RowNumber(data::DataSet& ds, const char* field);
std::string RowText(data::DataSet& ds, const char* field);
// The accounts of a "," list, trimmed, empty ones left out.
std::vector<std::string> SplitAccounts(const std::string& list);

// "a/b/c/d/e" of the row's fields `prefix`1 to `prefix`5, those outside `mask` left empty, each
// trimmed at the left when `trimLeft`.
std::string RowCodes(data::DataSet& ds, const std::string& prefix, int mask, bool trimLeft);

// A drill-down button: its caption, the level it enters and the flags it leaves (those of
// FlagOr set, then only those of FlagAnd kept), and whether the documents start again without
// the choice of reversed ones.
struct AccountStep {
    const char* Caption;
    int Level;
    int FlagOr = 0, FlagAnd = ~0;
    bool NewDocuments = false;
};

class AccountAnalysisWindow : public ui::Form {
public:
    ~AccountAnalysisWindow() override;

    // The top panel: the period, the user filter, Back, the level's captions.
    ui::Panel UPpan{this, "UPpan"};
    ui::GroupBox GroupBox1{this, "GroupBox1", &UPpan};
    ui::Label Label1{this, "Label1", &GroupBox1};
    ui::MaskEdit Bdate{this, "Bdate", &GroupBox1};
    ui::Label Label2{this, "Label2", &GroupBox1};
    ui::MaskEdit EDate{this, "EDate", &GroupBox1};
    ui::CheckBox CB_Potr{this, "CB_Potr", &UPpan};
    ui::Edit EF_Potr{this, "EF_Potr", &UPpan};
    ui::Button BackBtn{this, "BackBtn", &UPpan};
    ui::Button FwBtn{this, "FwBtn", &UPpan};
    ui::Label LSpr{this, "LSpr", &UPpan};
    ui::Label LF{this, "LF", &UPpan};
    ui::StringGrid AnGrd{this, "AnGrd", &UPpan};
    // The level's rows.
    ui::DBGrid Obrgrd{this, "Obrgrd"};
    // The totals panel: the headings, their Dt and Kt, the sums and the second row.
    ui::Panel Dnpan{this, "Dnpan"};
    ui::Label Label12{this, "Label12", &Dnpan};
    ui::Label LabelDtKt{this, "LabelDtKt", &Dnpan}; // the caption edge of the Dt and Kt row
    ui::Label Label13{this, "Label13", &Dnpan};
    ui::Label Label14{this, "Label14", &Dnpan};
    ui::Label Label3{this, "Label3", &Dnpan};
    ui::Label Label4{this, "Label4", &Dnpan};
    ui::Label Label5{this, "Label5", &Dnpan};
    ui::Label Label6{this, "Label6", &Dnpan};
    ui::Label Label7{this, "Label7", &Dnpan};
    ui::Label Label8{this, "Label8", &Dnpan};
    ui::Label Label9{this, "Label9", &Dnpan};
    ui::Label Label10{this, "Label10", &Dnpan};
    ui::Label Label11{this, "Label11", &Dnpan};
    ui::Edit Edit1{this, "Edit1", &Dnpan};
    ui::Edit Edit2{this, "Edit2", &Dnpan};
    ui::Edit Edit3{this, "Edit3", &Dnpan};
    ui::Edit Edit4{this, "Edit4", &Dnpan};
    ui::Edit Edit5{this, "Edit5", &Dnpan};
    ui::Edit Edit6{this, "Edit6", &Dnpan};
    ui::Edit Edit7{this, "Edit7", &Dnpan};
    ui::Edit Edit8{this, "Edit8", &Dnpan};
    ui::Edit Edit9{this, "Edit9", &Dnpan};
    ui::Edit Edit10{this, "Edit10", &Dnpan};
    ui::Edit Edit11{this, "Edit11", &Dnpan};
    ui::Edit Edit12{this, "Edit12", &Dnpan};
    ui::Button PrintBtn{this, "PrintBtn", &Dnpan};
    ui::Button XlsBtn{this, "XlsBtn", &Dnpan};
    ui::Button SpeedButton2{this, "SpeedButton2", &Dnpan};
    // The popup of a document row.
    ui::PopupMenu Popup{this, "Popup"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на  документа"};
    ui::MenuItem N3{this, "N3", "-"};
    ui::MenuItem N4{this, "N4", "Сторниране на документа"};
    ui::MenuItem N5{this, "N5", "Извличане на документа"};
    ui::MenuItem N6{this, "N6", "-"};
    ui::MenuItem N7{this, "N7", "Изтриване на сторната"};
    // Search, Excel export and the document services of the popup (replaceable in tests).
    AnalysisGridBehaviour GridBehaviour;
    DocumentCommandServices Commands = ProgramDocumentServices();

    // The state the level on screen is built from; the documented fields name its parts.
    LevelState St;
    int& Level = St.Level;
    int& Flag = St.Flag;
    int& AnNivo = St.AnNivo;
    std::string& AnNivoStr = St.AnNivoStr;
    std::string& KorAnNivoStr = St.KorAnNivoStr;
    std::string& KorSm = St.KorSm;
    std::string& BData = St.BData;
    std::string& EData = St.EData;
    std::string& Storno = St.Storno;
    std::string& SelSm = St.SelSm;
    std::string& SelMSm = St.SelMSm;
    std::string& God = St.God;
    std::string& Mes = St.Mes;
    std::string& SGod = St.SGod;
    std::string& SMes = St.SMes;
    std::string& SNed = St.SNed;
    std::int32_t& SSar1 = St.SSar1;
    std::int32_t& SSar2 = St.SSar2;
    double& SKt = St.SKt;
    double& SDt = St.SDt;
    double& KKt = St.KKt;
    double& KDt = St.KDt;
    bool& KolFL = St.KolFL;
    int& Vid_Sm = St.VidSm;
    std::string ISession, Old;
    int OldAnNivo = 0, MaxAnNivo = 0, Smetka_Raz = 0;
    std::int32_t ColStorno = 0;
    // What the print-fields dialog chose last.
    std::vector<int> PrintPole;
    int RazpolStr = 0, VidSpr = 0;

    // Period entry: a valid period builds the window's first level.
    virtual void BdateExit() = 0;
    void BdateKeyPress(ui::Component& sender, char32_t& key);
    // F1 the work year, F2 the work month, Ctrl+F search, F3 the next match.
    virtual void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void CB_PotrClick();
    virtual void BackBtnClick() = 0;
    // The parameters of the next drill-down from the grid's current row: the day or document at
    // the dates and documents levels, what TakeRow takes at the others.
    void RefreshRowDetails();
    // The popup of a document row (level 3): print, entries, reversal, extraction, and the
    // documents level again without the reversed ones.
    void N1Click();
    void N2Click();
    void N4Click();
    void N5Click();
    void N7Click();
    // "Печат": the level on screen in its layout.
    virtual void PrintBtnClick() = 0;
    void XlsBtnClick();
    void SpeedButton2Click();
    void Sledvasht1Click();

    // The rows on screen (nullptr before the first level).
    data::MemTable* Rows() { return VsCDS.get(); }
    // The history, oldest first.
    const std::vector<LevelState>& History() const { return history_; }

protected:
    AccountAnalysisWindow(ui::Component* owner, const char* name, int featureNo);

    // The period box, the user filter, Back, the bold caption and the analytic-levels strip.
    void BuildPeriodBox(int analyticColumnWidth);
    // The totals panel with `secondRow` as the caption of its second row and `buttons` under
    // it; the window's size from both panels.
    void BuildTotalsPanel(const char* secondRow,
                          std::initializer_list<ui::RowLayout::Cell> buttons);
    // The events both windows bind alike.
    void BindEvents();
    virtual void GridRowChanged() { RefreshRowDetails(); }
    // Leaves the level on screen for the one `enter` sets up; the level before stays when the
    // new one cannot be had.
    virtual void Descend(const std::function<void()>& enter) = 0;

    // The current row's parameters at a level other than the dates and documents.
    virtual void TakeRow(data::DataSet& row) = 0;
    // The level and flags of `step`.
    void EnterStep(const AccountStep& step);
    // The analytic levels of `account` the user chooses; false when the chooser is left or no
    // level is chosen.
    static bool ChooseAnalyticLevels(const std::string& account, int& anNivo,
                                     std::string& anNivoStr);
    // The level Back rebuilt at the row it was left on, its parameters taken.
    void ReturnToRow(int row);

    // What a level asks of the server besides the state.
    struct LevelAsk {
        std::string KorSm, God, Mes, NedMode, NedList;
        bool PotrFil = false;
    };
    // The level of the state from the server; on success the balances and the reversal column
    // it returns are taken; nullptr (the message shown) when it cannot be had.
    std::unique_ptr<data::MemTable> FetchLevel(const LevelAsk& ask);
    // The rows on screen with their captions and the columns of `shownLevel`.
    void ShowRows(std::shared_ptr<data::MemTable> rows, int shownLevel, const std::string& account);
    void ShowTotals(const LevelTotals& t);
    // The chart rows of the accounts (`columns` of DBPelva.MS), one bound read; false when it
    // fails.
    static bool ReadChartRows(const std::string& columns, const std::vector<std::string>& accounts,
                              std::unique_ptr<data::MemTable>& out);
    // The dates and documents levels: the day, or the document's month, type and archive
    // numbers, from the current row.
    void TakeDocumentRow();
    bool RowDocument(AnalysisDocument& doc);
    // The level on screen printed with what `level` adds to the window's state; the choice of
    // the print-fields dialog is kept; a failing print shows its message.
    void PrintShownLevel(TurnoverPrintLevel& level);

    std::shared_ptr<data::MemTable> VsCDS;
    std::vector<LevelState> history_;
};

} // namespace analysis
