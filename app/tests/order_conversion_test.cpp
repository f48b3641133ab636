// The orders of a number range made into sales invoices from the menu (2/810/603 and 604), on
// both roads, on the seeded firm: three orders entered through their window, one of them for
// more than the warehouse holds; the other two become invoices, each saved on its own, their
// lines delivered, and the closing message names the refused order and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/ShellServices.h"
#include "app/tests/OrderEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Form.h"
#include "reporting/TFormArhNo.h"
#include "testing/FirmModes.h"
#include "testing/ShownMessages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace order_conversion_test {

class OrderConversion : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        LoadSessionSettings();
        RegisterBuiltFeatures();
        InstallShellServices();
        today_ = core::DateToStr(testkit::Today());
        yesterday_ = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    }
    std::string Shown() const { return testkit::ShownFormsAndMessages(driver_); }
    std::int64_t Invoices() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt();
    }
    std::string Delivered(const std::string& order) {
        return Value("SELECT COALESCE(group_concat(PoFakt, ','), '') || '/' || "
                     "CAST(SUM(DKol) AS TEXT) FROM DBSys.ZaiaveniKol WHERE NDoc = ?",
                     {order})
            .AsString();
    }
    // The range step answered with the two numbers; what it preset into `preset`.
    void AnswerRange(const std::string& from, const std::string& to,
                     std::string* preset = nullptr) {
        driver_.OnModal("*", [this, from, to, preset](ui::Form& f) {
            auto& r = dynamic_cast<reporting::TFormArhNo&>(f);
            if (preset)
                *preset = r.Edit1.Text();
            driver_.SetText(r.Edit1, from);
            driver_.SetText(r.Edit2, to);
            driver_.Click(r.BitBtn1);
        });
    }
    std::string today_, yesterday_;
};

TEST_P(OrderConversion, ThreeOrdersTwoInvoicedOneRefusedByName) {
    EnterPurchase(driver_, yesterday_, "1", "0000000100", "1", "10", "100", "20");
    EnterOrder(driver_, today_, "1", {{true, "1", "2", "30"}});
    EnterOrder(driver_, today_, "1", {{true, "1", "50", "30"}}); // more than the stock
    EnterOrder(driver_, today_, "1", {{true, "1", "3", "30"}});
    std::vector<std::string> n;
    for (int i = 0; i < 3; ++i)
        n.push_back(Value("SELECT NDoc FROM DBSys.F_Zaiavki ORDER BY CAST(NDoc AS INTEGER) "
                          "LIMIT 1 OFFSET ?",
                          {data::Value(i)})
                        .AsString());
    ASSERT_FALSE(n[2].empty()) << Shown();
    ASSERT_EQ(Invoices(), 0);

    AnswerRange(n[0], n[2]);
    OpenFeature(2, 810, 603, "Преобразуване на заявки във фактури");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();

    const std::string said = driver_.LastMessage();
    EXPECT_EQ(said.rfind("Възникна грешка при  обработката!\r\nЗаявка № " + n[1] + ": ", 0), 0u)
        << said;
    EXPECT_NE(said.find("Няма достатъчна складова наличност!"), std::string::npos) << said;
    EXPECT_EQ(said.find("Заявка № " + n[0]), std::string::npos) << said;
    EXPECT_EQ(said.find("Заявка № " + n[2]), std::string::npos) << said;
    // Two invoices, each its own document, each naming its order's lines as delivered.
    EXPECT_EQ(Invoices(), 2) << Shown();
    EXPECT_EQ(
        Value("SELECT count(DISTINCT Sar2) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt(), 2);
    const std::string first =
        Value("SELECT NDoc FROM DBSys.F_PROD ORDER BY NDoc LIMIT 1").AsString();
    const std::string second =
        Value("SELECT NDoc FROM DBSys.F_PROD ORDER BY NDoc DESC LIMIT 1").AsString();
    EXPECT_NE(first, second);
    EXPECT_EQ(Delivered(n[0]), first + "/2.0");
    EXPECT_EQ(Delivered(n[1]), "/0.0");
    EXPECT_EQ(Delivered(n[2]), second + "/3.0");
    // No window is left open by the run, and nothing asks to print.
    for (ui::Form* f : ui::App().MDIChildren())
        EXPECT_FALSE(f->Visible()) << f->Name();

    // A second run finds the two orders fulfilled and names them; the third is still short.
    AnswerRange(n[0], n[2]);
    OpenFeature(2, 810, 603, "Преобразуване на заявки във фактури");
    const std::string again = driver_.LastMessage();
    EXPECT_NE(again.find("Заявка № " + n[0] + ": Тази заявка вече е изпълнена"), std::string::npos)
        << again;
    EXPECT_NE(again.find("Заявка № " + n[1]), std::string::npos) << again;
    EXPECT_EQ(Invoices(), 2) << Shown();
}

// Each of the two rows starts its range from its own setting; a range without orders says so
// and stores nothing.
TEST_P(OrderConversion, EachRowStartsFromItsOwnSettingAndAnEmptyRangeSaysSo) {
    common::SetNastr(2, 810, 603, 1, "7");
    common::SetNastr(2, 810, 604, 1, "12.0");
    std::string preset603, preset604;
    AnswerRange("100", "200", &preset603);
    OpenFeature(2, 810, 603, "Преобразуване на заявки във фактури");
    EXPECT_EQ(driver_.LastMessage(),
              "Възникна грешка при  обработката!\r\nНяма заявки с номера от 100 до 200.");
    AnswerRange("100", "200", &preset604);
    OpenFeature(2, 810, 604, "Преобразуване на заявки в документи за продажба");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(preset603, "7");
    EXPECT_EQ(preset604, "12");
    EXPECT_EQ(Invoices(), 0);
}

PELVA_BOTH_MODES(OrderConversion);

} // namespace order_conversion_test
} // namespace app
