// The protocol under art. 90(2): the builder over the manual posting's and the after-store step
// that locks the month.
#include "reports/trade/posting/Article90Protocol.h"

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

namespace ar = article90_rows;

ledger::BuiltDocument BuildArticle90Protocol(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != kArticle90HeadRow && row.TipRec != kArticle90PostingRow)
            throw ledger::DocumentError("Непознат вид " + std::to_string(row.TipRec) + " на ред " +
                                        std::to_string(row.No) + " в документ 998");
    return ledger::BuildManualPosting(db, rows);
}

void LockProtocolMonth(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& /*built*/,
                       const ledger::StoredDocument& stored) {
    const ledger::DocumentRow* headRow = nullptr;
    for (const auto& row : rows)
        if (row.TipRec == kArticle90HeadRow)
            headRow = &row;
    if (!headRow)
        throw ledger::DocumentError("Липсва заглавната част на документа");
    const ar::HeadRow head(*headRow);
    const int year = static_cast<int>(head.God()), month = static_cast<int>(head.Mes());
    if (year != stored.Godina || month != stored.Mesec)
        throw ledger::DocumentError("Месецът на протокола " + head.MesText() + " " +
                                    head.GodText() + " не е месецът на счетоводната дата");
    auto st = db.Db().Prepare(
        "SELECT Sar1, Sar2 FROM DBSys.ProtCh90_al2_Finish WHERE Godina = ? AND Mesec = ?");
    st.Bind({year, month});
    if (st.Step())
        throw ledger::DocumentError(
            Article90PostedText(month, year, st.ColumnInt(0), st.ColumnInt(1)));
    db.Db().Execute(
        "INSERT INTO DBSys.ProtCh90_al2_Finish (Godina, Mesec, Sar1, Sar2) VALUES (?, ?, ?, ?)",
        {year, month, stored.Arh.Sar1, stored.Arh.Sar2});
}

} // namespace

std::string Article90PostedText(int month, int year, std::int64_t sar1, std::int64_t sar2) {
    return "Месец " + std::to_string(month) + " " + std::to_string(year) +
           "г. Вече е приключен с архивен номер:" + std::to_string(sar1) + " - " +
           std::to_string(sar2);
}

ledger::DocumentType Article90ProtocolType() {
    ledger::DocumentType type;
    type.Ned = kArticle90Ned;
    type.RightL1 = 3;
    type.RightL2 = 313;
    type.RightL3 = 813;
    type.CheckValues = &ar::CheckRowValues;
    type.Build = &BuildArticle90Protocol;
    type.AfterStore = &LockProtocolMonth;
    return type;
}

} // namespace trade
