// Posting, extraction, lookup and reversal of documents on the server, checked against the
// session's user and rights.
#include <limits>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/ImportedPostings.h"
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/StockCheck.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/OperationRights.h"
#include "server/api/SessionMark.h"

namespace ledger {

namespace {

// Settings key of the users who may reverse documents ("," apart; empty: everyone).
constexpr int kReversalRightKey = 55;
constexpr const char* kNoReversalRight = "Нямате необходимите права за операция сторно!!!";

// The user is not in the reversal list: the refusal the workstation shows.
class ReversalRightRefused : public DocumentError {
public:
    ReversalRightRefused() : DocumentError(kNoReversalRight) {}
};

// The items are compared as written, as the workstation compares them: " 5" names nobody.
bool MayReverse(data::Session& db, int userId) {
    const auto v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND "
        "SubRab = ? AND Nomer = ? AND VidNastr = ?",
        {kReversalRightKey, kReversalRightKey, kReversalRightKey, kReversalRightKey});
    const std::string list = v.IsNull() ? std::string() : v.AsString();
    if (list.empty())
        return true;
    const std::string user = std::to_string(userId);
    for (const auto& item : core::Split(list, ','))
        if (item == user)
            return true;
    return false;
}

// The user holds the right of the type's feature, or of its second feature.
bool HoldsDocumentTypeRight(server::FirmSession& firm, const DocumentType& type) {
    return firm.HasRight(type.RightL1, type.RightL2, type.RightL3) ||
           (type.OtherL1 != 0 && firm.HasRight(type.OtherL1, type.OtherL2, type.OtherL3));
}

// The user may post (or reverse) documents of the type: its right, when the type is known.
void CheckTypeRight(server::FirmSession& firm, int ned, bool needBuilder) {
    const auto type = FindDocumentType(ned);
    if (!type) {
        if (needBuilder)
            throw DocumentError("Документ тип " + std::to_string(ned) +
                                " не може да се осчетоводи на сървъра");
        return;
    }
    if (!HoldsDocumentTypeRight(firm, *type))
        throw DocumentError("Нямате права за работа с документ тип " + std::to_string(ned));
}

// Whole numbers bind as numbers, anything else as text.
data::Value NumberOrText(const std::string& text) {
    if (const auto n = core::TryStrToInt64(core::Trim(text)))
        return data::Value(*n);
    return data::Value(text);
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

void LogDocument(const server::CallContext& ctx, server::FirmSession& firm,
                 const std::string& operation, const std::string& why) {
    firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) + ", фирма " +
                                    std::to_string(ctx.FirmId) + " " + operation + ": " + why);
}

// The imported save's part of SOBRA: the right of the import feature (1/805/848 with postings,
// 854 without), the archive numbers the document keeps and its given postings.
ImportedSave ImportedSaveOf(server::FirmSession& firm, int kind, ArchiveNumbers arh, int sender,
                            const data::Bytes& postings, std::int64_t postingsSize) {
    server::CheckOperationRights(firm, "SOBRA",
                                 {{1, 805, kind == kImportWithPostings ? 848 : 854}});
    if (arh.Sar1 <= 0 || arh.Sar2 <= 0)
        throw DocumentError("Липсва архивният номер на импортирания документ");
    if (postingsSize > 0 && static_cast<std::uint64_t>(postingsSize) != postings.size())
        throw DocumentError("Размерът на счетоводните статии не съвпада с потока");
    ImportedSave save;
    save.Arh = arh;
    save.Sender = sender;
    if (kind == kImportWithPostings)
        save.Postings = ReadImportedPostings(postings, arh);
    return save;
}

