// The payables and receivables in total per contragent (3330, 3132) and by account (3333,
// 3133): their step chains, the builders over the server's rows and their layouts.
#pragma once
#include <string>

namespace ledger {

void AskSupplierPayablesTotals(); // 3330, "Задължения към доставчици - общо"
void AskCustomerReceivablesTotals(); // 3132, "Задължения на клиенти - общо"
void AskSupplierPayablesByAccount(); // 3333, "Задължения към доставчици - по сметки"
void AskCustomerReceivablesByAccount(); // 3133, "Задължения на клиенти - по сметки"

// Kind 3, 5 or 35; Sort 2 by customer group; Filter 1 all, 2 without the settled.
void BuildSupplierPayablesTotals(int Year, int Month, const std::string& Supplier,
                                 const std::string& Group, double SumFilter, int Sort, int Kind,
                                 int Filter);
// Group "#": by customer group over all groups; Sort 1 alphabetical, 2 by number.
void BuildCustomerReceivablesTotals(int Year, int Month, const std::string& Customer, bool NoPaid,
                                    const std::string& Group, int Kind, int Sort, double SumFilter);
void BuildSupplierPayablesByAccount(int Year, int Month, const std::string& Account,
                                    const std::string& Contragent);
void BuildCustomerReceivablesByAccount(int Year, int Month, const std::string& Account,
                                       const std::string& Contragent);

} // namespace ledger
