// The warehouse receipts of posted receipts, purchases and consignment deliveries: one receipt
// per warehouse, the figures of their rows, the receipt of low-value assets, the settings of the
// purchase receipt, the missing document and the router's roads to them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/Reprints.h"
#include "printing/WarehouseLayouts.h"
#include "printing/WarehouseReceiptPrints.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"

namespace printing {
namespace warehouse_receipt_prints_test {

using postedtest::StoredDocument;
using postedtest::StoreDocument;
using postedtest::Values;

// Stores posted documents as database rows, prints them through the warehouse receipt functions
// and checks what reaches the preview. SetUp replaces the preview window with a function that
// copies the form's head, rows and captions, the printed row numbers and the PDF text into a
// Receipt and appends it to receipts_. A test stores a document with Store, calls a print function
// or a road that leads to one, and then reads receipts_ in the order the previews opened. The
// catalogue rows inserted in SetUp supply the names, measures and persons that the expected texts
// rely on.
struct Row {
    int Nomer = 0;
    std::string NoMat, Namemat, Measure;
    // Optional, so that an empty field stays distinct from a figure of 0, which is a valid
    // quantity or price here.
    std::optional<double> Amount, Value, Price;
};

// What one preview showed.
struct Receipt {
    std::string Title, NoSkl, SklName, SklMol, NDoc, DostName;
    std::string Kind, Heading, Vehicle, Transport, Archive;
    // Taken from the dataset, while Numbers is read from the prepared page. Comparing the two
    // shows that the stored and the printed numbering agree.
    std::vector<Row> Rows;
    std::vector<std::string> Numbers; // Nred as printed
    bool PricesShown = true;
    std::string Pdf;
};

// Keeps null apart from 0. The tests read the result with value_or(-1), and as they expect no
// negative figure, a null field fails the comparison even where 0 is expected.
std::optional<double> NumberOf(data::DataSet& ds, const char* field) {
    data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
}

class WarehouseReceiptPrints : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallWarehouseReceiptPrints();
        // Runs in place of a window for each preview. It keeps a pointer to this fixture and fills
        // receipts_ during the print call, so the tests can read the result as soon as that call
        // returns.
        report::SetPreviewWindowFactory([this](ui::Component& form, report::PageSource& source) {
            // The cast is to a reference, so a form of another type throws instead of being
            // recorded as a receipt.
            auto& l = dynamic_cast<TSklRazRUF&>(form);
            Receipt r;
            r.Title = source.Title();
            // The cursor is put on the head row before its fields are read.
            l.SROCDS.First();
            r.NoSkl = l.SROCDS.FieldByName("NoSkl").AsString();
            r.SklName = l.SROCDS.FieldByName("SklName").AsString();
            r.SklMol = l.SROCDS.FieldByName("SklMol").AsString();
            r.NDoc = l.SROCDS.FieldByName("NDoc").AsString();
            r.DostName = l.SROCDS.FieldByName("DostName").AsString();
            r.Kind = l.SRKindL.Caption();
            r.Heading = l.QRLabel1.Caption();
            r.Vehicle = l.MPSCap.Caption();
            r.Transport = l.Prevoz.Caption();
            r.Archive = l.ArhCap.Caption();
            // Prices count as shown only if the price, the value and the total are all enabled.
            // One hidden field is enough to make this false.
            r.PricesShown = l.PriceE.Enabled() && l.ValueE.Enabled() && l.SumSt.Enabled();
            // Walks the rows in dataset order, which keeps the order in which the print function
            // added them.
            for (l.SRCDS.First(); !l.SRCDS.Eof(); l.SRCDS.Next()) {
                data::DataSet& d = l.SRCDS;
                r.Rows.push_back({static_cast<int>(d.FieldByName("Nomer").AsInteger()),
                                  d.FieldByName("NoMat").AsString(),
                                  d.FieldByName("Namemat").AsString(),
                                  d.FieldByName("Measure").AsString(), NumberOf(d, "Amount"),
                                  NumberOf(d, "Value"), NumberOf(d, "Price")});
            }
            const auto pages = source.Prepared();
            // A picture is kept for the first receipt in receipts_. A test that clears the list
            // keeps one again.
            if (receipts_.empty())
                KeepPng(*pages, "warehouse_receipt");
            // The numbers are read from the first page, which the short documents of these tests
            // fit on.
            r.Numbers = Texts(*pages, 0, "Nred");
            // The counter goes into the name, so the receipts of one document are exported as
            // receipt1, receipt2 and so on.
            for (const std::string& p : PdfPages(*pages, "receipt" + std::to_string(++previews_)))
                r.Pdf += p;
            receipts_.push_back(std::move(r));
        });
        common::ClientSession& s = common::CurrentSession();
        // The masks fix how figures look on the page: a quantity of 2 prints as "2.000" and an
        // amount of 40 as "40.00", the texts the settings test searches for.
        s.QuantityMask = "#,##0.000";
        s.AmountMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        s.FirmData["faddr_text"] = "София, ул. Лозе 1";
        s.FirmData["fschet_text"] = "Анна Счетоводна";
        // M3 has no measure on purpose, to show what a row prints when the catalogue has none. OR
        // REPLACE lets SetUp insert the same keys again.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES "
             "('M1', 'Стол дървен', 'БР'), ('M2', 'Маса кръгла', 'КГ'), ('M3', 'Без мярка', '')");
        // A measure has a short and a full name. Purchases print the short one ("бр.") and
        // consignment deliveries the full one ("брой").
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('БР', 'брой', 'бр.'), ('КГ', 'килограм', 'кг')");
        // Entry 77 is a vehicle kept among the warehouses. The purchase test finds its name
        // through the code in the document head.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES "
             "('1', 'Склад Едно', 'Иван Първанов'), ('2', 'Склад Две', 'Мария Втора'), "
             "('77', 'Камион Волво', '')");
        Exec("INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('12', 'Петър "
             "Отговорников')");
    }

    // The head of a purchase (9713) or consignment (9750): rate, date, number and supplier.
    static std::string PurchaseHead(const std::string& rate, int lines = 12,
                                    const std::string& vehicle = {}) {
        // The numbers are positions in the stored text, counted from 0, and lines is how many
        // lines that text has.
        std::vector<std::pair<int, std::string>> v{
            {2, "0000000555"}, {3, "15.12.2026"}, {7, rate}, {9, "Доставчик Бета ООД"}};
        // Position 28 lies beyond the default 12 lines, so a caller that passes a vehicle also
        // passes a larger count, such as 30.
        if (!vehicle.empty())
            v.push_back({28, vehicle});
        return Values(lines, v);
    }
    // A material row of warehouse skl: material, measure, quantity (5) and value (8).
    static std::string Material(const std::string& skl, const std::string& mat,
                                const std::string& qty, const std::string& value, int lines = 12,
                                std::vector<std::pair<int, std::string>> more = {}) {
        // The warehouse, material, measure, quantity and value are added to whatever the caller
        // passed in more, so a test can add positions such as 39 and 41 without repeating the
        // rest.
        more.insert(more.end(), {{0, skl}, {1, mat}, {3, "БР"}, {5, qty}, {8, value}});
        return Values(lines, more);
    }

    // One entry per preview, in the order they opened. It grows over the prints of a test, so a
    // test that checks several documents either clears it or counts on.
    std::vector<Receipt> receipts_;
};

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

