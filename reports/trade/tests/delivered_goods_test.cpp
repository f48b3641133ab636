// The delivered goods and services by supplier (3370) and by article (3380): the purchase
// invoices' lines through the steps to the preview, in both modes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/invoices/DeliveredGoodsReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace delivered_goods_test {

using Texts = std::vector<std::string>;
namespace pr = purchases::invoice_rows;

// Stores four purchase invoices, queues the answers to the report's windows, runs the report and
// keeps its prepared pages for comparison. A test calls Steps first and Run second, then reads
// pages_.
class DeliveredGoods : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The expected texts, such as "4.00" and "100.00", depend on these masks.
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().PriceMask = "0.00";
        // The session-wide lookup now points at a member of this fixture, so TearDown has to clear
        // it before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text) VALUES ('1', 'брой'),"
             " ('2', 'час');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('E', 'Ел. мотор', '1'),"
             " ('F', 'Филтър', '1');"
             "INSERT INTO DBKart.Usl (Id, Text_Text, FirstMr) VALUES ('T', 'Транспорт', '2');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('20', 'Доставчик ЕООД'),"
             " ('21', 'Втори АД')");
        // Invoice 88 of supplier 20: 4 "E" at 25.00 and transport 30.00; 89 of supplier 21:
        // 2 "E" at 20.00 and 1 "F" at 7.00; 90 of supplier 20, reversed; 91 in April.
        AddInvoice(21, "88", "20", "07.03.2012", {{"E", 4, 25}}, {{"T", 1, 30}});
        AddInvoice(22, "89", "21", "09.03.2012", {{"E", 2, 20}, {"F", 1, 7}}, {});
        // Invoices 90 and 91 each carry 100 pieces at 1.00, so either one slipping into the report
        // would change the totals visibly.
        AddInvoice(23, "90", "20", "10.03.2012", {{"E", 100, 1}}, {});
        AddInvoice(24, "91", "20", "02.04.2012", {{"E", 100, 1}}, {});
        // Marks invoice 90 as reversed through its SAR1. The row has to be stored first, so this
        // follows the AddInvoice calls.
        Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 23");
    }

    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    struct Line {
        std::string Article;
        double Kol, Price;
    };

    // Builds the header row, then the goods rows, then the service rows, and stores them as one
    // document. The day must be dd.mm.yyyy with leading zeros, because it is cut by position. Any
    // supplier other than "20" gets the second name.
    void AddInvoice(std::int64_t sar, const std::string& number, const std::string& supplier,
                    const std::string& day, const std::vector<Line>& goods,
                    const std::vector<Line>& services) {
        pr::HeaderWriter h;
        h.SetSchDate(day).SetNDoc(number).SetNDost(supplier);
        h.SetDostName(supplier == "20" ? "Доставчик ЕООД" : "Втори АД");
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        int ordinal = 0;
        for (const Line& l : goods) {
            pr::GoodsWriter g;
            g.SetNomer(std::to_string(++ordinal)).SetSkld("1").SetMat_Usl(l.Article);
            g.SetKol1(l.Kol).SetEdCena(l.Price).SetSuma(l.Kol * l.Price);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        for (const Line& l : services) {
            pr::ServiceWriter s;
            s.SetNomer(std::to_string(++ordinal)).SetMat_Usl(l.Article);
            s.SetKol1(l.Kol).SetEdCena(l.Price).SetSuma(l.Kol * l.Price);
            rows.push_back({s.TipRec(), data::SudValues(s.Sud())});
        }
        // "07.03.2012" becomes "2012-03-07".
        const std::string iso = day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2);
        // The month comes from the day, but the year is fixed at 2012, so a day in another year
        // would disagree with it.
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 725, 2012,
                                   std::stoi(day.substr(3, 2)), sar, sar, iso, rows);
    }

    // The steps answered for March with the supplier, invoice and article given.
    void Steps(const std::string& supplier, const std::string& invoice,
               const std::string& article) {
        // The handlers run after Steps has returned, so they capture this and their texts by
        // value.
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2012");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
            ok(f);
        });
        driver_.OnModal("TNDostForm", [this, ok, supplier](ui::Form& f) {
            driver_.SetText(*f.FindControl("NIzpE"), supplier);
            ok(f);
        });
        driver_.OnModal("TFormNomProt", [this, ok, invoice](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), invoice);
            ok(f);
        });
        driver_.OnModal("TUniBoxForm", [this, ok, article](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), article);
            ok(f);
        });
        driver_.OnModal("TFormSprCr", ok);
        // Drops the pages of an earlier run, so that a run without a preview can't pass on old
        // pages. The loop in Filters relies on this.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }

    // True groups by article, false by supplier. Both checks print the last message, which tells
    // why a step was not reached.
    void Run(bool byGoods) {
        ReportDeliveredGoods(byGoods);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    }

    // Each printed group head, line and footer in print order.
    Texts Printed() const {
        // Each printed row becomes one text with its fields joined by "|": invoice, unit,
        // quantity, price, sum and date.
        return testkit::PrintedRows(
            pages_, {"ColText1", "ColText2", "ColText3", "ColText4", "ColText5", "ColText6"});
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(DeliveredGoods, BySupplierThenArticle) {
    Steps("", "", "");
    Run(false);
    // The pages are dereferenced just below, so the test has to stop here if there was no preview.
    ASSERT_NE(pages_, nullptr);
    // Kept for a look at the page.
    report::SavePdf(*pages_, reporttest::OutputDir() + "/delivered-goods-by-supplier.pdf");
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Group1L"}),
              (Texts{"20 - Доставчик ЕООД", "21 - Втори АД"}));
    // The first two heads belong to supplier 20 and the last two to supplier 21, so article E
    // appears once under each.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Group2Cap", "Group2L"}),
              (Texts{"Стока|E  Ел. мотор", "Услуга|T  Транспорт", "Стока|E  Ел. мотор",
                     "Стока|F  Филтър"}));
    EXPECT_EQ(Printed(),
              (Texts{"88|брой|4.00|25.00|100.00|07.03.2012", "88|час|1.00|30.00|30.00|07.03.2012",
                     "89|брой|2.00|20.00|40.00|09.03.2012", "89|брой|1.00|7.00|7.00|09.03.2012"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Group2Sum"}),
              (Texts{"100.00", "30.00", "40.00", "7.00"}));
    // Supplier 20 has 100.00 + 30.00 = 130.00 and supplier 21 has 40.00 + 7.00 = 47.00, which
    // together make the 177.00 below.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Group1TotalL", "Group1Sum"}),
              (Texts{"Общо за доставчика:|130.00", "Общо за доставчика:|47.00"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TotalL", "TotalSum"}), Texts{"Всичко:|177.00"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"MesGodL"}), Texts{"Период: 01.03.2012 - 31.03.2012"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PathL"}).at(0),
              "(3-330).3370. Доставени стоки по доставчици");
}

