// Monthly posting rows (table MesO) brought in from files on the server: the rows of a monthly
// data file (ImpDOSMDanni) and the typed rows of a spreadsheet's postings, each written in one
// transaction with bound values; a row that cannot be written refuses the whole set naming its
// line.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"
#include "platform/data/DataForward.h"
#include "platform/data/Value.h"

namespace data {
class Statement;
struct DataSetColumns;
} // namespace data
namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// The largest number of rows one set carries.
inline constexpr int kMaxMonthRows = 100000;

// One MesO row with its key and the line (of the file or the grid) it came from.
struct MonthRow {
    int Line = 0;
    int Godina = 0, Mesec = 0;
    std::string NInf;
    ledger::MonthPostingRecord Record; // NStat from 0
};

// The row's values in MesO's column order (Godina ... SumKt), as they are inserted.
std::vector<data::Value> MonthRowValues(const MonthRow& row);

// The rows' data set (Line, then MesO's columns by name), sent as a stream.
std::unique_ptr<data::MemTable> MonthRowsTable(const std::vector<MonthRow>& rows);

// The rows of such a stream's decoded columns one by one; the reading is bounded by
// kMaxMonthRows and refuses an unreadable or too long value naming its line, a missing field
// before any row.
class MonthRowReader {
public:
    explicit MonthRowReader(const data::DataSetColumns& rows);
    // The next row into r (whose texts keep their room); false after the last.
    bool Next(MonthRow& r);

private:
    const data::DataSetColumns& rows_;
    std::vector<std::size_t> columns_; // Line, then MesO's columns in order
    std::size_t row_ = 0;
};

// The rows of a monthly data file's lines: the first line gives the year and the month as its
// first two "@" fields; every further non-empty line is one row, its "@" fields in MesO's column
// order. A line of another year or month, with fewer fields or an unreadable number refuses the
// file naming the line.
std::vector<MonthRow> MonthlyDataFileRows(const std::vector<std::string>& lines);

// Inserts the rows (as their readers above checked them) in the caller's transaction, each
// row's key its own; a key given twice refuses the set naming the line. With CheckAccounts, both
// accounts of every row must be in the chart. The number of rows written.
std::int64_t InsertMonthRows(data::Session& db, const std::vector<MonthRow>& rows,
                             bool CheckAccounts);

// One prepared insert for rows one at a time, with InsertMonthRows's checks (each account asked
// of the chart once).
class MonthRowInserter {
public:
    MonthRowInserter(data::Session& db, bool CheckAccounts);
    ~MonthRowInserter();
    void Insert(const MonthRow& r);
    std::int64_t Written() const { return written_; }

private:
    data::Database& db_;
    bool check_;
    std::unique_ptr<data::Statement> insert_;
    std::map<std::string, bool> known_;
    std::int64_t written_ = 0;
};

// A spreadsheet's postings in the caller's transaction: the set of the year, month and kind
// deleted, then each row of the data set read, checked to be of that set and inserted as it is
// read. The number of rows written; a refused row throws, and the caller's rollback leaves the
// set as it was.
std::int64_t ReplaceMonthRows(data::Session& db, int Godina, int Mesec, const std::string& NInf,
                              const data::DataSetColumns& rows);

void RegisterMonthRowsImport(server::TServerMethods1Registry& registry);

} // namespace exchange
