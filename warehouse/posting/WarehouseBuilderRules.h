// The rules every warehouse document's posting builder shares: the head from the header row,
// the material accounts' levels, the user's warehouse right, and the registers of numbers
// written in the after-store step.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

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
