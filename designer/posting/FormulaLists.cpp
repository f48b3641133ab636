// The operand list and the cell references of a report, with levels and rings of references.
#include "designer/posting/FormulaLists.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace designer {

void StrListFormula::AddList(const std::string& str, const std::string& vid) {
    // The repeat test precedes the limit, so a known operand is still accepted when the list is
    // full; the 10001st distinct one throws and changes nothing.
    if (seen_.count(str))
        return;
    if (entries_.size() >= kMaxOperands)
        throw core::Error("Справката има повече от " + std::to_string(kMaxOperands) +
                          " различни операнда!");
    seen_.insert(str);
    entries_.push_back({str, vid});
}

void TableKletka::AddList(const std::string& l, const std::string& r) {
    // The newline keeps the two names apart in the key. Without it ("1:1", "12:3") and ("1:11",
    // "2:3") would both become "1:112:3", and the second pair would be dropped as a repeat.
    std::string key = l;
    key += '\n';
    key += r;
    if (pairs_.count(key))
        return;
    if (entries_.size() >= kMaxCellReferences)
        throw core::Error("Справката има повече от " + std::to_string(kMaxCellReferences) +
                          " препратки между клетки!");
    pairs_.insert(std::move(key));
    entries_.push_back({l, r, 1});
}

namespace {

// Cells numbered in order of first appearance, with the references of each.
struct RefGraph {
    std::unordered_map<std::string, int> id;
    std::vector<std::string> name;
    std::vector<std::vector<int>> out;

    int Id(const std::string& cell) {
        auto [it, added] = id.emplace(cell, static_cast<int>(name.size()));
        if (added) {
            name.push_back(cell);
            out.emplace_back();
        }
        return it->second;
    }
};

// Strongly connected components (iterative Tarjan): comp[v] per cell.
std::vector<int> Components(const RefGraph& g) {
    const int n = static_cast<int>(g.name.size());
    std::vector<int> index(n, -1), low(n, 0), comp(n, -1), stack;
    std::vector<bool> onStack(n, false);
    int counter = 0, comps = 0;
    // A stack of cells, each with the index of its next reference, stands in for recursion, whose
    // depth could reach the length of the longest chain of references.
    std::vector<std::pair<int, std::size_t>> work;
    for (int s = 0; s < n; ++s) {
        if (index[s] >= 0)
            continue;
        work.push_back({s, 0});
        while (!work.empty()) {
            auto& [v, next] = work.back();
            if (next == 0 && index[v] < 0) {
                index[v] = low[v] = counter++;
                stack.push_back(v);
                onStack[v] = true;
            }
            if (next < g.out[v].size()) {
                // next is advanced before the push, because push_back may move the elements of
                // work and leave v and next dangling; the continue then starts over from the new
                // top.
                const int w = g.out[v][next++];
                if (index[w] < 0)
                    work.push_back({w, 0});
                else if (onStack[w])
                    low[v] = std::min(low[v], index[w]);
                continue;
            }
            if (low[v] == index[v]) {
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[w] = false;
                    comp[w] = comps;
                } while (w != v);
                ++comps;
            }
            // v refers into the element that pop_back removes, so its value is copied first.
            const int done = v;
            work.pop_back();
            if (!work.empty())
                low[work.back().first] = std::min(low[work.back().first], low[done]);
        }
    }
    return comp;
}

} // namespace

bool TableKletka::PopylvaNivo() {
    ErrStr.clear();
    RefGraph g;
    std::vector<std::pair<int, int>> ids;
    ids.reserve(entries_.size());
    for (const AKletka& e : entries_) {
        const int l = g.Id(e.L), r = g.Id(e.R);
        g.out[l].push_back(r);
        ids.push_back({l, r});
    }
    const std::vector<int> comp = Components(g);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const AKletka& e = entries_[k];
        const auto [l, r] = ids[k];
        // A reference lies on a ring exactly when both its ends are in one component, so entries
        // between components are passed over. The first entry that gets further is sure to end in
        // the return below, so the search runs at most once.
        if (l != r && comp[l] != comp[r])
            continue;
        // The cells reachable from R, in the order of the entries, each once: the first whose
        // reference leads back to L closes the ring.
        std::vector<bool> seen(g.name.size(), false);
        std::vector<int> todo{r};
        seen[r] = true;
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const int x = todo[i];
            const auto& refs = g.out[x];
            // With the entries (A, B), (B, C), (C, A) the first has L = A, and the search visits
            // B, then C, whose references contain A: the message names A and C. A cell that refers
            // to itself is named twice.
            if (std::find(refs.begin(), refs.end(), l) != refs.end()) {
                ErrStr = "Клетка " + e.L + " и " + g.name[x] + " се съдържат една в друга!!!";
                return false;
            }
            for (int y : refs)
                if (!seen[y]) {
                    seen[y] = true;
                    todo.push_back(y);
                }
        }
    }
    // No ring: the level of a cell is the longest chain from it, found depth first.
    std::vector<int> level(g.name.size(), -1);
    std::vector<std::pair<int, std::size_t>> work;
    for (int s = 0; s < static_cast<int>(g.name.size()); ++s) {
        if (level[s] >= 0)
            continue;
        work.push_back({s, 0});
        while (!work.empty()) {
            auto& [v, next] = work.back();
            if (next < g.out[v].size()) {
                const int w = g.out[v][next++];
                // The absence of rings is what ends this loop: on a ring, a cell still being
                // worked on would have level -1 and be pushed again without end.
                if (level[w] < 0)
                    work.push_back({w, 0});
                continue;
            }
            int lv = 0;
            for (int w : g.out[v])
                lv = std::max(lv, level[w] + 1);
            level[v] = lv;
            work.pop_back();
        }
    }
    // Levels count from 0 at a cell with no references. For A referring to B and D, and B to D,
    // they are D 0, B 1, A 2, so the entries (A, B), (A, D), (B, D) get 2, 1, 1. When a ring is
    // found the function has returned earlier and Nivo keeps its old values.
    for (std::size_t k = 0; k < entries_.size(); ++k)
        entries_[k].Nivo = 1 + level[ids[k].second];
    return true;
}

// Call it after PopylvaNivo has returned true; until then the entries carry the 1 from AddList.
// The largest Nivo among a cell's entries is its own level: entries (A, B) with 2 and (A, D) with
// 1 give A the level 2. A cell that appears just as R is not listed.
std::vector<std::pair<std::string, int>> TableKletka::CellLevels() const {
    std::vector<std::pair<std::string, int>> cells;
    std::unordered_map<std::string, std::size_t> at;
    for (const AKletka& e : entries_) {
        auto [it, added] = at.emplace(e.L, cells.size());
        if (added)
            cells.push_back({e.L, e.Nivo});
        else
            cells[it->second].second = std::max(cells[it->second].second, e.Nivo);
    }
    return cells;
}

} // namespace designer
