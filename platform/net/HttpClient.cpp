// The HTTP client over libcurl.
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <arpa/inet.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

std::string UrlPart(CURLU* u, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, 0) != CURLUE_OK || !text)
        return "";
    std::string out = text;
    curl_free(text);
    return out;
}

bool LoopbackHost(std::string host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (::inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

struct Sink {
    std::string Body;
    std::size_t Limit = 0;
    bool TooLarge = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (sink->Body.size() + n > sink->Limit) {
        sink->TooLarge = true;
        return 0; // ends the transfer
    }
    sink->Body.append(data, n);
    return n;
}

} // namespace

bool HttpAddressAllowed(const std::string& Url, std::string& Reason) {
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    if (!u || curl_url_set(u.get(), CURLUPART_URL, Url.c_str(), 0) != CURLUE_OK) {
        Reason = "невалиден адрес '" + Url + "'";
        return false;
    }
    const std::string scheme = UrlPart(u.get(), CURLUPART_SCHEME);
    if (scheme == "https")
        return true;
    if (scheme == "http" && LoopbackHost(UrlPart(u.get(), CURLUPART_HOST)))
        return true;
    Reason = "адресът '" + Url + "' е отказан: разрешен е само HTTPS";
    return false;
}

HttpResponse HttpPost(const HttpRequest& Request) {
    std::string reason;
    if (!HttpAddressAllowed(Request.Url, reason))
        throw HttpError(reason);
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        throw HttpError("libcurl не може да започне заявка");
    CURL* c = curl.get();
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& h : Request.Headers) {
        curl_slist* next = curl_slist_append(headers.get(), h.c_str());
        if (!next)
            throw HttpError("няма памет за заглавията на заявката");
        headers.release();
        headers.reset(next);
    }
    Sink sink;
    sink.Limit = Request.MaxResponseBytes;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, Request.Url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Request.ConnectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Request.TotalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, Request.Body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Request.Body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    const CURLcode rc = curl_easy_perform(c);
    if (sink.TooLarge)
        throw HttpError("отговорът е по-голям от " + std::to_string(Request.MaxResponseBytes) +
                        " байта");
    if (rc != CURLE_OK)
        throw HttpError(error[0] ? std::string(error) : std::string(curl_easy_strerror(rc)));
    HttpResponse out;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out.Status);
    out.Body = std::move(sink.Body);
    return out;
}

} // namespace net