TEST_P(WarehouseReceiptPrints, APurchaseGivesOneReceiptPerWarehouseInTheOrderOfItsRows) {
    // The warehouses come as 2, 1, 2. The third row must join the first receipt, giving two
    // receipts with warehouse 2 ahead of 1, not three receipts and not an order by code.
    Store(9713, 345,
          {{97131, PurchaseHead("1")},
           {97132, Material("2", "M1", "3", "30")},
           {97132, Material("1", "M2", "2", "50")},
           {97132, Material("2", "M2", "1", "25")}});
    PrintPurchaseWarehouseReceipt(12, 345, Dec15());
    ASSERT_EQ(receipts_.size(), 2u);
    struct Want {
        const char* NoSkl;
        const char* SklName;
        const char* SklMol;
        std::vector<std::string> Names;
    };
    const Want want[] = {{"2", "2-Склад Две", "Мария Втора", {"Стол дървен", "Маса кръгла"}},
                         {"1", "1-Склад Едно", "Иван Първанов", {"Маса кръгла"}}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Receipt& r = receipts_[i];
        EXPECT_EQ(r.Title, "Складова разписка");
        EXPECT_EQ(r.NoSkl, want[i].NoSkl);
        EXPECT_EQ(r.SklName, want[i].SklName);
        EXPECT_EQ(r.SklMol, want[i].SklMol);
        EXPECT_EQ(r.NDoc, "0000000555");
        EXPECT_EQ(r.DostName, "Доставчик Бета ООД");
        EXPECT_EQ(r.Archive, "Арх.№12-345");
        std::vector<std::string> names, numbers;
        for (const Row& row : r.Rows) {
            names.push_back(row.Namemat);
            numbers.push_back(std::to_string(row.Nomer));
        }
        EXPECT_EQ(names, want[i].Names);
        // Numbering starts from 1 in the second receipt too, although its row is the second one of
        // the document.
        EXPECT_EQ(numbers, r.Numbers);
        EXPECT_EQ(r.Numbers.front(), "1");
        for (const char* t : {"СКЛАДОВА РАЗПИСКА", "0000000555", "15.12.2026", "Доставчик Бета ООД",
                              want[i].SklName, want[i].SklMol, "Пелва Фирма АД",
                              "София, ул. Лозе 1", "Анна Счетоводна"})
            EXPECT_TRUE(Has(r.Pdf, t)) << t << "\n" << r.Pdf;
    }
    // This material was stored for warehouse 2 alone, so finding it here would mean that rows leak
    // from one receipt into the next.
    EXPECT_FALSE(Has(receipts_[1].Pdf, "Стол дървен"));
    EXPECT_TRUE(Has(receipts_[0].Pdf, "бр.")) << receipts_[0].Pdf;
}

