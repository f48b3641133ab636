// The purchase payment account ("Покупно-изплащателна сметка") of a purchase from a private
// person, offered for every purchase a cash payment order pays, on the server's template.
#pragma once
#include <cstdint>
#include <string>

namespace trade {

// After the print of the payment order of those archive numbers: each document it pays.
void PrintPurchasePaymentAccounts(std::int64_t Sar1, std::int64_t Sar2);

// The account of the protocol numbered NDok of the counterparty IdKl, asked first; nothing
// when there is no such protocol.
void PrintPurchasePaymentAccount(const std::string& Suma, const std::string& IdKl,
                                 const std::string& NDok);

// Sets the print the payment order's print calls.
void InstallPurchasePaymentAccountsPrint();

} // namespace trade
