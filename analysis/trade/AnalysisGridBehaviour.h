// What the drill-down windows of the trade analyses do around a level's grid: captions, the
// user's saved column order (600, feature, user, grouping) and hidden columns (610, ...), the
// footer sums "По месеци", the search and F3, the column chooser and the reset of the column
// settings. One helper per window, given the window's feature number and settings writer.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {
class DataSet;
}
namespace report {
struct DataSetSheet;
}
namespace ui {
class DBGrid;
}

namespace analysis {

class AnalysisGridBehaviour {
public:
    using SettingWriter = std::function<void(int VidRab, int SubRab, int Nomer, int VidNastr,
                                             const std::string& Value)>;
    // Without a writer the settings go through common::SetNastrLocalTable.
    AnalysisGridBehaviour(ui::DBGrid& grid, int featureNo, SettingWriter write = {});

    int FeatureNo() const { return featureNo_; }
    void SetFeatureNo(int featureNo) { featureNo_ = featureNo; }
    // Fields shown with the amount mask whatever their caption's kind elsewhere.
    void SetAmountFields(std::vector<std::string> names) { amountFields_ = std::move(names); }

    // After the level of `grouping` opened in the grid: the captions, then the user's column
    // order (when remembering is on) and hidden columns, sized to their texts; with `months`
    // the footer sums the number columns and shows 0 under the others.
    void AfterOpen(data::DataSet& level, int grouping, bool months);
    // Before the level of `grouping` closes: its column order is kept when remembering is on.
    void BeforeClose(int grouping);
    // "Активни колони": the fields of the level ticked as shown; OK hides the unticked ones
    // and keeps their names for the grouping. The fields captioned in `locked` (the level's key
    // columns) stay ticked and cannot be unticked. False when the dialog was left.
    bool ChooseColumns(int grouping, const std::vector<std::string>& locked = {});
    // "Нулиране на подреждането на колоните": this user's order and hidden columns of every
    // grouping of the window read empty again.
    void ResetColumnSettings(const std::vector<int>& groupings);
    // The same for the groupings 0 to count - 1.
    void ResetColumnSettings(int count);

    // Search: asks for the text (the plain input box when (4, 802, 880, 813) is on) and finds
    // its first cell; FindNext the cell after the last found. The found cell becomes current;
    // `onFound` runs just before (the window clears its current filter there).
    void Search(const std::function<void()>& onFound);
    void FindNext(const std::function<void()>& onFound);
    const std::string& SearchText() const { return text_; }

    // "Excel": the shown columns with their captions, widths and masks as an XLSX workbook (a
    // name ending in ".xls" gets XLSX too), then the file goes to the desktop's program for it.
    // "CSV": the same columns as CSV text with the values as the grid shows them. Nothing
    // happens when the file dialog is left; a file that cannot be written is named in an error.
    void ExportXlsx();
    void ExportCsv();
    // Opens a written file; the desktop's opener unless replaced.
    std::function<void(const std::string& path)> OpenFile;

    // The column order and hidden fields saved for the grouping ("" when none).
    std::string SavedOrder(int grouping) const;
    std::string SavedHidden(int grouping) const;

private:
    std::vector<std::string> amountFields_;
    void Write(int vidRab, int grouping, const std::string& value);
    void ApplyHidden(const std::string& names);
    void Export(bool csv);

    ui::DBGrid& grid_;
    int featureNo_;
    SettingWriter write_;
    std::string text_;
    std::optional<std::pair<int, int>> found_;
};

// The sheet of the grid's shown columns: captions, widths, masks, numbers at the right.
report::DataSetSheet ShownColumnsSheet(const ui::DBGrid& grid, data::DataSet& level);

// Whether the grid's column order is remembered (3, 310, 0, 100).
bool RememberColumnOrder();

} // namespace analysis
