// The import of card rows from a CSV or XLS file: the file read into text rows, and the rows
// written into a card's dataset column by column, appending or correcting the row with the same
// key, each through the card's own post.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace catalogs {

using TextRows = std::vector<std::vector<std::string>>;

// Limits of an import file; a larger one is refused with core::Error.
constexpr std::size_t kMaxImportFileBytes = 64u * 1024 * 1024;
constexpr std::size_t kMaxImportRows = 200000;
constexpr std::size_t kMaxImportColumns = 1000;

// The lines of a CSV file split at the separator, its encoding told by the file (UTF-8 with or
// without its mark, UTF-16 by its mark, Windows-1251 otherwise); quotes are kept as typed.
// Throws core::Error for a file that cannot be read, is too large, holds mixed or invalid text
// (naming the line), or whose cells exceed the import budget (catalogs/posting/ImportBudget.h).
TextRows ReadCsvRows(const std::string& path, char separator = ';');
// The first sheet of an XLS file as texts (numbers as typed, dates as "dd.MM.yyyy"), its cells
// charged against the import budget.
TextRows ReadXlsRows(const std::string& path);
// By the file's extension: ".xls" as a spreadsheet, anything else as CSV.
TextRows ReadImportRows(const std::string& path, char separator = ';');

struct ImportOutcome {
    int TypeProblems = 0; // a value that did not fit its field
    int Duplicates = 0;   // a post the card refused
    int Imported = 0;     // rows appended or corrected
    TextRows Rejected;    // the rows not written, as read
};

// Writes each row into the dataset: ColumnFields[i] names the field of column i ("" for a
// column left out). With Refresh the row with the same values of all the key fields is
// corrected; otherwise, or when there is none, a row is appended that starts as
// a copy of the row current when the import began. A value that does not fit its field, a row
// whose key is left empty (both counted as type problems) or a refused post leaves the dataset
// unchanged and the row goes to Rejected.
ImportOutcome ImportRows(data::DataSet& target, const std::vector<std::string>& ColumnFields,
                         const TextRows& rows, const std::vector<std::string>& KeyFields,
                         bool Refresh);

// The message at the end of an import.
std::string ImportSummary(const ImportOutcome& outcome);

// The rejected rows written as a file: ".csv" with ";", ".htm"/".html" as an HTML table,
// anything else as an XLSX sheet. Throws core::Error when the file cannot be written.
void SaveRejectedRows(const TextRows& rows, const std::vector<std::string>& titles,
                      const std::string& path);

} // namespace catalogs
