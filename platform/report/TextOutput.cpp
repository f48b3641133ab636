// Text outputs of prepared pages: the character grid of the plain-text export, and the cell
// grid shared by the CSV and XLSX exports.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/report/CellGrid.h"
#include "platform/report/Output.h"

namespace report {

namespace {

constexpr double kCharWidth = kPixelsPerInch / 10; // 10 characters to the inch
constexpr double kLineHeight = kPixelsPerInch / 6; // 6 lines to the inch
constexpr double kColumnTolerance = 4;             // left edges this close share a column
constexpr double kRowTolerance = 6;                // tops this close share a row

bool IsText(const PageItem& it) {
    return it.Kind == ItemKind::Text && !it.Text.empty();
}

// The pointers refer to the page's own items, so the page must outlive the result. RowsOf and
// GridText both rely on the order, with the topmost text first; texts at the same spot keep their
// order on the page.
std::vector<const PageItem*> TextsOf(const PreparedPage& page) {
    std::vector<const PageItem*> out;
    for (const PageItem& it : page.Items)
        if (IsText(it))
            out.push_back(&it);
    std::stable_sort(out.begin(), out.end(), [](const PageItem* a, const PageItem* b) {
        return a->Top != b->Top ? a->Top < b->Top : a->Left < b->Left;
    });
    return out;
}

// Rows of a page: items whose tops lie within the tolerance of a row's first top.
std::vector<std::vector<const PageItem*>> RowsOf(const PreparedPage& page) {
    std::vector<std::vector<const PageItem*>> rows;
    double rowTop = 0;
    for (const PageItem* it : TextsOf(page)) {
        // The distance is measured from the row's first top and not from the previous text, so a
        // row cannot creep downwards. Tops of 100 and 104 share a row, while 107 starts a new one.
        if (rows.empty() || it->Top >= rowTop + kRowTolerance) {
            rows.emplace_back();
            rowTop = it->Top;
        }
        rows.back().push_back(it);
    }
    return rows;
}

// Writes one line of text into the grid and grows the grid as needed. A negative column, which a
// long right-aligned or centred text can produce, is moved to 0.
void PutText(std::vector<std::u32string>& grid, int row, int col, const std::u32string& text) {
    if (row < 0)
        row = 0;
    if (col < 0)
        col = 0;
    if (grid.size() <= static_cast<std::size_t>(row))
        grid.resize(static_cast<std::size_t>(row) + 1);
    std::u32string& line = grid[static_cast<std::size_t>(row)];
    // A text that would cover another starts after it.
    std::size_t start = static_cast<std::size_t>(col);
    // On meeting an occupied position, the start moves past that word and one blank, and the scan
    // resumes there. With "Total" in columns 0 to 4, a text "12" wanted at column 3 finds the word
    // ending at 5 and goes to columns 6 and 7.
    for (std::size_t k = start; k < std::min(line.size(), start + text.size()); ++k)
        if (line[k] != U' ') {
            std::size_t end = k;
            while (end < line.size() && line[end] != U' ')
                ++end;
            start = end + 1;
            k = start - 1;
        }
    if (line.size() < start + text.size())
        line.resize(start + text.size(), U' ');
    std::copy(text.begin(), text.end(), line.begin() + static_cast<std::ptrdiff_t>(start));
}

// A field is quoted only if it holds the separator, a quote or a line break. Quotes inside are
// doubled, so a"b becomes "a""b".
std::string CsvField(const std::string& s, char sep) {
    if (s.find_first_of(std::string{sep, '"', '\n', '\r'}) == std::string::npos)
        return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

namespace {

// What the character grid needs of a text item.
struct TextCell {
    double Left = 0, Top = 0, Width = 0;
    ui::TextAlignment Alignment = ui::TextAlignment::Left;
    std::string Text;
};

// Copies what the grid needs, so the result does not depend on the page staying in memory;
// TextWriter keeps these cells until End.
std::vector<TextCell> TextCellsOf(const PreparedPage& page) {
    std::vector<TextCell> out;
    for (const PageItem* it : TextsOf(page))
        out.push_back({it->Left, it->Top, it->Width, it->Alignment, it->Text});
    return out;
}

// The smallest left edge is taken over all pages, so columns line up from page to page, while each
// page's rows start at its own first text. A page without texts adds nothing but the form feed
// that separates it from the one before.
std::string GridText(const std::vector<std::vector<TextCell>>& pages, bool crlf) {
    double minLeft = 1e18;
    for (const auto& page : pages)
        for (const TextCell& it : page)
            minLeft = std::min(minLeft, it.Left);
    const char* eol = crlf ? "\r\n" : "\n";
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            out += '\f';
        const std::vector<TextCell>& items = pages[p];
        if (items.empty())
            continue;
        // The cells are sorted by top, so the first one is the highest and the row numbers start
        // at 0.
        const double top = items.front().Top;
        std::vector<std::u32string> grid;
        for (const TextCell& it : items) {
            const int row = static_cast<int>(std::lround((it.Top - top) / kLineHeight));
            std::vector<std::string> lines = core::SplitLines(it.Text);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                std::u32string text = core::ToU32(lines[k]);
                const int len = static_cast<int>(text.size());
                const double left = it.Left - minLeft;
                int col = static_cast<int>(std::lround(left / kCharWidth));
                // Columns count characters, not bytes, so the length is taken after decoding. A
                // right edge at column 40 puts a 6-character text at 34; a middle at column 20
                // puts a centred 5-character text at 18.
                if (it.Alignment == ui::TextAlignment::Right)
                    col = static_cast<int>(std::lround((left + it.Width) / kCharWidth)) - len;
                else if (it.Alignment == ui::TextAlignment::Center)
                    col =
                        static_cast<int>(std::lround((left + it.Width / 2) / kCharWidth)) - len / 2;
                // Each further line of a text goes one row down and is aligned by its own length.
                PutText(grid, row + static_cast<int>(k), col, text);
            }
        }
        // Trailing blanks are cut. A row with no text still gets its line end, which preserves the
        // vertical gaps of the page.
        for (const std::u32string& line : grid) {
            std::size_t end = line.find_last_not_of(U' ');
            out += core::FromU32(end == std::u32string::npos ? std::u32string()
                                                             : line.substr(0, end + 1));
            out += eol;
        }
    }
    return out;
}

// Collects pages between Begin and End and writes the file only in End, because the common left
// edge is known only after the last page. It shares GridText with ExportText, so both routes give
// the same text for the same pages.
class TextWriter : public PageWriter {
public:
    TextWriter(std::string path, bool crlf) : path_(std::move(path)), crlf_(crlf) {}
    void Begin() override { pages_.clear(); }
    void Write(const PreparedPage& page) override { pages_.push_back(TextCellsOf(page)); }
    void End() override { core::WriteFileAtomically(path_, GridText(pages_, crlf_)); }

private:
    std::string path_;
    bool crlf_;
    std::vector<std::vector<TextCell>> pages_;
};

} // namespace

std::string ExportText(const PreparedPages& pages, bool crlf) {
    std::vector<std::vector<TextCell>> cells;
    cells.reserve(static_cast<std::size_t>(pages.PageCount()));
    for (int p = 0; p < pages.PageCount(); ++p)
        cells.push_back(TextCellsOf(*pages.Page(p)));
    return GridText(cells, crlf);
}

void SaveText(const PreparedPages& pages, const std::string& path, bool crlf) {
    core::WriteFileAtomically(path, ExportText(pages, crlf));
}

std::unique_ptr<PageWriter> TextPageWriter(const std::string& path, bool crlf) {
    return std::make_unique<TextWriter>(path, crlf);
}

// Goes through the pages twice: first to find the columns from all left edges, then to fill the
// rows. Cells are stored by row and, within a row, by column; ExportCsv depends on that order.
CellGrid BuildCellGrid(const PreparedPages& pages) {
    CellGrid grid;
    std::vector<double> lefts;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const std::shared_ptr<const PreparedPage> page = pages.Page(p);
        for (const PageItem& it : page->Items)
            if (IsText(it))
                lefts.push_back(it.Left);
    }
    std::sort(lefts.begin(), lefts.end());
    // Sorted edges open a new column only when more than the tolerance past the last column's
    // first edge: 10, 14 and 20 give columns at 10 and 20.
    for (double l : lefts)
        if (grid.ColumnLeft.empty() || l > grid.ColumnLeft.back() + kColumnTolerance)
            grid.ColumnLeft.push_back(l);
    // Finds the last column that starts no further right than the given edge plus the tolerance.
    auto columnOf = [&grid](double left) {
        auto it = std::upper_bound(grid.ColumnLeft.begin(), grid.ColumnLeft.end(),
                                   left + kColumnTolerance);
        return static_cast<int>(it - grid.ColumnLeft.begin()) - 1;
    };
    std::vector<double> right(grid.ColumnLeft.size(), 0);
    for (int p = 0; p < pages.PageCount(); ++p) {
        const std::shared_ptr<const PreparedPage> page = pages.Page(p);
        for (const auto& row : RowsOf(*page)) {
            std::map<int, GridCell> cells;
            for (const PageItem* it : row) {
                const int col = std::max(0, columnOf(it->Left));
                right[static_cast<std::size_t>(col)] =
                    std::max(right[static_cast<std::size_t>(col)], it->Left + it->Width);
                // Texts that fall into the same column of a row are joined with a blank. The
                // joined text is no longer one number, so the number is dropped; the bold flag,
                // source and mask stay those of the first text.
                auto [pos, fresh] = cells.try_emplace(col);
                GridCell& c = pos->second;
                if (fresh) {
                    c.Row = grid.Rows;
                    c.Col = col;
                    c.Text = it->Text;
                    c.Bold = it->Font.Bold;
                    c.Source = it->Source;
                    c.Number = it->Number;
                    c.Mask = it->Mask;
                } else {
                    c.Text += " " + it->Text;
                    c.Number.reset();
                }
            }
            for (auto& [col, cell] : cells)
                grid.Cells.push_back(std::move(cell));
            ++grid.Rows;
        }
    }
    // A column reaches to the start of the next one. The last has no neighbour and reaches to the
    // furthest right edge of its texts. The minimum of 8 keeps narrow columns visible.
    for (std::size_t c = 0; c < grid.ColumnLeft.size(); ++c) {
        const double next = c + 1 < grid.ColumnLeft.size() ? grid.ColumnLeft[c + 1] : right[c];
        grid.ColumnWidth.push_back(std::max(8.0, next - grid.ColumnLeft[c]));
    }
    return grid;
}

std::string ExportCsv(const PreparedPages& pages, char sep) {
    const CellGrid grid = BuildCellGrid(pages);
    std::string out;
    // Runs through the cells once across all rows, which works only because they are stored in row
    // order.
    std::size_t k = 0;
    for (int row = 0; row < grid.Rows; ++row) {
        int col = 0;
        std::string line;
        for (; k < grid.Cells.size() && grid.Cells[k].Row == row; ++k) {
            const GridCell& c = grid.Cells[k];
            // Adds one separator per column step, so empty columns keep their place: cells in
            // columns 0 and 3 have three separators between them. Nothing is added after the row's
            // last cell.
            for (; col < c.Col; ++col)
                line += sep;
            line += CsvField(c.Text, sep);
        }
        out += line;
        out += "\r\n";
    }
    return out;
}

void SaveCsv(const PreparedPages& pages, const std::string& path, char sep) {
    core::WriteFileAtomically(path, ExportCsv(pages, sep));
}

} // namespace report
