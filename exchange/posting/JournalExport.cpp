// The journal's export on the server: the listed documents of SYS_VD_A/SYS_VD_D with their rows
// and postings, the marks of those exported written in the transaction that read them, and the
// exporters limited to documents 610 refused before anything is read.
#include "exchange/posting/JournalExport.h"

#include <array>

#include "admin/posting/ExportMarking.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/UserRestrictions.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace {

// Copies the journal's listed documents out of the two arrays into three tables (heads, rows,
// postings) and marks each complete one as exported. ExportDocs checks the right, the count limit
// and the 610 restriction, then calls ExportJournalDocuments inside a writer transaction and
// commits once all documents are done. For each journal row ExportOne looks up the key with the
// statements prepared once per array, and appends what it found. A document lacking rows or
// required postings is reported by its head alone and stays unmarked. SetExportMark sets a mark by
// hand, outside any export.
constexpr std::int64_t kMaxExportDocuments = 200000;

// Shared by the head, rows and postings statements of both arrays; KeyRows binds the five values
// in exactly this order.
const char* const kJournalKey =
    " WHERE Godina = ?1 AND Mesec = ?2 AND NED = ?3 AND SAR1 = ?4 AND SAR2 = ?5";

struct JournalKey {
    std::int64_t Year, Month, Ned, Sar1, Sar2;
    // "A" or "D" limits the lookup to that array; empty means both are tried.
    std::string Mas;
};

// The statements of one array: head, rows, postings.
struct ArrayReads {
    data::Statement Head, Rows, Postings;
};

// The suffix is joined into the SQL text, so it must stay a fixed letter from the code: 'A' gives
// DbSysA.SYS_VD_A, DbSysA.SYS_VR_A and DbSysA.SYS_VS_A.
ArrayReads PrepareArray(data::Session& db, char suffix) {
    const std::string s(1, suffix);
    const std::string alias = "DbSys" + s;
    const std::string vd = alias + ".SYS_VD_" + s, vr = alias + ".SYS_VR_" + s,
                      vs = alias + ".SYS_VS_" + s;
    return {db.Db().Prepare("SELECT *, '" + s + "' AS Mas FROM " + vd + kJournalKey),
            db.Db().Prepare("SELECT * FROM " + vr + kJournalKey + " ORDER BY SARN"),
            db.Db().Prepare("SELECT * FROM " + vs + kJournalKey + " ORDER BY SARN, NStat")};
}

// The table's fields from the statement's columns, made once.
void DefineFrom(data::Statement& st, data::MemTable& t, bool withLack) {
    // The first statement run for a table defines it for both arrays. Later rows are placed by
    // position, so the matching tables of the two arrays need the same columns in the same order.
    if (t.Active())
        return;
    for (int i = 0; i < st.ColumnCount(); ++i) {
        int size = 0;
        const std::string declared = st.ColumnDeclType(i);
        // Mas is a literal in the SELECT, not a table column, so it has no declared type.
        if (declared.empty()) // the array's letter
            t.AddFieldDef(st.ColumnName(i), data::FieldType::String, 1);
        else
            t.AddFieldDef(st.ColumnName(i), data::FieldTypeFromDeclared(declared, &size), size);
    }
    if (withLack)
        t.AddFieldDef("Lack", data::FieldType::String, 2);
    t.CreateDataSet();
}

// The statement's rows for the key into values, in the table's types.
std::vector<std::vector<data::Value>> KeyRows(data::Statement& st, const JournalKey& k,
                                              data::MemTable& t, bool withLack) {
    // The statement is used again for each document, and it has to be reset before new values can
    // be bound.
    st.Reset();
    st.Bind({data::Value(k.Year), data::Value(k.Month), data::Value(k.Ned), data::Value(k.Sar1),
             data::Value(k.Sar2)});
    DefineFrom(st, t, withLack);
    std::vector<std::vector<data::Value>> rows;
    while (st.Step()) {
        std::vector<data::Value> row;
        // Only the statement's columns are filled. With withLack the table has one field more than
        // the row, and ExportOne adds that last value before appending.
        for (int i = 0; i < st.ColumnCount(); ++i)
            row.push_back(st.ColumnValue(i, t.Fields(i).DataType()));
        rows.push_back(std::move(row));
    }
    return rows;
}

