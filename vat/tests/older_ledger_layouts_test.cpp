// The print layouts of the older VAT ledgers over the working ledgers: the storno rows in red,
// the calculated fields of the listings, the group bands only when the caller enables them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"
#include "testing/FirmModes.h"
#include "vat/OlderWorkLedgers.h"
#include "vat/TFDDSS_Pok.h"
#include "vat/TFDDSS_Prod.h"
#include "vat/TFmRep_dds_Dost.h"
#include "vat/TFmRep_dds_Prod.h"

namespace vat {
namespace older_ledger_layouts_test {

class OlderLedgerLayouts : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Row 2 reverses row 1; row 3 stands alone.
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
            "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1,"
            " SAR2, NOKL, Klient, DNo, PredmSd, WSd, OBSum, PazSum, DDSSum, NoSt) VALUES"
            " (2006, 5, 2, 1, 1, '11', '2006-05-12', 7, 8, '15', 'Доставчик', '123', 'стоки',"
            " 14, 120, 100, 20, 0),"
            " (2006, 5, 2, 2, 1, '12', '2006-05-13', 9, 10, '15', 'Доставчик', '123', 'стоки',"
            " 14, -120, -100, -20, 1),"
            " (2006, 5, 2, 3, 1, '13', '2006-05-14', 11, 12, '16', 'Друг', '456', 'услуги', 17,"
            " 60, 50, 10, 0);"
            "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, NOKL,"
            " Klient, WSd, OBSum, PazSum, DDSSum) VALUES (2006, 5, 1, 1, 1, '21', '2006-05-20',"
            " '17', 'Клиент', 1, 240, 200, 40)");
    }

    // The texts of the items of that name on the prepared pages, with their colours.
    static std::vector<std::pair<std::string, ui::Color>> Items(report::Report& r,
                                                                const std::string& name) {
        std::vector<std::pair<std::string, ui::Color>> out;
        const auto pages = r.Prepare();
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items)
                if (item.Name == name)
                    out.emplace_back(item.Text, item.Font.FontColor);
        return out;
    }
};

TEST_P(OlderLedgerLayouts, StornoRowsPrintRedAndGroupsOnlyWhenEnabled) {
    Ws().Session().AmountMask = "#,##0.00";
    BuildPurchaseWorkLedger(2006, 5);
    auto f = ui::MakeForm<TFDDSS_Pok>();
    f->Table1.Open();
    f->Storna.Add("1");
    f->Storna.Add("2");
    using Colored = std::vector<std::pair<std::string, ui::Color>>;
    EXPECT_EQ(Items(f->R833, "QNo"),
              (Colored{{"1", ui::clRed}, {"2", ui::clRed}, {"3", ui::clBlack}}));
    EXPECT_EQ(
        Items(f->R833, "QKind"),
        (Colored{{"1-Фактура", ui::clRed}, {"1-Фактура", ui::clRed}, {"1-Фактура", ui::clBlack}}));
    EXPECT_TRUE(Items(f->R833, "FootL").empty());
    EXPECT_TRUE(Items(f->R833, "GQAllSum").empty());
    ASSERT_EQ(Items(f->R833, "SQFull").size(), 1u);
    EXPECT_EQ(Items(f->R833, "SQFull")[0].first, "0.00"); // 100 − 100, the partial row apart
    EXPECT_EQ(Items(f->R833, "SQPart")[0].first, "50.00");

    f->GrpHdr.SetEnabled(true);
    f->footbnd.SetEnabled(true);
    f->GrpHdr.SetExpression("Table1.NoKl");
    EXPECT_EQ(Items(f->R833, "FootL").size(), 2u); // counterparties 15 and 16
    const auto sums = Items(f->R833, "GQAllSum");
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].first, "0.00");
    EXPECT_EQ(sums[1].first, "60.00");
}

TEST_P(OlderLedgerLayouts, ListingsComputeTheirFieldsPerRow) {
    Ws().Session().AmountMask = "#,##0.00";
    BuildPurchaseWorkLedger(2006, 5);
    BuildSalesWorkLedger(2006, 5, false);
    auto dost = ui::MakeForm<TFmRep_dds_Dost>();
    dost->Table1.Open();
    const auto info = Items(dost->R833, "QDoc_Info");
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[2].first, "3   Фактура-");
    EXPECT_EQ(Items(dost->R833, "QDost_info")[0].first, "15   Доставчик");
    EXPECT_EQ(Items(dost->R833, "QArh")[1].first, "9-10");
    EXPECT_EQ(Items(dost->R833, "QdATE_Doc")[2].first, "14.05.2006");
    EXPECT_EQ(Items(dost->R833, "SQDost_s17")[0].first, "50.00");

    auto prod = ui::MakeForm<TFmRep_dds_Prod>();
    prod->Table1.Open();
    EXPECT_EQ(Items(prod->R833, "QCust_Info")[0].first, "17   Клиент");
    EXPECT_EQ(Items(prod->R833, "QDateDoc")[0].first, "20.05.2006");
    EXPECT_EQ(Items(prod->R833, "SQProd_s1dds")[0].first, "40.00");
    EXPECT_EQ(Items(prod->R833, "ChiefL")[0].first, "Главен счетоводител");

    auto ledger = ui::MakeForm<TFDDSS_Prod>();
    ledger->Table1.Open();
    EXPECT_EQ(Items(ledger->R833, "QNo"),
              (std::vector<std::pair<std::string, ui::Color>>{{"1", ui::clBlack}}));
}

PELVA_BOTH_MODES(OlderLedgerLayouts);

} // namespace older_ledger_layouts_test
} // namespace vat
