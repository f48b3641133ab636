// The layouts of the fixed-asset reports: one layout form built from a description (page, path,
// title, columns, nested groups with their footers, the summary's sums), registered under each
// report's layout name. What every asset report shares: the firm's and the accountant's names,
// the product label, the masks from the tags, the "no data" message and the preview.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace assets {

// One column: its title, the field or the expression it prints, its share of the width, and
// whether it is an amount summed in the footers and the summary.
struct AssetLayoutColumn {
    AssetLayoutColumn(std::string title, std::string field, std::string expression, int weight,
                      bool amount = false, std::string sum = {}, bool outerSumOnly = false)
        : Title(std::move(title)), Field(std::move(field)), Expression(std::move(expression)),
          Weight(weight), Amount(amount), SumExpression(std::move(sum)),
          OuterSumOnly(outerSumOnly) {}
    std::string Title;
    std::string Field;      // a field of the dataset
    std::string Expression; // or an expression over it
    int Weight = 10;
    bool Amount = false;
    std::string SumExpression; // the sum where it differs from Sum(<field or expression>)
    bool OuterSumOnly = false; // summed only in the outermost group's footer and the summary
    // Printed on the detail's second line (the columns of each line share the width); the
    // footers' and the summary's sums then go under their captions.
    bool SecondLine = false;
    // A heading over the neighbouring columns of the line that share it.
    std::string Band;
};

// A group band: the expression it breaks on, its heading and its footer caption (expressions).
// Footers of groups with Sums print the amounts' sums.
struct AssetLayoutGroup {
    AssetLayoutGroup(std::string brk, std::string heading, std::string footer, bool sums = true,
                     std::string footerNote = {})
        : Break(std::move(brk)), Heading(std::move(heading)), Footer(std::move(footer)), Sums(sums),
          FooterNote(std::move(footerNote)) {}
    std::string Break, Heading, Footer;
    bool Sums = true;
    // An expression on the footer's second line (a count, a signature line).
    std::string FooterNote;
};

struct AssetLayoutDesc {
    std::string FormName;    // the layout's documented name
    std::string DataSetName; // the name expressions use
    bool Landscape = false;
    std::string Path, Title;
    // Labels of the title band under the title, one row: (component name, caption).
    std::vector<std::pair<std::string, std::string>> TitleLabels;
    std::vector<AssetLayoutColumn> Columns;
    std::vector<AssetLayoutGroup> Groups;
    // Lines of the summary under its sums ("КОМИСИЯ", signatures).
    std::vector<std::string> SummaryLines;
    // The points of the columns' headings, cells and sums; 0 keeps the platform's size.
    int FontSize = 0;
};

class AssetReportLayout : public ui::Form {
public:
    AssetReportLayout(ui::Component* owner, AssetLayoutDesc desc);

    data::MemTable Data;
    report::Report QuickRep1{this, "QuickRep1"};

    report::QRLabel& Label(const std::string& name);
    report::QRBand& ColumnHeader() { return *columnHeader_; }
    report::QRBand& Detail() { return *detail_; }
    // The group band i (in nesting order) and its footer.
    report::QRGroup& Group(std::size_t i) { return *groups_[i]; }
    report::QRBand& GroupFooter(std::size_t i) { return *footers_[i]; }
    std::size_t GroupCount() const { return groups_.size(); }
    // Leaves group i out: its band and footer disabled and its expression cleared.
    void DropGroup(std::size_t i);
    const AssetLayoutDesc& Desc() const { return desc_; }

private:
    struct Geometry;
    Geometry MeasureColumns() const;
    template <class T> T& Make(const std::string& name, report::QRBand* band);
    report::QRBand& MakeBand(const std::string& name, report::BandType type);
    void BuildPageHeader(Geometry& g);
    void BuildTitle(const Geometry& g);
    void BuildColumnHeader(const Geometry& g);
    void BuildGroups(const Geometry& g);
    void BuildDetail(const Geometry& g);
    void BuildSums(const Geometry& g, report::QRBand& b, const std::string& prefix, bool inner);
    void BuildGroupFooters(const Geometry& g);
    void BuildSummary(Geometry& g);
    void BuildPageFooter(Geometry& g);

    AssetLayoutDesc desc_;
    std::vector<std::unique_ptr<ui::Component>> parts_;
    report::QRBand* columnHeader_ = nullptr;
    report::QRBand* detail_ = nullptr;
    report::QRBand* summary_ = nullptr;
    std::vector<report::QRGroup*> groups_;
    std::vector<report::QRBand*> footers_;
};

// The summary window closed, then the message when the rows are empty ("Няма  данни" or the
// report's own text; an empty noData previews an empty report), else the masks and the preview
// with the caption. False when nothing was shown.
bool PreviewAssetReport(AssetReportLayout& layout, const std::string& caption,
                        const std::string& noData);

inline constexpr const char* kAssetNoData = "Няма  данни";
inline constexpr const char* kAssetNoReportData = "Няма  данни за справката!";

} // namespace assets
