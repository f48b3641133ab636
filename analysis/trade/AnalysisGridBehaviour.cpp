// The grid behaviour of the trade analyses' drill-down windows.
#include "analysis/trade/AnalysisGridBehaviour.h"

#include <algorithm>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "common/ClientSession.h"
#include "common/ProgramLaunch.h"
#include "common/Settings.h"
#include "common/TSearchFrm.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"

namespace analysis {

namespace {

// Both kinds hold one '#'-joined string per feature, user and grouping, but not the same thing:
// 600 lists the captions of the shown columns in order, 610 the field names of the hidden ones.
// Matching code must compare captions for the first and names for the second.
constexpr int kOrderSetting = 600;
constexpr int kHiddenSetting = 610;

// Empty text gives an empty list, not a list with one empty item, so an unset setting means no
// saved columns. Empty pieces between separators are kept: "A##B" gives "A", "" and "B".
std::vector<std::string> SplitHash(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty())
        return out;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find('#', from);
        out.push_back(text.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos)
            return out;
        from = end + 1;
    }
}

// The inverse of SplitHash: {"A", "B"} gives "A#B" and an empty list gives "". Nothing is escaped,
// so an item must not contain '#'.
std::string JoinHash(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : "#") + s;
    return out;
}

int UserNo() {
    return common::CurrentSession().CurrentUserNo;
}

} // namespace

report::DataSetSheet ShownColumnsSheet(const ui::DBGrid& grid, data::DataSet& level) {
    report::DataSetSheet sheet;
    for (const ui::DBGridColumn& c : grid.ShownColumns()) {
        report::SheetColumn col;
        col.Field = c.FieldName;
        col.WidthPx = c.Width;
        col.Caption = c.Title;
        col.NumberFormat = c.DisplayFormat;
        // The field is looked up only for the alignment; a column without a field in the level
        // still goes into the sheet, with the default alignment.
        if (const data::Field* f = level.FindField(c.FieldName);
            f && data::IsNumericFieldType(f->DataType()))
            col.Align = report::CellAlign::Right;
        sheet.Columns.push_back(std::move(col));
    }
    return sheet;
}

// A setting that cannot be read counts as off, so AfterOpen then ignores the saved order and
// BeforeClose does not overwrite it.
bool RememberColumnOrder() {
    try {
        return common::ReadBoolSetting(3, 310, 0, 100);
    } catch (const std::exception&) {
        return false;
    }
}

AnalysisGridBehaviour::AnalysisGridBehaviour(ui::DBGrid& grid, int featureNo, SettingWriter write)
    : grid_(grid), featureNo_(featureNo), write_(std::move(write)) {
    if (!write_)
        write_ = [](int v, int s, int n, int k, const std::string& value) {
            common::SetNastrLocalTable(v, s, n, k, value);
        };
    OpenFile = [](const std::string& path) { common::ShellOpenFile(path, "", "", 0); };
}

std::string AnalysisGridBehaviour::SavedOrder(int grouping) const {
    return common::GetNastr(kOrderSetting, featureNo_, UserNo(), grouping);
}

std::string AnalysisGridBehaviour::SavedHidden(int grouping) const {
    return common::GetNastr(kHiddenSetting, featureNo_, UserNo(), grouping);
}

// Saving goes through the given writer, while SavedOrder and SavedHidden read with
// common::GetNastr whatever the writer is. A replacement writer has to store where GetNastr looks,
// or the next AfterOpen will not see the change.
void AnalysisGridBehaviour::Write(int vidRab, int grouping, const std::string& value) {
    write_(vidRab, featureNo_, UserNo(), grouping, value);
}

