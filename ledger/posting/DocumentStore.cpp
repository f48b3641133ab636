// Storing, finding, extracting and reversing posted documents.
#include "ledger/posting/DocumentStore.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DayState.h"
#include "ledger/posting/DocumentSteps.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Clock.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/RowView.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"

namespace ledger {

namespace {

// Find and FindByNumber stop at the first array with a match, so a document in the daily array
// wins over one in the archive.
constexpr DocumentArray kSearchOrder[] = {DocumentArray::Daily, DocumentArray::Archive};

// ReadHead takes these columns by position; a change in their order or number has to be made in
// both places.
const char* kHeadColumns = "Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, SPOT, BelStorno, "
                           "Star1, Star2";

// The statement must select kHeadColumns and stand on a row. DataSch stays unset when the column
// is null or does not parse, and the users of the result each have their own fallback for that.
PostedDocument ReadHead(data::Statement& st, DocumentArray array) {
    PostedDocument d;
    d.Array = array;
    d.Godina = static_cast<int>(st.ColumnInt(0));
    d.Mesec = static_cast<int>(st.ColumnInt(1));
    d.Ned = static_cast<int>(st.ColumnInt(2));
    d.Arh = {st.ColumnInt(3), st.ColumnInt(4)};
    d.NDoc = st.ColumnText(5);
    if (!st.ColumnIsNull(6))
        if (const auto iso = core::FromIso(st.ColumnText(6)))
            d.DataSch = *iso;
    d.Spot = static_cast<int>(st.ColumnInt(7));
    d.BelStorno = static_cast<int>(st.ColumnInt(8));
    d.Star = {st.ColumnInt(9), st.ColumnInt(10)};
    return d;
}

// The key of a document in its array.
std::string KeyWhere() {
    return " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ? AND SAR2 = ?";
}
// The order follows the placeholders of KeyWhere and the first five named parameters in RecordSet.
// Statements that append these values must keep the key last, as its WHERE clause is.
std::vector<data::Value> KeyValues(const PostedDocument& d) {
    return {d.Godina, d.Mesec, d.Ned, d.Arh.Sar1, d.Arh.Sar2};
}

// The next pair of archive numbers: one above both the firm's counter (the row of SYS_VD with
// the lowest ID) and the highest pair stored in either array. Runs inside the document's write
// transaction, so no two documents get the same pair. The counter itself lives in another file
// than the documents, and SQLite commits attached files one by one: it is advanced only after
// the document is stored (RecordArchiveNumbers), so a save that fails leaves it unchanged, and
// a counter left behind by a failure after the commit is caught up by the stored pairs.
ArchiveNumbers NextArchiveNumbers(data::Session& db) {
    auto& d = db.Db();
    // Starting from 0-0 gives 1-1 as the first pair when there is no counter row and both arrays
    // are empty.
    ArchiveNumbers next{0, 0};
    {
        auto st = d.Prepare("SELECT SAR1, SAR2 FROM DBSys.SYS_VD ORDER BY ID LIMIT 1");
        if (st.Step())
            next = {st.ColumnInt(0), st.ColumnInt(1)};
    }
    for (const auto array : {DocumentArray::Daily, DocumentArray::Archive}) {
        auto st = d.Prepare("SELECT SAR1, SAR2 FROM " + ArrayTable(array, "SYS_VD") +
                            " ORDER BY SAR1 DESC, SAR2 DESC LIMIT 1");
        if (st.Step()) {
            // The two numbers are raised independently. With the counter at 120-7 and a top stored
            // pair of 125-3, the maximum is 125-7 and the new pair 126-8. The first number is then
            // above every stored one, which alone makes the pair new.
            next.Sar1 = std::max(next.Sar1, st.ColumnInt(0));
            next.Sar2 = std::max(next.Sar2, st.ColumnInt(1));
        }
    }
    return {next.Sar1 + 1, next.Sar2 + 1};
}

// Moves the counter up to a stored document's pair. A failure here loses nothing: the next
// pair is taken above the stored ones.
void RecordArchiveNumbers(data::Session& db, ArchiveNumbers arh) noexcept {
    // Nothing may escape here, because the callers have already committed: an exception would
    // report a stored document as failed.
    try {
        auto& d = db.Db();
        // The max() keeps the counter from moving back when an imported document brings numbers
        // lower than those already given out. If the table has no row, the UPDATE touches nothing
        // and a first row is inserted instead.
        if (d.Execute("UPDATE DBSys.SYS_VD SET SAR1 = max(SAR1, ?), SAR2 = max(SAR2, ?) WHERE ID = "
                      "(SELECT MIN(ID) FROM DBSys.SYS_VD)",
                      {arh.Sar1, arh.Sar2}) == 0)
            d.Execute("INSERT INTO DBSys.SYS_VD (ID, SAR1, SAR2, SAR3) VALUES (1, ?, ?, 0)",
                      {arh.Sar1, arh.Sar2});
    } catch (...) {
    }
}

// Saves and reversals of one firm (one data directory) in this process take turns on a mutex
// instead of contending for the database's write lock. A connection that already has a
// transaction open holds or will take that lock itself, so it does not wait here.
std::unique_lock<std::mutex> FirmWriter(data::Session& db) {
    if (db.Db().InTransaction())
        return {};
    // The guard protects only the map. Entries are never removed and each mutex sits behind a
    // unique_ptr, so the raw pointer stays valid after the guard is released and while other firms
    // are added.
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<std::mutex>> writers;
    std::mutex* m = nullptr;
    {
        std::lock_guard<std::mutex> lock(guard);
        auto& w = writers[db.DataDir()];
        if (!w)
            w = std::make_unique<std::mutex>();
        m = w.get();
    }
    // The firm's mutex is locked after the guard is released; otherwise a wait for one firm would
    // hold up the writers of all the others.
    return std::unique_lock<std::mutex>(*m);
}

core::DateTime Today() {
    return core::DateOf(core::Now());
}

// The DDSFINISH table must exist; ReversalState checks that before calling.
bool InClosedVatPeriod(data::Session& db, const PostedDocument& d) {
    int year = d.Godina, month = d.Mesec;
    // The posting date decides the period, and Godina and Mesec serve only when it is unset. A
    // document kept under 2024/3 but dated 2 April 2024 is looked up as 2024/4.
    if (d.DataSch) {
        const auto p = core::DecodeDate(*d.DataSch);
        year = p.year;
        month = p.month;
    }
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys.DDSFINISH WHERE God = ? AND Mes = ?",
                            {year, month})
                .IsNull();
}

// Sets the mark on the head, the postings and the S_MST rows of the document, in the array where
// it was found. It has to run in the transaction that writes the reversal, so that the mark and
// the reversal are kept or lost together.
void MarkReversed(data::Session& db, const PostedDocument& d) {
    auto& x = db.Db();
    x.Execute("UPDATE " + ArrayTable(d.Array, "SYS_VD") + " SET BelStorno = ?" + KeyWhere(),
              {kReversed, d.Godina, d.Mesec, d.Ned, d.Arh.Sar1, d.Arh.Sar2});
    x.Execute("UPDATE " + ArrayTable(d.Array, "SYS_VS") + " SET BelStorno = ?" + KeyWhere(),
              {kReversed, d.Godina, d.Mesec, d.Ned, d.Arh.Sar1, d.Arh.Sar2});
    x.Execute("UPDATE " + ArrayTable(d.Array, "S_MST") +
                  " SET BelStorno = ?, Storno = ? WHERE Godina = ? AND Mesec = ? AND NED = ? "
                  "AND SAR1 = ? AND SAR2 = ?",
              {kReversed, kReversed, d.Godina, d.Mesec, d.Ned, d.Arh.Sar1, d.Arh.Sar2});
}

// An unset posting date becomes a default DateTime, and Session is left at its default.
StoredDocument StoredOf(const PostedDocument& d) {
    StoredDocument s;
    s.Godina = d.Godina;
    s.Mesec = d.Mesec;
    s.Ned = d.Ned;
    s.Arh = d.Arh;
    s.DataSch = d.DataSch.value_or(core::DateTime{});
    s.User = d.Spot;
    return s;
}

// The context must already have its archive numbers and date, since they are copied as they are at
// the time of the call.
StoredDocument StoredOf(const PostingContext& ctx) {
    StoredDocument s;
    s.Godina = ctx.Godina;
    s.Mesec = ctx.Mesec;
    s.Ned = ctx.Ned;
    s.Arh = ctx.Arh;
    s.DataSch = ctx.DataSch;
    s.User = ctx.Spot;
    return s;
}

// A type's step inside the transaction: any failure becomes the document's refusal.
template <class Step> void RunStep(const Step& step) {
    try {
        step();
    } catch (const StepRefused&) {
        // A refusal raised by the step itself goes on unchanged, keeping its type and message;
        // wrapping it again would lose whatever else it carries.
        throw;
    } catch (const std::exception& e) {
        if (data::StoreErrorMessage(e))
            throw; // a full disk, a locked store: told by its cause
        throw StepRefused(e.what());
    }
}

} // namespace

