// A report opened from the main menu on Qt's offscreen platform, looked at in its first step: the
// summary window's title while the step waits, then the step left with its exit button.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {

struct ReportFirstStep {
    bool Asked = false; // the step's window came up
    std::string Title;  // the summary window's title while it waited
    bool InfoLeftOpen = false;
};

// Opens menu row m1/m2/feature; when a modal window of kind Step comes up, reads the summary
// window's title and leaves the step through leave, which may take a picture of it on the front
// end.
template <class Step>
ReportFirstStep
OpenReportToItsFirstStep(const std::string& serverName, int m1, int m2, int feature,
                         const std::string& caption,
                         const std::function<void(Step&, qtfe::QtFrontEnd&)>& leave) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server(serverName);
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    ReportFirstStep seen;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        testkit::GuiSteps steps([&] {
            auto* step = dynamic_cast<Step*>(ui::App().ActiveModalForm());
            if (!step || seen.Asked)
                return;
            seen.Asked = true;
            fe.Flush();
            if (auto* info = reporting::ReportInfoWindow(); info && info->Visible())
                seen.Title = info->SpravkaTitle.Caption();
            leave(*step, fe);
        });
        steps.Start();
        OpenFeature(m1, m2, feature, caption);
        steps.Stop();
        seen.InfoLeftOpen = reporting::ReportInfoWindow() != nullptr;
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    return seen;
}

template <class Step>
ReportFirstStep OpenReportToItsFirstStep(const std::string& serverName, int m1, int m2, int feature,
                                         const std::string& caption,
                                         const std::function<void(Step&)>& leave) {
    return OpenReportToItsFirstStep<Step>(serverName, m1, m2, feature, caption,
                                          std::function<void(Step&, qtfe::QtFrontEnd&)>(
                                              [&leave](Step& s, qtfe::QtFrontEnd&) { leave(s); }));
}

} // namespace app
