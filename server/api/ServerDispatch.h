// Routes one call to the server class it names: the application server (TServerMethods1) or
// the update server (TUpdateServerMethods1).
#pragma once
#include <string>
#include <vector>

#include "platform/net/WireValue.h"
#include "server/api/CallContext.h"

namespace server {

class TServerMethods1Base;
class TUpdateServerMethods1Base;

// Dispatches to appServer or updateServer by className; an unknown class, or one served by
// nothing (null), throws BadCallError.
std::vector<net::WireValue> DispatchCall(TServerMethods1Base* appServer,
                                         TUpdateServerMethods1Base* updateServer,
                                         const CallContext& ctx, const std::string& className,
                                         const std::string& op,
                                         const std::vector<net::WireValue>& args);

} // namespace server
