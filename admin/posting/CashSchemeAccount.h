// The cash account in leva written into every posting scheme of the cash receipts
// (DBKart.PKON501.Smetka) by the settings page "Каса II", in one transaction.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace admin {

void RegisterCashSchemeAccount(server::TServerMethods1Registry& registry);

} // namespace admin
