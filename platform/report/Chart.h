// A business chart over a dataset: line, area, bar and pie series, date or month labels,
// legend, axis titles, value marks, colours and a 3-D look. It is laid out as page items
// (texts stay texts in a PDF; the plot itself is drawn with cairo) and can be rendered as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"
#include "platform/ui/Graphics.h"

namespace data {
class DataSet;
}

namespace report {

enum class SeriesKind { Bar, Line, Pie, Area };

// How the dataset's label field is shown under the points.
enum class ChartLabels {
    Text,  // as the field's text
    Date,  // a date through ChartDateFormat
    Month, // 1..12 as the month's name
};

struct ChartSeries {
    std::string Title;
    SeriesKind Kind = SeriesKind::Bar;
    std::string ValueField;
    std::string LabelField;
    bool Active = true;
    bool ColorEachPoint = false;
    bool MarksVisible = false;
    ui::Color Color = ui::clDefault; // clDefault: the palette colour of the series
    std::vector<double> Values;
    std::vector<std::string> Labels;
};

struct ChartAxis {
    std::string Title;
    bool Visible = true;
};

struct Chart {
    std::string Title;
    ui::Font TitleFont{"DejaVu Serif", 12, true, false, ui::clBlue};
    std::vector<ChartSeries> Series;
    ChartAxis LeftAxis, BottomAxis;
    bool Legend = false;
    bool View3D = true;
    int Depth3D = 20; // percent of a slot
    ChartLabels Labels = ChartLabels::Date;
    std::string DateFormat = "dd.MM.yy";
};

// Most points a series takes; a dataset with more is refused.
constexpr std::size_t kMaxChartPoints = 5000;

// Colour of series (or point) i in the chart's palette.
ui::Color ChartPaletteColor(std::size_t i);

// Reads every series' values and labels from the dataset's rows (from the first); a null value
// is 0. Throws core::Error for a field the dataset lacks or for too many rows.
void FillChartSeries(Chart& chart, data::DataSet& ds);

// The chart as page items in the given rectangle (layout pixels). The items are named
// "<name>.Title", "<name>.Legend<n>", "<name>.LeftTitle", "<name>.BottomTitle", "<name>.Mark",
// "<name>.Label" and "<name>.Plot" so that tests and outputs find them.
std::vector<PageItem> LayOutChart(const Chart& chart, const std::string& name, double left,
                                  double top, double width, double height);

// The chart alone as a PNG picture of width x height pixels (at most 4000 each).
std::vector<std::uint8_t> RenderChartPng(const Chart& chart, int width, int height);

} // namespace report

#include <memory>

#include "platform/report/Report.h"

namespace report {

// A one-page print of a chart: A4 landscape, margins of 10 mm, the header lines at the top and
// the chart below them.
class ChartPrint : public PageSource {
public:
    Chart Content;
    std::vector<std::string> HeaderLines;
    std::string Caption;

    std::shared_ptr<PreparedPages> Prepare() override;
    std::shared_ptr<PreparedPages> Prepared() const override { return prepared_; }
    void ReleasePrepared() override { prepared_.reset(); }
    std::string Title() const override { return Caption; }
    int WriteTo(PageWriter& out) override;

private:
    PreparedPage Page() const;
    std::shared_ptr<PreparedPages> prepared_;
};

} // namespace report
