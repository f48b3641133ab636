// The economic operation's code and text over the operations catalogue.
#include "ledger/reports/postings/BusinessOperationPick.h"

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {

// Picking and lookup both take their text column from here, so the list and the text beside the
// code follow the session's language alike.
std::string TextField() {
    return "MSOper" + common::CurrentSession().LanguageSuffix;
}

} // namespace

std::string PickBusinessOperation(const std::string& start) {
    std::string result;
    common::ShowHelpList(start, "DBPelva", "MSOper", "MSOper_Id", TextField(), "", "", "", 4, 801,
                         806, "806. Списък на стопанските операции", "", 320, result);
    return result;
}

bool BusinessOperationText(const std::string& code, std::string& text) {
    return common::KartNoToName("DBPelva", "MSOper", TextField(), code, text, true);
}

void TakeBusinessOperation(ui::Form& form, ui::Edit& code, ui::Edit& text, ui::Control& next,
                           int maxChars) {
    // Blanks alone count as an empty code, so such a field keeps its neighbour's text and the
    // focus moves on undisturbed.
    const std::string typed = common::TrimmedText(code);
    if (typed.empty())
        return;
    std::string found;
    if (BusinessOperationText(typed, found)) {
        // Positions count from 1: with `maxChars` 3 the first three characters are kept, while 0
        // or less takes the text whole.
        text.SetText(maxChars > 0 ? core::Copy(found, 1, maxChars) : found);
        form.SetActiveControl(&next);
        return;
    }
    ui::ShowPlainMessage("Липсва такава стопанска операция!");
    // Both fields go together, so the text of an earlier code can't stay beside a code that was
    // refused.
    code.Clear();
    text.Clear();
    form.SetActiveControl(&code);
}

} // namespace ledger