DocumentStore::DocumentStore(data::Session& db) : db_(db) {}

// Checks that need no database come first, before any lock is taken. The rest runs in one write
// transaction: build the postings, mark the reversed original, choose the numbers, write head,
// rows and postings, run the steps. An exception at any point before the commit leaves the
// document unstored.
ArchiveNumbers DocumentStore::Save(const SaveRequest& r) {
    const auto type = FindDocumentType(r.Ned);
    if (!type || !type->Build)
        throw DocumentError("Документ тип " + std::to_string(r.Ned) +
                            " не може да се осчетоводи на сървъра");
    if (r.Rows.empty())
        throw DocumentError("Документът няма редове");
    // Row numbers must be unique within the document: rows numbered 1, 2, 2 are refused with a
    // message naming 2.
    std::set<std::int64_t> numbers;
    std::vector<std::string> stored;
    for (const auto& row : r.Rows) {
        if (!numbers.insert(row.No).second)
            throw DocumentError("Редът с номер " + std::to_string(row.No) + " се повтаря");
        // The texts are prepared before the transaction, so a value that cannot be stored is
        // refused before anything is written. They stay parallel to r.Rows, and the insert loop
        // below relies on the shared index.
        stored.push_back(JoinStoredValues(row));
    }
    // A default pair counts as no number given.
    if (r.Storno && r.Reverses == ArchiveNumbers{})
        throw DocumentError("Липсва архивният номер на сторнирания документ");

    // The lock is declared before the transaction and so is destroyed after it: the next writer of
    // the firm gets its turn only once this transaction has ended.
    const auto writer = FirmWriter(db_);
    // Immediate mode takes SQLite's write lock at the start. What is read from here on, such as
    // the original's mark and the highest numbers, cannot be changed by another connection before
    // the commit.
    data::Transaction tx(db_.Db(), data::Transaction::Mode::Immediate);
    // A value of a row that does not convert or lies outside its range refuses the document,
    // naming the row and value.
    const BuiltDocument built = [&] {
        try {
            // All rows are checked before Build sees any of them, so Build works on values that
            // have passed, where the type has such a check.
            if (type->CheckValues)
                for (const auto& row : r.Rows)
                    type->CheckValues(row.TipRec, row.No, row.Values);
            return type->Build(db_, r.Rows);
        } catch (const data::RowValueError& e) {
            throw DocumentError(e.Message());
        }
    }();
    // The date given in the request comes first, then the one Build found in the header, then
    // today. Year and month of the document are taken from the result, so a date of 31 March 2024
    // files it under 2024 and 3.
    const core::DateTime dataSch = r.DataSch ? *r.DataSch : built.Head.DataSch.value_or(Today());
    const auto parts = core::DecodeDate(dataSch);

    PostingContext ctx;
    ctx.Godina = parts.year;
    ctx.Mesec = parts.month;
    ctx.Ned = r.Ned;
    ctx.DataSch = dataSch;
    ctx.DataDoc = built.Head.DataDoc;
    ctx.WrittenAt = r.WrittenAt.value_or(core::Now());
    ctx.NDoc = built.Head.NDoc;
    ctx.KWidDoc = built.Head.KWidDoc;
    ctx.KStopOp = built.Head.KStopOp;
    ctx.StopOp = built.Head.StopOp;
    ctx.Spot = r.User;

    // For an ordinary document both stay at their defaults, and the default pair is what goes into
    // Star1 and Star2.
    ArchiveNumbers star;
    std::optional<PostedDocument> original;
    if (r.Storno) {
        // The zeros leave year and month out of the search, as the request names the original only
        // by type and archive numbers.
        original = Find(r.Reverses, r.Ned, 0, 0);
        if (!original)
            throw DocumentError("Сторнираният документ " + std::to_string(r.Reverses.Sar1) + "-" +
                                std::to_string(r.Reverses.Sar2) + " не е намерен");
        // This is read under the write lock, so two requests to reverse the same document cannot
        // both find it unmarked.
        if (original->BelStorno != 0)
            throw DocumentError("Документът " + std::to_string(r.Reverses.Sar1) + "-" +
                                std::to_string(r.Reverses.Sar2) + " е вече сторниран");
        MarkReversed(db_, *original);
        star = r.Reverses;
        ctx.BelStorno = kReversal;
    }
    if (r.Imported) {
        // An imported document keeps the numbers it came with. The search names no type, so the
        // pair must be unused by documents of every type in both arrays.
        if (Find(r.Imported->Arh, std::nullopt, 0, 0))
            throw DocumentError("Документ с арх. №" + std::to_string(r.Imported->Arh.Sar1) + "-" +
                                std::to_string(r.Imported->Arh.Sar2) + " вече съществува");
        ctx.Arh = r.Imported->Arh;
    } else {
        ctx.Arh = NextArchiveNumbers(db_);
    }

    const data::Value dataDoc =
        ctx.DataDoc ? data::Value(core::ToIsoDate(*ctx.DataDoc)) : data::Value();
    // The values follow the column list by position. For an imported document ImpExpInd is 1 even
    // if MarkForExport is set too; otherwise it is -1 when marked for export and 0 when not. Only
    // an import fills DataImpexp and the sender.
    db_.Db().Execute(
        "INSERT INTO " + ArrayTable(ctx.Array, "SYS_VD") +
            " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, KWidDoc, KStopOp, StopOp, "
            "SPOT, KVidVal, VKurs, BelStorno, Star1, Star2, DataW, TimeW, ImpExpInd, DataImpexp, "
            "ImpExpUsr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {ctx.Godina,
         ctx.Mesec,
         ctx.Ned,
         ctx.Arh.Sar1,
         ctx.Arh.Sar2,
         ctx.NDoc,
         dataDoc,
         core::ToIsoDate(dataSch),
         ctx.KWidDoc,
         ctx.KStopOp,
         ctx.StopOp,
         ctx.Spot,
         built.Head.KVidVal,
         built.Head.VKurs,
         ctx.BelStorno,
         star.Sar1,
         star.Sar2,
         core::ToIsoDate(core::DateOf(ctx.WrittenAt)),
         TimeOfDayText(ctx.WrittenAt),
         r.Imported ? 1 : (r.MarkForExport ? -1 : 0),
         r.Imported ? data::Value(core::ToIsoDateTime(core::Now())) : data::Value(),
         r.Imported ? r.Imported->Sender : 0});
    // One prepared statement serves all the rows; it has to be reset before each new set of values
    // is bound.
    auto row = db_.Db().Prepare("INSERT INTO " + ArrayTable(ctx.Array, "SYS_VR") +
                                " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (?, ?, "
                                "?, ?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < r.Rows.size(); ++i) {
        row.Reset();
        row.Bind({ctx.Godina, ctx.Mesec, ctx.Ned, ctx.Arh.Sar1, ctx.Arh.Sar2, r.Rows[i].No,
                  r.Rows[i].TipRec, stored[i]});
        row.Run();
    }
    // Postings that come with an imported document replace the built ones. Build has still run for
    // it, because the head fields are taken from its result.
    WritePostings(db_, ctx, r.Imported ? r.Imported->Postings : built.Postings);
    // A document sent as the reversal of another is a reversal for the type's steps too; the
    // steps every type shares run after the type's own.
    if (original) {
        // The type's step and the shared steps get the original first and the new document second.
        // They run after the postings are written, so they can read them through the same
        // connection, and a refusal by any of them stops the commit.
        if (type->AfterReverse)
            RunStep([&] { type->AfterReverse(db_, StoredOf(*original), StoredOf(ctx)); });
        for (const auto& steps : RegisteredDocumentSteps())
            if (steps.AfterReverse)
                RunStep(
                    [&] { steps.AfterReverse(db_, *type, StoredOf(*original), StoredOf(ctx)); });
    } else {
        StoredDocument stored = StoredOf(ctx);
        // The session is passed on only to the AfterStore steps; the reversal branch does not set
        // it.
        stored.Session = r.Session;
        if (type->AfterStore)
            RunStep([&] { type->AfterStore(db_, r.Rows, built, stored); });
        for (const auto& steps : RegisteredDocumentSteps())
            if (steps.AfterStore)
                RunStep([&] { steps.AfterStore(db_, *type, r.Rows, built, stored); });
    }
    OpenNextDayOnPosting(db_);
    // The counter may be moved only after this commit, since it must not run ahead of a document
    // that fails to be stored.
    tx.Commit();
    RecordArchiveNumbers(db_, ctx.Arh);
    return ctx.Arh;
}

