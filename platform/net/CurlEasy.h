// The libcurl handle shared by the mail and FTP clients of this folder: the account's host,
// port, login, TLS mode, time-outs and progress applied once; errors turned into MailError.
// Included only by this folder's sources.
#pragma once
#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ServerAccount.h"

namespace net::curl {

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

// A text received into memory up to a limit.
struct Sink {
    std::string Data;
    std::size_t Limit = 0;
    bool TooLarge = false;
};
std::size_t Discard(char* data, std::size_t size, std::size_t count, void* user);
std::size_t WriteToSink(char* data, std::size_t size, std::size_t count, void* user);

List MakeList(const std::vector<std::string>& items);

class Connection {
public:
    // Refuses a host that is empty or not a plain name or address, a port outside 1..65535, a
    // line break in the user or password, and a plain connection that is not allowed.
    Connection(const ServerAccount& account, const char* plainScheme, const char* tlsScheme);

    CURL* Handle() const { return easy_.get(); }
    // "scheme://host:port/" + path (already escaped).
    std::string Url(const std::string& path = "") const;
    // Resets the options of the last request and applies the account's again.
    void Reset();
    // Runs the request; throws MailError with what went wrong and `what`.
    void Perform(const std::string& what, const Sink* sink = nullptr);
    // Closes the connection (the protocol's QUIT).
    void Close();
    const ServerAccount& Account() const { return account_; }

private:
    void Apply();
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    ServerAccount account_;
    std::string scheme_;
    bool cancelled_ = false;
    char error_[CURL_ERROR_SIZE] = {};
    Easy easy_;
};

} // namespace net::curl
