// Postings, the chronological journal and the turnovers of a document.
#include "ledger/PostingWriter.h"

#include <cmath>
#include <cstdio>

#include "ledger/ArrayTables.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Scales by 10^decimals, rounds half away from zero and scales back: 1.25 to one decimal becomes
// 12.5, then 13, then 1.3. With two decimals -0.004 would come back as -0, so a zero result is
// replaced by plain 0.
double Round(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    const double r = std::round(v * p) / p;
    return r == 0 ? 0.0 : r; // never -0
}

// The argument nomer is bound to VidNastr; the column Nomer stays fixed at 700. The default def
// covers a missing table, a missing row, NULL, a text that is not an integer and a number outside
// 0 to 6: with def 2, " 4 " gives 4 and "7" gives 2.
int Setting(data::Session& db, int nomer, int def) {
    if (!db.TableExists("DBSys", "ASYS"))
        return def;
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND "
                                      "SubRab = 802 AND Nomer = 700 AND VidNastr = ?",
                                      {nomer});
    if (v.IsNull())
        return def;
    const auto n = core::TryStrToInt(core::Trim(v.AsString()));
    return n && *n >= 0 && *n <= 6 ? *n : def;
}

// Adds value to the month column of the row with the key (inserting the row when missing);
// a zero value changes nothing.
void AddTurnover(data::Session& db, const std::string& table,
                 const std::vector<std::string>& keyColumns, std::vector<data::Value> key,
                 bool debit, int month, double value, int decimals, const std::string& date) {
    // Returning before the statement also means that no row is inserted: a posting without
    // quantities leaves no trace in the quantity table.
    if (value == 0)
        return;
    // Debit in month 3 gives DtM3, credit gives KtM3. A column name cannot be bound as a value, so
    // it is spliced into the text, and month must be one the table has a column for.
    const std::string col = (debit ? "DtM" : "KtM") + std::to_string(month);
    std::string cols, marks, keys;
    // cols and marks keep their trailing comma because the date columns follow them; keys stands
    // alone inside ON CONFLICT and must not have one. The values in key must come in the order of
    // keyColumns.
    for (const auto& k : keyColumns) {
        cols += k + ", ";
        marks += "?, ";
        keys += (keys.empty() ? "" : ", ") + k;
    }
    // The same date is bound twice, for FDate and LDate, and the value last, matching the column
    // order of the INSERT.
    key.emplace_back(date);
    key.emplace_back(date);
    key.emplace_back(value);
    // The conflict clause needs a unique key on exactly these columns. For an existing row the
    // value is added and the date range widened: DtM3 of 100.10 plus 20.05 gives 120.15, and a
    // posting of the 5th moves an FDate of the 10th back to the 5th but leaves LDate. COALESCE is
    // needed because SQLite's two-argument MIN and MAX return NULL when either side is NULL. ISO
    // dates sort correctly as text.
    db.Db().Execute("INSERT INTO " + table + " (" + cols + "FDate, LDate, " + col + ") VALUES (" +
                        marks + "?, ?, ?) ON CONFLICT (" + keys + ") DO UPDATE SET " + col +
                        " = ROUND(" + col + " + excluded." + col + ", " + std::to_string(decimals) +
                        "), FDate = MIN(COALESCE(FDate, excluded.FDate), excluded.FDate), "
                        "LDate = MAX(COALESCE(LDate, excluded.LDate), excluded.LDate)",
                    key);
}

// The order is that of the column lists ams and amk in AddTurnovers; a change in one has to be
// made in the other.
std::vector<data::Value> PathKey(int godina, const AccountPath& p, int bel) {
    return {godina, p.Sm, p.An[0], p.An[1], p.An[2], p.An[3], p.An[4], bel};
}

