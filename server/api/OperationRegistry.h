// The handlers of one server class's operations, one slot per operation of its list, and the
// dispatch of a call to the handler registered for it. The generated registry of each class
// (TServerMethods1Registry...) adds the typed registration.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/net/WireValue.h"
#include "server/api/CallArgs.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/WireArgs.h"

namespace server {

class OperationRegistry {
public:
    // A registered handler with its type erased; the invoker of its operation restores it.
    using RawHandler = void (*)();
    // Calls the handler with the decoded arguments and appends its result, if any.
    using Invoker = void (*)(RawHandler handler, const CallContext& ctx, FirmSession& firm,
                             CallArgs& args, std::vector<net::WireValue>& result);

    // frames and invokers: one per operation, in list order; both outlive the registry.
    OperationRegistry(const char* className, const std::vector<wire::OperationInfo>& frames,
                      const Invoker* invokers);
    OperationRegistry(const OperationRegistry&) = delete;
    OperationRegistry& operator=(const OperationRegistry&) = delete;

    const char* ClassName() const { return className_; }
    // Whether the operation is known and has a handler.
    bool Registered(std::string_view op) const;
    // The rights of which the caller must hold one (none: the handler checks what it needs).
    const std::vector<OperationRight>& RightsOf(std::string_view op) const;

    // Runs the operation's handler with args (in the operation's order) and returns the var
    // parameters in order, then the result. Throws BadCallError for an unknown operation or
    // arguments of the wrong number or types, NotImplementedError naming an operation without
    // a handler, RightError when the operation names rights and the caller holds none of them;
    // the handler's own exceptions pass through.
    std::vector<net::WireValue> Dispatch(const CallContext& ctx, FirmSession& firm,
                                         const std::string& op,
                                         const std::vector<net::WireValue>& args) const;

    // The operation that runs a batch of the class's read-only operations (the registry runs
    // it itself: no handler is registered for it), and the most calls a batch may hold.
    static constexpr const char* kReadBatch = "ReadBatch";
    static constexpr std::size_t kMaxBatchedCalls = 64;

protected:
    // Throws core::Error when the slot is taken (two owners of one operation).
    void Set(std::size_t index, RawHandler handler);
    // The operation is refused before its handler runs unless the caller holds one of rights
    // (an administrator holds all). Throws core::Error for an empty list.
    void RequireRights(std::size_t index, std::vector<OperationRight> rights);

private:
    // Each call of the batch through Dispatch; a call's error is its reply. A call that is not
    // marked read-only refuses the whole batch.
    std::vector<net::WireValue> DispatchReadBatch(const CallContext& ctx, FirmSession& firm,
                                                  const std::vector<net::WireValue>& args) const;

    const char* className_;
    const std::vector<wire::OperationInfo>& frames_;
    const Invoker* invokers_;
    std::vector<RawHandler> slots_;
    std::vector<std::vector<OperationRight>> rights_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

} // namespace server
