// The settlement reports on a fresh installation, on both roads: a service invoice on account
// entered through its window on the seeded firm, then, through their steps, the customers'
// receivables not offset and the balance confirmation letter show its receivable. The firm is
// what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "documents/TFmUslug.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/settlements/BalanceConfirmationLetters.h"
#include "reports/trade/settlements/UncompensatedReceivables.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_settlements_test {

using Texts = std::vector<std::string>;

class FirstDaySettlements : public DemoFirmDay {
protected:
    void SetUp() override { DemoFirmDay::SetUp(); }

    // A service invoice on account to the demo customer for 80 before VAT, entered in the 789
    // window and saved without printing.
    void SellServiceOnAccount() {
        EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    }
    // The next template preview: the texts of the named items.
    void CatchTemplate(const std::vector<std::string>& items) {
        driver_.OnModal("PreviewFR_form", [this, items](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            if (w.Layout())
                if (auto pages = w.Layout()->GetReport().Prepared())
                    for (int p = 0; p < pages->PageCount(); ++p)
                        for (const auto& name : items)
                            for (const report::PageItem* it : pages->FindItems(p, name))
                                printed_.push_back(name + "=" + it->Text);
            driver_.PressButton("BitBtn1")(f);
        });
    }

    Texts printed_;
};

TEST_P(FirstDaySettlements, AnInvoiceOnAccountIsAReceivableInBothReports) {
    SellServiceOnAccount();
    ASSERT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt(), 1)
        << Shown();
    const core::DateParts now = core::DecodeDate(testkit::Today());
    const std::string first = core::DateToStr(core::EncodeDate(now.year, now.month, 1));
    const auto ok = driver_.PressButton("BitBtn1");

    // 3/313/3158 for the month so far.
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), first);
        driver_.SetText(*f.FindControl("Fin"), today_);
        ok(f);
    });
    driver_.OnModal("TFormSprCr", ok);
    CatchTemplate({"IDKl", "Prod", "Plateno"});
    trade::ReportUncompensatedReceivables();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(printed_, (Texts{"IDKl=1", "Prod=96.00", "Plateno=0.00"})) << Shown();

    // 3/315/3155 for this month and the demo customer.
    printed_.clear();
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), std::to_string(now.year));
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), std::to_string(now.month));
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "1");
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TFormSprCr", ok);
    CatchTemplate({"ToPartner", "KDt"});
    trade::ReportCustomerSupplierBalances("Потвърдително писмо за салда на клиенти и доставчици");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(printed_, (Texts{"ToPartner=До: 1 Демо клиент ООД", "KDt=96.00"})) << Shown();
}

PELVA_BOTH_MODES(FirstDaySettlements);

} // namespace first_day_settlements_test
} // namespace app
