// Datasets: a cursor over rows of typed fields, with indexes, ranges, filters, edits and bookmarks.
// MemTable keeps rows in memory; Query and Table (SQLite) fill the same row store and may write
// edits through to their database in the protected hooks.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/data/FieldDefs.h"
#include "platform/data/Value.h"

namespace data {

enum class DataSetState { Inactive, Browse, Edit, Insert };

struct LocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false; // a text value matches a field that starts with it
};

class DataSet;
class RowStore;

// One column of a dataset; reads and writes the dataset's current record (the edit buffer while
// editing). Setting a value outside Edit/Insert state throws core::Error.
class Field {
public:
    const std::string& FieldName() const;
    FieldType DataType() const;
    int Size() const;
    bool Required() const;
    int Index() const { return index_; }
    DataSet& Owner() const { return *ds_; }

    bool IsNull() const;
    Value AsValue() const;
    std::string AsString() const;
    std::int32_t AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    core::Currency AsCurrency() const;
    core::DateTime AsDateTime() const;
    bool AsBoolean() const;

    // Values are converted to the field's type (a text to a number or a "dd.MM.yyyy" date, ...);
    // a value that does not convert throws core::ConversionError.
    void SetValue(const Value& v);
    void SetAsString(const std::string& v) { SetValue(Value(v)); }
    void SetAsInteger(std::int64_t v) { SetValue(Value(v)); }
    void SetAsFloat(double v) { SetValue(Value(v)); }
    void SetAsCurrency(core::Currency v) { SetValue(Value(v)); }
    void SetAsDateTime(core::DateTime v) { SetValue(Value(v)); }
    void SetAsBoolean(bool v) { SetValue(Value(v)); }
    void Clear() { SetValue(Value()); }
    Field& operator=(const Value& v) {
        SetValue(v);
        return *this;
    }

private:
    friend class DataSet;
    Field(DataSet* ds, int index) : ds_(ds), index_(index) {}
    DataSet* ds_;
    int index_;
};

// Receives notice of changes, for grids and other views of a dataset.
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void DataSetChanged(DataSet& ds) = 0; // structure, rows or position changed
    // The dataset is being destroyed; the observer must forget it.
    virtual void DataSetDestroyed(DataSet& ds) { (void)ds; }
};

class DataSet {
public:
    using Row = std::vector<Value>;
    using Bookmark = std::int64_t; // stable row identity; -1 is none

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    std::string Name; // component name, used in messages

    // Structure. Field and index definitions may change only while the dataset is closed.
    std::vector<FieldDef>& FieldDefs();
    const std::vector<FieldDef>& FieldDefs() const;
    std::vector<IndexDef>& IndexDefs();
    const std::vector<IndexDef>& IndexDefs() const;
    void AddFieldDef(const std::string& name, FieldType type, int size = 0, bool required = false);
    void AddIndex(const IndexDef& index);
    int FieldCount() const;
    Field& Fields(int i);
    // Field names match without regard to case. FieldByName throws core::Error naming the field.
    Field& FieldByName(const std::string& name);
    Field* FindField(const std::string& name);

    // Life: Open creates the rows (empty for a MemTable; read for a Query or Table).
    void Open();
    void Close();
    bool Active() const;
    DataSetState State() const;
    // Open with a row being edited or inserted.
    bool Editing() const;
    // Drops every row (write-through datasets delete them from their store).
    void EmptyDataSet();

