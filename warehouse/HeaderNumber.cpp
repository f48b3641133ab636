// The number field of a warehouse document's header.
#include "warehouse/HeaderNumber.h"

#include "common/DocumentNumbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

// Both functions work on the number's stored form, which StoredDocumentNumber makes from the typed
// text, so the register is searched, and the message worded, with that form. TakeDocumentNumber
// hands a filled field to NumberFree and draws from the counter only for an empty one.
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

bool TakeDocumentNumber(ui::Form& form, ui::Edit& field, const NumberRegister& numbers) {
    // A text whose stored form is empty counts as no number and gets a drawn one.
    if (!StoredDocumentNumber(field.Text()).empty())
        return NumberFree(form, field, numbers);
    const auto drawn =
        common::DrawDocumentNumber(numbers.Counter, numbers.Table, "", 0, false, "", "");
    // When nothing is drawn the field stays as it was and the save stops.
    if (!drawn)
        return false;
    field.SetText(*drawn);
    return true;
}

} // namespace warehouse
