// The shared libcurl handle of the mail and FTP clients.
#include "platform/net/CurlEasy.h"

#include <cctype>
#include <mutex>

namespace net {

// NUL counts as a break too, since it would cut the text short where it is passed on as a C
// string. The length 3 is needed to keep that NUL in the search set.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

namespace curl {

namespace {

// A host name or an address: letters, digits, "-", ".", ":" (IPv6) and "_" only, so that it
// cannot change the rest of the address it is put into.
bool PlainHost(const std::string& host) {
    if (host.empty() || host.size() > 253)
        return false;
    // The bytes are read as unsigned because isalnum is undefined for negative values.
    for (unsigned char ch : host)
        if (!std::isalnum(ch) && ch != '-' && ch != '.' && ch != ':' && ch != '_')
            return false;
    return true;
}

} // namespace

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

std::size_t WriteToSink(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // Text that fills the limit exactly is accepted. With a limit of 10 and 8 bytes held, a chunk
    // of 3 is refused whole and the 8 stay. Returning less than was offered makes libcurl fail the
    // transfer, and TooLarge tells Perform why.
    if (sink->Data.size() + n > sink->Limit) {
        sink->TooLarge = true;
        return 0; // ends the transfer
    }
    sink->Data.append(data, n);
    return n;
}

List MakeList(const std::vector<std::string>& items) {
    List list;
    for (const std::string& item : items) {
        curl_slist* next = curl_slist_append(list.get(), item.c_str());
        if (!next)
            throw MailError("няма памет за заявката");
        // Appending to a non-empty list returns the same head, so the old pointer is released
        // before the reset; otherwise reset would free the list it is about to own. When the
        // append fails, list still owns the earlier items and frees them.
        list.release();
        list.reset(next);
    }
    return list;
}

Connection::Connection(const ServerAccount& account, const char* plainScheme, const char* tlsScheme)
    : account_(account) {
    if (!PlainHost(account_.Host))
        throw MailError("невалиден сървър '" + account_.Host + "'");
    if (account_.Port < 1 || account_.Port > 65535)
        throw MailError("невалиден порт " + std::to_string(account_.Port));
    if (HasLineBreak(account_.User) || HasLineBreak(account_.Password))
        throw MailError("потребителят или паролата съдържат нов ред");
    if (account_.Tls == TlsMode::Plain && !account_.PlainToAnyHost &&
        !IsLoopbackHost(account_.Host))
        throw MailError("връзка без TLS до '" + account_.Host +
                        "' е отказана: изберете TLS или изрично връзка без шифриране");
    // Only implicit TLS uses the TLS scheme. The other modes begin on the plain one, and Apply
    // decides whether the connection must then be upgraded.
    scheme_ = account_.Tls == TlsMode::Implicit ? tlsScheme : plainScheme;
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    easy_.reset(curl_easy_init());
    if (!easy_)
        throw MailError("libcurl не може да започне връзка");
    Apply();
}

std::string Connection::Url(const std::string& path) const {
    const bool v6 = account_.Host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + account_.Host + "]" : account_.Host;
    return scheme_ + "://" + host + ":" + std::to_string(account_.Port) + "/" + path;
}

void Connection::Reset() {
    // libcurl keeps the open connection across this call, so the next request can reuse it without
    // a new login.
    curl_easy_reset(easy_.get());
    Apply();
}

// libcurl copies the string options but keeps the plain pointers to error_ and this, so the object
// must stay at the same address while its handle is in use.
void Connection::Apply() {
    CURL* c = easy_.get();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, scheme_.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account_.CaFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, account_.CaFile.c_str());
    // CURLUSESSL_ALL makes the request fail when the server does not offer TLS, instead of going
    // on unencrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     account_.Tls == TlsMode::Plain ? static_cast<long>(CURLUSESSL_NONE)
                                                    : static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, account_.ConnectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, account_.TotalTimeoutMs);
    if (!account_.User.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, account_.User.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, account_.Password.c_str());
    }
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_);
    // what a request without its own sink receives (FTP's size lines) is dropped
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Connection::OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
}

int Connection::OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* self = static_cast<Connection*>(user);
    if (self->account_.Progress && !self->account_.Progress()) {
        self->cancelled_ = true;
        return 1; // aborts the transfer
    }
    return 0;
}

// An oversized reply and a cancellation are checked before the result code, because libcurl
// reports them only as a write error or an aborted callback. The sink's TooLarge is not cleared
// here, so each request needs a fresh or reset sink.
void Connection::Perform(const std::string& what, const Sink* sink) {
    error_[0] = 0;
    cancelled_ = false;
    const CURLcode rc = curl_easy_perform(easy_.get());
    if (sink && sink->TooLarge)
        throw MailError(what + ": повече от " + std::to_string(sink->Limit) + " байта");
    if (cancelled_)
        throw MailError(what + ": прекъснато");
    if (rc == CURLE_OK)
        return;
    const std::string reason =
        what + ": " + (error_[0] ? std::string(error_) : std::string(curl_easy_strerror(rc)));
    // The connect time stays 0 when no connection was made. This separates a time-out while
    // connecting, thrown as ConnectError, from one during the transfer, thrown as MailError.
    double connected = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONNECT_TIME, &connected);
    if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
        (rc == CURLE_OPERATION_TIMEDOUT && connected <= 0))
        throw ConnectError(reason);
    throw MailError(reason);
}

// Nothing creates the handle again, so no request can be run on this object afterwards.
void Connection::Close() {
    easy_.reset(); // the cleanup sends the protocol's QUIT on the open connection
}

} // namespace curl

} // namespace net
