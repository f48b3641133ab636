// What the payment order windows compute for their fields: the firm's bank code and account,
// an account prefixed with its BIC's country, the reason text built from paid invoices, and the
// pick lists whose chosen row is read back field by field.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bank {

// "BIC/IBAN" of the firm (F_BKODSM): the bank code and the account; both empty without a "/".
struct BankCodeAndAccount {
    std::string BankCode;
    std::string Account;
};
BankCodeAndAccount SplitBankCodeAndAccount(const std::string& bkodsm);

// A firm's account chosen from its accounts: a bank code of exactly 8 characters puts its 5th
// and 6th (the BIC's country) in front of the account.
std::string AccountWithBicCountry(const std::string& account, const std::string& bankCode);

// The reason for payment built from the recipient's open invoices, allocated against the
// order's amount in the order they are picked.
struct InvoiceAllocation {
    std::string Osnovanie;
    std::string Desc;
    double Ostatyk = 0;  // the part of the amount not yet allocated
    bool NowRed = false; // the reason overflowed; later references go to Desc
};
// The reason's length counted in characters.
constexpr int kReasonLength = 35;
// Adds one invoice with its open amount: paid whole while the rest covers it, else in part
// (and the rest becomes 0). Nothing when no rest is left.
void AllocateInvoice(InvoiceAllocation& a, double remainder, const std::string& invoice);

// The words of an amount in stotinki in the currency whose short name or number valuta holds; in
// the firm's own currency when valuta is empty or unknown.
std::string OrderAmountWords(std::int64_t cents, const std::string& valuta);

// A pick list over a catalogue of the firm. On a choice: the key, then the Fields of the chosen
// row, read back by name (so a "," inside a value moves nothing); nullopt on cancel.
struct CatalogPick {
    std::string InitValue;
    std::string Alias; // "DBKart" or "FBDATA"
    std::string Table;
    std::string KeyField;
    std::string ShowFields;
    std::string Filter;
    std::string ColumnCaptions;
    std::string Caption;
    int Menu1 = 999, Menu2 = 999, Feature = 999;
    int Width = 0, Height = 350, Left = -1, Top = -1;
    std::string JoinTable, JoinField;
    std::vector<std::string> Fields;
};
std::optional<std::vector<std::string>> PickCatalogRow(const CatalogPick& pick);

// The catalogues the payment orders pick from.
enum class OrderCatalog { Banks, OwnAccounts, BgBankCodes, Countries, Customers };
// The pick over the catalogue, from initial, with the list's columns and caption.
CatalogPick OrderCatalogPick(OrderCatalog catalog, const std::string& initial);

} // namespace bank
