// The comparison sheet of a posted inventory stored straight into the firm's daily array: one
// row per inventory row, rows merged without batches and by group, the shortage and surplus
// figures of the layout and their totals, the empty sheet, the missing document and the router's
// road to it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/InventoryComparisonPrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TfmSravnVedom.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"

namespace printing {
namespace inventory_comparison_print_test {

using layouttest::LayoutTest;

using postedtest::StoredDocument;
using postedtest::StoredRow;
using postedtest::Values;
using Strings = std::vector<std::string>;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The head of an inventory: number, date, warehouse code and name.
std::string Head() {
    return Values(6, {{1, "0000000007"}, {2, "15.12.2026"}, {3, "1"}, {4, "Склад Едно"}});
}

// An inventory row: code, name, measure, found (3), booked (4), value (17), booked value (18)
// when given, the flag (36) when given.
std::string Item(const std::string& code, const std::string& name, const std::string& found,
                 const std::string& booked, const std::string& value,
                 const std::string& bookedValue = {}, const std::string& flag = {}) {
    std::vector<std::pair<int, std::string>> v = {{0, code},  {1, name},   {2, "бр."},
                                                  {3, found}, {4, booked}, {17, value}};
    int lines = 18;
    if (!bookedValue.empty()) {
        v.push_back({18, bookedValue});
        lines = 19;
    }
    if (!flag.empty()) {
        v.push_back({36, flag});
        lines = 37;
    }
    return Values(lines, v);
}

// One row of the sheet as the layout printed it, by component.
using PrintedRow = std::map<std::string, std::string>;

// What one preview showed.
struct Sheet {
    std::string Title, Number, Warehouse, Mol, Archive;
    std::vector<PrintedRow> Rows;
    PrintedRow Totals;
    std::string Pdf;
};

const char* const kRowItems[] = {"NoMat",    "NameMat", "Mesure",       "Amount",
                                 "Price2",   "Price",   "NamerenaSuma", "QRExpr1",
                                 "QRExpr13", "QRExpr6", "IzlishakSuma"};
const char* const kTotalItems[] = {"SumAmount", "SumPrice2", "SumPrice", "SumNamerena",
                                   "QRExpr4",   "QRExpr2",   "QRExpr11", "QRExpr9"};

class InventoryComparisonPrint : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallInventoryComparisonPrint();
        report::SetPreviewWindowFactory([this](ui::Component& form, report::PageSource& source) {
            auto& l = dynamic_cast<TfmSravnVedom&>(form);
            Sheet s;
            s.Title = source.Title();
            s.Number = l.QRLabel37.Caption();
            s.Warehouse = l.QRLabel3.Caption();
            s.Mol = l.QRLabel5.Caption();
            s.Archive = l.ArhNL.Caption();
            const auto pages = source.Prepared();
            const std::size_t n = Texts(*pages, 0, "NoMat").size();
            s.Rows.resize(n);
            for (const char* item : kRowItems) {
                const Strings texts = Texts(*pages, 0, item);
                for (std::size_t i = 0; i < n && i < texts.size(); ++i)
                    s.Rows[i][item] = texts[i];
            }
            for (const char* item : kTotalItems) {
                const Strings texts = Texts(*pages, 0, item);
                s.Totals[item] = texts.empty() ? "(none)" : texts.front();
            }
            if (sheets_.empty())
                KeepPng(*pages, "inventory_comparison");
            for (const std::string& p :
                 PdfPages(*pages, "inventory" + std::to_string(sheets_.size())))
                s.Pdf += p;
            sheets_.push_back(std::move(s));
        });
        common::ClientSession& s = common::CurrentSession();
        s.QuantityMask = "#,##0.000";
        s.AmountMask = "#,##0.00";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        s.FirmData["fschet_text"] = "Анна Счетоводна";
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES "
             "('1', 'Склад Едно', 'Иван Първанов')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, GrCh) VALUES "
             "('M1', 'Стол', '12', '3'), ('M2', 'Маса', '12', '3'), ('M3', 'Шкаф', '12', '4')");
        Exec("INSERT OR REPLACE INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES "
             "('12', '3', 'Столове и маси'), ('12', '4', 'Шкафове')");
    }
    void Store(std::int64_t sar2, std::vector<StoredRow> rows) {
        RoutedPrintTest::Store(313, sar2, std::move(rows));
    }
    void Print(std::int64_t sar2, int kind = 0, int sort = 0) {
        PrintInventoryComparisonSheet(2026, 12, 12, static_cast<std::int32_t>(sar2), kind, sort);
    }

    std::vector<Sheet> sheets_;
};

