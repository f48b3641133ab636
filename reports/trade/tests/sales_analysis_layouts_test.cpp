// The layouts of the analyses' lists, the fuel report and the movement card walked with long
// values (no text over another), and their own rules: the ranks restarting per block, the
// article's total only under two or more rows, the supplier of an opening balance, the issue at
// sale value of a transfer, and a fuel report without rows printing nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Form.h"
#include "reports/trade/goods/TRazrezSprUpiF.h"
#include "reports/trade/sales/SalesAnalysisLayouts.h"
#include "reports/trade/sales/SalesProfitLayouts.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace sales_analysis_layouts_test {

using Texts = std::vector<std::string>;

// 150 capital W's, a wide letter, so a box that merely clips or grows by luck with ordinary names
// is put under strain. The length stays under the 200 characters Table gives its text fields, and
// the value holds no quote, so SetUp can splice it straight into SQL literals.
const std::string kLong(150, 'W');

// A table of text fields and number fields, one row per vector of values (texts first).
std::unique_ptr<data::MemTable> Table(const Texts& texts, const Texts& numbers,
                                      const std::vector<std::vector<data::Value>>& rows) {
    // The column order is the contract with the callers: first the names in texts, then those in
    // numbers, in the order given. AppendRecord takes its values by position, so with texts
    // {"Cust"} and numbers {"Sum"} a row has to read {"7", 10.0}. The fields are defined before
    // CreateDataSet and the records come after it.
    auto t = std::make_unique<data::MemTable>();
    for (const auto& f : texts)
        t->AddFieldDef(f, data::FieldType::String, 200);
    for (const auto& f : numbers)
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& r : rows)
        t->AppendRecord(r);
    return t;
}

