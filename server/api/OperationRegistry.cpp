// Lookup of an operation by name and the call of its registered handler.
#include "server/api/OperationRegistry.h"

#include "platform/core/Error.h"
#include "platform/data/StoreErrors.h"
#include "platform/net/ErrorText.h"
#include "platform/net/WireBatch.h"
#include "server/api/ServerErrors.h"

namespace server {

OperationRegistry::OperationRegistry(const char* className,
                                     const std::vector<wire::OperationInfo>& frames,
                                     const Invoker* invokers)
    : className_(className), frames_(frames), invokers_(invokers), slots_(frames.size()),
      rights_(frames.size()) {
    index_.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        index_.emplace(frames[i].Name, i);
}

bool OperationRegistry::Registered(std::string_view op) const {
    const auto found = index_.find(op);
    return found != index_.end() && (slots_[found->second] != nullptr || op == kReadBatch);
}

const std::vector<OperationRight>& OperationRegistry::RightsOf(std::string_view op) const {
    static const std::vector<OperationRight> kNone;
    const auto found = index_.find(op);
    return found == index_.end() ? kNone : rights_[found->second];
}

void OperationRegistry::RequireRights(std::size_t index, std::vector<OperationRight> rights) {
    if (rights.empty())
        throw core::Error(std::string("Операцията ") + frames_.at(index).Name +
                          " няма права, които да я разрешават");
    rights_.at(index) = std::move(rights);
}

void OperationRegistry::Set(std::size_t index, RawHandler handler) {
    if (slots_.at(index) != nullptr)
        throw core::Error(std::string("Операцията ") + frames_[index].Name +
                          " вече има обработчик");
    slots_[index] = handler;
}

std::vector<net::WireValue>
OperationRegistry::Dispatch(const CallContext& ctx, FirmSession& firm, const std::string& op,
                            const std::vector<net::WireValue>& args) const {
    const auto found = index_.find(op);
    if (found == index_.end())
        throw BadCallError("Непозната операция " + op + " на " + className_);
    const wire::OperationInfo& info = frames_[found->second];
    wire::CheckArgs(info, args);
    if (op == kReadBatch)
        return DispatchReadBatch(ctx, firm, args);
    const RawHandler handler = slots_[found->second];
    if (!handler)
        throw NotImplementedError(info.Name);
    CheckOperationRights(firm, op, rights_[found->second]);
    CallArgs decoded(info, args);
    std::vector<net::WireValue> result;
    invokers_[found->second](handler, ctx, firm, decoded, result);
    std::vector<net::WireValue> reply;
    reply.reserve(static_cast<std::size_t>(info.ReplyCount()));
    decoded.PutVars(reply);
    for (auto& v : result)
        reply.push_back(std::move(v));
    return reply;
}

std::vector<net::WireValue>
OperationRegistry::DispatchReadBatch(const CallContext& ctx, FirmSession& firm,
                                     const std::vector<net::WireValue>& args) const {
    const auto* bytes = args.at(0).Get<net::WireBytes>();
    const std::vector<net::BatchedCall> calls =
        net::DecodeCalls(bytes ? *bytes : net::WireBytes{}, className_, kMaxBatchedCalls);
    std::vector<net::BatchedReply> replies;
    replies.reserve(calls.size());
    for (const net::BatchedCall& call : calls) {
        net::BatchedReply reply;
        const auto found = index_.find(call.Operation);
        if (found == index_.end() || !frames_[found->second].ReadOnly ||
            call.Operation == kReadBatch) {
            throw BadCallError("Операцията " + call.Operation +
                               " не може да бъде в пакет за четене");
        }
        try {
            reply.Values = Dispatch(ctx, firm, call.Operation, call.Args);
        } catch (const std::exception& e) {
            reply.Failed = true;
            reply.Error = net::BoundedErrorText(data::UserErrorText(e));
            if (reply.Error != e.what())
                firm.Log("CallError", call.Operation + " (в пакет): " + e.what());
        }
        replies.push_back(std::move(reply));
    }
    net::WireBytes answers = net::EncodeReplies(replies);
    const auto size = static_cast<std::int64_t>(answers.size());
    return {net::WireValue(std::move(answers)), net::WireValue(size), net::WireValue(true)};
}

} // namespace server
