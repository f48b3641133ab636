// Department accounts of statement formulas.
#include "ledger/workstation/DepartmentAccounts.h"

#include "common/FieldSplitting.h"
#include "common/KartLookup.h"

namespace ledger {

using namespace common;

// Rewrites a formula for one unit: a marked account gives way to its department account from
// SmPoZvena, and a marker after a slash to the unit itself. An account without an entry becomes
// empty text.
void GetDepartmentAccount(const std::string& Account, const std::string& Unit, std::string& Res) {
    Res.clear();
    std::string found;
    if (KartArrayNoToName("DBKart", "SmPoZvena", "SmetkaZ",
                          {KeyValue::Unicode(Account), KeyValue::Unicode(Unit)}, found, 0))
        Res = found;
}

void ApplyDepartmentAccounts(const std::string& Formula, const std::string& Marker,
                             const std::string& Unit, std::string& Res) {
    std::string f = Formula;
    if (!Marker.empty()) {
        std::size_t count = 0;
        for (auto p = Formula.find(Marker); p != std::string::npos;
             p = Formula.find(Marker, p + Marker.size()))
            ++count;
        // With marker Z and unit 5, "401/Z,602Z" first becomes "401/`,602Z"; then 602, the text
        // back to the comma, is looked up, and a result of 6025 gives "401/`,6025".
        for (std::size_t i = 0; i < count; ++i) {
            const auto pos = f.find(Marker);
            if (pos == std::string::npos)
                break;
            if (pos > 0 && f[pos - 1] == '/') {
                f[pos] = '`';
                continue;
            }
            const auto comma = f.rfind(',', pos == 0 ? 0 : pos - 1);
            const std::size_t start = (comma == std::string::npos || pos == 0) ? 0 : comma + 1;
            std::string dep;
            GetDepartmentAccount(f.substr(start, pos - start), Unit, dep);
            f = f.substr(0, start) + dep + f.substr(pos + Marker.size());
        }
    }
    // The unit goes in only now, so a unit containing the marker is not matched by the loop. A
    // backtick already in Formula is replaced too.
    ReplaceAll(f, "`", Unit, Res);
}

} // namespace ledger
