// What the two VAT row dialogs of the manual posting share: the grid columns of a ledger, the
// basis table of a ledger, the ledger of a deal kind, the counterparty look-up by card file or
// analytic level, amounts read and written with the amount mask, and the fill of the 888 window.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/DBGrid.h"

namespace ui {
class Control;
class Edit;
} // namespace ui

namespace ledger {
class Tform888;
}

namespace vat {

// The first accounting date whose record carries a regime and column 8a.
bool FromRegimeYear(const std::string& schDate);

// The basis table of a ledger (kSalesLedger, kPurchaseLedger).
const char* BasisTableOf(int ledger);

// The grid columns of the entries: "Колона №9".. over the ledger's amount columns, width 70,
// with "Колона №8а" (Dost_163a) first when withColumn8a.
std::vector<ui::DBGridColumn> EntryGridColumns(int ledger, bool withColumn8a);

// The ledger a deal kind of the older dialog belongs to: codes 1-10 sales, 11-20 purchases; 0
// for any other.
int DealLedger(int dealCode);

// True when the edit holds no digit (an empty date mask).
bool BlankDate(const ui::Control& c);

// The edit's amount: 0 for an empty text, core::kNotANumber for a text that is no number.
double EditAmount(const ui::Edit& e);
// Writes the amount with the session's amount mask.
void SetEditAmount(ui::Edit& e, double value);

struct Counterparty {
    std::string Name, Address, VatNo;
};
// The counterparty of a code: with a contractor level set (level mode) the code's row of that
// level when the level exists; otherwise the customer card. nullopt when not found.
std::optional<Counterparty> FindCounterparty(const std::string& code);

// The pick list of counterparties (card file 777 or the contractor level, 816); "" on cancel.
std::string PickCounterparty(const std::string& start);

// The document kind's name and VAT regime; nullopt when the kind does not exist.
struct DocumentKindInfo {
    std::string Name, Regime;
};
std::optional<DocumentKindInfo> FindDocumentKind(const std::string& code);

// The header of the manual posting window as the dialog hands it over.
struct ManualPostingFill {
    std::string SchDate, Operation, OperationCode, DocKind, NDoc, DocDate;
    std::vector<std::string> Record;
    bool EnableSave = true; // the older dialog enables only "Въвеждане"
};
void FillManualPosting(ledger::Tform888& form, const ManualPostingFill& fill);

} // namespace vat
