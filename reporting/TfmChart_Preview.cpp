// The chart window and the print of its chart.
#include "reporting/TfmChart_Preview.h"

#include <iterator>

#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"

namespace reporting {

namespace {

// The colours a series may take; the first leaves it to the chart's palette.
struct SeriesColor {
    const char* Name;
    ui::Color Color;
};
// The position in this table is also the item index in ColorComboBox1: the constructor adds the
// names in this order, and ShowSeriesColor and ColorComboBox1Change translate by index. The
// hexadecimal values hold blue, green and red from the high byte down: 0x0080FF is blue 0, green
// 128, red 255, which is orange.
constexpr SeriesColor kSeriesColors[] = {
    {"Автоматичен", ui::clDefault},
    {"Червен", ui::clRed},
    {"Зелен", ui::clGreen},
    {"Син", ui::clBlue},
    {"Жълт", ui::clYellow},
    {"Оранжев", 0x0080FF},
    {"Виолетов", 0x800080},
    {"Тъмносин", ui::clNavy},
    {"Сив", ui::clGray},
    {"Черен", ui::clBlack},
};

} // namespace

TfmChart_Preview::TfmChart_Preview(ui::Component* owner) : ui::Form(owner, "fmChart_Preview") {
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 960, 470);
    ChartImage.SetBounds(4, 4, kChartWidth, kChartHeight);
    GroupBox1.SetCaption("Лява скала");
    GroupBox1.SetBounds(772, 4, 180, 64);
    // The parent is set before the bounds, which are meant relative to the group box: 8, 16 is
    // inside GroupBox1, not in the corner of the form.
    Edit1.SetParent(&GroupBox1);
    Edit1.SetBounds(8, 16, 164, 21);
    IsLeftVisible.SetParent(&GroupBox1);
    IsLeftVisible.SetCaption("видима");
    IsLeftVisible.SetBounds(8, 40, 100, 17);
    IsLeftVisible.SetChecked(true);
    GroupBox2.SetCaption("Долна скала");
    GroupBox2.SetBounds(772, 72, 180, 64);
    Edit2.SetParent(&GroupBox2);
    Edit2.SetBounds(8, 16, 164, 21);
    IsBottomVisible.SetParent(&GroupBox2);
    IsBottomVisible.SetCaption("видима");
    IsBottomVisible.SetBounds(8, 40, 100, 17);
    IsBottomVisible.SetChecked(true);
    GroupBox3.SetCaption("Графики");
    GroupBox3.SetBounds(772, 140, 180, 154);
    CBSeries.SetParent(&GroupBox3);
    CBSeries.SetStyle(ui::ComboStyle::DropDownList);
    CBSeries.SetBounds(8, 18, 50, 21);
    KindButton.SetParent(&GroupBox3);
    KindButton.SetBounds(62, 16, 110, 25);
    ColorLabel.SetParent(&GroupBox3);
    ColorLabel.SetCaption("Цвят");
    ColorLabel.SetBounds(8, 50, 36, 13);
    ColorComboBox1.SetParent(&GroupBox3);
    ColorComboBox1.SetStyle(ui::ComboStyle::DropDownList);
    ColorComboBox1.SetBounds(46, 46, 126, 21);
    // Filled from the table itself so that names and colours cannot get out of step.
    for (const SeriesColor& c : kSeriesColors)
        ColorComboBox1.Items().Add(c.Name);
    ColorComboBox1.SetItemIndex(0);
    KindBar.SetCaption("Стълбове");
    KindLine.SetCaption("Линия");
    KindArea.SetCaption("Площ");
    KindPie.SetCaption("Кръгова");
    for (ui::MenuItem* m : {&KindBar, &KindLine, &KindArea, &KindPie})
        KindMenu.Items().Add(*m);
    // The menu items carry no series of their own; SetSeriesKind applies the kind to whichever
    // series is current when the item is clicked.
    KindBar.OnClick = [this](ui::Component&) { SetSeriesKind(report::SeriesKind::Bar); };
    KindLine.OnClick = [this](ui::Component&) { SetSeriesKind(report::SeriesKind::Line); };
    KindArea.OnClick = [this](ui::Component&) { SetSeriesKind(report::SeriesKind::Area); };
    KindPie.OnClick = [this](ui::Component&) { SetSeriesKind(report::SeriesKind::Pie); };
    IsSeriaVisible.SetParent(&GroupBox3);
    IsSeriaVisible.SetCaption("видима");
    IsSeriaVisible.SetBounds(8, 76, 150, 17);
    IsManyColors.SetParent(&GroupBox3);
    IsManyColors.SetCaption("многоцветна");
    IsManyColors.SetBounds(8, 100, 150, 17);
    IsMarksVisible.SetParent(&GroupBox3);
    IsMarksVisible.SetCaption("Стойности");
    IsMarksVisible.SetBounds(8, 124, 150, 17);
    for (ui::CheckBox* c : {&IsSeriaVisible, &IsManyColors, &IsMarksVisible})
        c->SetChecked(true);
    // Left without a state here, because ShowChartWindow ticks it from the chart. The 3-D box
    // below is ticked here, and FormShow carries that into the chart.
    IsLegend.SetCaption("Легенда");
    IsLegend.SetBounds(780, 300, 80, 17);
    Is3D.SetCaption("3D");
    Is3D.SetBounds(870, 300, 60, 17);
    Is3D.SetChecked(true);
    BitBtn1.SetCaption("OK");
    BitBtn1.SetBounds(780, 400, 80, 25);
    BitBtn1.SetDefault(true);
    // The two buttons need no click handlers: the modal result closes the window, and
    // ShowChartWindow prints only on mrOk.
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetBounds(870, 400, 80, 25);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);

    // Handlers are attached after the starting states are set, so the setup above cannot run them.
    OnShow = ui::Bind(this, &TfmChart_Preview::FormShow);
    IsLegend.OnClick = ui::Bind(this, &TfmChart_Preview::IsLegendClick);
    Edit1.OnChange = ui::Bind(this, &TfmChart_Preview::Edit1Change);
    Edit2.OnChange = ui::Bind(this, &TfmChart_Preview::Edit2Change);
    IsLeftVisible.OnClick = ui::Bind(this, &TfmChart_Preview::IsLeftVisibleClick);
    IsBottomVisible.OnClick = ui::Bind(this, &TfmChart_Preview::IsBottomVisibleClick);
    CBSeries.OnChange = ui::Bind(this, &TfmChart_Preview::CBSeriesChange);
    IsSeriaVisible.OnClick = ui::Bind(this, &TfmChart_Preview::IsSeriaVisibleClick);
    IsManyColors.OnClick = ui::Bind(this, &TfmChart_Preview::IsManyColorsClick);
    IsMarksVisible.OnClick = ui::Bind(this, &TfmChart_Preview::IsMarksVisibleClick);
    Is3D.OnClick = ui::Bind(this, &TfmChart_Preview::Is3DClick);
    KindButton.OnClick = ui::Bind(this, &TfmChart_Preview::KindButtonClick);
    ColorComboBox1.OnChange = ui::Bind(this, &TfmChart_Preview::ColorComboBox1Change);
}

