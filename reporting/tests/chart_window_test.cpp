// The chart window: options change the chart, OK prints what the window shows (a series
// switched off stays off, no legend when unchecked, no axis titles from empty edits), Cancel
// prints nothing; a kind and a colour chosen for a series are those of the print.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/Picture.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TfmChart_Preview.h"

namespace reporting {
namespace chart_window_test {

using ui::TestDriver;

class ChartWindow : public ::testing::Test {
protected:
    void SetUp() override {
        t.AddFieldDef("Data", data::FieldType::Date);
        t.AddFieldDef("Suma", data::FieldType::Float);
        t.AddFieldDef("LastYear", data::FieldType::Float);
        t.CreateDataSet();
        t.AppendRecord({core::EncodeDate(2024, 3, 1), 100.0, 80.0});
        t.AppendRecord({core::EncodeDate(2024, 3, 2), 120.0, 90.0});
        chart.Title = "Наличност в касата от 01.03.2024 до 02.03.2024";
        for (auto [title, field] :
             {std::pair{"Текуща година", "Suma"}, std::pair{"Mинала година", "LastYear"}}) {
            report::ChartSeries s;
            s.Title = title;
            s.Kind = report::SeriesKind::Line;
            s.ValueField = field;
            s.LabelField = "Data";
            chart.Series.push_back(s);
        }
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { pages = source.Prepare(); });
    }
    void TearDown() override { report::SetPreviewWindowFactory(nullptr); }

    std::vector<std::string> Texts(const char* name) const {
        std::vector<std::string> out;
        for (const report::PageItem* it : pages->FindItems(0, name))
            out.push_back(it->Text);
        return out;
    }

