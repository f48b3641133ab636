// The print layouts of the account analyses on the account layouts' frame: the turnover sheet
// (TPrnIntObr_Frm), a level as a list of chosen columns with the turnovers at the right
// (TIntrPrint), the analytic report (TPrnIntAn_Frm), the general ledger grouped by account
// (TIntrPrintSm) and the analytic turnover sheet grouped by account, landscape (TIntrPrintAnOb).
// The print fills CDS_QR with the level's rows and sets the labels it names.
#pragma once
#include <string>
#include <vector>

#include "analysis/accounts/shared/ExpenseAnalysisLayouts.h"

namespace analysis {

// Prints its headings and zero sums for an empty level.
class TPrnIntObr_Frm : public AccountLayoutFrame {
public:
    explicit TPrnIntObr_Frm(ui::Component* owner);
};

// No page for an empty level; the print adds its columns left of the four fixed ones.
class TIntrPrint : public AccountLayoutFrame {
public:
    explicit TIntrPrint(ui::Component* owner);
    report::Report& BalansQR = QRep;
};

// Prints its headings and zero sums for an empty level; the quantity line is disabled until
// the print enables it.
class TPrnIntAn_Frm : public AccountLayoutFrame {
public:
    explicit TPrnIntAn_Frm(ui::Component* owner);
};

// A group for each run of rows of one account, with the account's balances from CDS_Saldo.
class TIntrPrintSm : public AccountLayoutFrame {
public:
    explicit TIntrPrintSm(ui::Component* owner);
    report::Report& BalansQR = QRep;
    data::MemTable CDS_Saldo;
    // Each group's balances are the CDS_Saldo row whose `index` fields hold the values of the
    // `master` fields of the group's first row, in order; a group without such a row (or a
    // balance field CDS_Saldo does not have) prints no balances.
    void LinkBalances(std::vector<std::string> master, std::vector<std::string> index);

private:
    std::vector<std::string> master_, index_;
};

class TIntrPrintAnOb : public AccountLayoutFrame {
public:
    explicit TIntrPrintAnOb(ui::Component* owner);
    report::Report& BalansQR = QRep;
};

} // namespace analysis
