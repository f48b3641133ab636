// What the document layouts ask of the engine: a group over the whole report whose footer
// prints the column totals once, expressions joining texts and numbers, and a query over a Temp
// table as the dataset a report walks.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace print_table_engine_test {

// Builds a small report in code and checks the texts its prepared pages hold. TotalsLayout wires a
// detail band, a group with no expression and a footer that sums a column, plus a heading when a
// second dataset is given. Its expressions reach the rows through the dataset name RPrn, which
// FillRows sets, so the table is filled before the layout is built. The last test does without the
// layout and runs a report over an SQL query instead.
class TotalsLayout : public ui::Form {
public:
    explicit TotalsLayout(data::DataSet* rows, data::DataSet* head)
        : ui::Form(nullptr, "TotalsLayout") {
        QRep.SetDataSet(rows);
        if (head)
            QRep.AddDataSet(head, "HeadTb");
        Row.SetHeight(18);
        Pct.SetExpression("RPrn.DDSPrc+'%'");
        Pct.SetBounds(10, 1, 60, 16);
        All.SetFooterBand(&Totals);
        All.SetHeight(0);
        Totals.SetHeight(20);
        Sum.SetExpression("sum(rprn.Suma)");
        Sum.SetBounds(100, 2, 100, 16);
        Sum.SetMask("0.00");
        if (head) {
            Title.SetHeight(20);
            Heading.SetExpression("HeadTb.NoDoc+' / '+HeadTb.DateDoc");
            Heading.SetBounds(0, 0, 300, 18);
        }
    }
    Report QRep{this, "QRep"};
    QRBand Title{this, "Title", &QRep, BandType::Title};
    QRExpr Heading{this, "Heading", &Title};
    QRGroup All{this, "All", &QRep};
    QRBand Row{this, "Row", &QRep, BandType::Detail};
    QRExpr Pct{this, "Pct", &Row};
    QRBand Totals{this, "Totals", &QRep, BandType::GroupFooter};
    QRExpr Sum{this, "Sum", &Totals};
};

void FillRows(data::MemTable& t, int n) {
    // Expressions find the dataset by this name, and the footer's spelling rprn shows that letter
    // case does not matter.
    t.Name = "RPrn";
    t.AddFieldDef("DDSPrc", data::FieldType::Float);
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.CreateDataSet();
    // Suma runs 10, 20, 30 and so on, so the total is 10 * n * (n + 1) / 2; for 150 rows that is
    // 113250.
    for (int i = 1; i <= n; ++i)
        t.AppendRecord({20.0, 10.0 * i});
    // Leaves the cursor on the first row, which is the one a caller's Edit then changes.
    t.First();
}

TEST(PrintTableEngine, AGroupWithoutExpressionTotalsTheWholeReportOnce) {
    data::MemTable rows;
    FillRows(rows, 150); // several pages
    TotalsLayout l(&rows, nullptr);
    const auto pages = l.QRep.Prepare();
    ASSERT_GT(pages->PageCount(), 1);
    // Counted over every page, so a footer repeated at each page break would fail the test as
    // surely as a missing one.
    int footers = 0;
    for (int p = 0; p < pages->PageCount(); ++p)
        for (const PageItem* it : pages->FindItems(p, "Sum")) {
            ++footers;
            EXPECT_EQ(p, pages->PageCount() - 1);
            EXPECT_EQ(it->Text, "113250.00");
        }
    EXPECT_EQ(footers, 1);
    // A second run prints the same total.
    const auto again = l.QRep.Prepare();
    // The sum must start from zero on each run; a total carried over from the first would read
    // 226500.00.
    EXPECT_EQ(again->FindItems(again->PageCount() - 1, "Sum").at(0)->Text, "113250.00");
}

TEST(PrintTableEngine, TextsJoinNumbersAndDates) {
    data::MemTable rows, head;
    FillRows(rows, 1);
    head.Name = "HeadTb";
    head.AddFieldDef("NoDoc", data::FieldType::String, 20);
    head.AddFieldDef("DateDoc", data::FieldType::String, 10);
    head.CreateDataSet();
    // Both fields are strings, so the leading zeros and the date's layout reach the heading
    // unchanged.
    head.AppendRecord({"0000000123", "15.12.2026"});
    rows.Edit();
    rows.FieldByName("DDSPrc").SetValue(9.5);
    rows.Post();
    TotalsLayout l(&rows, &head);
    const auto pages = l.QRep.Prepare();
    // Pct has no mask, so the number joins the text in its short form, 9.5 rather than 9.50.
    EXPECT_EQ(pages->FindItems(0, "Pct").at(0)->Text, "9.5%");
    EXPECT_EQ(pages->FindItems(0, "Heading").at(0)->Text, "0000000123 / 15.12.2026");
}

TEST(PrintTableEngine, AQueryOverATempTableIsAReportDataset) {
    reporttest::TempDir dir;
    data::Session s(dir.Path());
    // The table is created through the same session the query below uses. Row A is inserted first
    // but has the later DostKod, B2 against A1, so insertion order and query order differ.
    s.Db().ExecuteScript("CREATE TABLE temp.RPrintFaktP_X (Id TEXT, kol1 INTEGER, kol2 INTEGER,"
                         " DostKod TEXT);"
                         "INSERT INTO temp.RPrintFaktP_X VALUES ('A', 12, 3, 'B2'),"
                         " ('B', 5, 0, 'A1');");
    data::Query q(s);
    // The expression Query1.kol1/Query1.kol2 refers to the query by this name.
    q.Name = "Query1";
    q.SetSQL("Select id, cast(kol1 as float) as kol1, cast(kol2 as float) as kol2 "
             "From RPrintFaktP_X order by dostkod");
    q.Open();

    ui::Form f(nullptr, "Ramstor");
    // The report and its components are locals declared after the form they are given, so they are
    // destroyed before it.
    Report rep(&f, "QRep");
    rep.SetDataSet(&q);
    QRBand row(&f, "Row", &rep, BandType::Detail);
    QRDBText id(&f, "Id", &row);
    id.SetDataSet(&q);
    id.SetDataField("Id");
    id.SetBounds(0, 0, 50, 16);
    QRExpr per(&f, "Per", &row);
    per.SetExpression("Query1.kol1/Query1.kol2");
    per.SetBounds(60, 0, 80, 16);
    row.SetHeight(18);
    const auto pages = rep.Prepare();
    const auto ids = pages->FindItems(0, "Id");
    const auto pers = pages->FindItems(0, "Per");
    ASSERT_EQ(ids.size(), 2u);
    // Row B divides 5 by 0 and must leave an empty text without stopping the run; row A then gives
    // 12 / 3, printed as 4 with no decimals.
    EXPECT_EQ(ids[0]->Text, "B"); // in the query's order
    EXPECT_EQ(pers[0]->Text, ""); // a zero divisor prints nothing
    EXPECT_EQ(ids[1]->Text, "A");
    EXPECT_EQ(pers[1]->Text, "4");
}

} // namespace print_table_engine_test
} // namespace report
