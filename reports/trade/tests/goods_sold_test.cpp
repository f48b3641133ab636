// The goods sold to customers by invoice (800), to a customer (801) and by customer group (804):
// the sales documents' lines through the steps to the preview, in both modes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/sales/GoodsSoldToCustomers.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace goods_sold_test {

using Texts = std::vector<std::string>;
namespace sr = sales::invoice_rows;

class GoodsSold : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        for (std::string* m :
             {&common::CurrentSession().QuantityMask, &common::CurrentSession().AmountMask,
              &common::CurrentSession().PriceMask})
            *m = "0.00";
        common::SetCatalogLookup(&lookup_);
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES"
             " ('1', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('E', 'Ел. мотор', '1');"
             "INSERT INTO DBKart.Usl (Id, Text_Text) VALUES ('U1', 'Монтаж');"
             "INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('G1', 'Търговци');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Бета ООД', 'G1'),"
             " ('16', 'Гама ЕТ', 'G1'), ('17', 'Делта АД', 'G1'), ('18', 'Епсилон', '')");
        common::SetNastr(1, 313, 3139, 1, "789");
        // 1500 to 15: 2 "E" at 10.00 (VAT 4.00) and service U1; 1501 to 16 in euro; 1502 to 17
        // and its full reversal; 1503 to 18, of no group.
        AddSale(11, "1500", "15", "", {{"E", 2, 20, 4}}, true);
        AddSale(12, "1501", "16", "1.95583", {{"E", 1, 10, 2}}, false);
        AddSale(13, "1502", "17", "", {{"E", 50, 500, 100}}, false);
        AddSale(14, "1502", "17", "", {{"E", -50, -500, -100}}, false);
        AddSale(15, "1503", "18", "", {{"E", 1, 1, 0.2}}, false);
        Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 13;"
             "UPDATE DbSysD.SYS_VD_D SET BelStorno = 9 WHERE SAR1 = 14");
    }

    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    struct Line {
        std::string Mat;
        double Kol, Suma, DDS;
    };

    void AddSale(std::int64_t sar, const std::string& number, const std::string& customer,
                 const std::string& rate, const std::vector<Line>& lines, bool service) {
        sr::HeaderWriter h;
        h.SetSchDate("05.03.2012").SetENDoc(number).SetCustId(customer);
        if (!rate.empty())
            h.SetRate(std::stod(rate));
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const Line& l : lines) {
            sr::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(l.Mat).SetKol1(l.Kol).SetSuma(l.Suma).SetDDS(l.DDS);
            g.SetEdCena(l.Kol != 0 ? l.Suma / l.Kol : 0).SetOrdinal("1");
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        if (service) {
            sr::ServiceWriter s;
            s.SetMat_Usl("U1").SetKol1(1).SetEdCena(5).SetSuma(5).SetDDS(1).SetOrdinal("2");
            rows.push_back({s.TipRec(), data::SudValues(s.Sud())});
        }
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, sar, sar, "2012-03-05",
                                   rows);
    }

    void Period() {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2012");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }

    void Code(const char* form, const char* field, const std::string& code,
              const char* ok = "BitBtn1") {
        driver_.OnModal(form, [this, field, code, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), code);
            driver_.Click(*f.FindControl(ok));
        });
    }

    void Preview() {
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }

    void Done() {
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    }

    // 804's steps: the group, the customer when no group, the content (1 with goods, 2 sums).
    void GroupSteps(const std::string& group, const std::string& customer, int content) {
        Period();
        Code("TUniBoxForm", "Edit1", group);
        if (group.empty())
            Code("TNDostForm", "NIzpE", customer);
        driver_.OnModal("TWidDnevnikForm", [this, content](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), content - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Preview();
        ReportGoodsSoldByCustomerGroup("804. Продадени стоки по групи клиенти");
        Done();
    }

    Texts Cells(int count) const {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i)
            names.push_back("ColText" + std::to_string(i));
        return testkit::PrintedRows(pages_, names);
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// 800 for a customer: its goods line and the service as "усл.№" with its code.
TEST_P(GoodsSold, ByInvoiceForACustomer) {
    Period();
    Code("TNDostForm", "NIzpE", "15");
    Code("TFormNumber", "NomT", "", "OkBtn");
    Preview();
    ReportGoodsSoldByInvoice("800. Продадени стоки по фактура");
    Done();
    EXPECT_EQ(testkit::PrintedRows(pages_, {"CustL"}), Texts{"Клиент 15 - Бета ООД"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ArticleL"}),
              (Texts{"Стока: E - Ел. мотор", "Стока: усл.№U1 - Монтаж"}));
    EXPECT_EQ(Cells(7),
              (Texts{"1500|бр.|2.00|10.00|20.00|4.00|24.00", "1500||1.00|5.00|5.00|1.00|6.00"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"CustSumSum", "CustSumSumDDS"}), Texts{"25.00|30.00"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"PeriodL"}), Texts{"Период: 01.03.2012-31.03.2012"});
}

// Without a customer the invoice is not asked and every customer's lines print, the euro
// invoice at its rate; the reversed invoice and its reversal are absent.
TEST_P(GoodsSold, ByInvoiceForAll) {
    Period();
    Code("TNDostForm", "NIzpE", "");
    Preview();
    ReportGoodsSoldByInvoice("800. Продадени стоки по фактура");
    Done();
    EXPECT_EQ(testkit::PrintedRows(pages_, {"CustL"}),
              (Texts{"Клиент 15 - Бета ООД", "Клиент 16 - Гама ЕТ", "Клиент 18 - Епсилон"}));
    EXPECT_EQ(Cells(7)[2], "1501|бр.|1.00|19.56|19.56|3.91|23.47");
}

// The invoice is looked up in the register as typed; a register number that is no whole number
// is refused and asked again; then that invoice's lines.
TEST_P(GoodsSold, ByInvoiceNumber) {
    Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST) VALUES ('1500', '15'), ('A7', '15')");
    Period();
    Code("TNDostForm", "NIzpE", "15");
    Code("TFormNumber", "NomT", "A7", "OkBtn");
    Code("TFormNumber", "NomT", "1500", "OkBtn");
    Preview();
    ReportGoodsSoldByInvoice("800. Продадени стоки по фактура");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_EQ(driver_.Messages().size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(driver_.Messages()[0].Text, "Невалиден номер на фактура!");
    EXPECT_EQ(Cells(7).size(), 2u);
}

// 804 for a group: per customer its articles with their share of the quantity; the reversed
// invoice's customer is absent.
TEST_P(GoodsSold, ByCustomerGroupWithGoods) {
    GroupSteps("G1", "", 1);
    ASSERT_NE(pages_, nullptr);
    // Kept for a look at the page.
    report::SavePdf(*pages_, reporttest::OutputDir() + "/goods-sold-by-group.pdf");
    EXPECT_EQ(testkit::PrintedRows(pages_, {"CustL"}),
              (Texts{"Клиент 15 - Бета ООД", "Клиент 16 - Гама ЕТ"}));
    EXPECT_EQ(Cells(8), (Texts{"E|Ел. мотор|2.00|10.00|20.00|4.00|24.00|50.00",
                               "усл.№U1|Монтаж|1.00|5.00|5.00|1.00|6.00|25.00",
                               "E|Ел. мотор|1.00|19.56|19.56|3.91|23.47|25.00"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"CGrCap"}), Texts{"включени в група ТЪРГОВЦИ"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"TotalCustSumSumDDS"}), Texts{"53.47"});
}

// "Само суми": one line of sums per customer, the largest with VAT first.
TEST_P(GoodsSold, ByCustomerGroupSumsOnly) {
    GroupSteps("G1", "", 2);
    EXPECT_TRUE(Cells(8).empty());
    EXPECT_EQ(testkit::PrintedRows(pages_, {"CustL", "CustSumSumDDS"}),
              (Texts{"Клиент 15 - Бета ООД|30.00", "Клиент 16 - Гама ЕТ|23.47"}));
}

TEST_P(GoodsSold, MissingSettingRefused) {
    common::SetNastr(1, 313, 3139, 1, "");
    Period();
    Code("TNDostForm", "NIzpE", "");
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportGoodsSoldByInvoice("800. Продадени стоки по фактура");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Липсва Настойка");
}

PELVA_BOTH_MODES(GoodsSold);

} // namespace goods_sold_test
} // namespace trade
