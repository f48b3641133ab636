// The stock by supplier on both roads: the newest purchase invoice up to the month names each
// article's supplier, later invoices are not read, an article never bought prints as the opening
// balance, lots of one article sum into one row, and the group filter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/trade/StockBySupplier.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace analysis {
namespace stock_by_supplier_test {

using Texts = std::vector<std::string>;
namespace pr = purchases::invoice_rows;

class StockBySupplier : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::SetCatalogLookup(&lookup_);
        reporting::InstallPreviewWindow();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('31', 'Доставчик 1'),"
             " ('32', 'Доставчик 2'), ('33', 'Доставчик 3')");
        // M1 from 31 in January and from 32 in February, from 33 in March (after the month);
        // M2 from 31 in an earlier year; M3 never bought.
        Purchase(1, 2024, 1, "2024-01-10", "31", {"M1"});
        Purchase(2, 2024, 2, "2024-02-12", "32", {"M1"});
        Purchase(3, 2024, 3, "2024-03-05", "33", {"M1", "M2"});
        Purchase(4, 2023, 11, "2023-11-20", "31", {"M2"});
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void Purchase(int sar, int year, int month, const std::string& date,
                  const std::string& supplier, const std::vector<std::string>& articles) {
        pr::HeaderWriter h;
        h.SetSchDate(date).SetNDoc("P" + std::to_string(sar)).SetNDost(supplier);
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const auto& a : articles) {
            pr::GoodsWriter g;
            g.SetMat_Usl(a).SetKol1(5);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 725, year, month, sar, sar, date,
                                   rows);
    }
    // The stock list's rows: warehouse, article, quantity, value, group.
    std::unique_ptr<data::MemTable>
    Stock(const std::vector<std::tuple<std::string, std::string, double, double, std::string>>&
              rows) {
        auto t = std::make_unique<data::MemTable>();
        for (const char* f : {"Sklad", "NameMat", "Grupa"})
            t->AddFieldDef(f, data::FieldType::String, 30);
        t->AddFieldDef("Amount", data::FieldType::Float);
        t->AddFieldDef("Value", data::FieldType::Float);
        t->CreateDataSet();
        for (const auto& [sklad, mat, amount, value, group] : rows)
            t->AppendRecord({sklad, mat, group, amount, value});
        return t;
    }
    void Run(data::MemTable& stock, const std::string& group = "") {
        pages_.reset();
        testkit::CatchPreviewPages(driver_, pages_);
        ReportStockBySupplier(2024, 2, group, "", stock);
    }
    Texts Rows() const {
        // Supplier, supplier's name, quantity, value.
        return testkit::PrintedRows(pages_, {"ColText3", "ColText4", "ColText6", "ColText7"});
    }

    std::shared_ptr<report::PreparedPages> pages_;
    common::CatalogLookupImpl lookup_;
};

TEST_P(StockBySupplier, TheNewestInvoiceUpToTheMonthNamesTheSupplier) {
    auto stock = Stock({{"1", "M1", 4, 40, "1"}, {"1", "M2", 2, 10, "1"}, {"1", "M3", 1, 3, "1"}});
    Run(*stock);
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ArticleCode"), (Texts{"M1", "M2", "M3"}));
    EXPECT_EQ(Rows(), (Texts{"32|Доставчик 2|4.000|40.00", "31|Доставчик 1|2.000|10.00",
                             "|Начaлно салдо при внедриаване|1.000|3.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "period"), Texts{"За 2024 година 2 месец"});
}

TEST_P(StockBySupplier, LotsOfOneArticleSumAndTheGroupFilters) {
    // The lots are stock rows of their own; without an invoice of theirs both fall to the
    // opening balance and sum into one row of the article.
    auto stock =
        Stock({{"1", "M5.1", 1, 2, "7"}, {"1", "M5.2", 3, 4, "7"}, {"1", "M1", 4, 40, "1"}});
    Run(*stock, "7");
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ArticleCode"), Texts{"M5"});
    EXPECT_EQ(Rows(), (Texts{"|Начaлно салдо при внедриаване|4.000|6.00"}));
}

PELVA_BOTH_MODES(StockBySupplier);

} // namespace stock_by_supplier_test
} // namespace analysis
