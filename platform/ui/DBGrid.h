// The data-aware grid: shows the visible rows of a dataset in columns (given ones, or one per
// field) and follows the dataset's cursor. The dataset must outlive the grid or be detached
// first (SetDataSet(nullptr)).
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/ui/Control.h"

namespace ui {

struct DBGridColumn {
    std::string FieldName;
    std::string Title; // empty: the field name
    int Width = 64;
    bool Visible = true;
};

class DBGrid : public Control, private data::DataSetObserver {
public:
    DBGrid(Component* owner, std::string name, Control* parent = nullptr);
    ~DBGrid() override;
    bool AcceptsFocus() const override { return true; }

    data::DataSet* GetDataSet() const { return dataSet_; }
    void SetDataSet(data::DataSet* ds);

    // Given columns; with none the grid shows one column per field of the dataset.
    const std::vector<DBGridColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<DBGridColumn> columns);
    void AddColumn(std::string fieldName, std::string title = {}, int width = 64);
    // The columns shown: the given visible ones (titles filled in), or one per field.
    std::vector<DBGridColumn> ShownColumns() const;

    // Rows are the dataset's visible rows; none while it is closed.
    int RowCount() const;
    // The dataset's current row (1-based), 0 when none.
    int Row() const;
    // The text of a cell (0-based row among the visible rows, 0-based shown column); empty for
    // a column whose field the dataset does not have.
    std::string CellText(int row, int col) const;
    // The current column among the shown ones.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int i);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);

    // A click on a row (1-based): the dataset's cursor moves there; OnClick fires.
    void UserSelectRow(int recNo);

private:
    void DataSetChanged(data::DataSet& ds) override;
    void DataSetDestroyed(data::DataSet& ds) override;
    int FieldIndex(const std::string& name) const;

    data::DataSet* dataSet_ = nullptr;
    std::vector<DBGridColumn> columns_;
    int selectedIndex_ = 0;
    bool readOnly_ = false;
};

} // namespace ui
