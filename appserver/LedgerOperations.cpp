// Turnover blocks, account-expression values, the stock check of a document's rows and the
// exchange of the monthly information groups on the server.
#include "appserver/LedgerOperations.h"

#include "appserver/AppServer.h"
#include "appserver/DataWrites.h"
#include "ledger/AccountExpr.h"
#include "ledger/DocumentDates.h"
#include "ledger/DocumentRows.h"
#include "ledger/PostingWriter.h"
#include "ledger/StockCheck.h"
#include "ledger/Turnovers.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// Answers ledger requests on the firm databases that FirmData returns for the caller's session.
// CalcS and CalcSEx are thin fronts of EvalExpr, which settles letter case, decimals and year
// before the text is parsed and evaluated. The stock check unpacks the sent rows and hands its
// findings back through output arguments. SwapMesoGroups updates rows, so it checks rights first
// and works in a transaction. In the turnover and expression methods a year of 0 passes through
// YearOrCurrent and becomes the current one.
int YearOrCurrent(int year) {
    return year != 0 ? year : core::DecodeDate(core::Now()).year;
}

} // namespace

bool LedgerOperations::OborotAN(const server::CallContext& ctx, const std::string& SmStr,
                                std::string& RsOb, const bool& Kol, const std::int32_t& Godina,
                                const bool& Partida, const bool& PoVtoraMiarka) {
    const auto db = FirmData(ctx);
    const auto block =
        ledger::AnalyticTurnovers(*db, ledger::SplitAccountPath(SmStr), Kol, YearOrCurrent(Godina),
                                  Partida, PoVtoraMiarka, true);
    // The string only carries packed binary amounts: it may hold zero bytes and must be handled by
    // its length, not as text.
    RsOb = ledger::PackTurnoverBlock(block);
    return true;
}

double LedgerOperations::CalcS(const server::CallContext& ctx, const std::string& SmStr,
                               const std::int32_t& Mesec, const std::int32_t& ZaGodina,
                               const bool& SCFL) {
    return EvalExpr(ctx, SmStr, Mesec, ZaGodina, SCFL, 0, false, -1, -1);
}

double LedgerOperations::CalcSEx(const server::CallContext& ctx, const std::string& SmStr,
                                 const std::int32_t& Mesec, const std::int32_t& ZaGodina,
                                 const bool& SCFL, const std::int32_t& BelS,
                                 const bool& MinusAllowed, const std::int32_t& AmountDecimals,
                                 const std::int32_t& QtyDecimals) {
    return EvalExpr(ctx, SmStr, Mesec, ZaGodina, SCFL, BelS, MinusAllowed, AmountDecimals,
                    QtyDecimals);
}

// Too many decimals throw even when the text is empty, whereas an empty or unparsable text gives
// 0, which the caller cannot tell from a value that really is zero.
double LedgerOperations::EvalExpr(const server::CallContext& ctx, const std::string& text,
                                  int month, int year, bool shared, int belS, bool minusAllowed,
                                  int amountDecimals, int qtyDecimals) {
    constexpr int kMaxDecimals = 8;
    if (amountDecimals > kMaxDecimals || qtyDecimals > kMaxDecimals)
        throw core::Error("Невалиден брой знаци след десетичната точка");
    if (text.empty())
        return 0;
    const auto db = FirmData(ctx);
    bool keep = false;
    // The setting matters only for shared texts, so it is not queried for the others. A NULL
    // answer counts as off.
    if (shared) {
        const data::Value keepCase = db->Db().QueryValue(
            "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 380 AND Nomer = 3712 AND "
            "VidNastr = 9",
            {});
        const std::string flag =
            keepCase.IsNull() ? std::string() : core::Trim(keepCase.AsString());
        keep = flag == "1" || core::SameText(flag, "True");
    }
    // Only a shared text with the setting off is upper-cased; with shared false, or keep true, the
    // parser gets the letters as sent.
    const auto expr =
        ledger::ParseAccountExpr(!shared || keep ? text : core::UpperCase(text), minusAllowed);
    if (!expr)
        return 0;
    const auto decimals = ledger::ReadDecimals(*db);
    // Each argument falls back on its own: with amountDecimals -1 and qtyDecimals 3, amounts use
    // the firm's decimals and quantities use 3. Zero is a real choice, not a request for the
    // default.
    ledger::SessionExprSource source(*db, belS,
                                     amountDecimals < 0 ? decimals.Amount : amountDecimals,
                                     qtyDecimals < 0 ? decimals.Quantity : qtyDecimals);
    return ledger::EvaluateAccountExpr(*expr, month, YearOrCurrent(year), source);
}

