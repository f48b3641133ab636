// The data-aware grid.
#include "platform/ui/DBGrid.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/UserInput.h"

namespace ui {

namespace {

// A column's width from its field: the characters of a text, a fixed width for the others.
int WidthOfField(const data::FieldDef& def) {
    switch (def.Type) {
    case data::FieldType::String:
        return std::clamp(def.Size > 0 ? def.Size : 10, 4, 40) * 7 + 8;
    case data::FieldType::Boolean:
        return 40;
    case data::FieldType::Date:
        return 84;
    case data::FieldType::DateTime:
        return 130;
    case data::FieldType::Memo:
        return 200;
    default:
        return 64;
    }
}

} // namespace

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
    editing_ = false;
    // Another dataset's rows: the selection and its anchor were the old one's.
    selected_.clear();
    selectionAnchor_ = 0;
    if (dataSet_)
        dataSet_->AddObserver(this);
    Changed(Property::Data);
}

void DBGrid::SetColumns(std::vector<DBGridColumn> columns) {
    columns_ = std::move(columns);
    Changed(Property::Columns);
}

void DBGrid::AddColumn(std::string fieldName, std::string title, int width) {
    DBGridColumn c;
    c.FieldName = std::move(fieldName);
    c.Title = std::move(title);
    c.Width = width;
    columns_.push_back(std::move(c));
    Changed(Property::Columns);
}

std::vector<DBGridColumn> DBGrid::ShownColumns() const {
    std::vector<DBGridColumn> out;
    const data::FieldDef* def = nullptr;
    auto complete = [&](DBGridColumn& c) {
        def = nullptr;
        if (dataSet_)
            for (const data::FieldDef& d : dataSet_->FieldDefs())
                if (core::SameText(d.Name, c.FieldName))
                    def = &d;
        if (c.Title.empty())
            c.Title = def && !def->DisplayLabel.empty() ? def->DisplayLabel : c.FieldName;
        if (c.Width <= 0)
            c.Width = !def ? 64 : def->DisplayWidth > 0 ? def->DisplayWidth : WidthOfField(*def);
        if (c.DisplayFormat.empty() && def)
            c.DisplayFormat = def->DisplayFormat;
    };
    if (!columns_.empty()) {
        for (const DBGridColumn& c : columns_)
            if (c.Visible) {
                out.push_back(c);
                complete(out.back());
            }
        return out;
    }
    if (!dataSet_)
        return out;
    for (const data::FieldDef& d : dataSet_->FieldDefs()) {
        if (!d.Visible)
            continue;
        DBGridColumn c;
        c.FieldName = d.Name;
        complete(c);
        out.push_back(std::move(c));
    }
    return out;
}

bool DBGrid::Inserting() const {
    return dataSet_ && dataSet_->Active() && dataSet_->State() == data::DataSetState::Insert;
}

int DBGrid::InsertRow() const {
    if (!Inserting())
        return -1;
    const int count = dataSet_->RecordCount();
    return insertAt_ >= 0 && insertAt_ <= count ? insertAt_ : count;
}

void DBGrid::StartInsert(bool append) {
    Guarded([this, append] {
        const int at =
            append || dataSet_->IsEmpty() ? dataSet_->RecordCount() : dataSet_->RecNo() - 1;
        insertAt_ = at;
        if (append)
            dataSet_->Append();
        else
            dataSet_->Insert();
    });
}

int DBGrid::RowCount() const {
    if (!dataSet_ || !dataSet_->Active())
        return 0;
    return dataSet_->RecordCount() + (Inserting() ? 1 : 0);
}

