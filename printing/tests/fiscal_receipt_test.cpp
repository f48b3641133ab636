// The fiscal receipt question: who is asked, when nothing is printed, and the change calculator.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "printing/FiscalReceipt.h"
#include "testing/RoadFixtures.h"

namespace printing {

using namespace common;
namespace fiscal_receipt_test {

class FiscalReceipt : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "fiscal"; }
    void SetUp() override {
        LocalFixture::SetUp();
        common::CurrentSession().CashPrinterOn = true;
        common::CurrentSession().CurrentUserNo = 7;
        common::CurrentSession().AmountMask = "0.00";
    }
    void TearDown() override {
        SetChangeCalculator(nullptr);
        LocalFixture::TearDown();
    }
    int Questions() const {
        int n = 0;
        for (const auto& m : driver_.Messages())
            n += m.Text == "Отпечатване на КБ?" && m.Caption == "PELVA 98";
        return n;
    }
};

TEST_F(FiscalReceipt, WhoIsAsked) {
    struct Case {
        bool printer;
        std::string firmPrints, askUsers, otherUsers;
        const char* answer; // nullptr: no question expected
        bool result;
    } cases[] = {
        {true, "", "", "", "Yes", true}, // both lists empty: everybody is asked
        {true, "", "", "", "No", false},
        {true, "", "", "3,9", nullptr, true},  // only the second list: nobody is asked
        {true, "", "3,9", "", nullptr, true},  // user 7 is not in the list
        {true, "", "3,7", "", "No", false},    // user 7 is
        {true, "", "3,17", "", nullptr, true}, // compared as text, not as a part of one
        {false, "", "", "", nullptr, false},   // no printer and the firm does not print
        {false, "True", "", "", "Yes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.askUsers + "|" + c.otherUsers + "|" + c.firmPrints);
        common::CurrentSession().CashPrinterOn = c.printer;
        SetNastr(1, 703, 788, 8, c.firmPrints);
        SetNastr(1, 703, 788, 88, c.askUsers);
        SetNastr(1, 703, 800, 8, c.otherUsers);
        const int before = Questions();
        if (c.answer)
            driver_.OnModal("MessageForm", driver_.PressButton(c.answer));
        EXPECT_EQ(AskPrintFiscalReceipt(0, 0), c.result);
        EXPECT_EQ(Questions() - before, c.answer ? 1 : 0);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

TEST_F(FiscalReceipt, NegativeAmountIsNeverPrinted) {
    EXPECT_FALSE(AskPrintFiscalReceipt(0, -0.01));
    EXPECT_EQ(Questions(), 0);
}

TEST_F(FiscalReceipt, ChangeCalculatorOnlyForKindsBelowTwo) {
    SetNastr(1, 703, 788, 88, "5");
    SetNastr(1, 703, 789, 887, "True");
    std::vector<std::string> captions;
    SetChangeCalculator([&](double due, const std::string& caption, double& paid) {
        captions.push_back(caption);
        paid = due + 10;
        return true;
    });
    EXPECT_TRUE(AskPrintFiscalReceipt(1, 12.5));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Дължима сума:  12.50");
    EXPECT_DOUBLE_EQ(common::CurrentSession().CashPaidAmount, 22.5);

    EXPECT_TRUE(AskPrintFiscalReceipt(2, 40));
    EXPECT_EQ(captions.size(), 1u);
    EXPECT_DOUBLE_EQ(common::CurrentSession().CashPaidAmount, 22.5);
}

} // namespace fiscal_receipt_test
} // namespace printing
