// The close rule of the document windows: typed work is dropped only when the user says so.
#include "documents/TypedWork.h"

#include <utility>

#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/UserInput.h"

namespace documents {

// Ties a document window's close to a question about its typed work. The two shorter overloads
// only build a confirm function and pass it to the first, which hands the form both the test for
// typed work and the question.
const char* const kDropWorkQuestion = "Сигурни ли сте, че желаете изход?";

void AskBeforeDroppingWork(ui::Form& form, std::function<bool()> hasLines,
                           std::function<bool()> confirm) {
    ui::Form* const f = &form;
    // An empty hasLines is allowed: then only the user's edits count. Edits are looked at only
    // when there are no lines.
    form.SetTypedWork(
        [f, lines = std::move(hasLines)] { return (lines && lines()) || ui::UserEdited(*f); },
        std::move(confirm));
}

void AskBeforeDroppingWork(ui::Form& form, std::function<bool()> hasLines,
                           const std::string& caption) {
    // The caption is captured by value because the question is asked long after this call returns.
    AskBeforeDroppingWork(form, std::move(hasLines), [caption] {
        return ui::ShowMessageDialog(kDropWorkQuestion, ui::mtConfirmation, caption,
                                     {ui::mbYes, ui::mbNo}) == ui::mrYes;
    });
}

void AskBeforeDroppingWork(ui::Form& form, std::function<bool()> hasLines) {
    AskBeforeDroppingWork(form, std::move(hasLines),
                          [] { return ui::AskYesNo(kDropWorkQuestion) == ui::mrYes; });
}

} // namespace documents