TEST_P(InventoryComparisonPrint, TheRouterPrintsOneRowPerInventoryRowUnderTheHead) {
    Store(345, {{3131, Head()},
                {3132, Item("A100.1", "Болт", "7", "10", "0", "50")},
                {3199, Values(3, {{0, "непознат ред"}})},
                {3132, Item("A100.2", "Болт", "1", "1", "0")},
                {3132, ""}});
    PrintPostedDocument(313, 0, "", core::EncodeDate(2026, 12, 15), 12, 345);
    ASSERT_EQ(sheets_.size(), 1u);
    const Sheet& s = sheets_[0];
    EXPECT_EQ(s.Title, "Сравнителна ведомост");
    EXPECT_EQ(s.Number, "№0000000007 от 15.12.2026");
    EXPECT_EQ(s.Warehouse, "1 - Склад Едно");
    EXPECT_EQ(s.Mol, "Иван Първанов");
    EXPECT_EQ(s.Archive, "Арх.№12-345");
    ASSERT_EQ(s.Rows.size(), 2u);
    EXPECT_EQ(s.Rows[0].at("NoMat"), "A100.1");
    EXPECT_EQ(s.Rows[1].at("NoMat"), "A100.2");
    // A row without a booked value prints 0 for it.
    EXPECT_EQ(s.Rows[1].at("Price2"), "0.00");
    for (const char* t :
         {"(3-312-740). Сравнителна ведомост за установяване на липси и/или излишъци",
          "№0000000007 от 15.12.2026", "Склад:", "1 - Склад Едно", "Мол:", "Иван Първанов",
          "Търсено", "Намерено", "Липси", "Излишъци", "Количество", "Стойност",
          "Общо :", "Утвърдил:", "Пелва Фирма АД", "Анна Счетоводна", "Арх.№12-345", "Болт"})
        EXPECT_TRUE(Has(s.Pdf, t)) << t;
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(InventoryComparisonPrint, ShortageAndSurplusFigures) {
    struct Case {
        const char* Name;
        std::string Row;
        PrintedRow Want;
    };
    const std::vector<Case> cases = {
        {"shortage",
         Item("S1", "Липсващ", "7", "10", "0", "50"),
         {{"Amount", "10.000"},
          {"Price2", "50.00"},
          {"Price", "7.000"},
          {"NamerenaSuma", "35.00"},
          {"QRExpr1", "3.000"},
          {"QRExpr13", "15.00"},
          {"QRExpr6", "0.000"},
          {"IzlishakSuma", "0.00"}}},
        {"as booked",
         Item("S2", "Точен", "4", "4", "0", "20"),
         {{"NamerenaSuma", "20.00"},
          {"QRExpr1", "0.000"},
          {"QRExpr13", "0.00"},
          {"QRExpr6", "0.000"},
          {"IzlishakSuma", "0.00"}}},
        {"surplus",
         Item("S3", "Излишен", "12", "10", "0", "50"),
         {{"NamerenaSuma", "60.00"},
          {"QRExpr1", "0.000"},
          {"QRExpr6", "2.000"},
          {"IzlishakSuma", "10.00"}}},
        {"flagged",
         Item("S4", "Отбелязан", "3", "1", "22.5", "8", "True"),
         {{"Price2", "0.00"}, {"NamerenaSuma", "22.5"}, {"IzlishakSuma", "22.50"}}},
        {"not booked",
         Item("S5", "Нов", "2", "0", "0", "6"),
         {{"Amount", "0.000"}, {"NamerenaSuma", ""}, {"QRExpr6", "2.000"}, {"IzlishakSuma", ""}}},
    };
    std::vector<StoredRow> rows = {{3131, Head()}};
    for (const Case& c : cases)
        rows.push_back({3132, c.Row});
    Store(400, rows);
    Print(400);
    ASSERT_EQ(sheets_.size(), 1u);
    ASSERT_EQ(sheets_[0].Rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        for (const auto& [item, text] : cases[i].Want)
            EXPECT_EQ(sheets_[0].Rows[i].at(item), text) << item;
    }
    const PrintedRow want = {{"SumAmount", "25.000"}, {"SumPrice2", "126.00"},
                             {"SumPrice", "28.000"},  {"QRExpr4", "3.000"},
                             {"QRExpr2", "15.00"},    {"QRExpr11", "6.000"},
                             {"QRExpr9", "32.50"}};
    for (const auto& [item, text] : want)
        EXPECT_EQ(sheets_[0].Totals.at(item), text) << item;
    EXPECT_TRUE(Has(sheets_[0].Pdf, "15.00"));
}

TEST_P(InventoryComparisonPrint, ASheetWithoutShortagePrintsZeroShortageValue) {
    Store(401, {{3131, Head()}, {3132, Item("S3", "Излишен", "12", "10", "0", "50")}});
    Print(401);
    ASSERT_EQ(sheets_.size(), 1u);
    EXPECT_EQ(sheets_[0].Totals.at("QRExpr4"), "0.000");
    EXPECT_EQ(sheets_[0].Totals.at("QRExpr2"), "0.00");
    EXPECT_EQ(sheets_[0].Totals.at("QRExpr9"), "10.00");
}

TEST_P(InventoryComparisonPrint, WithoutBatchesRowsOfOneCodeMerge) {
    Store(402, {{3131, Head()},
                {3132, Item("B200", "Гайка", "1", "1", "0", "4")},
                {3132, Item("A100.1", "Болт", "2", "3", "1", "30")},
                {3132, Item("A100.2", "Болт партида 2", "4", "5", "2")},
                {3132, Item("C300.1", "Шайба", "1", "1", "7", "5", "True")},
                {3132, Item("C300.2", "Шайба", "1", "1", "0", "5")}});
    Print(402, 2, 0);
    ASSERT_EQ(sheets_.size(), 1u);
    const auto& rows = sheets_[0].Rows;
    ASSERT_EQ(rows.size(), 3u);
    // In the order of the codes.
    EXPECT_EQ(rows[0].at("NoMat"), "A100");
    EXPECT_EQ(rows[1].at("NoMat"), "B200");
    EXPECT_EQ(rows[2].at("NoMat"), "C300");
    EXPECT_EQ(rows[0].at("NameMat"), "Болт");
    EXPECT_EQ(rows[0].at("Price"), "6.000");
    EXPECT_EQ(rows[0].at("Amount"), "8.000");
    // The row without a booked value keeps the other's.
    EXPECT_EQ(rows[0].at("Price2"), "30.00");
    EXPECT_EQ(rows[0].at("QRExpr1"), "2.000");
    // The flagged row stays at 0 and prints its value after merging.
    EXPECT_EQ(rows[2].at("Price2"), "0.00");
    EXPECT_EQ(rows[2].at("NamerenaSuma"), "7");
    EXPECT_EQ(rows[2].at("IzlishakSuma"), "7.00");
}

TEST_P(InventoryComparisonPrint, ByGroupMaterialsOfOneSubgroupMakeOneRow) {
    Store(403, {{3131, Head()},
                {3132, Item("M1.5", "Стол", "1", "2", "0", "20")},
                {3132, Item("M3", "Шкаф", "1", "1", "0", "9")},
                {3132, Item("M2", "Маса", "3", "3", "0", "30")}});
    Print(403, 2, 2);
    ASSERT_EQ(sheets_.size(), 1u);
    const auto& rows = sheets_[0].Rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("NoMat"), "12/3");
    EXPECT_EQ(rows[0].at("NameMat"), "Столове и маси");
    EXPECT_EQ(rows[0].at("Amount"), "5.000");
    EXPECT_EQ(rows[0].at("Price2"), "50.00");
    EXPECT_EQ(rows[1].at("NoMat"), "12/4");
    EXPECT_EQ(rows[1].at("NameMat"), "Шкафове");
    // The sort kind counts only with the print without batches.
    Print(403, 0, 2);
    ASSERT_EQ(sheets_.size(), 2u);
    EXPECT_EQ(sheets_[1].Rows.size(), 3u);
}

