// The invoice registers on a fresh installation, on both roads: a service invoice entered through
// its window on the seeded firm, then, through their steps, the sales register (3/313/797) and
// the issued invoices (3/313/806) list it with its amounts, and the turnover reports of the VAT
// return (3/308/892, 893) count its tax base in this month's period. The firm is what the first
// start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/invoices/InvoiceRegisterReport.h"
#include "testing/day/TestDay.h"
#include "vat/VatTurnoverReports.h"

namespace app {
namespace first_day_registers_test {

using Texts = std::vector<std::string>;

class FirstDayRegisters : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        const core::DateParts now = core::DecodeDate(testkit::Today());
        first_ = core::DateToStr(core::EncodeDate(now.year, now.month, 1));
        last_ = core::DateToStr(
            now.month == 12
                ? core::EncodeDate(now.year, 12, 31)
                : core::DateTime(core::EncodeDate(now.year, now.month + 1, 1).value - 1));
    }
    void Period(ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), first_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        driver_.PressButton("BitBtn1")(f);
    }
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            pages_ = p.QR ? p.QR->Prepared() : nullptr;
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    Texts Printed(const std::string& name) const {
        Texts out;
        if (pages_)
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, name))
                    out.push_back(it->Text);
        return out;
    }
    // Number|value|VAT|total of each printed row.
    Texts Rows() const {
        Texts out;
        if (!pages_)
            return out;
        std::vector<Texts> cols;
        for (const char* name : {"NDoc", "PazSum", "DDSSum", "ObSum"}) {
            Texts col;
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, name))
                    col.push_back(it->Text);
            cols.push_back(col);
        }
        for (std::size_t r = 0; r < cols[0].size(); ++r)
            out.push_back(cols[0][r] + "|" + cols[1].at(r) + "|" + cols[2].at(r) + "|" +
                          cols[3].at(r));
        return out;
    }

    std::string first_, last_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDayRegisters, AnInvoiceEnteredInItsWindowIsInBothRegisters) {
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    const std::string number = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();
    ASSERT_FALSE(number.empty()) << Shown();
    EXPECT_EQ(Value("SELECT VidSd FROM DBSys.F_PROD").AsString(), "1");
    const auto ok = driver_.PressButton("BitBtn1");

    // 3/313/797 on the document date, sorted by it, everything.
    driver_.OnModal("TStojnKolForm", ok);
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) { Period(f); });
    driver_.OnModal("TStojnKolForm", ok);
    for (int i = 0; i < 3; ++i)
        driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    CatchPreview();
    trade::ReportInvoiceRegister("Издадени фактури за продажба", true);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Rows(), (Texts{number + "|80.00|16.00|96.00"})) << Shown();

    // 3/313/806 for the month, without a number filter.
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) { Period(f); });
    driver_.OnModal("TFormArhNo", ok);
    CatchPreview();
    trade::ReportIssuedInvoices("Регистър на издадените фактури");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Rows(), (Texts{number + "|80.00|16.00|96.00"})) << Shown();
}

TEST_P(FirstDayRegisters, AnInvoiceEnteredInItsWindowIsInTheTurnoverReports) {
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const auto month = [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), first_);
        driver_.SetText(*f.FindControl("Fin"), last_);
        driver_.PressButton("BitBtn1")(f);
    };
    driver_.OnModal("TFormPeriodi", month);
    CatchPreview();
    vat::ReportVatTaxableTurnover("Облагаем оборот по ДДС");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Printed("QPSum"), Texts{"80.00"}) << Shown();
    EXPECT_EQ(Printed("Percent"), Texts{"0.00%"});

    driver_.OnModal("TFormPeriodi", month);
    CatchPreview();
    vat::ReportVatTurnoverLastMonths("Обороти по ДДС");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Printed("QOb6to"), Texts{"80.00"}) << Shown();
}

PELVA_BOTH_MODES(FirstDayRegisters);

} // namespace first_day_registers_test
} // namespace app
