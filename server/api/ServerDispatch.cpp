// Routing of a call to the server class it names.
#include "server/api/ServerDispatch.h"

#include "server/api/ServerErrors.h"
#include "server/api/TServerMethods1Base.h"
#include "server/api/TUpdateServerMethods1Base.h"

namespace server {

std::vector<net::WireValue> DispatchCall(TServerMethods1Base* appServer,
                                         TUpdateServerMethods1Base* updateServer,
                                         const CallContext& ctx, const std::string& className,
                                         const std::string& op,
                                         const std::vector<net::WireValue>& args) {
    if (className == "TServerMethods1" && appServer)
        return DispatchTServerMethods1(*appServer, ctx, op, args);
    if (className == "TUpdateServerMethods1" && updateServer)
        return DispatchTUpdateServerMethods1(*updateServer, ctx, op, args);
    throw BadCallError("Непознат сървърен клас " + className);
}

} // namespace server
