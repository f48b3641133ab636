// The screen-document rows of the second sales invoice (788) and of the excise (787) and
// retail-chain (799) invoices that save the same way: the header, one row per line, the
// VAT-ledger row and the cash row, in the order the server reads them.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/Currency.h"
#include "sales/InvoiceRecordSet.h"
#include "sales/RecordSetLine.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace data {
class DataSet;
}

namespace sales {

struct SecondInvoiceRecordInput {
    // The header row as the window filled it; the builder writes the totals (31-33), the
    // description (35) and the excise total (41).
    second_invoice_rows::HeaderWriter Header;
    core::Currency Sum, DDS, SumDDS;
    double SumAkciz = 0;
    // The window's Tag: 787 adds the excise to the VAT-ledger row's tax base.
    int DocType = 788;
    std::string NameDDS;
    std::string Period;
    std::string Branch;
    // The parameter account of the VAT-ledger row, already extended by the unit and branch.
    std::string VatAccount;
    // Rows of kind 59: the excise posting path of an article (empty levels without it).
    std::function<AccountParts(const std::string& article)> ExcisePath;
    // The cash row: Dt the cash path, Kt the sale's path.
    bool Cash = false;
    AccountParts CashPath, SalePath;
};

// Appends every row to the empty record set (fields No, TipRec, SUD) from the lines in their
// order. A line value that is not a number refuses the build with a message naming the line;
// any other error refuses it without one.
InvoiceRecordResult BuildSecondInvoiceRecords(const SecondInvoiceRecordInput& in,
                                              data::DataSet& lines, data::DataSet& records);

// The retail chain's goods row of the current line as row `kind` (49 or the goods receipt's
// 303949), numbered `ordinal`; a value that is no number throws LineValueRefused.
second_invoice_rows::BillaGoodsWriter SecondInvoiceGoodsRow(int kind, data::DataSet& lines,
                                                            int ordinal);

// The excise posting path of an article: the posting context set to the account with the
// article as level 1, then rewritten by the scheme; the context is left as it was.
std::function<AccountParts(const std::string& article)>
SchemePathResolver(const std::string& account, const std::string& scheme);

} // namespace sales
