// The number field of a warehouse document's header: a typed number the register already holds
// is refused, and an empty one is drawn from the document's counter before the save.
#pragma once
#include <string>

namespace ui {
class Edit;
class Form;
} // namespace ui

namespace warehouse {

// The register a document's number is kept in (its table and alias) and the counter that draws
// it.
struct NumberRegister {
    std::string Table;
    std::string Alias;
    std::string Counter;
};

// Leaving the number: a typed number (as the register stores it) that the register holds says
// "Съществува документ с номер N" in an error dialog and is cleared; the field keeps the focus
// and the answer is false. True when the field is empty or the number is free.
bool NumberFree(ui::Form& form, ui::Edit& field, const NumberRegister& numbers);

// Before the save: a typed number is checked again as NumberFree does; an empty field gets the
// next number of the counter. False when the save is to stop.
bool TakeDocumentNumber(ui::Form& form, ui::Edit& field, const NumberRegister& numbers);

} // namespace warehouse
