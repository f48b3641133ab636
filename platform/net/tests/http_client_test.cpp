// The addresses the HTTP client may reach: HTTPS anywhere, plain HTTP only on loopback.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/HttpClient.h"

namespace net {
namespace http_client_test {

TEST(HttpClient, PlainHttpOnlyToLoopback) {
    struct Case {
        const char* Url;
        bool Allowed;
    };
    for (const Case& c :
         {Case{"https://ec.europa.eu/taxation_customs", true},
          Case{"http://127.0.0.1:8080/x", true}, Case{"http://127.8.9.10/x", true},
          Case{"http://[::1]:81/x", true}, Case{"http://localhost.example.com/x", false},
          Case{"http://192.0.2.1/x", false}, Case{"http://10.0.0.1/x", false},
          Case{"ftp://127.0.0.1/x", false}, Case{"file:///etc/passwd", false},
          Case{"not an address", false}}) {
        SCOPED_TRACE(c.Url);
        std::string reason;
        EXPECT_EQ(HttpAddressAllowed(c.Url, reason), c.Allowed);
        EXPECT_EQ(reason.empty(), c.Allowed);
    }
    HttpRequest r;
    r.Url = "http://192.0.2.1/x";
    EXPECT_THROW(HttpPost(r), HttpError);
}

} // namespace http_client_test
} // namespace net
