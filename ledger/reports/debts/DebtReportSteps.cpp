// The step chains of the payables and receivables reports.
#include "ledger/reports/debts/DebtReportSteps.h"

#include "common/KartLookup.h"
#include "ledger/posting/DebtTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

namespace {

// A plain non-negative amount: digits with at most one decimal point or comma.
bool ReadAmount(const std::string& text, double& amount) {
    // The comma becomes a point first, so "12,5" and "12.5" both read as 12.5. Signs, letters and
    // inner spaces are refused by the loop below, and amount then keeps its earlier value.
    const std::string t = core::StringReplace(core::Trim(text), ",", ".", true);
    if (t.empty() || t.size() > 15)
        return false;
    int points = 0, digits = 0;
    for (const char c : t) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    // This must come before std::stod, which throws on a lone "." and would read "1.250,00", by
    // now "1.250.00", as 1.25.
    if (points > 1 || digits == 0)
        return false;
    amount = std::stod(t);
    return true;
}

} // namespace

int AskContragentListStep(const std::string& label, std::string& code, const std::string& filter,
                          bool restrict) {
    while (true) {
        const int r = reporting::AskContragentStep(label, code, true, filter, restrict);
        if (r != reporting::kStepOk)
            return r;
        try {
            // Called only for the exception it throws on a bad list; its result is not used, and
            // the code goes on as text, trimmed once it has passed.
            ParseContragentList(code);
            code = core::Trim(code);
            return r;
        } catch (const core::Error& e) {
            ui::ShowPlainMessage(e.what());
        }
    }
}

int AskAmountFilterStep(const std::string& label, double& amount, std::string& text) {
    // The preset goes in only when the text is empty, so an amount entered earlier is offered
    // again when the step is repeated.
    if (text.empty())
        text = "0.00";
    while (true) {
        const int r = reporting::AskDocumentNumberStep("", "Филтър за сума ( 0 - без филтър )",
                                                       text, true, true, label, false);
        if (r != reporting::kStepOk)
            return r;
        if (ReadAmount(text, amount))
            return r;
        ui::ShowPlainMessage("Невалидна сума!");
    }
}

int AskKnownCurrencyStep(std::string& code, std::string& name, bool allowBack) {
    while (true) {
        const int r = reporting::AskCurrencyStep(code, false, allowBack);
        code = core::Trim(code);
        // Cleared before every return, so an empty code or a step that was not accepted never
        // leaves the name of a previously chosen currency.
        name.clear();
        if (r != reporting::kStepOk || code.empty())
            return r;
        if (common::KartNoToName("FBDATA", "Wid_Valuta", "Text_text", code, name, true))
            return r;
        ui::ShowPlainMessage("Липсва такава валута!");
    }
}

} // namespace ledger
