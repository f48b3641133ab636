// After a warehouse document is saved: the main window opens a new one of the type.
#include "warehouse/DocumentReopen.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace warehouse {

namespace {

constexpr int kReopenMessage = 2015;
constexpr int kWarehouseMenuGroup = 705;

} // namespace

void ReopenDocumentWindow(std::int64_t ned) {
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, kWarehouseMenuGroup, ned);
}

} // namespace warehouse
