// Document 838: the monthly posting data posted as they are.
#include "production/posting/MonthlyPostingDocument.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/MonthlyPostingRowViews.h"

namespace production {

namespace {

namespace mp = monthly_posting_rows;

struct MesoSet {
    int Year = 0, Month = 0;
    std::string NInf;
};

MesoSet SetOf(const std::vector<ledger::DocumentRow>& rows) {
    const mp::HeaderRow header(ledger::HeaderRow(rows, mp::kHeader));
    return {static_cast<int>(header.Godina()), static_cast<int>(header.Mesec()),
            core::Trim(header.NInf())};
}

ledger::BuiltDocument BuildMonthlyPosting(data::Session& db,
                                          const std::vector<ledger::DocumentRow>& rows) {
    const mp::HeaderRow header(ledger::HeaderRow(rows, mp::kHeader));
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(header.NInf());
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(header.DataSch()));
    doc.Head.DataDoc = doc.Head.DataSch;
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == mp::kPosting) {
            const mp::PostingRow line(row);
            postings.PostMove(row.No, ledger::TrimmedPath(line.SmDtPath()),
                              ledger::TrimmedPath(line.SmKtPath()), line.SumDt(), line.KolDt(),
                              line.KolKt());
        } else if (row.TipRec != mp::kHeader) {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void CheckMonthlyPostingValues(std::int64_t tipRec, std::int64_t rowNo,
                               const std::vector<std::string>& values) {
    mp::CheckRowValues(tipRec, rowNo, values);
}

void MarkPosted(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const MesoSet set = SetOf(rows);
    try {
        RefusePostedSet(db, set.Year, set.Month, set.NInf);
    } catch (const core::Error& e) {
        if (data::StoreErrorMessage(e))
            throw; // told by its cause
        throw ledger::StepRefused(e.what());
    }
    db.Db().Execute("UPDATE DBSys.MesO SET PostSar1 = ?4, PostSar2 = ?5 WHERE Godina = ?1 AND"
                    " Mesec = ?2 AND NInf = ?3",
                    {set.Year, set.Month, set.NInf, stored.Arh.Sar1, stored.Arh.Sar2});
}

void UnmarkReversed(data::Session& db, const ledger::StoredDocument& original,
                    const ledger::StoredDocument&) {
    db.Db().Execute("UPDATE DBSys.MesO SET PostSar1 = 0, PostSar2 = 0 WHERE PostSar1 = ?1 AND"
                    " PostSar2 = ?2",
                    {original.Arh.Sar1, original.Arh.Sar2});
}

} // namespace

std::vector<ledger::DocumentRow> MonthlyPostingRows(data::Session& db, int year, int month,
                                                    const std::string& nInf,
                                                    const std::string& date) {
    std::vector<ledger::DocumentRow> rows;
    auto st = db.Db().Prepare(
        "SELECT SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3,"
        " KtAn4, KtAn5, KolKt, SumKt, StopOp FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2"
        " AND NInf = ?3 ORDER BY GroupInf, NStat");
    st.Bind({year, month, nInf});
    while (st.Step()) {
        if (rows.empty()) {
            mp::HeaderWriter head;
            head.SetDataSch(date).SetNInf(nInf).SetGodina(year).SetMesec(month);
            rows.push_back({1, head.TipRec(), head.Values()});
        }
        mp::PostingWriter p;
        p.SetSmDtPath({st.ColumnText(0),
                       {st.ColumnText(1), st.ColumnText(2), st.ColumnText(3), st.ColumnText(4),
                        st.ColumnText(5)}});
        p.SetKolDt(st.ColumnDouble(6)).SetSumDt(st.ColumnDouble(7));
        p.SetSmKtPath({st.ColumnText(8),
                       {st.ColumnText(9), st.ColumnText(10), st.ColumnText(11), st.ColumnText(12),
                        st.ColumnText(13)}});
        p.SetKolKt(st.ColumnDouble(14)).SetSumKt(st.ColumnDouble(15));
        p.SetStopOp(st.ColumnText(16)).SetRez1("0").SetRez2("0");
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, p.TipRec(), p.Values()});
    }
    return rows;
}

ledger::ArchiveNumbers MonthlyPostingDocumentOf(data::Session& db, int year, int month,
                                                const std::string& nInf) {
    auto st = db.Db().Prepare("SELECT PostSar1, PostSar2 FROM DBSys.MesO WHERE Godina = ?1 AND"
                              " Mesec = ?2 AND NInf = ?3 AND (PostSar1 <> 0 OR PostSar2 <> 0)"
                              " LIMIT 1");
    st.Bind({year, month, nInf});
    ledger::ArchiveNumbers arh;
    if (st.Step()) {
        arh.Sar1 = st.ColumnInt(0);
        arh.Sar2 = st.ColumnInt(1);
    }
    return arh;
}

void RefusePostedSet(data::Session& db, int year, int month, const std::string& nInf) {
    const auto earlier = MonthlyPostingDocumentOf(db, year, month, nInf);
    if (earlier.Sar1 != 0 || earlier.Sar2 != 0)
        throw core::Error("Данните вече са осчетоводени с документ " +
                          std::to_string(earlier.Sar1) + "-" + std::to_string(earlier.Sar2) + "!");
}

ledger::DocumentType MonthlyPostingType() {
    ledger::DocumentType type;
    type.Ned = kMonthlyPostingNed;
    type.RightL1 = 1;
    type.RightL2 = 805;
    type.RightL3 = kMonthlyPostingNed;
    type.CheckValues = &CheckMonthlyPostingValues;
    type.Build = &BuildMonthlyPosting;
    type.AfterStore = &MarkPosted;
    type.AfterReverse = &UnmarkReversed;
    return type;
}

} // namespace production
