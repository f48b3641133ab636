// The menu's archive copy: the name asked, the copy made by the server.
#include "app/ServerArchive.h"

#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace app {

// Has the connected server make an archive under a name the user types; in local mode it only
// advises copying the data folder.
void CreateServerArchive() {
    if (LocalMode()) {
        ui::ShowPlainMessage("Архивно копие се създава само при работа със сървър. В локален режим "
                             "копирайте папката с данните на програмата.");
        return;
    }
    // Trimming makes a name of blanks count as none, so the server is not asked without a name.
    const std::string name =
        core::Trim(ui::InputBox("Създаване на архивно копие", "Посочете име на архива", ""));
    if (name.empty())
        return;
    // A false result leads to the failure message; an exception passes on to the caller.
    if (common::ConnectedServer().CreateArchive(name))
        ui::ShowPlainMessage("Архивирането приключи успешно!!!");
    else
        ui::ShowPlainMessage("Възникна грешка при създавенето на арихва");
}

} // namespace app
