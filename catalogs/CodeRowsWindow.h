// What the windows that edit the rows of one catalogue code in a grid share (the prices of a
// price list, the pictures of a material): the exit button, the grid that keeps the focus on a
// row that does not post, the code's name looked up, and the rows of the code shown.
#pragma once
#include <string>

namespace data {
class DataSet;
}
namespace ui {
class Button;
class DBGrid;
class Edit;
class Form;
class Label;
} // namespace ui

namespace catalogs {

// The exit closes a window that is not modal and ends a modal one with OK.
void SetUpExitButton(ui::Form& form, ui::Button& exit);
// Leaving the grid posts the row it edits; a row that does not post keeps the focus.
void KeepFocusOnUnpostedRow(ui::DBGrid& grid, data::DataSet& rows);
// The name of the typed code from the catalogue table of FBDATA into name; an unknown code
// says "Липсва в картотеката!", keeps the focus on the edit and gives false.
bool TakeCodeName(ui::Edit& code, ui::Label& name, const char* table);
// Only the rows of code (none for an empty code), an edited row given up, the first current.
void ShowRowsOf(data::DataSet& rows, const std::string& code);

} // namespace catalogs
