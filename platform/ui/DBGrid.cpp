// The data-aware grid.
#include "platform/ui/DBGrid.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace ui {

DBGrid::DBGrid(Component* owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent) {}

DBGrid::~DBGrid() {
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void DBGrid::SetDataSet(data::DataSet* ds) {
    if (ds == dataSet_)
        return;
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = ds;
    if (dataSet_)
        dataSet_->AddObserver(this);
    Changed(Property::Data);
}

void DBGrid::SetColumns(std::vector<DBGridColumn> columns) {
    columns_ = std::move(columns);
    Changed(Property::Columns);
}

void DBGrid::AddColumn(std::string fieldName, std::string title, int width) {
    columns_.push_back(DBGridColumn{std::move(fieldName), std::move(title), width, true});
    Changed(Property::Columns);
}

std::vector<DBGridColumn> DBGrid::ShownColumns() const {
    std::vector<DBGridColumn> out;
    if (!columns_.empty()) {
        for (const DBGridColumn& c : columns_)
            if (c.Visible) {
                out.push_back(c);
                if (out.back().Title.empty())
                    out.back().Title = c.FieldName;
            }
        return out;
    }
    if (!dataSet_)
        return out;
    for (const data::FieldDef& def : dataSet_->FieldDefs()) {
        int width = 64;
        if (def.Type == data::FieldType::String && def.Size > 0)
            width = std::clamp(def.Size, 4, 40) * 7;
        out.push_back(DBGridColumn{def.Name, def.Name, width, true});
    }
    return out;
}

int DBGrid::RowCount() const {
    return dataSet_ && dataSet_->Active() ? dataSet_->RecordCount() : 0;
}

int DBGrid::Row() const {
    return dataSet_ && dataSet_->Active() ? dataSet_->RecNo() : 0;
}

int DBGrid::FieldIndex(const std::string& name) const {
    const auto& defs = dataSet_->FieldDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (core::SameText(defs[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

std::string DBGrid::CellText(int row, int col) const {
    if (row < 0 || row >= RowCount())
        return {};
    std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return {};
    int field = FieldIndex(shown[static_cast<size_t>(col)].FieldName);
    if (field < 0)
        return {};
    const data::DataSet::Row& values = dataSet_->RowAt(row);
    if (field >= static_cast<int>(values.size()))
        return {};
    return values[static_cast<size_t>(field)].AsString();
}

void DBGrid::SetSelectedIndex(int i) {
    if (i == selectedIndex_)
        return;
    selectedIndex_ = i;
    Changed(Property::CurrentCell);
}

void DBGrid::SetReadOnly(bool v) {
    if (v == readOnly_)
        return;
    readOnly_ = v;
    Changed(Property::ReadOnly);
}

void DBGrid::UserSelectRow(int recNo) {
    if (dataSet_ && dataSet_->Active())
        dataSet_->SetRecNo(recNo);
    FireClick();
}

void DBGrid::DataSetChanged(data::DataSet&) {
    Changed(Property::Data);
}

void DBGrid::DataSetDestroyed(data::DataSet& ds) {
    if (&ds == dataSet_) {
        dataSet_ = nullptr;
        Changed(Property::Data);
    }
}

} // namespace ui