// The series chosen in CBSeries, or nullptr when there is none, as with index -1 for an empty
// chart. The pointer goes into the Series vector, so it must not be kept across a change of that
// vector; the handlers fetch it anew each time.
report::ChartSeries* TfmChart_Preview::Current() {
    if (current_ < 0 || current_ >= static_cast<int>(DBChart1.Series.size()))
        return nullptr;
    return &DBChart1.Series[static_cast<std::size_t>(current_)];
}

// Draws the whole chart again into the picture. Until FormShow sets showing_ it does nothing, so
// handlers that run while the window is being prepared do not draw a half-filled chart.
void TfmChart_Preview::Redraw() {
    if (!showing_)
        return;
    ChartImage.LoadFromBytes(report::RenderChartPng(DBChart1, kChartWidth, kChartHeight));
}

void TfmChart_Preview::FormShow(ui::Component&) {
    // Comes first, because the series list and the boxes below are built from the filled series.
    // Without a data set the series stay as the report set them up.
    if (Chart_Data)
        report::FillChartSeries(DBChart1, *Chart_Data);
    // For the legend, the axes and 3-D the window's controls win: their states are written into
    // the chart. For the options of a series it is the other way round, and CBSeriesChange shows
    // what the series holds.
    DBChart1.Legend = IsLegend.Checked();
    DBChart1.LeftAxis.Visible = IsLeftVisible.Checked();
    DBChart1.BottomAxis.Visible = IsBottomVisible.Checked();
    DBChart1.LeftAxis.Title = Edit1.Text();
    DBChart1.BottomAxis.Title = Edit2.Text();
    if (!DBChart1.Series.empty())
        IsManyColors.SetChecked(DBChart1.Series[0].ColorEachPoint);
    CBSeries.Items().Clear();
    // The user sees numbers from 1 while current_ counts from 0: item "3" is Series[2].
    for (std::size_t i = 1; i <= DBChart1.Series.size(); ++i)
        CBSeries.Items().Add(std::to_string(i));
    // With no series the index is -1, Current() gives nullptr and the handlers for a single series
    // change nothing in the chart.
    CBSeries.SetItemIndex(DBChart1.Series.empty() ? -1 : 0);
    // Called directly, so that current_ and the boxes are set up even if choosing the index from
    // code raises no OnChange.
    CBSeriesChange(CBSeries);
    DBChart1.View3D = Is3D.Checked();
    ShowSeriesKindGlyph();
    // From here on a change of an option draws at once; the preparation above ends in this single
    // drawing.
    showing_ = true;
    Redraw();
}

