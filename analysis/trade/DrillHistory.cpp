// The level cycle's history.
#include "analysis/trade/DrillHistory.h"

#include "platform/core/Format.h"

namespace analysis {

// Keeps the path of a drill-down as a stack: Request pushes the level being entered, Back pops it
// and reports what to show again. An entry mixes two levels: its condition and grouping belong to
// the level entered, its Left to the one being left.
void DrillHistory::Push(const std::string& grouping, const LeftLevel& left) {
    stack_.push_back({Filtar, Filtar2, FiltarTt, grouping, left});
}

void DrillHistory::Request(const std::string& grouping, const LeftLevel& left) {
    switch (VidF) {
    case 0:
        stack_.clear();
        Na4alo = grouping;
        break;
    case 1:
        if (!Filtar.empty())
            Push(grouping, left);
        if (stack_.empty())
            Na4alo = grouping;
        break;
    default:
        // With nothing selected the stack stays as it is, and only a first level moves Na4alo.
        if (Filtar.empty()) {
            if (stack_.empty())
                Na4alo = grouping;
            break;
        }
        if (const HistoryEntry* top = Top()) {
            // The selection holds only its own steps, so the top's path goes in front: words "A"
            // above and "B" selected become "A\B". AfterLevel must then set VidF to 1, or a
            // repeated request would prefix the path twice.
            std::vector<DrillStep> path = top->Path;
            path.insert(path.end(), Filtar.begin(), Filtar.end());
            Filtar = std::move(path);
            Filtar2 = top->Words + "\\" + Filtar2;
            FiltarTt = top->Names + "->" + FiltarTt;
        }
        Push(grouping, left);
        break;
    }
}

void DrillHistory::Select(std::vector<DrillStep> path, std::string words, std::string names) {
    VidF = 2;
    if (path.empty())
        return;
    Filtar = std::move(path);
    Filtar2 = std::move(words);
    FiltarTt = std::move(names);
}

std::optional<DrillHistory::Restore> DrillHistory::Back() {
    if (stack_.empty())
        return std::nullopt;
    Restore r;
    // Read before the pop, since the entry being removed holds the sort and row of the level to
    // return to.
    r.Left = stack_.back().Left;
    stack_.pop_back();
    if (stack_.empty()) {
        Filtar.clear();
        Filtar2.clear();
        FiltarTt.clear();
        // The first level may have no entry of its own, so its grouping comes from Na4alo.
        r.Grouping = Na4alo;
    } else {
        Filtar = stack_.back().Path;
        Filtar2 = stack_.back().Words;
        FiltarTt = stack_.back().Names;
        r.Grouping = stack_.back().Grouping;
    }
    return r;
}

void DrillHistory::AfterBack() {
    Filtar.clear();
    Filtar2.clear();
    FiltarTt.clear();
    VidF = 1;
}

void DrillHistory::ClearAll() {
    Filtar.clear();
    Filtar2.clear();
    FiltarTt.clear();
    VidF = 0;
}

void DrillHistory::ClearCurrent(const std::string& shownWords) {
    Filtar.clear();
    Filtar2 = shownWords;
    FiltarTt.clear();
    VidF = 2;
}

void DrillHistory::ClickTotal() {
    Filtar.clear();
    Filtar2.clear();
    FiltarTt.clear();
    VidF = 2;
}

std::string DrillHistory::PendingWords() const {
    if (Filtar.empty())
        return {};
    // Joined for display only; Filtar2 stays unjoined because Request adds the prefix itself.
    return Top() ? Top()->Words + "\\" + Filtar2 : Filtar2;
}

std::string DrillHistory::LevelWords() const {
    return Top() ? "Филтър по: " + Top()->Words : std::string();
}

std::string GroupingEntry(int index, int anNivo, int anNivoDt) {
    if (index == 1)
        return "1," + std::to_string(anNivo);
    if (index == 2)
        return "2," + std::to_string(anNivoDt);
    return std::to_string(index);
}

int EntryGrouping(const std::string& entry, int& mask) {
    const auto comma = entry.find(',');
    // "1,12" gives 1 and mask 12; "5" leaves the caller's mask untouched. Unparsable numbers
    // become 0.
    if (comma != std::string::npos) {
        mask = core::TryStrToInt(entry.substr(comma + 1)).value_or(0);
        return core::TryStrToInt(entry.substr(0, comma)).value_or(0);
    }
    return core::TryStrToInt(entry).value_or(0);
}

} // namespace analysis
