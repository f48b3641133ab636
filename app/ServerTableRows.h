// A stored table of the firm edited on the workstation: its rows read through the server's
// card-file fetch, and each posted or deleted row written back at once through the card-file
// apply, which checks the user's right on the server.
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataSet.h"

namespace app {

class ServerTableRows : public data::DataSet {
public:
    // The alias ("FBDATA": the firm alias whose database holds the table) and the table; changed
    // only while closed.
    void SetTable(const std::string& alias, const std::string& table);
    const std::string& TableName() const { return table_; }
    // The fields that address a row (the table's key), known once open.
    const std::vector<std::string>& KeyFields() const { return keys_; }

protected:
    // Open and the writes throw core::Error with the server's refusal.
    void DoOpen() override;
    void DoPost(Row& row, bool inserting, const Row* before) override;
    void DoDelete(const Row& row) override;

private:
    // Sends rows, each marked as deleted or not, in one change set.
    void Apply(const std::vector<std::pair<const Row*, bool>>& rows);

    std::string alias_, table_;
    std::vector<std::string> keys_;
    std::vector<int> keyIndex_;
};

} // namespace app
