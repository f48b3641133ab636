// Postings, the chronological journal and the turnovers of a document.
#include "ledger/posting/PostingWriter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Stores the postings of one document in three forms that must agree: the posting rows, two
// journal rows per posting and the turnovers of the month. WritePostings rounds a posting first,
// then hands the same rounded copy to the insert, to Journal and to DocumentTurnovers. The
// turnovers are summed in memory and written once after the last posting, while the journal
// numbers its rows as it goes. AddPostingTurnovers takes the turnover path alone.
double Round(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    // Halves go away from zero: with 0 decimals 2.5 becomes 3 and -2.5 becomes -3.
    const double r = std::round(v * p) / p;
    return r == 0 ? 0.0 : r; // never -0
}

// Falls back to the default in three cases: the query fails, the setting is missing or null, or
// its text is not a usable number of decimals.
int Setting(data::Session& db, int nomer, int def) {
    data::Value v;
    try {
        v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 "
                               "AND Nomer = 700 AND VidNastr = ?",
                               {nomer});
    } catch (const core::Error&) {
        return def; // a store without the settings table
    }
    return v.IsNull() ? def : DecimalsSetting(v.AsString(), def);
}

// The turnovers of one table gathered per key before they are written: the debit and credit
// of the month, and whether any nonzero amount reached each side (a side that only ever got
// zeros is left alone, as is a key that got none).
struct KeyTurnover {
    std::vector<data::Value> Key;
    double Dt = 0, Kt = 0;
    // The flags are kept apart from the sums because amounts may cancel out: +5 and -5 leave Dt at
    // 0, yet the side was touched and the row is still written and its dates widened.
    bool DtTouched = false, KtTouched = false;
};

struct TurnoverTable {
    std::string Table;
    std::vector<std::string> KeyColumns;
    int Decimals = 2;
    // Holds positions rather than pointers, since Keys may move its elements when it grows.
    std::map<std::string, std::size_t> Index; // the key's values joined, to its place in Keys
    std::vector<KeyTurnover> Keys;            // in the order first met

    void Add(std::vector<data::Value> key, bool debit, double value) {
        // Leaving before the key is looked up means that an entry in Keys has at least one touched
        // side, which Write relies on.
        if (value == 0)
            return;
        std::string id;
        // The separator keeps neighbouring values apart: without it the codes "12", "3" and "1",
        // "23" would join to the same text and share one turnover.
        for (const auto& v : key)
            id += v.AsString() + '\x1f';
        // Keys.size() is the place the new entry is about to take, so the push below has to follow
        // at once for the index to be right.
        auto [it, fresh] = Index.try_emplace(std::move(id), Keys.size());
        if (fresh)
            Keys.push_back({std::move(key)});
        auto& t = Keys[it->second];
        (debit ? t.Dt : t.Kt) += value;
        (debit ? t.DtTouched : t.KtTouched) = true;
    }

    // One statement per key: the row inserted, or the touched month columns added to (rounded
    // to the decimals) and the first and last dates widened.
    void Write(data::Session& db, int month, const std::string& date) const {
        const std::string m = std::to_string(month);
        const std::string dec = std::to_string(Decimals);
        std::string cols, marks, keys;
        for (const auto& k : KeyColumns) {
            cols += k + ", ";
            marks += "?, ";
            keys += (keys.empty() ? "" : ", ") + k;
        }
        // Builds the statement for the touched sides. For month 3 with the debit only, the update
        // part reads DtM3 = ROUND(DtM3 + excluded.DtM3, 2), and KtM3 is not named at all, so a
        // stored credit stays as it is. The conflict clause needs a unique index over exactly the
        // key columns.
        const auto sql = [&](bool dt, bool kt) {
            std::string c, v, set;
            for (const auto& [on, name] : {std::pair{dt, "DtM" + m}, std::pair{kt, "KtM" + m}}) {
                if (!on)
                    continue;
                c += ", " + name;
                v += ", ?";
                set += name + " = ROUND(" + name + " + excluded." + name + ", " + dec + "), ";
            }
            return "INSERT INTO " + Table + " (" + cols + "FDate, LDate" + c + ") VALUES (" +
                   marks + "?, ?" + v + ") ON CONFLICT (" + keys + ") DO UPDATE SET " + set +
                   "FDate = MIN(COALESCE(FDate, excluded.FDate), excluded.FDate), "
                   "LDate = MAX(COALESCE(LDate, excluded.LDate), excluded.LDate)";
        };
        // Place 0 is debit only, 1 credit only and 2 both; the choice in the loop below depends on
        // this order.
        const std::string variants[] = {sql(true, false), sql(false, true), sql(true, true)};
        for (const KeyTurnover& t : Keys) {
            // An untouched debit leads to the credit statement without a further test, because Add
            // makes no entry with neither side touched.
            auto st = db.Db().Prepare(variants[t.DtTouched ? (t.KtTouched ? 2 : 0) : 1]);
            // The order follows the statement's marks: the key values, the date for FDate and
            // LDate, then the debit before the credit.
            std::vector<data::Value> params = t.Key;
            params.emplace_back(date);
            params.emplace_back(date);
            if (t.DtTouched)
                params.emplace_back(t.Dt);
            if (t.KtTouched)
                params.emplace_back(t.Kt);
            st.Bind(params);
            st.Run();
        }
    }
};

