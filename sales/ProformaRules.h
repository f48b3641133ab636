// The rules of the proforma, offer and order window that do not need the window: the VAT basis
// of new lines, the customer's open order amount, the branch name, the consignee analytic from
// the settings and the table of the quick print.
#pragma once
#include <memory>
#include <string>

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace sales {

// The VAT basis code of new lines: "13" for deal 1 in a firm not registered for VAT, "6" for a
// customer in the EU (Intrastat on or the EU mark shown), "5" for deal 2 otherwise, else "".
std::string NewLineVatBasis(const std::string& deal, bool firmVatRegistered, bool euCustomer);

// The ordered minus the delivered value of the customer's order lines that are not fully
// delivered (0 when there are none). False when the server did not answer.
bool OpenOrderAmount(const std::string& customer, double& amount);

// The name of the customer's branch; False when the server did not answer or there is no such
// branch.
bool CustomerBranchName(const std::string& customer, const std::string& branch, std::string& name);

// The title every row of the quick print carries.
inline constexpr const char* kQuickPrintTitle = "Заявени стоки до момента";

// The table of the quick print: the lines' fields and indexes plus NSum, OldSum, NO, Title and
// ObSuma, one row per line in the lines' order. With altNumbers an article that has an
// alternative number shows it in Mat_Usl.
std::unique_ptr<data::MemTable> QuickPrintTable(data::DataSet& lines, bool altNumbers);

} // namespace sales
