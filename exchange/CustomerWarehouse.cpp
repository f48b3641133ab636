// The customer's warehouse through the server's CreateWarehouseForCustomer.
#include "exchange/CustomerWarehouse.h"

#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

bool CreateWarehouseForCustomer(const std::string& Num, const std::string& Name,
                                const std::string& Mol, bool Overwrite) {
    if (core::Trim(Num).empty())
        return false;
    return common::ConnectedServer().CreateWarehouseForCustomer(Num, Name, Mol, Overwrite);
}

} // namespace exchange
