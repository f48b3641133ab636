// What the customs declaration window (736 and 739) uses: the header's date keys and
// checks, the cost rows from the template, the counterparty of a cost row and its account path.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/data/RowView.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data
namespace ui {
class BitBtn;
class Control;
class DBGrid;
class Edit;
class Form;
class Label;
class MaskEdit;
class SpeedButton;
} // namespace ui

namespace purchases {

// The header fields of a declaration window and the grid of its cost rows.
struct DeclarationHeader {
    ui::Form& Form;
    ui::MaskEdit& AccountingDate;
    ui::SpeedButton& AccountingDatePick;
    ui::Edit& Number;
    ui::MaskEdit& DocumentDate;
    ui::SpeedButton& DocumentDatePick;
    ui::DBGrid& CostGrid;
    std::unique_ptr<data::MemTable>& Costs;
};

// The tags of the two distribution buttons: by the groups' rates and by value.
inline constexpr int kDeclarationByRates = 100;
inline constexpr int kDeclarationByValue = 200;

// Focuses c on its form when it can take the focus.
void FocusIfCan(ui::Form& form, ui::Control& c);

// "+" in a date puts today there and moves on; the calendar buttons fill their dates; the cost
// grid takes its keys and posts a pending row when it is left.
void BindDeclarationHeader(const DeclarationHeader& h);

// The buttons of the declaration window: the distribution by rates (tag 100) and by value (tag
// 200) with their captions and hints, and the save, reversal and exit buttons.
void SetUpDeclarationButtons(ui::SpeedButton& byRates, ui::SpeedButton& byValue, ui::BitBtn& save,
                             ui::SpeedButton& storno, ui::SpeedButton& quit);

// The window's keys: F2 saves; Esc closes (the window's typed work asks first).
void DeclarationKeyDown(const DeclarationHeader& h, int& key, const std::function<void()>& save);

// The accounting date when it is left: blank "Липсва дата!", unreadable cleared, outside the
// work period "Неразрешен счетоводен период" and cleared.
void CheckDeclarationAccountingDate(const DeclarationHeader& h);
// The declaration number when it is left: a warning when the receipt register holds it.
void CheckDeclarationNumber(const DeclarationHeader& h);
// The document date when it is left: blank "Липсва дата!", unreadable cleared, after the
// accounting date cleared with its message.
void CheckDeclarationDocumentDate(const DeclarationHeader& h);

// Appends the template's cost rows (DBKart.Mtnt) to costs, each through beforePost. False when
// the template could not be read.
bool FillCostsFromTemplate(data::MemTable& costs, const std::function<void()>& beforePost);

// The account text of the current cost row and the name of its counterparty from the catalogue
// of alias; an unknown counterparty is cleared after its message.
void ShowCostCounterparty(data::DataSet& costs, const char* alias);
// Picks the counterparty of the current cost row from the catalogue of alias.
void PickCostCounterparty(data::MemTable* costs, const char* alias);

// The account path of the current cost row: levels 1 and 2 its own (own) or the counterparty and
// the declaration number.
data::RowAccount CostRowPath(data::DataSet& costs, bool own, const std::string& number);

} // namespace purchases
