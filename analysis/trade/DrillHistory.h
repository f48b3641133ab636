// The history of a drill-down: one stack of entries (the condition of a level as a path of
// steps, the same in words and as grouping names, the level's grouping, and the sort, order and
// row of the level that was left), the pending condition and what the next request does with
// it (VidF: 0 start anew, 1 regroup, 2 drill into the selection).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/trade/LevelQuery.h"

namespace analysis {

// The state of a level on screen when the user leaves it.
struct LeftLevel {
    std::string Sort;  // the grid's sort indicators in their text form
    std::string Order; // "Order By ..." that reproduces the grid's sort; empty when unsorted
    int Row = 0;       // the grid row
    bool operator==(const LeftLevel&) const = default;
};

struct HistoryEntry {
    std::vector<DrillStep> Path;
    std::string Words;    // joined by "\"
    std::string Names;    // joined by "->"
    std::string Grouping; // "5", or "1,<mask>" / "2,<mask>"
    LeftLevel Left;
};

class DrillHistory {
public:
    // The pending or current condition (Filtar), its words (Filtar2) and path (FiltarTt).
    std::vector<DrillStep> Filtar;
    std::string Filtar2, FiltarTt;
    int VidF = 0;
    std::string Na4alo; // the grouping of the first level of the drill-down

    const std::vector<HistoryEntry>& Entries() const { return stack_; }
    bool Empty() const { return stack_.empty(); }
    const HistoryEntry* Top() const { return stack_.empty() ? nullptr : &stack_.back(); }

    // A request for the level of `grouping`: the stacks follow VidF; Filtar is then the
    // condition of the new level.
    void Request(const std::string& grouping, const LeftLevel& left);
    // After a level was built: the next request regroups under the same condition.
    void AfterLevel() { VidF = 1; }
    // The selected rows' condition is pending.
    void Select(std::vector<DrillStep> path, std::string words, std::string names);

    struct Restore {
        std::string Grouping; // the grouping of the level to show again
        LeftLevel Left;       // its sort, order and row as they were left
    };
    // One level back: Filtar holds the condition of the level to show; nothing when the history
    // is empty.
    std::optional<Restore> Back();
    // After the level of Back was built: nothing is pending.
    void AfterBack();

    // "Изчистване на филтрите": the next request starts anew.
    void ClearAll();
    // "Изчистване само на текущия филтър": the next level has no condition; the stacks stay.
    void ClearCurrent(const std::string& shownWords);
    // A click on a total: regroup without the pending selection.
    void ClickTotal();

    // The text of "Филтър по:" while a selection is pending (the words under the top's).
    std::string PendingWords() const;
    // The caption of Label10 after a level: "Филтър по: " and the top's words, or empty.
    std::string LevelWords() const;

private:
    void Push(const std::string& grouping, const LeftLevel& left);
    std::vector<HistoryEntry> stack_;
};

// The grouping entry of the history: the index, for groupings 1 and 2 with the mask.
std::string GroupingEntry(int index, int anNivo, int anNivoDt);
// The grouping and mask of an entry ("1,12" → 1 and 12).
int EntryGrouping(const std::string& entry, int& mask);

} // namespace analysis
