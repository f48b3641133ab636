// After a warehouse document is saved its window closes and the main window is asked to open a
// new document of the same type, as the menu's warehouse group (705) does.
#pragma once
#include <cstdint>

namespace warehouse {

// Posts the reopening message (2015) with the warehouse menu group and the type `ned` to the main
// window; nothing when there is none.
void ReopenDocumentWindow(std::int64_t ned);

} // namespace warehouse
