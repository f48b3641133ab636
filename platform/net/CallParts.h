// A call's request cut into bounded parts and put together again, the whole size checked
// against the server's limit before any of it is kept (for this folder's sources).
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <grpcpp/grpcpp.h>

#include "pelva.pb.h"

namespace net {

// The largest part; the transports' receive limit is a little above it.
inline constexpr std::size_t kCallPartBytes = 1 << 20;
inline constexpr int kMaxPartMessageBytes = static_cast<int>(kCallPartBytes) + 4096;

inline std::string MegabytesText(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// Writes body as parts; the last one through writeLast. False when the stream broke.
template <class Stream, class WriteLast>
bool WriteParts(Stream& stream, const std::string& body, WriteLast writeLast) {
    pelva::net::CallPart part;
    part.set_total(body.size());
    std::size_t at = 0;
    for (;;) {
        const std::size_t n = std::min(kCallPartBytes, body.size() - at);
        part.set_data(body.data() + at, n);
        at += n;
        if (at == body.size())
            return writeLast(part);
        if (!stream.Write(part))
            return false;
        part.clear_total();
    }
}

// Reads the parts of a request into body. A request above maxBytes (0: no limit) is refused
// from its first part's declared size; one within it is given to admit (when set) before any
// room is made for it: admit takes its memory from the server's budget, or throws
// core::Error, which refuses the request with its text.
template <class Stream>
grpc::Status ReadParts(Stream& stream, std::uint64_t maxBytes, std::string& body,
                       const std::function<void(std::uint64_t)>& admit = {}) {
    body.clear();
    pelva::net::CallPart part;
    if (!stream.Read(&part))
        return grpc::Status(grpc::StatusCode::CANCELLED, "Заявката е прекъсната");
    const std::uint64_t total = part.total();
    if (maxBytes > 0 && total > maxBytes)
        return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                            "Заявката е " + MegabytesText(total) + " и надвишава разрешените " +
                                MegabytesText(maxBytes));
    if (admit) {
        try {
            admit(total);
        } catch (const std::exception& e) {
            return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, e.what());
        }
    }
    body.reserve(static_cast<std::size_t>(total)); // address space until the parts come
    for (;;) {
        if (part.data().size() > total - body.size())
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                "Заявката е по-дълга от обявения размер");
        // Every part moves the message on: a peer cannot keep the call reading empty parts.
        if (part.data().empty() && total > 0)
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "Заявката има празна част");
        body.append(part.data());
        if (body.size() == total)
            return grpc::Status::OK;
        if (!stream.Read(&part))
            return grpc::Status(grpc::StatusCode::CANCELLED, "Заявката е непълна");
    }
}

} // namespace net
