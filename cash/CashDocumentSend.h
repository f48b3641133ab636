// The save of a cash window's document: its records sent to the server under the window's type,
// then the window closed, the saved document announced and the cash menu told to reopen it.
#pragma once
#include <memory>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
class MemoryStream;
} // namespace data

namespace ui {
class Form;
}

namespace cash {

// False, with the window left as it was, when the server did not take the records.
bool SendCashDocument(ui::Form& window, std::unique_ptr<data::MemTable>& records,
                      data::MemoryStream& stream, core::DateTime accountingDate);

} // namespace cash
