// The arguments of one call decoded once by their frame, so that a handler receives its in
// parameters as values and its var parameters as references whose final values go back in the
// reply.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/WireValue.h"
#include "server/api/WireArgs.h"

namespace server {

class CallArgs {
public:
    // args must already fit the frame (wire::CheckArgs).
    CallArgs(const wire::OperationInfo& frame, const std::vector<net::WireValue>& args);
    ~CallArgs();
    CallArgs(const CallArgs&) = delete;
    CallArgs& operator=(const CallArgs&) = delete;

    // Parameter i as its type; out of line so that each operation's invoker stays a few calls.
    std::string& Text(std::size_t i);
    std::int32_t& Int32(std::size_t i);
    std::int64_t& Int64(std::size_t i);
    bool& Bool(std::size_t i);
    double& Double(std::size_t i);
    std::uint16_t& UInt16(std::size_t i);
    core::DateTime& DateTime(std::size_t i);
    core::Currency& Currency(std::size_t i);
    data::Value& Variant(std::size_t i);
    data::Bytes& Stream(std::size_t i);
    NullRef& Ref(std::size_t i);

    // Appends the var parameters' values, in order.
    void PutVars(std::vector<net::WireValue>& reply);

    struct Slot; // one decoded value

private:
    const wire::OperationInfo& frame_;
    std::vector<Slot> slots_;
};

} // namespace server
