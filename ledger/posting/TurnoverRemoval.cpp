// Removal of a posted document from its array.
#include "ledger/posting/TurnoverRemoval.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentSteps.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Undoes a document's effect on the monthly turnovers and then deletes its rows.
// RemoveDocumentFromTurnovers finds the array, ReadPostings loads the stored postings, and TakeOff
// subtracts each one from four turnover tables through MonthColumn. The year and month come from
// each posting, not from the document's head. The postings must be read before the deletes, since
// they are the only source here of the amounts to take off, and everything runs in one
// transaction.
struct StoredPosting {
    int Godina = 0, Mesec = 0;
    PostingLine Line;
};

// The order is part of the result: each subtraction rounds up, so taking the same postings off in
// another order could leave a different last digit.
std::vector<StoredPosting> ReadPostings(data::Session& db, DocumentArray array,
                                        ArchiveNumbers arh) {
    auto st = db.Db().Prepare(
        "SELECT Godina, Mesec, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, KtSm, KtAn1, KtAn2, "
        "KtAn3, KtAn4, KtAn5, SumDt, SumKt, KolDt, KolKt, BelS, BelK, RedKt FROM " +
        ArrayTable(array, "SYS_VS") + " WHERE SAR1 = ? AND SAR2 = ? ORDER BY SARN, NStat");
    st.Bind({data::Value(arh.Sar1), data::Value(arh.Sar2)});
    std::vector<StoredPosting> out;
    while (st.Step()) {
        StoredPosting p;
        p.Godina = static_cast<int>(st.ColumnInt(0));
        p.Mesec = static_cast<int>(st.ColumnInt(1));
        PostingLine& l = p.Line;
        l.Dt.Sm = st.ColumnText(2);
        l.Kt.Sm = st.ColumnText(8);
        // The five analytic values of the debit side start at column 3 and those of the credit
        // side at column 9, each right after its account; a column added to the SELECT shifts
        // these indexes.
        for (int i = 0; i < 5; ++i) {
            l.Dt.An[static_cast<std::size_t>(i)] = st.ColumnText(3 + i);
            l.Kt.An[static_cast<std::size_t>(i)] = st.ColumnText(9 + i);
        }
        l.SumDt = st.ColumnDouble(14);
        l.SumKt = st.ColumnDouble(15);
        l.KolDt = st.ColumnDouble(16);
        l.KolKt = st.ColumnDouble(17);
        l.BelS = static_cast<int>(st.ColumnInt(18));
        l.BelK = static_cast<int>(st.ColumnInt(19));
        l.creditAsRedDebit = st.ColumnInt(20) != 0;
        out.push_back(std::move(p));
    }
    return out;
}

// A head or a posting alone is enough, so a document that has only one of the two can still be
// removed.
bool Holds(data::Session& db, DocumentArray array, ArchiveNumbers arh) {
    for (const char* stem : {"SYS_VD", "SYS_VS"})
        if (!db.Db()
                 .QueryValue("SELECT 1 FROM " + ArrayTable(array, stem) +
                                 " WHERE SAR1 = ? AND SAR2 = ? LIMIT 1",
                             {arh.Sar1, arh.Sar2})
                 .IsNull())
            return true;
    return false;
}

