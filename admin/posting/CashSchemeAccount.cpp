// SetCashSchemeAccount: the first six characters of the account into every row of PKON501.
#include "admin/posting/CashSchemeAccount.h"

#include <string>

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace admin {

namespace {

// The administrator, or a user with the right of the settings dialog.
bool MayChangeSettings(server::FirmSession& firm) {
    return firm.IsAdmin() || firm.HasRight(4, 802, 881);
}

bool SetCashSchemeAccount(const server::CallContext&, server::FirmSession& firm,
                          const std::string& Account, std::string& Msg) {
    Msg =
        !firm.LoggedIn() || MayChangeSettings(firm) ? "" : "Нямате право да променяте настройките!";
    if (!firm.LoggedIn() || !Msg.empty())
        return false;
    const std::string smetka = core::Copy(Account, 1, 6);
    server::WriterTransaction tx(firm);
    tx.Data().Db().Execute("UPDATE DBKart.PKON501 SET Smetka = ?", {smetka});
    tx.Commit();
    firm.LogEvent("SetCashSchemeAccount", smetka);
    return true;
}

} // namespace

void RegisterCashSchemeAccount(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::SetCashSchemeAccount>(&SetCashSchemeAccount);
}

} // namespace admin