TEST_P(InventoryComparisonPrint, AnEmptySheetSaysSoAndStillPreviews) {
    Store(404, {{3131, Head()}, {3132, ""}});
    driver_.OnModal("*", driver_.PressButton("OK"));
    Print(404);
    EXPECT_EQ(TimesSaid("Няма  данни за справката!"), 1);
    ASSERT_EQ(sheets_.size(), 1u);
    EXPECT_TRUE(sheets_[0].Rows.empty());
    EXPECT_TRUE(Has(sheets_[0].Pdf, "1 - Склад Едно"));
    EXPECT_EQ(sheets_[0].Totals.at("QRExpr2"), "0.00");
}

TEST_P(InventoryComparisonPrint, AMissingDocumentSaysSoAndPrintsNothing) {
    Print(405);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Документът не е намерен в SYS_VR!!!");
    EXPECT_TRUE(driver_.Messages()[0].Plain);
    EXPECT_TRUE(sheets_.empty());
}

TEST_P(InventoryComparisonPrint, AQuantityThatIsNotANumberPrintsEmptyWithOneWarning) {
    Store(406, {{3131, Head()},
                {3132, Item("S1", "Стока", "7", "x", "0", "50")},
                {3132, Item("S2", "Стока", "1", "1", "0", "5")}});
    driver_.OnModal("*", driver_.PressButton("OK"));
    Print(406);
    ASSERT_EQ(sheets_.size(), 1u);
    ASSERT_EQ(sheets_[0].Rows.size(), 2u);
    EXPECT_EQ(sheets_[0].Rows[0].at("Amount"), "");
    EXPECT_EQ(sheets_[0].Rows[1].at("Amount"), "1.000");
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_TRUE(Has(driver_.Messages()[0].Text, "ред 2"));
}

PELVA_BOTH_MODES(InventoryComparisonPrint);

} // namespace inventory_comparison_print_test
} // namespace printing
