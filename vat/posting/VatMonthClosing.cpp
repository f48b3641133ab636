// The VAT month closing document: the builder over the manual posting's and the after-store step
// that records the closed month and writes the VAT periods still missing after it.
#include "vat/posting/VatMonthClosing.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/VatPeriodYears.h"
#include "platform/core/DateTime.h"
#include "platform/core/Refusal.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace vat {

namespace {

namespace vc = vat_closing_rows;

// Closes a VAT month in one of two ways, both ending in a DBSys.DDSFINISH row, whose presence is
// what marks the month closed. The type 999 document is built by the manual posting's builder;
// after it is stored, RecordClosedMonth checks the month order and inserts the row with the
// amounts of the document's head. InitVatClosing inserts a row with zero amounts directly, storing
// no document and asking nothing about the neighbouring months. The order rule in
// VatClosingRefusal works on two callbacks and holds no SQL; FirmClosedMonths binds them to the
// firm's table.
ledger::BuiltDocument BuildVatClosing(data::Session& db,
                                      const std::vector<ledger::DocumentRow>& rows) {
    // Only the head and the posting lines; the head's first lines read as the manual posting's.
    for (const auto& row : rows)
        if (row.TipRec != kVatClosingHeadRow && row.TipRec != kVatClosingPostingRow)
            throw ledger::DocumentError("Непознат вид " + std::to_string(row.TipRec) + " на ред " +
                                        std::to_string(row.No) + " в документ 999");
    return ledger::BuildManualPosting(db, rows);
}

// Runs as the AfterStore step, so the archive numbers and the accounting month are already settled
// in `stored`. A month that may not be closed is refused by throwing, before anything is inserted
// here.
void RecordClosedMonth(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const ledger::DocumentRow* headRow = nullptr;
    // The loop does not stop at a match: with several head rows the last one gives the month and
    // the amounts.
    for (const auto& row : rows)
        if (row.TipRec == kVatClosingHeadRow)
            headRow = &row;
    if (!headRow)
        throw ledger::DocumentError("Липсва заглавната част на документа");
    const vc::HeadRow head(*headRow);
    // Compared without rounding. A head naming another month than the accounting date stops here,
    // so the row inserted below is of the month the document itself falls in.
    const double god = head.God(), mes = head.Mes();
    if (god != stored.Godina || mes != stored.Mesec)
        throw ledger::DocumentError("Приключваният месец " + head.MesText() + " " + head.GodText() +
                                    " не е месецът на счетоводната дата");
    // Must come before the insert: after it the month would find its own row and count as already
    // closed.
    const std::string refusal =
        VatClosingRefusal(FirmClosedMonths(db), stored.Godina, stored.Mesec);
    if (!refusal.empty())
        throw ledger::DocumentError(refusal);
    // The date is the built head's accounting date, or the stored one when the head has none.
    db.Db().Execute("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, NDoc, Sar1, Sar2, Pokupki, "
                    "Prodajbi, PrSum, OSTSUM, SL4538) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {stored.Godina, stored.Mesec,
                     core::ToIsoDate(built.Head.DataSch.value_or(stored.DataSch)), built.Head.NDoc,
                     stored.Arh.Sar1, stored.Arh.Sar2, head.Pokupki(), head.Prodajbi(),
                     head.PrSum(), head.OstSum(), head.SL4538()});
    // The months after the closed one, through the coming year, have their VAT periods.
    ledger::AddMissingVatPeriods(db.Db(), stored.Godina);
    // When December is closed, the next month lies in this following year.
    ledger::AddMissingVatPeriods(db.Db(), stored.Godina + 1);
}

} // namespace

// Gives the first reason that applies. With only 2024/3 closed, 2024/4 passes, 2024/5 is refused
// for the open month 4 and 2024/2 for the open month 1.
std::string VatClosingRefusal(const ClosedMonths& months, int year, int month) {
    if (months.IsClosed(year, month))
        return "Месец " + std::to_string(month) + " " + std::to_string(year) +
               "г. Вече е приключен!";
    // January looks back into the year before: 2025/1 gives 2024/12.
    const int prevYear = month == 1 ? year - 1 : year, prevMonth = month == 1 ? 12 : month - 1;
    // The first month a firm closes has no closed month before it.
    if (!months.IsClosed(prevYear, prevMonth) && months.AnyClosed())
        return "Предходният месец " + std::to_string(prevMonth) + " " + std::to_string(prevYear) +
               "г. не е приключен!!!";
    const int nextYear = month == 12 ? year + 1 : year, nextMonth = month == 12 ? 1 : month + 1;
    // Catches a gap between closed months: with 2024/3 and 2024/5 closed, 2024/4 passes the test
    // above and is refused here.
    if (months.IsClosed(nextYear, nextMonth))
        return "Следващият месец " + std::to_string(nextMonth) + " " + std::to_string(nextYear) +
               "г. е приключен!!!";
    return {};
}

// The callbacks hold `db` by reference and query at each call, so they see rows written in the
// meantime and must not outlive the session.
ClosedMonths FirmClosedMonths(data::Session& db) {
    ClosedMonths m;
    m.IsClosed = [&db](int year, int month) {
        // The row alone decides, not its amounts, so a month recorded by InitVatClosing counts as
        // closed too.
        return !db.Db()
                    .QueryValue("SELECT 1 FROM DBSys.DDSFINISH WHERE God = ? AND Mes = ?",
                                {year, month})
                    .IsNull();
    };
    m.AnyClosed = [&db] {
        return !db.Db().QueryValue("SELECT 1 FROM DBSys.DDSFINISH LIMIT 1").IsNull();
    };
    return m;
}

namespace {

// Refusals are thrown as RefusalError, so the only value returned is true.
bool InitVatClosing(const server::CallContext&, server::FirmSession& firm,
                    const core::DateTime& Data, const std::int64_t& Sar1,
                    const std::int64_t& Sar2) {
    if (!firm.HasRight(2, 891, 891))
        throw core::RefusalError("Нямате право да приключвате периоди по ЗДДС!");
    if (Sar1 <= 0 || Sar2 <= 0)
        throw core::RefusalError("Невалиден архивен номер на инициализацията!");
    const core::DateParts d = core::DecodeDate(Data);
    // Taken before the check and held past the insert, so both go through the same session.
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    if (FirmClosedMonths(db).IsClosed(d.year, d.month))
        throw core::RefusalError("Месец " + std::to_string(d.month) + " " + std::to_string(d.year) +
                                 "г. Вече е приключен!");
    db.Db().Execute("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, NDoc, Sar1, Sar2, Pokupki, "
                    "Prodajbi, PrSum, OSTSUM, SL4538) VALUES (?, ?, ?, '0', ?, ?, 0, 0, 0, 0, 0)",
                    {d.year, d.month, core::ToIsoDate(Data), Sar1, Sar2});
    return true;
}

} // namespace

void RegisterInitVatClosing(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::InitVatClosing>(&InitVatClosing);
}

// The right 2/891/891 is also written out in InitVatClosing; a change of it has to be made in both
// places.
ledger::DocumentType VatClosingType() {
    ledger::DocumentType type;
    type.Ned = kVatClosingNed;
    type.RightL1 = 2;
    type.RightL2 = 891;
    type.RightL3 = 891;
    type.CheckValues = &vc::CheckRowValues;
    type.Build = &BuildVatClosing;
    type.AfterStore = &RecordClosedMonth;
    return type;
}

} // namespace vat
