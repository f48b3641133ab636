// The operands and cell levels of a token grid.
#include "designer/posting/DefinitionRows.h"

#include <algorithm>
#include <string_view>

#include "designer/posting/FormulaTerms.h"

namespace designer {

namespace {

// Runs, when present, replace the cell's Text. Blank lines and a trailing "\r" are dropped, so
// neighbouring entries are neighbouring tokens, which the "SUM" step relies on.
std::vector<std::string> TokenLines(const report::GridFileCell& cell) {
    std::string text = cell.Text;
    if (!cell.Runs.empty()) {
        text.clear();
        for (const report::GridRun& r : cell.Runs)
            text += r.Text;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

} // namespace

bool CollectDefinitionRows(const report::Grid& tokens, DefinitionRows& rows, std::string& error) {
    // The grid's keys are (column, row); swapping them makes the plain sort go row by row. Index 0
    // holds the headers.
    std::vector<std::pair<int, int>> cells; // (row, column), row by row
    for (const auto& [at, cell] : tokens.Cells)
        if (at.first > 0 && at.second > 0)
            cells.emplace_back(at.second, at.first);
    std::sort(cells.begin(), cells.end());
    StrListFormula operands;
    TableKletka refs;
    for (const auto& [r, c] : cells) {
        const std::vector<std::string> lines = TokenLines(tokens.Cells.at({c, r}));
        const std::string key = CellName(c, r);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& token = lines[i];
            const std::string kind = PreobrazuvaString(token);
            if (kind == "Kletka") {
                // The name is stored twice: as an operand of the report and as something the
                // current cell depends on, from which the levels are computed.
                operands.AddList(token, kind);
                refs.AddList(key, token);
            } else if (kind == "Label" || kind == "NumberLiteral" || kind == "Id" ||
                       kind == "SSM") {
                operands.AddList(token, kind);
            } else if (token == "SUM" && i >= 2) {
                // In postfix the two corners stand directly before "SUM". They may come in either
                // order: (2,5) and (3,4) span columns 2 to 3 and rows 4 to 5, four cells in all.
                const auto a = CellOf(lines[i - 1]), b = CellOf(lines[i - 2]);
                if (!a || !b)
                    continue;
                for (int x = std::min(a->first, b->first); x <= std::max(a->first, b->first); ++x)
                    for (int y = std::min(a->second, b->second);
                         y <= std::max(a->second, b->second); ++y) {
                        const std::string name = CellName(x, y);
                        refs.AddList(key, name);
                        operands.AddList(name, "Kletka");
                    }
            }
        }
    }
    // Levels must be computed before CellLevels is read. On failure the function returns before
    // touching rows, so the caller's old content stays.
    if (!refs.PopylvaNivo()) {
        error = refs.ErrStr;
        return false;
    }
    rows.Poleta.clear();
    for (std::size_t i = 0; i < operands.Count(); ++i)
        rows.Poleta.push_back(operands.GetStr(i));
    rows.Kletki = refs.CellLevels();
    return true;
}

} // namespace designer
