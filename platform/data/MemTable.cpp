// In-memory table: creation, structure and data copies, and the bulk load used by streams.
#include "platform/data/MemTable.h"

namespace data {

namespace {

// Fills a MemTable from another dataset or from prepared rows. ReplaceContents parks the rows in
// pending_ or pendingColumns_, OpenWith closes the table, sets the new definitions and opens it,
// and DoOpen takes the parked rows in. CreateDataSet parks nothing and so opens an empty table.
// Rows copied from a dataset are first fitted to its fields: missing values become null and
// surplus ones are dropped.
DataSet::Row Converted(const DataSet::Row& src, const std::vector<FieldDef>& defs) {
    DataSet::Row r;
    r.reserve(defs.size());
    for (std::size_t i = 0; i < defs.size(); ++i)
        r.push_back(i < src.size() ? ConvertToFieldType(defs[i].Type, src[i]) : Value());
    return r;
}

} // namespace

void MemTable::CreateDataSet() {
    Close();
    Open();
}

// Leaves this table closed, with its definitions replaced and no rows copied.
void MemTable::CopyStructure(const DataSet& source) {
    if (&source == this)
        return;
    Close();
    FieldDefs() = source.FieldDefs();
    IndexDefs() = source.IndexDefs();
}

// Reads the rows through RowAt, whereas CloneFrom takes the stored rows and brings the index and
// filter along. Without data, or from a closed source, the result is an open, empty table.
void MemTable::CopyDataSet(const DataSet& source, bool withData) {
    if (&source == this)
        return;
    std::vector<Row> rows;
    if (withData && source.Active()) {
        const int n = source.RecordCount();
        rows.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            rows.push_back(Converted(source.RowAt(i), source.FieldDefs()));
    }
    ReplaceContents(source.FieldDefs(), source.IndexDefs(), std::move(rows));
}

void MemTable::CloneFrom(const DataSet& source) {
    if (&source == this)
        return;
    std::vector<Row> rows;
    if (source.Active()) {
        rows.reserve(static_cast<std::size_t>(source.StoredRowCount()));
        source.ForEachStoredRow(
            [&](const Row& r) { rows.push_back(Converted(r, source.FieldDefs())); });
    }
    Close();
    // Filtering stays off while the fields and rows are exchanged and is set again only once the
    // new contents are in place.
    SetFiltered(false);
    if (!source.IndexName().empty())
        SetIndexName(source.IndexName());
    else
        SetIndexFieldNames(source.IndexFieldNames());
    SetFilter(source.Filter());
    ReplaceContents(source.FieldDefs(), source.IndexDefs(), std::move(rows));
    SetFiltered(source.Filtered());
    First();
}

void MemTable::ReplaceContents(std::vector<FieldDef> fields, std::vector<IndexDef> indexes,
                               std::vector<Row> rows) {
    pending_ = std::move(rows);
    OpenWith(std::move(fields), std::move(indexes));
}

void MemTable::ReplaceContents(std::vector<FieldDef> fields, std::vector<IndexDef> indexes,
                               RowStore rows) {
    pendingColumns_.emplace(std::move(rows));
    OpenWith(std::move(fields), std::move(indexes));
}

void MemTable::OpenWith(std::vector<FieldDef> fields, std::vector<IndexDef> indexes) {
    // Runs on an exception too. Rows left parked after a failed open would otherwise turn up in
    // the next one.
    struct Drop {
        MemTable& t;
        ~Drop() {
            t.pending_.clear();
            t.pendingColumns_.reset();
        }
    } drop{*this};
    Close();
    FieldDefs() = std::move(fields);
    IndexDefs() = std::move(indexes);
    Open();
}

void MemTable::DoOpen() {
    if (pendingColumns_) {
        RowStore rows = std::move(*pendingColumns_);
        // A moved-from optional still counts as filled, so without the reset the next open would
        // take this branch again.
        pendingColumns_.reset();
        AdoptLoadedRows(std::move(rows));
        return;
    }
    std::vector<Row> rows = std::move(pending_);
    pending_.clear();
    ReserveRows(rows.size());
    for (Row& r : rows)
        AppendLoadedRow(std::move(r));
}

} // namespace data
