// The tables of a daily-data package: the table files S_VD_DO (document heads), S_VR_DO (their
// rows) and S_VS_DO (their postings) of a folder, made empty from the firm's structures and
// opened by readers that name the columns they need.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/MemTable.h"

namespace data {
class Statement;
}

namespace exchange {

// A document's key in the package: Godina, Mesec, NED, SAR1, SAR2.
using PackageKey = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;
// The key of the dataset's current row.
PackageKey PackageKeyOf(data::DataSet& ds);

inline constexpr const char* kPackageHeads = "S_VD_DO";
inline constexpr const char* kPackageRows = "S_VR_DO";
inline constexpr const char* kPackagePostings = "S_VS_DO";
// The key of S_VD_DO, unique.
inline constexpr const char* kPackageHeadKey = "PK@Godina;Mesec;NED;SAR1;SAR2@PU";

// The file of a package table in the folder ("S_VD_DO.DB").
std::string PackageTableFile(const std::string& folder, const std::string& table);
// The three file names of the package, heads first.
std::vector<std::string> PackageTableFileNames();

// The empty layout of a structure of the firm (Struct_VD, Struct_VR, Struct_VRExp, Struct_VS),
// read through the server; core::Error when the firm lacks it.
std::unique_ptr<data::MemTable> PackageStructure(const std::string& structure);

// Makes the three tables anew and empty in the folder: S_VS_DO from Struct_VS, S_VR_DO from
// rowsStructure, S_VD_DO from Struct_VD, with the integer column LocalGroupKey when localGroup.
void CreatePackageTables(const std::string& folder, const std::string& rowsStructure,
                         bool localGroup);

// Appends the rows of ds (from the first) to the folder's package table in one transaction,
// copying the columns both have by name; the others are left out. The number of rows added.
std::int64_t AppendPackageRows(const std::string& folder, const std::string& table,
                               data::DataSet& ds);

// Reads the rows of a package table file, only the columns named (in that order; optional
// ones may be missing and are then left out of the result) and ordered by orderBy (column names
// of the program). A file that is no database, or that lacks the table, raises
// "Пакетът е повреден: " + file name; a missing required column raises
// "Пакетът не съдържа колона " + name + " в " + table. At most maxRows rows are read; more is
// refused as a damaged package.
std::unique_ptr<data::MemTable> ReadPackageTable(const std::string& folder,
                                                 const std::string& table,
                                                 const std::vector<std::string>& required,
                                                 const std::vector<std::string>& optional,
                                                 const std::string& orderBy, std::int64_t maxRows);

// The same refusals for the table file without reading its rows.
void CheckPackageColumns(const std::string& folder, const std::string& table,
                         const std::vector<std::string>& required);

// The rows of the statement into rows, its columns named `names` with the types they were
// declared with; false when there are more than maxRows.
bool ReadStatementRows(data::Statement& st, const std::vector<std::string>& names,
                       data::MemTable& rows, std::int64_t maxRows);

// Whether the folder's package table has the column; false when the file cannot be read.
bool PackageTableHasColumn(const std::string& folder, const std::string& table,
                           const std::string& column);

} // namespace exchange
