// The production warehouse papers and the warehouse receipts of a purchase, printed from stored
// documents: what each preview is titled and what its pages say, the rows left out, the stops
// and messages, and the menu wizard that finds a purchase by supplier and invoice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/TFormHelp.h"
#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/ui/TestDriver.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ProductionAndPurchasePrints.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"
#include "reporting/FixedCodeForms.h"
#include "reporting/TSpravkaInfoForm.h"

namespace printing::layouttest {
namespace {

using postedtest::StoredDocument;
using postedtest::StoreDocument;
using postedtest::Values;

constexpr const char* kNoDocument = "Не съществува документ, извикан за отпечатване.";

struct Preview {
    std::string Title, Text;
};

std::string Words(double total) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", total);
    std::string w;
    common::AmountInWords(buf, "1", w);
    return w;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The line of the page that holds part; "" when none does.
std::string LineWith(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos)
        return {};
    const std::size_t from = text.rfind('\n', at);
    const std::size_t to = text.find('\n', at);
    return text.substr(from == std::string::npos ? 0 : from + 1,
                       to == std::string::npos ? std::string::npos : to - from - 1);
}

class WarehousePapers : public layouttest::RoutedPrintTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DBKart.Mrka (Id, Text_Text) VALUES ('1', 'брой'), ('2', 'кг');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES"
            " ('M1', 'Болт М8', '1', '302'), ('M2', 'Брашно', '2', '302'),"
            " ('M3', 'Без сметка', '1', NULL), ('P1', 'Хляб', '1', '303');"
            "INSERT INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('1', 'Централен склад',"
            " 'Иван Складов'), ('2', 'Склад Цех', 'Мария Цехова'), ('3', 'Склад Готова', 'Г');"
            "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Петър Предалов'),"
            " ('8', 'Стоян Получилов');"
            "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех Хлебопроизводство');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Доставчик Алфа'),"
            " ('200', 'Клиент Бета');");
    }
    void SetUp() override {
        RoutedPrintTest::SetUp();
        common::CurrentSession().Nastr_4_802_700_5 = "1";
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            std::string all;
            for (const std::string& p :
                 PdfPages(*source.Prepared(), "paper" + std::to_string(previews.size())))
                all += p;
            previews.push_back({source.Title(), all});
        });
    }

    void Store(int ned, std::int64_t sar2, std::vector<postedtest::StoredRow> rows) {
        RoutedPrintTest::Store(ned, sar2, std::move(rows), 1);
    }

    std::vector<Preview> previews;
};

// ---------------------------------------------------------------- production papers

TEST_P(WarehousePapers, FinishedGoodsAndWarehouseRequestPrintTheirRowsAsWritten) {
    struct Case {
        int Ned, Head, Row;
        void (*Print)(int, int, int, std::int32_t, std::int32_t);
        const char *Title, *Caption, *Handing;
    } cases[] = {
        {381, 3811, 3812, PrintFinishedGoodsWarehousing, "Складова разписка за готова продукция",
         "Заскладяване на готова продукция", "Цех Хлебопроизводство"},
        {391, 3911, 3912, PrintProductionWarehouseRequest,
         "Искане за получаване на материали от склад в склад производство",
         "Искане за получаване на материали от склад в склад производство", "Склад Готова"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ned);
        previews.clear();
        Store(c.Ned, 10,
              {{c.Head, Values(7, {{1, "0000000042"},
                                   {2, "15.12.2026"},
                                   {3, c.Ned == 381 ? "5" : "3"},
                                   {4, "7"},
                                   {5, "1"},
                                   {6, "8"}})},
               {c.Row, Values(8, {{0, "1"},
                                  {1, "P1"},
                                  {2, "Хляб бял"},
                                  {4, "бр."},
                                  {5, "1.25"},
                                  {6, "40"},
                                  {7, "50"}})},
               {c.Row, Values(8, {{0, "2"},
                                  {1, "P2"},
                                  {2, "Питка"},
                                  {4, "бр."},
                                  {5, "0.8"},
                                  {6, "10"},
                                  {7, "8"}})}});
        c.Print(2026, 12, c.Ned, 1, 10);
        ASSERT_EQ(previews.size(), 1u) << driver_.LastMessage();
        const std::string& t = previews[0].Text;
        EXPECT_EQ(previews[0].Title, c.Caption);
        EXPECT_TRUE(Has(t, c.Title)) << t;
        for (const char* part : {"0000000042", "15.12.2026", "Петър Предалов", "Стоян Получилов",
                                 "Централен склад", "Хляб бял", "Питка", "1.25", "50.00"})
            EXPECT_TRUE(Has(t, part)) << part << "\n" << t;
        EXPECT_TRUE(Has(t, c.Handing)) << t;
        EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    }
}

