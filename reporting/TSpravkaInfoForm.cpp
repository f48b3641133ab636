// The summary window of the report steps.
#include "reporting/TSpravkaInfoForm.h"

#include "platform/ui/Application.h"

namespace reporting {

namespace {
// The one open summary window; the application owns it.
ui::Ref<TSpravkaInfoForm> g_info;
} // namespace

// Shows a small two-column window of captions and values, which the free functions fill while it
// is open. ReportInfoOpen replaces an earlier window and stores the new one in g_info; adding and
// removing rows work on that window and do nothing when there is none. The grid is kept at one row
// or more, so an empty cell 0,0 is what marks it as having no entries.
TSpravkaInfoForm::TSpravkaInfoForm(ui::Component* owner) : ui::Form(owner, "SpravkaInfoForm") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetColor(0xE1FFFF); // the tooltip colour
    SetBounds(0, 100, 311, 463);
    SpravkaTitle.SetBounds(11, 8, 289, 57);
    SpravkaTitle.SetAlignment(ui::TextAlignment::Center);
    SpravkaTitle.SetWordWrap(true);
    ui::Font f = SpravkaTitle.GetFont();
    f.Bold = true;
    f.Italic = true;
    f.FontColor = ui::clNavy;
    SpravkaTitle.SetFont(f);
    InfoSG.SetBounds(11, 70, 289, 385);
    InfoSG.SetFixedCols(0);
    InfoSG.SetFixedRows(0);
    InfoSG.SetColCount(2);
    InfoSG.SetRowCount(1);
    InfoSG.SetDefaultColWidth(142);
    InfoSG.ClearCells();
    OnCreate = ui::Bind(this, &TSpravkaInfoForm::FormCreate);
}

void TSpravkaInfoForm::FormCreate() {
    SetLeft(SummaryLeft(ui::App().Screen().Width));
    SetTop(100);
}

int SummaryLeft(int screenWidth) {
    // Widths are matched exactly, not by range: 1600 has no case of its own and gets 1200.
    switch (screenWidth) {
    case 800:
        return 470;
    case 1024:
        return 670;
    case 1280:
        return 1000;
    case 1360:
    case 1366:
        return 1020;
    case 1920:
        return 1700;
    default:
        return 1200;
    }
}

void ReportInfoOpen(const std::string& Title) {
    ReportInfoClose();
    TSpravkaInfoForm& f = ui::CreateForm<TSpravkaInfoForm>(ui::App());
    f.SpravkaTitle.SetCaption(Title);
    g_info = &f;
    f.Show();
}

void ReportInfoAdd(const std::string& Caption, const std::string& Value) {
    TSpravkaInfoForm* f = g_info.get();
    if (!f)
        return;
    ui::StringGrid& g = f->InfoSG;
    int n = g.RowCount();
    // The first entry fills the existing blank row; later ones grow the grid by one. The first
    // caption must therefore not be empty, or the next call would write over that row.
    if (!g.Cells(0, 0).empty()) {
        ++n;
        g.SetRowCount(n);
    }
    g.SetCells(0, n - 1, Caption);
    g.SetCells(1, n - 1, Value);
}

void ReportInfoRemoveRows(int Count) {
    TSpravkaInfoForm* f = g_info.get();
    if (!f)
        return;
    ui::StringGrid& g = f->InfoSG;
    int n = g.RowCount();
    for (int i = 0; i < Count; ++i) {
        // A Count above the number of entries is harmless: with 2 entries and Count 5, two passes
        // empty the grid, n returns to 1 for the remaining blank row, and the other three passes
        // skip.
        if (n <= 0 || g.Cells(0, 0).empty())
            continue;
        --n;
        g.SetCells(0, n, "");
        g.SetCells(1, n, "");
        g.SetRowCount(n > 0 ? n : 1);
        if (n == 0)
            n = 1;
    }
}

void ReportInfoClose() {
    TSpravkaInfoForm* f = g_info.get();
    // Cleared before hiding, so a call made meanwhile finds no window instead of one that is going
    // away.
    g_info = nullptr;
    if (!f)
        return;
    f->Hide();
    f->Release();
}

TSpravkaInfoForm* ReportInfoWindow() {
    return g_info.get();
}

} // namespace reporting