// The four turnover tables of an array for one document.
struct DocumentTurnovers {
    // Ams, Gk and Ov gather amounts and Amk gathers quantities, each rounded to its own number of
    // decimals.
    TurnoverTable Ams, Amk, Gk, Ov;

    // The key columns are matched to values by position, so their order here must stay that of
    // TurnoverRowKey and of the key lists in Add.
    DocumentTurnovers(DocumentArray array, const Decimals& dec)
        : Ams{ArrayTable(array, "S_AMS"),
              {"Godina", "Smetka", "An1", "An2", "An3", "An4", "An5", "BelS"},
              dec.Amount,
              {},
              {}},
          Amk{ArrayTable(array, "S_AMK"),
              {"Godina", "Smetka", "An1", "An2", "An3", "An4", "An5", "BelK"},
              dec.Quantity,
              {},
              {}},
          Gk{ArrayTable(array, "S_GK"), {"Godina", "Smetka", "KorSm", "BelS"}, dec.Amount, {}, {}},
          Ov{ArrayTable(array, "S_OV"), {"Godina", "Smetka", "BelS"}, dec.Amount, {}, {}} {}

    // A red credit goes in as a negative debit. Moving 100 between two paths of one account then
    // leaves +100 and -100 on the debits of the paths in Ams and a net 0 in Ov, where a plain
    // posting would add 100 to both the debit and the credit of the account.
    void Add(int y, const PostingLine& p) {
        const bool red = p.creditAsRedDebit;
        const double sumKt = red ? -p.SumKt : p.SumKt;
        const double kolKt = red ? -p.KolKt : p.KolKt;
        Ams.Add(TurnoverRowKey(y, p.Dt, p.BelS), true, p.SumDt);
        Ams.Add(TurnoverRowKey(y, p.Kt, p.BelS), red, sumKt);
        Amk.Add(TurnoverRowKey(y, p.Dt, p.BelK), true, p.KolDt);
        Amk.Add(TurnoverRowKey(y, p.Kt, p.BelK), red, kolKt);
        // Gk gets the pair from both ends, so either account can be read with the other as its
        // corresponding account.
        Gk.Add({y, p.Dt.Sm, p.Kt.Sm, p.BelS}, true, p.SumDt);
        Gk.Add({y, p.Kt.Sm, p.Dt.Sm, p.BelS}, red, sumKt);
        Ov.Add({y, p.Dt.Sm, p.BelS}, true, p.SumDt);
        Ov.Add({y, p.Kt.Sm, p.BelS}, red, sumKt);
    }

    void Write(data::Session& db, const PostingContext& ctx) const {
        const std::string date = core::ToIsoDate(ctx.DataSch);
        for (const auto* t : {&Ams, &Amk, &Gk, &Ov})
            t->Write(db, ctx.Mesec, date);
    }
};

