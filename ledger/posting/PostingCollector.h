// The postings a builder makes of a document's rows, collected in one place: every account is
// checked against the chart of accounts (once per document) with the refusals all builders
// share, and a line is kept only once both its accounts are known.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace ledger {

// " на ред N": where in a document a refused value stands.
std::string OnRow(std::int64_t rowNo);

// Refuses (DocumentError) a row of a kind the document does not take:
// "Недопустим тип запис K на ред N".
[[noreturn]] void RefuseRowKind(const DocumentRow& row);

class PostingCollector {
public:
    explicit PostingCollector(data::Session& db);

    // The account of a row: an empty one refuses the document (DocumentError) with
    // "Липсва сметка на ред N", one not in the chart with "Несъществуваща сметка X на ред N".
    void Check(std::int64_t rowNo, const std::string& account);

    // The line of the row (SarN), both its accounts checked.
    void Add(std::int64_t rowNo, PostingLine line);
    // The same, but a line of no amount and no quantity posts nothing (its accounts are still
    // checked).
    void AddMoving(std::int64_t rowNo, PostingLine line);
    // Dt dt, Kt kt of the row with the amount and the quantity on both sides; with red the
    // credit side is booked as a red debit. A line of no amount and no quantity posts nothing.
    void Post(std::int64_t rowNo, const AccountPath& dt, const AccountPath& kt, double amount,
              double quantity, bool red = false);
    // The same with a quantity of its own on each side (one article turned into another).
    void PostMove(std::int64_t rowNo, const AccountPath& dt, const AccountPath& kt, double amount,
                  double debitQuantity, double creditQuantity, bool red = false);

    const std::vector<PostingLine>& Lines() const { return lines_; }
    std::vector<PostingLine> Take() { return std::move(lines_); }

private:
    data::Session& db_;
    std::vector<std::string> known_;
    std::vector<PostingLine> lines_;
};

} // namespace ledger
