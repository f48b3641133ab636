// The goods sold from consignment and not paid (account 4018): the sums of both arrays per
// customer, goods and branch, and their layout.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/reports/debts/ConsignmentDebts4018.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace consignment_debts_test {

class ConsignmentDebts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::CurrentSession().PriceMask = "0.00";
        // Customer 15, goods G1 of branch 1: the opening in the archive, February's sale still
        // in the daily array with an opening of its own; G2 sold and paid back to zero.
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, KtNach, KtM1, DtM1) "
             "VALUES (2012, '4018', '15', 'G1', '1', 2, 3, 0), "
             "(2012, '4018', '15', 'G2', '1', 0, 4, 4)");
        Exec("INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, An3, KtNach, KtM2) VALUES "
             "(2012, '4018', '15', 'G1', '1', 1, 4)");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, KtNach, KtM1) VALUES "
             "(2012, '4018', '15', 'G1', '1', 20, 30), (2012, '4018', '15', 'G2', '1', 0, 40)");
        Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, KtNach, KtM2) VALUES "
             "(2012, '4018', '15', 'G1', '1', 10, 40)");
    }
};

TEST_P(ConsignmentDebts, BothArraysAddTheirOpeningsAndMonths) {
    auto rows = BuildConsignmentDebts4018(2012, 2);
    ASSERT_EQ(rows->RecordCount(), 2);
    ASSERT_TRUE(rows->Locate("ST", {data::Value("G1")}));
    EXPECT_DOUBLE_EQ(rows->FieldByName("KKt").AsFloat(), 10); // 2 + 3 + 1 + 4
    EXPECT_DOUBLE_EQ(rows->FieldByName("SKt").AsFloat(), 100);
    // Up to January the daily February sale is left out, its opening kept.
    rows = BuildConsignmentDebts4018(2012, 1);
    ASSERT_TRUE(rows->Locate("ST", {data::Value("G1")}));
    EXPECT_DOUBLE_EQ(rows->FieldByName("KKt").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SKt").AsFloat(), 60);
}

TEST_P(ConsignmentDebts, LayoutPricesZeroWithoutQuantity) {
    reporting::InstallPreviewWindow();
    std::shared_ptr<report::PreparedPages> pages;
    std::string caption;
    driver_.OnModal("TFormGod", driver_.PressButton("OkBtn"));
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "2");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        pages = p.QR ? p.QR->Prepared() : nullptr;
        caption = f.Caption();
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    common::CurrentSession().WorkYear = 2012;
    ReportConsignmentDebts4018("Продадени и неплатени стоки от консигнация по сметка 4018");
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "Задължения на клиенти по валути");
    std::vector<std::string> prices, sums;
    for (int p = 0; p < pages->PageCount(); ++p) {
        for (const auto* it : pages->FindItems(p, "Price"))
            prices.push_back(it->Text);
        for (const auto* it : pages->FindItems(p, "TotalSuma"))
            sums.push_back(it->Text);
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"10.00", "0.00"}));
    EXPECT_EQ(sums, std::vector<std::string>{"140.00"}); // G2 keeps a value without quantity
    EXPECT_TRUE(report::FindTextFaults(*pages).empty())
        << report::DescribeFaults(report::FindTextFaults(*pages));
}

PELVA_BOTH_MODES(ConsignmentDebts);

} // namespace consignment_debts_test
} // namespace ledger
