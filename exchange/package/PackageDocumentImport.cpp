// A package's document turned back into a record set and its postings, saved through SOBRA.
#include "exchange/package/PackageDocumentImport.h"

#include <algorithm>

#include "documents/SaveDocumentViaServer.h"
#include "exchange/package/PackageTables.h"
#include "ledger/posting/ImportedPostings.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace {

// Turns one document of a package folder into a screen-document record set and a table of
// postings, and hands both to the server save. The reader's constructor copies the folder's rows
// and postings tables into one work database, which lives as long as the reader; each
// ImportPackageDocument call then only queries that copy by the five-part key. Every false
// returned before SaveDocumentViaServer comes before anything of that document has been sent.
constexpr int kMaxRowsPerDocument = 100000;

// This one array gives the work table's posting columns, the SELECT list and the names passed to
// ReadStatementRows, which keeps the three in the same order. A name added here must also exist in
// the package's file, or the column check refuses the whole package.
const char* const kPostingColumns[] = {"SARN",  "NStat", "DtSm",  "DtAN1",    "DtAN2", "DtAN3",
                                       "DtAN4", "DtAn5", "SumDt", "KolDt",    "KtSm",  "KtAn1",
                                       "KtAn2", "KtAn3", "KtAn4", "KtAn5",    "SumKt", "KolKt",
                                       "Text",  "BelS",  "BelK",  "BelStorno"};

// The numbers ?1 to ?5 follow the order in which BindKey lists its values. All five are whole
// numbers, so a changed order would raise no error and would simply look up another document.
const char* const kKeyWhere =
    " WHERE Godina = ?1 AND Mesec = ?2 AND NED = ?3 AND SAR1 = ?4 AND SAR2 = ?5";

const char* const kKeyColumns[] = {"Godina", "Mesec", "NED", "SAR1", "SAR2"};

std::unique_ptr<data::Database> OpenPackageFile(const std::string& folder, const std::string& table,
                                                const std::vector<std::string>& columns) {
    // Refuses a damaged file or a missing column before anything is read.
    CheckPackageColumns(folder, table, columns);
    // With Create off a missing file is an error instead of a new empty database, and ReadOnly
    // keeps the received package as it came.
    data::DatabaseOptions o;
    o.Wal = false;
    o.Create = false;
    o.ReadOnly = true;
    return std::make_unique<data::Database>(PackageTableFile(folder, table), o);
}

std::string ColumnList(const std::vector<std::string>& columns) {
    std::string out;
    for (const auto& c : columns)
        out += (out.empty() ? "" : ", ") + c;
    return out;
}

// The package's table copied whole into the work database, indexed by the document's key and
// the row number: the files carry no index, and a scan of the file for every document made the
// import grow with the square of the package.
void CopyIndexed(const std::string& folder, const std::string& table,
                 const std::vector<std::string>& columns, data::Database& work) {
    auto file = OpenPackageFile(folder, table, columns);
    const std::string list = ColumnList(columns);
    // The columns are declared without a type, so SQLite converts nothing on insert and keeps each
    // value in the form it is bound in.
    work.Execute("CREATE TABLE " + table + " (" + list + ")");
    std::string marks;
    // Three columns give "?1, ?2, ?3"; parameters count from 1, while the result columns read in
    // the loop below count from 0.
    for (std::size_t i = 1; i <= columns.size(); ++i)
        marks += (i == 1 ? "?" : ", ?") + std::to_string(i);
    // One transaction around the whole copy spares a commit for every row.
    data::Transaction t(work);
    auto from = file->Prepare("SELECT " + list + " FROM " + table);
    auto to = work.Prepare("INSERT INTO " + table + " VALUES (" + marks + ")");
    while (from.Step()) {
        to.Reset();
        for (int i = 0; i < static_cast<int>(columns.size()); ++i)
            to.Bind(i + 1, from.ColumnValue(i));
        to.Run();
    }
    t.Commit();
    // Made after the load, so the inserts need not maintain it. The key columns lead and SARN
    // follows, which lets one index serve both the equality test and the ORDER BY of the lookups.
    work.Execute("CREATE INDEX " + table + "_Doc ON " + table +
                 " (Godina, Mesec, NED, SAR1, SAR2, SARN)");
}

void BindKey(data::Statement& st, const PackageDocument& d) {
    st.Bind({d.Year, d.Month, d.Ned, d.Sar1, d.Sar2});
}

std::string Arh(const PackageDocument& d) {
    return std::to_string(d.Sar1) + "-" + std::to_string(d.Sar2);
}

} // namespace

bool TypeWithoutPostings(int ned) {
    // Consulted only when a document turns out to have no postings: type 609 then goes on to the
    // save, while type 100 is refused.
    static const int kTypes[] = {333, 334, 344, 345, 346, 347, 609,
                                 610, 628, 709, 710, 728, 881, 897};
    return std::find(std::begin(kTypes), std::end(kTypes), ned) != std::end(kTypes);
}