// Spreads one posting over four tables, each time once for the debit account and once for the
// credit account. S_AMS takes amounts by full path, S_AMK quantities by full path, S_GK amounts by
// pair of accounts and S_OV amounts by account alone, so totals by path and by account stay in
// step only if all are updated together.
void AddTurnovers(data::Session& db, const PostingContext& ctx, const PostingLine& p,
                  const Decimals& dec) {
    const std::string date = core::ToIsoDate(ctx.DataSch);
    const int m = ctx.Mesec, y = ctx.Godina;
    const auto table = [&](const char* stem) { return ArrayTable(ctx.Array, stem); };
    const std::vector<std::string> ams = {"Godina", "Smetka", "An1", "An2",
                                          "An3",    "An4",    "An5", "BelS"};
    // Quantities use the same path columns, but their last key column is BelK in place of BelS.
    std::vector<std::string> amk = ams;
    amk.back() = "BelK";
    AddTurnover(db, table("S_AMS"), ams, PathKey(y, p.Dt, p.BelS), true, m, p.SumDt, dec.Amount,
                date);
    AddTurnover(db, table("S_AMS"), ams, PathKey(y, p.Kt, p.BelS), false, m, p.SumKt, dec.Amount,
                date);
    AddTurnover(db, table("S_AMK"), amk, PathKey(y, p.Dt, p.BelK), true, m, p.KolDt, dec.Quantity,
                date);
    AddTurnover(db, table("S_AMK"), amk, PathKey(y, p.Kt, p.BelK), false, m, p.KolKt, dec.Quantity,
                date);
    const std::vector<std::string> gk = {"Godina", "Smetka", "KorSm", "BelS"};
    // The pair is swapped for the credit side. A posting debit 411, credit 702 adds to DtM in the
    // row 411/702 and to KtM in the row 702/411, so each account can be read with its
    // corresponding accounts from its own rows.
    AddTurnover(db, table("S_GK"), gk, {y, p.Dt.Sm, p.Kt.Sm, p.BelS}, true, m, p.SumDt, dec.Amount,
                date);
    AddTurnover(db, table("S_GK"), gk, {y, p.Kt.Sm, p.Dt.Sm, p.BelS}, false, m, p.SumKt, dec.Amount,
                date);
    const std::vector<std::string> ov = {"Godina", "Smetka", "BelS"};
    AddTurnover(db, table("S_OV"), ov, {y, p.Dt.Sm, p.BelS}, true, m, p.SumDt, dec.Amount, date);
    AddTurnover(db, table("S_OV"), ov, {y, p.Kt.Sm, p.BelS}, false, m, p.SumKt, dec.Amount, date);
}

// One line of the chronological journal: the posting under `side`, with `other` as the
// corresponding account.
void WriteJournalLine(data::Session& db, const PostingContext& ctx, const PostingLine& p, int nStat,
                      bool debitSide) {
    const std::string table = ArrayTable(ctx.Array, "S_MST");
    const AccountPath& side = debitSide ? p.Dt : p.Kt;
    const AccountPath& other = debitSide ? p.Kt : p.Dt;
    // Numbers run separately for each full path, year and month, starting at 1. When both sides of
    // a posting have the same path, the debit line is inserted first and the credit line gets the
    // next number.
    const auto no = db.Db()
                        .QueryValue("SELECT COALESCE(MAX(\"No\"), 0) + 1 FROM " + table +
                                        " WHERE Smetka = ? AND An1 = ? AND An2 = ? AND An3 = ? "
                                        "AND An4 = ? AND An5 = ? AND Godina = ? AND Mesec = ?",
                                    {side.Sm, side.An[0], side.An[1], side.An[2], side.An[3],
                                     side.An[4], ctx.Godina, ctx.Mesec})
                        .AsLargeInt();
    // A document without a date of its own is stored with NULL, not with the posting date.
    const data::Value dataDoc =
        ctx.DataDoc ? data::Value(core::ToIsoDate(*ctx.DataDoc)) : data::Value();
    // The values must follow the column list one for one. Just the sum and quantity of this line's
    // side are filled and the other side gets 0, so the two lines of a posting add up to its debit
    // and credit once. BelStorno is bound twice, for BelStorno and for Storno.
    db.Db().Execute(
        "INSERT INTO " + table +
            " (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", NED, NDoc, KWidDoc, "
            "DataSch, DataDoc, DataW, TimeW, SPOT, SAR1, SAR2, SARN, NStat, StopOp, TextSt, "
            "SumDt, SumKt, KolDt, KolKt, BelS, BelK, BelStorno, Storno, KorSm, KorAn1, KorAn2, "
            "KorAn3, KorAn4, KorAn5, KStopOp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {side.Sm,
         side.An[0],
         side.An[1],
         side.An[2],
         side.An[3],
         side.An[4],
         ctx.Godina,
         ctx.Mesec,
         no,
         ctx.Ned,
         ctx.NDoc,
         ctx.KWidDoc,
         core::ToIsoDate(ctx.DataSch),
         dataDoc,
         core::ToIsoDate(core::DateOf(ctx.WrittenAt)),
         TimeOfDayText(ctx.WrittenAt),
         ctx.Spot,
         ctx.Arh.Sar1,
         ctx.Arh.Sar2,
         p.SarN,
         nStat,
         ctx.StopOp,
         p.Text,
         debitSide ? p.SumDt : 0.0,
         debitSide ? 0.0 : p.SumKt,
         debitSide ? p.KolDt : 0.0,
         debitSide ? 0.0 : p.KolKt,
         p.BelS,
         p.BelK,
         ctx.BelStorno,
         ctx.BelStorno,
         other.Sm,
         other.An[0],
         other.An[1],
         other.An[2],
         other.An[3],
         other.An[4],
         ctx.KStopOp});
}

} // namespace