std::optional<PostedDocument> DocumentStore::Find(ArchiveNumbers arh, std::optional<int> ned,
                                                  int godina, int mesec,
                                                  std::optional<core::DateTime> dataSch) {
    // Each condition is added together with its parameter, because the placeholders are bound by
    // position. Find(arh, ned, 0, 0) thus searches by SAR1, SAR2 and NED alone.
    std::string where = " WHERE SAR1 = ? AND SAR2 = ?";
    std::vector<data::Value> params = {arh.Sar1, arh.Sar2};
    if (ned) {
        where += " AND NED = ?";
        params.emplace_back(*ned);
    }
    // A year or month of zero or less means any.
    if (godina > 0) {
        where += " AND Godina = ?";
        params.emplace_back(godina);
    }
    if (mesec > 0) {
        where += " AND Mesec = ?";
        params.emplace_back(mesec);
    }
    if (dataSch) {
        where += " AND DataSch = ?";
        // The date is compared as text, in the same ISO form in which Save and Reverse write it.
        params.emplace_back(core::ToIsoDate(*dataSch));
    }
    // If several documents match within an array, the one with the earliest year and month is
    // returned, then the lowest type.
    for (const auto array : kSearchOrder) {
        auto st = db_.Db().Prepare(std::string("SELECT ") + kHeadColumns + " FROM " +
                                   ArrayTable(array, "SYS_VD") + where +
                                   " ORDER BY Godina, Mesec, NED LIMIT 1");
        st.Bind(params);
        if (st.Step())
            return ReadHead(st, array);
    }
    return std::nullopt;
}

