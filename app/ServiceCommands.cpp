// The storno purge and the turnover removal of the main window.
#include "app/ServiceCommands.h"

#include <cstdint>
#include <optional>

#include "admin/ServiceAccessCode.h"
#include "app/TFormArhNo.h"
#include "common/ChoiceDialog.h"
#include "common/LocalSession.h"
#include "common/ReportSteps.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "ledger/StornoPurge.h"
#include "ledger/TurnoverRemoval.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace app {

namespace {

constexpr const char* kPrompt = "Контрол за достъп";

std::string StoredCodeHash() {
    return common::GetNastr(admin::kServiceCodeVidRab, admin::kServiceCodeSubRab,
                            admin::kServiceCodeNomer, admin::kServiceCodeVidNastr);
}

data::Session* LocalData() {
    data::Session* db = common::LocalSession();
    if (db == nullptr)
        ui::ShowPlainMessage("Няма локални данни");
    return db;
}

void Done(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

bool AskServiceAccessCode(const std::string& prompt, const std::string& prefill) {
    ui::Owned<ui::TInputForm> form = ui::MakeForm<ui::TInputForm>();
    form->SetName("PasswordDlg");
    form->SetCaption(prompt);
    form->Prompt.SetCaption("Парола!");
    form->Value.SetPasswordChar(U'*');
    form->Value.SetText(prefill);
    if (form->ShowModal() != ui::mrOk)
        return false;
    return admin::ServiceCodeMatches(StoredCodeHash(), form->Value.Text());
}

void PurgeStornoDocumentsCommand() {
    if (!AskServiceAccessCode(kPrompt))
        return;
    int year = common::WorkYear;
    const auto& askYear = common::GetReportStepHooks().AskYear;
    if (!askYear || !askYear(year))
        return;
    // Closing the choice without OK stops here, before anything is deleted.
    int choice = 0;
    if (common::ChooseFromList("Посочете мсив", "", "DbSysA,DbSysD", choice, false, 0) != ui::mrOk)
        return;
    const ledger::DocumentArray array =
        choice == 1 ? ledger::DocumentArray::Daily : ledger::DocumentArray::Archive;
    data::Session* db = LocalData();
    if (db == nullptr)
        return;
    const auto rows = ledger::FindStornoCandidates(*db, array, year);
    if (rows.empty()) {
        ui::ShowPlainMessage("Не са открити сторна за " + std::to_string(year) + " г.");
        return;
    }
    const int total = static_cast<int>(rows.size());
    ui::ShowProgress("Извършва се обработка", total);
    int recNo = 0;
    for (const auto& r : rows) {
        ++recNo;
        const bool result = ledger::PurgeStornoPair(*db, array, year, r);
        ui::StepProgress(total, recNo,
                         " - обработени документи " + std::to_string(recNo) + "/" +
                             std::to_string(total) + "   RC:" + std::to_string(r.Stc) +
                             " result:" + (result ? "True" : "False"));
    }
    Done("Обработката завърши успешно!\r\nПрепоръчително е да извършите компресиране на "
         "архивните масиви преди да продължите!");
    ui::CloseProgress();
}

void RemoveTurnoversCommand(bool fromHotKey) {
    if (fromHotKey) {
        std::string typed = "****";
        if (!ui::InputQuery(kPrompt, "Въведете парола ", typed) || typed == "****" ||
            !admin::ServiceCodeMatches(StoredCodeHash(), typed))
            return;
    } else if (!AskServiceAccessCode(kPrompt)) {
        return;
    }
    std::int64_t from = 0, to = 0;
    if (!AskArchiveRange(from, to))
        return;
    data::Session* db = LocalData();
    if (db == nullptr)
        return;
    if (ledger::RemoveDocumentFromTurnovers(*db, {from, to}))
        Done("Обработката завърши успешно!");
    else
        ui::ShowMessageDialog("Документа не е намерен!!!", ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace app