    // Cursor over the visible rows (index order, range and filter applied).
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const; // visible rows
    int RecNo() const;       // 1-based position among the visible rows, 0 when none
    void SetRecNo(int recNo);

    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark b) const;
    void GotoBookmark(Bookmark b); // throws core::Error when the row is gone or not visible

    // Locate: fields "A;B", one value per field; moves to the first visible match.
    bool Locate(const std::string& fields, const std::vector<Value>& values,
                LocateOptions options = {});
    Value Lookup(const std::string& fields, const std::vector<Value>& values,
                 const std::string& resultField);

    // Current order: by named index or by fields ("F1;F2"); empty = insertion order.
    void SetIndexName(const std::string& name);
    void SetIndexFieldNames(const std::string& fields);
    std::string IndexFieldNames() const;
    std::string IndexName() const;
    // Keys compare with the leading fields of the current order.
    bool FindKey(const std::vector<Value>& key);
    void FindNearest(const std::vector<Value>& key); // first row >= key, Eof when none
    void SetRange(const std::vector<Value>& start, const std::vector<Value>& end);
    void CancelRange();

    // Text filter of the forms "(VidRab=2)And(SUBRAB=810)", "SrvName like '%x%'",
    // "Name='x' or Kod>=5", "not (A=1)", "Datum>='01.01.2019'", "F is null".
    // Throws core::Error for a filter it cannot read.
    void SetFilter(const std::string& filter);
    const std::string& Filter() const;
    void SetFiltered(bool on);
    bool Filtered() const;
    std::function<bool(DataSet&)> OnFilterRecord; // applies while Filtered, with the text filter

    // Editing.
    void Append();
    void Insert();
    void Edit();
    void Post(); // Required fields must not be null; unique indexes must hold (core::Error)
    void Cancel();
    void Delete();
    void AppendRecord(const std::vector<Value>& values);
    // Posts a modified edit or cancels an unmodified one (as moving the cursor does).
    void CheckBrowseMode();
    bool Modified() const; // a field was set since Edit/Append/Insert

    // Events.
    std::function<void(DataSet&)> BeforePost, AfterPost, BeforeDelete, AfterDelete, OnNewRecord,
        AfterScroll, AfterOpen, BeforeClose;

    void AddObserver(DataSetObserver* o);
    void RemoveObserver(DataSetObserver* o);
    void DisableControls();
    void EnableControls();

    // Direct row access for bulk work: the visible row at 0-based position i. Rows are held by
    // column: the reference stays valid while the dataset does not change and the next few
    // thousand RowAt calls; ValueAt reads one value without making the row.
    const Row& RowAt(int i) const;
    Value ValueAt(int i, int field) const;
    // Aggregate SUM of a numeric field over the visible rows (nulls skipped).
    double Sum(const std::string& field) const;
    // Every stored row in insertion order, whatever the order, range or filter (for serialising).
    int StoredRowCount() const;
    // The row passed to f is valid during the call only.
    void ForEachStoredRow(const std::function<void(const Row&)>& f) const;
    // A value of the stored row at 0-based position i of the insertion order (null outside).
    Value StoredValue(int i, int field) const;

protected:
    // Hooks for datasets backed by a store. Open fills rows through AppendLoadedRow.
    virtual void DoOpen() {}
    virtual void DoClose() {}
    // Called on the fresh row of Append/Insert before OnNewRecord; may fill store defaults
    // (they do not count as a change).
    virtual void DoInitRecord(Row& row) { (void)row; }
    // Called before a posted row is kept; may write it to the store (and set e.g. an AutoInc
    // value).
    virtual void DoPost(Row& row, bool inserting, const Row* before) {
        (void)row;
        (void)inserting;
        (void)before;
    }
    virtual void DoDelete(const Row& row) { (void)row; }
    // Called by EmptyDataSet before the rows go; the default calls DoDelete for each row.
    virtual void DoEmpty();
    // Adds a row without events or store writes, during DoOpen (or later for in-memory loads).
    // The row holds one value per field, of the field's type; unique indexes are not checked.
    void AppendLoadedRow(const Row& row);
    // Room for n more loaded rows.
    void ReserveLoadedRows(std::size_t n);
    void ReserveRows(std::size_t count); // room for count more rows before a bulk load
    // During DoOpen, before any row: takes rows already held by column (a decoded stream), its
    // columns the first fields'; the fields after them are null.
    void AdoptLoadedRows(RowStore&& rows);
    // During DoOpen: a value of the stored row at position i (a field computed from the others).
    void SetLoadedValue(int i, int field, const Value& v);

private:
    friend class Field;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace data