std::optional<PostedDocument> DocumentStore::FindByNumber(const std::string& nDoc, int ned,
                                                          int godina, int mesec) {
    std::string where = " WHERE NED = ? AND NDoc = ?";
    std::vector<data::Value> params = {ned, nDoc};
    // Only zero leaves out the year or the month here, while Find leaves out negative values as
    // well.
    if (godina != 0) {
        where += " AND Godina = ?";
        params.emplace_back(godina);
    }
    if (mesec != 0) {
        where += " AND Mesec = ?";
        params.emplace_back(mesec);
    }
    for (const auto array : kSearchOrder) {
        // The archive numbers complete the ordering, so documents sharing a number in one month
        // give the same result each time: the lowest pair.
        auto st = db_.Db().Prepare(std::string("SELECT ") + kHeadColumns + " FROM " +
                                   ArrayTable(array, "SYS_VD") + where +
                                   " ORDER BY Godina, Mesec, NED, SAR1, SAR2 LIMIT 1");
        st.Bind(params);
        if (st.Step())
            return ReadHead(st, array);
    }
    return std::nullopt;
}

data::Bytes DocumentStore::RecordSet(const PostedDocument& doc,
                                     const std::vector<std::int64_t>& kinds, bool allFields) {
    // Parameters named ":p1", ":p2" ... in order (the query binds by name).
    std::vector<data::Value> params = KeyValues(doc);
    std::string where = " WHERE Godina = :p1 AND Mesec = :p2 AND NED = :p3 AND SAR1 = :p4 AND "
                        "SAR2 = :p5";
    // An empty list of kinds selects all the rows of the document.
    if (!kinds.empty()) {
        where += " AND BelR IN (";
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // The parameter is added first, so the new size of the list is its number. After the
            // five key values, two kinds become ":p6, :p7".
            params.emplace_back(kinds[i]);
            where += (i ? ", :p" : ":p") + std::to_string(params.size());
        }
        where += ")";
    }
    data::Query q(db_);
    q.SetSQL(std::string(allFields ? "SELECT *" : "SELECT SARN, BelR, SUD") + " FROM " +
             ArrayTable(doc.Array, "SYS_VR") + where + " ORDER BY SARN");
    for (std::size_t i = 0; i < params.size(); ++i)
        q.ParamByName("p" + std::to_string(i + 1)) = params[i];
    q.Open();
    // With all fields the query result goes out as it is, under the table's own column names.
    // Otherwise the three columns are copied in the order SARN, BelR, SUD into a document record
    // set; SUD is not split here.
    if (allFields)
        return data::SaveDataSetToBytes(q);
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    if (!data::CreateDocumentRecordSet(rs, unused))
        throw DocumentError("Наборът от редове не може да се създаде");
    for (q.First(); !q.Eof(); q.Next())
        rs->AppendRecord(
            {q.Fields(0).AsLargeInt(), q.Fields(1).AsLargeInt(), q.Fields(2).AsString()});
    return data::SaveDataSetToBytes(*rs);
}

