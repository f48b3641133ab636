// The department forms of accounts (table SmPoZvena of DBKart) and of statement formulas.
#pragma once
#include <string>

namespace ledger {

// SmetkaZ of (Account, Unit) in SmPoZvena; "" when none.
void GetDepartmentAccount(const std::string& Account, const std::string& Unit, std::string& Res);
// The formula with each account marked by Marker replaced by its department account and a
// Marker after "/" replaced by Unit.
void ApplyDepartmentAccounts(const std::string& Formula, const std::string& Marker,
                             const std::string& Unit, std::string& Res);

} // namespace ledger
