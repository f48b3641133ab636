// The ledger's document store as the local store of the document helpers.
#include "documents/LedgerLocalStore.h"

#include <limits>
#include <optional>
#include <vector>

#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "documents/LocalDocumentStore.h"
#include "ledger/DocumentDates.h"
#include "ledger/DocumentStore.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace documents {

namespace {

// Without a local session the result is false and the archive numbers keep the caller's values;
// after that point they are zeroed, so a failed save returns 0 and 0.
bool Save(const SaveRequest& r, std::int64_t& Sar1, std::int64_t& Sar2) {
    data::Session* db = common::LocalSession();
    if (!db)
        return false;
    Sar1 = 0;
    Sar2 = 0;
    try {
        // A size of 0 or less skips the comparison. The sign is tested first, because a negative
        // size cast to unsigned would become a huge number.
        if (r.SMStreamSize > 0 && static_cast<std::uint64_t>(r.SMStreamSize) != r.SMStream.size())
            throw ledger::DocumentError("Размерът на документа не съвпада с потока");
        ledger::SaveRequest q;
        // The whole request is converted before the store is called, so unreadable rows or dates
        // stop the save before anything is written.
        q.Ned = r.SNOM;
        q.User = r.SPOT;
        q.Rows = ledger::ReadRecordSet(r.SMStream);
        q.DataSch = ledger::DocumentDateArgument(r.SchDataStStr, "дата");
        q.Storno = r.STORNO != 0;
        q.Reverses = {r.Star1, r.Star2};
        q.MarkForExport = r.MarkForExportFL;
        q.WrittenAt = ledger::DocumentDateTimeArgument(r.RealDateTimeStr, "дата и час");
        const auto arh = ledger::DocumentStore(*db).Save(q);
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const ledger::UnstorableValueError&) {
        // This handler must stay ahead of the general one, since handlers are tried in order and
        // the general one would turn the error into a plain false.
        throw; // the user must correct the value: the message says which
    } catch (const std::exception&) {
        return false;
    }
}

bool MakeStorno(const std::string& StrSchData, std::int64_t NED, std::int64_t STAR1,
                std::int64_t STAR2, std::int64_t& Sar1, std::int64_t& Sar2) {
    // On failure Sar1 carries a reason code instead of an archive number, so the caller must look
    // at the result before using it.
    Sar1 = 0;
    Sar2 = 0;
    data::Session* db = common::LocalSession();
    try {
        // A missing session is thrown as an error too, so it ends in the last handler and is
        // reported as kNoSuchDocument. The range test keeps the cast of NED to int below from
        // changing its value.
        if (!db || NED < std::numeric_limits<int>::min() || NED > std::numeric_limits<int>::max())
            throw ledger::DocumentError("Невалиден документ");
        const auto arh = ledger::DocumentStore(*db).Reverse(
            static_cast<int>(NED), {STAR1, STAR2}, ledger::DocumentDateArgument(StrSchData, "дата"),
            common::CurrentUserNo);
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const ledger::ReversalRefused& e) {
        // The ledger's own refusal code goes out through Sar1; Sar2 is still 0, as it is set only
        // after a successful reversal.
        Sar1 = e.Code();
        return false;
    } catch (const std::exception&) {
        Sar1 = ledger::kNoSuchDocument;
        return false;
    }
}

// The answers are 1 for already reversed, 2 for a closed VAT period, 3 for a document not found
// and 0 for everything else, including no local session.
std::int32_t CheckStorno(std::int32_t Godina, std::int32_t NED, std::int64_t Sar1,
                         std::int64_t Sar2) {
    data::Session* db = common::LocalSession();
    if (!db)
        return 0;
    ledger::DocumentStore store(*db);
    const auto doc = store.Find({Sar1, Sar2}, NED, Godina, 0);
    if (!doc)
        return 3;
    switch (store.ReversalState(*doc)) {
    case ledger::kAlreadyReversed:
        return 1;
    case ledger::kClosedVatPeriod:
        return 2;
    default:
        return 0;
    }
}

bool FindDoc(std::string& NDoc, std::int32_t NED, std::int32_t Godina, std::int32_t Mesec,
             std::int64_t& Sar1, std::int64_t& Sar2, std::string& DataSch, std::string& Masiv) {
    data::Session* db = common::LocalSession();
    if (!db)
        return false;
    const auto doc = ledger::DocumentStore(*db).FindByNumber(core::Trim(NDoc), NED, Godina, Mesec);
    if (!doc)
        return false;
    // The outputs are written only once a document is found. NDoc is then replaced by the number
    // as stored, which the caller may have given with blanks around it.
    NDoc = doc->NDoc;
    Sar1 = doc->Arh.Sar1;
    Sar2 = doc->Arh.Sar2;
    // A document without an accounting date gives an empty text.
    DataSch = doc->DataSch ? ledger::FormatDocumentDate(*doc->DataSch) : std::string();
    // One letter names where the document was found: 'D' for the daily array, 'A' for any other.
    Masiv = std::string(1, doc->Array == ledger::DocumentArray::Daily ? 'D' : 'A');
    return true;
}

bool ExtractDocument(const ExtractRequest& r, std::int32_t& UsrId, data::Bytes& DocStream) {
    // Cleared before anything can fail, so a false result comes with user 0 and no rows.
    UsrId = 0;
    DocStream.clear();
    data::Session* db = common::LocalSession();
    if (!db)
        return false;
    try {
        ledger::DocumentStore store(*db);
        // The document type narrows the search only when UseNED is set; otherwise nullopt is
        // passed in its place.
        const auto doc =
            store.Find({r.STAR1, r.STAR2}, r.UseNED ? std::optional<int>(r.NED) : std::nullopt,
                       r.Godina, r.Mesec, ledger::DocumentDateArgument(r.DataSch, "дата"));
        if (!doc)
            return false;
        DocStream = store.RecordSet(*doc, ledger::RowKindsArgument(r.FiltBelR), r.GetAllFields);
        UsrId = doc->Spot;
        return true;
    } catch (const ledger::DocumentError&) {
        // Only ledger errors become false here; other exceptions go on to the caller, unlike in
        // Save and MakeStorno.
        DocStream.clear();
        UsrId = 0;
        return false;
    }
}

} // namespace

// The functions hold no state and ask for the local session at each call, so they can be installed
// before a session is open.
void InstallLedgerLocalStore() {
    LocalDocumentStore& store = LocalStore();
    store.Save = &Save;
    store.MakeStorno = &MakeStorno;
    store.CheckStorno = &CheckStorno;
    store.FindDoc = &FindDoc;
    store.ExtractDocument = &ExtractDocument;
}

} // namespace documents
