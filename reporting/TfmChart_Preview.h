// The chart window of the chart reports: the chart over the report's result table with the
// options the user may change (legend, axis titles and visibility, per-series visibility,
// colours, value marks, 3-D, the kind and colour of a series). OK prints the same chart through
// TfmChart.
#pragma once
#include <string>

#include "platform/data/DataSet.h"
#include "platform/report/Chart.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace reporting {

class TfmChart_Preview : public ui::Form {
public:
    explicit TfmChart_Preview(ui::Component* owner);

    // The chart, its series set up by the report; FormShow reads Chart_Data into it.
    report::Chart DBChart1;
    data::DataSet* Chart_Data = nullptr;
    // Size of the chart's picture in the window.
    static constexpr int kChartWidth = 760, kChartHeight = 420;

    ui::Image ChartImage{this, "ChartImage"};
    ui::GroupBox GroupBox1{this, "GroupBox1"}; // Лява скала
    ui::Edit Edit1{this, "Edit1"};
    ui::CheckBox IsLeftVisible{this, "IsLeftVisible"};
    ui::GroupBox GroupBox2{this, "GroupBox2"}; // Долна скала
    ui::Edit Edit2{this, "Edit2"};
    ui::CheckBox IsBottomVisible{this, "IsBottomVisible"};
    ui::GroupBox GroupBox3{this, "GroupBox3"}; // Графики
    ui::ComboBox CBSeries{this, "CBSeries"};
    ui::BitBtn KindButton{this, "KindButton"};
    ui::Label ColorLabel{this, "ColorLabel"};
    ui::ComboBox ColorComboBox1{this, "ColorComboBox1"};
    // The kinds KindButton offers.
    ui::PopupMenu KindMenu{this, "KindMenu"};
    ui::MenuItem KindBar{this, "KindBar"};
    ui::MenuItem KindLine{this, "KindLine"};
    ui::MenuItem KindArea{this, "KindArea"};
    ui::MenuItem KindPie{this, "KindPie"};
    ui::CheckBox IsSeriaVisible{this, "IsSeriaVisible"};
    ui::CheckBox IsManyColors{this, "IsManyColors"};
    ui::CheckBox IsMarksVisible{this, "IsMarksVisible"};
    ui::CheckBox IsLegend{this, "IsLegend"};
    ui::CheckBox Is3D{this, "Is3D"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    void FormShow(ui::Component& sender);
    void IsLegendClick(ui::Component& sender);
    void Edit1Change(ui::Component& sender);
    void Edit2Change(ui::Component& sender);
    void IsLeftVisibleClick(ui::Component& sender);
    void IsBottomVisibleClick(ui::Component& sender);
    void CBSeriesChange(ui::Component& sender);
    void IsSeriaVisibleClick(ui::Component& sender);
    void IsManyColorsClick(ui::Component& sender);
    void IsMarksVisibleClick(ui::Component& sender);
    void Is3DClick(ui::Component& sender);
    // Picture of the current series' kind on KindButton (bar 0, line 2, pie 4, area 6) and its
    // name as the caption.
    void ShowSeriesKindGlyph();
    // KindButton: the menu of kinds, the current series' kind checked.
    void KindButtonClick(ui::Component& sender);
    // The current series becomes of that kind.
    void SetSeriesKind(report::SeriesKind kind);
    // The current series takes the colour chosen ("Автоматичен": the palette's).
    void ColorComboBox1Change(ui::Component& sender);

    int CurrentSeries() const { return current_; }
    // The picture shown was drawn again (after every option change).
    void Redraw();

private:
    report::ChartSeries* Current();
    void ShowSeriesColor();
    int current_ = 0;
    bool showing_ = false;
};

// Shows the chart window for the result table with "Легенда" ticked as the chart's legend; OK
// prints the chart in the preview window with the caption (printCaption when not empty). False
// when the user cancelled.
bool ShowChartWindow(ui::Component& owner, report::Chart chart, data::DataSet& result,
                     const std::string& caption, const std::string& printCaption = {});

// The print of a chart window's chart: A4 landscape with the firm's name on top.
report::ChartPrint MakeChartPrint(const report::Chart& chart, const std::string& caption);

} // namespace reporting