bool LedgerOperations::TestNalichKolAll(const server::CallContext& ctx,
                                        const data::Bytes& TstStream,
                                        const std::int64_t& /*TstSize*/,
                                        const std::string& TipoveRec, const std::string& NoFields,
                                        const std::string& SData, const std::int32_t& NED,
                                        const std::int32_t& RabGodina, data::Bytes& ResStream,
                                        std::int64_t& ResSize) {
    // Reset before anything can throw or return, so a result of true comes with an empty stream
    // and size 0 whatever the caller passed in.
    ResStream.clear();
    ResSize = 0;
    const auto db = FirmData(ctx);
    const auto rows = ledger::ReadRecordSet(TstStream, ledger::SudForm::LinesOrStored);
    // When the argument yields no date the check is made as of today, with the time of day
    // dropped.
    const auto date =
        ledger::DocumentDateArgument(SData, "дата").value_or(core::DateOf(core::Now()));
    const auto shortages =
        ledger::FindStockShortages(*db, rows, TipoveRec, NoFields, NED, date, RabGodina);
    if (shortages.empty())
        return true;
    data::MemTable t;
    // AppendRecord below gives its values by position, so this list and that one must keep the
    // same order.
    for (const char* name : {"Skl", "ID", "Name", "Nkol", "NalKol"})
        t.AddFieldDef(name, data::FieldType::String, 250);
    t.CreateDataSet();
    for (const auto& s : shortages)
        t.AppendRecord({data::Value(s.Warehouse), data::Value(s.Article), data::Value(s.Name),
                        data::Value(s.Needed), data::Value(s.Available)});
    ResStream = data::SaveDataSetToBytes(t);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return false;
}

std::int32_t LedgerOperations::SwapMesoGroups(const server::CallContext& ctx,
                                              const std::int32_t& Godina, const std::int32_t& Mesec,
                                              const std::string& NInf) {
    const auto db = FirmData(ctx);
    const auto user = server_.Store().FindUser(ctx.UserId);
    // An unknown user is treated as no administrator and still needs the right; for an
    // administrator HasRight is not asked at all.
    if (!(user && user->IsAdmin) && !HasRight(*db, ctx.UserId, 2, 810, 631))
        throw core::Error("Липсват права за работа с този документ!");
    data::Database& d = db->Db();
    const std::string table = db->QualifiedName("DBSys", "Meso");
    std::vector<std::string> columns;
    {
        // The swap works by column position, so the names must come in cid order, which is the
        // order of the table's columns.
        auto st = d.Prepare("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid");
        st.Bind({data::Value("Meso"), data::Value(db->SchemaName("DBSys"))});
        while (st.Step())
            columns.push_back(st.ColumnText(0));
    }
    // Positions up to 23 are used below. The -1 tells a table with too few columns apart from 0,
    // which means that no row matched.
    if (columns.size() < 24)
        return -1;
    std::string set;
    // Pairs column 8 with 16, 9 with 17 and so on to 15 with 23. SQL computes every right-hand
    // side from the row as it was before the update, so "a = b, b = a" swaps without a temporary,
    // and a second call undoes the first.
    for (int k = 0; k < 8; ++k) {
        const std::string a = data::QuoteIdentifier(columns[8 + k]);
        const std::string b = data::QuoteIdentifier(columns[16 + k]);
        set += (k ? ", " : "") + a + " = " + b + ", " + b + " = " + a;
    }
    data::Transaction tr(d);
    const auto changed = d.Execute("UPDATE " + table + " SET " + set +
                                       " WHERE GODINA = ? AND Mesec = ? AND NInf = ?",
                                   {Godina, Mesec, NInf});
    tr.Commit();
    return static_cast<std::int32_t>(changed);
}

} // namespace appserver
