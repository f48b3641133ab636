// Opening the designer and the viewer on a chosen report.
#include "designer/DesignerFeatures.h"

#include <functional>

#include "common/ShellHooks.h"
#include "designer/ContractHead.h"
#include "designer/DefinitionLoad.h"
#include "designer/ReportTransfer.h"
#include "designer/TLabel_Dog.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"

namespace designer {

namespace {

// The definition of the number; the message shown and nullopt when it cannot be read.
std::optional<ReportDefinition> Load(int id) {
    // Failures end in a message here, so callers just test for nullopt and need no message of
    // their own.
    try {
        return LoadReportDefinition(id);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return std::nullopt;
    }
}

// The window on the definition; when prepare says no, the window goes and nullptr comes back.
template <class W>
W* OpenWindow(ReportDefinition definition, const std::function<bool(W&)>& prepare = {}) {
    // Without a main form the application object is the owner, and the window below does not
    // become an MDI child.
    ui::Form* main = ui::App().MainForm();
    W& w = features::CreateFeatureForm<W>(main != nullptr ? static_cast<ui::Component*>(main)
                                                          : &ui::App());
    // The definition goes in before prepare runs, because the callbacks calculate the report or
    // set its contract on top of it.
    w.SetDefinition(std::move(definition));
    // A refused window is released before it was shown, so the user sees no half-prepared report.
    if (prepare && !prepare(w)) {
        w.Release();
        return nullptr;
    }
    if (main != nullptr)
        w.SetFormStyle(ui::FormStyle::MDIChild);
    w.Show();
    return &w;
}

// The main window's session lock timer, stopped while it lives so that a long calculation does
// not count as idle time.
class LockTimerPause {
public:
    LockTimerPause() {
        // The timer is found by name. No main form, no such component or one of another type
        // leaves timer_ null, and the pause does nothing.
        if (ui::Form* main = ui::App().MainForm())
            timer_ = dynamic_cast<ui::Timer*>(main->FindComponent("LockTimer"));
        // A timer that was already stopped is forgotten, so that the destructor does not start one
        // that was not running.
        if (timer_ != nullptr && !timer_->Enabled())
            timer_ = nullptr;
        if (timer_ != nullptr)
            timer_->SetEnabled(false);
    }
    // Runs when the calculation throws too, so a failed report does not leave the session lock
    // switched off.
    ~LockTimerPause() {
        if (timer_ != nullptr)
            timer_->SetEnabled(true);
    }
    // A copy would hold the same timer, and the first of the two destroyed would restart it while
    // the other still meant it to be stopped.
    LockTimerPause(const LockTimerPause&) = delete;
    LockTimerPause& operator=(const LockTimerPause&) = delete;

private:
    // Not null just when this object stopped the timer and owes it a restart.
    ui::Timer* timer_ = nullptr;
};

// The values calculated for the period before the report is shown; a failure shown once.
bool CalculateReport(TSpravka_GS& viewer) {
    try {
        // Lives inside the try block, so on an exception the timer is running again before the
        // message box opens and waits for the user.
        LockTimerPause pause;
        const bool done = viewer.Popylva_TB_Stoin();
        // Called while the timer is still stopped, so the reset comes before its next tick. An
        // exception skips it.
        common::ResetSessionClock();
        return done;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return false;
    }
}

} // namespace

TNast_GS* OpenReportDesigner() {
    const std::optional<int> id = ChooseReport(true);
    // A cancelled choice is nullopt and opens an empty definition without asking the server. An
    // empty answer is 0 and goes through Load like any other number.
    if (!id)
        return OpenWindow<TNast_GS>(ReportDefinition{});
    auto definition = Load(*id);
    return definition ? OpenWindow<TNast_GS>(std::move(*definition)) : nullptr;
}

TSpravka_GS* OpenReportViewer(std::shared_ptr<ReportPrintSetups> setups) {
    const std::optional<int> id = ChooseReport(false);
    if (!id)
        return nullptr;
    auto definition = Load(*id);
    if (!definition)
        return nullptr;
    // A cancelled question shows no report.
    const std::optional<ViewerPeriod> period = AskViewerPeriod(definition->VidSpr);
    if (!period)
        return nullptr;
    // The callback runs inside OpenWindow, so capturing the local period and setups by reference
    // is enough. The dates must be set before CalculateReport, which works on the viewer's own
    // period.
    TSpravka_GS* viewer = OpenWindow<TSpravka_GS>(std::move(*definition), [&](TSpravka_GS& viewer) {
        viewer.DataB = period->DataB;
        viewer.DataE = period->DataE;
        viewer.KeepPrintSetups(setups);
        return CalculateReport(viewer);
    });
    // Reached with a viewer whose calculation succeeded and which is already on screen.
    if (viewer != nullptr)
        viewer->SaveAutomaticFile();
    return viewer;
}

TNast_GS* OpenContractReportDesigner() {
    const std::optional<int> id = ChooseContractReport();
    std::optional<ReportDefinition> definition;
    // 0 stands for an empty answer, so it is treated as a new report and not looked up.
    if (id && *id != 0) {
        std::optional<ReportHeader> found;
        // The header is read first to tell a number without a report, which starts a new one, from
        // a failed read, which opens nothing.
        try {
            found = FindReportHeader(*id);
        } catch (const std::exception& e) {
            ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
            return nullptr;
        }
        if (found) {
            definition = Load(*id);
            if (!definition)
                return nullptr;
        }
    }
    // A chosen number without a report is kept: 77 gives a new report with ID 77, while a
    // cancelled or empty choice gives ID 0.
    if (!definition) {
        definition.emplace();
        definition->ID = id.value_or(0);
        definition->NameSpr = "НОВА";
        definition->VidSpr = 10;
    }
    return OpenWindow<TNast_GS>(std::move(*definition), [](TNast_GS& w) {
        w.SetContractDesigner();
        return true;
    });
}

namespace {

// A contract report and a contract asked, then the report's definition; nothing when a question
// is cancelled or the definition cannot be read.
struct ChosenContractReport {
    ReportDefinition Definition;
    std::string Contract;
};
// Both questions come before the load, so cancelling either one costs no fetch of the definition.
std::optional<ChosenContractReport> ChooseContractReportFor() {
    const std::optional<int> id = ChooseContractReport();
    if (!id)
        return std::nullopt;
    const std::optional<std::string> contract = ChooseContract();
    if (!contract)
        return std::nullopt;
    auto definition = Load(*id);
    if (!definition)
        return std::nullopt;
    return ChosenContractReport{std::move(*definition), *contract};
}

} // namespace

TLabel_Dog* EditContractReportData() {
    auto chosen = ChooseContractReportFor();
    if (!chosen)
        return nullptr;
    // SetContract decides whether the window stays: when it returns false, OpenWindow releases it
    // and gives nullptr.
    return OpenWindow<TLabel_Dog>(std::move(chosen->Definition),
                                  [&](TLabel_Dog& w) { return w.SetContract(chosen->Contract); });
}

TSpravka_GS* OpenContractReportViewer(std::shared_ptr<ReportPrintSetups> setups) {
    auto chosen = ChooseContractReportFor();
    if (!chosen)
        return nullptr;
    const std::string contract = chosen->Contract;
    // Read before any window is created, so a contract that cannot be used ends with a message and
    // nothing to take down.
    std::optional<ContractHead> head;
    try {
        head = ReadContractHead(contract);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return nullptr;
    }
    // The period runs from the contract's date: without one there is nothing to calculate.
    if (!head || !head->Date) {
        ui::ShowMessageDialog("Договор " + contract + " не е намерен или няма дата!", ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return nullptr;
    }
    // Whatever contract kind is stored, the viewer gets kind 10.
    chosen->Definition.VidSpr = 10;
    // The definition is moved into the window, while contract and head stay in this function and
    // outlive the callback that refers to them. The caption fields and the period are filled
    // before the calculation starts.
    return OpenWindow<TSpravka_GS>(std::move(chosen->Definition), [&](TSpravka_GS& viewer) {
        viewer.Panel1.SetVisible(true);
        viewer.L_Dog.SetCaption(contract);
        viewer.L_Obekt.SetCaption(head->Object);
        viewer.L_Klient.SetCaption(head->CustomerName);
        viewer.Dog = contract;
        viewer.DataB = *head->Date;
        viewer.DataE = core::Now();
        viewer.KeepPrintSetups(setups);
        if (!CalculateReport(viewer))
            return false;
        // Calls the click handler directly, after the values have been calculated; a failed
        // calculation has already returned.
        viewer.RadioGroup1Click();
        return true;
    });
}

void RegisterDesignerFeatures() {
    features::RegisterFeatureProcedure("OpenReportDesigner", [](features::FeatureCall& call) {
        call.Form = OpenReportDesigner();
        if (call.Form != nullptr)
            call.Form->SetTag(call.Feature);
    });
    features::RegisterFeatureProcedure("OpenContractReportDesigner",
                                       [](features::FeatureCall& call) {
                                           call.Form = OpenContractReportDesigner();
                                           if (call.Form != nullptr)
                                               call.Form->SetTag(call.Feature);
                                       });
    features::RegisterFeatureProcedure("EditContractReportData", [](features::FeatureCall& call) {
        call.Form = EditContractReportData();
        if (call.Form != nullptr)
            call.Form->SetTag(call.Feature);
    });
    // The import gives back no window, so call.Form is left as it came.
    features::RegisterFeatureProcedure("ImportDesignerReports",
                                       [](features::FeatureCall&) { ImportDesignerReports(); });
    // "Настройка печат" of each report holds while the program runs.
    auto setups = std::make_shared<ReportPrintSetups>();
    // The two viewer handlers hold copies of one shared pointer, so both viewers work on the same
    // print set-ups, which live as long as either handler.
    features::RegisterFeatureProcedure("OpenReportViewer", [setups](features::FeatureCall& call) {
        call.Form = OpenReportViewer(setups);
        if (call.Form != nullptr)
            call.Form->SetTag(call.Feature);
    });
    features::RegisterFeatureProcedure("OpenContractReportViewer",
                                       [setups](features::FeatureCall& call) {
                                           call.Form = OpenContractReportViewer(setups);
                                           if (call.Form != nullptr)
                                               call.Form->SetTag(call.Feature);
                                       });
}

} // namespace designer
