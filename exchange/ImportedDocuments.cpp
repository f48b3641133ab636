// Posting of imported documents: the two reads of the import file with bound keys, the record
// set and the posting lines as the save's two streams, and the register of posted import keys.
#include "exchange/ImportedDocuments.h"

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace exchange {

namespace imported_documents {

// Posts the documents of an import file one at a time and remembers in that same file which ones
// went through. PostImportedDocuments collects the distinct keys and calls PostImportedDocument
// for each, which checks the register, builds two dataset streams and passes them to the caller's
// save or to the server. The key is written to IMPORT_POSTED only after a successful save, so
// failed documents are tried again on the next run and posted ones are skipped. The register must
// be opened before it is first asked.
constexpr const char* kImportCaption = "PELVA '98";

// The import keys already posted, with the archive numbers they got.
constexpr const char* kCreatePosted =
    "CREATE TABLE IF NOT EXISTS IMPORT_POSTED (Godina INTEGER NOT NULL, Mesec INTEGER NOT NULL,"
    " NED INTEGER NOT NULL, SAR1 BIGINT NOT NULL, SAR2 BIGINT NOT NULL, PSAR1 BIGINT NOT NULL,"
    " PSAR2 BIGINT NOT NULL, PRIMARY KEY (Godina, Mesec, NED, SAR1, SAR2))";

// Shared by both reads, so rows and posting lines are always picked by the same key. The text ends
// in a line break because ORDER BY is appended directly after it.
constexpr const char* kKeyConditions = "WHERE (Godina = :Godina)\n"
                                       "AND (Mesec = :Mesec)\n"
                                       "AND (NED = :NED)\n"
                                       "AND (SAR1 = :SAR1)\n"
                                       "AND (SAR2 = :SAR2)\n";

// The five values that together identify one document in the import file, and the primary key of
// IMPORT_POSTED. They are the import's own numbers, not the archive numbers the save returns.
struct Key {
    int Godina, Mesec, NED;
    std::int64_t SAR1, SAR2;
};

void BindKey(data::Query& q, const Key& k) {
    q.ParamByName("Godina").SetValue(data::Value(std::int64_t{k.Godina}));
    q.ParamByName("Mesec").SetValue(data::Value(std::int64_t{k.Mesec}));
    q.ParamByName("NED").SetValue(data::Value(std::int64_t{k.NED}));
    q.ParamByName("SAR1").SetValue(data::Value(k.SAR1));
    q.ParamByName("SAR2").SetValue(data::Value(k.SAR2));
}

// The order must follow the column order in the statements of PostedBefore and KeepPosted: they
// bind by position with "?", so a swapped pair would raise no error and match the wrong document.
std::vector<data::Value> KeyValues(const Key& k) {
    return {data::Value(std::int64_t{k.Godina}), data::Value(std::int64_t{k.Mesec}),
            data::Value(std::int64_t{k.NED}), data::Value(k.SAR1), data::Value(k.SAR2)};
}

// The register of posted keys, made when missing; the write lock it takes proves that the file
// can keep the keys before anything is posted.
void OpenPostedRegister(data::Database& db) {
    data::Transaction t(db, data::Transaction::Mode::Immediate);
    db.Execute(kCreatePosted);
    t.Commit();
}

// QueryValue gives null when no row matches, and the selected constant 1 is never null itself, so
// null here means the key was not registered.
bool PostedBefore(data::Database& db, const Key& k) {
    return !db.QueryValue("SELECT 1 FROM IMPORT_POSTED WHERE Godina = ? AND Mesec = ? AND NED = ?"
                          " AND SAR1 = ? AND SAR2 = ?",
                          KeyValues(k))
                .IsNull();
}

// The two archive numbers go after the five key values, matching PSAR1 and PSAR2 at the end of the
// column list. A plain INSERT fails on a key that is already there, so PostedBefore has to be
// asked first.
void KeepPosted(data::Database& db, const Key& k, std::int64_t sar1, std::int64_t sar2) {
    std::vector<data::Value> values = KeyValues(k);
    values.emplace_back(sar1);
    values.emplace_back(sar2);
    db.Execute("INSERT INTO IMPORT_POSTED (Godina, Mesec, NED, SAR1, SAR2, PSAR1, PSAR2)"
               " VALUES (?, ?, ?, ?, ?, ?, ?)",
               values);
}

// A red line's credit is a negative debit: the flag travels with its posting line. An import file
// made before the flag existed holds no red lines.
std::string RedFlagColumn(data::Database& db) {
    // Naming a missing column would make the whole SELECT fail, so the table's columns are counted
    // first, ignoring case.
    const bool kept = db.QueryValue("SELECT COUNT(*) FROM pragma_table_info('SYS_VS_X') WHERE "
                                    "name = 'RedKt' COLLATE NOCASE")
                          .AsInteger() > 0;
    // Both forms yield a result column called RedKt, so the posting stream has the same columns
    // for old and new files.
    return kept ? "RedKt" : "0 AS RedKt";
}

// The default for ImportedDocumentSave, with the same parameters in the same order, posting under
// the current session's user. sar1 and sar2 are filled by the call.
bool ServerSave(const data::MemoryStream& rows, std::int64_t rowsSize, int ned,
                const data::MemoryStream& postings, std::int64_t postingsSize, int importKind,
                std::int64_t& sar1, std::int64_t& sar2) {
    return documents::SaveDocumentViaServer(
        rows, common::CurrentSession().CurrentUserNo, ned, rowsSize, sar1, sar2, 0,
        core::DateTime(), 0, 0, &postings, postingsSize, false, importKind, core::DateTime());
}

} // namespace imported_documents

using imported_documents::BindKey;
using imported_documents::KeepPosted;
using imported_documents::Key;
using imported_documents::kImportCaption;
using imported_documents::kKeyConditions;
using imported_documents::OpenPostedRegister;
using imported_documents::PostedBefore;
using imported_documents::RedFlagColumn;
using imported_documents::ServerSave;

ImportedDocumentResult PostImportedDocument(data::Database& ImportData, int Godina, int Mesec,
                                            int NED, std::int64_t SAR1, std::int64_t SAR2,
                                            int ImportKind, const ImportedDocumentSave& save) {
    const Key key{Godina, Mesec, NED, SAR1, SAR2};
    // Also done here, not only in the batch, because this function can be called alone and
    // PostedBefore would fail without the table. Repeating it is harmless, as the table is created
    // only when missing.
    OpenPostedRegister(ImportData);
    if (PostedBefore(ImportData, key))
        return ImportedDocumentResult::Skipped;

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> rowsStream;
    if (!data::CreateDocumentRecordSet(records, rowsStream))
        return ImportedDocumentResult::Failed;
    {
        // The rows are copied one by one because the names differ from the import's (sarn becomes
        // No, BelR becomes TipRec) and the Sud text has to be changed on the way.
        data::Query q(ImportData);
        q.SetSQL(std::string("SELECT sarn as NNo, BelR as TipRec, Sud\nFROM SYS_VR_X\n") +
                 kKeyConditions + "ORDER BY SARN");
        BindKey(q, key);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            std::string sud = q.FieldByName("Sud").AsString();
            data::ReplaceAtAtWithCRLF(sud);
            records->Append();
            records->FieldByName("No").SetValue(q.FieldByName("NNo").AsValue());
            records->FieldByName("TipRec").SetValue(q.FieldByName("TipRec").AsValue());
            records->FieldByName("SUD").SetAsString(sud);
            records->Post();
        }
    }
    auto postings = std::make_unique<data::MemTable>();
    {
        data::Query q(ImportData);
        // DISTINCT merges lines that are equal in every listed column. SARN and NStat are in the
        // list, so two lines with the same accounts and amounts but different numbers both stay.
        q.SetSQL(std::string("SELECT DISTINCT Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
                             "DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, SumDt, KolDt, KtSm, KtAn1, "
                             "KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, Text, BelS, BelK, "
                             "BelStorno, ") +
                 RedFlagColumn(ImportData) + "\nFROM SYS_VS_X\n" + kKeyConditions +
                 "ORDER BY Godina, Mesec, NED, SAR1, SAR2, SARN, NStat");
        BindKey(q, key);
        q.Open();
        postings->CopyDataSet(q, true);
    }
    const std::int64_t rowsSize = data::SaveClientDataSetToStream(records, *rowsStream, true);
    data::MemoryStream postingsStream;
    const std::int64_t postingsSize =
        data::SaveClientDataSetToStream(postings, postingsStream, true);

    // An empty std::function tests false, so a caller that passes no save posts through the
    // server.
    std::int64_t sar1 = 0, sar2 = 0;
    const bool saved = save ? save(*rowsStream, rowsSize, NED, postingsStream, postingsSize,
                                   ImportKind, sar1, sar2)
                            : ServerSave(*rowsStream, rowsSize, NED, postingsStream, postingsSize,
                                         ImportKind, sar1, sar2);
    if (!saved)
        return ImportedDocumentResult::Failed;
    // Kept only now: registering before the save would make the next run skip a document that was
    // never posted.
    KeepPosted(ImportData, key, sar1, sar2);
    return ImportedDocumentResult::Posted;
}

