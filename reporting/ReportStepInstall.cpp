// The report-step hooks filled with this library's dialogs.
#include "reporting/ReportStepInstall.h"

#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace reporting {

void InstallReportSteps() {
    common::ReportStepHooks hooks = common::GetReportStepHooks();
    hooks.ReportInfoOpen = &ReportInfoOpen;
    hooks.ReportInfoAdd = &ReportInfoAdd;
    hooks.ReportInfoRemoveRows = &ReportInfoRemoveRows;
    hooks.ReportInfoClose = &ReportInfoClose;
    hooks.ConfirmReportCreation = &ConfirmReportCreation;
    hooks.ConfirmReportCreationStep = &ConfirmReportCreationStep;
    hooks.AskDocumentNumber = [](const std::string& table, const std::string& title,
                                 std::string& number, bool required) {
        return AskDocumentNumber(table, title, number, required, "", false, "");
    };
    hooks.AskCatalogCode = [](std::string& code, const common::CatalogCodeQuery& q) {
        return AskCatalogCode(code, q.Label, q.Alias, q.Table, q.IdField, q.TextField, q.Titles,
                              999, 999, 999, 0, q.Filter, 0);
    };
    hooks.AskCatalogCodeEx = [](std::string& code, const common::CatalogCodeQuery& q) {
        return AskCatalogCodeEx(code, q.Label, q.Alias, q.Table, q.IdField, q.TextField,
                                q.ExtraFields, q.Titles, q.Filter, 999, 999, 999);
    };
    hooks.AskCatalogCodeExStep = [](std::string& code, const common::CatalogCodeQuery& q,
                                    bool backAllowed) {
        return AskCatalogCodeExStep(code, q.Label, q.Alias, q.Table, q.IdField, q.TextField,
                                    q.ExtraFields, backAllowed, q.Titles, q.Filter, 999, 999, 999);
    };
    hooks.AskWarehouseStep = [](std::string& code, bool backAllowed, const std::string& caption) {
        return AskWarehouseStep(code, backAllowed, caption);
    };
    hooks.AskContragent = [](const std::string& label, std::string& code) {
        return AskContragent(label, code);
    };
    hooks.AskYear = [](int& year) { return AskYear(year); };
    hooks.AskMonth = [](int& month) { return AskMonth(month); };
    hooks.AskRadioChoiceStep = [](const std::string& question, const std::string& choice1,
                                  const std::string& choice2, const std::string& choice3,
                                  int& index, bool backAllowed) {
        return AskRadioChoiceStep(question, choice1, choice2, choice3, index, backAllowed, "");
    };
    hooks.AskOriginalCopyOrNoneStep = [](int& choice, bool backAllowed) {
        return AskOriginalCopyOrNoneStep(choice, backAllowed);
    };
    hooks.AskOriginalAndCopyStep = [](int& mode, bool backAllowed) {
        return AskOriginalAndCopyStep(mode, mode == 1 || mode == 2, mode == 0 || mode == 2,
                                      backAllowed);
    };
    common::SetReportStepHooks(std::move(hooks));
    common::SetPostingAccountDialog([](const std::string& title, ledger::AccountParts& parts,
                                       int levels, bool useCurrent, bool allowEdit) {
        std::string account = parts[0];
        Analytics an{parts[1], parts[2], parts[3], parts[4], parts[5]};
        if (!AskPostingContextAccount(title, account, an, levels, useCurrent, allowEdit))
            return false;
        parts[0] = account;
        for (std::size_t i = 0; i < an.size(); ++i)
            parts[i + 1] = an[i];
        return true;
    });
}

} // namespace reporting
