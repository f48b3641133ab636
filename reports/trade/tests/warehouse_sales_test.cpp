// The sales by warehouse with net profit: the server's rows in both modes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/sales/WarehouseSalesReport.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace warehouse_sales_test {

using Texts = std::vector<std::string>;
namespace sr = sales::invoice_rows;

// Stores a small set of invoices in the firm's database and checks the sales by warehouse on two
// levels. Rows() calls the server method directly and flattens its stream into texts, while
// Steps() queues the dialog answers for the whole report and catches its preview. Both work from
// the sales written by AddSale() in SetUp, so a change to these figures moves the expectations of
// all the tests. The answers have to be queued before the report is started.
class WarehouseSales : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Warehouse 3 is in the catalogue but gets no sales, which the last test needs for the
        // message about no data.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Втори'),"
             " ('3', 'Празен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('E', 'Ел. мотор'), ('F', 'Филтър')");
        // 4 "E" from warehouse 1 at 10.00, each costing 6.00; 1 "F" at 50.00 costing 45.00;
        // 1 "E" from warehouse 2 in euro at 1.95583 with a cost of 1.00.
        AddSale(11, "2012-03-05", "", {{"1", "E", 4, 40, 8, 24}, {"1", "F", 1, 50, 10, 45}});
        // The line is kept in euro as 2 and 0.4; at the rate it becomes 3.91 and 0.78, while the
        // cost of 1 stays as it is.
        AddSale(12, "2012-03-06", "1.95583", {{"2", "E", 1, 2, 0.4, 1}});
        // Left out: a reversed invoice, an invoice of kind 3 and one of April.
        AddSale(13, "2012-03-07", "", {{"1", "E", 100, 100, 20, 1}});
        // Quantity and value of 100 are far from the real sales, so an invoice let in by mistake
        // changes the sums visibly.
        AddSale(14, "2012-03-08", "", {{"1", "E", 100, 100, 20, 1}});
        AddSale(15, "2012-04-01", "", {{"1", "E", 100, 100, 20, 1}});
        // AddSale writes ordinary invoices only, so the reversal and the other kind are set
        // afterwards, found by the document's number.
        Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 13;"
             "UPDATE DbSysD.SYS_VD_D SET KWidDoc = 3 WHERE SAR1 = 14");
    }

    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    // The steps answered for March and the warehouse, all articles, the order preset.
    void Steps(const std::string& warehouse) {
        // Captured by value in the handlers below, because they run after Steps has returned and
        // its locals are gone.
        const auto ok = driver_.PressButton("BitBtn1");
        driver_.OnModal("TFormPeriodi", [this, ok, warehouse](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2012");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
            ok(f);
        });
        driver_.OnModal("TSkladForm", [this, ok, warehouse](ui::Form& f) {
            driver_.SetText(*f.FindControl("NSkladE"), warehouse);
            ok(f);
        });
        // The remaining dialogs are confirmed with what they already hold.
        driver_.OnModal("TUniBoxForm", ok);
        driver_.OnModal("TStojnKolForm", ok);
        driver_.OnModal("TFormSprCr", ok);
        // The catcher is queued last, after the dialogs, and pages_ is empty until the report
        // reaches its preview.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;

    // Value, VAT and cost are totals for the line, not per piece: 4 pieces at 10.00 costing 6.00
    // each are written as 4, 40, 8, 24.
    struct Line {
        std::string Skld, Mat;
        double Kol, Suma, DDS, Cost;
    };

    // Builds the stored form of an invoice, a header row followed by one goods row per line, and
    // adds it under the number sar. The month is the second digit of the month part, so
    // "2012-03-05" gives 3; this holds for months 01 to 09. The year is fixed at 2012, so isoDay
    // has to lie in that year.
    void AddSale(std::int64_t sar, const std::string& isoDay, const std::string& rate,
                 const std::vector<Line>& lines) {
        sr::HeaderWriter h;
        h.SetENDoc(std::to_string(sar));
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const Line& l : lines) {
            sr::GoodsWriter g;
            g.SetSkld(l.Skld).SetMat_Usl(l.Mat).SetKol1(l.Kol).SetSuma(l.Suma).SetDDS(l.DDS);
            g.SetCenaSch(l.Cost);
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, isoDay[6] - '0', sar, sar,
                                   isoDay, rows);
        // An empty rate leaves the invoice in the local currency. Otherwise the rate goes into the
        // statement as a number and needs a decimal point, as in "1.95583".
        if (!rate.empty())
            Exec("UPDATE DbSysD.SYS_VD_D SET KVidVal = 2, VKurs = " + rate +
                 " WHERE SAR1 = " + std::to_string(sar));
    }

    // "warehouse name|article name|quantity|value|VAT|cost|profit" per row; answered false
    // gives no rows.
    Texts Rows(const std::string& warehouse, const std::string& article, int sort) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        Texts out;
        // Asks the server method itself, without the report's dialogs. A false answer leaves the
        // list empty, which is how the test sees a warehouse without sales.
        if (!Ws().Proxy().SpravkaPoSklad(warehouse, article, "01.03.2012", "31.03.2012", stream,
                                         size, idx, sort))
            return out;
        std::unique_ptr<data::MemTable> rows;
        // A stream that cannot be read gives a row of its own, so it is not mistaken for an empty
        // result.
        if (!data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            return {"no stream"};
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::string row = rows->FieldByName("NSklad").AsString() + " " +
                              rows->FieldByName("SkladName").AsString() + "|" +
                              rows->FieldByName("Nmat").AsString() + " " +
                              rows->FieldByName("MatName").AsString();
            // Formatting to two decimals hides the tail of the currency conversion: 2 * 1.95583 =
            // 3.91166 is compared as 3.91.
            for (const char* f : {"Kol", "Stojn", "DDS", "SebStojnIzp", "Profit"})
                row += "|" + core::FormatFloat("0.00", rows->FieldByName(f).AsFloat());
            out.push_back(row);
        }
        return out;
    }
};

