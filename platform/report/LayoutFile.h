// Report layouts kept as data: an XML text with the page set-up, the named datasets, the bands
// and their components. Loading builds an ordinary Report; the text runs no code, only
// expressions of the report engine. Texts may hold "[expression]" parts (variables, dataset
// fields), bands and components a visibility condition.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/Report.h"
#include "platform/ui/Component.h"

namespace data {
class DataSet;
}

namespace report {

// Bounds of a layout text from outside.
constexpr std::size_t kMaxLayoutBytes = 2 * 1024 * 1024;
constexpr int kMaxLayoutElements = 5000;

// The datasets a layout's names stand for ("frxDBDataset1" → the window's table).
using LayoutDataSets = std::map<std::string, data::DataSet*, std::less<>>;

// A loaded layout: owns its report, bands and components. The layout's variables
// (<variable name="Spr_Name"/>) are texts the caller sets before each run (an unset one is
// empty).
class LoadedLayout {
public:
    LoadedLayout();
    ~LoadedLayout();
    LoadedLayout(const LoadedLayout&) = delete;
    LoadedLayout& operator=(const LoadedLayout&) = delete;

    Report& GetReport() { return *report_; }
    void SetVariable(const std::string& name, std::string value);
    // A variable the caller computes at each evaluation (from the record a band prints); it
    // takes the place of a text set for the same name.
    void SetComputedVariable(const std::string& name, std::function<std::string()> value);
    std::string Variable(std::string_view name) const;
    // The groups that can be collapsed, in the report's order.
    std::vector<QRGroup*> DrillDownGroups() const;
    bool HasDrillDown() const { return !DrillDownGroups().empty(); }
    // Collapses or expands every drill-down group (the next run shows it).
    void SetAllCollapsed(bool collapsed);

    struct Impl;

private:
    friend std::unique_ptr<LoadedLayout> LoadLayout(std::string_view, const LayoutDataSets&,
                                                    std::string_view);
    std::unique_ptr<ui::Component> root_;
    Report* report_ = nullptr;
    std::unique_ptr<Impl> impl_;
};

// Builds the report of a layout text. Throws core::Error with a Bulgarian message, naming the
// template when a name is given, for a text that is not a layout or is larger than
// kMaxLayoutBytes, an unknown element or attribute value (named), more than kMaxLayoutElements
// elements, a dataset the caller did not give, an expression that does not parse or nests too
// deep, or a picture that does not decode or is too large.
std::unique_ptr<LoadedLayout> LoadLayout(std::string_view text, const LayoutDataSets& dataSets,
                                         std::string_view name = {});

} // namespace report
