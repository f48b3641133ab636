// The consigned goods sold and not paid at a date (3/500/506): the steps under the summary
// window, the rows from the server and the layout TProdPoConsi.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

void ReportConsignmentSoldUnpaid(const std::string& Title);

// Empty customer, branch or article: all of them. False when nothing was previewed.
bool BuildConsignmentSoldUnpaid(const std::string& Customer, const std::string& Branch,
                                const std::string& Article, core::DateTime Date,
                                const std::string& Title);

} // namespace trade