bool SOBRA(const server::CallContext& ctx, server::FirmSession& firm, const data::Bytes& SMStream,
           const std::int64_t& SMStreamSize, const std::int32_t& SPOT, const std::int32_t& SNOM,
           std::int64_t& Sar1, std::int64_t& Sar2, const std::int32_t& STORNO,
           const std::string& SchDataStStr, const std::int64_t& Star1, const std::int64_t& Star2,
           const data::Bytes& SMOStream, const std::int64_t& SMOStreamSize,
           const bool& MarkForExportFL, const std::int32_t& SImport,
           const std::string& RealDateTimeStr) {
    const ArchiveNumbers given{Sar1, Sar2};
    Sar1 = 0;
    Sar2 = 0;
    try {
        data::Session* const db = &firm.Data();
        // An imported document is posted under the session's user; SPOT is its sender's.
        const bool imported = SImport == kImportWithPostings || SImport == kImportWithoutPostings;
        if (!imported && SPOT != ctx.UserId)
            throw DocumentError("Документът е подаден от името на друг потребител (" +
                                std::to_string(SPOT) + ")");
        CheckTypeRight(firm, SNOM, true);
        const bool storno = imported ? STORNO == kReversal : STORNO != 0;
        if (storno && !MayReverse(*db, ctx.UserId))
            throw DocumentError(kNoReversalRight);
        if (SMStreamSize > 0 && static_cast<std::uint64_t>(SMStreamSize) != SMStream.size())
            throw DocumentError("Размерът на документа не съвпада с потока");
        SaveRequest request;
        request.Ned = SNOM;
        request.User = ctx.UserId;
        request.Rows = ReadRecordSet(SMStream);
        if (imported)
            request.Imported = ImportedSaveOf(firm, SImport, given, SPOT, SMOStream, SMOStreamSize);
        request.DataSch = DocumentDateArgument(SchDataStStr, "счетоводна дата");
        request.Storno = storno;
        request.Reverses = {Star1, Star2};
        request.MarkForExport = MarkForExportFL;
        request.WrittenAt = DocumentDateTimeArgument(RealDateTimeStr, "дата и час");
        request.Session = server::SessionMarkOf(firm);
        const auto writer = firm.TakeWriter(true);
        const auto arh = DocumentStore(writer->Data()).Save(request);
        writer->Commit();
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const DocumentError& e) {
        LogDocument(ctx, firm, "SOBRA " + std::to_string(SNOM), e.what());
        throw; // the refusal: the workstation shows why
    } catch (const server::RightError& e) {
        LogDocument(ctx, firm, "SOBRA " + std::to_string(SNOM), e.what());
        throw;
    } catch (const std::exception& e) {
        LogDocument(ctx, firm, "SOBRA " + std::to_string(SNOM), e.what());
        if (data::StoreErrorMessage(e))
            throw; // a full disk, a locked store: the workstation shows the cause, nothing stored
        return false;
    }
}

bool ExtractDocument(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& Mesec, const std::int32_t& NED,
                     const std::int64_t& STAR1, const std::int64_t& STAR2, const bool& UseNED,
                     std::int32_t& UsrId, data::Bytes& DocStream, std::int64_t& RDSSize,
                     std::int64_t& RDSIdx, const bool& GetAllFields, const std::string& DataSch,
                     const std::string& FiltBelR) {
    UsrId = 0;
    DocStream.clear();
    RDSSize = 0;
    RDSIdx = 0;
    try {
        data::Session* const db = &firm.Data();
        DocumentStore store(*db);
        const auto doc =
            store.Find({STAR1, STAR2}, UseNED ? std::optional<int>(NED) : std::nullopt, Godina,
                       Mesec, DocumentDateArgument(DataSch, "счетоводна дата"));
        if (!doc)
            return false;
        if (!MayReadDocumentType(firm, doc->Ned))
            throw DocumentError("Нямате права за работа с документ тип " +
                                std::to_string(doc->Ned));
        DocStream = store.RecordSet(*doc, RowKindsArgument(FiltBelR), GetAllFields);
        RDSSize = static_cast<std::int64_t>(DocStream.size());
        UsrId = doc->Spot;
        return true;
    } catch (const DocumentError& e) {
        LogDocument(ctx, firm, "ExtractDocument", e.what());
        DocStream.clear();
        RDSSize = 0;
        UsrId = 0;
        return false;
    }
}

bool MakeStorno(const server::CallContext& ctx, server::FirmSession& firm,
                const std::string& StrSchData, const std::int64_t& NED, const std::int64_t& STAR1,
                const std::int64_t& STAR2, std::int64_t& Sar1, std::int64_t& Sar2) {
    Sar1 = 0;
    Sar2 = 0;
    try {
        data::Session* const db = &firm.Data();
        if (!FitsInt(NED))
            throw DocumentError("Невалиден тип документ " + std::to_string(NED));
        const int ned = static_cast<int>(NED);
        if (!MayReverse(*db, ctx.UserId))
            throw ReversalRightRefused();
        CheckTypeRight(firm, ned, false);
        const auto writer = firm.TakeWriter(true);
        const auto arh =
            DocumentStore(writer->Data())
                .Reverse(ned, {STAR1, STAR2}, DocumentDateArgument(StrSchData, "счетоводна дата"),
                         ctx.UserId);
        writer->Commit();
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const ReversalRefused& e) {
        LogDocument(ctx, firm, "MakeStorno", e.what());
        Sar1 = e.Code();
        return false;
    } catch (const StepRefused& e) {
        LogDocument(ctx, firm, "MakeStorno", e.what());
        throw; // the type's own refusal: the workstation shows why
    } catch (const ReversalRightRefused& e) {
        LogDocument(ctx, firm, "MakeStorno", e.what());
        throw; // not in the reversal list: the workstation shows why
    } catch (const std::exception& e) {
        LogDocument(ctx, firm, "MakeStorno", e.what());
        if (data::StoreErrorMessage(e))
            throw; // the store failed, not the document: the workstation shows the cause
        Sar1 = kNoSuchDocument;
        return false;
    }
}

