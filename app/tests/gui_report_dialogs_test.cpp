// The report-parameter dialogs on the Qt front end (offscreen): one dialog of each kind and the
// summary window are drawn and saved as screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/TFProfFakt.h"
#include "common/TFormNumber.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TCheckBox_Frm.h"
#include "reporting/TDlgOriginalAndCopy_Frm.h"
#include "reporting/TFormArhNo.h"
#include "reporting/TFormData.h"
#include "reporting/TFormMesFrom.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TRazrezInfoForm.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/ScopedSession.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_report_dialogs_test {

namespace fs = std::filesystem;

TEST(GuiReportDialogs, EachKindIsDrawn) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path shots = fs::path(apptests::ShotDir()) / "report-steps";
    fs::create_directories(shots);
    testkit::ScopedSession session;
    session.WorkYear = 2019;
    session.WorkMonth = 6;
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    auto shoot = [&](ui::Form& f, const std::string& name) {
        f.Show();
        fe.Flush();
        const fs::path path = shots / (name + ".png");
        EXPECT_TRUE(fe.SaveWindowImage(f, path.string())) << name;
        EXPECT_GT(fs::file_size(path), 500u) << name;
        f.Hide();
    };
    reporting::ReportInfoOpen("791. Повторен печат на фактура за продажба");
    reporting::ReportInfoAdd("Фактура - номер", "1000000017");
    reporting::ReportInfoAdd("Отпечатване на", "ОРИГИНАЛ");
    fe.Flush();
    ASSERT_NE(reporting::ReportInfoWindow(), nullptr);
    EXPECT_TRUE(
        fe.SaveWindowImage(*reporting::ReportInfoWindow(), (shots / "summary.png").string()));
    {
        auto f = ui::MakeForm<reporting::TFormSprCr>();
        shoot(*f, "confirmation");
    }
    {
        auto f = ui::MakeForm<reporting::TFormPeriodi>();
        f->Start.SetText("01.01.2019");
        f->Fin.SetText("05.06.2019");
        shoot(*f, "period");
    }
    {
        auto f = ui::MakeForm<reporting::TFormData>();
        f->ShowBack(true);
        shoot(*f, "date");
    }
    {
        auto f = ui::MakeForm<reporting::TFormPerDDS>();
        f->L1.SetCaption("01.06.2019");
        f->L2.SetCaption("30.06.2019");
        shoot(*f, "vat-period");
    }
    {
        auto f = ui::MakeForm<reporting::TFormMesTo>();
        shoot(*f, "month-to");
    }
    {
        auto f = ui::MakeForm<reporting::TFormArhNo>();
        f->Edit1.SetText("100");
        f->Edit2.SetText("250");
        shoot(*f, "archive-range");
    }
    {
        auto f = ui::MakeForm<reporting::TStojnKolForm>();
        shoot(*f, "radio-choice");
    }
    {
        auto f = ui::MakeForm<reporting::TCheckBox_Frm>();
        f->SetCaption("Колони");
        f->AddBoxes({"Код", "Наименование", "Количество"});
        f->Boxes[1]->SetChecked(true);
        shoot(*f, "check-list");
    }
    {
        auto f = ui::MakeForm<reporting::TDlgOriginalAndCopy_Frm>();
        f->OrgCh.SetChecked(true);
        shoot(*f, "original-and-copy");
    }
    {
        auto f = ui::MakeForm<reporting::TRazrezInfoForm>();
        f->SrcList.Items().Add("АН1-Склад");
        f->SrcList.Items().Add("АН2-Артикул");
        f->DstList.Items().Add("АН3-Партида");
        f->SetButtons();
        shoot(*f, "analytic-cut");
    }
    reporting::ReportInfoClose();
    ui::App().Reset();
}

// From the main menu's feature 3/313/791 the summary window and the number step open; "Изход"
// closes both.
TEST(GuiReportDialogs, ReprintOfASalesInvoiceOpensItsSteps) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path shots = fs::path(apptests::ShotDir()) / "report-steps";
    fs::create_directories(shots);
    testkit::TestServer server("gui-reprint");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool asked = false, shot = false, summaryOpen = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        testkit::GuiSteps steps([&] {
            auto* number = dynamic_cast<common::TFormNumber*>(ui::App().ActiveModalForm());
            if (!number || asked)
                return;
            asked = true;
            fe.Flush();
            summaryOpen = reporting::ReportInfoWindow() != nullptr &&
                          reporting::ReportInfoWindow()->Visible();
            shot = fe.SaveWindowImage(*number, (shots / "reprint-number.png").string());
            if (summaryOpen)
                fe.SaveWindowImage(*reporting::ReportInfoWindow(),
                                   (shots / "reprint-summary.png").string());
            number->ExitBtn.Click();
        });
        steps.Start();
        OpenFeature(3, 313, 791, "791. Повторен печат на фактура за продажба");
        steps.Stop();
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(summaryOpen);
    EXPECT_TRUE(shot);
}

// The reprint rows of the Billa invoice, proformas, orders and packing lists open their first
// dialog over the summary window on the Qt front end; "Изход" closes both.
TEST(GuiReportDialogs, ChainAndDocumentReprintsOpenTheirFirstDialog) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path shots = fs::path(apptests::ShotDir()) / "report-steps";
    fs::create_directories(shots);
    testkit::TestServer server("gui-chain-reprints");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        for (const int feature : {793, 794, 796, 802}) {
            bool asked = false, summaryOpen = false, shot = false;
            testkit::GuiSteps steps([&] {
                ui::Form* modal = ui::App().ActiveModalForm();
                if (!modal || asked)
                    return;
                auto* number = dynamic_cast<common::TFormNumber*>(modal);
                auto* proforma = dynamic_cast<common::TFProfFakt*>(modal);
                if (!number && !proforma)
                    return;
                asked = true;
                fe.Flush();
                summaryOpen = reporting::ReportInfoWindow() != nullptr &&
                              reporting::ReportInfoWindow()->Visible();
                shot = fe.SaveWindowImage(
                    *modal, (shots / ("reprint-" + std::to_string(feature) + ".png")).string());
                if (number)
                    number->ExitBtn.Click();
                else
                    proforma->BitBtn2.Click();
            });
            steps.Start();
            OpenFeature(3, 313, feature, std::to_string(feature) + ". Повторен печат");
            steps.Stop();
            EXPECT_TRUE(asked) << feature;
            EXPECT_TRUE(summaryOpen) << feature;
            EXPECT_TRUE(shot) << feature;
            EXPECT_EQ(reporting::ReportInfoWindow(), nullptr) << feature;
        }
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
}

} // namespace gui_report_dialogs_test
} // namespace app
