// The provisions on overdue receivables worked out on the server for one month: every document
// of the accounts to provision with its remainder, days overdue, group and provision against the
// provision it carried at the end of the month before, and the current-year turnovers of the
// provisions account per customer and document.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace ledger {

// The answers of CalcProvizii.
inline constexpr int kProvisionsDone = 0;
inline constexpr int kProvisionsBadPeriod = -5;
inline constexpr int kProvisionsNoSetting = -10;
inline constexpr int kProvisionsNoGroups = -20;
inline constexpr int kProvisionsNoAccount = -30;

struct ProvisionRow {
    std::string Smetka, NDost, NDoc, Klon, CustName;
    std::optional<core::DateTime> SrokPl, FDate;
    int Zakasn = 0, Grupa = 0, OtGrupa = 0;
    double Percent = 0;
    core::Currency Suma, Plateno, Ostatak, PredhProv, Provizia;
};

// Turnovers of the provisions account at (customer, document) over the months of the year
// before the run's month: KtM2 - DtM2 is the part of the provision made this year.
struct ProvisionBalance {
    std::string Smetka, An1, An2;
    core::Currency DtM2, KtM2;
};

// The setting whose period holds the month's last day, its day ranges and the provisions
// account (setting 6/67/700/0) decide; one of the codes above. Rows come ordered by customer and
// document; a row whose provision, previous provision and group are all zero is left out.
int CalcReceivableProvisions(data::Session& db, int year, int month,
                             std::vector<ProvisionRow>& rows,
                             std::vector<ProvisionBalance>& balances);

// The rows and the supporting list as the streams of CalcProvizii carry them.
void ProvisionRowsTable(const std::vector<ProvisionRow>& rows, int year, int month,
                        data::MemTable& out);
void ProvisionBalancesTable(const std::vector<ProvisionBalance>& balances, data::MemTable& out);

// CalcProvizii, and the settings' tables the window of 6/67/700 writes.
void RegisterProvisionOperations(server::TServerMethods1Registry& registry,
                                 server::TableWriteRights& writes);

} // namespace ledger
