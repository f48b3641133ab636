// Routing of a call to the server class it names.
#include "server/api/ServerDispatch.h"

#include "server/api/ServerErrors.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TUpdateServerMethods1Ops.h"

namespace server {

// Compares the class name exactly, case included, and hands the context, firm session, operation
// and arguments unchanged to the matching registry. The registry's result or exception reaches the
// caller as it is.
std::vector<net::WireValue> DispatchCall(const TServerMethods1Registry* appServer,
                                         const TUpdateServerMethods1Registry* updateServer,
                                         const CallContext& ctx, FirmSession& firm,
                                         const std::string& className, const std::string& op,
                                         const std::vector<net::WireValue>& args) {
    if (className == "TServerMethods1" && appServer)
        return appServer->Dispatch(ctx, firm, op, args);
    if (className == "TUpdateServerMethods1" && updateServer)
        return updateServer->Dispatch(ctx, firm, op, args);
    // A known class whose registry pointer is null falls through to here too, so it is answered
    // just like an unknown name.
    throw BadCallError("Непознат сървърен клас " + className);
}

} // namespace server
