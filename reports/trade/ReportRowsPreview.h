// The preview window of a settlement report over the rows its query read.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/ui/Component.h"

namespace data {
class MemTable;
}
namespace reporting {
class TPreviewFR_form;
}

namespace trade {

// The rows of a read statement with its values bound (GetSQLResultTb on the firm's database),
// at the first; null when the server refused it or the rows did not load.
std::unique_ptr<data::MemTable> ReadServerRows(const std::string& sql,
                                               const common::SqlValues& values);

// Reads the rows (a read that throws counts as no rows); with none, shows emptyText and answers
// null. Otherwise a preview window whose first data set is a copy of the rows, at the first.
ui::Owned<reporting::TPreviewFR_form>
PreviewOfRows(const std::function<std::unique_ptr<data::MemTable>()>& read,
              const std::string& emptyText);

// The rows on the server's template (m1.m2.m3, kind 3, print flag "3") with the variables as
// values; emptyText without rows. False when nothing was shown.
bool ShowRowsOnTemplate(const std::function<std::unique_ptr<data::MemTable>()>& read, int m1,
                        int m2, int m3, const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& variables,
                        const std::string& emptyText);

} // namespace trade
