// The preview window of a settlement report over the rows its query read.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Component.h"

namespace data {
class MemTable;
}
namespace reporting {
class TPreviewFR_form;
}

namespace trade {

// Reads the rows (a read that throws counts as no rows); with none, shows emptyText and answers
// null. Otherwise a preview window whose first data set is a copy of the rows, at the first.
ui::Owned<reporting::TPreviewFR_form>
PreviewOfRows(const std::function<std::unique_ptr<data::MemTable>()>& read,
              const std::string& emptyText);

} // namespace trade
