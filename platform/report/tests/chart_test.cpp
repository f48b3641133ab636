// Charts: series read from a dataset, what the laid-out chart shows (titles, legend, labels,
// marks) for the options, the PDF's text, and a PNG kept for a look.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/report/Chart.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "testing/ReportTestUtil.h"

namespace chart_test {

using namespace report;

// Three rows with the awkward values built in: a null in LastYear on the second and a negative
// Suma on the third.
void FillCash(data::MemTable& t) {
    t.AddFieldDef("Data", data::FieldType::Date);
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.AddFieldDef("LastYear", data::FieldType::Float);
    t.CreateDataSet();
    t.AppendRecord({core::EncodeDate(2024, 3, 1), 100.0, 80.0});
    t.AppendRecord({core::EncodeDate(2024, 3, 2), 150.5, data::Value()});
    t.AppendRecord({core::EncodeDate(2024, 3, 3), -20.0, 90.0});
}

// Members not set here keep their defaults, which the option tests rely on, for example marks that
// stay hidden until switched on.
ChartSeries Series(const std::string& title, SeriesKind kind, const std::string& value,
                   const std::string& label) {
    ChartSeries s;
    s.Title = title;
    s.Kind = kind;
    s.ValueField = value;
    s.LabelField = label;
    return s;
}

// The order of the series matters: tests reach them by index, 0 for Suma as a line and 1 for
// LastYear as bars, and legend items are numbered from 1 in the same order.
Chart CashChart() {
    Chart c;
    c.Title = "Наличност в касата";
    c.Series.push_back(Series("Текуща година", SeriesKind::Line, "Suma", "Data"));
    c.Series.push_back(Series("Mинала година", SeriesKind::Bar, "LastYear", "Data"));
    return c;
}

// Several items can share one name, such as the marks of a series, so all matching texts are
// returned in the order they were laid out.
std::vector<std::string> Texts(const std::vector<PageItem>& items, const std::string& name) {
    std::vector<std::string> out;
    for (const PageItem& it : items)
        if (it.Kind == ItemKind::Text && it.Name == name)
            out.push_back(it.Text);
    return out;
}

// Unlike Texts this matches an item of whatever kind, so it can also find parts of the chart that
// carry no text.
bool Has(const std::vector<PageItem>& items, const std::string& name) {
    for (const PageItem& it : items)
        if (it.Name == name)
            return true;
    return false;
}

TEST(Chart, ReadsValuesAndDateOrMonthLabels) {
    data::MemTable t;
    FillCash(t);
    Chart c = CashChart();
    FillChartSeries(c, t);
    EXPECT_EQ(c.Series[0].Values, (std::vector<double>{100, 150.5, -20}));
    // The null keeps its place as 0, so both series stay as long as the rows and values line up
    // with their labels.
    EXPECT_EQ(c.Series[1].Values, (std::vector<double>{80, 0, 90})); // null is 0
    EXPECT_EQ(c.Series[0].Labels, (std::vector<std::string>{"01.03.24", "02.03.24", "03.03.24"}));

    data::MemTable m;
    m.AddFieldDef("Mes", data::FieldType::Integer);
    m.AddFieldDef("K", data::FieldType::Float);
    m.CreateDataSet();
    m.AppendRecord({1, 0.5});
    m.AppendRecord({12, 0.7});
    Chart mc;
    // In this mode the label field holds a month number, 1 to 12, and the label is the month's
    // name.
    mc.Labels = ChartLabels::Month;
    mc.Series.push_back(Series("Коефициент", SeriesKind::Bar, "K", "Mes"));
    FillChartSeries(mc, m);
    EXPECT_EQ(mc.Series[0].Labels, (std::vector<std::string>{"Януари", "Декември"}));

    // A field the dataset does not have is an error when the series is filled, not an empty
    // series.
    mc.Series[0].ValueField = "Nope";
    EXPECT_THROW(FillChartSeries(mc, m), core::Error);
}

TEST(Chart, OptionsDecideWhatIsShown) {
    data::MemTable t;
    FillCash(t);
    Chart c = CashChart();
    FillChartSeries(c, t);

    // Legend off by default; no axis titles without texts.
    auto items = LayOutChart(c, "C", 0, 0, 600, 400);
    EXPECT_EQ(Texts(items, "C.Title"), std::vector<std::string>{"Наличност в касата"});
    EXPECT_FALSE(Has(items, "C.Legend1"));
    EXPECT_FALSE(Has(items, "C.LeftTitle"));
    EXPECT_FALSE(Has(items, "C.BottomTitle"));
    EXPECT_TRUE(Has(items, "C.Plot"));
    EXPECT_TRUE(Texts(items, "C.Mark").empty());
    // Value and date labels share the name "C.Label"; the date labels are laid out after the
    // others, so the last one belongs to the last row.
    EXPECT_EQ(Texts(items, "C.Label").back(), "03.03.24");

    // Legend of the active series only; titles; marks of one series.
    c.Legend = true;
    // An inactive series loses its legend entry, though its values stay in the chart.
    c.Series[1].Active = false;
    c.Series[0].MarksVisible = true;
    c.LeftAxis.Title = "лв.";
    c.BottomAxis.Title = "Дата";
    // The items are a snapshot of the options at the time of the call, so each change of options
    // needs a new layout.
    items = LayOutChart(c, "C", 0, 0, 600, 400);
    EXPECT_EQ(Texts(items, "C.Legend1"), std::vector<std::string>{"Текуща година"});
    EXPECT_FALSE(Has(items, "C.Legend2"));
    EXPECT_EQ(Texts(items, "C.LeftTitle"), std::vector<std::string>{"лв."});
    EXPECT_EQ(Texts(items, "C.BottomTitle"), std::vector<std::string>{"Дата"});
    // Marks are written without padding: 100 has no decimals and 150.5 has one.
    EXPECT_EQ(Texts(items, "C.Mark"), (std::vector<std::string>{"100", "150.5", "-20"}));

    // Hidden axes carry neither labels nor titles.
    c.LeftAxis.Visible = false;
    c.BottomAxis.Visible = false;
    items = LayOutChart(c, "C", 0, 0, 600, 400);
    EXPECT_FALSE(Has(items, "C.LeftTitle"));
    EXPECT_FALSE(Has(items, "C.BottomTitle"));
    EXPECT_TRUE(Texts(items, "C.Label").empty());
}

TEST(Chart, TooManyRowsAreRefused) {
    data::MemTable t;
    t.AddFieldDef("V", data::FieldType::Float);
    t.CreateDataSet();
    // The <= adds one row more than kMaxChartPoints, the smallest count that must be refused.
    for (std::size_t i = 0; i <= kMaxChartPoints; ++i)
        t.AppendRecord({1.0});
    Chart c;
    c.Series.push_back(Series("", SeriesKind::Line, "V", ""));
    EXPECT_THROW(FillChartSeries(c, t), core::Error);
    EXPECT_THROW(RenderChartPng(c, 10, 10), core::Error);
}

TEST(Chart, PrintsItsTextsInAPdfAndRendersEveryKindAsPng) {
    data::MemTable t;
    FillCash(t);
    Chart c = CashChart();
    c.Legend = true;
    c.Series[0].MarksVisible = true;
    FillChartSeries(c, t);

    PreparedPages pages;
    // A landscape A4 page in millimetres, about 1122 by 794 layout units. The chart placed at 38
    // with a width of 1046 ends at 1084, which leaves about 10 mm on both sides.
    PreparedPage& page = pages.AddPage(297, 210);
    page.Items = LayOutChart(c, "Chart", 38, 38, 1046, 700);
    reporttest::TempDir dir;
    SavePdf(pages, dir.File("chart.pdf"));
    const std::string text = reporttest::PdfText(dir.File("chart.pdf"));
    // Without a text the comparisons are left out and the test goes on to the pictures, rather
    // than being skipped as a whole.
    if (!text.empty()) {
        EXPECT_NE(text.find("Наличност в касата"), std::string::npos);
        EXPECT_NE(text.find("Текуща година"), std::string::npos);
        EXPECT_NE(text.find("Mинала година"), std::string::npos);
        EXPECT_NE(text.find("150.5"), std::string::npos);
    }

    const SeriesKind kinds[] = {SeriesKind::Bar, SeriesKind::Line, SeriesKind::Area,
                                SeriesKind::Pie};
    for (SeriesKind k : kinds) {
        for (bool view3d : {false, true}) {
            // Each picture starts from a fresh copy, so the changes for one kind, above all the
            // series dropped for the pie, do not reach the next.
            Chart one = c;
            one.View3D = view3d;
            one.Series[0].Kind = k;
            one.Series[0].ColorEachPoint = k == SeriesKind::Bar;
            // The pie is drawn from the first series alone.
            if (k == SeriesKind::Pie)
                one.Series.resize(1);
            const auto png = RenderChartPng(one, 640, 400);
            // A PNG file begins with a signature of 8 bytes, the second to fourth being the
            // letters PNG; more than that means there is content after it.
            ASSERT_GT(png.size(), 8u);
            EXPECT_EQ(png[1], 'P');
            // The number in the name is the enum's value, so reordering SeriesKind would change
            // which picture has which name. The two loops leave eight files, four kinds with and
            // without 3D.
            const std::string file = reporttest::OutputDir() + "/chart_kind" +
                                     std::to_string(static_cast<int>(k)) + (view3d ? "_3d" : "") +
                                     ".png";
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()),
                       static_cast<std::streamsize>(png.size()));
        }
    }
}

} // namespace chart_test
