// The plain steps of the customs declarations: the value of an added purchase document from its
// stored rows, its goods from its posting lines, and the spreading of the duty over the goods
// (by the duty rates of the material groups, or by value) with the re-valuation of the goods.
#pragma once
#include <cstdint>
#include <string>

namespace data {
class DataSet;
}

namespace purchases {

inline constexpr int kDeclarationInvoice = 725;
inline constexpr int kDeclarationImportProtocol = 309;
inline constexpr int kDeclarationPurchaseProtocol = 9713;

// A cost row's distribution kind (Fl_Razpred; 2, no effect, when empty) and its VAT flag.
int CostKind(data::DataSet& costs);
bool CostIsVat(data::DataSet& costs);
// An amount with the session's amount mask.
std::string DeclarationAmountText(double v);

// The value in leva of a posted document of kind `vid` from its stored record set (positioned
// anywhere): the header's total (725 line 20, 309 line 13, 9713 line 18). For an invoice it is
// in leva at its rate (line 4, 1 when 0), less the value of its services and fixed assets; when
// that leaves exactly zero on an invoice with assets, the services and assets themselves.
// Rounded to four decimals.
double DeclarationDocumentValue(int vid, data::DataSet& records);

// The posted document the goods come from.
struct DeclarationSource {
    int Vid = 0;
    std::string NDoc, NDost;
    std::int64_t Sar2 = 0;
};

// Appends to `goods` (structure SMitDekMat) a row for each posting line of the document that
// brought goods: lines with a negative debit quantity never; for an invoice the lines on 30x or
// 40x whose SARN is not the document's Sar2, and those on the fixed-asset account; for a
// purchase protocol the same, except that other lines are taken unless they are on "30155"; for
// a temporary-import protocol every line. Names and duty groups come from the asset and material
// cards. The number of rows appended.
int FillGoodsFromPostings(data::DataSet& goods, const DeclarationSource& doc,
                          data::DataSet& postings, const std::string& assetAccount);

// The duty group of a material (Mat.MitoP) and the rate of a group (MtnProc, kind 2), through
// the server; "" when not found.
std::string MaterialDutyGroup(const std::string& material);
std::string DutyGroupRate(const std::string& group);

// Spreads `duty` over the goods by the rates of their groups: each row's Mito := rate × `source`
// / 100 (MitoProc the rate's text). A row without a group stops with the warning naming the
// material (rows done keep their duty) and gives false. When the sum differs from the duty the
// row with the largest duty takes the difference; a sum of 0 warns, sets `duty` to 0 and gives
// false. `material` names the field holding the material number.
bool DistributeDutyByRates(data::DataSet& goods, double& duty, const std::string& source,
                           const std::string& material);

// Re-values the goods' `source` so that they total `total`: each in proportion, rounded to the
// amount mask, the difference on the row that had the largest value.
void RevalueGoods(data::DataSet& goods, const std::string& source, double total);

} // namespace purchases
