// The monthly information field-group exchange, made by the server.
#include "common/MonthlyInfoSwap.h"

#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace common {

void SwapMesoFieldGroups() {
    const ReportStepHooks& steps = GetReportStepHooks();
    int year = CurrentSession().WorkYear;
    int month = CurrentSession().WorkMonth;
    if (!RequireHook(steps.AskYear, "AskYear")(year))
        return;
    if (!RequireHook(steps.AskMonth, "AskMonth")(month))
        return;
    std::string kind;
    CatalogCodeQuery q;
    q.Label = "Вид Информация";
    q.Alias = "DBKart";
    q.Table = "MesOKart";
    q.IdField = "ID";
    q.TextField = "Text_Text";
    q.Titles = "Номер@Вид Информация";
    do {
        if (!RequireHook(steps.AskCatalogCodeEx, "AskCatalogCodeEx")(kind, q))
            return;
    } while (core::Trim(kind).empty());
    if (!RequireHook(steps.ConfirmReportCreation, "ConfirmReportCreation")())
        return;

    ui::ShowProgress("", 1);
    const std::int32_t changed = ConnectedServer().SwapMesoGroups(year, month, kind);
    ui::StepProgress(1, 1);
    ui::CloseProgress();
    if (changed < 0)
        throw core::Error("Таблицата Meso няма двете групи полета");
    ui::ShowMessageDialog("Обработката завърши успешно!", ui::mtInformation, "PELVA '98",
                          {ui::mbOK});
}

} // namespace common