// A read that changes nothing: the credit notes ask it for users who may not reverse.
std::int32_t CheckStorno(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::int32_t& NED,
                         const std::int64_t& Sar1, const std::int64_t& Sar2) {
    data::Session* const db = &firm.Data();
    DocumentStore store(*db);
    const auto doc = store.Find({Sar1, Sar2}, NED, Godina, 0);
    if (!doc)
        return 3;
    switch (store.ReversalState(*doc)) {
    case kAlreadyReversed:
        return 1;
    case kClosedVatPeriod:
        return 2;
    default:
        return 0;
    }
}

bool FindDoc(const server::CallContext& ctx, server::FirmSession& firm, std::string& NDoc,
             const std::int32_t& NED, const std::int32_t& Godina, const std::int32_t& Mesec,
             std::int64_t& Sar1, std::int64_t& Sar2, std::string& DataSch, std::string& Masiv) {
    data::Session* const db = &firm.Data();
    // Without a number the archive numbers name the document.
    DocumentStore store(*db);
    const std::string number = core::Trim(NDoc);
    const auto doc = number.empty() ? store.Find({Sar1, Sar2}, NED, Godina, Mesec)
                                    : store.FindByNumber(number, NED, Godina, Mesec);
    if (!doc)
        return false;
    if (!MayReadDocumentType(firm, doc->Ned)) {
        LogDocument(ctx, firm, "FindDoc",
                    "Нямате права за работа с документ тип " + std::to_string(doc->Ned));
        return false;
    }
    NDoc = doc->NDoc;
    Sar1 = doc->Arh.Sar1;
    Sar2 = doc->Arh.Sar2;
    DataSch = doc->DataSch ? FormatDocumentDate(*doc->DataSch) : std::string();
    Masiv = doc->Array == DocumentArray::Daily ? "D" : "A";
    return true;
}

bool TestNalichKol(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                   const data::Bytes& TstStream, const std::int64_t& /*TstSize*/,
                   const std::string& TipoveRec, const std::string& NoFields,
                   const std::string& SData, std::string& Skl, std::string& ID, std::string& Nkol,
                   std::string& NalKol, const std::int32_t& /*NED*/) {
    data::Session* const db = &firm.Data();
    const auto rows = ReadRecordSet(TstStream, SudForm::LinesOrStored);
    const auto date = DocumentDateArgument(SData, "дата").value_or(core::DateOf(core::Now()));
    const auto shortage = FindStockShortage(*db, rows, TipoveRec, NoFields, date);
    if (!shortage)
        return true;
    Skl = shortage->Warehouse;
    ID = shortage->Article;
    Nkol = shortage->Needed;
    NalKol = shortage->Available;
    return false;
}

bool DeleteMonthPosting(const server::CallContext& ctx, server::FirmSession& firm,
                        const std::int32_t& Godina, const std::int32_t& Mesec,
                        const std::string& NInf) {
    try {
        const std::string table = firm.WritableTable("FBDATA", "MESO");
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        data::Session* const db = &writer->Data();
        db->Db().Execute("DELETE FROM " + table + " WHERE Godina = ? AND Mesec = ? AND NInf = ?",
                         {data::Value(Godina), data::Value(Mesec), NumberOrText(NInf)});
        return true;
    } catch (const std::exception& e) {
        LogDocument(ctx, firm, "DeleteMonthPosting", e.what());
        return false;
    }
}

} // namespace

bool MayReadDocumentType(server::FirmSession& firm, int ned) {
    const auto type = FindDocumentType(ned);
    return !type || HoldsDocumentTypeRight(firm, *type);
}

void RegisterDocumentOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SOBRA>(&SOBRA);
    registry.Register<op::ExtractDocument>(&ExtractDocument);
    registry.Register<op::MakeStorno>(&MakeStorno);
    registry.Register<op::CheckStorno>(&CheckStorno);
    registry.Register<op::FindDoc>(&FindDoc);
    registry.Register<op::TestNalichKol>(&TestNalichKol);
    registry.Register<op::DeleteMonthPosting>(&DeleteMonthPosting);
}

} // namespace ledger
