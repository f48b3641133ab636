// The user group a firm's user works in: it picks the archive-number counter, the invoice
// number's suffix and the place of the deal.
#pragma once
#include <cstdint>

namespace data {
class Session;
}

namespace server {

// 1 when the user is in the list of setting 955/0/0/4, else 2 when in that of 955/0/0/7, else 0.
std::int32_t UserArchiveCounter(data::Session& db, int userId);

} // namespace server
