// Monthly posting rows from files on the server: the monthly data file's "@" lines read into
// rows, the typed rows of a spreadsheet read back from their data set, and one prepared insert
// into DBSys.MesO per row on the firm's writer.
#include "exchange/posting/MonthRowsImport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace month_rows_import {

// Limits in characters, not bytes: free texts may have 100, account and analytic codes 20, NInf
// and GroupInf 10. Both ways in, the "@" file and the data set, are held to them by CheckValues
// before a row reaches the insert.
constexpr int kMaxTextChars = 100;
constexpr int kMaxCodeChars = 20;
constexpr int kMaxKeyChars = 10;
// 64 << 20 is 67,108,864 bytes; CheckStreamSize refuses a larger stream before it is split into
// lines or decoded.
constexpr std::size_t kMaxStreamBytes = 64u << 20;
// MesO's columns in table order.
const char* const kMonthColumns[] = {"Godina",    "Mesec",  "NInf",  "GroupInf", "NStat", "TextInf",
                                     "TextGroup", "StopOp", "SmDt",  "DtAn1",    "DtAn2", "DtAn3",
                                     "DtAn4",     "DtAn5",  "KolDt", "SumDt",    "SmKt",  "KtAn1",
                                     "KtAn2",     "KtAn3",  "KtAn4", "KtAn5",    "KolKt", "SumKt"};
// Must equal the number of names in kMonthColumns: it sets the insert's marks, the data set's
// fields and the fewest "@" fields a line may have. The fixed positions in RowOfFields,
// MonthRowReader::Next and MonthRowsTable follow the same order, so a new column has to be added
// in all of them together.
constexpr int kMonthColumnCount = 24;

std::string MonthLine(int line) {
    return "ред " + std::to_string(line);
}

// Throws for every caller, and [[noreturn]] states it: WholeText and NumberText read their
// optional right after a check that ends here.
[[noreturn]] void RefuseMonthRow(int line, const std::string& what) {
    throw core::RefusalError("Невалидна стойност на " + what + " на " + MonthLine(line) +
                             ": нищо не е импортирано!");
}

void Bounded(const std::string& text, int maxChars, int line, const char* name) {
    // A text of no more bytes than characters allowed needs no counting.
    if (text.size() > static_cast<std::size_t>(maxChars) && core::Length(text) > maxChars)
        RefuseMonthRow(line, name);
}

double NumberText(const std::string& text, int line, const char* name) {
    // An empty or blank field counts as 0, so a row may leave its quantities out. A comma is taken
    // as the decimal sign: "12,50" becomes "12.50" and gives 12.5, whatever separator the server's
    // own settings use.
    std::string t = core::Trim(text);
    if (t.empty())
        return 0;
    for (char& c : t)
        if (c == ',')
            c = '.';
    core::FormatSettings fs;
    fs.DecimalSeparator = '.';
    const auto v = core::TryStrToFloat(t, fs);
    // The missing value is tested first, since *v may only be read when the text was a number.
    // Amounts beyond 1e15 in either direction are refused along with infinities and NaN.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e15)
        RefuseMonthRow(line, name);
    return *v;
}

int WholeText(const std::string& text, int line, const char* name, int low, int high) {
    // Unlike NumberText, an empty text is not taken as 0 here: it has to parse as a whole number
    // within low and high, both included. With 1 and 12 for the month, "12" passes and "13"
    // refuses the row.
    const auto v = core::TryStrToInt(core::Trim(text));
    if (!v || *v < low || *v > high)
        RefuseMonthRow(line, name);
    return *v;
}

void CheckKey(const MonthRow& r) {
    // RowOfFields has already held a file's year, month and NStat to their ranges, but rows from
    // MonthRowReader come as typed numbers and are first checked here. NInf must not be empty,
    // because it is part of the key by which ReplaceMonthRows deletes a set; GroupInf may be.
    if (r.Godina < 1900 || r.Godina > 9999)
        RefuseMonthRow(r.Line, "Godina");
    if (r.Mesec < 1 || r.Mesec > 12)
        RefuseMonthRow(r.Line, "Mesec");
    if (r.NInf.empty() || core::Length(r.NInf) > kMaxKeyChars)
        RefuseMonthRow(r.Line, "NInf");
    if (core::Length(r.Record.GroupInf) > kMaxKeyChars)
        RefuseMonthRow(r.Line, "GroupInf");
    if (r.Record.NStat < 0)
        RefuseMonthRow(r.Line, "NStat");
}

