// What the designer's save collects from a report's formulas: the distinct operands with their
// classes, and the references between cells with the calculation level of each cell.
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace designer {

constexpr std::size_t kMaxOperands = 10000;
constexpr std::size_t kMaxCellReferences = 100000;

struct OperandEntry {
    std::string L; // operand text
    std::string R; // its class
};

class StrListFormula {
public:
    // Appends unless the same text (letter case counts) is there; the first class stays. More
    // than kMaxOperands distinct operands throw core::Error.
    void AddList(const std::string& str, const std::string& vid);
    const OperandEntry& GetStr(std::size_t i) const { return entries_[i]; }
    std::size_t Count() const { return entries_.size(); }

private:
    std::vector<OperandEntry> entries_;
    std::unordered_set<std::string> seen_;
};

struct AKletka {
    std::string L; // a formula cell
    std::string R; // a cell its formula refers to
    int Nivo = 1;
};

class TableKletka {
public:
    // Appends (L, R, 1) unless the pair is there. More than kMaxCellReferences pairs throw
    // core::Error.
    void AddList(const std::string& l, const std::string& r);
    const AKletka& GetStr(std::size_t i) const { return entries_[i]; }
    std::size_t Count() const { return entries_.size(); }

    // Sets every entry's Nivo to 1 + the level of its R (the longest chain of references from
    // R). False, with ErrStr naming the first cell in list order that a ring of references
    // leads back to, when there is such a ring.
    bool PopylvaNivo();
    std::string ErrStr;

    // Each formula cell once, in list order, with the largest Nivo of its entries.
    std::vector<std::pair<std::string, int>> CellLevels() const;

private:
    std::vector<AKletka> entries_;
    std::unordered_set<std::string> pairs_;
};

} // namespace designer
