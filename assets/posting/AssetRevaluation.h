// The year-end revaluation of the assets in service (kind 1040 of December): the assets with
// their accounts and balances at the end of the year.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace data {
class DataSet;
class MemTable;
class Session;
} // namespace data

namespace assets {

inline constexpr const char* kRevaluationKind = "1040";

// One asset of the revaluation; K and Suma are the user's (0: not given).
struct RevaluationRow {
    std::string Inv_N, Ime, BalSm, BalSmVar, PreSm, PreSmVar, AmSmetka, AmSmetkaVar, Zveno, MOL;
    double K = 0, Suma = 0;
    double Saldo = 0, Amortiz = 0;
};

// The assets in service ordered by inventory number, with Saldo the balance of (balance
// account, inventory number, unit, person) and Amortiz the magnitude of the balance of
// (depreciation account, balance account, inventory number, unit) at the end of the year.
std::vector<RevaluationRow> CollectRevaluationRows(data::Session& db, int year);

// The rows as a dataset with the fields of DA_Preoc in their order (K and Suma null while 0),
// and back: the rows of such a dataset, read by field name.
std::unique_ptr<data::MemTable> RevaluationTable(const std::vector<RevaluationRow>& rows);
std::vector<RevaluationRow> ReadRevaluationRows(data::DataSet& table);

} // namespace assets
