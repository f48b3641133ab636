// The import window of card files.
#include "catalogs/TfmKartImport.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

// Builds the import window and carries file rows from a text grid into the card's dataset.
// PrepareKartImport reads the file, makes the form, hands it the dataset and key fields, and only
// then calls LoadRows, which needs the dataset for its field names. From there TextGRID is the
// working state: clicks and the combo edit its two top rows, and btnImportClick reads marks, names
// and data back from it. The result stays in outcome_, from which btnSaveRejectedClick writes the
// rejected rows.
TfmKartImport::TfmKartImport(ui::Component* owner) : ui::Form(owner, "fmKartImport") {
    SetBounds(0, 0, 760, 560);
    SetPosition(ui::FormPosition::ScreenCenter);
    TextGRID.SetBounds(8, 8, 744, 200);
    TextGRID.SetFixedRows(0);
    TextGRID.SetFixedCols(0);
    cbFields.SetBounds(8, 212, 180, 22);
    cbFields.SetStyle(ui::ComboStyle::DropDownList);
    cbRefresh.SetCaption("Опресняване на повтарящите се редове");
    cbRefresh.SetBounds(200, 214, 300, 20);
    btnImport.SetCaption("Импорт");
    btnImport.SetBounds(672, 212, 80, 25);
    DBGrid.SetBounds(8, 242, 744, 140);
    DBGrid.SetReadOnly(true);
    lbDuplicates.SetCaption("Повтарящи елементи");
    lbDuplicates.SetBounds(8, 388, 200, 16);
    DupGRID.SetBounds(8, 406, 744, 110);
    DupGRID.SetFixedRows(0);
    DupGRID.SetFixedCols(0);
    btnSaveRejected.SetCaption("Запис на отхвърлените редове");
    btnSaveRejected.SetBounds(8, 524, 220, 25);
    btnClose.SetCaption("Изход");
    btnClose.SetBounds(672, 524, 80, 25);
    btnClose.SetModalResult(ui::mrCancel);
    btnClose.SetCancel(true);
    TextGRID.OnClick = [this](ui::Component&) {
        TextGRIDSelectCell(TextGRID.Col(), TextGRID.Row());
    };
    cbFields.OnChange = [this](ui::Component&) { cbFieldsChange(); };
    btnImport.OnClick = [this](ui::Component&) { btnImportClick(); };
    btnSaveRejected.OnClick = [this](ui::Component&) { btnSaveRejectedClick(); };
}

TfmKartImport::~TfmKartImport() {
    // The dataset belongs to the caller, so the grid lets go of it before the window's controls
    // are destroyed.
    DBGrid.SetDataSet(nullptr);
}

