// A call's request cut into bounded parts and put together again, the whole size checked
// against the server's limit before any of it is kept (for this folder's sources).
#pragma once
#include <algorithm>
#include <cstdint>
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

// How the refusals name what is read.
struct PartTexts {
    const char* Name;       // "Заявката"
    const char* Broken;     // " е прекъсната"
    const char* Incomplete; // " е непълна"
    const char* Longer;     // " е по-дълга от обявения размер"
};
inline constexpr PartTexts kRequestTexts{"Заявката", " е прекъсната", " е непълна",
                                         " е по-дълга от обявения размер"};

// Reads the parts of one message into body. A message above maxBytes (0: no limit) is refused
// from its first part's declared size.
template <class Stream>
grpc::Status ReadParts(Stream& stream, std::uint64_t maxBytes, const PartTexts& t,
                       std::string& body) {
    const std::string what = t.Name;
    body.clear();
    pelva::net::CallPart part;
    if (!stream.Read(&part))
        return grpc::Status(grpc::StatusCode::CANCELLED, what + t.Broken);
    const std::uint64_t total = part.total();
    if (maxBytes > 0 && total > maxBytes)
        return grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                            what + " е " + MegabytesText(total) + " и надвишава разрешените " +
                                MegabytesText(maxBytes));
    body.reserve(static_cast<std::size_t>(total)); // address space until the parts come
    for (;;) {
        if (part.data().size() > total - body.size())
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, what + t.Longer);
        body.append(part.data());
        if (body.size() == total)
            return grpc::Status::OK;
        if (!stream.Read(&part))
            return grpc::Status(grpc::StatusCode::CANCELLED, what + t.Incomplete);
    }
}

} // namespace net
