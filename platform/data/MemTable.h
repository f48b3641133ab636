// In-memory table: a dataset whose rows live only in memory (created empty, copied from another
// dataset or loaded from a dataset stream).
#pragma once
#include <optional>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/RowStore.h"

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

    // The same with rows already in column storage (a decoded stream), taken without a copy.
    void ReplaceContents(std::vector<FieldDef> fields, std::vector<IndexDef> indexes,
                         RowStore rows);

protected:
    void DoOpen() override;

private:
    void OpenWith(std::vector<FieldDef> fields, std::vector<IndexDef> indexes);
    std::vector<Row> pending_;
    std::optional<RowStore> pendingColumns_;
};

} // namespace data
