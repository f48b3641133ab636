// The rights dataset that the login loads (CDSPrava): one row per feature the user may open,
// with the three menu levels (SVIRAL1_id/_text, SVIRAL2_id/_text, SVIRAL3_id/_text) in menu order.
#pragma once
#include <memory>

namespace data {
class MemTable;
class Session;
} // namespace data

namespace admin {

// The user's rights in the firm's data, with the texts in the user's language (lang 1: English,
// Bulgarian where an English text is missing).
std::unique_ptr<data::MemTable> ReadUserRights(data::Session& db, int userId, int lang);
// Every leaf of the menu tree (SVIRAL3 with its two upper levels) in menu order, in the same
// form.
std::unique_ptr<data::MemTable> ReadMenuLeaves(data::Session& db, int lang);

} // namespace admin
