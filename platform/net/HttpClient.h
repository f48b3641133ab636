// A small HTTP client for web services: one POST, over HTTPS with the peer's certificate and
// host name verified, or over plain HTTP to a loopback address only; with a connect and a total
// time-out and a limit on the size of the answer. No redirect is followed.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Error.h"

namespace net {

// The request could not be made or answered: a refused address, no connection, a time-out, an
// answer over the limit. The text is the reason.
class HttpError : public core::Error {
public:
    using core::Error::Error;
};

struct HttpRequest {
    std::string Url;
    std::string Body;
    std::vector<std::string> Headers; // "Name: value"
    long ConnectTimeoutMs = 10000;
    long TotalTimeoutMs = 30000;
    std::size_t MaxResponseBytes = 1 << 20;
};

struct HttpResponse {
    long Status = 0;
    std::string Body;
};

// Whether the address may be reached: "https://", or "http://" to 127.0.0.0/8 or [::1].
// Otherwise Reason says why not.
bool HttpAddressAllowed(const std::string& Url, std::string& Reason);

// POSTs the body and returns the answer of any status. Throws HttpError.
HttpResponse HttpPost(const HttpRequest& Request);

} // namespace net