TEST_P(DeliveredGoods, ByArticleThenSupplierWithQuantities) {
    Steps("", "", "");
    Run(true);
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TitleL"}), Texts{"Доставени стоки (услуги)"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Group1Cap", "Group1L"}),
              (Texts{"Стока|E  Ел. мотор", "Стока|F  Филтър", "Услуга|T  Транспорт"}));
    // Read against the article heads: E has suppliers 20 and 21, F has 21, and the transport has
    // 20.
    EXPECT_EQ(
        testkit::PrintedRows(pages_, {"Group2L"}),
        (Texts{"20 - Доставчик ЕООД", "21 - Втори АД", "21 - Втори АД", "20 - Доставчик ЕООД"}));
    // Article E adds up over both suppliers: 4 + 2 = 6 pieces and 100.00 + 40.00 = 140.00.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Group1TotalL", "Group1Kol", "Group1Sum"}),
              (Texts{"Общо за стоката:|6.00|140.00", "Общо за стоката:|1.00|7.00",
                     "Общо за стоката:|1.00|30.00"}));
    // Grouped by article, the report prints no grand total.
    EXPECT_TRUE(testkit::PrintedRows(pages_, {"TotalSum"}).empty());
}

// A supplier and an invoice keep that invoice's lines; an article keeps its lines; nothing
// that passes previews the report with no lines.
TEST_P(DeliveredGoods, Filters) {
    struct Case {
        std::string Supplier, Invoice, Article;
        Texts Lines;
    } cases[] = {
        {"20",
         "88",
         "",
         {"88|брой|4.00|25.00|100.00|07.03.2012", "88|час|1.00|30.00|30.00|07.03.2012"}},
        {"", "", "F", {"89|брой|1.00|7.00|7.00|09.03.2012"}},
        {"21", "88", "", {}},
    };
    // In the last case invoice 88 exists but belongs to supplier 20, so asking for it under
    // supplier 21 leaves no lines: the filters apply together.
    for (const Case& c : cases) {
        Steps(c.Supplier, c.Invoice, c.Article);
        Run(false);
        EXPECT_EQ(Printed(), c.Lines) << c.Supplier << "/" << c.Invoice << "/" << c.Article;
        // Tells a report previewed with no lines from one that opened no preview at all.
        EXPECT_NE(pages_, nullptr);
    }
}

PELVA_BOTH_MODES(DeliveredGoods);

} // namespace delivered_goods_test
} // namespace trade
