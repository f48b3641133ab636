// The account turnover analysis window: a period gives the turnover sheet of all accounts
// (level 1); the buttons descend into an account's dates, documents, entries, document types,
// months, ledger, register, analytic levels, sections and groups, and Back rebuilds the level
// before from the state it was built with. Every level comes from the server in one call.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/accounts/AccountAnalysisWindow.h"
#include "analysis/accounts/TurnoverNavigation.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"

namespace analysis {

class TInteraktivSpr_frm : public AccountAnalysisWindow {
public:
    explicit TInteraktivSpr_frm(ui::Component* owner);

    // The level's month, the drill-down buttons and the filters of the document types and
    // off-balance accounts.
    ui::Label LGod{this, "LGod", &UPpan};
    ui::Button BtDate{this, "BtDate", &UPpan};
    ui::Button BtNED{this, "BtNED", &UPpan};
    ui::Button BtDoc{this, "BtDoc", &UPpan};
    ui::Button BtSchet{this, "BtSchet", &UPpan};
    ui::Button BtRazdel{this, "BtRazdel", &UPpan};
    ui::Button BtGK{this, "BtGK", &UPpan};
    ui::Button BtHO{this, "BtHO", &UPpan};
    ui::Button BtAn{this, "BtAn", &UPpan};
    ui::Button BtMesec{this, "BtMesec", &UPpan};
    ui::Button BtGrupa{this, "BtGrupa", &UPpan};
    ui::Button BtAnObo{this, "BtAnObo", &UPpan};
    ui::Button BtSmetka{this, "BtSmetka", &UPpan};
    ui::Label Label15{this, "Label15", &UPpan};
    ui::GroupBox GroupBox2{this, "GroupBox2", &UPpan};
    ui::RadioButton NedIn{this, "NedIn", &GroupBox2};
    ui::RadioButton NedOut{this, "NedOut", &GroupBox2};
    ui::Edit EF_NED{this, "EF_NED", &GroupBox2};
    ui::CheckBox CB_Zadbalans{this, "CB_Zadbalans", &UPpan};
    // Opens an exported file when the user asks to (the desktop's opener unless replaced).
    std::function<void(const std::string& path)> OpenExported;

    bool AnGrdPok = true;
    // The rows the general ledger was entered from: its accounts' balances for the print.
    data::MemTable CDS_Temp;

    // Period entry: both dates valid and in order build level 1 and clear the history.
    void BdateExit() override;
    // Adds F5, the window maximised and back.
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift) override;
    // The drill-down buttons and Back.
    void DrillClick(Drill which);
    void BackBtnClick() override;
    void TakeRow(data::DataSet& row) override;
    // The marked rows' sums at level 1.
    void ObrgrdSelectionChanged();
    // The totals panel from the level's rows.
    void UpdateSums();
    // "Печат": the level in its layout, level 4 the entries of its document, the levels without
    // a layout of their own the columns the user picks.
    void PrintBtnClick() override;

    // The history's packed and text forms.
    std::vector<std::string> LFiltar() const;
    std::vector<std::string> LAn() const;
    ui::Button& Button(Drill which);
    // How many levels were asked of the server.
    int Calls() const { return calls_; }

private:
    void BuildTopPanel();
    void GridRowChanged() override;
    // Level 1's reset before it is shown.
    void StartFirstLevel();
    // Asks the server for the level of the fields and shows it; false (the message shown, the
    // grid as it was) when the level cannot be had.
    bool ShowLevel(std::shared_ptr<data::MemTable> held = nullptr);
    // Buttons, captions and the selection text of the level; false when the marked accounts of
    // the analytic report are not set up alike.
    bool UpdateLevelButtons();
    bool SameAnalyticSetup();
    void AccountSetup(const std::string& account);
    LevelState Capture() const;
    void Restore(const LevelState& s);
    void RunPeriod();
    std::string MarkedAccounts();
    void Descend(const std::function<void()>& enter) override;
    void EnterDrill(Drill which, int newAnNivo, const std::string& newAnNivoStr);

    LevelState shown_;
    LevelButtons buttons_;
    std::vector<data::DataSet::Bookmark> marked_; // the rows the marked sums were taken of
    int calls_ = 0;
};

} // namespace analysis
