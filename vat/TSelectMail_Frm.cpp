// The waiting-mails picker: its grid, popup menu, keep-on-server box and buttons.
#include "vat/TSelectMail_Frm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/RowLayout.h"

namespace vat {

namespace {

// Shows the waiting mails in a grid and lets the user tick those to fetch. The tick is kept
// nowhere else than in the text of column 1, as a box in front of it, so Ticked, SetTicked and the
// sort all work on the cells. Fill loads the rows, mouse, space bar and popup menu change the
// ticks through SetTicked, and TickedNumbers hands the choice to the caller. The choice to keep
// mails on the server goes to the session instead.
const std::string kUnticked = "☐ ";
const std::string kTicked = "☑ ";

constexpr int kColumnWidths[] = {25, 262, 260};
const char* const kTitles[] = {"", "Получени данни, чакащи за импортиране",
                               "Данните са изпратени от"};

bool StartsWith(const std::string& s, const std::string& prefix) {
    // A text shorter than the prefix compares unequal, so empty cells are handled without a length
    // check.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The text of column 1 without its box.
std::string WithoutBox(const std::string& text) {
    for (const std::string* box : {&kTicked, &kUnticked})
        if (StartsWith(text, *box))
            return text.substr(box->size());
    return text;
}

} // namespace

TSelectMail_Frm::TSelectMail_Frm(ui::Component* owner) : ui::Form(owner, "SelectMail_Frm") {
    SetCaption("Получени данни за импорт");
    SetPosition(ui::FormPosition::MainFormCenter);
    MailGrd.SetColCount(3);
    MailGrd.SetRowCount(2);
    MailGrd.SetFixedCols(0);
    MailGrd.SetFixedRows(1);
    MailGrd.SetSizable(true);
    for (int c = 0; c < 3; ++c) {
        MailGrd.SetColWidth(c, kColumnWidths[c]);
        ui::RichText title;
        ui::TextRun run;
        run.Text = kTitles[c];
        title.Runs.push_back(std::move(run));
        title.Align = ui::TextAlignment::Center;
        MailGrd.SetRich(c, 0, std::move(title));
    }
    // Both menu items run N1Click, which tells them apart by this tag.
    N1.SetTag(10);
    N2.SetTag(20);
    for (ui::MenuItem* item : {&N1, &N2, &email1})
        PopupMenu1.Items().Add(*item);
    MailGrd.SetPopupMenu(&PopupMenu1);
    Label1.SetCaption("Запазване на данните върху сървъра (без изтриване на импорта)");
    AdvToolButton1.SetCaption("Отказ / Изход");
    AdvToolButton1.SetCancel(true);
    AdvToolButton1.SetModalResult(ui::mrCancel);
    AdvToolButton2.SetCaption("Изтегляне");
    AdvToolButton2.SetModalResult(ui::mrOk);

    ui::RowLayout keep(Panel1, 2);
    keep.PlaceFree({{&LeavCopy, 2}, {&Label1, 0}}, 0);
    keep.SizeToFit(Panel1);
    ui::RowLayout buttons(Panel2, 2);
    buttons.PlaceFree({{&AdvToolButton1, 16}, {&AdvToolButton2, 16}}, 0);
    buttons.SizeToFit(Panel2);
    ui::RowLayout rows(*this);
    // The grid's width in characters, rounded up by one: the columns make 547, and with 24 more
    // and a character width of 8 that is 571 / 8 = 71, plus 1. The max keeps the divisor from
    // being zero.
    const int gridChars = (kColumnWidths[0] + kColumnWidths[1] + kColumnWidths[2] + 24) /
                              std::max(1, rows.CharWidth()) +
                          1;
    rows.PlaceFree({{&MailGrd, gridChars}}, 0, 0, 16);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 16, 0, rows.RowsFor(Panel1.Height()));
    // The buttons start below the 16 grid rows and the rows of Panel1, whose height is final
    // because it was fitted above.
    const int buttonRow = 16 + rows.RowsFor(Panel1.Height());
    rows.PlaceFree({{&Panel2, ui::RowLayout::kOwnSize}}, buttonRow, 0,
                   rows.RowsFor(Panel2.Height()));
    rows.SizeToFit(*this);