int DBGrid::Row() const {
    if (!dataSet_ || !dataSet_->Active())
        return 0;
    const int inserted = InsertRow();
    return inserted >= 0 ? inserted + 1 : dataSet_->RecNo();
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
    const DBGridColumn& column = shown[static_cast<size_t>(col)];
    int field = FieldIndex(column.FieldName);
    if (field < 0)
        return {};
    // The row being edited or inserted shows its edit buffer.
    const int inserted = InsertRow();
    if (row == Row() - 1 && dataSet_->State() != data::DataSetState::Browse)
        return dataSet_->Fields(field).AsString();
    if (inserted >= 0 && row > inserted)
        --row;
    const data::Value v = dataSet_->ValueAt(row, field);
    if (!column.DisplayFormat.empty()) {
        switch (v.kind()) {
        case data::Value::Kind::Int:
        case data::Value::Kind::Float:
            return core::FormatFloat(column.DisplayFormat, v.AsFloat());
        case data::Value::Kind::Currency:
            return core::FormatFloat(column.DisplayFormat, v.AsCurrency());
        default:
            break;
        }
    }
    return v.AsString();
}

bool DBGrid::CellChecked(int row, int col) const {
    const std::string text = CellText(row, col);
    return text == "1" || text == "True";
}

std::string DBGrid::FieldTextAt(int row, const std::string& fieldName) const {
    if (row < 0 || row >= RowCount())
        return {};
    const int field = FieldIndex(fieldName);
    if (field < 0)
        return {};
    const int inserted = InsertRow();
    if (row == Row() - 1 && dataSet_->State() != data::DataSetState::Browse)
        return dataSet_->Fields(field).AsString();
    if (inserted >= 0 && row > inserted)
        --row;
    return dataSet_->ValueAt(row, field).AsString();
}

DBGridCellStyle DBGrid::CellStyle(int row, int col) const {
    DBGridCellStyle style;
    const std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return style;
    style.Alignment = shown[static_cast<size_t>(col)].Alignment;
    const bool footer = row == kFooterRow && HasFooter();
    if (!OnGetCellStyle || (!footer && (row < 0 || row >= RowCount())))
        return style;
    OnGetCellStyle(const_cast<DBGrid&>(*this), row, shown[static_cast<size_t>(col)].FieldName,
                   style);
    return style;
}

void DBGrid::SetFooterText(const std::string& fieldName, std::string text) {
    auto it = std::find_if(footer_.begin(), footer_.end(),
                           [&](const auto& cell) { return core::SameText(cell.first, fieldName); });
    if (it == footer_.end())
        footer_.emplace_back(fieldName, std::move(text));
    else if (it->second != text)
        it->second = std::move(text);
    else
        return;
    Changed(Property::Data);
}

void DBGrid::ClearFooter() {
    if (footer_.empty())
        return;
    footer_.clear();
    Changed(Property::Data);
}

std::string DBGrid::FooterText(int col) const {
    const std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return {};
    for (const auto& [field, text] : footer_)
        if (core::SameText(field, shown[static_cast<size_t>(col)].FieldName))
            return text;
    return {};
}

DBGridCellStyle DBGrid::FooterStyle(int col) const {
    return CellStyle(kFooterRow, col);
}

void DBGrid::SetSelectedIndex(int i) {
    if (i == selectedIndex_)
        return;
    selectedIndex_ = i;
    editing_ = false;
    Changed(Property::CurrentCell);
}

void DBGrid::SetReadOnly(bool v) {
    if (v == readOnly_)
        return;
    readOnly_ = v;
    Changed(Property::ReadOnly);
}

void DBGrid::SetShowTitles(bool v) {
    if (v == showTitles_)
        return;
    showTitles_ = v;
    Changed(Property::Columns);
}

bool DBGrid::Guarded(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const core::Error& e) {
        ShowMessageDialog(e.what(), mtError, App().Title(), {mbOK});
    } catch (const std::exception& e) {
        ShowMessageDialog(e.what(), mtError, App().Title(), {mbOK});
    }
    Changed(Property::Data);
    return false;
}