PackageDocumentReader::PackageDocumentReader(const std::string& folder) {
    data::DatabaseOptions o;
    o.Wal = false;
    // Durability can be given up because the work database holds nothing but a copy, made again
    // from the folder for each reader.
    o.Durable = false;
    o.ForeignKeys = false;
    work_ = std::make_unique<data::Database>("", o); // a private temporary file
    std::vector<std::string> rows(std::begin(kKeyColumns), std::end(kKeyColumns));
    rows.insert(rows.end(), {"SARN", "BelR", "Sud"});
    // An exception from either copy leaves the constructor, so no reader exists with only one of
    // its two tables.
    CopyIndexed(folder, kPackageRows, rows, *work_);
    std::vector<std::string> postings(std::begin(kKeyColumns), std::end(kKeyColumns));
    postings.insert(postings.end(), std::begin(kPostingColumns), std::end(kPostingColumns));
    CopyIndexed(folder, kPackagePostings, postings, *work_);
}

// Defined here because the header only declares data::Database, and unique_ptr needs the complete
// type to delete it.
PackageDocumentReader::~PackageDocumentReader() = default;

bool PackageDocumentReader::ImportPackageDocument(const PackageDocument& doc, bool noPostings) {
    // Archive number 1-1 in month 12 passes; month 13 or an archive number of 0 does not. No
    // message is shown here, the caller reports the failure.
    if (doc.Month < 1 || doc.Month > 12 || doc.Year < 1 || doc.Sar1 <= 0 || doc.Sar2 <= 0)
        return false;
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    {
        auto st = work_->Prepare(std::string("SELECT SARN, BelR, Sud FROM ") + kPackageRows +
                                 kKeyWhere + " ORDER BY SARN");
        BindKey(st, doc);
        while (st.Step()) {
            // Tested before the append, so exactly kMaxRowsPerDocument rows are accepted and one
            // more refuses the document instead of cutting it short.
            if (records->RecordCount() >= kMaxRowsPerDocument)
                return false;
            std::string sud = st.ColumnText(2);
            data::ReplaceAtAtWithCRLF(sud);
            records->AppendRecord({st.ColumnInt(0), st.ColumnInt(1), sud});
        }
    }
    // Rows are required whatever the type, and also when postings are not wanted;
    // TypeWithoutPostings excuses missing postings only.
    if (records->RecordCount() == 0) {
        ui::ShowMessageDialog("Не съществува документ, въведен с екранен документ номер " +
                                  std::to_string(doc.Ned) + ", година " + std::to_string(doc.Year) +
                                  ", месец " + std::to_string(doc.Month) +
                                  ", със арх. номер документ " + Arh(doc),
                              ui::mtError, "", {ui::mbOK});
        return false;
    }
    data::MemTable lines;
    if (!noPostings) {
        std::string columns;
        for (const char* c : kPostingColumns)
            columns += std::string(columns.empty() ? "" : ", ") + c;
        // DISTINCT merges lines that agree in every selected column, SARN and NStat included;
        // lines that differ in any of them all stay.
        auto st = work_->Prepare("SELECT DISTINCT " + columns + " FROM " + kPackagePostings +
                                 kKeyWhere + " ORDER BY SARN, NStat");
        BindKey(st, doc);
        if (!ReadStatementRows(
                st,
                std::vector<std::string>(std::begin(kPostingColumns), std::end(kPostingColumns)),
                lines, kMaxRowsPerDocument))
            return false;
        if (lines.RecordCount() == 0 && !TypeWithoutPostings(doc.Ned))
            return false;
    }
    data::MemoryStream given;
    std::int64_t givenSize = 0;
    // givenSize stays 0 when there is nothing to send, and that 0 makes the save below receive a
    // null pointer instead of an empty stream.
    if (!noPostings && lines.RecordCount() > 0) {
        std::unique_ptr<data::MemTable> copy = std::make_unique<data::MemTable>();
        copy->CopyDataSet(lines, true);
        givenSize = data::SaveClientDataSetToStream(copy, given, true);
    }
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = doc.Sar1, sar2 = doc.Sar2;
    // The import kind follows noPostings, not the number of lines found: a type 609 document
    // without lines still goes as kImportWithPostings, with no posting stream.
    return documents::SaveDocumentViaServer(
        *stream, doc.User, doc.Ned, size, sar1, sar2, doc.Storno, doc.SchDate, doc.Star1, doc.Star2,
        givenSize > 0 ? &given : nullptr, givenSize, false,
        noPostings ? ledger::kImportWithoutPostings : ledger::kImportWithPostings,
        doc.RealDateTime);
}

} // namespace exchange