// The row's texts and numbers checked against their columns.
void CheckValues(const MonthRow& r) {
    // The key goes first, so a row with several bad values is refused for its key. The remaining
    // checks stop at the first bad value too, and the message names that one only.
    CheckKey(r);
    const auto& x = r.Record;
    for (const std::string* t : {&x.TextInf, &x.TextGroup, &x.StopOp})
        Bounded(*t, kMaxTextChars, r.Line, "текст");
    for (const std::string* t : {&x.SmDt, &x.SmKt})
        Bounded(*t, kMaxCodeChars, r.Line, "сметка");
    for (int k = 0; k < 5; ++k) {
        Bounded(x.DtAn[k], kMaxCodeChars, r.Line, "аналитично ниво");
        Bounded(x.KtAn[k], kMaxCodeChars, r.Line, "аналитично ниво");
    }
    // The isfinite test is needed beside the limit: a comparison with NaN is false, so NaN would
    // pass the 1e15 test alone.
    for (double v : {x.KolDt, x.SumDt, x.KolKt, x.SumKt})
        if (!std::isfinite(v) || std::fabs(v) > 1e15)
            RefuseMonthRow(r.Line, "сума");
}

bool InChart(data::Database& d, const std::string& account) {
    // An empty account is answered without a query and counts as not in the chart, so an inserter
    // that checks accounts refuses a row with either side left empty.
    return !account.empty() &&
           !d.QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?1", {data::Value(account)})
                .IsNull();
}

// A line's fields in MesO's column order into its row.
MonthRow RowOfFields(const std::vector<std::string>& f, int line) {
    // Reads f[0] to f[23] without testing the size, so the caller must have made sure of
    // kMonthColumnCount fields, as MonthlyDataFileRows does.
    MonthRow r;
    r.Line = line;
    r.Godina = WholeText(f[0], line, "Godina", 1900, 9999);
    r.Mesec = WholeText(f[1], line, "Mesec", 1, 12);
    r.NInf = core::Trim(f[2]);
    auto& x = r.Record;
    x.GroupInf = core::Trim(f[3]);
    x.NStat = WholeText(f[4], line, "NStat", 0, 1000000000);
    // The three free texts keep their spaces as the file has them; keys, accounts and analytic
    // codes are trimmed, since they are compared with stored codes.
    x.TextInf = f[5];
    x.TextGroup = f[6];
    x.StopOp = f[7];
    x.SmDt = core::Trim(f[8]);
    // Fields 9 to 13 are the debit's five analytic levels; the credit's are fields 17 to 21, after
    // its account in field 16.
    for (int k = 0; k < 5; ++k)
        x.DtAn[k] = core::Trim(f[9 + k]);
    x.KolDt = NumberText(f[14], line, "KolDt");
    x.SumDt = NumberText(f[15], line, "SumDt");
    x.SmKt = core::Trim(f[16]);
    for (int k = 0; k < 5; ++k)
        x.KtAn[k] = core::Trim(f[17 + k]);
    x.KolKt = NumberText(f[22], line, "KolKt");
    x.SumKt = NumberText(f[23], line, "SumKt");
    return r;
}

} // namespace month_rows_import

using namespace month_rows_import;

// The place in this list is the number of the insert's mark, so the order has to stay that of
// kMonthColumns: 9 values, 5 debit levels, 3 values, 5 credit levels and 2 amounts make the 24.
std::vector<data::Value> MonthRowValues(const MonthRow& r) {
    const auto& x = r.Record;
    std::vector<data::Value> v{std::int64_t{r.Godina},
                               std::int64_t{r.Mesec},
                               r.NInf,
                               x.GroupInf,
                               std::int64_t{x.NStat},
                               x.TextInf,
                               x.TextGroup,
                               x.StopOp,
                               x.SmDt};
    v.insert(v.end(), std::begin(x.DtAn), std::end(x.DtAn));
    v.insert(v.end(), {x.KolDt, x.SumDt, x.SmKt});
    v.insert(v.end(), std::begin(x.KtAn), std::end(x.KtAn));
    v.insert(v.end(), {x.KolKt, x.SumKt});
    return v;
}

