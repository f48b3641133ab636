// Lookups of rates and accounts on both paths: the currency rate of a day, the stock of a
// material on its account, the parameter accounts, the settlement kind of an account, the
// current account path and the material accounts of a kind.
#pragma once
#include <functional>
#include <string>

#include "ledger/AccountPaths.h"
#include "platform/core/DateTime.h"

namespace ui {
class StringList;
}

namespace ledger {

// Services of other subsystems, registered by them. The material account's warehouse and
// material levels (False when the account is not described); the quantity and value of an
// account path at a date (when none is set, the ledger's own stock at the start of the date);
// the account dialog on the six parts (False when cancelled). Setting an empty one removes it.
using MaterialAccountLookup =
    std::function<bool(const std::string& Account, int& WarehouseLevel, int& MaterialLevel)>;
using AccountStockLookup =
    std::function<void(const std::string& Path, core::DateTime Date, double& Qty, double& Value)>;
using AccountAnalyticsDialog = std::function<bool(AccountParts& Parts)>;
void SetMaterialAccountLookup(MaterialAccountLookup lookup);
void SetAccountStockAtDate(AccountStockLookup lookup);
void SetAccountAnalyticsDialog(AccountAnalyticsDialog dialog);
// The registered services; empty while none is registered.
const MaterialAccountLookup& LookupMaterialAccount();
const AccountStockLookup& AccountStockAtDate();
const AccountAnalyticsDialog& AskAccountAnalytics();

// Rate 1 and True for the local currency; the stored rate of the day; the fixed rate of the
// fixed-rate currency; else the message, rate 1 and False.
bool GetCurrencyRate(const std::string& Currency, double& Rate, core::DateTime Date);
// The quantity, value and average price of the material in the warehouse on the account of
// the operation kind (200/9751, 205/9752, 210); unchanged, with a message, when there is none.
void GetMaterialStockOnAccount(const std::string& Warehouse, const std::string& MatCode,
                               double& Qty, core::DateTime Date, double& Value, double& AvgPrice,
                               int OpKind);
// "" when row No is missing; the account alone, or with its levels ("*" for empty ones).
void GetParamAccount(int No, bool WithAnalytics, std::string& Res);
// Creates row No when missing, then stores what the account dialog returns (row 10: the
// account alone).
void EditParamAccount(int No);
// The settlement kind of the account (-1 missing, 0 none); NoCust and NoFakt of ForRazchet
// for a kind that has settlements, else -1.
int GetAccountSettlementInfo(const std::string& Account, int& NoCust, int& NoFakt);
// The session's current account and its levels, "/*" for empty ones.
std::string CurrentAccountPath();
// The accounts of forGroup30 of the kind (read through the server); nothing without a list.
void LoadGroup30Accounts(const std::string& Kind, ui::StringList* List);

} // namespace ledger
