// The batch streams in their message form.
#include "platform/net/WireBatch.h"

#include <limits>

#include "pelva.pb.h"
#include "platform/core/Error.h"
#include "platform/net/WireProto.h"

namespace net {

namespace {

// An empty batch takes zero bytes and is returned as an empty buffer, without a call to the
// serializer.
WireBytes Serialize(const google::protobuf::MessageLite& m) {
    const std::size_t size = m.ByteSizeLong();
    WireBytes out(size);
    if (size > 0 && !m.SerializeToArray(out.data(), static_cast<int>(size)))
        throw core::Error("Пакетът от заявки не може да бъде записан");
    return out;
}

// protobuf takes the length as an int, so the size is checked before the cast. The parameter what
// ends the error text and tells a call batch from a reply batch.
void Parse(google::protobuf::MessageLite& m, const WireBytes& bytes, const char* what) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !m.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw core::Error(std::string("Невалиден пакет от ") + what);
}

} // namespace

// The class name is repeated in every call, and DecodeCalls checks it there one by one.
WireBytes EncodeCalls(const std::string& className, const std::vector<BatchedCall>& calls) {
    pelva::net::CallBatch batch;
    for (const BatchedCall& c : calls) {
        pelva::net::CallRequest* r = batch.add_calls();
        r->set_class_name(className);
        r->set_operation(c.Operation);
        ToProto(c.Args, *r->mutable_args());
    }
    return Serialize(batch);
}

std::vector<BatchedCall> DecodeCalls(const WireBytes& bytes, const std::string& className,
                                     std::size_t maxCalls) {
    pelva::net::CallBatch batch;
    Parse(batch, bytes, "заявки");
    // Exactly maxCalls calls are still accepted. The count is checked after parsing but before any
    // arguments are converted or space is reserved.
    if (static_cast<std::size_t>(batch.calls_size()) > maxCalls)
        throw core::Error("Пакетът съдържа повече от " + std::to_string(maxCalls) + " заявки");
    std::vector<BatchedCall> out;
    out.reserve(static_cast<std::size_t>(batch.calls_size()));
    for (pelva::net::CallRequest& r : *batch.mutable_calls()) {
        // One call to another class refuses the whole batch: the exception discards the calls
        // already decoded, so the caller never gets a part of it.
        if (r.class_name() != className)
            throw core::Error("Заявка към друг сървърен клас в пакета: " + r.class_name());
        out.push_back({r.operation(), FromProto(*r.mutable_args())});
    }
    return out;
}

// A reply names no operation, so its place in the batch is all that ties it to a call; the order
// of the list is kept. The error text and the values are written whether or not the call failed.
WireBytes EncodeReplies(const std::vector<BatchedReply>& replies) {
    pelva::net::ReplyBatch batch;
    for (const BatchedReply& r : replies) {
        pelva::net::BatchReply* m = batch.add_replies();
        m->set_failed(r.Failed);
        m->set_error(r.Error);
        ToProto(r.Values, *m->mutable_values());
    }
    return Serialize(batch);
}

// Mirrors DecodeCalls, with the limit on replies checked before their values are converted. A
// failed reply does not throw here; it is returned with its flag and error text for the caller to
// examine.
std::vector<BatchedReply> DecodeReplies(const WireBytes& bytes, std::size_t maxReplies) {
    pelva::net::ReplyBatch batch;
    Parse(batch, bytes, "отговори");
    if (static_cast<std::size_t>(batch.replies_size()) > maxReplies)
        throw core::Error("Пакетът съдържа повече от " + std::to_string(maxReplies) + " отговора");
    std::vector<BatchedReply> out;
    out.reserve(static_cast<std::size_t>(batch.replies_size()));
    for (pelva::net::BatchReply& m : *batch.mutable_replies())
        out.push_back({m.failed(), m.error(), FromProto(*m.mutable_values())});
    return out;
}

} // namespace net