void DBGrid::UserSelectRow(int recNo, ShiftState shift) {
    const int from = Row();
    if (dataSet_ && dataSet_->Active() && recNo != Row()) {
        // Leaving an edited row posts it; a refusal keeps the cursor on it.
        if (dataSet_->State() != data::DataSetState::Browse && !PostRow())
            return;
        if (dataSet_->RecordCount() > 0)
            dataSet_->SetRecNo(std::min(recNo, dataSet_->RecordCount()));
    }
    if (multiSelect_ && dataSet_ && dataSet_->Active() && !dataSet_->IsEmpty() &&
        dataSet_->State() == data::DataSetState::Browse) {
        if ((shift & ssShift) != 0) {
            SelectRange(selectionAnchor_ > 0 ? selectionAnchor_ : from, Row());
        } else if ((shift & ssCtrl) != 0) {
            SelectCurrent(!RowSelected(Row() - 1));
            selectionAnchor_ = Row();
        } else {
            selected_.clear();
            SelectCurrent(true);
            selectionAnchor_ = Row();
        }
    }
    FireClick();
}

void DBGrid::SetMultiSelect(bool v) {
    if (v == multiSelect_)
        return;
    multiSelect_ = v;
    selected_.clear();
    Changed(Property::Data);
}

std::vector<data::DataSet::Bookmark> DBGrid::SelectedRows() const {
    std::vector<data::DataSet::Bookmark> out;
    for (const SelectedRow& r : selected_)
        if (dataSet_ && dataSet_->BookmarkValid(r.Mark))
            out.push_back(r.Mark);
    return out;
}

bool DBGrid::RowSelected(int row) const {
    for (const SelectedRow& r : selected_)
        if (r.RecNo == row + 1)
            return dataSet_ && dataSet_->BookmarkValid(r.Mark);
    return false;
}

void DBGrid::ClearSelection() {
    if (selected_.empty())
        return;
    selected_.clear();
    Changed(Property::Data);
}

void DBGrid::SelectCurrent(bool on) {
    const data::DataSet::Bookmark mark = dataSet_->GetBookmark();
    std::erase_if(selected_, [mark](const SelectedRow& r) { return r.Mark == mark; });
    if (on)
        selected_.push_back({mark, dataSet_->RecNo()});
    selectionRowCount_ = dataSet_->RecordCount();
    Changed(Property::Data);
}

void DBGrid::SelectRange(int fromRecNo, int toRecNo) {
    // The cursor walks the range as the user's moves would, and ends on toRecNo.
    selected_.clear();
    const int step = toRecNo >= fromRecNo ? 1 : -1;
    for (int r = fromRecNo;; r += step) {
        dataSet_->SetRecNo(r);
        SelectCurrent(true);
        if (r == toRecNo)
            break;
    }
    selectionAnchor_ = fromRecNo;
}

// Shift+Up/Down extend the selection from the anchor; the plain moves clear it.
bool DBGrid::HandleSelectionKey(int key, ShiftState shift) {
    if (!multiSelect_ || (key != VK_UP && key != VK_DOWN) || !dataSet_ || !dataSet_->Active() ||
        dataSet_->IsEmpty() || dataSet_->State() != data::DataSetState::Browse)
        return false;
    if (shift != ssShift) {
        if (shift == ssNone)
            ClearSelection();
        return false;
    }
    const int from = Row();
    const int to = std::clamp(from + (key == VK_DOWN ? 1 : -1), 1, dataSet_->RecordCount());
    if (selectionAnchor_ <= 0 || selected_.empty())
        selectionAnchor_ = from;
    SelectRange(selectionAnchor_, to);
    return true;
}

void DBGrid::UserClickTitle(int col, ShiftState shift) {
    titleShift_ = shift;
    if (OnTitleClick && col >= 0 && col < static_cast<int>(ShownColumns().size()))
        OnTitleClick(*this, col);
    titleShift_ = ssNone;
}

void DBGrid::SetSortIndicators(std::vector<DBGridSort> sort) {
    sort_ = std::move(sort);
    Changed(Property::Columns);
}

int DBGrid::SortIndexOf(int col, bool* descending) const {
    const std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return 0;
    for (std::size_t i = 0; i < sort_.size(); ++i)
        if (core::SameText(sort_[i].FieldName, shown[static_cast<std::size_t>(col)].FieldName)) {
            if (descending)
                *descending = sort_[i].Descending;
            return static_cast<int>(i) + 1;
        }
    return 0;
}

