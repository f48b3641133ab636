// The cost price of the products made in a month, by departments and calculation items: the
// departments and products of the production account, their produced quantities and the cost
// lines of the items of StatCalc, stored per year and month in Sebest, SebStC and Z.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace production {

struct CostProduct {
    std::string ZvenoID, IzdelieID, IzdelieText, IzdelieMqrkaID, IzdelieMqrkaText;
    double Kol = 0;
};

struct CostLine {
    std::string ZvenoID;
    int StatID = 0;
    std::string IzdelieID;
    double Argument = 0, Obshto = 0, Edenica = 0;
};

// A department's amount of one item.
struct DepartmentAmount {
    std::string ZvenoID;
    int StatID = 0;
    double Stojn = 0;
};

struct ProductCosts {
    std::vector<CostProduct> Products;
    std::vector<CostLine> Lines;
    std::vector<DepartmentAmount> Departments;
};

// The calculation for month `month` of year `year` from the turnovers of that year. Throws
// core::Error with the message that ends it ("Няма произведени изделия.", an item without its
// source); reads only.
ProductCosts CalcProductCostsLocal(data::Session& db, int year, int month);

// Amounts of `total` (already rounded to `decimals`) spread over `bases`: each share rounded half
// away from zero, the difference to the total put on the share of the largest absolute value (the
// first on a tie). All 0 when the bases add up to 0.
std::vector<double> SpreadByBases(double total, const std::vector<double>& bases, int decimals);

// The same calculation for the production account `account` (an account term with "-" after its
// sign accepted only with `minusAllowed`); no products: an empty result.
ProductCosts CalcAccountCosts(data::Session& db, int year, int month, const std::string& account,
                              bool minusAllowed);
// The rows of SebestS of the month and account.
int StoredAccountCostRows(data::Session& db, int year, int month, const std::string& account);
// The month's rows of the account in SebestS and SebStCs replaced by `costs` in one transaction.
void StoreAccountCosts(data::Session& db, int year, int month, const std::string& account,
                       const ProductCosts& costs);

// Whether Sebest holds rows of the month.
bool ProductCostsStored(data::Session& db, int year, int month);
// The month's rows of Sebest, SebStC and Z replaced by `costs` in one transaction.
void StoreProductCosts(data::Session& db, int year, int month, const ProductCosts& costs);

// The standard time of every main recipe ("1") as the norm of the product for the account and
// item in NormiRN (0 for a recipe without one), in one transaction. Returns the rows written.
int TransferStandardTimes(data::Session& db, const std::string& account, int item);

} // namespace production