    MailGrd.OnClick = [this](ui::Component&) {
        // Clicks in column 1 toggle the box; the heading row and the other columns are left to
        // selection.
        if (MailGrd.Col() == 1 && MailGrd.Row() >= 1)
            SetTicked(MailGrd.Row(), !Ticked(MailGrd.Row()));
    };
    MailGrd.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U' ' && MailGrd.Row() >= 1) {
            // Clears the key so that the space isn't processed further as input to the grid.
            key = 0;
            SetTicked(MailGrd.Row(), !Ticked(MailGrd.Row()));
        }
    };
    N1.OnClick = [this](ui::Component& sender) { N1Click(sender); };
    N2.OnClick = [this](ui::Component& sender) { N1Click(sender); };
    email1.OnClick = [this](ui::Component&) { email1Click(); };
    LeavCopy.OnClick = [this](ui::Component&) { LeavCopyClick(); };
    Label1.OnClick = [this](ui::Component&) { LeavCopy.SetChecked(!LeavCopy.Checked()); };
}

// The first line is skipped, and line i goes to grid row i, so the line count equals the row count
// with the heading. A line A/B/C gives A with an empty box and B/C beside it; without a slash the
// whole line goes to column 1.
void TSelectMail_Frm::Fill(const std::vector<std::string>& lines) {
    const int count = static_cast<int>(lines.size());
    // Keeps one row under the fixed heading even when there are no mails.
    MailGrd.SetRowCount(std::max(count, 2));
    for (int i = 1; i < count; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const auto slash = line.find('/');
        MailGrd.SetCells(0, i, std::to_string(i));
        MailGrd.SetCells(1, i, kUnticked + line.substr(0, slash));
        MailGrd.SetCells(2, i, slash == std::string::npos ? "" : line.substr(slash + 1));
    }
}

bool TSelectMail_Frm::Ticked(int row) const {
    return row >= 1 && StartsWith(MailGrd.Cells(1, row), kTicked);
}

void TSelectMail_Frm::SetTicked(int row, bool on) {
    // A row without a number holds no mail, such as the blank row of an empty list, and gets no
    // box.
    if (row < 1 || row >= MailGrd.RowCount() || MailGrd.Cells(0, row).empty())
        return;
    // The old box is removed first, so ticking a ticked row doesn't put a second box in front.
    MailGrd.SetCells(1, row, (on ? kTicked : kUnticked) + WithoutBox(MailGrd.Cells(1, row)));
}

// Returns the numbers from column 0, not the grid rows, so the result still points to the right
// lines of Fill after sorting. Cells that aren't positive numbers are passed over.
std::set<int> TSelectMail_Frm::TickedNumbers() const {
    std::set<int> numbers;
    for (int row = 1; row < MailGrd.RowCount(); ++row)
        if (Ticked(row))
            if (const auto number = core::TryStrToInt(MailGrd.Cells(0, row)); number && *number > 0)
                numbers.insert(*number);
    return numbers;
}

void TSelectMail_Frm::N1Click(ui::Component& Sender) {
    const ui::GridRect& sel = MailGrd.Selection();
    // Starts at 1 to leave out the heading if the selection reaches it.
    for (int row = std::max(1, sel.Top); row <= sel.Bottom; ++row)
        SetTicked(row, Sender.Tag() == 10);
}

void TSelectMail_Frm::email1Click() {
    struct Row {
        std::string Cells[3];
    };
    // The rows are copied out before writing back, since the cells are overwritten in place.
    std::vector<Row> rows;
    for (int r = 1; r < MailGrd.RowCount(); ++r)
        rows.push_back({{MailGrd.Cells(0, r), MailGrd.Cells(1, r), MailGrd.Cells(2, r)}});
    // Compares senders byte by byte, so case matters; mails of the same sender keep their current
    // order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.Cells[2] < b.Cells[2]; });
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 3; ++c)
            MailGrd.SetCells(c, static_cast<int>(i) + 1, rows[i].Cells[c]);
}

void TSelectMail_Frm::LeavCopyClick() {
    common::CurrentSession().KeepMailsOnServer = LeavCopy.Checked();
}

} // namespace vat
