// The export flag and the day state, read through the server.
#include "exchange/package/PackageGates.h"

#include <algorithm>

#include "common/KeyedWrites.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

bool FirmExportsData() {
    if (common::ReadFirmaExportFlag())
        return true;
    ui::ShowPlainMessage("Системата не е настроена за експортиране на данни. Настройка (6-65).460");
    return false;
}

bool DayStateAllows(std::initializer_list<int> states, const std::string& message) {
    const int state = common::ReadDayState();
    if (std::find(states.begin(), states.end(), state) != states.end())
        return true;
    ui::ShowPlainMessage(message);
    return false;
}

} // namespace exchange
