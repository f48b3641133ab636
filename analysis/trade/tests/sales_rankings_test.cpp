// The sales rankings and the sales by customer and invoice on both roads over March 2024's
// invoices: the customers by turnover, the realised prices of an article, the goods by
// quantity, the invoice report and the missing setting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/SalesRankings.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace analysis {
namespace sales_rankings_test {

using Texts = std::vector<std::string>;
namespace ir = sales::invoice_rows;

class SalesRankings : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().PriceMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        reporting::InstallPreviewWindow();
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (1, 313, 3139, 1, '789');"
             "INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Напитки');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr) VALUES"
             " ('A', 'Айран', '5'), ('B', 'Боза', '5');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1'),"
             " ('K2', 'Клиент 2')");
        // K1: 2 A at 10.00 and 3 A at 12.00 (56.00, book value 42.00, 4.00 off), then 244.00
        // of B (6.00 off, no book value); K2: 120.00 of B (book value 90.00).
        Sale(1, "2001", "2024-03-05", "K1", {{"A", 2, 10, 4, 16}, {"A", 3, 12, 0, 26}});
        Sale(2, "2002", "2024-03-12", "K2", {{"B", 12, 10, 0, 90}});
        Sale(3, "2003", "2024-03-20", "K1", {{"B", 24.4, 10, 6}});
        Sale(4, "2004", "2024-04-02", "K2", {{"B", 100, 10}});
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    struct Sold {
        std::string Mat;
        double Kol, Price, Discount = 0, Book = 0;
    };
    void Sale(std::int64_t sar, const std::string& number, const std::string& day,
              const std::string& cust, const std::vector<Sold>& lines) {
        ir::HeaderWriter h;
        h.SetENDoc(number).SetCustId(cust);
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const Sold& l : lines) {
            ir::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(l.Mat).SetKol1(l.Kol).SetEdCena(l.Price).SetSuma(l.Kol *
                                                                                       l.Price);
            g.SetDDS(l.Kol * l.Price / 5).SetOtsStoinost(l.Discount).SetCenaSch(l.Book);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        const auto firm = Server().OpenFirm();
        data::Database& db = firm->Db();
        testkit::AddStoredDocument(db, 789, 2024, day[6] - '0', sar, sar, day, rows);
        db.Execute("UPDATE DbSysD.SYS_VD_D SET NDoc = ?, DataDoc = DataSch WHERE SAR1 = ?",
                   {number, sar});
    }
    void Ok(const char* form) { driver_.OnModal(form, driver_.PressButton("BitBtn1")); }
    void March(const std::string& from = "01.03.2024") {
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFormPeriodi", [this, ok, from](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), "31.03.2024");
            ok(f);
        });
    }
    void Choose(const char* form, int item) {
        driver_.OnModal(form, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item);
            driver_.Click(r.BitBtn1);
        });
    }
    // The group, subgroup and kind left empty, March, "Общо (лева)", confirmed.
    void RankingSteps(bool goods = false, int ranking = 1) {
        Ok("TFGrupa1");
        Ok("TFGrupa2");
        Ok("TFGrupa2");
        if (goods) {
            Choose("*", ranking - 1);
            Ok("*");
            Ok("TSkladForm");
        }
        March();
        Choose("TStojnKolForm", 2);
        Ok("TFormSprCr");
        testkit::CatchPreviewPages(driver_, pages_);
    }

    common::CatalogLookupImpl lookup_;
    testkit::PreviewPages pages_;
};

TEST_P(SalesRankings, CustomersByTurnoverOfMarch) {
    RankingSteps();
    ReportSalesRankings("3274. Класация на клиентите по оборот", 3);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText4", "ColText5"}),
              (Texts{"1|K1|300.00|10.00", "2|K2|120.00|0.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSum4"), Texts{"420.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSum5"), Texts{"10.00"});
}

TEST_P(SalesRankings, GoodsRankedByQuantity) {
    RankingSteps(true, 1);
    ReportSalesRankings("3273. Класация на стоките по продадено количество", 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    const auto ids = testkit::PrintedTexts(pages_, "ColText2");
    EXPECT_EQ(ids, (Texts{"B", "A"})); // 36.4 above 5
}

// The article asked first skips the group steps; 10.00 × 2 and 12.00 × 3.
TEST_P(SalesRankings, RealisedPricesOfOneArticle) {
    driver_.OnModal("TMaterialForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "A");
        driver_.PressButton("BitBtn1")(f);
    });
    March();
    Choose("TStojnKolForm", 2);
    Ok("TFormSprCr");
    testkit::CatchPreviewPages(driver_, pages_);
    ReportSalesRankings("3272. Анализ на цените на реализация", 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages_);

    SalesRankingParams p;
    p.From = core::EncodeDate(2024, 3, 1);
    p.To = core::EncodeDate(2024, 3, 31);
    p.Market = 3;
    p.Article = "A";
    p.DocumentTypes = "789";
    const auto lines = SalesRankingLines(p, false);
    ASSERT_TRUE(lines);
    const auto rows = RealisedPriceRows(*MarketLines(*lines, p));
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("ID").AsString(), "A");
    EXPECT_DOUBLE_EQ(rows->FieldByName("MinCen").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(rows->FieldByName("MinKol").AsFloat(), 2);
    EXPECT_DOUBLE_EQ(rows->FieldByName("MaxCen").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(rows->FieldByName("MaxKol").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SRKol").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SrCen").AsFloat(), 56.0 / 5);
}

