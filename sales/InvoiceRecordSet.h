// The screen-document rows of a sales invoice built from its header row and its lines: one row
// per line, the warranty card, the VAT-ledger row with its VAT groups and the cash row, in the
// order the server reads them.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Currency.h"
#include "platform/data/DataForward.h"
#include "sales/posting/InvoiceRowViews.h"

namespace sales {

// An account and its five analytic levels.
using AccountParts = std::array<std::string, 6>;

// What the rows take besides the lines.
struct InvoiceRecordInput {
    // The header row as the window filled it; the builder writes its totals and rounding
    // difference.
    invoice_rows::HeaderWriter Header;
    core::Currency Sum, DDS, SumDDS;
    int DocType = 789;
    // The VAT-ledger text before the lines (a first text line replaces it).
    std::string NameDDS;
    std::string Period;
    // The session's branch number; the consignment rows' branch value.
    std::string Branch;
    std::string ConsignmentBranch = "NoKlon";
    bool DiscountFlg = false;
    bool VuskelFlag = false;
    // The off-balance box is visible and checked: the service rows' accounts take a "9".
    bool OffBalance = false;
    std::string Setting880;
    double DocOts = 0;
    // A goods row of an invoice with a book value of zero or below is allowed.
    bool AllowZeroBookValue = false;
    // Rows of kind 59: the scheme's account path for an article.
    std::function<AccountParts(const std::string& article)> FixedSchemePath;
    // The warranty-card row, with the next number of its counter.
    std::function<std::int64_t()> NextWarrantyNumber;
    // The VAT-ledger row: the stated texts with the different tax base, the two account paths.
    bool NoAutoSum = false;
    std::string StatedBase, StatedVat, StatedTotal;
    std::string VatAccount, SecondVatAccount;
    bool MarjFL = false;
    // The cash row.
    bool Cash = false;
    AccountParts CashPath, SalePath;
    bool ForeignCurrency = false;
    double Rate = 1;
    // The amount mask, whose decimals amounts are rounded to.
    std::string AmountMask = "0.00";
};

struct InvoiceRecordResult {
    bool Ok = false;
    // A line's own refusal, shown before the general one; empty for other failures.
    std::string LineMessage;
};

// Appends every row to the empty record set (fields No, TipRec, SUD) from the lines in their
// order. A line check that refuses, or any error, ends the building without the rest.
InvoiceRecordResult BuildInvoiceRecords(const InvoiceRecordInput& in, data::DataSet& lines,
                                        data::DataSet& records);

// Appends the row as record No = no, then counts no up.
void AppendDocumentRow(data::DataSet& records, int& no, const data::RowWriter& row);
// A row of a kind without values: it keeps its place and posts nothing.
void AppendEmptyDocumentRow(data::DataSet& records, int& no, std::int64_t tipRec);

// The two account paths of the VAT-ledger row: the first parameter account and the second one
// ("0" when it has neither account nor levels), both extended by setting (1, 703, 788, 45)
// (1: branch, 2: unit, 3: unit and branch); the first takes "9" before it when offBalance.
struct VatAccountPaths {
    std::string First, Second;
};
VatAccountPaths MakeVatAccountPaths(const std::string& firstAccount, const AccountParts& second,
                                    const std::string& setting45, const std::string& branch,
                                    const std::string& unit, bool offBalance);

} // namespace sales
