// The workstation list: the workstations that logged into the firm since a day, with the last
// login and the users, read from the server's log and shown as a printable list.
#pragma once
#include <memory>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace app {

// Machine_ID, Last_Seen and Used_By of the logins since the day, oldest last login first.
// False when the server refused the read (no right, no connection).
bool ReadWorkstations(core::DateTime since, std::unique_ptr<data::MemTable>& rows);

// The menu's procedure: the day asked in the date picker, the list previewed.
void ListWorkstations();

} // namespace app
