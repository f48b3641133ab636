// Procedures beside the document forms: a cost distribution over the rows of a dataset, the
// read-only switch of a form's data controls, the material account lookup, the parameter
// accounts and accounting year, month lengths, and the launchers of the manual-posting form
// and of the analytic-level codes window.
#pragma once
#include <string>

#include "catalogs/FormReadOnly.h"

namespace data {
class DataSet;
}

namespace documents {

using catalogs::SetFormReadOnlyByTag;

// Spreads Total over the rows in proportion to SourceField, written into TargetField rounded to
// the amount mask's decimals; the rounding difference goes to the row with the largest source
// (the last of equal ones). With OnlyNonNegativeProf only rows whose field prof is 0 or more
// share; the others keep their source as target and lower the total.
void DistributeAmountByField(data::DataSet& ds, const std::string& SourceField,
                             const std::string& TargetField, double Total,
                             bool OnlyNonNegativeProf);
// The warehouse and material analytic levels of a material account (forGroup30); False, the
// outputs unchanged, when the account is not described.
bool LookupMaterialAccount(const std::string& Account, int& WarehouseLevel, int& MaterialLevel);
// Registers LookupMaterialAccount as the ledger's material-account lookup.
void InstallMaterialAccountLookup();
// The account of parameter Number (ParamAcc), "0" when there is no such parameter.
void GetParamAccountLocal(int Number, std::string& Account);
// The year of the accounting period (SchYearMon); 0 when missing or unreadable.
int GetAccountingYear();
// Days of the month in the year (February of a leap year has 29); Default for a month outside
// 1 to 12.
int MonthLength(int Month, int Default, int Year);
// "888. Осчетоводяване на документи" with its VAT-register dialog when the firm is registered
// for VAT; Silent leaves the newer dialog unshown (the caller fills the forms itself).
void OpenManualPostingForm(bool Silent);
// The analytic-level codes window, modal, with the caption and its flag.
void ShowAnalyticLevelsForm(const std::string& Caption, bool Flag);

} // namespace documents