std::unique_ptr<data::MemTable> MonthRowsTable(const std::vector<MonthRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Line", data::FieldType::Integer);
    for (int i = 0; i < kMonthColumnCount; ++i) {
        // Positions in kMonthColumns: 0, 1 and 4 are Godina, Mesec and NStat; 14, 15, 22 and 23
        // are the quantities and sums of the two sides. Everything else is text, declared with 100
        // characters even where CheckValues allows fewer.
        const bool number = i == 0 || i == 1 || i == 4;
        const bool amount = i == 14 || i == 15 || i == 22 || i == 23;
        t->AddFieldDef(kMonthColumns[i],
                       number   ? data::FieldType::Integer
                       : amount ? data::FieldType::Float
                                : data::FieldType::String,
                       number || amount ? 0 : kMaxTextChars);
    }
    t->CreateDataSet();
    for (const MonthRow& r : rows) {
        std::vector<data::Value> v = MonthRowValues(r);
        // Line is the first field of the table but not a MesO column, so it is put before the 24
        // values to make 25.
        v.insert(v.begin(), data::Value(std::int64_t{r.Line}));
        t->AppendRecord(v);
    }
    t->First();
    return t;
}

// Only a reference to the columns is kept, so they have to outlive the reader. The positions are
// looked up by name once, here, and the stream may therefore hold its fields in another order or
// with additional ones among them.
MonthRowReader::MonthRowReader(const data::DataSetColumns& rows) : rows_(rows) {
    const auto column = [&rows](const char* name) {
        for (std::size_t i = 0; i < rows.Fields.size(); ++i)
            if (core::SameText(rows.Fields[i].Name, name))
                return i;
        throw core::RefusalError(std::string("Липсва поле ") + name +
                                 " в данните: нищо не е импортирано!");
    };
    // Line takes slot 0 of columns_, which moves MesO's column n to slot n + 1; the lookups in
    // Next add that 1.
    columns_.push_back(column("Line"));
    for (const char* name : kMonthColumns)
        columns_.push_back(column(name));
}

bool MonthRowReader::Next(MonthRow& r) {
    // The end is tested before the limit, so a set of exactly 100000 rows is read to its end and
    // only a further row is refused.
    if (row_ >= rows_.Rows.Size())
        return false;
    if (row_ >= static_cast<std::size_t>(kMaxMonthRows))
        throw core::RefusalError("Повече от " + std::to_string(kMaxMonthRows) +
                                 " реда: нищо не е импортирано!");
    const data::RowStore& store = rows_.Rows;
    const std::size_t at = row_;
    const auto cell = [&](int column) {
        return store.Get(at, columns_[static_cast<std::size_t>(column) + 1]);
    };
    // A text copied into the row's own string, whose room a reused row keeps.
    const auto text = [&](std::string& into, int column) {
        std::string_view view;
        // The view spares a temporary string where the store can give one; otherwise the cell is
        // read as a value, and null becomes an empty text. Either way the target is overwritten,
        // so a reused row keeps nothing of the row before it.
        if (store.TextView(at, columns_[static_cast<std::size_t>(column) + 1], view)) {
            into.assign(view.data(), view.size());
            return;
        }
        const data::Value v = cell(column);
        into = v.IsNull() ? std::string() : v.AsString();
    };
    const auto trimmed = [&](std::string& into, int column) {
        text(into, column);
        // Trim makes a new string, so it is called only when a space stands at either end.
        if (!into.empty() && (into.front() == ' ' || into.back() == ' '))
            into = core::Trim(into);
    };
    // Line is read before the other cells because the refusals in CheckValues name it.
    r.Line = static_cast<int>(store.Get(at, columns_[0]).AsLargeInt());
    r.Godina = static_cast<int>(cell(0).AsLargeInt());
    r.Mesec = static_cast<int>(cell(1).AsLargeInt());
    trimmed(r.NInf, 2);
    auto& x = r.Record;
    trimmed(x.GroupInf, 3);
    x.NStat = static_cast<int>(cell(4).AsLargeInt());
    text(x.TextInf, 5);
    text(x.TextGroup, 6);
    text(x.StopOp, 7);
    trimmed(x.SmDt, 8);
    trimmed(x.SmKt, 16);
    for (int k = 0; k < 5; ++k) {
        text(x.DtAn[k], 9 + k);
        text(x.KtAn[k], 17 + k);
    }
    x.KolDt = cell(14).AsFloat();
    x.SumDt = cell(15).AsFloat();
    x.KolKt = cell(22).AsFloat();
    x.SumKt = cell(23).AsFloat();
    // The position moves on only after the checks, so Next never returns true for a row that
    // failed them.
    CheckValues(r);
    ++row_;
    return true;
}

