// Routes one call to the registry of the server class it names: the application server
// (TServerMethods1) or the update server (TUpdateServerMethods1).
#pragma once
#include <string>
#include <vector>

#include "platform/net/WireValue.h"
#include "server/api/CallContext.h"

namespace server {

class FirmSession;
class TServerMethods1Registry;
class TUpdateServerMethods1Registry;

// Dispatches to appServer or updateServer by className; an unknown class, or one served by
// nothing (null), throws BadCallError.
std::vector<net::WireValue> DispatchCall(const TServerMethods1Registry* appServer,
                                         const TUpdateServerMethods1Registry* updateServer,
                                         const CallContext& ctx, FirmSession& firm,
                                         const std::string& className, const std::string& op,
                                         const std::vector<net::WireValue>& args);

} // namespace server