void TfmKartImport::LoadRows(const TextRows& rows) {
    // Starts at 1 so that an empty file still leaves one column. The widest row sets the count:
    // rows of 3 and 5 values give 5 columns.
    std::size_t cols = 1;
    for (const auto& r : rows)
        cols = std::max(cols, r.size());
    TextGRID.ClearCells();
    TextGRID.SetColCount(static_cast<int>(cols));
    TextGRID.SetRowCount(static_cast<int>(rows.size()) + 2);
    cbFields.Items().Clear();
    // The blank first choice lets a column be left without a field.
    cbFields.Items().Add("");
    if (DSImport != nullptr)
        for (int i = 0; i < DSImport->FieldCount(); ++i)
            cbFields.Items().Add(DSImport->Fields(i).FieldName());
    for (std::size_t c = 0; c < cols; ++c) {
        const int col = static_cast<int>(c);
        TextGRID.SetCells(col, 0, "1");
        // Columns beyond the dataset's fields get a mark but no name: 7 columns over 5 fields
        // leave columns 5 and 6 unnamed.
        if (DSImport != nullptr && col < DSImport->FieldCount())
            TextGRID.SetCells(col, 1, DSImport->Fields(col).FieldName());
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            TextGRID.SetCells(static_cast<int>(c), static_cast<int>(r) + 2, rows[r][c]);
}

void TfmKartImport::TextGRIDSelectCell(int col, int row) {
    if (col < 0 || col >= TextGRID.ColCount())
        return;
    if (row == 0) {
        TextGRID.SetCells(col, 0, TextGRID.Cells(col, 0) == "1" ? "" : "1");
    } else if (row == 1) {
        const int i = cbFields.Items().IndexOf(TextGRID.Cells(col, 1));
        cbFields.SetItemIndex(i);
    }
}

void TfmKartImport::cbFieldsChange() {
    // The choice is written only while the current cell is in the name row, so using the combo
    // from a data row changes nothing.
    if (TextGRID.Row() == 1 && TextGRID.Col() >= 0 && TextGRID.Col() < TextGRID.ColCount())
        TextGRID.SetCells(TextGRID.Col(), 1, cbFields.Text());
}

void TfmKartImport::btnImportClick() {
    if (DSImport == nullptr)
        return;
    std::vector<std::string> fields;
    // One entry per grid column, empty for an unchecked one, so that fields[c] keeps matching
    // value c of each row.
    for (int c = 0; c < TextGRID.ColCount(); ++c)
        fields.push_back(TextGRID.Cells(c, 0) == "1" ? core::Trim(TextGRID.Cells(c, 1))
                                                     : std::string());
    // Every key field must be named by a checked column, or nothing is imported: with keys Grp and
    // Mat and only Grp checked, the import stops here. An empty key list passes.
    for (const auto& key : Indexi) {
        bool present = false;
        for (const auto& f : fields)
            present = present || (!f.empty() && core::SameText(f, key));
        if (!present) {
            ui::ShowPlainMessage("Няма избрани индексни полета от данните за импортиране");
            return;
        }
    }
    TextRows rows;
    // Data starts at grid row 2, below the marks and names. Each row gets ColCount values even
    // where the file's row was shorter.
    for (int r = 2; r < TextGRID.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < TextGRID.ColCount(); ++c)
            row.push_back(TextGRID.Cells(c, r));
        rows.push_back(std::move(row));
    }
    outcome_ = ImportRows(*DSImport, fields, rows, Indexi, cbRefresh.Checked());
    DupGRID.ClearCells();
    DupGRID.SetColCount(std::max(1, TextGRID.ColCount()));
    // One row is kept even when nothing was rejected.
    DupGRID.SetRowCount(std::max<int>(1, static_cast<int>(outcome_.Rejected.size())));
    for (std::size_t r = 0; r < outcome_.Rejected.size(); ++r)
        for (std::size_t c = 0; c < outcome_.Rejected[r].size(); ++c)
            DupGRID.SetCells(static_cast<int>(c), static_cast<int>(r), outcome_.Rejected[r][c]);
    ui::ShowPlainMessage(ImportSummary(outcome_));
    // The window ends with mrOk only after an import without type problems or duplicates;
    // otherwise it stays open so the rejected rows can be looked at and saved.
    if (outcome_.TypeProblems == 0 && outcome_.Duplicates == 0)
        SetModalResult(ui::mrOk);
}

void TfmKartImport::btnSaveRejectedClick() {
    if (outcome_.Rejected.empty())
        return;
    std::string fileName;
    if (!ui::OpenFileDialog("Запис на отхвърлените редове",
                            "Excel|*.xlsx|CSV|*.csv|HTML|*.htm;*.html", false, fileName))
        return;
    std::vector<std::string> titles;
    // Titles are the names in the grid now, unchecked columns included, so a name changed after
    // the import shows up here.
    for (int c = 0; c < TextGRID.ColCount(); ++c)
        titles.push_back(TextGRID.Cells(c, 1));
    try {
        SaveRejectedRows(outcome_.Rejected, titles, fileName);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
}

ui::Owned<TfmKartImport> PrepareKartImport(const std::string& cardCaption, data::DataSet& target,
                                           const std::vector<std::string>& keyFields,
                                           const std::string& fileName) {
    // Read before the form is made, so a file that cannot be read throws without creating a
    // window.
    const TextRows rows = ReadImportRows(fileName);
    auto form = ui::MakeForm<TfmKartImport>();
    form->SetCaption("ИМПОРТ на " + cardCaption);
    // The form keeps only a pointer, so the dataset must outlive it.
    form->DSImport = &target;
    form->Indexi = keyFields;
    form->IdxFC = static_cast<int>(keyFields.size());
    form->IdxFN.clear();
    for (const auto& k : keyFields)
        form->IdxFN += (form->IdxFN.empty() ? "" : ";") + k;
    form->DBGrid.SetDataSet(&target);
    form->LoadRows(rows);
    return form;
}

} // namespace catalogs