JournalKey KeyOf(data::DataSet& journal) {
    const auto whole = [&journal](const char* name) {
        return journal.FieldByName(name).AsLargeInt();
    };
    JournalKey k{whole("Godina"), whole("Mesec"), whole("Ned"), whole("Sar1"), whole("Sar2"), ""};
    if (data::Field* mas = journal.FindField("Mas"))
        k.Mas = core::UpperCase(core::Trim(mas->AsString()));
    return k;
}

void ExportOne(data::Session& db, std::array<ArrayReads, 2>& arrays, const JournalKey& k,
               ExportedDocuments& out, int user) {
    // Array A is tried before D and the first one with a head ends the search. A key without Mas
    // that exists in both is therefore exported from A only.
    for (std::size_t a = 0; a < arrays.size(); ++a) {
        if (!k.Mas.empty() && k.Mas != (a == 0 ? "A" : "D"))
            continue;
        ArrayReads& r = arrays[a];
        auto head = KeyRows(r.Head, k, *out.Heads, true);
        if (head.empty())
            continue;
        const auto rows = KeyRows(r.Rows, k, *out.Rows, false);
        const auto postings = KeyRows(r.Postings, k, *out.Postings, false);
        // "VR" means no rows, "VS" no postings for a type that needs them, empty a complete
        // document. A 610 with rows but no postings is complete.
        std::string lack;
        if (rows.empty())
            lack = "VR";
        else if (postings.empty() && !PassesWithoutPostings(k.Ned))
            lack = "VS";
        std::vector<data::Value>& headRow = head.front();
        headRow.emplace_back(lack);
        out.Heads->AppendRecord(headRow);
        // The head with its Lack has already been appended, so the receiver learns what is
        // missing; the rows are not sent and the mark is left as it was.
        if (!lack.empty())
            return;
        for (const auto& row : rows)
            out.Rows->AppendRecord(row);
        for (const auto& posting : postings)
            out.Postings->AppendRecord(posting);
        // Fetched after Lack was added, since growing the vector may move its elements. Lack
        // stands last, so the table's field index also fits headRow.
        const data::Value& mark =
            headRow[static_cast<std::size_t>(out.Heads->FieldByName("ImpExpInd").Index())];
        const std::int64_t old = mark.IsNull() ? 0 : mark.AsLargeInt();
        // The head was read before this write, so the exported copy carries the old ImpExpInd, not
        // the new one.
        admin::WriteExportMark(db, a == 0 ? 'A' : 'D', {k.Year, k.Month, k.Ned, k.Sar1, k.Sar2},
                               ExportedMark(mark.IsNull() ? nullptr : &old), user);
        return;
    }
}

} // namespace

bool PassesWithoutPostings(std::int64_t ned) {
    for (std::int64_t t : {333, 609, 610, 628, 709, 710, 728, 881})
        if (t == ned)
            return true;
    return false;
}

// Null and 0 become 1, -1 becomes -2, and other values stay, so exporting again changes nothing: 1
// stays 1 and -2 stays -2.
std::int64_t ExportedMark(const std::int64_t* mark) {
    if (!mark || *mark == 0)
        return 1;
    return *mark == -1 ? -2 : *mark;
}

// Writes marks but neither opens nor commits a transaction; the caller must hold one on db, so
// that the marks and the reads belong together.
ExportedDocuments ExportJournalDocuments(data::Session& db, data::DataSet& journal, int user) {
    ExportedDocuments out{std::make_unique<data::MemTable>(), std::make_unique<data::MemTable>(),
                          std::make_unique<data::MemTable>()};
    std::array<ArrayReads, 2> arrays{PrepareArray(db, 'A'), PrepareArray(db, 'D')};
    for (journal.First(); !journal.Eof(); journal.Next())
        ExportOne(db, arrays, KeyOf(journal), out, user);
    // The tables stay defined when nothing was found.
    DefineFrom(arrays[0].Head, *out.Heads, true);
    DefineFrom(arrays[0].Rows, *out.Rows, false);
    DefineFrom(arrays[0].Postings, *out.Postings, false);
    for (auto* t : {out.Heads.get(), out.Rows.get(), out.Postings.get()})
        t->First();
    return out;
}