// Towards plus infinity at `decimals` places, on the value's 12 significant places so that a
// difference such as 30 - 10.555 stays 19.445.
double RoundUp(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    double scaled = v * p;
    const double nearest = std::round(scaled);
    // A value this close to a whole number is taken as that number, otherwise ceil would lift
    // binary noise by a full unit: at three places 19445.000000000004 would become 19.446 instead
    // of 19.445. A real fraction still goes up: at two places 19.445 gives 19.45 and -2.345 gives
    // -2.34.
    if (std::fabs(scaled - nearest) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
        scaled = nearest;
    const double r = std::ceil(scaled) / p;
    // ceil of a small negative such as -0.4 is negative zero; this stores a plain 0.
    return r == 0 ? 0.0 : r;
}

// One month column of the turnover rows of one table, changed row by row.
class MonthColumn {
public:
    // The table and column names become part of the SQL text and only the key values are bound, so
    // the names have to be fixed ones from the code, as in TakeOff.
    MonthColumn(data::Session& db, std::string table, std::vector<std::string> keyColumns,
                int decimals)
        : db_(db), table_(std::move(table)), keys_(std::move(keyColumns)), decimals_(decimals) {}

    // The row with this key, when there is one: the column less `value`, rounded up.
    void Subtract(const std::vector<data::Value>& key, bool debit, int month, double value) {
        // A zero leaves the row untouched, so its stored value is not rounded again either.
        if (value == 0)
            return;
        const std::string column = (debit ? "DtM" : "KtM") + std::to_string(month);
        std::string where;
        for (const auto& k : keys_)
            where += (where.empty() ? "" : " AND ") + k + " = ?";
        auto st = db_.Db().Prepare("SELECT rowid, COALESCE(" + column + ", 0) FROM " + table_ +
                                   " WHERE " + where);
        // The key values are matched to the key columns by position, so both lists need the same
        // length and order.
        st.Bind(key);
        if (!st.Step())
            return;
        const std::int64_t rowid = st.ColumnInt(0);
        // A null month counts as 0, so taking 5 off it stores -5.
        const double now = RoundUp(st.ColumnDouble(1) - value, decimals_);
        db_.Db().Execute("UPDATE " + table_ + " SET " + column + " = ? WHERE rowid = ?",
                         {now, rowid});
    }

private:
    data::Session& db_;
    std::string table_;
    std::vector<std::string> keys_;
    int decimals_;
};

// Takes a posting off as it was added: the credit side of a red line is a negative debit.
void TakeOff(data::Session& db, DocumentArray array, const Decimals& dec, const StoredPosting& s) {
    const PostingLine& p = s.Line;
    const int y = s.Godina, m = s.Mesec;
    const bool red = p.creditAsRedDebit;
    const bool ktDebit = red; // a red credit went to the debit column
    // A red credit of 50 was added to the debit column as -50. Taking off -50 adds the 50 back: a
    // debit of 100 that had become 50 returns to 100.
    const double sumKt = red ? -p.SumKt : p.SumKt;
    const double kolKt = red ? -p.KolKt : p.KolKt;
    // Must stay in the order in which TurnoverRowKey gives its values; the BelK or BelS column is
    // appended last.
    const std::vector<std::string> path{"Godina", "Smetka", "An1", "An2", "An3", "An4", "An5"};
    auto with = [](std::vector<std::string> cols, const char* bel) {
        cols.emplace_back(bel);
        return cols;
    };
    // Quantities are kept by BelK and rounded to the quantity decimals; the three tables below
    // hold amounts, kept by BelS and rounded to the amount decimals.
    MonthColumn amk(db, ArrayTable(array, "S_AMK"), with(path, "BelK"), dec.Quantity);
    amk.Subtract(TurnoverRowKey(y, p.Dt, p.BelK), true, m, p.KolDt);
    amk.Subtract(TurnoverRowKey(y, p.Kt, p.BelK), ktDebit, m, kolKt);
    MonthColumn ams(db, ArrayTable(array, "S_AMS"), with(path, "BelS"), dec.Amount);
    ams.Subtract(TurnoverRowKey(y, p.Dt, p.BelS), true, m, p.SumDt);
    ams.Subtract(TurnoverRowKey(y, p.Kt, p.BelS), ktDebit, m, sumKt);
    MonthColumn gk(db, ArrayTable(array, "S_GK"), {"Godina", "Smetka", "KorSm", "BelS"},
                   dec.Amount);
    // The posting stands here twice, once under each account with the other as KorSm, so the two
    // accounts change places in the second key.
    gk.Subtract({y, p.Dt.Sm, p.Kt.Sm, p.BelS}, true, m, p.SumDt);
    gk.Subtract({y, p.Kt.Sm, p.Dt.Sm, p.BelS}, ktDebit, m, sumKt);
    MonthColumn ov(db, ArrayTable(array, "S_OV"), {"Godina", "Smetka", "BelS"}, dec.Amount);
    ov.Subtract({y, p.Dt.Sm, p.BelS}, true, m, p.SumDt);
    ov.Subtract({y, p.Kt.Sm, p.BelS}, ktDebit, m, sumKt);
}

} // namespace

bool RemoveDocumentFromTurnovers(data::Session& db, ArchiveNumbers arh) {
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    // When both arrays hold these numbers, only the archive's copy is removed, since the daily
    // array is looked at only after the archive has none.
    DocumentArray array = DocumentArray::Archive;
    if (!Holds(db, array, arh)) {
        array = DocumentArray::Daily;
        if (!Holds(db, array, arh))
            return false;
    }
    const Decimals dec = ReadDecimals(db);
    for (const StoredPosting& p : ReadPostings(db, array, arh))
        TakeOff(db, array, dec, p);
    // Must follow the loop above: with the SYS_VS rows gone there would be nothing left to
    // subtract, and the turnovers would keep the document's amounts.
    for (const char* stem : {"S_MST", "SYS_VS", "SYS_VD", "SYS_VR"})
        db.Db().Execute("DELETE FROM " + ArrayTable(array, stem) + " WHERE SAR1 = ? AND SAR2 = ?",
                        {arh.Sar1, arh.Sar2});
    // The registers kept per document (the VAT ledgers) let go of it in the same transaction.
    for (const auto& steps : RegisteredDocumentSteps())
        if (steps.AfterRemove)
            steps.AfterRemove(db, arh);
    tx.Commit();
    return true;
}

} // namespace ledger
