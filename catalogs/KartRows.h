// The rows of a stored table (a card file, a code list) read through the server's card-file
// fetch; each posted or deleted row is written back at once through the card-file apply, which
// checks the user's right on the table. A refused write throws and leaves the row being edited.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/Value.h"

namespace catalogs {

class KartRows : public data::DataSet {
public:
    // The alias ("FBDATA" or a firm alias) and the table; changed only while closed.
    void SetTable(const std::string& alias, const std::string& table);
    const std::string& Alias() const { return alias_; }
    const std::string& TableName() const { return table_; }
    // Only the rows of a read statement over the table (its values bound, ":name" in the text),
    // addressed by the given key fields; written back as every row of the table is. Changed
    // only while closed; an empty statement reads the whole table again.
    void SetRowsQuery(std::string sql, std::vector<std::pair<std::string, data::Value>> values,
                      std::vector<std::string> keyFields);
    // The fields that address a row (the table's key), known once open.
    const std::vector<std::string>& KeyFields() const { return keys_; }
    // Writes are sent as they are posted: nothing is ever pending, so 0 rows are refused here.
    int ApplyUpdates(int maxErrors) const;
    // A new row (appended, or an edited row whose key changed) is sent as new, so that the
    // server refuses a key that exists instead of writing over its row. Off by default.
    void SetNewRowsMustBeNew(bool on) { newRowsMustBeNew_ = on; }
    // A value shown with each row but not stored (a name looked up by the row's code): added
    // after the table's fields while closed, filled by Calculate when the rows are read and
    // after each post, and never written.
    void AddCalculatedField(const std::string& name, data::FieldType type, int size = 0);
    std::function<data::Value(const Row& row, const std::string& field)> Calculate;

protected:
    void DoOpen() override;
    void DoPost(Row& row, bool inserting, const Row* before) override;
    void DoDelete(const Row& row) override;

private:
    enum class Change { Write, Insert, Delete };
    void Apply(const std::vector<std::pair<const Row*, Change>>& rows);
    void FillCalculated(Row& row) const;

    std::string alias_, table_;
    std::string rowsSql_;
    std::vector<std::pair<std::string, data::Value>> rowsValues_;
    std::vector<std::string> rowsKeys_;
    std::vector<std::string> keys_;
    std::vector<int> keyIndex_;
    std::vector<data::FieldDef> calculated_;
    std::size_t stored_ = 0; // the table's own fields, first in each row
    bool newRowsMustBeNew_ = false;
};

} // namespace catalogs