TEST_P(WarehousePapers, ProductionReportPrintsRequestThenWarehousingAsSemiProduct) {
    InstallProductionAndPurchasePrints();
    const std::string head = Values(9, {{0, "15.12.2026"},
                                        {1, "0000000007"},
                                        {2, "1"},
                                        {3, "7"},
                                        {4, "2"},
                                        {5, "8"},
                                        {6, "3"},
                                        {7, "7"},
                                        {8, "0"}});
    auto issued = [](const char* account, const char* mat, const char* kol, const char* st) {
        return Values(17, {{9, account}, {11, mat}, {15, kol}, {16, st}});
    };
    Store(362, 20,
          {{3621, head},
           {3623, issued("302", "M1", "4", "10")},
           {3623, issued("601", "M1", "9", "99")}, // another account: left out
           {3623, issued("302", "M2", "0", "5")},
           {3622, Values(8, {{1, "P1"}, {5, "8"}, {7, "12"}})}});
    PrintPostedDocument(362, 1, "0000000007", core::EncodeDate(2026, 12, 15), 1, 20);
    ASSERT_EQ(previews.size(), 2u) << driver_.LastMessage();

    const Preview& request = previews[0];
    EXPECT_EQ(request.Title, "Искане за получаване на материали от склад в производството "
                             "(за ПОЛУФАБРИКАТ)");
    EXPECT_TRUE(Has(request.Text, "(за ПОЛУФАБРИКАТ)")) << request.Text;
    EXPECT_FALSE(Has(request.Text, "99.00")) << request.Text;
    // Rows numbered 1 and 2, price value ÷ quantity, and 0 for a quantity of 0.
    const std::string bolt = LineWith(request.Text, "Болт М8");
    EXPECT_TRUE(Has(bolt, "2.50")) << bolt;
    EXPECT_EQ(bolt.substr(bolt.find_first_not_of(' '), 2), "1 ") << bolt;
    const std::string flour = LineWith(request.Text, "Брашно");
    EXPECT_EQ(flour.substr(flour.find_first_not_of(' '), 2), "2 ") << flour;
    EXPECT_TRUE(Has(flour, "кг")) << flour;
    EXPECT_TRUE(Has(flour, "0.00")) << flour;
    EXPECT_TRUE(Has(request.Text, "Централен склад")) << request.Text;

    const Preview& warehousing = previews[1];
    EXPECT_EQ(warehousing.Title, "Заскладяване на готова продукция с отчет за производство "
                                 "(като ПОЛУФАБРИКАТ)");
    const std::string bread = LineWith(warehousing.Text, "Хляб");
    EXPECT_TRUE(Has(bread, "1.50")) << bread;
    EXPECT_TRUE(Has(bread, "12.00")) << bread;
    EXPECT_TRUE(Has(warehousing.Text, "Склад Готова")) << warehousing.Text;
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(WarehousePapers, ProductFlagOtherThanZeroPrintsTheProductTitles) {
    Store(362, 21,
          {{3621, Values(9, {{1, "8"}, {8, "1"}})},
           {3623, Values(17, {{9, "302"}, {11, "M1"}, {15, "1"}, {16, "1"}})},
           {3622, Values(8, {{1, "P1"}, {5, "1"}, {7, "1"}})}});
    PrintProductionMaterialRequest(2026, 12, 362, 1, 21);
    PrintWarehousingWithProductionReport(2026, 12, 362, 1, 21);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(Has(previews[0].Title, "(за ИЗДЕЛИЕ)"));
    EXPECT_TRUE(Has(previews[1].Title, "(като ИЗДЕЛИЕ)"));
}

TEST_P(WarehousePapers, MaterialWithoutIssueAccountStopsTheRequest) {
    Store(362, 22,
          {{3621, Values(9, {{1, "9"}, {8, "0"}})},
           {3623, Values(17, {{9, "302"}, {11, "M1"}, {15, "1"}, {16, "1"}})},
           {3623, Values(17, {{9, "302"}, {11, "M3"}, {15, "1"}, {16, "1"}})}});
    PrintProductionMaterialRequest(2026, 12, 362, 1, 22);
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ - грешите: Не е посочена сметка за изписване на материала!");
}

TEST_P(WarehousePapers, MissingDocumentSaysSoAndPrintsNothing) {
    PrintFinishedGoodsWarehousing(2026, 12, 381, 9, 9);
    PrintProductionMaterialRequest(2026, 12, 362, 9, 9);
    PrintPurchaseGoodsReceipt(725, 9, 9, core::EncodeDate(2026, 12, 15));
    EXPECT_TRUE(previews.empty());
    ASSERT_EQ(driver_.Messages().size(), 3u);
    for (const auto& m : driver_.Messages())
        EXPECT_EQ(m.Text, kNoDocument);
}

// ---------------------------------------------------------------- purchase receipts

// The purchase head (kind 10) in the currency at the rate.
std::string PurchaseHead(const char* currency = "1", const char* rate = "1") {
    return Values(15, {{0, "15.12.2026"},
                       {1, "123"},
                       {2, "A"},
                       {3, currency},
                       {4, rate},
                       {7, "100"},
                       {8, "Доставчик Алфа"},
                       {10, "гр. Русе"},
                       {14, "Георги Доставчиков"}});
}
std::string Kind11(const char* skl, const char* mat, const char* kol, const char* value,
                   const char* doc = "0000000555") {
    return Values(20, {{1, skl}, {2, mat}, {6, kol}, {18, value}, {19, doc}});
}

TEST_P(WarehousePapers, PurchaseOverTwoWarehousesGivesOneReceiptEach) {
    Store(725, 30,
          {{10, PurchaseHead()},
           {11, Kind11("1", "M1", "4", "10")},
           {11, Kind11("2", "M2", "3", "7.5")},
           {25, Values(30, {{1, "1"}, {2, "M2"}, {6, "3"}, {8, "2.2"}, {10, "6"}})},
           {11, Kind11("1", "P1", "0", "5")}});
    PrintPurchaseGoodsReceipt(725, 1, 30, core::EncodeDate(2026, 12, 15));
    ASSERT_EQ(previews.size(), 2u) << driver_.LastMessage();
    for (const Preview& p : previews) {
        EXPECT_EQ(p.Title, "Складова разписка за приход на закупени стоки");
        for (const char* part : {"123/A", "15.12.2026", "Доставчик Алфа", "гр. Русе", "1-30"})
            EXPECT_TRUE(Has(p.Text, part)) << part << "\n" << p.Text;
    }
    const std::string& first = previews[0].Text;
    EXPECT_TRUE(Has(first, "Централен склад")) << first;
    EXPECT_TRUE(Has(first, "Иван Складов")) << first;
    EXPECT_FALSE(Has(first, "Склад Цех")) << first;
    EXPECT_TRUE(Has(first, Words(21))) << first;
    EXPECT_TRUE(Has(first, "0000000555")) << first; // the last row's document number
    // The kind-25 row prints its written price, not 6 ÷ 3.
    const std::string flour = LineWith(first, "Брашно");
    EXPECT_TRUE(Has(flour, "2.20")) << flour;
    EXPECT_EQ(flour.substr(flour.find_first_not_of(' '), 2), "2 ") << flour;
    // A quantity of 0 gives no price (the layout prints it as 0), never a division error.
    const std::string bread = LineWith(first, "Хляб");
    EXPECT_EQ(bread.substr(bread.find_first_not_of(' '), 2), "3 ") << bread;
    EXPECT_FALSE(Has(bread, "inf")) << bread;
    EXPECT_FALSE(Has(bread, "nan")) << bread;
    EXPECT_TRUE(Has(bread, "5.00")) << bread;

    const std::string& second = previews[1].Text;
    EXPECT_TRUE(Has(second, "Склад Цех")) << second;
    EXPECT_TRUE(Has(second, "Мария Цехова")) << second;
    EXPECT_FALSE(Has(second, "Болт")) << second;
    const std::string row = LineWith(second, "Брашно");
    EXPECT_EQ(row.substr(row.find_first_not_of(' '), 2), "1 ") << row;
    EXPECT_TRUE(Has(row, "2.50")) << row;
    EXPECT_TRUE(Has(second, Words(7.5))) << second;
}

TEST_P(WarehousePapers, ForeignCurrencyRowsAreConvertedAndRoundedUp) {
    struct Case {
        double Value;
        const char* Currency;
        double Rate, Expected;
    } cases[] = {
        {10, "1", 1.95583, 10},      // the local currency stays
        {10, "2", 1.95583, 19.56},   // 19.5583 rounded up
        {1, "2", 1.95583, 1.96},     // 1.95583 rounded up
        {10, " 1 ", 1.95583, 10},    // the code read as a number
        {10, "", 1.95583, 10},       // no currency: as written
        {-10, "2", 1.95583, -19.55}, // up is towards plus infinity
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConvertRowValueToLocal(c.Value, c.Currency, c.Rate), c.Expected)
            << c.Value << " " << c.Currency;

    Store(725, 31, {{10, PurchaseHead("2", "1.95583")}, {11, Kind11("1", "M1", "2", "10")}});
    PrintPurchaseGoodsReceipt(725, 1, 31, core::EncodeDate(2026, 12, 15));
    ASSERT_EQ(previews.size(), 1u);
    const std::string bolt = LineWith(previews[0].Text, "Болт");
    EXPECT_TRUE(Has(bolt, "19.56")) << bolt;
    EXPECT_TRUE(Has(bolt, "9.78")) << bolt;
    EXPECT_TRUE(Has(previews[0].Text, Words(19.56))) << previews[0].Text;
}

TEST_P(WarehousePapers, SettingsHidePricesShowTheIsoTextAndTheKindOfProtocolRows) {
    common::SetNastr(1, 703, 789, 302, "True");
    common::SetNastr(900, 725, 1, 1, "ISO 9001 Ф-725");
    common::SetNastr(1, 973, 9713, 57, "за приход по протокол");
    Store(725, 32,
          {{10, PurchaseHead()},
           {97151, Values(23, {{0, "1"}, {1, "M1"}, {5, "6"}, {8, "12.34"}, {22, "P-77"}})}});
    PrintPurchaseGoodsReceipt(725, 1, 32, core::EncodeDate(2026, 12, 15));
    ASSERT_EQ(previews.size(), 1u);
    const std::string& t = previews[0].Text;
    EXPECT_EQ(previews[0].Title, "Складова разписка за приход по протокол");
    EXPECT_TRUE(Has(t, "ISO 9001 Ф-725")) << t;
    EXPECT_TRUE(Has(t, "P-77")) << t;
    const std::string bolt = LineWith(t, "Болт");
    EXPECT_TRUE(Has(bolt, "6")) << bolt;
    EXPECT_FALSE(Has(t, "12.34")) << t;
    EXPECT_FALSE(Has(t, "2.06")) << t;
    EXPECT_FALSE(Has(t, Words(12.34))) << t;
}

// ---------------------------------------------------------------- the menu wizard

TEST_P(WarehousePapers, MenuWizardFindsThePurchaseBySupplierAndInvoice) {
    InstallProductionAndPurchasePrints();
    // Posted in November, invoice dated in October.
    StoredDocument d;
    d.Ned = 725;
    d.Sar1 = 1;
    d.Sar2 = 40;
    d.Mesec = 11;
    d.DataSch = "2026-11-03";
    d.Rows = {{10, PurchaseHead()}, {11, Kind11("1", "M1", "2", "10")}};
    StoreDocument(Server(), d);
    Exec("INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, Osnova, DDS, ObSuma, Godina, Mesec,"
         " Sar1, Sar2) VALUES ('100', '123', '2026-10-30', 10, 2, 12, 2026, 11, 1, 40),"
         " ('100', '124', '2026-10-31', 1, 0.2, 1.2, 2026, 11, 1, 41);");

    const features::FeatureProcedure* run =
        features::FindFeatureProcedure("PrintReceiptsByPurchaseInvoice");
    ASSERT_NE(run, nullptr);
    std::vector<std::string> steps;
    auto supplier = [&](const char* code) {
        driver_.OnModal("TNDostForm", [&, code](ui::Form& f) {
            auto& s = static_cast<reporting::TNDostForm&>(f);
            steps.push_back("supplier " + s.NDostL.Caption());
            EXPECT_FALSE(s.BackBtn.Enabled());
            driver_.SetText(s.NIzpE, code);
            driver_.Click(s.BitBtn1);
        });
    };
    // The supplier's list offers only suppliers with purchase invoices.
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        auto& s = static_cast<reporting::TNDostForm&>(f);
        driver_.PressKey(f, ui::VK_F10);
        driver_.SetText(s.NIzpE, "100");
        driver_.Click(s.BitBtn1);
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 1);
        EXPECT_TRUE(w.CDSHelp.Locate("KF", {data::Value("100")}, {}));
        driver_.Click(w.OkBtn);
    });
    // "Назад" on the invoice step returns to the supplier.
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        steps.push_back("invoice back");
        driver_.Click(*f.FindControl("BackBtn"));
    });
    supplier("100");
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        steps.push_back("invoice");
        // Its list holds the supplier's invoices.
        driver_.PressKey(f, ui::VK_F10);
        driver_.SetText(*f.FindControl("Edit1"), "123");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 2);
        f.SetModalResult(ui::mrCancel);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        steps.push_back("confirm");
        auto* info = reporting::ReportInfoWindow();
        EXPECT_NE(info, nullptr);
        if (info) {
            EXPECT_EQ(info->SpravkaTitle.Caption(),
                      "Отпечатване на складови разписки по фактура-покупка");
            EXPECT_EQ(info->InfoSG.RowCount(), 2);
        }
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    features::FeatureCall call;
    (*run)(call);
    EXPECT_EQ(steps, (std::vector<std::string>{"invoice back", "supplier N Доставчик", "invoice",
                                               "confirm"}));
    ASSERT_EQ(previews.size(), 1u) << driver_.LastMessage();
    EXPECT_TRUE(Has(previews[0].Text, "Болт М8")) << previews[0].Text;
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(WarehousePapers, MenuWizardUnknownInvoiceSaysSo) {
    InstallProductionAndPurchasePrints();
    Exec("INSERT INTO DBSys.F_Dost (NDost, NDoc, Godina, Mesec, Sar1, Sar2) VALUES"
         " ('100', '123', 2026, 12, 1, 50);");
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        auto& s = static_cast<reporting::TNDostForm&>(f);
        driver_.SetText(s.NIzpE, "100");
        driver_.Click(s.BitBtn1);
    });
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "123' OR '1'='1");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    PrintReceiptsByPurchaseInvoice();
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура - покупка!");
}

PELVA_BOTH_MODES(WarehousePapers);

} // namespace
} // namespace printing::layouttest