namespace {

// VD_Stream works both ways: it brings the journal in and takes the heads out. The indexes stay -1
// until the export has succeeded.
bool ExportDocs(const server::CallContext& ctx, server::FirmSession& firm, data::Bytes& VD_Stream,
                data::Bytes& VR_Stream, data::Bytes& VS_Stream, std::int64_t& VRSize,
                std::int64_t& VSSize, std::int64_t& VRIdx, std::int64_t& VSIdx) {
    VR_Stream.clear();
    VS_Stream.clear();
    VRSize = VSSize = 0;
    VRIdx = VSIdx = -1;
    if (!firm.IsAdmin() && !firm.HasRight(5, 50, 555)) {
        firm.LogEvent("ExportDocsRefused", "без права за 5.50.555");
        throw core::RefusalError(
            "Нямате право на \"555. Дневник на въведените документи\": нищо не е експортирано!");
    }
    data::MemTable journal;
    data::LoadDataSetFromBytes(VD_Stream, journal);
    VD_Stream.clear();
    if (journal.RecordCount() > kMaxExportDocuments)
        throw core::RefusalError("Твърде много документи за един експорт: разделете дневника!");
    server::WriterTransaction tx(firm);
    // The whole journal is scanned before the first document is exported, so a single row of
    // another type refuses everything and no mark is written.
    if (server::ExportRestrictedTo610(ctx, tx.Data()))
        for (journal.First(); !journal.Eof(); journal.Next())
            if (journal.FieldByName("Ned").AsLargeInt() != 610) {
                firm.LogEvent("ExportDocsRefused", "потребителят експортира само 610");
                throw core::RefusalError("Нямате право да експортирате документи различни от 610");
            }
    const ExportedDocuments docs = ExportJournalDocuments(tx.Data(), journal, ctx.UserId);
    tx.Commit();
    VD_Stream = data::SaveDataSetToBytes(*docs.Heads);
    VR_Stream = data::SaveDataSetToBytes(*docs.Rows);
    VS_Stream = data::SaveDataSetToBytes(*docs.Postings);
    VRSize = static_cast<std::int64_t>(VR_Stream.size());
    VSSize = static_cast<std::int64_t>(VS_Stream.size());
    VRIdx = VSIdx = 0;
    return true;
}

bool SetExportMark(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::int32_t& Year, const std::int32_t& Month, const std::int32_t& Ned,
                   const std::int64_t& Sar1, const std::int64_t& Sar2, const std::int32_t& Mark) {
    if (!firm.IsAdmin() && !firm.HasRight(5, 50, 555)) {
        firm.LogEvent("SetExportMarkRefused", "без права за 5.50.555");
        throw core::RefusalError("Нямате право на \"555. Дневник на въведените документи\"!");
    }
    // These are the two starting values of ExportedMark: after -1 the next export writes -2, after
    // 0 it writes 1.
    if (Mark != -1 && Mark != 0)
        throw core::RefusalError("Документът се маркира за експорт с -1 или 0!");
    server::WriterTransaction tx(firm);
    // The call names no array, so 0 stands where ExportOne passes 'A' or 'D'. When nothing is
    // found the exception leaves before the commit.
    if (!admin::WriteExportMark(tx.Data(), 0, {Year, Month, Ned, Sar1, Sar2}, Mark, ctx.UserId))
        throw core::RefusalError("Документът не е намерен!");
    tx.Commit();
    return true;
}

} // namespace

void RegisterJournalExport(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ExportDocs>(&ExportDocs);
    registry.Register<server::TServerMethods1Ops::SetExportMark>(&SetExportMark);
}

} // namespace exchange
