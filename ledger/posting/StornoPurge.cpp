// Finding the reversing documents of a year and deleting cancelling pairs.
#include "ledger/posting/StornoPurge.h"

#include <cmath>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentSteps.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Two decimals, halves away from zero.
double Round2(double v) {
    // Sums of doubles leave tiny remainders, and this lets them compare equal to zero: 0.1 + 0.2 -
    // 0.3 is not exactly 0 but rounds to 0, and so does 0.004, while 0.006 becomes 0.01.
    return std::round(v * 100.0) / 100.0;
}

} // namespace

std::vector<StornoCandidate> FindStornoCandidates(data::Session& db, DocumentArray array,
                                                  int year) {
    // The column order is tied to the indexes 0 to 7 read below. A row whose NED is null drops
    // out, because NOT (NULL IN ...) is null and not true.
    auto st = db.Db().Prepare(
        "SELECT Godina, Mesec, NED, SAR1, SAR2, Star1, Star2, (SAR2 - SAR1) AS stc FROM " +
        ArrayTable(array, "SYS_VD") +
        " WHERE Godina = ? AND BelStorno = 9 AND NOT (NED IN (610, 628, 609, 709, 710, 333))"
        " ORDER BY stc DESC");
    st.Bind({data::Value(year)});
    std::vector<StornoCandidate> out;
    while (st.Step()) {
        StornoCandidate c;
        c.Godina = static_cast<int>(st.ColumnInt(0));
        c.Mesec = static_cast<int>(st.ColumnInt(1));
        c.Ned = static_cast<int>(st.ColumnInt(2));
        // Arh holds the reversing document's own numbers, Star those of the document it reverses.
        c.Arh = {st.ColumnInt(3), st.ColumnInt(4)};
        c.Star = {st.ColumnInt(5), st.ColumnInt(6)};
        c.Stc = st.ColumnInt(7);
        out.push_back(c);
    }
    return out;
}

bool PurgeStornoPair(data::Session& db, DocumentArray array, int year, const StornoCandidate& r) {
    data::Database& d = db.Db();
    // The write lock is taken at the start, so no other writer can change the documents between
    // the checks and the deletes. Each return before Commit gives the purge up.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    auto found = d.Prepare("SELECT SAR1, BelStorno, Star1 FROM " + ArrayTable(array, "SYS_VD") +
                           " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ? AND SAR2 = ?");
    found.Bind({data::Value(r.Godina), data::Value(r.Mesec), data::Value(r.Ned),
                data::Value(r.Star.Sar1), data::Value(r.Star.Sar2)});
    // The Star1 test keeps out a document that itself points to another one.
    if (!found.Step() || found.ColumnInt(1) != kReversed || found.ColumnInt(2) != 0)
        return false;
    const std::int64_t reversedSar1 = found.ColumnInt(0);
    // The statement still stands on its row; resetting it ends the read before rows are deleted
    // from the same table.
    found.Reset();
    // The pair: the type, and the first archive number of either document.
    const std::string pair = " WHERE Godina = ? AND NED = ? AND (SAR1 = ? OR SAR1 = ?)";
    // One list serves the sums and all four deletes, so what is deleted is chosen by the same
    // condition as what was added up. Its order follows the four placeholders in `pair`.
    const std::vector<data::Value> keys = {data::Value(year), data::Value(r.Ned),
                                           data::Value(reversedSar1), data::Value(r.Arh.Sar1)};
    // COALESCE turns the sum of no rows into 0, so a pair without journal lines counts as
    // cancelling.
    auto sums = d.Prepare("SELECT COALESCE(SUM(SumDt), 0), COALESCE(SUM(SumKt), 0), "
                          "COALESCE(SUM(KolDt), 0), COALESCE(SUM(KolKt), 0) FROM " +
                          ArrayTable(array, "S_MST") + pair);
    sums.Bind(keys);
    if (!sums.Step())
        return false;
    // Each of the four sums must be zero by itself: debit 100 against credit 100 is refused, while
    // debits of 120.50 and -120.50 cancel.
    for (int i = 0; i < 4; ++i)
        if (Round2(sums.ColumnDouble(i)) != 0)
            return false;
    sums.Reset();
    for (const char* stem : {"S_MST", "SYS_VD", "SYS_VR", "SYS_VS"})
        d.Execute("DELETE FROM " + ArrayTable(array, stem) + pair, keys);
    // The registers kept per document (the VAT ledgers) let go of both.
    for (const auto& steps : RegisteredDocumentSteps())
        if (steps.AfterRemove) {
            // Called before the commit, so the register rows and the document rows go together.
            steps.AfterRemove(db, r.Star);
            steps.AfterRemove(db, r.Arh);
        }
    tx.Commit();
    return true;
}

} // namespace ledger