std::vector<MonthRow> MonthlyDataFileRows(const std::vector<std::string>& lines) {
    if (lines.empty())
        throw core::RefusalError("Файлът с месечни данни е празен!");
    // Only the first two fields of the first line are used; whatever follows them is ignored.
    const std::vector<std::string> head = core::Split(lines[0], '@');
    if (head.size() < 2)
        throw core::RefusalError("Първият ред на файла няма година и месец!");
    const int godina = WholeText(head[0], 1, "година", 1900, 9999);
    const int mesec = WholeText(head[1], 1, "месец", 1, 12);
    std::vector<MonthRow> out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        if (core::Trim(lines[i]).empty())
            continue;
        // Tested before the line is split, and blank lines do not count: 100000 rows pass, and the
        // next non-blank line refuses the file.
        if (static_cast<int>(out.size()) >= kMaxMonthRows)
            throw core::RefusalError("Файлът има повече от " + std::to_string(kMaxMonthRows) +
                                     " реда: нищо не е импортирано!");
        // Fields past the 24th are ignored; fewer than 24 refuse the file, because RowOfFields
        // reads by position.
        const std::vector<std::string> f = core::Split(lines[i], '@');
        if (static_cast<int>(f.size()) < kMonthColumnCount)
            throw core::RefusalError(
                "Ред " + std::to_string(line) + " има " + std::to_string(f.size()) +
                " полета вместо " + std::to_string(kMonthColumnCount) + ": нищо не е импортирано!");
        MonthRow r = RowOfFields(f, line);
        // The month of the first line is binding for the whole file, so one file cannot bring in
        // rows of two months.
        if (r.Godina != godina || r.Mesec != mesec)
            throw core::RefusalError("Ред " + std::to_string(line) + " е за " +
                                     std::to_string(r.Mesec) + "." + std::to_string(r.Godina) +
                                     ", а файлът за " + std::to_string(mesec) + "." +
                                     std::to_string(godina) + ": нищо не е импортирано!");
        CheckValues(r);
        out.push_back(std::move(r));
    }
    return out;
}