// One purchase row of each case: the rate factor, a quantity of 0, the deducted quantity.
TEST_P(WarehouseReceiptPrints, PurchaseRowFigures) {
    // Builds a row with the flag at position 39 and a deducted quantity of 3 at position 41. A row
    // of 39 lines ends at position 38 and has no place for the flag, so it is left out.
    auto weighed = [](const char* flag, int lines, bool deducted) {
        std::vector<std::pair<int, std::string>> more;
        if (lines > 39)
            more.push_back({39, flag});
        if (deducted)
            more.push_back({41, "3"});
        return Material("1", "M1", "10", "100", lines, more);
    };
    struct Case {
        const char* Name;
        std::string Rate, Row;
        double Amount, Value, Price;
    };
    const Case cases[] = {
        {"rate factor", "1.95583", Material("1", "M1", "4", "100"), 4, 195.583, 48.89575},
        {"quantity 0", "1", Material("1", "M1", "0", "100"), 0, 100, 0},
        {"deducted", "1", weighed("True", 42, true), 7, 100, 100.0 / 7},
        {"deducted, 40 lines", "1", weighed("True", 40, false), 10, 100, 10},
        {"not weighed", "1", weighed("False", 42, true), 10, 100, 10},
        {"short row", "1", weighed("True", 39, false), 10, 100, 10},
    };
    // Each case is stored under its own number, so that a print finds one document and not the
    // rows of the case before.
    std::int64_t sar2 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        receipts_.clear();
        // The number is used here unchanged and raised in the print call below, so both calls
        // refer to the same document.
        Store(9713, sar2, {{97131, PurchaseHead(c.Rate)}, {97132, c.Row}});
        PrintPurchaseWarehouseReceipt(12, static_cast<std::int32_t>(sar2++), Dec15());
        ASSERT_EQ(receipts_.size(), 1u);
        ASSERT_EQ(receipts_[0].Rows.size(), 1u);
        const Row& r = receipts_[0].Rows[0];
        EXPECT_NEAR(r.Amount.value_or(-1), c.Amount, 1e-9);
        EXPECT_NEAR(r.Value.value_or(-1), c.Value, 1e-9);
        EXPECT_NEAR(r.Price.value_or(-1), c.Price, 1e-9);
    }
    // A short row or a quantity of 0 must also pass without a message to the user.
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(WarehouseReceiptPrints, PurchaseSettingsVehicleAndHeading) {
    // The two documents differ in the vehicle. "77" is a code in the catalogue and prints with its
    // name, while "СА1234" is not and prints as it was entered.
    Store(9713, 1, {{97131, PurchaseHead("1", 30, "77")}, {97132, Material("1", "M1", "2", "40")}});
    Store(9713, 2,
          {{97131, PurchaseHead("1", 30, "СА1234")}, {97132, Material("1", "M1", "2", "40")}});
    PrintPurchaseWarehouseReceipt(12, 1, Dec15());
    ASSERT_EQ(receipts_.size(), 1u);
    EXPECT_EQ(receipts_[0].Vehicle, "77 Камион Волво");
    EXPECT_TRUE(receipts_[0].PricesShown);
    EXPECT_EQ(receipts_[0].Kind, "за приемане/предаване на МЗ");
    // The price is derived from the row: 40 / 2 = 20.00.
    for (const char* t : {"20.00", "77 Камион Волво"})
        EXPECT_TRUE(Has(receipts_[0].Pdf, t)) << t << "\n" << receipts_[0].Pdf;

    // The settings are written after the first print, so the first receipt shows the layout
    // without them and the second one with them.
    Setting(1, 703, 789, 3009, "True");
    Setting(1, 973, 9713, 57, "ПРИЕМАТЕЛНО-ПРЕДАВАТЕЛЕН ПРОТОКОЛ");
    PrintPurchaseWarehouseReceipt(12, 2, Dec15());
    ASSERT_EQ(receipts_.size(), 2u);
    const Receipt& r = receipts_[1];
    EXPECT_EQ(r.Vehicle, "СА1234");
    EXPECT_FALSE(r.PricesShown);
    EXPECT_EQ(r.Heading, "ПРИЕМАТЕЛНО-ПРЕДАВАТЕЛЕН ПРОТОКОЛ");
    EXPECT_EQ(r.Kind, "");
    // The quantity stays on the page when the prices are hidden. The price 20.00, the value 40.00
    // and the usual heading must all be gone.
    EXPECT_TRUE(Has(r.Pdf, "2.000")) << r.Pdf;
    for (const char* t : {"20.00", "40.00", "СКЛАДОВА РАЗПИСКА"})
        EXPECT_FALSE(Has(r.Pdf, t)) << t << "\n" << r.Pdf;
}

