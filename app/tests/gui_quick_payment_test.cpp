// The quick payment of liabilities opened from the main menu on the Qt front end (offscreen): a
// child window on the customers' page, whose paying account of three levels shows three
// caption/value pairs and focuses the first.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "cash/TfmQuickPay.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_quick_payment_test {

cash::TfmQuickPay* OpenedQuickPayment() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* q = dynamic_cast<cash::TfmQuickPay*>(f))
            return q;
    return nullptr;
}

TEST(GuiQuickPayment, TheMenuOpensItOnTheCustomersPage) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-quick-payment");
    server.FirmExec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
                    " ('QC', 'Каса', 0, ''), ('QV', 'Валута', 0, ''), ('QS', 'Обект', 0, '');"
                    "UPDATE DBPelva.MS SET MS_Levels = 3, MS_L1 = 'QC', MS_L2 = 'QV',"
                    " MS_L3 = 'QS' WHERE Ms_id = '503';");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, page, levels, focused;
    int tag = 0;
    bool child = false, fourth = true;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        std::vector<std::string> modals;
        testkit::ModalCanceller closer(modals);
        OpenFeature(1, 707, 7080, "Бързо плащане на задължения");
        ui::App().ProcessMessages();
        if (auto* f = OpenedQuickPayment()) {
            caption = f->Caption();
            tag = f->Tag();
            child = f->GetFormStyle() == ui::FormStyle::MDIChild && f->Visible();
            page = f->PageControl1.ActivePage()->Caption();
            // An accounting date in the firm's period, its VAT period open.
            const auto d = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
            char first[11], last[11];
            std::snprintf(first, sizeof first, "%04d-%02d-01", d.year, d.month);
            std::snprintf(last, sizeof last, "%04d-%02d-28", d.year, d.month);
            server.FirmExec(
                "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES (" +
                std::to_string(d.year) + ", " + std::to_string(d.month) + ", '" + first + "', '" +
                last + "')");
            f->MaskEdit2.SetText(core::DateToStr(common::CurrentSession().WorkPeriodStart));
            f->PageControl1.SetActivePage(&f->TabSheet2);
            f->smEKt.SetText("503");
            f->smEExit(5);
            ui::App().ProcessMessages();
            for (ui::Label* l : {&f->L6, &f->L7, &f->L8})
                levels += (l->Visible() && f->Zip6.Visible() ? l->Caption() : "-") + "|";
            fourth = f->Zip9.Visible();
            if (f->ActiveControl() != nullptr)
                focused = f->ActiveControl()->Name();
            f->Close();
            ui::App().ProcessMessages();
        }
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Бързо плащане на задължения");
    EXPECT_EQ(tag, 7080);
    EXPECT_TRUE(child);
    EXPECT_EQ(page, "Клиенти");
    EXPECT_EQ(levels, "Каса|Валута|Обект|");
    EXPECT_FALSE(fourth);
    EXPECT_EQ(focused, "Zip6");
}

} // namespace gui_quick_payment_test
} // namespace app
