// The analysis of expenses by elements: a period gives the analytic report of the expense
// accounts of the account filter by their first analytic level (level 12); the buttons descend
// into dates, documents, entries, cost units and their groups, and the materials issued for the
// expenses by material, warehouse, group and subgroup, and Back rebuilds the level before from
// the state it was built with. Every level comes from the server in one call.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "analysis/accounts/AccountAnalysisWindow.h"
#include "analysis/accounts/ExpenseNavigation.h"
#include "platform/ui/Controls.h"

namespace analysis {

class TInteraktivRazhodi_El_frm : public AccountAnalysisWindow {
public:
    explicit TInteraktivRazhodi_El_frm(ui::Component* owner);

    // The account filter, the document types and the drill-down buttons.
    ui::Label Label16{this, "Label16", &UPpan};
    ui::Edit FL_Smetki{this, "FL_Smetki", &UPpan};
    ui::Label Label15{this, "Label15", &UPpan};
    ui::Edit EF_NED{this, "EF_NED", &UPpan};
    ui::Button BtDate{this, "BtDate", &UPpan};
    ui::Button BtAn{this, "BtAn", &UPpan};
    ui::Button BtSkl{this, "BtSkl", &UPpan};
    ui::Button BtMatGr{this, "BtMatGr", &UPpan};
    ui::Button BtZv{this, "BtZv", &UPpan};
    ui::Button BtDoc{this, "BtDoc", &UPpan};
    ui::Button BtSchet{this, "BtSchet", &UPpan};
    ui::Button BtMat{this, "BtMat", &UPpan};
    ui::Button BtMatGrCh{this, "BtMatGrCh", &UPpan};
    ui::Button BtZvGr{this, "BtZvGr", &UPpan};
    ui::Button BtHO{this, "BtHO", &UPpan};

    // Taken from the current row: material, warehouse, material group and subgroup, group of
    // units.
    std::string MatN, Skld, SGr, SGrCh, SGrZveno;

    // Period entry: both dates valid and in order, and the accounts known, build level 12.
    void BdateExit() override;
    void FL_SmetkiExit();
    void DrillClick(ExpenseDrill which);
    void BackBtnClick() override;
    void UpdateSums();
    void PrintBtnClick() override;

    // The history as "level;flag;analytic levels", oldest first.
    std::vector<std::string> LFiltar() const;
    ui::Button& Button(ExpenseDrill which);

private:
    void BuildTopPanel();
    bool PeriodValid();
    // The accounts of the filter; false (the refusal shown) when one is not in the chart.
    bool ReadAccounts();
    void StartAnalyticReport();
    bool ShowLevel();
    void UpdateLevelButtons();
    void TakeRow(data::DataSet& row) override;
    void Descend(const std::function<void()>& enter) override;

    ExpenseButtons buttons_;
};

} // namespace analysis