void TfmChart_Preview::IsLegendClick(ui::Component&) {
    DBChart1.Legend = IsLegend.Checked();
    Redraw();
}

void TfmChart_Preview::Edit1Change(ui::Component&) {
    DBChart1.LeftAxis.Title = Edit1.Text();
    Redraw();
}

void TfmChart_Preview::Edit2Change(ui::Component&) {
    DBChart1.BottomAxis.Title = Edit2.Text();
    Redraw();
}

void TfmChart_Preview::IsLeftVisibleClick(ui::Component&) {
    DBChart1.LeftAxis.Visible = IsLeftVisible.Checked();
    Redraw();
}

void TfmChart_Preview::IsBottomVisibleClick(ui::Component&) {
    DBChart1.BottomAxis.Visible = IsBottomVisible.Checked();
    Redraw();
}

void TfmChart_Preview::CBSeriesChange(ui::Component&) {
    // Must be set before the boxes are touched. If SetChecked runs a click handler, that handler
    // writes to Current(); with the old index it would copy the new series' options into the
    // series just left.
    current_ = CBSeries.ItemIndex();
    report::ChartSeries* s = Current();
    if (!s)
        return;
    // The boxes show the series; their clicks set what they already show.
    IsSeriaVisible.SetChecked(s->Active);
    IsManyColors.SetChecked(s->ColorEachPoint);
    IsMarksVisible.SetChecked(s->MarksVisible);
    // One colour for the series has no effect while each point has its own, so the choice is
    // disabled.
    ColorLabel.SetEnabled(!s->ColorEachPoint);
    ColorComboBox1.SetEnabled(!s->ColorEachPoint);
    ShowSeriesColor();
    ShowSeriesKindGlyph();
}

void TfmChart_Preview::ShowSeriesColor() {
    const report::ChartSeries* s = Current();
    if (!s)
        return;
    // A colour that is not in the table leaves the combo box with nothing selected; the series
    // keeps that colour until the user picks another. Were a colour listed twice, the later entry
    // would be shown.
    int index = -1;
    for (std::size_t i = 0; i < std::size(kSeriesColors); ++i)
        if (kSeriesColors[i].Color == s->Color)
            index = static_cast<int>(i);
    ColorComboBox1.SetItemIndex(index);
}

void TfmChart_Preview::ColorComboBox1Change(ui::Component&) {
    const int i = ColorComboBox1.ItemIndex();
    report::ChartSeries* s = Current();
    // An index of -1, nothing selected, must not reach the table.
    if (!s || i < 0 || i >= static_cast<int>(std::size(kSeriesColors)))
        return;
    s->Color = kSeriesColors[static_cast<std::size_t>(i)].Color;
    Redraw();
}

void TfmChart_Preview::IsSeriaVisibleClick(ui::Component&) {
    if (report::ChartSeries* s = Current())
        s->Active = IsSeriaVisible.Checked();
    Redraw();
}

void TfmChart_Preview::IsManyColorsClick(ui::Component&) {
    if (report::ChartSeries* s = Current())
        s->ColorEachPoint = IsManyColors.Checked();
    // The same rule as in CBSeriesChange. The series' Color is not touched, so unticking the box
    // brings the earlier colour back.
    ColorLabel.SetEnabled(!IsManyColors.Checked());
    ColorComboBox1.SetEnabled(!IsManyColors.Checked());
    Redraw();
}

