// The condition of the selected rows, grouping by grouping.
#include "analysis/trade/RowCondition.h"

#include <algorithm>

namespace analysis {

namespace {

// Turns the selected rows of a level into drill steps, their words and a path name, which
// TakeSelection then hands to the history. SelectRows reads the values by moving the dataset's own
// cursor from bookmark to bookmark, so it remembers the current row first and goes back to it at
// the end.
bool HasField(data::DataSet& ds, const std::string& name) {
    return ds.FindField(name) != nullptr;
}

} // namespace

RowSelection SelectRows(const Grouping& g, data::DataSet& level,
                        const std::vector<data::DataSet::Bookmark>& rows, int anMask, int byDate) {
    RowSelection sel;
    if (g.Row == RowKind::Unchanged) {
        sel.Unchanged = true;
        return sel;
    }
    if (g.Row == RowKind::None || rows.empty())
        return sel;
    const data::DataSet::Bookmark keep = level.GetBookmark();
    // A grouping of kind One uses just the first row, even when more are passed.
    const bool one = g.Row == RowKind::One || rows.size() < 2;
    const std::size_t count = one ? 1 : rows.size();
    std::vector<std::vector<data::Value>> values(g.RowColumns.size());
    std::string words = g.WordsPrefix;
    for (std::size_t r = 0; r < count; ++r) {
        if (!level.BookmarkValid(rows[r]))
            continue;
        level.GotoBookmark(rows[r]);
        std::string text;
        for (std::size_t w = 0; w < g.WordFields.size(); ++w)
            text += (w ? g.WordSeparator : "") + level.FieldByName(g.WordFields[w]).AsString();
        for (std::size_t c = 0; c < g.RowColumns.size(); ++c) {
            const data::Value v = level.FieldByName(g.RowColumns[c].Field).AsValue();
            auto& list = values[c];
            // Keeps each value once per column: rows with 5, 7 and 5 give IN (5, 7).
            if (std::find(list.begin(), list.end(), v) == list.end())
                list.push_back(v);
        }
        if (g.Index == 1 || g.Index == 2) {
            // The account's analytic levels of the mask, one "=" each.
            for (int i = 1; i <= 5; ++i) {
                // Bit i - 1 switches level i on: mask 5 (binary 101) takes levels 1 and 3, read
                // from RAn1 and RAn3 for grouping 1 and from An1 and An3 for grouping 2. A column
                // the level does not have is passed over.
                if (!(anMask & (1 << (i - 1))))
                    continue;
                const std::string col = (g.Index == 1 ? "RAn" : "An") + std::to_string(i);
                if (!HasField(level, col))
                    continue;
                const data::Value v = level.FieldByName(col).AsValue();
                text += "/" + v.AsString();
                sel.Path.push_back({col, "=", {v}});
            }
        }
        // In a list each row's text ends with a comma, the last one too: "Име склад: A,B,".
        words += text + (g.Row == RowKind::List ? "," : "");
    }
    std::vector<DrillStep> head;
    for (std::size_t c = 0; c < g.RowColumns.size(); ++c) {
        if (values[c].empty())
            continue;
        if (g.Row == RowKind::One)
            head.push_back({g.RowColumns[c].Column, "=", {values[c].front()}});
        else
            head.push_back({g.RowColumns[c].Column, "IN", values[c]});
    }
    // The analytic steps were added while reading, so the grouping's own columns are put in front
    // of them here.
    sel.Path.insert(sel.Path.begin(), head.begin(), head.end());
    // No value could be read, for example because no bookmark was valid, so words and name stay
    // empty too.
    if (sel.Path.empty()) {
        level.GotoBookmark(keep);
        return sel;
    }
    sel.Words = words;
    sel.Name = g.Name;
    // "По дати": the first row's date as one more step.
    if (byDate == 1 || byDate == 2) {
        const std::string field = byDate == 1 ? "Data" : "DataW";
        if (level.BookmarkValid(rows.front()) && HasField(level, field)) {
            level.GotoBookmark(rows.front());
            const data::Value v = level.FieldByName(field).AsValue();
            if (!v.IsNull()) {
                sel.Path.push_back({field, "=", {v}});
                sel.Words += (byDate == 1 ? "Счет. дата: " : "Дата въвеждане: ") + v.AsString();
                // The posting date replaces the grouping's name, while the entry date is appended
                // to it.
                sel.Name = byDate == 1 ? "Счет. дата" : sel.Name + ",Дата въвеждане";
            }
        }
    }
    if (level.BookmarkValid(keep))
        level.GotoBookmark(keep);
    return sel;
}

std::optional<std::string> TakeSelection(DrillHistory& history, const Grouping& g,
                                         const RowSelection& sel) {
    if (g.Row == RowKind::None) {
        history.ClickTotal();
        return "Всичко";
    }
    history.Select(sel.Path, sel.Words, sel.Name);
    // With no condition in the history there are no new words to show.
    if (history.Filtar.empty())
        return std::nullopt;
    return history.PendingWords();
}

} // namespace analysis