void AnalysisGridBehaviour::AfterOpen(data::DataSet& level, int grouping, bool months) {
    ApplyInteractiveFieldCaptions(level, "");
    if (!amountFields_.empty())
        ApplyAmountMask(level, amountFields_);
    std::vector<ui::DBGridColumn> columns;
    for (const data::FieldDef& d : level.FieldDefs()) {
        ui::DBGridColumn c;
        c.FieldName = d.Name;
        c.Visible = d.Visible;
        columns.push_back(std::move(c));
    }
    // The saved captions first, in their order; a caption no field carries is skipped.
    if (RememberColumnOrder()) {
        // With fields A, B, C captioned "Code", "Name", "Price" and "Price#Code" saved, the result
        // is C, A, B: the listed ones first, then the rest in level order.
        std::vector<ui::DBGridColumn> ordered;
        for (const std::string& caption : SplitHash(SavedOrder(grouping))) {
            // The new columns carry only a field name here, so the caption has to be found through
            // the field definition of that name.
            auto it = std::find_if(columns.begin(), columns.end(), [&](const ui::DBGridColumn& c) {
                const data::FieldDef* d = nullptr;
                for (const data::FieldDef& f : level.FieldDefs())
                    if (f.Name == c.FieldName)
                        d = &f;
                return d && FieldCaption(*d) == caption;
            });
            if (it == columns.end())
                continue;
            ordered.push_back(std::move(*it));
            // Taking the column out keeps it from being added twice, and lets a second field with
            // the same caption match the next time that caption appears in the saved list.
            columns.erase(it);
        }
        ordered.insert(ordered.end(), columns.begin(), columns.end());
        columns = std::move(ordered);
    }
    // The grid must have its columns before the next call, because ApplyHidden reads them back
    // from the grid and filters them.
    grid_.SetColumns(std::move(columns));
    ApplyHidden(SavedHidden(grouping));
    grid_.ClearFooter();
    if (!months)
        return;
    // Read after the hiding, so only columns still in the grid get a footer.
    const std::vector<ui::DBGridColumn> shown = grid_.ShownColumns();
    for (const ui::DBGridColumn& c : shown) {
        data::Field* f = level.FindField(c.FieldName);
        if (!f || !data::IsNumericFieldType(f->DataType())) {
            grid_.SetFooterText(c.FieldName, "0");
            continue;
        }
        const int index = f->Index();
        double sum = 0;
        // Rows are read by number, without stepping the level's current row. Nulls are skipped, so
        // a column of nulls alone sums to 0.
        for (int r = 0; r < level.RecordCount(); ++r) {
            const data::Value v = level.ValueAt(r, index);
            if (!v.IsNull())
                sum += v.AsFloat();
        }
        grid_.SetFooterText(c.FieldName, c.DisplayFormat.empty()
                                             ? core::FloatToStr(sum)
                                             : core::FormatFloat(c.DisplayFormat, sum));
    }
}

// The hidden fields leave the grid's columns; the others keep their order and widths.
void AnalysisGridBehaviour::ApplyHidden(const std::string& names) {
    const std::vector<std::string> hidden = SplitHash(names);
    std::vector<ui::DBGridColumn> columns;
    for (ui::DBGridColumn c : grid_.Columns().empty() ? grid_.ShownColumns() : grid_.Columns()) {
        // Names are compared without regard to case, and a saved name that no column carries does
        // nothing. Columns whose Visible was already off are dropped below as well.
        if (std::any_of(hidden.begin(), hidden.end(),
                        [&](const std::string& n) { return core::SameText(n, c.FieldName); }))
            c.Visible = false;
        if (c.Visible)
            columns.push_back(std::move(c));
    }
    grid_.SetColumns(std::move(columns));
    grid_.AutoSizeColumns();
}

// Has to run while the level is still attached to the grid, since the order is read from the
// grid's columns; a negative grouping saves nothing. Only shown columns are kept: with B hidden,
// A, B, C saves as "A#C", and B comes after the listed ones when it is shown again.
void AnalysisGridBehaviour::BeforeClose(int grouping) {
    if (grouping < 0 || !grid_.GetDataSet() || !RememberColumnOrder())
        return;
    std::vector<std::string> captions;
    for (const ui::DBGridColumn& c : grid_.ShownColumns())
        captions.push_back(c.Title);
    Write(kOrderSetting, grouping, JoinHash(captions));
}

bool AnalysisGridBehaviour::ChooseColumns(int grouping, const std::vector<std::string>& locked) {
    data::DataSet* level = grid_.GetDataSet();
    if (!level || !level->Active())
        return false;
    auto dialog = ui::MakeForm<TInteraktivProd_ModalFrm>();
    dialog->SetCaption("Да се показват полетата");
    dialog->RadioGroup1.SetVisible(false);
    dialog->Spr = 0;
    const std::vector<ui::DBGridColumn> shown = grid_.ShownColumns();
    const auto& defs = level->FieldDefs();
    std::vector<bool> fixed(defs.size(), false);
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const std::string caption = FieldCaption(defs[i]);
        // `locked` holds captions, compared exactly, not field names.
        fixed[i] = std::find(locked.begin(), locked.end(), caption) != locked.end();
        const bool visible =
            fixed[i] || std::any_of(shown.begin(), shown.end(), [&](const ui::DBGridColumn& c) {
                return core::SameText(c.FieldName, defs[i].Name);
            });
        // The tag is the field's index in `defs`; the result loop below turns it back into a field
        // name.
        ui::CheckBox& box = dialog->AddField(caption, static_cast<int>(i), visible);
        if (fixed[i])
            box.SetEnabled(false);
    }
    if (dialog->ShowModal() != ui::mrOk)
        return false;
    std::vector<std::string> names;
    // The returned tags become the hidden list. Tags outside `defs` and those of locked fields are
    // dropped, so a locked field never enters the saved string.
    for (int tag : dialog->Result.StrL)
        if (tag >= 0 && tag < static_cast<int>(defs.size()) &&
            !fixed[static_cast<std::size_t>(tag)])
            names.push_back(defs[static_cast<std::size_t>(tag)].Name);
    // Replaces the whole earlier list; with no names it stores "", which hides nothing.
    Write(kHiddenSetting, grouping, JoinHash(names));
    // Every field shown again in the grid's order, the newly ticked ones after them; then the
    // unticked ones leave.
    std::vector<ui::DBGridColumn> columns;
    // Example: the grid shows A, C of the fields A, B, C, and the user ticks B and unticks A. The
    // list becomes A, C, B, and ApplyHidden then leaves C, B. Only the names are copied, and
    // ApplyHidden sizes the columns afresh.
    for (const ui::DBGridColumn& c : shown) {
        ui::DBGridColumn k;
        k.FieldName = c.FieldName;
        columns.push_back(std::move(k));
    }
    for (const data::FieldDef& d : defs)
        if (std::none_of(columns.begin(), columns.end(), [&](const ui::DBGridColumn& c) {
                return core::SameText(c.FieldName, d.Name);
            })) {
            ui::DBGridColumn k;
            k.FieldName = d.Name;
            columns.push_back(std::move(k));
        }
    grid_.SetColumns(std::move(columns));
    ApplyHidden(JoinHash(names));
    return true;
}

