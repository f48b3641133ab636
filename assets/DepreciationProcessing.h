// The monthly depreciation of the workstation (2/893/894): the server's result loaded, the
// assets to note, the export, and the month's posting records of kind 1020 built from the rows
// and written as one set; the conversion of the tax data (2/893/899).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/posting/DepreciationRun.h"
#include "ledger/posting/MonthPostingRecords.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace features {
struct FeatureCall;
}

namespace assets {

constexpr const char* kDepreciationKind = "1020";

// The month's rows computed by the server (CalcAmortization); false with the reason in why.
bool LoadMonthlyDepreciation(int year, int month, std::unique_ptr<data::MemTable>& rows,
                             std::string& why);

// "number - name" lines of the assets with value and a rate but no amount this month.
std::string AssetsToNote(data::DataSet& rows);
// A row drawn in red: value, no amount this month, depreciation below the value.
bool NoAmountThisMonth(double Otch, double Mes_st, double Obsto);

// The inventory number of the first row with an amount that lacks a variant or an account; ""
// when every such row has them.
std::string FirstAssetWithoutPosting(const std::vector<DepreciationRow>& rows,
                                     const std::string& amountMask);

struct DepreciationPostingSettings {
    bool SingleEntry = false;       // (4, 901, 779, 1)
    std::string IntermediateLevel1; // (4, 901, 779, 102)
    std::string AmountMask;
};

// The records of the rows with an amount, each side resolved through its posting variant
// (which may ask the account). Nothing when a resolution fails; failure then names the path.
std::optional<std::vector<ledger::MonthPostingRecord>>
DepreciationRecords(const std::vector<DepreciationRow>& rows,
                    const DepreciationPostingSettings& settings, std::string& failure);

// The checks, the question for the month's earlier set, the records and their write as one set
// (Godina, Mesec, "1020"). True only when the set was written ("Генерирането на статиите
// завърши!" shown); every refusal is shown and leaves the earlier set as it was.
bool GenerateDepreciationEntries(int Godina, int Mesec, const std::vector<DepreciationRow>& Rows);

// The rows written to a ".csv" file (";" between the fields) or else to an XLSX workbook.
void ExportDepreciationRows(data::DataSet& rows, const std::string& path);

// 2/893/899.
void CalcMonthlyDepreciation();

} // namespace assets