// Fixture of the layout tests: it fills the session's masks and firm data and the catalogue the
// forms print from. The tests then give a form its rows, let Walk prepare the pages and read the
// printed texts back by the name of the report object.
class SalesAnalysisLayouts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The expected texts below depend on these masks: a quantity of 9 reads "9.000", an amount
        // of 18 reads "18.00".
        s.QuantityMask = "#,##0.000";
        s.AmountMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        s.FirmData["f_text"] = kLong;
        s.FirmData["f_tel"] = kLong;
        // The lookup is registered by its address and belongs to the fixture, so TearDown has to
        // unregister it before the fixture goes away.
        common::SetCatalogLookup(&lookup_);
        // The keys 7, 1, M1 and 5 are the ones the rows of the long-value tests carry, so a name
        // taken from the catalogue is as long as a value taken from the row itself.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('7', '" + kLong +
             "');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой', "
             "'" +
             kLong +
             "');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('M1', '" +
             kLong +
             "', '1');"
             "INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', '" +
             kLong + "')");
    }
    void TearDown() override {
        // Clears the global pointer while lookup_ still exists; left in place, it would dangle
        // into the next test.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The layout's pages; no text crosses another.
    std::shared_ptr<report::PreparedPages> Walk(report::Report& r, const char* what) {
        // An overlap is reported with EXPECT, not ASSERT, so the pages are still returned and the
        // caller's own checks run as well. The expected value is an empty list, which makes a
        // failure print the overlapping texts along with the form's name.
        auto pages = r.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), Texts{}) << what;
        return pages;
    }
    // Gives the texts printed by one named object over all the pages, in a list that the tests
    // compare as a whole, so a missing or an extra print fails too.
    static Texts Printed(const std::shared_ptr<report::PreparedPages>& pages,
                         const std::string& name) {
        return testkit::PrintedTexts(*pages, name);
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(SalesAnalysisLayouts, LongValuesStayInTheirBoxes) {
    // Nine digits before the point make a wide number, and .125 is exact in binary, so the
    // rounding to two decimals starts from a true half: 123456789.125 prints as 123 456 789.13.
    const double big = 123456789.125;
    {
        auto f = ui::MakeOwned<TDocOpisFrm>();
        // The table is a temporary that dies at the end of this statement, before Walk prepares
        // the pages. SetRows therefore has to take over what it needs; a form that kept a
        // reference to the table would read freed memory in Prepare.
        f->SetRows(*Table(
            {"NED", "Description", "CustID", "CustName", "StopOp", "Sar1", "Sar2", "MDS_Text",
             "NDoc", "DataSch"},
            {"ST"}, {{kLong, kLong, kLong, kLong, kLong, kLong, kLong, kLong, kLong, kLong, big}}));
        for (auto* l : {&f->SprNum, &f->Period, &f->UsrNam, &f->DocCap, &f->Cnt})
            l->SetCaption(kLong);
        const auto pages = Walk(f->R833, "TDocOpisFrm");
        // With a single row the total equals that row's ST, so this also pins the rounding and the
        // grouping of thousands.
        EXPECT_EQ(Printed(pages, "SumST"), Texts{"123 456 789.13"});
    }
    {
        auto f = ui::MakeOwned<TZUQSaleCust>();
        // Cust is 7, the customer that SetUp stores under the long name.
        f->SetLines(*Table({"Cust", "Nfakt", "God", "Mes"}, {"Sum", "DDS", "SUMDDS", "Cost"},
                           {{"7", kLong, "2026", "12", big, big, big, big}}));
        f->Period.SetCaption(kLong);
        Walk(f->R833, "TZUQSaleCust");
    }
    {
        auto f = ui::MakeOwned<TSprGorivo>();
        f->SetRows(*Table({"Zveno", "Car"},
                          {"BegKol", "BegSum", "Kol1", "Sum1", "Kol2", "Sum2", "Kol3", "Sum3",
                           "EndKol", "EndSum"},
                          {{kLong, kLong, big, big, big, big, big, big, big, big, big, big}}));
        f->Period.SetCaption(kLong);
        Walk(f->R833, "TSprGorivo");
    }
    {
        auto f = ui::MakeOwned<TPriceAnalizeFrm>();
        // OldID and GRP1 hold M1 and 5, keys of long-named catalogue cards, while ID and Grp2
        // carry the long text themselves.
        f->SetRows(*Table({"ID", "OldID", "GRP1", "Grp2"},
                          {"MinCen", "MinKol", "MaxCen", "MaxKol", "SrCen", "SRKol"},
                          {{kLong, "M1", "5", kLong, big, big, big, big, big, big}}));
        f->Period.SetCaption(kLong);
        Walk(f->R833, "TPriceAnalizeFrm");
    }
    {
        auto f = ui::MakeOwned<TStockChartFrm>();
        f->SetRows(*Table({"ID", "OldID", "GRP1", "Grp2", "Grp3"}, {"Kol", "Suma"},
                          {{kLong, "M1", kLong, kLong, kLong, big, big}}));
        f->Period.SetCaption(kLong);
        Walk(f->R833, "TStockChartFrm");
    }
    {
        auto f = ui::MakeOwned<TCustChartFrm>();
        f->SetRows(
            *Table({"GRP1", "Grp2", "Grp3"}, {"Suma", "MinKol"}, {{"7", "5", kLong, big, big}}));
        f->Period.SetCaption(kLong);
        Walk(f->R833, "TCustChartFrm");
    }
    {
        auto f = ui::MakeOwned<TZUQNal>();
        // Two rows of one article, the second without a customer, so the article's total and the
        // opening balance text are laid out among the long values as well.
        f->SetRows(*Table({"Sklad", "Grupa", "Podgr", "NoMat", "Miasto", "NameMat", "Cust"},
                          {"Amount", "Value"},
                          {{"1", "5", kLong, kLong, "", "M1", "7", big, big},
                           {"1", "5", kLong, kLong, "", "M1", "", big, big}}));
        f->period.SetCaption(kLong);
        Walk(f->R833, "TZUQNal");
    }
    {
        auto f = ui::MakeOwned<TLKDvij_Frm>();
        // One row filled on both the Dt and the Kt side, so the columns of receipts and of issues
        // are all occupied at once.
        f->SetRows(*Table({"An1", "SklName", "NDoc", "DataSch", "Ned", "An2", "MatName", "MrName"},
                          {"KolDt", "SumDt", "KolKt", "SumKt", "Prc"},
                          {{kLong, kLong, kLong, "31.12.2026", "789", kLong, kLong, kLong, big, big,
                            big, big, big}}));
        f->PerCap.SetCaption(kLong);
        Walk(f->R833, "TLKDvij_Frm");
    }
}

// The profit, turnover and UPI layouts with long values.
TEST_P(SalesAnalysisLayouts, ProfitLayoutsKeepLongValuesInTheirBoxes) {
    const double big = 123456789.125;
    // The layout is walked both ways, since the flag handed to SetRows may change which boxes are
    // printed.
    for (const bool perArticle : {false, true}) {
        auto f = ui::MakeOwned<TPRentabilnost>();
        f->SetRows(*Table({"An2Full", "An2", "ImeIzdelie", "Mqrka"}, {"KPr", "KRz", "Pr"},
                          {{kLong, kLong, kLong, kLong, big, big, 100.0}}),
                   perArticle);
        f->OTData.SetCaption("От дата " + kLong);
        f->DoData.SetCaption("До дата " + kLong);
        Walk(f->R833, "TPRentabilnost");
    }
    {
        auto f = ui::MakeOwned<TPrnSprProdOboroti_Frm>();
        // Built by hand because Table makes only text and number fields, and Data has to be a
        // date.
        auto rows = std::make_unique<data::MemTable>();
        rows->AddFieldDef("Data", data::FieldType::Date);
        for (const char* n : {"Br", "Suma1", "Suma2", "OtsSum"})
            rows->AddFieldDef(n, data::FieldType::Float);
        rows->CreateDataSet();
        rows->AppendRecord({data::Value(core::EncodeDate(2026, 3, 1)), big, big, big, big});
        f->SetRows(*rows);
        f->ODays = 31;
        f->SM1 = f->Sm2 = big;
        f->Period.SetCaption(kLong);
        f->SklCap.SetCaption(kLong);
        f->PathL.SetCaption("(3-320)." + kLong);
        Walk(f->R833, "TPrnSprProdOboroti_Frm");
    }
    // The same row goes through both settings of the flag, each on a new form.
    for (const bool byExpense : {false, true}) {
        auto f = ui::MakeOwned<TRazrezSprUpiF>();
        f->SetRows(*Table({"kod", "ImeMat", "Razh", "ImeRazh"},
                          {"NachSt", "PrSt", "RazSt", "EndSt", "NachK", "PrK", "RazK", "EndK"},
                          {{kLong, kLong, kLong, kLong, big, big, big, big, big, big, big, big}}),
                   byExpense);
        f->GodL.SetCaption(kLong);
        Walk(f->R833, "TRazrezSprUpiF");
    }
}

// The ranks restart in each group and subgroup block; with ChartVid 1 they run through.
TEST_P(SalesAnalysisLayouts, CustomerRanksRestartPerBlock) {
    // The blocks are the pairs of Grp2 and Grp3: 5/1 twice, then 5/2, then 6/2. The third row
    // changes just Grp3 and the fourth just Grp2, so a restart is tested at each of the two
    // levels.
    const auto rows = Table({"GRP1", "Grp2", "Grp3"}, {"Suma", "MinKol"},
                            {{"7", "5", "1", 30.0, 1.0},
                             {"8", "5", "1", 20.0, 0.0},
                             {"7", "5", "2", 10.0, 0.0},
                             {"9", "6", "2", 5.0, 2.0}});
    for (const int vid : {0, 1}) {
        auto f = ui::MakeOwned<TCustChartFrm>();
        f->ChartVid = vid;
        // One table serves both passes, while each pass gets its own form, so no rank is carried
        // over from the pass before.
        f->SetRows(*rows);
        const auto pages = Walk(f->R833, "TCustChartFrm");
        EXPECT_EQ(Printed(pages, "ColText1"),
                  vid == 1 ? (Texts{"1", "2", "3", "4"}) : (Texts{"1", "2", "1", "1"}));
        // The totals do not depend on ChartVid: 30 + 20 + 10 + 5 = 65 and 1 + 0 + 0 + 2 = 3.
        EXPECT_EQ(Printed(pages, "TotalSum4"), Texts{"65.00"});
        EXPECT_EQ(Printed(pages, "TotalSum5"), Texts{"3.00"});
    }
}

// The article's total prints under two or more supplier rows only; a row without a supplier is
// the opening balance.
TEST_P(SalesAnalysisLayouts, StockBySupplierTotalsOnlyArticlesOfSeveralRows) {
    auto f = ui::MakeOwned<TZUQNal>();
    // Article A has two rows and B has one. A is totalled as 10 + 20 = 30, and B's 40 gets no
    // total, so ArticleSum7 prints once.
    f->SetRows(*Table({"Sklad", "Grupa", "Podgr", "NoMat", "Miasto", "NameMat", "Cust"},
                      {"Amount", "Value"},
                      {{"1", "5", "1", "A", "1", "A", "7", 1.0, 10.0},
                       {"1", "5", "1", "A", "2", "A", "", 2.0, 20.0},
                       {"1", "5", "1", "B", "1", "B", "7", 4.0, 40.0}}));
    const auto pages = Walk(f->R833, "TZUQNal");
    EXPECT_EQ(Printed(pages, "ArticleSum7"), Texts{"30.00"});
    // Index 1 is the second row, the one with an empty Cust. The text has to match the layout's
    // literal character for character.
    EXPECT_EQ(Printed(pages, "ColText4")[1], "Начaлно салдо при внедриаване");
}

// A transfer without a sale price adds nothing to the warehouse's sale value; another row
// without one adds its issue cost.
TEST_P(SalesAnalysisLayouts, MovementCardSaleValueOfIssues) {
    // The arguments are the document's code, the sale price, the quantity and the issue cost. Code
    // 301 without a price gives 0, 302 without one falls back to the cost of 8, and with a price
    // of 5 the cost is ignored: 5 × 2 = 10.
    EXPECT_DOUBLE_EQ(IssueAtSaleValue(301, 0, 2, 8), 0);
    EXPECT_DOUBLE_EQ(IssueAtSaleValue(302, 0, 2, 8), 8);
    EXPECT_DOUBLE_EQ(IssueAtSaleValue(302, 5, 2, 8), 10);
    EXPECT_DOUBLE_EQ(IssueAtSaleValue(302, 0, 0, 0), 0);
    auto f = ui::MakeOwned<TLKDvij_Frm>();
    // Three documents of one article: the transfer 301 issues 2 at a cost of 8, 302 issues 1 at a
    // cost of 6, and 303 receives 4 for 12. Neither issue has a sale price.
    f->SetRows(*Table(
        {"An1", "SklName", "NDoc", "DataSch", "Ned", "An2", "MatName", "MrName"},
        {"KolDt", "SumDt", "KolKt", "SumKt", "Prc"},
        {{"1", "Склад", "1", "01.03.2026", "301", "A", "А", "бр.", 0.0, 0.0, 2.0, 8.0, 0.0},
         {"1", "Склад", "2", "02.03.2026", "302", "A", "А", "бр.", 0.0, 0.0, 1.0, 6.0, 0.0},
         {"1", "Склад", "3", "03.03.2026", "303", "A", "А", "бр.", 4.0, 12.0, 0.0, 0.0, 5.0}}));
    const auto pages = Walk(f->R833, "TLKDvij_Frm");
    // The transfer adds 0 and the 302 row its cost of 6.
    EXPECT_EQ(Printed(pages, "PrSum"), Texts{"6.00"});
    EXPECT_EQ(Printed(pages, "StoreSum11"), Texts{"20.00"});
    // The receipt's issue columns print blank, the transfer's sale price too.
    EXPECT_EQ(Printed(pages, "ColText15"), (Texts{"4.00", "6.00", ""}));
    // The price of the receipt is 12 / 4 = 3; the two issues leave this column blank. In ColText15
    // above it is the other way round: 8 / 2 = 4 and 6 / 1 = 6.
    EXPECT_EQ(Printed(pages, "ColText8"), (Texts{"", "", "3.00"}));
}

// One form is used for both halves: first with no rows, then with a single row whose unit 99 has
// no name in the catalogue.
TEST_P(SalesAnalysisLayouts, FuelWithoutRowsPrintsNothingAndAnUnknownUnitNoName) {
    auto f = ui::MakeOwned<TSprGorivo>();
    const Texts fields{"BegKol", "BegSum", "Kol1", "Sum1",   "Kol2",
                       "Sum2",   "Kol3",   "Sum3", "EndKol", "EndSum"};
    // The rows are empty but the fields are defined, so the layout can still find its columns by
    // name.
    f->SetRows(*Table({"Zveno", "Car"}, fields, {}));
    EXPECT_EQ(Printed(f->R833.Prepare(), "ColText1"), Texts{});
    f->SetRows(*Table({"Zveno", "Car"}, fields,
                      {{"99", "CA1234", 10.0, 20.0, 1.0, 2.0, 3.0, 6.0, 0.0, 0.0, 5.0, 10.0}}));
    // The second SetRows replaces the empty table, and the form is prepared afresh.
    const auto pages = Walk(f->R833, "TSprGorivo");
    EXPECT_EQ(Printed(pages, "ZvenoL"), Texts{"99"});
    EXPECT_EQ(Printed(pages, "ZvenoName"), Texts{""});
    // Consumed: 4 loaded + 10 at the start - 5 at the end.
    EXPECT_EQ(Printed(pages, "ColText14"), Texts{"9.000"});
    // The amounts follow the quantities: 2 + 6 + 0 loaded, plus 20 at the start, less 10 at the
    // end, is 18.
    EXPECT_EQ(Printed(pages, "ColText15"), Texts{"18.00"});
}

// The TEST_P bodies above run only for an instantiated suite, so this line has to stay with them.
PELVA_BOTH_MODES(SalesAnalysisLayouts);

} // namespace sales_analysis_layouts_test
} // namespace trade
