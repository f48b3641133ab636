// The account checks and the collected lines of the posting builders.
#include "ledger/posting/PostingCollector.h"

#include <algorithm>

#include "ledger/posting/DocumentError.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

// Gathers the posting lines of one document, refusing the document with a DocumentError at the
// first row whose account is empty or not in the chart. Post hands over to PostMove, which builds
// a line and passes it to AddMoving; Add and AddMoving check the debit account, then the credit
// one, before they store the line.
std::string OnRow(std::int64_t rowNo) {
    return " на ред " + std::to_string(rowNo);
}

void RefuseRowKind(const DocumentRow& row) {
    throw DocumentError("Недопустим тип запис " + std::to_string(row.TipRec) + OnRow(row.No));
}

PostingCollector::PostingCollector(data::Session& db) : db_(db) {}

void PostingCollector::Check(std::int64_t rowNo, const std::string& account) {
    if (account.empty())
        throw DocumentError("Липсва сметка" + OnRow(rowNo));
    if (std::find(known_.begin(), known_.end(), account) != known_.end())
        return;
    if (db_.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {account}).IsNull())
        throw DocumentError("Несъществуваща сметка " + account + OnRow(rowNo));
    // Remembered only after the chart query found it, so a later row with the same account costs
    // no second query.
    known_.push_back(account);
}

void PostingCollector::Add(std::int64_t rowNo, PostingLine line) {
    Check(rowNo, line.Dt.Sm);
    Check(rowNo, line.Kt.Sm);
    line.SarN = rowNo;
    lines_.push_back(std::move(line));
}

void PostingCollector::AddMoving(std::int64_t rowNo, PostingLine line) {
    Check(rowNo, line.Dt.Sm);
    Check(rowNo, line.Kt.Sm);
    // Compares the values before rounding: an amount of 0.001 is kept here and is written as 0.00
    // when the firm uses two decimals.
    if (line.SumDt == 0 && line.SumKt == 0 && line.KolDt == 0 && line.KolKt == 0)
        return;
    line.SarN = rowNo;
    lines_.push_back(std::move(line));
}

void PostingCollector::Post(std::int64_t rowNo, const AccountPath& dt, const AccountPath& kt,
                            double amount, double quantity, bool red) {
    PostMove(rowNo, dt, kt, amount, quantity, quantity, red);
}

void PostingCollector::PostMove(std::int64_t rowNo, const AccountPath& dt, const AccountPath& kt,
                                double amount, double debitQuantity, double creditQuantity,
                                bool red) {
    PostingLine p;
    p.Dt = dt;
    p.Kt = kt;
    // Both sides take the same positive amount even for a red line; the sign is turned when the
    // line is written.
    p.SumDt = p.SumKt = amount;
    p.KolDt = debitQuantity;
    p.KolKt = creditQuantity;
    p.creditAsRedDebit = red;
    AddMoving(rowNo, std::move(p));
}

} // namespace ledger