    data::MemTable t;
    report::Chart chart;
    TestDriver driver;
    ui::Form owner{nullptr, "Owner"};
    std::shared_ptr<report::PreparedPages> pages;
};

TEST_F(ChartWindow, OkPrintsTheChartAsTheWindowShowsIt) {
    driver.OnModal("fmChart_Preview", [&](ui::Form& f) {
        auto& w = dynamic_cast<TfmChart_Preview&>(f);
        EXPECT_EQ(w.CBSeries.Items().Count(), 2);
        EXPECT_FALSE(w.ChartImage.Bytes().empty()); // the chart is drawn
        EXPECT_FALSE(w.IsLegend.Checked());
        driver.Click(w.IsLegend); // on
        driver.Select(w.CBSeries, 1);
        EXPECT_TRUE(w.IsSeriaVisible.Checked());
        driver.Click(w.IsSeriaVisible); // series 2 off
        driver.Click(*f.FindControl("BitBtn1"));
    });
    ASSERT_TRUE(ShowChartWindow(owner, chart, t, "Наличност в касата"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(Texts("QRDBChart1.Title"),
              std::vector<std::string>{"Наличност в касата от 01.03.2024 до 02.03.2024"});
    EXPECT_EQ(Texts("QRDBChart1.Legend1"), std::vector<std::string>{"Текуща година"});
    EXPECT_TRUE(Texts("QRDBChart1.Legend2").empty());
    EXPECT_TRUE(Texts("QRDBChart1.LeftTitle").empty());
    EXPECT_TRUE(Texts("QRDBChart1.BottomTitle").empty());
}

TEST_F(ChartWindow, LegendOffAndTitlesFromTheEdits) {
    driver.OnModal("fmChart_Preview", [&](ui::Form& f) {
        auto& w = dynamic_cast<TfmChart_Preview&>(f);
        driver.SetText(w.Edit1, "лв.");
        driver.SetText(w.Edit2, "Дата");
        driver.Click(w.Is3D);
        EXPECT_FALSE(w.DBChart1.View3D);
        driver.Click(*f.FindControl("BitBtn1"));
    });
    ASSERT_TRUE(ShowChartWindow(owner, chart, t, "Наличност в касата"));
    ASSERT_TRUE(pages);
    EXPECT_TRUE(Texts("QRDBChart1.Legend1").empty());
    EXPECT_EQ(Texts("QRDBChart1.LeftTitle"), std::vector<std::string>{"лв."});
    EXPECT_EQ(Texts("QRDBChart1.BottomTitle"), std::vector<std::string>{"Дата"});
}

// Pixels of the print's plot in that colour (ARGB as drawn).
int PixelsOf(const report::PreparedPages& pages, ui::Color c) {
    const std::uint32_t argb =
        0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    const auto plot = pages.FindItems(0, "QRDBChart1.Plot");
    if (plot.size() != 1 || !plot[0]->Image)
        return -1;
    int n = 0;
    for (std::uint32_t p : plot[0]->Image->Pixels())
        n += p == argb;
    return n;
}

// The kind and the colour chosen for a series in the window are those of the print.
TEST_F(ChartWindow, AChosenKindAndColourReachThePrint) {
    driver.OnModal("fmChart_Preview", [&](ui::Form& f) {
        auto& w = dynamic_cast<TfmChart_Preview&>(f);
        EXPECT_EQ(w.ColorComboBox1.Items().Get(w.ColorComboBox1.ItemIndex()), "Автоматичен");
        EXPECT_TRUE(w.ColorComboBox1.Enabled());
        driver.Click(w.IsManyColors); // a colour per point: no series colour
        EXPECT_FALSE(w.ColorComboBox1.Enabled());
        EXPECT_FALSE(w.ColorLabel.Enabled());
        driver.Click(w.IsManyColors);
        EXPECT_TRUE(w.ColorComboBox1.Enabled());
        driver.Click(w.KindButton);
        EXPECT_TRUE(w.KindLine.Checked());
        EXPECT_FALSE(w.KindBar.Checked());
        driver.ClickMenu(w.KindBar);
        EXPECT_EQ(w.KindButton.Glyph(), "ImageList1:0");
        EXPECT_EQ(w.KindButton.Caption(), "Стълбове");
        driver.Select(w.ColorComboBox1, w.ColorComboBox1.Items().IndexOf("Зелен"));
        driver.Select(w.CBSeries, 1); // the second keeps its own
        EXPECT_EQ(w.ColorComboBox1.Items().Get(w.ColorComboBox1.ItemIndex()), "Автоматичен");
        driver.Select(w.CBSeries, 0);
        EXPECT_EQ(w.ColorComboBox1.Items().Get(w.ColorComboBox1.ItemIndex()), "Зелен");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    report::PageSource* printed = nullptr;
    report::SetPreviewWindowFactory([&](ui::Component&, report::PageSource& source) {
        printed = &source;
        pages = source.Prepare();
        const auto& series = dynamic_cast<report::ChartPrint&>(source).Content.Series;
        ASSERT_EQ(series.size(), 2u);
        EXPECT_EQ(series[0].Kind, report::SeriesKind::Bar);
        EXPECT_EQ(series[0].Color, ui::clGreen);
        EXPECT_EQ(series[1].Kind, report::SeriesKind::Line);
        EXPECT_EQ(series[1].Color, ui::clDefault);
    });
    ASSERT_TRUE(ShowChartWindow(owner, chart, t, "Наличност в касата"));
    ASSERT_TRUE(printed && pages);
    EXPECT_GT(PixelsOf(*pages, ui::clGreen), 100); // the bars are drawn green

    // Untouched, nothing in the print is that green.
    pages.reset();
    report::SetPreviewWindowFactory(
        [this](ui::Component&, report::PageSource& source) { pages = source.Prepare(); });
    driver.OnModal("fmChart_Preview",
                   [&](ui::Form& f) { driver.Click(*f.FindControl("BitBtn1")); });
    ASSERT_TRUE(ShowChartWindow(owner, chart, t, "Наличност в касата"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(PixelsOf(*pages, ui::clGreen), 0);
}

TEST_F(ChartWindow, CancelPrintsNothing) {
    driver.OnModal("fmChart_Preview",
                   [&](ui::Form& f) { driver.Click(*f.FindControl("BitBtn2")); });
    EXPECT_FALSE(ShowChartWindow(owner, chart, t, "Наличност в касата"));
    EXPECT_FALSE(pages);
}

} // namespace chart_window_test
} // namespace reporting
