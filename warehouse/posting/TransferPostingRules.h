// What the builders of the transfers between branches, by contract and unit and with import
// share: the head from the header row, the checked account paths of a move, the user's
// warehouse right and the row of the number register written after the store.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "ledger/PostingTypes.h"

namespace data {
class Session;
}

namespace warehouse {

// The head of a transfer: the accounting date (refused when it is no date), the number and the
// document date of the header row.
ledger::DocumentHead TransferHead(const ledger::DocumentRow& header, const std::string& dataSch,
                                  const std::string& number, const std::string& dataDoc);

// The one header row of the kind; DocumentError when it is missing or doubled.
const ledger::DocumentRow& TransferHeaderRow(const std::vector<ledger::DocumentRow>& rows,
                                             std::int64_t kind);

// Collects the postings of a transfer, each path checked against the chart of accounts.
class TransferPoster {
public:
    TransferPoster(data::Session& db, std::string text);

    // The stock moves from kt to dt at its value, the quantity on both sides; red: the credit
    // side is booked as a negative debit. Nothing for a row of zero value and quantity.
    // DocumentError "Липсва сметка на ред N" or "Несъществуваща сметка X на ред N".
    void Move(const ledger::DocumentRow& row, const ledger::AccountPath& dt,
              const ledger::AccountPath& kt, double value, double quantity, bool red = false);

    std::vector<ledger::PostingLine>& Postings() { return postings_; }

private:
    void Check(const ledger::DocumentRow& row, const ledger::AccountPath& p);

    data::Session& db_;
    int decimals_;
    std::string text_;
    std::vector<ledger::PostingLine> postings_;
    std::set<std::string> known_;
};

// Refuses with "Нямата необходимите права за работа с този склад!!!" a warehouse outside the
// list of the user who stores the document.
void CheckTransferWarehouse(data::Session& db, int user, const std::string& warehouse);

// The document's row in its number register (MPreVnos, MPreKlon, MPreDZ of DBSys): the number,
// the period and archive numbers of the store, the two warehouses. DocumentError
// "Съществува документ с номер N" when the number is there already.
void WriteTransferRegister(data::Session& db, const std::string& table,
                           const ledger::BuiltDocument& built, const ledger::StoredDocument& stored,
                           const std::string& fromSkl, const std::string& toSkl);

} // namespace warehouse
