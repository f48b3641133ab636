// A fixed-asset report opened from the main menu on the Qt front end (offscreen): every step
// answered with its OK button (the year 2024, the month 3), the messages kept, the summary
// window's caption read at the confirmation, the preview's first page read (and pictured when a
// picture is asked) and the preview left. A caller's own windows go to its handler first.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace apptests {

struct MenuReportSeen {
    std::vector<std::string> steps, messages;
    std::string summaryCaption, previewCaption, page;
    bool shot = false;
};

// True when the handler answered the window.
using MenuReportWindow = std::function<bool(ui::Form&, qtfe::QtFrontEnd&, MenuReportSeen&)>;

inline MenuReportSeen RunAssetReportFromMenu(testkit::TestServer& server, testkit::Mode mode,
                                             int m1, int m2, int m3, const std::string& caption,
                                             const std::string& previewPicture = {},
                                             const MenuReportWindow& own = {}) {
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    MenuReportSeen seen;
    {
        testkit::Workstation ws(server, mode);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<app::TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "WorkTheReport");
        look.SetInterval(40);
        // Saving a picture runs the event loop: a tick inside a tick would answer the same
        // window twice.
        bool answering = false;
        look.OnTimer = [&](ui::Component&) {
            if (answering)
                return;
            answering = true;
            struct Done {
                bool& flag;
                ~Done() { flag = false; }
            } done{answering};
            if (auto text = fe.AnswerMessageBox()) {
                seen.messages.push_back(*text);
                return;
            }
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            seen.steps.push_back(modal->Name());
            if (own && own(*modal, fe, seen))
                return;
            if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                seen.messages.push_back(m->MessageText());
                m->SetModalResult(ui::mrOk);
            } else if (auto* god = dynamic_cast<common::TFormGod*>(modal)) {
                god->GodCB.SetText("2024");
                fe.ClickControl(god->OkBtn);
            } else if (auto* mes = dynamic_cast<common::TFormMes*>(modal)) {
                mes->MesCB.SetText("3");
                fe.ClickControl(mes->OkBtn);
            } else if (auto* box = dynamic_cast<ui::TInputForm*>(modal)) {
                fe.ClickControl(box->OKBtn);
            } else if (auto* p = dynamic_cast<reporting::TPreview_form*>(modal)) {
                seen.previewCaption = p->Caption();
                seen.page = p->QRPreview1.Model().Pages()->PageText(0);
                if (!previewPicture.empty()) {
                    fe.Flush();
                    seen.shot = fe.SaveWindowImage(*p, previewPicture);
                }
                modal->SetModalResult(ui::mrCancel);
            } else if (ui::Control* ok = modal->FindControl("BitBtn1")) {
                if (modal->Name() == "FormSprCr" && reporting::ReportInfoWindow())
                    seen.summaryCaption = reporting::ReportInfoWindow()->SpravkaTitle.Caption();
                fe.ClickControl(*ok);
            } else {
                modal->SetModalResult(ui::mrCancel);
            }
        };
        look.SetEnabled(true);
        app::OpenFeature(m1, m2, m3, caption);
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    return seen;
}

} // namespace apptests
