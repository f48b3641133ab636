// The rows of a statement definition table, read through the server's provider of the table
// (the card-file fetch) and edited in memory: posted and deleted rows wait until ApplyUpdates
// sends them in one card-file apply, which checks the user's right on the table.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"

namespace ledger {

class DefinitionTableRows : public data::DataSet {
public:
    // The alias and the table; changed only while closed.
    void SetTable(const std::string& alias, const std::string& table);
    const std::string& TableName() const { return table_; }
    // Whether the stored table has the field (known once open).
    bool HasField(const std::string& name) const;
    // Rows posted or deleted since the rows were read or last applied.
    bool HasPending() const;
    // Sends the pending rows; on a refusal false with the server's reason in msg, the rows kept
    // as edited so that OK can be pressed again.
    bool ApplyUpdates(std::string& msg);

protected:
    void DoOpen() override;
    void DoClose() override;
    void DoPost(Row& row, bool inserting, const Row* before) override;

private:
    std::string KeyOf(const Row& row) const;
    std::map<std::string, Row> StoredRows() const;

    std::string alias_, table_;
    std::vector<std::string> keys_;
    std::vector<int> keyIndex_;
    std::map<std::string, Row> read_; // the rows as the server holds them, by key
};

} // namespace ledger