void TfmChart_Preview::IsMarksVisibleClick(ui::Component&) {
    if (report::ChartSeries* s = Current())
        s->MarksVisible = IsMarksVisible.Checked();
    Redraw();
}

void TfmChart_Preview::Is3DClick(ui::Component&) {
    DBChart1.View3D = Is3D.Checked();
    Redraw();
}

void TfmChart_Preview::ShowSeriesKindGlyph() {
    const report::ChartSeries* s = Current();
    if (!s)
        return;
    // The captions repeat those of the menu items, so a renamed kind has to be changed in both
    // places. A kind without a case here would leave the previous picture and caption on the
    // button.
    switch (s->Kind) {
    case report::SeriesKind::Bar:
        KindButton.SetGlyph("ImageList1:0");
        KindButton.SetCaption("Стълбове");
        break;
    case report::SeriesKind::Line:
        KindButton.SetGlyph("ImageList1:2");
        KindButton.SetCaption("Линия");
        break;
    case report::SeriesKind::Pie:
        KindButton.SetGlyph("ImageList1:4");
        KindButton.SetCaption("Кръгова");
        break;
    case report::SeriesKind::Area:
        KindButton.SetGlyph("ImageList1:6");
        KindButton.SetCaption("Площ");
        break;
    }
}

void TfmChart_Preview::KindButtonClick(ui::Component&) {
    const report::ChartSeries* s = Current();
    if (!s)
        return;
    // The check marks are set at each opening, since the current series or its kind may have
    // changed since the last one.
    KindBar.SetChecked(s->Kind == report::SeriesKind::Bar);
    KindLine.SetChecked(s->Kind == report::SeriesKind::Line);
    KindArea.SetChecked(s->Kind == report::SeriesKind::Area);
    KindPie.SetChecked(s->Kind == report::SeriesKind::Pie);
    // Under the button, on the screen.
    KindMenu.Popup(Left() + GroupBox3.Left() + KindButton.Left(),
                   Top() + GroupBox3.Top() + KindButton.Top() + KindButton.Height());
}

// Updates the series, then the button, then the picture. With no current series the menu choice is
// dropped.
void TfmChart_Preview::SetSeriesKind(report::SeriesKind kind) {
    report::ChartSeries* s = Current();
    if (!s)
        return;
    s->Kind = kind;
    ShowSeriesKindGlyph();
    Redraw();
}

// Copies the chart, so the print does not depend on the window it came from. The caption is also
// the last heading line: with a session there are two lines, the firm and the caption, without one
// just the caption.
report::ChartPrint MakeChartPrint(const report::Chart& chart, const std::string& caption) {
    report::ChartPrint p;
    p.Content = chart;
    p.Caption = caption;
    if (common::InstalledSession())
        p.HeaderLines.push_back(common::FirmText("f_text"));
    p.HeaderLines.push_back(caption);
    return p;
}

// Takes the chart by value and moves it into the window, so the user's changes do not reach the
// caller's copy.
bool ShowChartWindow(ui::Component& owner, report::Chart chart, data::DataSet& result,
                     const std::string& caption, const std::string& printCaption) {
    // Declared outside the block so that it outlives the window, which is destroyed at the end of
    // the block, before the preview opens.
    report::ChartPrint print;
    {
        TfmChart_Preview w(&owner);
        w.SetCaption(caption);
        // Read before the chart is moved away on the next line. FormShow writes this box into the
        // chart, so without this step the report's own legend setting would be lost.
        w.IsLegend.SetChecked(chart.Legend);
        w.DBChart1 = std::move(chart);
        // Only the address is kept; the result table must stay alive until ShowModal returns.
        w.Chart_Data = &result;
        // Any other way of closing the window counts as cancelling, and nothing is printed.
        if (w.ShowModal() != ui::mrOk)
            return false;
        // Made from the window's chart, not the caller's, so the print has the options as the user
        // left them.
        print = MakeChartPrint(w.DBChart1, printCaption.empty() ? caption : printCaption);
    }
    report::OpenPreviewWindow(owner, print);
    return true;
}

} // namespace reporting
