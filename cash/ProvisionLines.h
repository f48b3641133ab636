// The provisions of the receivables on the provisions account: the archive balances' statement,
// the provision of each receivable at the end of the month before and of the chosen month, the
// kinds of change and the merge per customer and invoice.
#pragma once
#include <string>
#include <vector>

#include "common/ServerAccess.h"

namespace data {
class DataSet;
}

namespace cash {

// One receivable's provisions: the analytics of the provisions account read as the customer,
// the invoice and the provision group; Prov0 the provision at the end of the month before,
// Prov1 at the end of the month, Grupa the kind of change (0-4).
struct ProvisionLine {
    std::string Smetka, NDost, NDoc, GrupaProv;
    int Grupa = 0;
    double Prov0 = 0, Prov1 = 0, Razlika = 0;
    bool View = false;
};

// The archive balances of Account in Year, the year and account bound as values.
std::string ProvisionBalancesSql(common::SqlValues& Values, int Year, const std::string& Account);

// The kind of change from P0 to P1: 0 none, 1 new, 2 increased, 3 decreased, 4 unchanged.
int ProvisionKind(double P0, double P1);

// A line per balance row (Smetka, An1..An3, DtNach, KtNach, DtM1..KtM12) for month Month (1-12),
// the provisions rounded up to the decimals of AmountMask.
std::vector<ProvisionLine> ProvisionLines(data::DataSet& Balances, int Month,
                                          const std::string& AmountMask);

// One line per (Smetka, NDost, NDoc) in order of first appearance: the figures summed, the higher
// kind kept with its provision group, View when a figure is not zero.
std::vector<ProvisionLine> MergeProvisionLines(const std::vector<ProvisionLine>& Lines);

} // namespace cash
