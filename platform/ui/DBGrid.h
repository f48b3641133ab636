// The data-aware grid: shows the visible rows of a dataset in columns (given ones, or one per
// field) and follows the dataset's cursor. Unless read-only it edits the current row through
// the dataset's edit buffer: a cell's text goes to its field (Edit starts on the first change),
// and the keys move, post, cancel, insert, append and delete rows (HandleKey). The dataset must
// outlive the grid or be detached first (SetDataSet(nullptr)).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Keys.h"

namespace ui {

// How a cell is edited, from its field's type and its column.
enum class CellEditor { Text, Number, Date, Check, PickList, Lookup };

struct DBGridColumn {
    std::string FieldName;
    std::string Title; // empty: the field's display label
    int Width = 0;     // 0: from the field's size
    bool Visible = true;
    bool ReadOnly = false;
    std::vector<std::string> PickList{}; // choices of a pick-list cell
    bool Button = false;                 // a "…" button: OnEditButtonClick looks the value up
    std::string DisplayFormat{};         // a number mask ("#,##0.00") for the cells of a number
    TextAlignment Alignment = TextAlignment::Left;      // of the column's cells
    TextAlignment TitleAlignment = TextAlignment::Left; // of the column's heading
    bool TitleBold = false;
    // The heading over the column in a second, upper heading row; neighbouring shown columns
    // with the same text share one merged cell. Once any column has one, a column without one
    // shows its title across both heading rows.
    std::string Band{};
    // The cells show a check box, ticked for a true value ("1", "True"), instead of the text.
    bool CheckBox = false;
};

// How a cell's text is drawn: clDefault, not bold and size 0 are the grid's own font and
// background; the alignment starts as the column's.
struct DBGridCellStyle {
    Color FontColor = clDefault;
    bool Bold = false;
    Color BackColor = clDefault;
    int FontSize = 0;
    TextAlignment Alignment = TextAlignment::Left;
};

// A sorted column as the heading shows it (its place in the list is its sort index).
struct DBGridSort {
    std::string FieldName;
    bool Descending = false;
    bool operator==(const DBGridSort&) const = default;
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
    void AddColumn(std::string fieldName, std::string title = {}, int width = 0);
    // The columns shown: the given visible ones (titles filled in), or one per field.
    std::vector<DBGridColumn> ShownColumns() const;

    // Rows are the dataset's visible rows, and the row being inserted at its place; none while
    // the dataset is closed.
    int RowCount() const;
    // The current row (1-based): the dataset's, or the row being inserted; 0 when none.
    int Row() const;
    // The text of a cell (0-based row among the visible rows, 0-based shown column); empty for
    // a column whose field the dataset does not have.
    std::string CellText(int row, int col) const;
    // Whether a cell of a check-box column is ticked.
    bool CellChecked(int row, int col) const;
    // The text of a field of a row (0-based among the visible rows), shown or not.
    std::string FieldTextAt(int row, const std::string& fieldName) const;
    // Asked for each data cell as it is drawn (0-based row, the column's field), and for the
    // footer's cells with the row kFooterRow; the handler reads a data row with FieldTextAt and
    // sets the cell's font, background and alignment.
    std::function<void(DBGrid& sender, int row, const std::string& fieldName,
                       DBGridCellStyle& style)>
        OnGetCellStyle;
    static constexpr int kFooterRow = -1;
    DBGridCellStyle CellStyle(int row, int col) const;

    // The footer: one read-only row under the data rows, its cells given by field; shown once a
    // text is set.
    bool HasFooter() const { return !footer_.empty(); }
    void SetFooterText(const std::string& fieldName, std::string text);
    // Removes the footer row and its texts.
    void ClearFooter();
    // The footer's text under a shown column (0-based); empty when none was given.
    std::string FooterText(int col) const;
    DBGridCellStyle FooterStyle(int col) const;
    // The current column among the shown ones.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int i);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    // Whether the row of column titles is shown (on by default).
    bool ShowTitles() const { return showTitles_; }
    void SetShowTitles(bool v);

    // A click on a row (1-based): the dataset's cursor moves there; OnClick fires. With
    // MultiSelect, a plain click selects the row alone, Ctrl toggles the row's selection, and
    // Shift selects the rows from the anchor (the row last clicked) to this one.
    void UserSelectRow(int recNo, ShiftState shift = ssNone);

    // Several rows can be selected (off by default). Shift+Up/Down extend the selection as
    // Shift+click does; a plain move clears it, and so do a change in the number of rows and
    // another dataset.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    // The selected rows in the order they were selected; rows gone since are left out.
    std::vector<data::DataSet::Bookmark> SelectedRows() const;
    // Whether a row (0-based among the visible rows) is selected, for drawing.
    bool RowSelected(int row) const;
    void ClearSelection();
    // A click on a cell (1-based row, 0-based shown column): the row as above, then the column.
    void UserSelectCell(int recNo, int col);

    // A click on the title of a shown column (0-based): OnTitleClick fires; TitleClickShift
    // tells the handler whether Ctrl or Shift was held.
    void UserClickTitle(int col, ShiftState shift = ssNone);
    std::function<void(Component& sender, int col)> OnTitleClick;
    ShiftState TitleClickShift() const { return titleShift_; }