// The chronological journal of one document: each account path's next line number is read
// once, then counted on within the document.
class Journal {
public:
    // Keeps references to the session and the context, so both must outlive the journal. The
    // insert is prepared once here and run again for each row; a document without a date stores
    // null in DataDoc.
    Journal(data::Session& db, const PostingContext& ctx)
        : db_(db), ctx_(ctx), table_(ArrayTable(ctx.Array, "S_MST")),
          dataDoc_(ctx.DataDoc ? data::Value(core::ToIsoDate(*ctx.DataDoc)) : data::Value()),
          dataSch_(core::ToIsoDate(ctx.DataSch)),
          dataW_(core::ToIsoDate(core::DateOf(ctx.WrittenAt))),
          timeW_(TimeOfDayText(ctx.WrittenAt)),
          insert_(db.Db().Prepare(
              "INSERT INTO " + table_ +
              " (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", NED, NDoc, KWidDoc, "
              "DataSch, DataDoc, DataW, TimeW, SPOT, SAR1, SAR2, SARN, NStat, StopOp, TextSt, "
              "SumDt, SumKt, KolDt, KolKt, BelS, BelK, BelStorno, Storno, KorSm, KorAn1, KorAn2, "
              "KorAn3, KorAn4, KorAn5, KStopOp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) {}

    // The posting under `side`, with `other` as the corresponding account. The credit side of
    // a red line is a negative debit.
    void Write(const PostingLine& p, int nStat, bool debitSide) {
        const AccountPath& side = debitSide ? p.Dt : p.Kt;
        const AccountPath& other = debitSide ? p.Kt : p.Dt;
        double sumDt = 0, sumKt = 0, kolDt = 0, kolKt = 0;
        if (debitSide) {
            sumDt = p.SumDt;
            kolDt = p.KolDt;
        } else if (p.creditAsRedDebit) {
            // Negating a zero gives -0.0, which the bind below turns back into plain 0.
            sumDt = -p.SumKt;
            kolDt = -p.KolKt;
        } else {
            sumKt = p.SumKt;
            kolKt = p.KolKt;
        }
        // Takes the number from the path of the side being written, so the two rows of one posting
        // are numbered independently.
        const std::int64_t no = Next(side);
        // The values follow the column list of the prepared insert. BelStorno is bound twice, once
        // for the BelStorno column and once for Storno.
        insert_.Bind({side.Sm,
                      side.An[0],
                      side.An[1],
                      side.An[2],
                      side.An[3],
                      side.An[4],
                      ctx_.Godina,
                      ctx_.Mesec,
                      no,
                      ctx_.Ned,
                      ctx_.NDoc,
                      ctx_.KWidDoc,
                      dataSch_,
                      dataDoc_,
                      dataW_,
                      timeW_,
                      ctx_.Spot,
                      ctx_.Arh.Sar1,
                      ctx_.Arh.Sar2,
                      p.SarN,
                      nStat,
                      ctx_.StopOp,
                      p.Text,
                      sumDt == 0 ? 0.0 : sumDt,
                      sumKt,
                      kolDt == 0 ? 0.0 : kolDt,
                      kolKt,
                      p.BelS,
                      p.BelK,
                      ctx_.BelStorno,
                      ctx_.BelStorno,
                      other.Sm,
                      other.An[0],
                      other.An[1],
                      other.An[2],
                      other.An[3],
                      other.An[4],
                      ctx_.KStopOp});
        insert_.Run();
    }

private:
    // Gives the next line number of a path within the year and month. If the highest stored number
    // is 7, the first call returns 8 and keeps 9 for the next row on that path; a path without
    // rows starts at 1.
    std::int64_t Next(const AccountPath& side) {
        auto key = std::make_pair(side.Sm, side.An);
        auto it = next_.find(key);
        if (it == next_.end()) {
            auto st = db_.Db().Prepare("SELECT COALESCE(MAX(\"No\"), 0) + 1 FROM " + table_ +
                                       " WHERE Smetka = ? AND An1 = ? AND An2 = ? AND An3 = ? "
                                       "AND An4 = ? AND An5 = ? AND Godina = ? AND Mesec = ?");
            st.Bind({side.Sm, side.An[0], side.An[1], side.An[2], side.An[3], side.An[4],
                     ctx_.Godina, ctx_.Mesec});
            // The aggregate yields one row even when nothing matches, so the step needs no test
            // for an empty result.
            st.Step();
            it = next_.emplace(std::move(key), st.ColumnInt(0)).first;
        }
        return it->second++;
    }

    data::Session& db_;
    const PostingContext& ctx_;
    // Must stay declared before insert_: members are initialised in declaration order, and the
    // insert's text is built from this name.
    std::string table_;
    data::Value dataDoc_;
    std::string dataSch_, dataW_, timeW_;
    data::Statement insert_;
    std::map<std::pair<std::string, std::array<std::string, 5>>, std::int64_t> next_;
};

} // namespace

// The last value is BelS for the amount table and BelK for the quantity table.
std::vector<data::Value> TurnoverRowKey(int godina, const AccountPath& p, int bel) {
    return {godina, p.Sm, p.An[0], p.An[1], p.An[2], p.An[3], p.An[4], bel};
}

std::string TimeOfDayText(core::DateTime t) {
    const auto p = core::DecodeTime(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return buf;
}

Decimals ReadDecimals(data::Session& db) {
    return {Setting(db, 1, 2), Setting(db, 2, 3)};
}

// Zero is a valid setting: "0" gives 0 and " 4 " gives 4, while "7", "-1" or text that is no
// number gives the default.
int DecimalsSetting(std::string_view text, int def) {
    const auto n = core::TryStrToInt(core::Trim(text));
    return n && *n >= 0 && *n <= 6 ? *n : def;
}

// Takes the values as they come, without rounding the posting first. A posting negated from 100 to
// -100 brings a stored 250 down to 150; the row itself stays, even when it reaches zero.
void AddPostingTurnovers(data::Session& db, const PostingContext& ctx, const PostingLine& p) {
    DocumentTurnovers turnovers(ctx.Array, ReadDecimals(db));
    turnovers.Add(ctx.Godina, p);
    turnovers.Write(db, ctx);
}

void WritePostings(data::Session& db, const PostingContext& ctx,
                   const std::vector<PostingLine>& postings) {
    const Decimals dec = ReadDecimals(db);
    auto insert = db.Db().Prepare(
        "INSERT INTO " + ArrayTable(ctx.Array, "SYS_VS") +
        " (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, "
        "DtAn5, SumDt, KolDt, KtSm, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, "
        "Text, BelS, BelK, BelStorno, DataSch, RedKt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string dataSch = core::ToIsoDate(ctx.DataSch);
    Journal journal(db, ctx);
    DocumentTurnovers turnovers(ctx.Array, dec);
    int nStat = 0;
    // Works on a copy, so the rounding below does not reach the caller's postings.
    for (PostingLine p : postings) {
        ++nStat;
        // Rounded before anything is stored: 10.126 with two decimals becomes 10.13 in the
        // posting, in the journal and in the turnovers alike, so their sums match.
        p.SumDt = Round(p.SumDt, dec.Amount);
        p.SumKt = Round(p.SumKt, dec.Amount);
        p.KolDt = Round(p.KolDt, dec.Quantity);
        p.KolKt = Round(p.KolKt, dec.Quantity);
        insert.Reset();
        // A red line keeps its credit values with their own sign here and is marked by RedKt,
        // unlike in the journal and the turnovers, where it becomes a negative debit.
        insert.Bind({ctx.Godina,
                     ctx.Mesec,
                     ctx.Ned,
                     ctx.Arh.Sar1,
                     ctx.Arh.Sar2,
                     p.SarN,
                     nStat,
                     p.Dt.Sm,
                     p.Dt.An[0],
                     p.Dt.An[1],
                     p.Dt.An[2],
                     p.Dt.An[3],
                     p.Dt.An[4],
                     p.SumDt,
                     p.KolDt,
                     p.Kt.Sm,
                     p.Kt.An[0],
                     p.Kt.An[1],
                     p.Kt.An[2],
                     p.Kt.An[3],
                     p.Kt.An[4],
                     p.SumKt,
                     p.KolKt,
                     p.Text,
                     p.BelS,
                     p.BelK,
                     ctx.BelStorno,
                     dataSch,
                     p.creditAsRedDebit ? 1 : 0});
        insert.Run();
        // The debit row comes first, so when both sides lie on one path it takes the lower number.
        // Both rows carry the same NStat, which ties them to the posting.
        journal.Write(p, nStat, true);
        journal.Write(p, nStat, false);
        turnovers.Add(ctx.Godina, p);
    }
    turnovers.Write(db, ctx);
}

} // namespace ledger