// Two digits per part keep the text sortable by time: 9:05:07 becomes "09:05:07".
std::string TimeOfDayText(core::DateTime t) {
    const auto p = core::DecodeTime(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return buf;
}

// Without a usable setting amounts have 2 decimals and quantities 3.
Decimals ReadDecimals(data::Session& db) {
    return {Setting(db, 1, 2), Setting(db, 2, 3)};
}

// Updates the turnovers alone, without a SYS_VS row or journal lines. The sums are not rounded
// here as in WritePostings: a value that opens a new row is stored as given, so pass rounded
// values. The settings are read again on each call.
void AddPostingTurnovers(data::Session& db, const PostingContext& ctx, const PostingLine& p) {
    AddTurnovers(db, ctx, p, ReadDecimals(db));
}

// Writes each posting to SYS_VS, then its two journal lines, then its turnovers. No transaction is
// opened here, so it is the caller's transaction that decides what remains after a failure midway.
void WritePostings(data::Session& db, const PostingContext& ctx,
                   const std::vector<PostingLine>& postings) {
    const Decimals dec = ReadDecimals(db);
    const std::string table = ArrayTable(ctx.Array, "SYS_VS");
    // Numbers the postings of this call from 1; the SYS_VS row and both journal lines of a posting
    // carry the same number.
    int nStat = 0;
    // The posting is copied so that rounding leaves the caller's list alone. Rounding comes before
    // the first insert so that all the tables receive identical values.
    for (PostingLine p : postings) {
        ++nStat;
        p.SumDt = Round(p.SumDt, dec.Amount);
        p.SumKt = Round(p.SumKt, dec.Amount);
        p.KolDt = Round(p.KolDt, dec.Quantity);
        p.KolKt = Round(p.KolKt, dec.Quantity);
        db.Db().Execute(
            "INSERT INTO " + table +
                " (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, "
                "DtAn5, SumDt, KolDt, KtSm, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, "
                "Text, BelS, BelK, BelStorno, DataSch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {ctx.Godina,   ctx.Mesec,  ctx.Ned,       ctx.Arh.Sar1,
             ctx.Arh.Sar2, p.SarN,     nStat,         p.Dt.Sm,
             p.Dt.An[0],   p.Dt.An[1], p.Dt.An[2],    p.Dt.An[3],
             p.Dt.An[4],   p.SumDt,    p.KolDt,       p.Kt.Sm,
             p.Kt.An[0],   p.Kt.An[1], p.Kt.An[2],    p.Kt.An[3],
             p.Kt.An[4],   p.SumKt,    p.KolKt,       p.Text,
             p.BelS,       p.BelK,     ctx.BelStorno, core::ToIsoDate(ctx.DataSch)});
        WriteJournalLine(db, ctx, p, nStat, true);
        WriteJournalLine(db, ctx, p, nStat, false);
        AddTurnovers(db, ctx, p, dec);
    }
}

} // namespace ledger