TEST_P(SalesRankings, InvoicesOfOneCustomer) {
    March();
    driver_.OnModal("TNDostForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "K1");
        driver_.PressButton("BitBtn1")(f);
    });
    Ok("TFormSprCr");
    testkit::CatchPreviewPages(driver_, pages_);
    ReportSalesByCustomerInvoice("3265. Продажби по фактури на клиенти");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // Invoice, value, book value, difference and markup.
    EXPECT_EQ(
        testkit::PrintedRows(pages_, {"ColText1", "ColText4", "ColText7", "ColText8", "ColText9"}),
        (Texts{"2001|56.00|42.00|14.00|25.00", "2003|244.00|0.00|244.00|100.00"}));
}

TEST_P(SalesRankings, MissingSettingAndReversedPeriodStop) {
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 313 AND Nomer = 3139");
    driver_.OnModal("*", driver_.PressButton("OK"));
    ReportSalesRankings("3274. Класация на клиентите по оборот", 3);
    EXPECT_NE(driver_.LastMessage().find("Липсва настройка за справката!"), std::string::npos);
}

// A refused call shows the failure and gives no table, so no lines of an earlier run are used.
TEST_P(SalesRankings, ARefusedServerCallGivesNoLines) {
    SalesRankingParams p;
    p.From = core::EncodeDate(2024, 3, 1);
    p.To = core::EncodeDate(2024, 3, 31);
    p.Market = 3;
    p.DocumentTypes = "789";
    p.Group = std::string(25, '5'); // longer than a group code
    EXPECT_FALSE(SalesRankingLines(p, false));
    EXPECT_EQ(driver_.LastMessage(), "Грешка при попълване на данните!");
    p.Group.clear();
    const auto lines = SalesRankingLines(p, false);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->RecordCount(), 4);
}

PELVA_BOTH_MODES(SalesRankings);

// Lines as the server gives them: market, group, subgroup, kind, article, its batch's article,
// customer, unit price, quantity, value.
struct L {
    const char *Vid, *Grp1, *Grp2, *Grp3, *Id, *OldId, *Cust;
    double EdCena, Kol, Sum;
};

std::unique_ptr<data::MemTable> Lines(const std::vector<L>& lines) {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"VidSD", "Grp1", "Grp2", "Grp3", "Id", "OldId", "Cust", "Sklad"})
        t->AddFieldDef(f, data::FieldType::String, 30);
    for (const char* f : {"EdCena", "Kol", "Sum"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const L& l : lines)
        t->AppendRecord(
            {l.Vid, l.Grp1, l.Grp2, l.Grp3, l.Id, l.OldId, l.Cust, "1", l.EdCena, l.Kol, l.Sum});
    return t;
}

Texts Column(data::MemTable& t, const std::vector<const char*>& fields) {
    Texts out;
    for (t.First(); !t.Eof(); t.Next()) {
        std::string row;
        for (const char* f : fields)
            row += (row.empty() ? "" : "|") + t.FieldByName(f).AsString();
        out.push_back(row);
    }
    return out;
}

// "Общо (лева)" takes both markets, the exports only the export lines.
TEST(SalesRankingLines, TheMarketsAndTheBatchesMergedIntoTheirArticle) {
    const auto lines = Lines({{"2", "5", "1", "", "A.7", "A", "K1", 10, 1, 10},
                              {"1", "5", "1", "", "A", "A0", "K2", 10, 2, 20},
                              {"1", "5", "1", "", "B", "B", "K1", 5, 1, 5}});
    const struct {
        int Market;
        std::size_t Rows;
    } cases[] = {{1, 2}, {2, 1}, {3, 3}, {4, 1}};
    for (const auto& c : cases) {
        SalesRankingParams p;
        p.Market = c.Market;
        EXPECT_EQ(MarketLines(*lines, p)->RecordCount(), static_cast<int>(c.Rows))
            << "market " << c.Market;
    }
    SalesRankingParams p;
    p.Market = 3;
    p.Kind = 1;
    p.Article = "A.3";
    auto market = MarketLines(*lines, p);
    // Both lines of A, the batch's under A, the second taking the first one's article.
    EXPECT_EQ(Column(*market, {"Id", "OldId"}), (Texts{"A|A", "A|A"}));
}

TEST(SalesRankingLines, GoodsSummedByGroupAndCustomersWithinTheirGroup) {
    const auto lines = Lines({{"1", "5", "1", "2", "A", "A", "K1", 10, 1, 10},
                              {"1", "5", "1", "2", "B", "B", "K2", 10, 5, 50},
                              {"1", "6", "1", "", "C", "C", "K1", 10, 3, 30}});
    SalesRankingParams p;
    p.Market = 3;
    auto market = MarketLines(*lines, p);
    p.Ranking = 2;
    p.Summarise = 2;
    auto goods = GoodsRankingRows(*market, p);
    EXPECT_EQ(Column(*goods, {"ID", "OldID", "Suma"}), (Texts{"512|0|60", "61|0|30"}));
    p.Summarise = 1;
    p.Ranking = 1;
    goods = GoodsRankingRows(*market, p);
    EXPECT_EQ(Column(*goods, {"ID", "Kol"}), (Texts{"B|5", "C|3", "A|1"}));

    auto customers = CustomerRankingRows(*market, p);
    EXPECT_EQ(Column(*customers, {"GRP1", "Suma"}), (Texts{"K2|50", "K1|40"}));
    p.Group = "5";
    customers = CustomerRankingRows(*market, p);
    EXPECT_EQ(Column(*customers, {"GRP1", "Grp2", "Suma"}),
              (Texts{"K2|5|50", "K1|5|10", "K1|6|30"}));
}

} // namespace sales_rankings_test
} // namespace analysis
