// The shell's own feature targets and row handlers: the questions and settings that rows ask
// before their window opens, the table editor, the VAT files dialog and the update check.
#include <algorithm>

#include "app/ExportVatFilesDialog.h"
#include "app/ServerArchive.h"
#include "app/ServiceCommands.h"
#include "app/ShellFeatures.h"
#include "app/ShutdownAbort.h"
#include "app/TableEditor.h"
#include "app/UpdateCheck.h"
#include "app/WorkstationList.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/ChartReports.h"

namespace app {

using namespace features;

namespace {

// A handler that opens the feature only after a Yes to the question.
FeatureHandler AskFirst(std::string question, bool programBox) {
    return [question = std::move(question), programBox](HandlerStage stage, FeatureCall& call) {
        if (stage != HandlerStage::BeforeOpen)
            return;
        const int answer = programBox ? ui::ShowMessageDialog(question, ui::mtWarning, "PELVA '98",
                                                              {ui::mbYes, ui::mbNo})
                                      : ui::AskYesNo(question);
        call.Cancelled = answer != ui::mrYes;
    };
}

void SetControlText(ui::Form& form, const std::string& name, const std::string& text) {
    if (ui::Control* c = form.FindControl(name))
        c->SetText(text);
}

void RegisterHandlers() {
    RegisterFeatureHandler("MaximizeBy3031", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeShow && call.Form != nullptr &&
            common::ReadBoolSetting(1, 703, 789, 3031))
            call.Form->SetWindowState(ui::WindowState::Maximized);
    });
    RegisterFeatureHandler("PlanCostCaptionSuffix", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeOpen && common::ReadBoolSetting(1, 380, 3712, 19))
            call.Caption += " (ПО ПЛАНОВА СЕБЕСТОЙНОСТ)";
    });
    RegisterFeatureHandler("ReaderFileConverterBy114", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeOpen)
            call.Target = common::ReadBoolSetting(1, 390, 3912, 114)
                              ? "ConvertBarcodeFileToCodes"
                              : "ConvertReaderFileWithPrices";
    });
    RegisterFeatureHandler("OwnersListCaptionPrefix", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeOpen)
            call.Caption = "(4-567)№" + call.Caption;
    });
    RegisterFeatureHandler("ProformaHeaderColor", [](HandlerStage stage, FeatureCall& call) {
        if (stage != HandlerStage::AfterCreate || call.Form == nullptr)
            return;
        const std::string text = common::GetNastr(1, call.Feature, 20, 1);
        if (core::ParseAmount(text) > 0)
            if (auto colour = core::TryStrToInt(core::Trim(text)))
                if (ui::Control* panel = call.Form->FindControl("Panel2"))
                    panel->SetColor(static_cast<ui::Color>(*colour));
    });
    RegisterFeatureHandler("TitlFromCaption", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::AfterCreate && call.Form != nullptr)
            SetControlText(*call.Form, "Titl", call.Caption);
    });
    RegisterFeatureHandler("PresetIntrastatPeriod", [](HandlerStage stage, FeatureCall& call) {
        if (stage != HandlerStage::AfterCreate || call.Form == nullptr)
            return;
        SetControlText(*call.Form, "God", std::to_string(common::CurrentSession().WorkYear));
        SetControlText(*call.Form, "Mes", std::to_string(common::CurrentSession().WorkMonth));
        if (auto* vid = call.Form->FindControlAs<ui::RadioGroup>("Vid"))
            vid->SetItemIndex(0);
    });
    RegisterFeatureHandler("AskProcessName", [](HandlerStage stage, FeatureCall& call) {
        if (stage != HandlerStage::BeforeOpen)
            return;
        call.ProgramValues["processname"] =
            data::Value(ui::InputBox("Спиране на процес", "Посочете името на процеса!", ""));
    });
    // The service access code guards the features that change posted data or the mail setup.
    RegisterFeatureHandler("AskServiceAccessCode", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeOpen)
            call.Cancelled = !AskServiceAccessCode("Въведете парола");
    });
    // The regeneration of a VAT ledger replaces its rows: the service access code first.
    RegisterFeatureHandler("AskRegenerationAccessCode", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeOpen)
            call.Cancelled = !AskServiceAccessCode("Моля, въведете код за достъп!");
    });
    RegisterFeatureHandler("RequireServiceCode", [](HandlerStage stage, FeatureCall& call) {
        if (stage == HandlerStage::BeforeOpen)
            call.Cancelled =
                !AskServiceAccessCode("Въведете кода за достъп от поддръжката на програмата " +
                                      core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now()));
    });
    RegisterFeatureHandler("ConfirmProformaCurrencyKinds",
                           AskFirst("Тази обработка ще зададе вид валута\r\nв таблицата за "
                                    "проформа-фактурите !!!\r\nЖелаете ли да продължите ?",
                                    true));
    RegisterFeatureHandler("ConfirmSavarRestore",
                           AskFirst("Възстановяване на информационната база (SAVAR)?", false));
    RegisterFeatureHandler("ConfirmDailyCopy",
                           AskFirst("Създаване копие на счетоводните масиви?", false));
    RegisterFeatureHandler("ConfirmDaySummary",
                           AskFirst("Обобщаване на работата през деня?", false));
    RegisterFeatureHandler("ConfirmResumeDailyProcessing",
                           AskFirst("Специална обработка при прекъсване?", false));
}

void RegisterProcedures() {
    RegisterFeatureProcedure("ShowPlainMessage",
                             [](FeatureCall& call) { ui::ShowPlainMessage(TextArg(call, 0)); });
    RegisterFeatureProcedure("OpenTableEditor", [](FeatureCall& call) {
        OpenTableEditor(TextArg(call, 0), TextArg(call, 1), TextArg(call, 2), TextArg(call, 3));
    });
    RegisterFeatureProcedure("ExportVatFilesDialog", [](FeatureCall& call) {
        ExportVatFilesDialog(TextArg(call, 0), call.Args.size() > 1 ? call.Args[1].AsInteger() : 0);
    });
    RegisterFeatureProcedure("AbortWindowsShutdown",
                             [](FeatureCall& call) { AbortWindowsShutdown(TextArg(call, 0)); });
    RegisterFeatureProcedure("StartUpdateCheck", [](FeatureCall&) { StartUpdateCheck(false); });
    RegisterFeatureProcedure("CreateServerArchive", [](FeatureCall&) { CreateServerArchive(); });
    RegisterFeatureProcedure("ListWorkstations", [](FeatureCall&) { ListWorkstations(); });
    RegisterFeatureProcedure("ChartCashBalance", [](FeatureCall& call) {
        reporting::ShowCashBalanceChart(call.Caption);
    });
    RegisterFeatureProcedure(
        "ChartStockValue", [](FeatureCall& call) { reporting::ShowItemStockChart(call.Caption); });
    RegisterFeatureProcedure("ChartSalesComparison",
                             [](FeatureCall& call) { reporting::ShowRatioChart(call.Caption); });
}

} // namespace

void RegisterShellFeatures() {
    RegisterHandlers();
    RegisterProcedures();
}

} // namespace app
