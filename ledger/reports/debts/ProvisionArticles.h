// The articles of the monthly provisioning run: from the calculated rows, the groups, the kinds
// of posting and the provisions account's current-year turnovers, the group moves, accruals and
// write-offs as monthly posting records of one set.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace ledger {

// One calculated row as the run reads it.
struct ProvisionRunRow {
    std::string NDost, NDoc, Smetka, Klon;
    int Grupa = 0, OtGrupa = 0;
    double PredhProv = 0, Provizia = 0;
};

// The accounts of one kind of posting (Proviz_3).
struct ProvisionPostingKind {
    std::string NSm, NMSm, OtpSm, OtpMSm, OtpSm1, OtpMSm1;
    int OtpSign = 0, OtpSign1 = 0;
};

struct ProvisionArticleSetup {
    std::string Account;                     // the provisions account (6/67/700/0)
    bool Branches = false;                   // branch expressions in use
    std::string AmountMask;                  // the amounts are rounded up to it
    std::map<int, std::string> GroupCodes;   // group -> its level-3 code (AnNivo)
    std::map<std::string, int> AccountKinds; // account to provision -> kind of posting
    std::map<int, ProvisionPostingKind> Kinds;
    // (customer, document) -> the provisions account's debit and credit of the year so far.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> Turnovers;
};

struct ProvisionArticles {
    std::vector<MonthPostingRecord> Records;
    // One warning per row left without an article for want of an account.
    std::vector<std::string> Warnings;
};

// The records of kind 1610 for the year and month, numbered from 1 in the order written.
ProvisionArticles BuildProvisionArticles(int year, int month,
                                         const std::vector<ProvisionRunRow>& rows,
                                         const ProvisionArticleSetup& setup);

} // namespace ledger
