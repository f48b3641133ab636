// Opening the designer and the viewer on a chosen report.
#include "designer/DesignerFeatures.h"

#include "designer/DefinitionLoad.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace designer {

namespace {

// The definition of the number; the message shown and nullopt when it cannot be read.
std::optional<ReportDefinition> Load(int id) {
    try {
        return LoadReportDefinition(id);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return std::nullopt;
    }
}

template <class W> W* OpenWindow(ReportDefinition definition) {
    ui::Form* main = ui::App().MainForm();
    W& w = features::CreateFeatureForm<W>(main != nullptr ? static_cast<ui::Component*>(main)
                                                          : &ui::App());
    if (main != nullptr)
        w.SetFormStyle(ui::FormStyle::MDIChild);
    w.SetDefinition(std::move(definition));
    w.Show();
    return &w;
}

} // namespace

TNast_GS* OpenReportDesigner() {
    const std::optional<int> id = ChooseReport(true);
    if (!id)
        return OpenWindow<TNast_GS>(ReportDefinition{});
    auto definition = Load(*id);
    return definition ? OpenWindow<TNast_GS>(std::move(*definition)) : nullptr;
}

TSpravka_GS* OpenReportViewer() {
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
    TSpravka_GS* viewer = OpenWindow<TSpravka_GS>(std::move(*definition));
    viewer->DataB = period->DataB;
    viewer->DataE = period->DataE;
    return viewer;
}

void RegisterDesignerFeatures() {
    features::RegisterFeatureProcedure("OpenReportDesigner", [](features::FeatureCall& call) {
        call.Form = OpenReportDesigner();
        if (call.Form != nullptr)
            call.Form->SetTag(call.Feature);
    });
    features::RegisterFeatureProcedure("OpenReportViewer", [](features::FeatureCall& call) {
        call.Form = OpenReportViewer();
        if (call.Form != nullptr)
            call.Form->SetTag(call.Feature);
    });
}

} // namespace designer
