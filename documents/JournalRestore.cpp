// The journal restore.
#include "documents/JournalRestore.h"

#include <string>

#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {} // namespace

bool RestoreFromSavar() {
    std::string msg;
    // The message is shown on success and on failure alike, before the menu group is touched.
    const bool ok = common::ConnectedServer().SAVARRet(msg, false);
    if (!msg.empty())
        ui::ShowMessageDialog(msg, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
    // False unlocks the group. After a failed restore its state is left as it was.
    if (ok && Services().LockMenuGroup890)
        Services().LockMenuGroup890(false);
    return ok;
}

} // namespace documents
