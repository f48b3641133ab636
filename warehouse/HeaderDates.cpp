// The blank check, today's text and the accounting date's check of the headers' date fields;
// the check and the draw of their numbers.
#include "warehouse/HeaderDates.h"

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/PeriodCheck.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

// Blank means without a single digit, so an untouched mask such as "__.__.____" is blank, and so
// is an empty text, but "1_.__.____" is not.
bool DateFieldBlank(const std::string& text) {
    for (char c : text)
        if (c >= '0' && c <= '9')
            return false;
    return true;
}

std::string TodayDateText() {
    return core::FormatDateTime("dd.mm.yyyy", core::Date());
}

void CheckAccountingDateField(ui::Form& form, ui::Edit& field, const std::string& blankText) {
    if (DateFieldBlank(field.Text())) {
        form.SetActiveControl(&field);
        ui::ShowPlainMessage(blankText);
        return;
    }
    const std::string text = core::Trim(field.Text());
    // True here means the text is not a valid date. The conversion below is dereferenced without a
    // test and relies on this check coming first.
    if (common::CheckValueType(text, 'D', true)) {
        field.SetText("");
        form.SetActiveControl(&field);
        return;
    }
    const core::DateTime d = *core::TryStrToDate(text);
    const auto& session = common::CurrentSession();
    // Both ends of the period are allowed: for 01.03 to 31.03, the 31st passes and 01.04 is
    // refused and erased.
    if (d < session.WorkPeriodStart || d > session.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        field.SetText("");
        form.SetActiveControl(&field);
    }
}

void CheckDocumentDateField(ui::Form& form, ui::Edit& field, const ui::Edit& accounting,
                            BlankDocumentDate blank, documents::DocumentDateSpan span) {
    // With NotADate a blank field is not treated apart and goes through the date check like any
    // other text. Refused reports it and returns the focus; the remaining choice accepts it
    // silently.
    if (blank != BlankDocumentDate::NotADate && DateFieldBlank(field.Text())) {
        if (blank == BlankDocumentDate::Refused) {
            form.SetActiveControl(&field);
            ui::ShowPlainMessage("Липсва дата на документа!");
        }
        return;
    }
    const std::string text = core::Trim(field.Text());
    if (common::CheckValueType(text, 'D', true)) {
        field.SetText("");
        form.SetActiveControl(&field);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(accounting.Text()));
    // Either date may be absent and is handed over as it is, without being dereferenced here. An
    // empty answer means the date is accepted; otherwise the text is the message to show.
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch, span);
        !refusal.empty()) {
        ui::ShowPlainMessage(refusal);
        field.SetText("");
        form.SetActiveControl(&field);
    }
}

// An empty number is reported as free without asking the register. The search uses the number in
// its stored form, not as typed. A taken number is erased, so the field is empty after a false.
bool NumberFree(ui::Form& form, ui::Edit& field, const NumberRegister& numbers) {
    const std::string number = StoredDocumentNumber(field.Text());
    if (number.empty() || !common::DocNumberExists(numbers.Table, number, numbers.Alias))
        return true;
    ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtError, kCaption,
                          {ui::mbOK});
    field.SetText("");
    form.SetActiveControl(&field);
    return false;
}

// A number already typed is only checked, and the counter is left alone. A new one is drawn just
// for a field without a number; when the draw fails the field stays unchanged and the answer is
// false.
bool TakeDocumentNumber(ui::Form& form, ui::Edit& field, const NumberRegister& numbers) {
    if (!StoredDocumentNumber(field.Text()).empty())
        return NumberFree(form, field, numbers);
    const auto drawn =
        common::DrawDocumentNumber(numbers.Counter, numbers.Table, "", 0, false, "", "");
    if (!drawn)
        return false;
    field.SetText(*drawn);
    return true;
}

} // namespace warehouse