TEST_P(WarehouseReceiptPrints, AReceiptPrintsItsRowsByKindInTheirOrder) {
    // Six rows are stored and four are printed: 3031 is the head, and 9999 is an unknown kind that
    // is skipped. A 3032 row brings its own name and measure, 3033 is plain text, and 3035 gives a
    // code whose name comes from the catalogue.
    Store(303, 7,
          {{3031, Values(13, {{1, "15.12.2026"},
                              {2, "0000000009"},
                              {6, "Доставчик Гама"},
                              {7, "1"},
                              {8, "Склад Едно"},
                              {10, "Иван Първанов"},
                              {12, "Транспорт Бързо ЕООД"}})},
           {3032, Values(6, {{0, "M1"}, {1, "Стол"}, {2, "бр."}, {4, "4"}, {5, "10"}})},
           {3033, "Забележка към доставката"},
           {3035, Values(9, {{2, "M2"}, {7, "0"}, {8, "15"}})},
           {3035, Values(9, {{2, "M3"}, {7, "2"}, {8, "5"}})},
           {9999, "непознат ред"}});
    PrintWarehouseReceipt(2026, 12, 12, 7);
    ASSERT_EQ(receipts_.size(), 1u);
    const Receipt& r = receipts_[0];
    EXPECT_EQ(r.Title, "Складова разписка");
    EXPECT_EQ(r.Kind, "за приемане/предаване на МЗ");
    EXPECT_EQ(r.SklName, "Склад Едно");
    EXPECT_EQ(r.Transport, "Транспорт Бързо ЕООД");
    ASSERT_EQ(r.Rows.size(), 4u);
    EXPECT_EQ(r.Numbers, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(r.Rows[0].Nomer, 1);
    // The price comes from value and quantity: 10 / 4 = 2.5. The last row gives the same with 5 /
    // 2.
    EXPECT_EQ(r.Rows[0].Price.value_or(-1), 2.5);
    EXPECT_EQ(r.Rows[1].Namemat, "Забележка към доставката");
    // A text row has no code but still takes a number, so the rows after it are 3 and 4.
    EXPECT_EQ(r.Rows[1].NoMat, "");
    EXPECT_EQ(r.Rows[1].Nomer, 2);
    // By code: the catalogue's name and first measure; a quantity of 0 prices 0.
    EXPECT_EQ(r.Rows[2].Namemat, "Маса кръгла");
    EXPECT_EQ(r.Rows[2].Measure, "кг");
    EXPECT_EQ(r.Rows[2].Price.value_or(-1), 0);
    // M3 has an empty measure in the catalogue, and the row prints with an empty one instead of
    // being dropped.
    EXPECT_EQ(r.Rows[3].Measure, "");
    EXPECT_EQ(r.Rows[3].Price.value_or(-1), 2.5);
    for (const char* t : {"0000000009", "15.12.2026", "Доставчик Гама", "Транспорт Бързо ЕООД",
                          "Забележка към доставката", "Арх.№12-7"})
        EXPECT_TRUE(Has(r.Pdf, t)) << t << "\n" << r.Pdf;
}

TEST_P(WarehouseReceiptPrints, ALowValueAssetsReceiptNamesThePersonAsTheWarehouse) {
    // "True" at position 13 marks the low-value assets and position 14 holds the person's code,
    // 12. The name found for it replaces both the warehouse and its keeper from positions 8 and
    // 10.
    Store(303, 8,
          {{3031, Values(15, {{2, "0000000010"},
                              {8, "Склад Едно"},
                              {10, "Иван Първанов"},
                              {13, "True"},
                              {14, "12"}})},
           {3032, Values(6, {{0, "M1"}, {1, "Стол"}, {4, "1"}, {5, "10"}})}});
    // A header of 12 lines: no transport text, no low-value assets.
    Store(303, 9, {{3031, Values(12, {{2, "0000000011"}, {8, "Склад Едно"}})}});
    PrintWarehouseReceipt(2026, 12, 12, 8);
    PrintWarehouseReceipt(2026, 12, 12, 9);
    ASSERT_EQ(receipts_.size(), 2u);
    EXPECT_EQ(receipts_[0].Kind, "за приемане на ММП");
    EXPECT_EQ(receipts_[0].SklName, "Петър Отговорников");
    EXPECT_EQ(receipts_[0].SklMol, "Петър Отговорников");
    for (const char* t : {"за приемане на ММП", "Петър Отговорников"})
        EXPECT_TRUE(Has(receipts_[0].Pdf, t)) << t << "\n" << receipts_[0].Pdf;
    // The replaced warehouse name must not remain elsewhere on the page.
    EXPECT_FALSE(Has(receipts_[0].Pdf, "Склад Едно"));
    // Without rows the head still prints.
    EXPECT_EQ(receipts_[1].Kind, "за приемане/предаване на МЗ");
    EXPECT_EQ(receipts_[1].Transport, "");
    EXPECT_TRUE(receipts_[1].Rows.empty());
    EXPECT_TRUE(Has(receipts_[1].Pdf, "0000000011")) << receipts_[1].Pdf;
}

TEST_P(WarehouseReceiptPrints, AConsignmentDeliveryPrintsThroughItsHookPerWarehouse) {
    // The head says rate 2 and the warehouses come as 1, 2, 1. The head is stored as kind 9750 and
    // the rows as 9751, unlike the 97131 and 97132 of a purchase.
    Store(9750, 21,
          {{9750, PurchaseHead("2")},
           {9751, Material("1", "M1", "2", "10")},
           {9751, Material("2", "M2", "0", "10")},
           {9751, Material("1", "M2", "5", "20")}});
    documents::PostedDocument doc;
    doc.Ned = 9750;
    doc.Godina = 2026;
    doc.Mesec = 12;
    doc.Sar1 = 12;
    doc.Sar2 = 21;
    doc.DateText = "15.12.2026";
    // Goes through the general reprint call with a filled document instead of calling the
    // consignment function. Ned 9750 has to lead to these receipts.
    documents::ReprintPostedDocument(doc);
    ASSERT_EQ(receipts_.size(), 2u);
    EXPECT_EQ(receipts_[0].NoSkl, "1");
    ASSERT_EQ(receipts_[0].Rows.size(), 2u);
    // The measure's full name; the rate factor on the value.
    EXPECT_EQ(receipts_[0].Rows[0].Measure, "брой");
    // The stored value of 20 is doubled by the rate to 40, and 40 / 5 gives the price of 8.
    EXPECT_EQ(receipts_[0].Rows[1].Value.value_or(-1), 40);
    EXPECT_EQ(receipts_[0].Rows[1].Price.value_or(-1), 8);
    EXPECT_EQ(receipts_[1].SklName, "2-Склад Две");
    ASSERT_EQ(receipts_[1].Rows.size(), 1u);
    // The row of warehouse 2 has a quantity of 0, so its price is 0 here as well.
    EXPECT_EQ(receipts_[1].Rows[0].Price.value_or(-1), 0);
    EXPECT_EQ(receipts_[1].Numbers, std::vector<std::string>{"1"});
    EXPECT_TRUE(driver_.Messages().empty());

    // Rows without a head row still make a head of their warehouse.
    receipts_.clear();
    Store(9750, 22, {{9751, Material("2", "M1", "2", "10")}});
    PrintConsignmentReceipt(2026, 12, 12, 22, "15.12.2026");
    ASSERT_EQ(receipts_.size(), 1u);
    EXPECT_EQ(receipts_[0].SklName, "2-Склад Две");
    EXPECT_EQ(receipts_[0].NDoc, "");
    ASSERT_EQ(receipts_[0].Rows.size(), 1u);
    // Without a head there is no rate, and the value stays 10 rather than becoming 0.
    EXPECT_EQ(receipts_[0].Rows[0].Value.value_or(-1), 10);
}

TEST_P(WarehouseReceiptPrints, AMissingDocumentSaysSoAndPrintsNothing) {
    Store(9713, 30, {{97131, PurchaseHead("1")}}); // no material row: nothing to print
    const std::vector<std::pair<const char*, std::function<void()>>> prints = {
        {"303", [] { PrintWarehouseReceipt(2026, 12, 12, 404); }},
        {"9713", [] { PrintPurchaseWarehouseReceipt(12, 404, Dec15()); }},
        {"9750", [] { PrintConsignmentReceipt(2026, 12, 12, 404, "15.12.2026"); }},
    };
    // The expected count grows by one per print, so each of them has to add exactly one message of
    // its own.
    int missing = 0;
    for (const auto& [name, print] : prints) {
        SCOPED_TRACE(name);
        print();
        EXPECT_EQ(TimesSaid("Документът не е намерен в SYS_VR!!!"), ++missing);
        EXPECT_TRUE(receipts_.empty());
    }
    // This document has a head but no material, so it gives no receipt. It is not missing either,
    // and the number of messages stays at 3.
    PrintPurchaseWarehouseReceipt(12, 30, Dec15());
    EXPECT_TRUE(receipts_.empty());
    EXPECT_EQ(driver_.Messages().size(), 3u);
}

TEST_P(WarehouseReceiptPrints, TheRouterReachesTheReceipts) {
    Setting(1, 703, 789, 3009, "True");
    // The documents name at most one warehouse each, so they give one receipt apiece and receipts_
    // follows the order of the three calls.
    Store(303, 40, {{3031, Values(12, {{2, "0000000040"}})}});
    Store(9713, 41, {{97131, PurchaseHead("1")}, {97132, Material("1", "M1", "1", "1")}});
    Store(9750, 42, {{9750, PurchaseHead("1")}, {9751, Material("2", "M1", "1", "1")}});
    PrintPostedDocument(303, 0, "", Dec15(), 12, 40);
    PrintPostedDocument(9713, 0, "", Dec15(), 12, 41);
    PrintPostedDocument(9750, 0, "", Dec15(), 12, 42);
    ASSERT_EQ(receipts_.size(), 3u);
    EXPECT_EQ(receipts_[0].NDoc, "0000000040");
    EXPECT_EQ(receipts_[1].NoSkl, "1");
    EXPECT_EQ(receipts_[2].NoSkl, "2");
}

TEST_P(WarehouseReceiptPrints, TheConsignmentReprintByNumberPrintsTheReceipt) {
    Store(9750, 43, {{9750, PurchaseHead("1")}, {9751, Material("1", "M1", "1", "1")}});
    // The register leads from customer 300 and protocol 1 to the document 12-43 stored above. The
    // plain INSERT needs that key to be free.
    Exec("CREATE TABLE IF NOT EXISTS DBKart.ConsiPrt (NCust VARCHAR(20) NOT NULL, NProt "
         "VARCHAR(10) NOT NULL, Godina INTEGER, Mesec INTEGER, Sar1 VARCHAR(10), Sar2 "
         "VARCHAR(10), DateP VARCHAR(10), PRIMARY KEY (NCust, NProt));"
         "INSERT INTO DBKart.ConsiPrt VALUES ('300', '1', 2026, 12, '12', '43', '15.12.2026')");
    // The steps that would ask the user answer at once. The customer "300" and the number "1" form
    // the key of the register row, and the remaining steps confirm or do nothing.
    common::ReportStepHooks steps;
    steps.AskContragent = [](const std::string&, std::string& code) {
        code = "300";
        return true;
    };
    steps.AskCatalogCode = [](std::string& code, const common::CatalogCodeQuery&) {
        code = "1";
        return true;
    };
    steps.ConfirmReportCreation = [] { return true; };
    steps.ReportInfoOpen = [](const std::string&) {};
    steps.ReportInfoAdd = [](const std::string&, const std::string&) {};
    steps.ReportInfoRemoveRows = [](int) {};
    steps.ReportInfoClose = [] {};
    common::SetReportStepHooks(steps);
    ReprintConsignmentProtocolByNumber("Повторен печат на протокол за доставка на консигнация");
    // The hooks are shared beyond this test, so they are emptied before the first ASSERT, which
    // could leave the test early and pass these answers on.
    common::SetReportStepHooks({});
    ASSERT_EQ(receipts_.size(), 1u);
    // The archive number is built from 12 and 43, which shows that the document was found through
    // the register row.
    EXPECT_EQ(receipts_[0].Archive, "Арх.№12-43");
    EXPECT_EQ(receipts_[0].SklName, "1-Склад Едно");
}

// Instantiates the suite, without which its TEST_P bodies would not run.
PELVA_BOTH_MODES(WarehouseReceiptPrints);

} // namespace warehouse_receipt_prints_test
} // namespace printing
