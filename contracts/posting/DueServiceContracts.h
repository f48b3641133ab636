// The running service contracts whose next invoice is due by a date, with that invoice's dates
// and amount, under the filters of the invoicing window; every filter value is bound.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"

namespace data {
class MemTable;
class Session;
} // namespace data
namespace server {
class TServerMethods1Registry;
}

namespace contracts {

struct DueFilters {
    std::string NachPl, Napr, Broqch, Period, Zveno; // empty: no filter
    bool EMail = false;                              // an address longer than five characters
    bool WithZveno = true;                           // false: every unit but Zveno
};

struct DueContract {
    std::string Id, FaktKl, FaktPod, NachPl, SchetNapr, IdZveno;
    int Activen = 0, Meec = 1, OtstMes = 0, Period = 1, Meseci = 0, Broqch = 1, CalcSuma = 0;
    double OtstPr = 0, Suma = 0;
    core::DateTime FaktDo{}, DataFakt{}, BData{}, EData{}, REData{};
    std::string ImeKlient, ImeDog, ImePod, ImeNachPl, ImeNapr, EMail, ImeZveno, NBankSm, SvText;
};

// Ordered by counter, invoiced customer, subdivision and contract.
std::vector<DueContract> SelectDueContracts(data::Session& db, core::DateTime date,
                                            const DueFilters& filters);

// The report table of the invoicing window (BRed 1 on every row), into a fresh table.
void DueContractsTable(const std::vector<DueContract>& due, data::MemTable& out);

void RegisterDueServiceContracts(server::TServerMethods1Registry& registry);

} // namespace contracts