std::string DBGrid::SortIndicatorsText() const {
    std::string out;
    for (const DBGridSort& s : sort_)
        out += (out.empty() ? "" : ";") + s.FieldName + (s.Descending ? ":D" : ":A");
    return out;
}

void DBGrid::SetSortIndicatorsText(const std::string& text) {
    std::vector<DBGridSort> sort;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(';', from);
        if (end == std::string::npos)
            end = text.size();
        const std::string item = text.substr(from, end - from);
        const std::size_t colon = item.rfind(':');
        if (colon == std::string::npos || colon == 0 ||
            (item.substr(colon) != ":D" && item.substr(colon) != ":A")) {
            sort.clear();
            break;
        }
        sort.push_back({item.substr(0, colon), item.substr(colon) == ":D"});
        from = end + 1;
    }
    SetSortIndicators(std::move(sort));
}

std::vector<DBGridSort> DBGrid::SortAfterTitleClick(int col, ShiftState shift) const {
    const std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return sort_;
    const std::string& field = shown[static_cast<std::size_t>(col)].FieldName;
    std::vector<DBGridSort> sort = (shift & ssCtrl) ? sort_ : std::vector<DBGridSort>{};
    for (const DBGridSort& s : sort_)
        if (core::SameText(s.FieldName, field)) {
            if (!(shift & ssCtrl))
                return {{s.FieldName, !s.Descending}};
            for (DBGridSort& t : sort)
                if (core::SameText(t.FieldName, field))
                    t.Descending = !t.Descending;
            return sort;
        }
    sort.push_back({field, false});
    return sort;
}

void DBGrid::SetShowRowNumbers(bool v) {
    showRowNumbers_ = v;
    Changed(Property::Columns);
}

void DBGrid::AutoSizeColumns(int charWidth, int maxWidth) {
    std::vector<DBGridColumn> shown = ShownColumns();
    const int rows = RowCount();
    for (std::size_t c = 0; c < shown.size(); ++c) {
        int chars = core::Length(shown[c].Title);
        for (int r = 0; r < rows; ++r)
            chars = std::max(chars, core::Length(CellText(r, static_cast<int>(c))));
        shown[c].Width = std::min(maxWidth, (chars + 2) * charWidth);
    }
    SetColumns(std::move(shown));
}

std::optional<std::pair<int, int>> DBGrid::FindText(const std::string& text, int row,
                                                    int col) const {
    if (text.empty())
        return std::nullopt;
    const std::string wanted = core::UpperCase(text);
    const int cols = static_cast<int>(ShownColumns().size());
    const int rows = RowCount();
    for (int r = std::max(row, 0); r < rows; ++r)
        for (int c = r == row ? std::max(col, 0) : 0; c < cols; ++c)
            if (core::UpperCase(CellText(r, c)).find(wanted) != std::string::npos)
                return std::make_pair(r, c);
    return std::nullopt;
}

DBGridCellStyle DBGrid::TitleStyle(int col) const {
    DBGridCellStyle style;
    const std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return style;
    style.Alignment = shown[static_cast<size_t>(col)].TitleAlignment;
    style.Bold = shown[static_cast<size_t>(col)].TitleBold;
    return style;
}

void DBGrid::UserMouseMove(ShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(*this, shift, x, y);
}

void DBGrid::UserSetColumnWidth(int col, int width) {
    if (col < 0 || width <= 0)
        return;
    int shown = -1;
    for (DBGridColumn& c : columns_) {
        if (!c.Visible)
            continue;
        if (++shown == col) {
            c.Width = width;
            if (OnColumnResize)
                OnColumnResize(*this, col);
            return;
        }
    }
}

bool DBGrid::HasHeadingBands() const {
    for (const DBGridColumn& c : columns_)
        if (c.Visible && !c.Band.empty())
            return true;
    return false;
}