// A count of 3 resets groupings 0, 1 and 2.
void AnalysisGridBehaviour::ResetColumnSettings(int count) {
    std::vector<int> groupings;
    for (int g = 0; g < count; ++g)
        groupings.push_back(g);
    ResetColumnSettings(groupings);
}

void AnalysisGridBehaviour::ResetColumnSettings(const std::vector<int>& groupings) {
    // Only the stored settings are emptied; the columns of the open grid stay as they are until
    // AfterOpen runs again.
    for (int g : groupings) {
        Write(kOrderSetting, g, "");
        Write(kHiddenSetting, g, "");
    }
    ui::ShowPlainMessage("Обработката завърши успешно!");
}

void AnalysisGridBehaviour::ExportXlsx() {
    Export(false);
}

void AnalysisGridBehaviour::ExportCsv() {
    Export(true);
}

void AnalysisGridBehaviour::Export(bool csv) {
    data::DataSet* level = grid_.GetDataSet();
    if (!level || !level->Active())
        return;
    ui::SaveFileRequest request;
    request.Filter = csv ? "CSV files (*.csv)|*.csv" : "Excel files (*.xlsx)|*.xlsx";
    request.DefaultExt = csv ? "csv" : "xlsx";
    if (!ui::SaveFileDialog(request) || request.FileName.empty())
        return;
    const report::DataSetSheet sheet = ShownColumnsSheet(grid_, *level);
    try {
        if (csv)
            report::SaveDataSetCsv(*level, sheet, request.FileName);
        else
            report::SaveDataSetXlsx(*level, sheet, request.FileName);
    } catch (const std::exception& e) {
        // A failed write ends here, so the opener below is not called for a file that was not
        // saved.
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return;
    }
    // The desktop's program stands in for Excel; a failure to start it is ignored.
    try {
        // OpenFile is a public member and may be set empty; the export then ends with the written
        // file.
        if (OpenFile)
            OpenFile(request.FileName);
    } catch (const std::exception&) {
    }
}

void AnalysisGridBehaviour::Search(const std::function<void()>& onFound) {
    // The old text and position go before the question, so leaving the prompt also leaves FindNext
    // with nothing to look for.
    text_.clear();
    found_.reset();
    if (common::CurrentSession().Nastr_4_802_880_813) {
        std::string text;
        if (!ui::InputQuery("PELVA '98", "Низ за търсене:", text))
            return;
        text_ = text;
    } else {
        auto prompt = ui::MakeForm<common::TSearchFrm>();
        if (prompt->ShowModal() != ui::mrOk)
            return;
        text_ = prompt->SText.Text();
    }
    FindNext(onFound);
}

void AnalysisGridBehaviour::FindNext(const std::function<void()>& onFound) {
    if (text_.empty())
        return;
    // The search resumes one column after the last hit: after a hit at row 4, column 2 it starts
    // at row 4, column 3. Without an earlier hit it takes the grid's default start.
    const auto hit =
        found_ ? grid_.FindText(text_, found_->first, found_->second + 1) : grid_.FindText(text_);
    // The last position is kept when nothing more is found, so another call searches again from
    // the same place.
    if (!hit)
        return;
    found_ = hit;
    grid_.ClearSelection();
    if (onFound)
        onFound();
    // The hit's row is one less than the row number UserSelectCell takes, hence the + 1; the
    // column is passed unchanged.
    grid_.UserSelectCell(hit->first + 1, hit->second);
}

} // namespace analysis