// Prepares the statement once for all rows: the loop joins the 24 names and the marks ?1 to ?24,
// numbered from 1 while i runs from 0. The database is held by reference, so the session must
// outlive the inserter.
MonthRowInserter::MonthRowInserter(data::Session& db, bool CheckAccounts)
    : db_(db.Db()), check_(CheckAccounts) {
    std::string names, marks;
    for (int i = 0; i < kMonthColumnCount; ++i) {
        names += std::string(i ? ", " : "") + kMonthColumns[i];
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    insert_ = std::make_unique<data::Statement>(
        db_.Prepare("INSERT INTO DBSys.MesO (" + names + ") VALUES (" + marks + ")"));
}

// Defined here and not in the header, where Statement is only declared: unique_ptr needs the
// complete type to delete it.
MonthRowInserter::~MonthRowInserter() = default;

void MonthRowInserter::Insert(const MonthRow& r) {
    const auto& x = r.Record;
    if (check_)
        for (const std::string* account : {&x.SmDt, &x.SmKt}) {
            // The answer for each account is kept for the inserter's lifetime, so thousands of
            // rows on the same few accounts cost one query per account. An account added to the
            // chart meanwhile is not seen by an inserter that has already asked for it.
            auto it = known_.find(*account);
            if (it == known_.end())
                it = known_.emplace(*account, InChart(db_, *account)).first;
            if (!it->second)
                throw core::RefusalError("Няма сметка " + *account + " в сметкоплана (" +
                                         MonthLine(r.Line) + "): нищо не е импортирано!");
        }
    // The same statement runs for every row, so it is reset from the previous run before the new
    // values are bound.
    insert_->Reset();
    insert_->Bind(MonthRowValues(r));
    try {
        insert_->Run();
    } catch (const data::DatabaseError&) {
        throw core::RefusalError("Статия " + std::to_string(x.NStat) + " от " + MonthLine(r.Line) +
                                 " вече съществува за месеца: нищо не е импортирано!");
    }
    // Reached only after a successful run, so Written() counts inserted rows and not attempts.
    ++written_;
}

std::int64_t InsertMonthRows(data::Session& db, const std::vector<MonthRow>& rows,
                             bool CheckAccounts) {
    // One inserter serves the whole list, which shares the prepared statement and the accounts
    // already looked up.
    MonthRowInserter insert(db, CheckAccounts);
    for (const MonthRow& r : rows)
        insert.Insert(r);
    return insert.Written();
}

std::int64_t ReplaceMonthRows(data::Session& db, int Godina, int Mesec, const std::string& NInf,
                              const data::DataSetColumns& rows) {
    // Trimmed because the reader trims each row's NInf: an untrimmed kind would differ from every
    // row and would miss the stored set in the delete.
    const std::string kind = core::Trim(NInf);
    // The old set has to go first, or new rows with the same keys would collide with it. Nothing
    // here restores it, so the caller must not commit after an exception. A data set without rows
    // deletes the set and returns 0.
    db.Db().Execute(
        "DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3",
        {data::Value(std::int64_t{Godina}), data::Value(std::int64_t{Mesec}), data::Value(kind)});
    MonthRowReader reader(rows);
    MonthRowInserter insert(db, true);
    MonthRow r;
    while (reader.Next(r)) {
        // A row of another month or kind would land outside the set just deleted, so it refuses
        // the import.
        if (r.Godina != Godina || r.Mesec != Mesec || r.NInf != kind)
            RefuseMonthRow(r.Line, "година, месец или вид месечни данни");
        insert.Insert(r);
    }
    return insert.Written();
}

namespace month_rows_import {

bool HasRight(server::FirmSession& firm, int m1, int m2, int f, const char* event) {
    // An administrator passes without the right being looked up. A refusal is logged under the
    // caller's event name, and the caller decides how to report it: ImpDOSMDanni throws,
    // ImportMonthPostingRows fills Msg.
    if (firm.IsAdmin() || firm.HasRight(m1, m2, f))
        return true;
    firm.LogEvent(event, "без права за импорт на месечни данни");
    return false;
}

void CheckStreamSize(const data::Bytes& bytes, std::int64_t declared) {
    // A declared size of 0 means none was given and skips the comparison. A negative one turns
    // into a huge unsigned number and so never matches.
    if (bytes.size() > kMaxStreamBytes ||
        (declared != 0 && static_cast<std::uint64_t>(declared) != bytes.size()))
        throw core::RefusalError("Невалиден размер на данните: нищо не е импортирано!");
}

// The monthly data file's lines (2/810/601), its rows inserted in one transaction.
bool ImpDOSMDanni(const server::CallContext&, server::FirmSession& firm, data::Bytes& FStream,
                  const std::int64_t& FSize) {
    if (!HasRight(firm, 2, 810, 601, "MonthlyDataFileRefused"))
        throw core::RefusalError("Нямате право на \"601. Импорт на файл с месечни данни\"!");
    CheckStreamSize(FStream, FSize);
    const std::string text(FStream.begin(), FStream.end());
    // The stream goes back to the caller as a var parameter: nothing of it is needed there.
    FStream.clear();
    // The whole file is parsed and checked before the writer's transaction opens, so a bad line
    // costs no write. The insert then runs without the chart check, unlike the spreadsheet's
    // import.
    const std::vector<MonthRow> rows = MonthlyDataFileRows(core::SplitLines(text));
    server::WriterTransaction tx(firm);
    InsertMonthRows(tx.Data(), rows, false);
    tx.Commit();
    return true;
}

// A spreadsheet's postings (1/805/855): the set of the year, month and kind replaced by the rows
// in one transaction; any row that cannot be written leaves the set as it was.
bool ImportMonthPostingRows(const server::CallContext&, server::FirmSession& firm,
                            const std::int32_t& Godina, const std::int32_t& Mesec,
                            const std::string& NInf, const data::Bytes& Rows,
                            const std::int64_t& RowsSize, std::int64_t& Written, std::string& Msg) {
    Written = 0;
    Msg.clear();
    if (!HasRight(firm, 1, 805, 855, "MonthPostingImportRefused")) {
        Msg = "Нямате право на \"855. Импорт на месечни данни\"!";
        return false;
    }
    try {
        CheckStreamSize(Rows, RowsSize);
        // Decoded before the transaction opens, but the single rows are checked inside it, as
        // ReplaceMonthRows reads and inserts them in one pass.
        const data::DataSetColumns in = data::DecodeDataSetColumns(Rows);
        server::WriterTransaction tx(firm);
        Written = ReplaceMonthRows(tx.Data(), Godina, Mesec, NInf, in);
        tx.Commit();
        return true;
    } catch (const std::exception& e) {
        firm.Log("ImportMonthPostingRows", e.what());
        // Written may already hold the count when Commit throws, so it goes back to 0 to match the
        // false result.
        Written = 0;
        Msg = data::UserErrorText(e);
        return false;
    }
}

} // namespace month_rows_import

void RegisterMonthRowsImport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ImpDOSMDanni>(&month_rows_import::ImpDOSMDanni);
    registry.Register<op::ImportMonthPostingRows>(&month_rows_import::ImportMonthPostingRows);
}

} // namespace exchange
