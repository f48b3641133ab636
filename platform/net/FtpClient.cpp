// The FTP client.
#include "platform/net/FtpClient.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/net/CurlEasy.h"

namespace net {

namespace {

void CheckName(const std::string& name) {
    if (name.empty() || HasLineBreak(name))
        throw MailError("невалидно име на файл '" + name + "'");
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Download {
    std::FILE* Out = nullptr;
    std::size_t Written = 0, Limit = 0;
    bool TooLarge = false;
};

std::size_t WriteFile(char* data, std::size_t size, std::size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    const std::size_t n = size * count;
    if (d->Written + n > d->Limit) {
        d->TooLarge = true;
        return 0;
    }
    d->Written += n;
    return std::fwrite(data, 1, n, d->Out);
}

std::size_t ReadFile(char* buffer, std::size_t size, std::size_t count, void* user) {
    return std::fread(buffer, 1, size * count, static_cast<std::FILE*>(user));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            out.push_back(std::move(line));
    }
    return out;
}

} // namespace

FtpClient::FtpClient(ServerAccount account)
    : link_(std::make_unique<curl::Connection>(account, "ftp", "ftps")) {}

FtpClient::~FtpClient() {
    Quit();
}

void FtpClient::Quit() {
    link_.reset();
}

std::string FtpClient::PathOf(const std::string& name) const {
    CheckName(name);
    return dir_.empty() ? name : dir_ + "/" + name;
}

std::string FtpClient::UrlOf(const std::string& path) const {
    std::string escaped;
    std::size_t from = 0;
    while (from <= path.size()) {
        auto at = path.find('/', from);
        if (at == std::string::npos)
            at = path.size();
        const std::string segment = path.substr(from, at - from);
        char* e =
            curl_easy_escape(link_->Handle(), segment.c_str(), static_cast<int>(segment.size()));
        escaped += e ? e : "";
        curl_free(e);
        if (at < path.size())
            escaped += "/";
        from = at + 1;
    }
    return link_->Url(escaped);
}

CURL* FtpClient::Begin(const std::string& path) {
    if (!link_)
        throw MailError("FTP връзката е затворена");
    link_->Reset();
    CURL* c = link_->Handle();
    curl_easy_setopt(c, CURLOPT_URL, UrlOf(path).c_str()); // libcurl keeps its own copy
    if (link_->Account().ActiveFtpData)
        curl_easy_setopt(c, CURLOPT_FTPPORT, "-"); // the address of the control connection
    return c;
}

std::vector<std::string> FtpClient::List(bool facts) {
    CURL* c = Begin(dir_.empty() ? "" : dir_ + "/");
    curl::Sink sink;
    sink.Limit = link_->Account().MaxBytes;
    if (facts)
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "MLSD");
    else
        curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &curl::WriteToSink);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    link_->Perform("списъкът на папката", &sink);
    return Lines(sink.Data);
}

std::int64_t FtpClient::Size(const std::string& name) {
    CURL* c = Begin(PathOf(name));
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    link_->Perform("размерът на '" + name + "'");
    curl_off_t size = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size < 0)
        throw MailError("сървърът не даде размера на '" + name + "'");
    return static_cast<std::int64_t>(size);
}

void FtpClient::Get(const std::string& name, const std::string& localFile) {
    CURL* c = Begin(PathOf(name));
    const std::string temp = localFile + ".part";
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(temp.c_str(), "wb"));
    if (!out)
        throw MailError("файлът '" + localFile + "' не може да бъде записан");
    Download d{out.get(), 0, link_->Account().MaxBytes, false};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &d);
    std::error_code ec;
    try {
        link_->Perform("изтеглянето на '" + name + "'");
        if (d.TooLarge)
            throw MailError("'" + name + "' е по-голям от " + std::to_string(d.Limit) + " байта");
        if (std::fflush(out.get()) != 0)
            throw MailError("файлът '" + localFile + "' не може да бъде записан");
    } catch (...) {
        out.reset();
        std::filesystem::remove(temp, ec);
        throw;
    }
    out.reset();
    std::filesystem::rename(temp, localFile, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw MailError("файлът '" + localFile + "' не може да бъде записан");
    }
}

void FtpClient::Put(const std::string& localFile, const std::string& name) {
    CURL* c = Begin(PathOf(name));
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(localFile.c_str(), "rb"));
    std::error_code ec;
    const auto size = std::filesystem::file_size(localFile, ec);
    if (!in || ec)
        throw MailError("файлът '" + localFile + "' не може да бъде прочетен");
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadFile);
    curl_easy_setopt(c, CURLOPT_READDATA, in.get());
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    link_->Perform("качването на '" + name + "'");
}

void FtpClient::Command(const std::vector<std::string>& commands, const std::string& what) {
    CURL* c = Begin(dir_.empty() ? "" : dir_ + "/");
    // After the change into the current folder, so the names are relative to it.
    const curl::List quote = curl::MakeList(commands);
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_POSTQUOTE, quote.get());
    link_->Perform(what);
}

void FtpClient::Delete(const std::string& name) {
    CheckName(name);
    Command({"DELE " + name}, "изтриването на '" + name + "'");
}

void FtpClient::Rename(const std::string& from, const std::string& to) {
    CheckName(from);
    CheckName(to);
    Command({"RNFR " + from, "RNTO " + to}, "преименуването на '" + from + "'");
}

void FtpClient::ChangeDir(const std::string& dir) {
    if (HasLineBreak(dir))
        throw MailError("невалидна папка '" + dir + "'");
    std::vector<std::string> parts;
    std::string rest = dir;
    if (!rest.empty() && rest.front() != '/') {
        std::size_t from = 0;
        while (from <= dir_.size() && !dir_.empty()) {
            auto at = dir_.find('/', from);
            if (at == std::string::npos)
                at = dir_.size();
            parts.push_back(dir_.substr(from, at - from));
            from = at + 1;
        }
    }
    std::size_t from = 0;
    while (from <= rest.size()) {
        auto at = rest.find('/', from);
        if (at == std::string::npos)
            at = rest.size();
        const std::string segment = rest.substr(from, at - from);
        if (segment == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!segment.empty() && segment != ".") {
            parts.push_back(segment);
        }
        from = at + 1;
    }
    std::string joined;
    for (const std::string& p : parts)
        joined += (joined.empty() ? "" : "/") + p;
    // The folder must exist: its listing is asked.
    const std::string old = dir_;
    dir_ = joined;
    try {
        List();
    } catch (...) {
        dir_ = old;
        throw;
    }
}

} // namespace net
