// The storno purge and the turnover removal of the main window.
#include "app/ServiceCommands.h"

#include <cstdint>
#include <optional>

#include "admin/maintenance/ServiceCodeAsk.h"
#include "common/ChoiceDialog.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/NumberAsks.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace app {

namespace {

// Carries out two maintenance commands on the server, each behind an access code. Both check the
// code first, then ask what to work on, and only then get the connection from Server(), so a
// cancelled question sends nothing. The purge fetches a list of pairs and sends one request for
// each, while the removal is a single request. A refusal of the list or of the removal arrives as
// an exception, is shown as a warning and ends the command.
constexpr const char* kPrompt = "Контрол за достъп";

// Tells the user itself when there is no connection, so callers just return on null. The pointer
// is borrowed from the data module, which keeps ownership.
TServerMethods1Client* Server() {
    TServerMethods1Client* server =
        DataModule() != nullptr ? DataModule()->AppServer.get() : nullptr;
    if (server == nullptr)
        ui::ShowPlainMessage("Няма връзка със сървъра");
    return server;
}

void Refused(const std::exception& e) {
    ui::ShowMessageDialog(e.what(), ui::mtWarning, "PELVA '98", {ui::mbOK});
}

void Done(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

bool AskServiceAccessCode(const std::string& prompt, const std::string& prefill) {
    return admin::AskServiceAccessCode(prompt, prefill);
}

// The whole list is loaded into memory before the first pair is sent, so the total for the
// progress bar is known in advance.
void PurgeStornoDocumentsCommand() {
    if (!AskServiceAccessCode(kPrompt))
        return;
    int year = common::CurrentSession().WorkYear;
    // A hook that is not installed counts as a refusal, so the purge cannot start without a
    // confirmed year.
    const auto& askYear = common::GetReportStepHooks().AskYear;
    if (!askYear || !askYear(year))
        return;
    // Closing the choice without OK stops here, before anything is deleted.
    int choice = 0;
    if (common::ChooseFromList("Посочете мсив", "", "DbSysA,DbSysD", choice, false, 0) != ui::mrOk)
        return;
    // Choice 0 is the archive array, 1 the daily one.
    const std::int32_t array = choice == 1 ? 1 : 0;
    TServerMethods1Client* server = Server();
    if (server == nullptr)
        return;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        // False ends the command without a message; a refusal with a text comes as an exception.
        if (!server->StornoPurgeList(year, array, stream, size))
            return;
    } catch (const std::exception& e) {
        Refused(e);
        return;
    }
    // The call can succeed and still leave no stream, so the pointer is tested before loading.
    if (!stream || !data::StreamToMemTable(stream, rows, size, true)) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    // Leaving here also keeps the progress window from opening with a total of zero.
    if (rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Не са открити сторна за " + std::to_string(year) + " г.");
        return;
    }
    const int total = static_cast<int>(rows->RecordCount());
    ui::ShowProgress("Извършва се обработка", total);
    int recNo = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        ++recNo;
        // A false result does not stop the loop: it shows in the step text and the next pair
        // follows.
        const bool result =
            server->StornoPurgePair(year, array, rows->FieldByName("SAR1").AsLargeInt(),
                                    rows->FieldByName("SAR2").AsLargeInt());
        // One step per pair, so that the bar reaches the number of pairs.
        ui::StepProgress(total, 1,
                         " - обработени документи " + std::to_string(recNo) + "/" +
                             std::to_string(total) +
                             "   RC:" + std::to_string(rows->FieldByName("STC").AsLargeInt()) +
                             " result:" + (result ? "True" : "False"));
    }
    Done("Обработката завърши успешно!\r\nПрепоръчително е да извършите компресиране на "
         "архивните масиви преди да продължите!");
    ui::CloseProgress();
}

void RemoveTurnoversCommand(bool fromHotKey) {
    if (fromHotKey) {
        // The prefilled "****" marks an untouched box: confirming it unchanged counts as no entry
        // and is turned away before the code is compared.
        std::string typed = "****";
        if (!ui::InputQuery(kPrompt, "Въведете парола ", typed) || typed == "****" ||
            !admin::TypedServiceCodeMatches(typed))
            return;
    } else if (!AskServiceAccessCode(kPrompt)) {
        return;
    }
    std::int64_t from = 0, to = 0;
    if (!reporting::AskArchiveRange(from, to))
        return;
    TServerMethods1Client* server = Server();
    if (server == nullptr)
        return;
    // The server finds the document and takes it out in one call; the two windows say so.
    ui::ShowProgress("Подготовка на данните ...", 6);
    ui::StepProgress(6, 1);
    ui::ShowProgress("Изпълнение ", 4);
    bool done = false;
    try {
        done = server->RemoveFromTurnovers(from, to);
    } catch (const std::exception& e) {
        // The progress window is closed before the message on this path and on the normal one, so
        // it does not stay open behind a modal dialog.
        ui::CloseProgress();
        Refused(e);
        return;
    }
    ui::CloseProgress();
    // False is the ordinary answer for a document that was not found, so it gets its own message
    // instead of going through Refused.
    if (done)
        Done("Обработката завърши успешно!");
    else
        ui::ShowMessageDialog("Документа не е намерен!!!", ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace app
