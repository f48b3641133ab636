// In-memory table: a dataset whose rows live only in memory (created empty, copied from another
// dataset or loaded from a dataset stream).
#pragma once
#include <vector>

#include "platform/data/DataSet.h"

namespace data {

class MemTable : public DataSet {
public:
    MemTable() = default;

    // Opens empty with the field and index definitions (closing first when open).
    void CreateDataSet();
    // Takes the field and index definitions of source; the table is left closed.
    void CopyStructure(const DataSet& source);
    // Takes source's structure and opens; withData copies the visible rows of source in its
    // current order (source's cursor does not move).
    void CopyDataSet(const DataSet& source, bool withData);
    void EmptyTable() { EmptyDataSet(); }
    // A copy of source, not shared with it: structure, every stored row, the current order and
    // the filter; positioned on the first row.
    void CloneFrom(const DataSet& source);

    // Replaces structure and rows at once and opens (the loaders' fast path); rows hold one
    // value per field, of the field's type.
    void ReplaceContents(std::vector<FieldDef> fields, std::vector<IndexDef> indexes,
                         std::vector<Row> rows);

protected:
    void DoOpen() override;

private:
    std::vector<Row> pending_;
};

} // namespace data
