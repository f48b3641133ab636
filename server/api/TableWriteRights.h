// The tables the workstation writes through the server's generic row writes, each with the
// right that allows it, and the tables of which such a right allows one column only. Every
// subsystem adds the tables it owns when it registers its operations; the server checks the writes
// against them.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Schema.Table (the attached database, as DBKart, DBSys, DBPelva) may be written by the holders
// of the right of menu leaf L1/L2/L3; L1 = 0 means every user of the firm.
struct TableWriteRight {
    std::string Schema;
    std::string Table;
    int L1 = 0;
    int L2 = 0;
    int L3 = 0;
};

// The holders of the right of menu leaf L1/L2/L3 may read Schema.Table and change Column in its
// existing rows, without the right to write the table.
struct ColumnEditRight {
    std::string Schema;
    std::string Table;
    std::string Column;
    int L1 = 0;
    int L2 = 0;
    int L3 = 0;
};

class TableWriteRights {
public:
    void Allow(std::initializer_list<TableWriteRight> rights);
    void AllowColumnEdits(std::initializer_list<ColumnEditRight> rights);

    // Every right that lets its holders write schema.table (names compared without case).
    std::vector<TableWriteRight> Of(std::string_view schema, std::string_view table) const;
    // All rows in the order they were added.
    const std::vector<TableWriteRight>& All() const { return rights_; }
    // Every right that lets its holders change a column of schema.table.
    std::vector<ColumnEditRight> ColumnEditsOf(std::string_view schema,
                                               std::string_view table) const;

private:
    std::vector<TableWriteRight> rights_;
    std::vector<ColumnEditRight> columnEdits_;
};

} // namespace server
