// Posting, extraction, lookup and reversal of documents on the server, checked against the
// session's user and rights.
#include "appserver/DocumentOperations.h"

#include <limits>

#include "appserver/AppServer.h"
#include "appserver/DataWrites.h"
#include "appserver/JournalReplay.h"
#include "ledger/DocumentDates.h"
#include "ledger/DocumentStore.h"
#include "ledger/PostingBuilders.h"
#include "ledger/StockCheck.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// Settings key of the users who may reverse documents ("," apart; empty: everyone).
constexpr int kReversalRightKey = 55;

bool MayReverse(data::Session& db, int userId) {
    const auto v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND "
        "SubRab = ? AND Nomer = ? AND VidNastr = ?",
        {kReversalRightKey, kReversalRightKey, kReversalRightKey, kReversalRightKey});
    const std::string list = v.IsNull() ? std::string() : core::Trim(v.AsString());
    if (list.empty())
        return true;
    for (const auto& item : core::Split(list, ','))
        if (core::Trim(item) == std::to_string(userId))
            return true;
    return false;
}

// The user may post (or reverse) documents of the type: its right, when the type is known.
void CheckTypeRight(data::Session& db, int userId, int ned, bool needBuilder) {
    const auto type = ledger::FindDocumentType(ned);
    if (!type) {
        if (needBuilder)
            throw ledger::DocumentError("Документ тип " + std::to_string(ned) +
                                        " не може да се осчетоводи на сървъра");
        return;
    }
    if (!HasRight(db, userId, type->RightL1, type->RightL2, type->RightL3))
        throw ledger::DocumentError("Нямате права за работа с документ тип " + std::to_string(ned));
}

Writer WriterOfSession(AppServer& server, const server::CallContext& ctx) {
    Writer w;
    w.UserId = ctx.UserId;
    const auto user = server.Store().FindUser(ctx.UserId);
    w.IsAdmin = user && user->IsAdmin;
    return w;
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

} // namespace

void DocumentOperations::LogDocument(const CallContext& ctx, const std::string& operation,
                                     const std::string& why) {
    server_.Log().Write("DocumentRefused", "потребител " + std::to_string(ctx.UserId) + ", фирма " +
                                               std::to_string(ctx.FirmId) + " " + operation + ": " +
                                               why);
}

bool DocumentOperations::SOBRA(const CallContext& ctx, const data::Bytes& SMStream,
                               const std::int64_t& SMStreamSize, const std::int32_t& SPOT,
                               const std::int32_t& SNOM, std::int64_t& Sar1, std::int64_t& Sar2,
                               const std::int32_t& STORNO, const std::string& SchDataStStr,
                               const std::int64_t& Star1, const std::int64_t& Star2,
                               const data::Bytes& /*SMOStream*/,
                               const std::int64_t& /*SMOStreamSize*/, const bool& MarkForExportFL,
                               const std::int32_t& /*SImport*/,
                               const std::string& RealDateTimeStr) {
    Sar1 = 0;
    Sar2 = 0;
    try {
        const auto db = FirmData(ctx);
        if (SPOT != ctx.UserId)
            throw ledger::DocumentError("Документът е подаден от името на друг потребител (" +
                                        std::to_string(SPOT) + ")");
        CheckTypeRight(*db, ctx.UserId, SNOM, true);
        if (STORNO != 0 && !MayReverse(*db, ctx.UserId))
            throw ledger::DocumentError("Нямате необходимите права за операция сторно!!!");
        if (SMStreamSize > 0 && static_cast<std::uint64_t>(SMStreamSize) != SMStream.size())
            throw ledger::DocumentError("Размерът на документа не съвпада с потока");
        ledger::SaveRequest request;
        request.Ned = SNOM;
        request.User = ctx.UserId;
        request.Rows = ledger::ReadRecordSet(SMStream);
        request.DataSch = ledger::DocumentDateArgument(SchDataStStr, "счетоводна дата");
        request.Storno = STORNO != 0;
        request.Reverses = {Star1, Star2};
        request.MarkForExport = MarkForExportFL;
        request.WrittenAt = ledger::DocumentDateTimeArgument(RealDateTimeStr, "дата и час");
        const auto arh = ledger::DocumentStore(*db).Save(request);
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const ledger::UnstorableValueError& e) {
        LogDocument(ctx, "SOBRA " + std::to_string(SNOM), e.what());
        throw; // the user must correct the value: the message says which
    } catch (const std::exception& e) {
        LogDocument(ctx, "SOBRA " + std::to_string(SNOM), e.what());
        return false;
    }
}

bool DocumentOperations::ExtractDocument(const CallContext& ctx, const std::int32_t& Godina,
                                         const std::int32_t& Mesec, const std::int32_t& NED,
                                         const std::int64_t& STAR1, const std::int64_t& STAR2,
                                         const bool& UseNED, std::int32_t& UsrId,
                                         data::Bytes& DocStream, std::int64_t& RDSSize,
                                         std::int64_t& RDSIdx, const bool& GetAllFields,
                                         const std::string& DataSch, const std::string& FiltBelR) {
    UsrId = 0;
    DocStream.clear();
    RDSSize = 0;
    RDSIdx = 0;
    try {
        const auto db = FirmData(ctx);
        ledger::DocumentStore store(*db);
        const auto doc =
            store.Find({STAR1, STAR2}, UseNED ? std::optional<int>(NED) : std::nullopt, Godina,
                       Mesec, ledger::DocumentDateArgument(DataSch, "счетоводна дата"));
        if (!doc)
            return false;
        DocStream = store.RecordSet(*doc, ledger::RowKindsArgument(FiltBelR), GetAllFields);
        RDSSize = static_cast<std::int64_t>(DocStream.size());
        UsrId = doc->Spot;
        return true;
    } catch (const ledger::DocumentError& e) {
        LogDocument(ctx, "ExtractDocument", e.what());
        DocStream.clear();
        RDSSize = 0;
        UsrId = 0;
        return false;
    }
}

