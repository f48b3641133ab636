// The date fields of the warehouse documents' headers: whether a masked date holds no digit,
// today's date as the "+" key types it, and the accounting date's check on leaving the field.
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

} // namespace warehouse
