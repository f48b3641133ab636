// The payables and receivables by document (3301, 3131): their step chains, the builders that
// have the server make the rows and the layout TZadaljKlRF that shows them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class MemTable;
} // namespace data

namespace ledger {

void AskSupplierPayablesReport();    // 3301, "Задължения към доставчици"
void AskCustomerReceivablesReport(); // 3131, "Задължения на клиенти"

// Sort 1 "An1;An2", 2 "An1;SrokPL", 3 "Text_Text;OtData". PayInfo 1..4 (4: the supplier's IBAN).
void BuildSupplierPayablesReport(int Year, int Month, const std::string& Supplier, int Filter,
                                 int PayInfo, int Sort);
// Grouping -1 alphabetical, 0 one customer, 1 none, 2 by customer group (GroupText the group),
// 3 by grouping word, 4 by customer number (GroupText the word or the number).
void BuildCustomerReceivablesReport(int Year, int Month, const std::string& Customer,
                                    const std::string& GroupText, int Filter, int PayInfo,
                                    int Grouping);

// The loaded rows of 3131 under the names its template orders by: NDost (An1) and Cgr (Grupa)
// added, in the template's order of the grouping.
void FillCustomerTemplateRows(const data::MemTable& rows, int grouping, data::MemTable& out);

// The user's customer groups (FiltUsrSkl.CustGroups), the codes in their order; nullopt for a
// user not restricted to groups (no row, or a blank list). A list that names no code restricts
// the user to no customer.
std::optional<std::vector<std::string>> UserCustomerGroups();

} // namespace ledger
