// The report viewer window.
#include "designer/TSpravka_GS.h"

#include <charconv>

#include "common/Settings.h"
#include "designer/GridContent.h"
#include "platform/core/Clock.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "reporting/DateAsks.h"

namespace designer {

namespace {

core::DateTime ViewerYearStart(core::DateTime d) {
    return core::EncodeDate(core::DecodeDate(d).year, 1, 1);
}

// A setting of the viewer (3, 315, 1, n); false when it cannot be read.
bool ViewerSetting(int n) {
    try {
        return common::ReadBoolSetting(3, 315, 1, n);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::optional<ViewerPeriod> AskViewerPeriod(int kind) {
    const core::DateTime now = core::Now();
    ViewerPeriod p{ViewerYearStart(now), now};
    if (kind == 1) {
        if (!reporting::AskPeriod(p.DataB, p.DataE, false, ""))
            return std::nullopt;
    } else if (kind == 2) {
        if (!reporting::AskDate(p.DataE))
            return std::nullopt;
        p.DataB = ViewerYearStart(p.DataE);
    }
    return p;
}

TSpravka_GS::TSpravka_GS(ui::Component* owner) : ReportGridWindow(owner, "Spravka_GS") {
    SetKeyPreview(true);
    Panel1.SetAlign(ui::Align::Top);
    Panel1.SetVisible(false);
    Label1.SetCaption("Договор No: ");
    Label2.SetCaption("Обект:");
    Label3.SetCaption("Клиент:");
    ui::RowLayout head(Panel1);
    head.PlaceFree({{&Label1}, {&L_Dog, 12}, {&Label2}, {&L_Obekt, 30}}, 0);
    head.PlaceFree({{&Label3}, {&L_Klient, 40}}, 1);
    head.SizeToFit(Panel1);

    Panel2.SetAlign(ui::Align::Bottom);
    Button1.SetCaption("Печат");
    Button2.SetCaption("Настройка печат");
    RadioGroup1.Items().Add("лв.");
    RadioGroup1.Items().Add("хил. лв.");
    RadioGroup1.SetColumns(2);
    RadioGroup1.SetItemIndex(0);
    Label4.SetCaption("закръгляне до");
    SpinEdit1.SetText("2");
    SpinEdit1.SetMaxLength(2);
    Label5.SetCaption("знак");
    CB_Promqna.SetCaption("Корекция");
    ui::Font red = CB_Promqna.GetFont();
    red.FontColor = ui::clRed;
    red.Bold = true;
    CB_Promqna.SetFont(red);
    CB_Promqna.SetVisible(ViewerSetting(1));
    XlsBtn.SetCaption("XLS");
    XlsBtn.SetHint("Експорт в Excel");
    BG.SetCaption("Български");
    ENG.SetCaption("English");
    Alt.SetCaption("Алтернативен / Alternative");
    for (ui::SpeedButton* b : {&BG, &ENG, &Alt}) {
        b->SetGroupIndex(1);
        b->OnClick = [this, b](ui::Component&) { ShowLanguage(*b); };
    }
    BG.SetDown(true);
    ui::RowLayout bottom(Panel2);
    bottom.PlaceFree({{&Button1},
                      {&Button2},
                      {&RadioGroup1, 20},
                      {&Label4},
                      {&SpinEdit1, 3},
                      {&Label5},
                      {&CB_Promqna},
                      {&XlsBtn},
                      {&BG},
                      {&ENG},
                      {&Alt}},
                     0);
    bottom.SizeToFit(Panel2);

    for (ui::RichGrid* g : {&AdvStringGrid_GB, &AdvStringGrid_Alt, &AdvStringGrid2}) {
        g->SetAlign(ui::Align::Client);
        g->SetVisible(false);
    }
    for (ui::RichGrid* g : {&AdvStringGrid1, &AdvStringGrid_GB, &AdvStringGrid_Alt}) {
        g->SetNumberFixed(true);
        g->SetSizable(false);
    }

    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F5)
            return;
        SetWindowState(GetWindowState() == ui::WindowState::Maximized
                           ? ui::WindowState::Normal
                           : ui::WindowState::Maximized);
        key = 0;
    };
}

void TSpravka_GS::SetDefinition(ReportDefinition definition) {
    ReportGridWindow::SetDefinition(std::move(definition));
    const ReportDefinition& d = Definition();
    ShowGrid(AdvStringGrid1, d.Bg.Data(), true);
    ShowGrid(AdvStringGrid_GB, d.Gb.Data(), true);
    ShowGrid(AdvStringGrid_Alt, d.Alt.Data(), true);
    ShowGrid(AdvStringGrid2, d.Opz.Data(), false);
    AdvStringGrid2.SetColCount(AdvStringGrid1.ColCount());
    AdvStringGrid2.SetRowCount(AdvStringGrid1.RowCount());
}

ui::RichGrid& TSpravka_GS::ActiveGrid() {
    if (ENG.Down())
        return AdvStringGrid_GB;
    if (Alt.Down())
        return AdvStringGrid_Alt;
    return AdvStringGrid1;
}

void TSpravka_GS::ShowLanguage(ui::SpeedButton& button) {
    AdvStringGrid1.SetVisible(&button == &BG);
    AdvStringGrid_GB.SetVisible(&button == &ENG);
    AdvStringGrid_Alt.SetVisible(&button == &Alt);
}

int TSpravka_GS::Decimals() const {
    const std::string& t = SpinEdit1.Text();
    int n = -1;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc{} || end != t.data() + t.size() || n < 0 || n > kMaxDecimals)
        return 2;
    return n;
}

} // namespace designer