void DBGrid::UserSelectCell(int recNo, int col) {
    UserSelectRow(recNo);
    if (dataSet_ && dataSet_->Active() && Row() == recNo)
        SetSelectedIndex(col);
}

bool DBGrid::CanEditCell(int col) const {
    if (readOnly_ || !dataSet_ || !dataSet_->Active())
        return false;
    std::vector<DBGridColumn> shown = ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()))
        return false;
    const DBGridColumn& c = shown[static_cast<size_t>(col)];
    if (c.ReadOnly)
        return false;
    int field = FieldIndex(c.FieldName);
    return field >= 0 &&
           dataSet_->FieldDefs()[static_cast<size_t>(field)].Type != data::FieldType::AutoInc;
}

CellEditor DBGrid::EditorOf(int col) const {
    std::vector<DBGridColumn> shown = ShownColumns();
    if (!dataSet_ || col < 0 || col >= static_cast<int>(shown.size()))
        return CellEditor::Text;
    const DBGridColumn& c = shown[static_cast<size_t>(col)];
    if (c.Button)
        return CellEditor::Lookup;
    if (!c.PickList.empty())
        return CellEditor::PickList;
    int field = FieldIndex(c.FieldName);
    if (field < 0)
        return CellEditor::Text;
    data::FieldType t = dataSet_->FieldDefs()[static_cast<size_t>(field)].Type;
    if (t == data::FieldType::Boolean)
        return CellEditor::Check;
    if (t == data::FieldType::Date || t == data::FieldType::DateTime)
        return CellEditor::Date;
    if (data::IsNumericFieldType(t))
        return CellEditor::Number;
    return CellEditor::Text;
}

void DBGrid::BeginEdit() {
    if (!CanEditCell(selectedIndex_))
        return;
    if (dataSet_->IsEmpty() && dataSet_->State() == data::DataSetState::Browse) {
        StartInsert(true);
        if (!Inserting())
            return;
    }
    editing_ = true;
    Changed(Property::CurrentCell);
}

void DBGrid::UserSetText(std::string v) {
    if (!CanEditCell(selectedIndex_))
        return;
    const std::string fieldName = ShownColumns()[static_cast<size_t>(selectedIndex_)].FieldName;
    editing_ = false;
    if (dataSet_->IsEmpty() && dataSet_->State() == data::DataSetState::Browse)
        StartInsert(true);
    Guarded([&] {
        data::Field& f = dataSet_->FieldByName(fieldName);
        if (f.AsString() == v && dataSet_->State() == data::DataSetState::Browse)
            return; // nothing changed: the row does not go into edit
        if (dataSet_->State() == data::DataSetState::Browse)
            dataSet_->Edit();
        if (f.DataType() == data::FieldType::Boolean && !v.empty())
            f.SetAsBoolean(v == "1" || core::SameText(v, "true") || v == "Да");
        else
            f.SetAsString(v);
    });
    NoteUserEdit(*this);
    Changed(Property::Data);
    if (OnChange)
        OnChange(*this);
}

bool DBGrid::PostRow() {
    if (!dataSet_ || !dataSet_->Active() || dataSet_->State() == data::DataSetState::Browse)
        return true;
    editing_ = false;
    return Guarded([this] { dataSet_->CheckBrowseMode(); });
}

void DBGrid::MoveColumn(bool forward) {
    const int count = static_cast<int>(ShownColumns().size());
    if (count == 0)
        return;
    if (forward && selectedIndex_ + 1 < count) {
        SetSelectedIndex(selectedIndex_ + 1);
    } else if (!forward && selectedIndex_ > 0) {
        SetSelectedIndex(selectedIndex_ - 1);
    } else if (forward) {
        // Past the last cell: the row is posted and the next row's first cell is current.
        if (!PostRow())
            return;
        if (dataSet_->RecNo() < dataSet_->RecordCount())
            dataSet_->Next();
        SetSelectedIndex(0);
    } else {
        if (!PostRow())
            return;
        if (dataSet_->RecNo() > 1)
            dataSet_->Prior();
        SetSelectedIndex(count - 1);
    }
}

