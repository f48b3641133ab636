// Removal of a document's postings from the turnovers.
#include "ledger/TurnoverRemoval.h"

#include "ledger/ArrayTables.h"
#include "ledger/DocumentSteps.h"
#include "ledger/PostingWriter.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Reverses a document's effect on the turnovers by reading its stored postings back with negated
// amounts and posting them again through AddPostingTurnovers. ReadPostings pairs each line with
// the context it needs, and RemoveDocumentFromTurnovers feeds the pairs through and then runs the
// registered removal steps. Reading, subtracting and the steps share one transaction.
struct StoredPosting {
    PostingContext Ctx;
    PostingLine Line;
};

std::vector<StoredPosting> ReadPostings(data::Session& db, DocumentArray array,
                                        ArchiveNumbers arh) {
    // Values are read by position, so a change to this list shifts the indexes below: debit
    // account 4 with levels 5 to 9, credit account 10 with levels 11 to 15, amounts 16 to 19.
    auto st = db.Db().Prepare(
        "SELECT Godina, Mesec, NED, SARN, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, KtSm, KtAn1, "
        "KtAn2, KtAn3, KtAn4, KtAn5, SumDt, SumKt, KolDt, KolKt, BelS, BelK, DataSch, RedKt FROM " +
        ArrayTable(array, "SYS_VS") + " WHERE SAR1 = ? AND SAR2 = ? ORDER BY SARN, NStat");
    st.Bind({data::Value(arh.Sar1), data::Value(arh.Sar2)});
    std::vector<StoredPosting> out;
    while (st.Step()) {
        StoredPosting p;
        p.Ctx.Array = array;
        p.Ctx.Godina = static_cast<int>(st.ColumnInt(0));
        p.Ctx.Mesec = static_cast<int>(st.ColumnInt(1));
        p.Ctx.Ned = static_cast<int>(st.ColumnInt(2));
        p.Ctx.Arh = arh;
        // A date text that does not parse leaves DataSch at its default.
        if (auto d = core::FromIso(st.ColumnText(22)))
            p.Ctx.DataSch = *d;
        PostingLine& l = p.Line;
        l.SarN = st.ColumnInt(3);
        l.Dt.Sm = st.ColumnText(4);
        l.Kt.Sm = st.ColumnText(10);
        for (int i = 0; i < 5; ++i) {
            l.Dt.An[i] = st.ColumnText(5 + i);
            l.Kt.An[i] = st.ColumnText(11 + i);
        }
        // Adding the negated amount cancels the stored one: a posting of 100 goes in as -100.
        l.SumDt = -st.ColumnDouble(16);
        l.SumKt = -st.ColumnDouble(17);
        l.KolDt = -st.ColumnDouble(18);
        l.KolKt = -st.ColumnDouble(19);
        l.BelS = static_cast<int>(st.ColumnInt(20));
        l.BelK = static_cast<int>(st.ColumnInt(21));
        l.creditAsRedDebit = st.ColumnInt(23) != 0;
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

bool RemoveDocumentFromTurnovers(data::Session& db, ArchiveNumbers arh) {
    // Immediate mode takes the write lock before the postings are read, so no other writer can
    // change them before the turnovers are updated.
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    std::vector<StoredPosting> postings = ReadPostings(db, DocumentArray::Archive, arh);
    // The daily array is read only when the archive has no postings for these numbers; the two are
    // never combined.
    if (postings.empty())
        postings = ReadPostings(db, DocumentArray::Daily, arh);
    if (postings.empty())
        return false;
    // The stored postings are not marked here, so a second call that finds them would subtract
    // them again.
    for (const StoredPosting& p : postings)
        AddPostingTurnovers(db, p.Ctx, p.Line);
    // The registers kept per document (the VAT ledgers) let go of it in the same transaction.
    for (const auto& steps : RegisteredDocumentSteps())
        if (steps.AfterRemove)
            steps.AfterRemove(db, arh);
    tx.Commit();
    return true;
}

} // namespace ledger
