// The print tables of sales documents in the workstation's Temp: the head table RPrintFakt (one
// row of header values) and the row table RPrintFaktP. A print job makes a pair with its own
// session suffix from the server's two result datasets and drops it when the job ends; the
// prints of posted documents recreate the unsuffixed pair from the structure tables.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
class Session;
} // namespace data

namespace printing {

// The order in which the rows are copied: "ID" when orderById, else ZNum, ID, Partida when the
// rows carry a field UID, else the stream's own order (empty).
std::vector<std::string> PrintRowOrder(const data::DataSet& rows, bool orderById);

// Setting 1/703/789/4052: rows copied in the order of ID.
bool PrintRowsOrderedById();

// The session-suffixed pair of one print job: every field of each dataset in its order, all
// rows, the rows in PrintRowOrder. Dropped from Temp when the object goes. Throws core::Error
// (nothing left behind) when a table cannot be made.
class PrintJobTables {
public:
    PrintJobTables(data::Session& work, data::DataSet& head, data::DataSet& rows, bool orderById);
    ~PrintJobTables();
    PrintJobTables(const PrintJobTables&) = delete;
    PrintJobTables& operator=(const PrintJobTables&) = delete;

    const std::string& Suffix() const { return suffix_; }
    const std::string& HeadTable() const { return head_; } // "RPrintFakt" + suffix
    const std::string& RowsTable() const { return rows_; } // "RPrintFaktP" + suffix
    data::Session& Work() const { return work_; }

private:
    void Drop() noexcept;

    data::Session& work_;
    std::string suffix_, head_, rows_;
};

// RPrintFakt and rowsTable (RPrintFaktP, or the consignment protocol's own) in Temp, emptied and
// made again from the structures headStruct and rowsStruct of the server's alias DBStruct.
// Throws core::Error naming the structure when it is not a print structure or the server does not
// give it; nothing is made then.
void CreatePrintTablesFromStructures(data::Session& work,
                                     const std::string& headStruct = "SPrintFakt",
                                     const std::string& rowsStruct = "SPrintFaktP_N",
                                     const std::string& rowsTable = "RPrintFaktP");

} // namespace printing
