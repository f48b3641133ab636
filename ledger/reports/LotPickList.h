// The lot pick list: the pick-list window in lot mode filled with a table's lots, one row per
// key, code and lot, ordered by code and lot.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace ledger {

// Fills the top pick-list window as common::BuildHelpListData does, with the lots of Table of
// Alias (a leading "@" dropped; "LocalCDS": a copy of SourceDataSet's rows). The filter's values
// are bound. False when there are no rows ("Няма  данни!") or they could not be loaded.
bool FillLotPickListQuery(const std::string& InitValue, const std::string& Alias,
                          const std::string& Table, const std::string& KeyField,
                          const std::string& ShowFields, const std::string& JoinTable,
                          const std::string& JoinKey, const std::string& Filter,
                          data::DataSet* SourceDataSet, const std::string& JoinLinkField,
                          const std::string& MainLinkField);

// Installs it as the builder of the lot lists.
void InstallLotPickList();

} // namespace ledger
