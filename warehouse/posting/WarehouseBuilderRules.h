// The rules every warehouse document's posting builder shares: the head from the header row,
// the refusals of a missing or unknown account and of an unreadable number (nothing is stored),
// the material accounts' levels, the user's warehouse right, and the registers of numbers
// written in the after-store step.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/PostingTypes.h"
#include "platform/data/RowView.h"

namespace data {
class Session;
}

namespace warehouse {

// The head of the stored document: the accounting date, the number and the document date as
// the header row holds them (dates "dd.MM.yyyy"; one that does not read is left out).
ledger::DocumentHead WarehouseHead(const std::string& dataSch, const std::string& number,
                                   const std::string& dataDoc);

// The one row of the header kind; DocumentError when there is none or more than one.
const ledger::DocumentRow& WarehouseHeaderRow(const std::vector<ledger::DocumentRow>& rows,
                                              std::int64_t kind);

// The number of a row's value; one that does not read refuses the document naming the row, its
// kind and the value ("Невалидно число ...").
double RowNumber(const data::RowView& row, data::RowField field);

// An account path with its account and levels trimmed.
ledger::AccountPath TrimmedAccount(const data::RowAccount& account);

// Where a material account keeps the warehouse and the article: table ForGroup30. An account
// that is not described keeps the warehouse at level 1 and the article at level 2.
struct MaterialLevels {
    int Warehouse = 1;
    int Material = 2;
    bool Described = false;
};
MaterialLevels MaterialAccountLevels(data::Session& db, const std::string& account);
// The path with the code put at a 1-based level (1 to 5; others change nothing).
void SetLevel(ledger::AccountPath& path, int level, const std::string& code);

// The postings of one document, each account checked against the chart once.
class WarehousePostings {
public:
    explicit WarehousePostings(data::Session& db);
    // Dt dt, Kt kt of the row, with the amount and the quantity on both sides; with red the
    // credit side is booked as a red debit. A missing account refuses the document with
    // "Липсва сметка на ред N", one not in the chart with "Несъществуваща сметка X на ред N".
    // A line of no amount and no quantity posts nothing.
    void Post(std::int64_t rowNo, const ledger::AccountPath& dt, const ledger::AccountPath& kt,
              double amount, double quantity, bool red = false);
    // A posting as the builder made it (quantities per side, the unit of the quantity), its
    // accounts checked as Post checks them; one of no amount and no quantity posts nothing.
    void Add(std::int64_t rowNo, ledger::PostingLine line);
    // The same with a quantity of its own on each side (one article turned into another).
    void PostMove(std::int64_t rowNo, const ledger::AccountPath& dt, const ledger::AccountPath& kt,
                  double amount, double debitQuantity, double creditQuantity, bool red = false);
    std::vector<ledger::PostingLine> Take() { return std::move(postings_); }

private:
    void Check(std::int64_t rowNo, const std::string& account);

    data::Session& db_;
    std::vector<std::string> known_;
    std::vector<ledger::PostingLine> postings_;
};

// Refuses with "Нямата необходимите права за работа с този склад!!!" a warehouse outside the
// user's list of warehouses.
void RequireWarehouse(data::Session& db, int user, const std::string& warehouse);

// The form in which a register keeps a document number, and in which a typed number is looked
// up there: the number trimmed.
std::string StoredDocumentNumber(const std::string& number);

// The row of the document in a register of numbers (MPre, MPreVnos, MPreKlon, MPreDZ): number,
// year and month of the accounting date, archive numbers and the two warehouses. A number the
// register holds already refuses the save with "Съществува документ с номер N"; an empty one
// with "Липсва номер на документа".
void WriteNumberRegister(data::Session& db, const std::string& table, const std::string& number,
                         const ledger::StoredDocument& stored, const std::string& fromWarehouse,
                         const std::string& toWarehouse);
// Whether the register (of this folder's registers) holds the number in its stored form.
bool RegisterHoldsNumber(data::Session& db, const std::string& table, const std::string& number);

} // namespace warehouse
