// The customers' late payments and the list of entered documents on a fresh installation, on both
// roads: a service invoice entered through its window on the seeded firm, then 3/3122/3271 from
// its menu row 45 days after the invoice's due date shows its total under 31-60 days, and
// 3/308/820 for today lists it with its customer and total. The firm is what the first start
// seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_late_payments_test {

using Texts = std::vector<std::string>;

class FirstDayLatePayments : public DemoFirmDay {
protected:
    void Ok(ui::Form& f) {
        ui::Control* b = f.FindControl("BitBtn1");
        driver_.Click(b ? *b : *f.FindControl("OkBtn"));
    }
    void Choose(ui::Form& f, int item) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(item - 1);
        Ok(f);
    }
    void Answer(const char* form, const char* control, const std::string& text) {
        driver_.OnModal(form, [this, control, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(control), text);
            Ok(f);
        });
    }
    void ChooseIn(const char* form, int item) {
        driver_.OnModal(form, [this, item](ui::Form& f) { Choose(f, item); });
    }

    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDayLatePayments, AnEnteredInvoiceIsLateAndListed) {
    reporting::InstallPreviewWindow();
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const data::Value due = Value("SELECT SrokPL FROM DBSys.F_PROD");
    const auto dueDate =
        due.IsNull() ? std::optional(testkit::Today()) : core::FromIso(due.AsString());
    ASSERT_TRUE(dueDate.has_value());
    const std::string at = core::DateToStr(core::DateTime{dueDate->value + 45});

    Answer("TFormData", "kasData", at);
    ChooseIn("TWidDnevnikForm", 1);
    Answer("TNDostForm", "NIzpE", "");
    ChooseIn("TWidDnevnikForm", 1);
    Answer("TFormNumber", "NomT", "0.00");
    ChooseIn("TWidDnevnikForm", 2);
    driver_.OnModal("TFormSprCr", [this](ui::Form& f) { Ok(f); });
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 3122, 3271, "Просрочени вземания от клиенти - обобщена");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_TRUE(pages_) << Shown();
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Cell1", "Cell5", "Cell8"}), (Texts{"1|96.00|96.00"}));

    pages_.reset();
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        Ok(f);
    });
    driver_.OnModal("TFormDateGrp", [this](ui::Form& f) { Ok(f); });
    Answer("TUniABoxForm", "Edit1", "");
    Answer("TUniABoxForm", "Edit1", "");
    driver_.OnModal("TFormSprCr", [this](ui::Form& f) { Ok(f); });
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 308, 820, "Опис на въведените счетоводни документи");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_TRUE(pages_) << Shown();
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText5", "Line2Text8"}),
              (Texts{"789|1|96.00"}));
}

PELVA_BOTH_MODES(FirstDayLatePayments);

} // namespace first_day_late_payments_test
} // namespace app