bool DBGrid::HandleKey(int key, ShiftState shift) {
    if (HandleSelectionKey(key, shift))
        return true;
    if (readOnly_ || !dataSet_ || !dataSet_->Active())
        return false;
    const bool plain = shift == ssNone;
    const data::DataSetState state = dataSet_->State();
    switch (key) {
    case VK_RETURN:
        if (!plain)
            return false;
        MoveColumn(true);
        return true;
    case VK_TAB:
        if ((shift & (ssCtrl | ssAlt)) != 0)
            return false;
        MoveColumn((shift & ssShift) == 0);
        return true;
    case VK_ESCAPE:
        if (!plain || (state == data::DataSetState::Browse && !editing_))
            return false; // nothing to cancel: the form's Esc
        editing_ = false;
        if (state != data::DataSetState::Browse)
            Guarded([this] { dataSet_->Cancel(); });
        Changed(Property::CurrentCell);
        return true;
    case VK_F2:
        if (!plain)
            return false;
        BeginEdit();
        return true;
    case VK_INSERT:
        if (!plain)
            return false;
        if (PostRow())
            StartInsert(false);
        SetSelectedIndex(0);
        return true;
    case VK_DELETE:
        if (shift != ssCtrl)
            return false;
        if (dataSet_->IsEmpty())
            return true;
        if (state == data::DataSetState::Insert) {
            Guarded([this] { dataSet_->Cancel(); });
            return true;
        }
        if (ShowMessageDialog("Да се изтрие ли записът?", mtConfirmation, App().Title(),
                              {mbYes, mbNo}) == mrYes) {
            editing_ = false;
            Guarded([this] {
                if (dataSet_->State() != data::DataSetState::Browse)
                    dataSet_->Cancel();
                dataSet_->Delete();
            });
        }
        return true;
    case VK_DOWN:
        if (!plain)
            return false;
        // An appended row not yet typed into is not followed by another.
        if (state == data::DataSetState::Insert && !dataSet_->Modified())
            return true;
        if (!PostRow())
            return true;
        if (dataSet_->IsEmpty() || dataSet_->RecNo() >= dataSet_->RecordCount())
            StartInsert(true);
        else
            dataSet_->Next();
        return true;
    case VK_UP:
        if (!plain)
            return false;
        if (state == data::DataSetState::Insert && !dataSet_->Modified()) {
            Guarded([this] { dataSet_->Cancel(); });
            return true;
        }
        if (!PostRow())
            return true;
        if (dataSet_->RecNo() > 1)
            dataSet_->Prior();
        return true;
    default:
        return false;
    }
}

void DBGrid::EditButtonClick() {
    if (OnEditButtonClick)
        OnEditButtonClick(*this);
}

void DBGrid::DataSetChanged(data::DataSet& ds) {
    if (ds.State() != data::DataSetState::Insert)
        insertAt_ = -1;
    // Rows added or deleted move the others: the positions kept for drawing no longer hold.
    if (!selected_.empty() && (!ds.Active() || ds.RecordCount() != selectionRowCount_))
        selected_.clear();
    Changed(Property::Data);
}

void DBGrid::DataSetDestroyed(data::DataSet& ds) {
    if (&ds == dataSet_) {
        dataSet_ = nullptr;
        editing_ = false;
        Changed(Property::Data);
    }
}

int SetListColumns(DBGrid& grid, const std::vector<ListColumn>& list, const std::string& numberMask,
                   TextAlignment titles) {
    std::vector<DBGridColumn> columns;
    int width = 0;
    for (const ListColumn& item : list) {
        DBGridColumn c;
        c.FieldName = item.Field;
        c.Title = item.Title;
        c.Width = item.Width;
        c.TitleAlignment = titles;
        if (item.Number) {
            c.Alignment = TextAlignment::Right;
            c.DisplayFormat = numberMask;
        }
        columns.push_back(std::move(c));
        width += item.Width;
    }
    grid.SetColumns(std::move(columns));
    return width;
}

} // namespace ui
