// Department accounts of statement formulas.
#include "ledger/DepartmentAccounts.h"

#include "common/KartLookup.h"
#include "ledger/posting/DepartmentFormulas.h"

namespace ledger {

using namespace common;

// Looks up the account a department uses in place of a general one, and feeds that lookup to the
// formula rule that rewrites marked accounts.
void GetDepartmentAccount(const std::string& Account, const std::string& Unit, std::string& Res) {
    // Cleared before the keys are read, so Res must not be the same string as Account or Unit.
    Res.clear();
    std::string found;
    if (KartArrayNoToName("DBKart", "SmPoZvena", "SmetkaZ",
                          {KeyValue::Unicode(Account), KeyValue::Unicode(Unit)}, found, 0))
        Res = found;
}

void ApplyDepartmentAccounts(const std::string& Formula, const std::string& Marker,
                             const std::string& Unit, std::string& Res) {
    Res = ApplyDepartmentRule(Formula, Marker, Unit, [&Unit](const std::string& head) {
        std::string dep;
        GetDepartmentAccount(head, Unit, dep);
        return dep;
    });
}

} // namespace ledger
