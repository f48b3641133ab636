// The shop's documents after the first delivery on a fresh installation, on both roads, entered
// through the windows only: 1/706/307 sells two of the five pieces for cash and the VAT ledger
// holds the sale, 1/706/311 returns one piece to the seed's warehouse 1 and 1/706/308 moves one
// piece to a second shop entered in 4/702/756.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/ShopFirstDay.h"
#include "shop/TMag_BackForm.h"
#include "shop/TMag_BackFormRed.h"
#include "shop/TMag_PREMForm.h"
#include "shop/TMag_PremRed.h"

namespace app {
namespace first_day_shop_documents_test {

class FirstDayShopDocuments : public ShopFirstDay {};

TEST_P(FirstDayShopDocuments, TheShopSellsReturnsAndMovesTheDeliveredGoods) {
    const std::string shopCode = ShopWithGoods();
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();

    // The sales report: two pieces at 14.40 handed in as cash by MOL 1.
    ReportSale(shopCode);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.MMagazinOTC").AsLargeInt(), 1) << Shown();
    EXPECT_EQ(Value("SELECT VidDoc || ' ' || ObDanOsn || ' ' || ObDDS FROM DBSys.DDSPROD_EURO "
                    "WHERE Sar1 IN (SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 307)")
                  .AsString(),
              "81 24.0 4.8")
        << Shown();
    EXPECT_EQ(Sum("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '409' AND DtAn1 = '1'"),
              28.8);
    EXPECT_EQ(Sum("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '702' AND Ned = 307"), 24);
    EXPECT_EQ(Sum("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '3042' AND Ned = 307"),
              28.8);

    // The return: one piece back to warehouse 1 at its share of the shop's balances.
    OpenFeature(1, 706, 311, "Връщане от магазин в склад");
    auto* back = Opened<shop::TMag_BackForm>();
    ASSERT_NE(back, nullptr) << Shown();
    Dates(*back, today_);
    Leave(back->Edit3, shopCode);
    Leave(back->Edit1, "1");
    Leave(back->Edit8, "1");
    Leave(back->Edit10, "1");
    driver_.OnModal("Mag_BackFormRed", [this](ui::Form& form) {
        auto& d = static_cast<shop::TMag_BackFormRed&>(form);
        d.Edit1.SetText("1");
        AnswerAccountLevels(driver_, {"1", "1"}); // 304 by warehouse and material
        d.Edit1Exit();
        d.Edit2.SetText("1");
        d.Edit2Exit();
        EXPECT_EQ(d.Edit7.Text(), "14.40");
        EXPECT_EQ(d.Edit3.Text(), "10.00");
        d.BitBtn1Click();
    });
    back->BitBtn3Click();
    testkit::AnswerAfterSave(driver_);
    back->BitBtn1Click();
    Close();
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.MMagazinBack").AsLargeInt(), 1) << Shown();
    EXPECT_EQ(Sum("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '304' AND DtAn1 = '1' AND "
                  "Ned = 311"),
              10);
    EXPECT_EQ(Sum("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE KtSm = '3042' AND Ned = 311"),
              14.4);

    // The transfer: one piece to a second shop.
    const std::string second = NewShop("Магазин Юг");
    ASSERT_FALSE(second.empty()) << Shown();
    OpenFeature(1, 706, 308, "Преместване между магазини");
    auto* move = Opened<shop::TMag_PREMForm>();
    ASSERT_NE(move, nullptr) << Shown();
    Dates(*move, today_);
    Leave(move->Edit8, shopCode);
    Leave(move->Edit10, "1");
    Leave(move->Edit3, second);
    Leave(move->Edit1, "1");
    Leave(move->Edit5, "14.40");
    driver_.OnModal("Mag_PremRed", [](ui::Form& form) {
        auto& d = static_cast<shop::TMag_PremRed&>(form);
        d.Edit1.SetText("1");
        d.Edit1Exit();
        d.Edit2.SetText("1");
        d.Edit2Exit();
        EXPECT_EQ(d.Edit7.Text(), "14.40");
        d.BitBtn1Click();
    });
    move->BitBtn3Click();
    testkit::AnswerAfterSave(driver_);
    move->BitBtn1Click();
    Close();
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.MMagazinPrem").AsLargeInt(), 1) << Shown();
    EXPECT_EQ(Sum("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE DtSm = '3042' AND DtAn1 = ? AND "
                  "Ned = 308",
                  {second}),
              14.4);
    // The first shop keeps one piece at 14.40.
    EXPECT_NEAR(Sum("SELECT COALESCE(SUM(CASE WHEN DtSm = '3042' AND DtAn1 = ?1 THEN SumDt ELSE 0 "
                    "END), 0) - COALESCE(SUM(CASE WHEN KtSm = '3042' AND KtAn1 = ?1 THEN SumKt "
                    "ELSE 0 END), 0) FROM DbSysD.SYS_VS_D",
                    {shopCode}),
                14.4, 1e-9);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
}

// Issued as an invoice to the seed's customer: the report takes the sales invoices' first number,
// F_PROD keeps it and their counter has moved on, so the next sales invoice takes the next one.
TEST_P(FirstDayShopDocuments, TheReportAsAnInvoiceTakesTheFirstSalesInvoiceNumber) {
    const std::string shopCode = ShopWithGoods();
    OpenFeature(1, 706, 307, "Отчет на магазин");
    auto* report = Opened<shop::TMag_OTCForm>();
    ASSERT_NE(report, nullptr) << Shown();
    Dates(*report, today_);
    Leave(report->Edit8, shopCode);
    Leave(report->Edit10, "1");
    Leave(report->Edit1, "1");
    Leave(report->Edit5, "14.40");
    driver_.Click(report->PrnFakt);
    ASSERT_TRUE(report->GroupBox3.Visible());
    Leave(report->EDId, "1");
    EXPECT_EQ(report->CuCap.Caption(), "Демо клиент ООД");
    driver_.OnModal("Mag_OTCRed", [](ui::Form& form) {
        auto& d = static_cast<shop::TMag_PremRed&>(form);
        d.Edit1.SetText("1");
        d.Edit1Exit();
        d.Edit2.SetText("1");
        d.Edit2Exit();
        d.BitBtn1Click();
    });
    report->BitBtn3Click();
    testkit::AnswerAfterSave(driver_);
    report->BitBtn1Click();
    Close();
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    EXPECT_EQ(Value("SELECT NDoc || ' ' || NCUST FROM DBSys.F_PROD").AsString(), "1 1");
    EXPECT_EQ(Value("SELECT NDoc FROM DbSysD.SYS_VD_D WHERE NED = 307").AsString(), "1");
    EXPECT_EQ(Value("SELECT VidDoc FROM DBSys.DDSPROD_EURO WHERE Sar1 IN (SELECT SAR1 FROM "
                    "DbSysD.SYS_VD_D WHERE NED = 307)")
                  .AsString(),
              "1");
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsLargeInt(),
              1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.DocNumberReservations").AsLargeInt(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
}

PELVA_BOTH_MODES(FirstDayShopDocuments);

} // namespace first_day_shop_documents_test
} // namespace app
