// The administration windows (the firm's data, the accounting year and period), registered with
// the feature dispatcher.
#pragma once

namespace admin {

void RegisterAdminFeatures();

} // namespace admin
