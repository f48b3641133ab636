// The document reports of the purchase and sales invoices from the main menu on the Qt front end
// (offscreen): each row opens its period step, beside its summary window where it has one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_document_reports_menu_test {

TEST(GuiDocumentReportsMenu, EachRowOpensItsPeriodBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("document-reports-menu");
    testkit::TestServer server("gui-document-reports-menu");
    qtfe::QtFrontEnd fe;
    struct Row {
        int Menu2, Feature;
        std::string Caption, Summary, Shot;
    } rows[] = {
        {330, 3370, "Доставки по доставчици", "Справка - доставени стоки (услуги) по доставчици",
         "deliveries-by-supplier"},
        {330, 3380, "Доставени стоки по артикули", "Справка - доставени стоки(услуги)",
         "delivered-goods"},
        {313, 799, "Фактури за продажба по начин на плащане",
         "Фактури за продажба по начин на плащане", "sales-invoices-by-payment"},
        {330, 346, "Фактури за покупки по начин на плащане",
         "Фактури за покупки по начин на плащане", "purchase-invoices-by-payment"},
        {313, 798, "Издадени фактури и плащания към дата", "Издадени фактури и плащания към дата",
         "issued-invoices-status"},
        {313, 800, "Продадени стоки по фактура", "Продадени стоки по фактура", "goods-by-invoice"},
        // 801 asks its period with no summary window.
        {313, 801, "Продадени стоки на клиенти", "", "goods-to-customer"},
        {313, 804, "Продадени стоки по групи клиенти", "Продадени стоки по групи клиенти",
         "goods-by-customer-group"},
    };
    for (const Row& row : rows) {
        ui::App().Reset();
        std::vector<std::string> modals;
        std::string summaryTitle;
        bool summaryShown = false, shot = false;
        {
            // The period step is looked at once while it waits, then left with "Изход".
            apptests::MenuWindowDesk desk(
                server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
                    if (dynamic_cast<reporting::TFormPeriodi*>(&modal) == nullptr)
                        return;
                    if (auto* info = reporting::ReportInfoWindow()) {
                        summaryShown = info->Visible();
                        summaryTitle = info->SpravkaTitle.Caption();
                    }
                    fe.Flush();
                    shot = fe.SaveWindowImage(modal, (shots / (row.Shot + ".png")).string());
                });
            desk.Run(3, row.Menu2, row.Feature, row.Caption);
        }
        ui::App().Reset();
        ASSERT_EQ(modals.size(), 1u) << row.Feature;
        EXPECT_EQ(modals[0].rfind("FormPeriodi:", 0), 0u) << modals[0];
        EXPECT_EQ(summaryShown, !row.Summary.empty()) << row.Feature;
        EXPECT_EQ(summaryTitle, row.Summary);
        EXPECT_TRUE(shot) << row.Feature;
        // Exit on the period step closes the summary window.
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr) << row.Feature;
    }
}

} // namespace gui_document_reports_menu_test
} // namespace app
