// Ready-made pick lists of the most frequent code fields (materially responsible persons,
// contractors, warehouses, materials, units, accounts, posting variants), and the checks of a
// typed account or posting variant against its catalogue.
#pragma once
#include <string>

#include "platform/ui/Controls.h"

namespace data {
class DataSet;
}

namespace common {

// Each starts at the edit's text and gives the chosen key, empty on cancel.
void ShowMolHelp(const ui::Control& Edit, const std::string& Filter, std::string& Result);
// Blocked contractors (BlockFl 1) are never offered; Filter narrows the list further. With the
// setting 1, 703, 789, 4043 the town (DostGrad) shows as a third column in a 600 wide window.
void ShowCustomerHelp(const ui::Control& Edit, const std::string& Filter, std::string& Result);
void ShowWarehouseHelp(const ui::Control& Edit, std::string& Result);
void ShowMaterialHelp(const ui::Control& Edit, const std::string& Filter, std::string& Result);
void ShowUnitHelp(const ui::Control& Edit, std::string& Result);

// An edit bound to the field DataField of DataSet: a chosen account or variant is written into
// the field (the dataset goes into edit state when browsing) and shown by the edit; a cancel
// leaves both as they are.
void PickAccountForDBEdit(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField);
void PickPostingVariant(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField);
// A non-empty text that is no account of the chart (FBDATA, MS) shows "Липсва " and clears the
// field and the edit.
void CheckAccountForDBEdit(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField);
// A non-empty text without "FIX" (the fixed posting schemes) that table Variant of DBKart lacks
// shows "Несъществуващ вариант за осчетоводяване!" and clears the field and the edit.
void CheckPostingVariant(data::DataSet& DataSet, ui::Edit& Edit, const std::string& DataField);

} // namespace common