bool DocumentOperations::MakeStorno(const CallContext& ctx, const std::string& StrSchData,
                                    const std::int64_t& NED, const std::int64_t& STAR1,
                                    const std::int64_t& STAR2, std::int64_t& Sar1,
                                    std::int64_t& Sar2) {
    Sar1 = 0;
    Sar2 = 0;
    try {
        const auto db = FirmData(ctx);
        if (!FitsInt(NED))
            throw ledger::DocumentError("Невалиден тип документ " + std::to_string(NED));
        const int ned = static_cast<int>(NED);
        if (!MayReverse(*db, ctx.UserId))
            throw ledger::DocumentError("Нямате необходимите права за операция сторно!!!");
        CheckTypeRight(*db, ctx.UserId, ned, false);
        const auto arh = ledger::DocumentStore(*db).Reverse(
            ned, {STAR1, STAR2}, ledger::DocumentDateArgument(StrSchData, "счетоводна дата"),
            ctx.UserId);
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const ledger::ReversalRefused& e) {
        LogDocument(ctx, "MakeStorno", e.what());
        Sar1 = e.Code();
        return false;
    } catch (const std::exception& e) {
        LogDocument(ctx, "MakeStorno", e.what());
        Sar1 = ledger::kNoSuchDocument;
        return false;
    }
}

std::int32_t DocumentOperations::CheckStorno(const CallContext& ctx, const std::int32_t& Godina,
                                             const std::int32_t& NED, const std::int64_t& Sar1,
                                             const std::int64_t& Sar2) {
    const auto db = FirmData(ctx);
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

bool DocumentOperations::FindDoc(const CallContext& ctx, std::string& NDoc, const std::int32_t& NED,
                                 const std::int32_t& Godina, const std::int32_t& Mesec,
                                 std::int64_t& Sar1, std::int64_t& Sar2, std::string& DataSch,
                                 std::string& Masiv) {
    const auto db = FirmData(ctx);
    const auto doc = ledger::DocumentStore(*db).FindByNumber(core::Trim(NDoc), NED, Godina, Mesec);
    if (!doc)
        return false;
    NDoc = doc->NDoc;
    Sar1 = doc->Arh.Sar1;
    Sar2 = doc->Arh.Sar2;
    DataSch = doc->DataSch ? ledger::FormatDocumentDate(*doc->DataSch) : std::string();
    Masiv = doc->Array == ledger::DocumentArray::Daily ? "D" : "A";
    return true;
}

bool DocumentOperations::TestNalichKol(const CallContext& ctx, const data::Bytes& TstStream,
                                       const std::int64_t& /*TstSize*/,
                                       const std::string& TipoveRec, const std::string& NoFields,
                                       const std::string& SData, std::string& Skl, std::string& ID,
                                       std::string& Nkol, std::string& NalKol,
                                       const std::int32_t& /*NED*/) {
    const auto db = FirmData(ctx);
    const auto rows = ledger::ReadRecordSet(TstStream, ledger::SudForm::LinesOrStored);
    const auto date =
        ledger::DocumentDateArgument(SData, "дата").value_or(core::DateOf(core::Now()));
    const auto shortage = ledger::FindStockShortage(*db, rows, TipoveRec, NoFields, date);
    if (!shortage)
        return true;
    Skl = shortage->Warehouse;
    ID = shortage->Article;
    Nkol = shortage->Needed;
    NalKol = shortage->Available;
    return false;
}

bool DocumentOperations::SAVARRet(const CallContext& ctx, std::string& Msg,
                                  const bool& /*AutoFl*/) {
    Msg.clear();
    try {
        const auto db = FirmData(ctx);
        const Writer who = WriterOfSession(server_, ctx);
        const auto done =
            ReplayJournal(*db, [&](const CardTable& t) { CheckMayWrite(*db, who, t); });
        Msg = done == JournalReplay::Empty
                  ? "Таблицата SAVAR е празна! (Няма какво да се възтановява)"
                  : "Възстановяването на информационната база приключи успешно!";
        return true;
    } catch (const std::exception& e) {
        LogDocument(ctx, "SAVARRet", e.what());
        return false;
    }
}

bool DocumentOperations::DeleteMonthPosting(const CallContext& ctx, const std::int32_t& Godina,
                                            const std::int32_t& Mesec, const std::string& NInf) {
    try {
        const auto db = FirmData(ctx);
        const CardTable t = ResolveCardTable(*db, "FBDATA", "MESO");
        CheckMayWrite(*db, WriterOfSession(server_, ctx), t);
        db->Db().Execute("DELETE FROM " + t.Qualified +
                             " WHERE Godina = ? AND Mesec = ? AND NInf = ?",
                         {data::Value(Godina), data::Value(Mesec), NumberOrText(NInf)});
        return true;
    } catch (const std::exception& e) {
        LogDocument(ctx, "DeleteMonthPosting", e.what());
        return false;
    }
}

} // namespace appserver