    // The sort indicators of the headings (the order itself is the dataset's); a field not
    // shown keeps its place but draws nothing.
    const std::vector<DBGridSort>& SortIndicators() const { return sort_; }
    void SetSortIndicators(std::vector<DBGridSort> sort);
    // The indicator of a shown column (0-based): its 1-based sort index, 0 when unsorted.
    int SortIndexOf(int col, bool* descending = nullptr) const;
    // The indicators as text ("Suma:D;Ime_Klient:A") and back; a text that does not read clears
    // them.
    std::string SortIndicatorsText() const;
    void SetSortIndicatorsText(const std::string& text);
    // A title click's new indicators: a plain click sorts by the column alone (a second click
    // turns the direction), Ctrl adds it after the others (or turns it when present).
    std::vector<DBGridSort> SortAfterTitleClick(int col, ShiftState shift) const;

    // Row numbers in the fixed column (off by default).
    bool ShowRowNumbers() const { return showRowNumbers_; }
    void SetShowRowNumbers(bool v);
    // Given columns, one per field when none, each as wide as its widest text (title or cell),
    // in design pixels of about charWidth per character, at most maxWidth.
    void AutoSizeColumns(int charWidth = 7, int maxWidth = 400);
    // The first cell at or after (row, col) (0-based, row by row) whose text holds `text`
    // without regard to case; nothing when none. Find first: (0, 0); next: after the last hit.
    std::optional<std::pair<int, int>> FindText(const std::string& text, int row = 0,
                                                int col = 0) const;
    // How the heading of a shown column (0-based) is drawn: its column's title alignment and
    // weight.
    DBGridCellStyle TitleStyle(int col) const;
    // The mouse moved over the grid (in the control's coordinates, as the front end reports
    // it): OnMouseMove fires.
    void UserMouseMove(ShiftState shift, int x, int y);
    std::function<void(Component& sender, ShiftState shift, int x, int y)> OnMouseMove;
    // The user dragged the edge of a shown column (0-based) to a width in design pixels: the
    // given column keeps it (the view already shows it). Nothing for a grid without columns.
    void UserSetColumnWidth(int col, int width);
    // Fires after the user set the width of a shown column (0-based).
    std::function<void(DBGrid& sender, int col)> OnColumnResize;
    // Whether the shown columns have a second heading row (a column with a Band).
    bool HasHeadingBands() const;

    // Editing.
    bool CanEditCell(int col) const; // the grid, the column and the field allow it
    CellEditor EditorOf(int col) const;
    // The in-place editor of the current cell is open (F2, typing, a click on the cell).
    bool Editing() const { return editing_; }
    void BeginEdit();
    // The user's text for the current cell: the row goes into edit and the field takes the text
    // (converted to its type; a text that does not convert is refused with a message).
    void UserSetText(std::string v) override;
    // The grid's own keys, after the form's and the grid's key handlers: Enter and Tab to the
    // next cell (Shift+Tab back), Esc cancels the row, Insert adds a row, Ctrl+Delete deletes
    // the row after the question, Up and Down move (Down past the last row appends), F2 opens the
    // editor. False when the key is not the grid's (read-only grids take none).
    bool HandleKey(int key, ShiftState shift) override;
    // Posts the row being edited; a refusal (a required field left empty, a duplicate key, the
    // dataset's own checks) shows the dataset's message and keeps the row in edit.
    bool PostRow();
    std::function<void(Component&)> OnEditButtonClick;
    void EditButtonClick();

private:
    bool Guarded(const std::function<void()>& f);
    // The 0-based row of the record being inserted, -1 when none.
    int InsertRow() const;
    bool Inserting() const;
    void StartInsert(bool append);
    void MoveColumn(bool forward);
    void DataSetChanged(data::DataSet& ds) override;
    void DataSetDestroyed(data::DataSet& ds) override;
    int FieldIndex(const std::string& name) const;
    void SelectCurrent(bool on);
    void SelectRange(int fromRecNo, int toRecNo);
    bool HandleSelectionKey(int key, ShiftState shift);

    data::DataSet* dataSet_ = nullptr;
    std::vector<DBGridColumn> columns_;
    int selectedIndex_ = 0;
    bool readOnly_ = false;
    bool showTitles_ = true;
    bool editing_ = false;
    int insertAt_ = -1; // where the grid's own Insert or Append put the new row
    std::vector<std::pair<std::string, std::string>> footer_; // field, text
    bool multiSelect_ = false;
    bool showRowNumbers_ = false;
    ShiftState titleShift_ = ssNone;
    std::vector<DBGridSort> sort_;
    struct SelectedRow {
        data::DataSet::Bookmark Mark;
        int RecNo;
    };
    std::vector<SelectedRow> selected_;
    int selectionAnchor_ = 0;   // the row a Shift selection starts from (1-based)
    int selectionRowCount_ = 0; // the dataset's rows when the selection was made
};

// Columns of a read-only list sized to their widths: a text column, or with a mask a number
// right-aligned in that mask. Returns the list's width.
struct ListColumn {
    const char* Field;
    const char* Title;
    int Width;
    bool Number = false;
};
int SetListColumns(DBGrid& grid, const std::vector<ListColumn>& list, const std::string& numberMask,
                   TextAlignment titles = TextAlignment::Left);

} // namespace ui