TEST_P(WarehouseSales, PerWarehouseAndArticleInEachOrder) {
    // The profit is value less cost, without VAT: 40 - 24 = 16 here and 50 - 45 = 5 for the
    // filter.
    const std::string e1 = "1 Централен|E Ел. мотор|4.00|40.00|8.00|24.00|16.00";
    const std::string f1 = "1 Централен|F Филтър|1.00|50.00|10.00|45.00|5.00";
    // The euro invoice's value and VAT at its rate, its cost as kept.
    const std::string e2 = "2 Втори|E Ел. мотор|1.00|3.91|0.78|1.00|2.91";
    // The profits 16, 5 and 2.91 already fall in warehouse and article order, so all three sorts
    // give the same list; the next test tells them apart.
    EXPECT_EQ(Rows("", "", 3), (Texts{e1, f1, e2}));
    EXPECT_EQ(Rows("", "", 1), (Texts{e1, f1, e2}));
    EXPECT_EQ(Rows("", "", 2), (Texts{e1, f1, e2}));
    EXPECT_EQ(Rows("1", "", 3), (Texts{e1, f1}));
    EXPECT_EQ(Rows("", "F", 3), (Texts{f1}));
    // No sales of the warehouse: the server answers no rows.
    EXPECT_TRUE(Rows("9", "", 3).empty());
}

TEST_P(WarehouseSales, ByProfitDescending) {
    // A sale of F at no cost lifts its profit to 150 - 45 = 105, above the 16 of E. Sort 2 now
    // puts F first, while sort 1 keeps E first.
    AddSale(16, "2012-03-09", "", {{"1", "F", 1, 100, 20, 0}});
    EXPECT_EQ(Rows("1", "", 2), (Texts{"1 Централен|F Филтър|2.00|150.00|30.00|45.00|105.00",
                                       "1 Централен|E Ел. мотор|4.00|40.00|8.00|24.00|16.00"}));
    EXPECT_EQ(Rows("1", "", 1), (Texts{"1 Централен|E Ел. мотор|4.00|40.00|8.00|24.00|16.00",
                                       "1 Централен|F Филтър|2.00|150.00|30.00|45.00|105.00"}));
}

// Through the steps to the preview: per article the quantity, value, net profit and its
// percent, the warehouse's totals; a warehouse with no sales says so.
TEST_P(WarehouseSales, StepsToThePreview) {
    Steps("1");
    ReportSalesByWarehouse("810. Продажби на стоки и изделия по складове");
    // Each queued dialog was met. The driver's last message is printed on failure, as it usually
    // tells where the steps stopped.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // Row7 is the profit as a percent of the value: 16 / 40 = 40 and 5 / 50 = 10.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"DbNMat", "Row0", "Row1", "Row6", "Row7"}),
              (Texts{"E|4.00|40.00|16.00|40.00", "F|1.00|50.00|5.00|10.00"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"WarehouseL"}), Texts{"№1 - Централен"});
    // The warehouse percent is worked out from the totals, 21 / 90 = 23.33, and is not the mean of
    // 40 and 10, which would be 25.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"Wh0", "Wh1", "Wh6", "Wh7"}),
              Texts{"5.00|90.00|21.00|23.33"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"MesGodL"}), Texts{"Период:01.03.2012-31.03.2012"});

    // The second run queues its own answers instead of calling Steps, because it expects a message
    // and no preview to catch. Capturing by reference works here, as the report runs before these
    // locals end.
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TSkladForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "3");
        ok(f);
    });
    driver_.OnModal("TUniBoxForm", ok);
    driver_.OnModal("TStojnKolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportSalesByWarehouse("810. Продажби на стоки и изделия по складове");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

PELVA_BOTH_MODES(WarehouseSales);

} // namespace warehouse_sales_test
} // namespace trade
