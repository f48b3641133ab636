// The text rules of the sales invoice's accounting direction: the workstation markers of a
// posting scheme, which schemes are paid in cash, the sale scheme a cash scheme is posted by and
// the cash side's account and levels; the customer's consignee analytic at the firm's length.
#pragma once
#include <array>
#include <string>

namespace sales {

// The first "REG_SKL" (not at the start) becomes the warehouse, and every "REG_MOL" (when the
// first is not at the start) the responsible person; an empty value removes the marker with
// the character before it.
std::string ApplyWorkstationMarkers(std::string scheme, const std::string& warehouse,
                                    const std::string& mol);

// A scheme of an invoice paid in cash.
bool IsCashScheme(const std::string& scheme);

// The scheme the sale of a cash scheme is posted by: "21", "310", "20", or the scheme itself
// for a "FIX_" one.
std::string CashSaleScheme(const std::string& scheme);

// The cash side of a cash scheme: its account and five levels; Ask when the levels are asked.
struct CashSide {
    std::string Account;
    std::array<std::string, 5> Levels;
    bool Ask = false;
};
// receiptAccount: the cash receipt order's account setting; user and branch: the numbers
// the "USR" schemes take.
CashSide CashSideOf(const std::string& scheme, const std::string& receiptAccount,
                    const std::string& user, const std::string& branch);

// The firm's consignee analytic length (setting 1, 971, 9723, 100, read as the server reads it).
int ConsigneeAnalyticLength();
// The customer's consignee analytic at the firm's length.
std::string ConsigneeAnalyticOf(const std::string& customer);

} // namespace sales