ImportedDocumentCounts PostImportedDocuments(data::Database& ImportData, int ImportKind,
                                             const ImportedDocumentSave& save) {
    // All keys are read into memory and the query is closed before the register takes its write
    // lock on the same file.
    std::vector<Key> keys;
    {
        data::Query q(ImportData);
        // SYS_VR_X holds one record per document row, so a document of 30 rows would come up 30
        // times without DISTINCT.
        q.SetSQL("SELECT DISTINCT Godina, Mesec, NED, SAR1, SAR2 FROM SYS_VR_X");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            keys.push_back({static_cast<int>(q.FieldByName("Godina").AsInteger()),
                            static_cast<int>(q.FieldByName("Mesec").AsInteger()),
                            static_cast<int>(q.FieldByName("NED").AsInteger()),
                            q.FieldByName("SAR1").AsLargeInt(),
                            q.FieldByName("SAR2").AsLargeInt()});
    }
    // Comes before the progress window, so a file that cannot be written stops the run with no
    // window left open and nothing posted.
    OpenPostedRegister(ImportData);
    ImportedDocumentCounts counts;
    const int total = static_cast<int>(keys.size());
    ui::ShowProgress("ОСЧЕТОВОДЯВАНЕ НА ДАННИ", total);
    int done = 0;
    try {
        for (const Key& k : keys) {
            // A Failed document is counted and the loop goes on; only an exception stops the run.
            // After a full pass the three counts add up to the number of keys, for example 6
            // posted, 3 skipped and 1 failed for 10 keys.
            switch (PostImportedDocument(ImportData, k.Godina, k.Mesec, k.NED, k.SAR1, k.SAR2,
                                         ImportKind, save)) {
            case ImportedDocumentResult::Posted:
                ++counts.Posted;
                break;
            case ImportedDocumentResult::Skipped:
                ++counts.Skipped;
                break;
            case ImportedDocumentResult::Failed:
                ++counts.Failed;
                break;
            }
            ui::StepProgress(total, ++done);
        }
    } catch (...) {
        // The window is closed before the exception goes on. Documents posted up to then stay in
        // the register, so a new run carries on after them.
        ui::CloseProgress();
        throw;
    }
    ui::CloseProgress();
    if (counts.Failed > 0)
        ui::ShowMessageDialog("Грешка при изпълнение на обработката!", ui::mtError, kImportCaption,
                              {ui::mbOK});
    return counts;
}

} // namespace exchange
