// The date and number fields of the warehouse documents' headers: whether a masked date holds
// no digit, today's date as the "+" key types it, the accounting date's check on leaving the
// field, and the number a register already holds refused or, when empty, drawn before the save.
#pragma once
#include <string>

#include "documents/DocumentDateCheck.h"

namespace ui {
class Edit;
class Form;
} // namespace ui

namespace warehouse {

// True when the text of a masked date field ("__.__.____") holds no digit.
bool DateFieldBlank(const std::string& text);
// Today as "dd.mm.yyyy".
std::string TodayDateText();
// Leaving the accounting date: a blank field says blankText, a text that is no date is cleared,
// and a date outside the session's working period says "Неразрешен счетоводен период" and is
// cleared; in each case the field keeps the focus.
void CheckAccountingDateField(ui::Form& form, ui::Edit& field, const std::string& blankText);

// What leaving a blank document date does.
enum class BlankDocumentDate {
    Allowed,  // nothing
    Refused,  // "Липсва дата на документа!", the field keeps the focus
    NotADate, // as any text that is no date
};
// Leaving the document date: a text that is no date is cleared, and a date the document-date
// check refuses against the accounting date is refused and cleared; the field keeps the focus.
void CheckDocumentDateField(
    ui::Form& form, ui::Edit& field, const ui::Edit& accounting, BlankDocumentDate blank,
    documents::DocumentDateSpan span = documents::DocumentDateSpan::AnyEarlier);

// The register a document's number is kept in (its table and alias) and the counter that draws
// it.
struct NumberRegister {
    std::string Table;
    std::string Counter;
    std::string Alias;
};

// Leaving the number: a typed number (as the register stores it) that the register holds says
// "Съществува документ с номер N" in an error dialog and is cleared; the field keeps the focus
// and the answer is false. True when the field is empty or the number is free.
bool NumberFree(ui::Form& form, ui::Edit& field, const NumberRegister& numbers);

// Before the save: a typed number is checked again as NumberFree does; an empty field gets the
// next number of the counter. False when the save is to stop.
bool TakeDocumentNumber(ui::Form& form, ui::Edit& field, const NumberRegister& numbers);

} // namespace warehouse
