// The POP3 client.
#include "platform/net/Pop3Client.h"

#include "platform/net/CurlEasy.h"

namespace net {

Pop3Client::Pop3Client(ServerAccount account)
    : link_(std::make_unique<curl::Connection>(account, "pop3", "pop3s")) {}

Pop3Client::~Pop3Client() {
    Quit();
}

std::string Pop3Client::Ask(const std::string& path, const std::string& command, bool body,
                            const std::string& what) {
    if (!open_)
        throw MailError(what + ": връзката е затворена");
    link_->Reset();
    CURL* c = link_->Handle();
    const std::string url = link_->Url(path);
    curl::Sink sink;
    sink.Limit = link_->Account().MaxBytes;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    if (!command.empty())
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, command.c_str());
    if (!body)
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &curl::WriteToSink);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    link_->Perform(what, &sink);
    return std::move(sink.Data);
}

void Pop3Client::Connect() {
    Ask("", "NOOP", false, "връзката с " + link_->Account().Host);
}

int Pop3Client::Count() {
    const std::string list = Ask("", "", true, "списъкът на писмата");
    int n = 0;
    std::size_t from = 0;
    while (from < list.size()) {
        auto at = list.find('\n', from);
        if (at == std::string::npos)
            at = list.size();
        const std::string line = list.substr(from, at - from);
        if (!line.empty() && line != "\r")
            ++n;
        from = at + 1;
    }
    return n;
}

std::string Pop3Client::Header(int n) {
    return Ask("", "TOP " + std::to_string(n) + " 0", true,
               "заглавието на писмо " + std::to_string(n));
}

std::string Pop3Client::Retrieve(int n) {
    return Ask(std::to_string(n), "", true, "писмо " + std::to_string(n));
}

void Pop3Client::Delete(int n) {
    Ask(std::to_string(n), "DELE", false, "изтриването на писмо " + std::to_string(n));
}

void Pop3Client::Quit() {
    if (!open_)
        return;
    open_ = false;
    link_->Close();
}

} // namespace net