// Only reads, so it can be asked before a reversal is attempted. An existing mark is reported
// ahead of a closed period when both apply.
int DocumentStore::ReversalState(const PostedDocument& doc) {
    if (doc.BelStorno != 0)
        return kAlreadyReversed;
    // A database without the DDSFINISH table has no closed periods to respect, and querying the
    // table there would fail.
    if (db_.TableExists("DBSys", "DDSFINISH") && InClosedVatPeriod(db_, doc))
        return kClosedVatPeriod;
    return kMayReverse;
}

ArchiveNumbers DocumentStore::Reverse(int ned, ArchiveNumbers original,
                                      std::optional<core::DateTime> date, int user) {
    // Locks are taken in the same order as in Save: the firm's mutex first, then the database.
    const auto writer = FirmWriter(db_);
    data::Transaction tx(db_.Db(), data::Transaction::Mode::Immediate);
    const auto doc = Find(original, ned, 0, 0);
    const std::string name = std::to_string(original.Sar1) + "-" + std::to_string(original.Sar2);
    if (!doc)
        throw ReversalRefused(kNoSuchDocument, "Документът " + name + " не е намерен");
    // The state is determined here under the write lock, so an answer the caller got earlier does
    // not matter if the document has been reversed since.
    switch (ReversalState(*doc)) {
    case kAlreadyReversed:
        throw ReversalRefused(kAlreadyReversed, "Документът " + name + " е ВЕЧЕ СТОРНИРАН");
    case kClosedVatPeriod:
        throw ReversalRefused(kClosedVatPeriod, "Документа, не може да бъде сторниран - "
                                                "намира се в приключен ДДС период!");
    default:
        break;
    }
    // Without a given date the reversal falls on the original's posting date, or on today if that
    // is unset. The year and month of the new document follow from this date, not from the
    // original's Godina and Mesec.
    const core::DateTime dataSch = date ? *date : doc->DataSch.value_or(Today());
    const auto parts = core::DecodeDate(dataSch);

    PostingContext ctx;
    ctx.Godina = parts.year;
    ctx.Mesec = parts.month;
    ctx.Ned = ned;
    ctx.DataSch = dataSch;
    ctx.WrittenAt = core::Now();
    ctx.Spot = user;
    ctx.BelStorno = kReversal;
    ctx.Arh = NextArchiveNumbers(db_);

    // The head and the rows are the original's.
    const std::string vd = ArrayTable(doc->Array, "SYS_VD");
    // The first eleven values fill the placeholders of the SELECT list in order; the five key
    // values appended below fill its WHERE clause. A column added to the SELECT as a placeholder
    // needs its value at the matching place.
    std::vector<data::Value> head = {ctx.Godina,
                                     ctx.Mesec,
                                     ctx.Arh.Sar1,
                                     ctx.Arh.Sar2,
                                     core::ToIsoDate(dataSch),
                                     ctx.Spot,
                                     kReversal,
                                     original.Sar1,
                                     original.Sar2,
                                     core::ToIsoDate(core::DateOf(ctx.WrittenAt)),
                                     TimeOfDayText(ctx.WrittenAt)};
    const auto key = KeyValues(*doc);
    head.insert(head.end(), key.begin(), key.end());
    db_.Db().Execute(
        "INSERT INTO " + ArrayTable(ctx.Array, "SYS_VD") +
            " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, KWidDoc, "
            "KStopOp, StopOp, SPOT, NPapka, KVidVal, VKurs, BelStorno, Star1, Star2, "
            "DataW, TimeW) SELECT ?, ?, NED, ?, ?, NDoc, DataDoc, ?, KWidDoc, KStopOp, "
            "StopOp, ?, NPapka, KVidVal, VKurs, ?, ?, ?, ?, ? FROM " +
            vd + KeyWhere(),
        head);
    std::vector<data::Value> rows = {ctx.Godina, ctx.Mesec, ctx.Arh.Sar1, ctx.Arh.Sar2};
    rows.insert(rows.end(), key.begin(), key.end());
    // Row numbers, kinds and the stored text are copied within the database, so SUD stays exactly
    // as the original has it, with no splitting and joining.
    db_.Db().Execute("INSERT INTO " + ArrayTable(ctx.Array, "SYS_VR") +
                         " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) SELECT ?, ?, NED, ?, "
                         "?, SARN, BelR, SUD FROM " +
                         ArrayTable(doc->Array, "SYS_VR") + KeyWhere(),
                     rows);
    {
        // The document fields of the context are read back from the head just inserted, since
        // PostedDocument does not supply them all. WritePostings needs them, so this comes before
        // it.
        auto st = db_.Db().Prepare("SELECT NDoc, DataDoc, KWidDoc, KStopOp, StopOp FROM " +
                                   ArrayTable(ctx.Array, "SYS_VD") + KeyWhere());
        st.Bind({ctx.Godina, ctx.Mesec, ctx.Ned, ctx.Arh.Sar1, ctx.Arh.Sar2});
        if (st.Step()) {
            ctx.NDoc = st.ColumnText(0);
            if (!st.ColumnIsNull(1))
                ctx.DataDoc = core::FromIso(st.ColumnText(1));
            ctx.KWidDoc = static_cast<int>(st.ColumnInt(2));
            ctx.KStopOp = st.ColumnText(3);
            ctx.StopOp = st.ColumnText(4);
        }
    }

    // The postings take the original's amounts and quantities off again.
    std::vector<PostingLine> postings;
    {
        // The columns are read by position below: 2 to 6 are the debit analytics and 10 to 14 the
        // credit ones. The lines are all collected before writing starts, as the new postings may
        // go into the same table.
        auto st = db_.Db().Prepare(
            "SELECT SARN, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, SumDt, KolDt, KtSm, KtAn1, "
            "KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, Text, BelS, BelK, RedKt FROM " +
            ArrayTable(doc->Array, "SYS_VS") + KeyWhere() + " ORDER BY SARN, NStat");
        st.Bind(key);
        while (st.Step()) {
            PostingLine p;
            p.SarN = st.ColumnInt(0);
            p.Dt.Sm = st.ColumnText(1);
            for (int i = 0; i < 5; ++i)
                p.Dt.An[static_cast<std::size_t>(i)] = st.ColumnText(2 + i);
            // Amounts and quantities change sign while the accounts stay on their sides: a debit
            // of 150 is reversed by a debit of -150 to the same account, so the turnover as well
            // as the balance returns to what it was.
            p.SumDt = -st.ColumnDouble(7);
            p.KolDt = -st.ColumnDouble(8);
            p.Kt.Sm = st.ColumnText(9);
            for (int i = 0; i < 5; ++i)
                p.Kt.An[static_cast<std::size_t>(i)] = st.ColumnText(10 + i);
            p.SumKt = -st.ColumnDouble(15);
            p.KolKt = -st.ColumnDouble(16);
            p.Text = st.ColumnText(17);
            p.BelS = static_cast<int>(st.ColumnInt(18));
            p.BelK = static_cast<int>(st.ColumnInt(19));
            p.creditAsRedDebit = st.ColumnInt(20) != 0; // a red line is reversed as one
            postings.push_back(std::move(p));
        }
    }
    WritePostings(db_, ctx, postings);
    // The mark goes on under the original's key, so the reversal just written, which has its own
    // archive numbers, keeps kReversal.
    MarkReversed(db_, *doc);
    // A type that is not registered can still be reversed, because everything needed is copied
    // from the stored document. The shared steps then get a type with only Ned filled in.
    DocumentType type;
    type.Ned = ned;
    if (const auto registered = FindDocumentType(ned))
        type = *registered;
    if (type.AfterReverse)
        RunStep([&] { type.AfterReverse(db_, StoredOf(*doc), StoredOf(ctx)); });
    for (const auto& steps : RegisteredDocumentSteps())
        if (steps.AfterReverse)
            RunStep([&] { steps.AfterReverse(db_, type, StoredOf(*doc), StoredOf(ctx)); });
    // This belongs to the transaction, so a failure here also undoes the reversal and the mark on
    // the original.
    OpenNextDayOnPosting(db_);
    tx.Commit();
    RecordArchiveNumbers(db_, ctx.Arh);
    return ctx.Arh;
}

} // namespace ledger
