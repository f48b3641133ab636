// The rows of a dataset kept by column: one buffer of cells per field and every text in one
// arena, so that a large result costs a few bytes a cell rather than a value object and a string
// each. Rows are addressed by their number in the order they were added.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/FieldDefs.h"
#include "platform/data/Value.h"

namespace data {

class RowStore {
public:
    using Row = std::vector<Value>;

    RowStore();
    ~RowStore();
    RowStore(RowStore&&) noexcept;
    RowStore& operator=(RowStore&&) noexcept;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Drops every row and sets one column per field, each stored as its field's type holds;
    // room reserved before stays reserved.
    void Reset(const std::vector<FieldDef>& fields);
    // A column of nulls after the others (a field added to rows already held).
    void AddColumn(FieldType type);
    void Clear(); // drops the rows, keeps the columns
    void Reserve(std::size_t rows);
    // Room for this many rows more, for rows that come in parts: the room grows by half at least
    // when it is short, so that many parts move the columns a few times only.
    void ReserveMore(std::size_t rows);
    // Room for texts of about this many bytes in all, taken at once (address space until
    // written).
    void ReserveText(std::size_t bytes);

    std::size_t Size() const { return rows_; }
    std::size_t ColumnCount() const;

    // A row of nulls; returns its number. The cells are made a batch of rows ahead.
    std::size_t AddRow();
    // n rows of nulls at once; returns the first one's number.
    std::size_t AddRows(std::size_t n);
    // A row of values (missing ones null); returns its number.
    std::size_t Append(const Row& row);
    void Set(std::size_t row, const Row& values);
    void SetCell(std::size_t row, std::size_t column, const Value& v);
    // Typed writes for a decoder that knows the column's type (see Kind): a text or a number
    // held as the column's kind (an integer, a Boolean as 0/1, a currency's raw count, a float's
    // or a date's double).
    void SetText(std::size_t row, std::size_t column, const char* text, std::size_t size);
    void SetInt(std::size_t row, std::size_t column, std::int64_t v);
    void SetDouble(std::size_t row, std::size_t column, double v);
    // The text of an earlier row's cell of the same column, shared rather than copied (a text
    // repeated on many rows is kept once).
    void CopyText(std::size_t row, std::size_t column, std::size_t fromRow);
    // The rows put in another order: the runs {first row, count} of them one after another,
    // which together hold each row once.
    using Run = std::pair<std::size_t, std::size_t>;
    void Reorder(const std::vector<Run>& runs);

    // How a column holds its cells: Text for texts, the number kinds for numbers, Null for
    // a column that keeps whole values (any kind in any cell).
    Value::Kind Kind(std::size_t column) const;

    bool IsNull(std::size_t row, std::size_t column) const;
    Value Get(std::size_t row, std::size_t column) const;
    void GetRow(std::size_t row, Row& out) const;
    // A text cell of a text column, without a copy; false when the cell is not one.
    bool TextView(std::size_t row, std::size_t column, std::string_view& out) const;

    // As Value::Compare of the two cells, and of a cell against a value.
    int Compare(std::size_t a, std::size_t b, std::size_t column, bool caseInsensitive) const;
    int CompareTo(std::size_t row, std::size_t column, const Value& v, bool caseInsensitive) const;

private:
    struct Column;
    struct Arena;
    const char* Keep(const char* text, std::size_t size);
    void MakeGeneric(Column& c);

    // Null cells made ahead for this many rows (at least rows_), so that rows added one by one
    // take their cells a batch at a time.
    void Fill(std::size_t rows);

    std::vector<Column> columns_;
    std::unique_ptr<Arena> arena_;
    std::size_t rows_ = 0;
    std::size_t filled_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace data
