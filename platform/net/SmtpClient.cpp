// The SMTP sender and the message it builds.
#include "platform/net/SmtpClient.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/net/CurlEasy.h"
#include "platform/net/MailHeaders.h"

namespace net {

namespace {

// 57 bytes make one base64 line of 76 characters.
constexpr std::size_t kLineBytes = 57;
constexpr std::size_t kBlockLines = 512;

// The values checked here go into header lines; a break inside one would end its line early and
// turn the rest into a header of its own. The parameter what opens the error text, so it names the
// offending field.
void RefuseBreak(const std::string& value, const char* what) {
    if (HasLineBreak(value))
        throw MailError(std::string(what) + " съдържа нов ред");
}

// Three random numbers of eight hex digits each, leading zeros kept: 24 characters for a
// Message-ID or a part boundary.
std::string RandomToken() {
    std::random_device rd;
    char text[40];
    std::snprintf(text, sizeof text, "%08x%08x%08x", rd(), rd(), rd());
    return text;
}

// "Thu, 15 Jul 2026 10:20:30 +0300" of this moment.
std::string MailDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S %z", &local);
    return text;
}

// An empty list gives an empty string, so a message without Cc has no Cc line at all. Two
// addresses give "To: first, second" and the line end.
std::string AddressHeader(const char* name, const std::vector<MailAddress>& list) {
    std::string out;
    for (const MailAddress& a : list)
        out += (out.empty() ? "" : ", ") + FormatAddress(a);
    return out.empty() ? "" : std::string(name) + ": " + out + "\r\n";
}

// Joins the lines with CRLF, none after the last, and encodes the whole text at once. A text of
// 100 bytes becomes 136 base64 characters, written as one line of 76 and one of 60.
std::string BodyText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    // base64 in lines of 76 characters
    const std::string encoded = Base64Encode(text);
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); i += 76)
        out += encoded.substr(i, 76) + "\r\n";
    return out;
}

} // namespace

// One piece of the message in sending order. An empty File marks a text piece, so the constructor
// fills exactly one of the two.
struct MailComposer::Segment {
    std::string Text; // written as it is
    std::string File; // or the file's bytes in base64
};

struct MailComposer::FileReader {
    std::ifstream In;
    std::string Path;
};

// Settles the envelope, the headers and the list of segments up front, so a bad address or header
// value throws before anything is sent. Attachment contents are not read here; Refill does that
// later.
MailComposer::MailComposer(const MailMessage& m) {
    for (const std::string* v : {&m.FromAddress, &m.FromName, &m.ReplyTo, &m.Subject})
        RefuseBreak(*v, "заглавието на писмото");
    const std::vector<MailAddress> to = ParseAddressList(m.To), cc = ParseAddressList(m.Cc),
                                   bcc = ParseAddressList(m.Bcc);
    const std::vector<MailAddress> from = ParseAddressList(m.FromAddress);
    // The sender is parsed as a list too, so an empty value or two addresses separated by ";" are
    // refused.
    if (from.size() != 1)
        throw MailError("невалиден адрес на подателя '" + m.FromAddress + "'");
    // Bcc alone is enough for a message.
    if (to.empty() && cc.empty() && bcc.empty())
        throw MailError("писмото няма получател");
    sender_ = from[0].Address;
    for (const auto* list : {&to, &cc, &bcc})
        for (const MailAddress& a : *list)
            recipients_.push_back(a.Address);
    namespace fs = std::filesystem;
    for (const std::string& path : m.Attachments) {
        // The name is checked before the file is looked for, so a line break in it throws even
        // when the path names no file.
        RefuseBreak(fs::path(path).filename().string(), "името на прикачения файл");
        // With the error code the test returns false instead of throwing, and the path is left out
        // of files_.
        std::error_code ec;
        if (fs::is_regular_file(path, ec))
            files_.push_back(path);
    }
    std::string head = "Date: " + MailDate() + "\r\n";
    head += AddressHeader("From", {MailAddress{m.FromName, sender_}});
    const std::vector<MailAddress> replyTo =
        ParseAddressList(m.ReplyTo.empty() ? m.FromAddress : m.ReplyTo);
    head += AddressHeader("Reply-To", replyTo);
    // Bcc goes into recipients_ but gets no header, so the other recipients do not see those
    // addresses.
    head += AddressHeader("To", to) + AddressHeader("Cc", cc);
    head += "Subject: " + EncodeHeaderWord(m.Subject) + "\r\n";
    head += "Message-ID: <" + RandomToken() + "@pelva>\r\nMIME-Version: 1.0\r\n";
    const std::string textHead =
        "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    if (files_.empty()) {
        segments_.push_back({head + textHead + BodyText(m.BodyLines), ""});
        return;
    }
    // The base64 alphabet has neither "-" nor "_", so no line of an encoded part can be taken for
    // this boundary.
    const std::string boundary = "=_pelva_" + RandomToken();
    head += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    head += "This is a multi-part message in MIME format.\r\n";
    if (!m.BodyLines.empty())
        head += "--" + boundary + "\r\n" + textHead + BodyText(m.BodyLines);
    // Without body lines this segment ends after the preamble, and the first part is an
    // attachment.
    segments_.push_back({head, ""});
    for (const std::string& path : files_) {
        const std::string name = fs::path(path).filename().string();
        segments_.push_back({"--" + boundary + "\r\nContent-Type: application/octet-stream; " +
                                 FileNameParameter(name, "name") +
                                 "\r\nContent-Transfer-Encoding: base64\r\n"
                                 "Content-Disposition: attachment; " +
                                 FileNameParameter(name) + "\r\n\r\n",
                             ""});
        // Only the path is kept. A file that disappears before its turn makes Refill throw in the
        // middle of the transfer.
        segments_.push_back({"", path});
    }
    segments_.push_back({"--" + boundary + "--\r\n", ""});
}

MailComposer::~MailComposer() = default;

// Replaces pending_ with the next block: a whole text segment, or up to 29184 bytes of a file as
// 512 base64 lines. Read calls it only once pending_ is used up, since the old content is dropped.
// False means that no segment is left.
bool MailComposer::Refill() {
    pending_.clear();
    pendingAt_ = 0;
    while (segment_ < segments_.size()) {
        Segment& s = segments_[segment_];
        if (s.File.empty()) {
            // The text is moved out, so the message can be produced only once per composer.
            pending_ = std::move(s.Text);
            ++segment_;
            return true;
        }
        if (!file_) {
            file_ = std::make_unique<FileReader>();
            file_->Path = s.File;
            file_->In.open(s.File, std::ios::binary);
            if (!file_->In)
                throw MailError("файлът '" + s.File + "' не може да бъде прочетен");
        }
        std::string block(kLineBytes * kBlockLines, '\0');
        file_->In.read(block.data(), static_cast<std::streamsize>(block.size()));
        block.resize(static_cast<std::size_t>(file_->In.gcount()));
        // Reaching the end of the file sets only the eof and fail bits; bad means a real read
        // error.
        if (file_->In.bad())
            throw MailError("файлът '" + s.File + "' не може да бъде прочетен");
        // The read after the last data yields nothing; only then is the file closed and the next
        // segment taken. An empty file comes here at once and leaves a part without content.
        if (block.empty()) {
            file_.reset();
            ++segment_;
            continue;
        }
        // 57 is a multiple of 3, so base64 padding can appear only on the last line of the file.
        for (std::size_t i = 0; i < block.size(); i += kLineBytes)
            pending_ += Base64Encode(std::string_view(block).substr(i, kLineBytes)) + "\r\n";
        return true;
    }
    return false;
}

// Fills the buffer across block borders. With 16384 bytes asked each time, a block of 39936 serves
// two full calls, then gives 7168 bytes to the third, which refills for the rest.
std::size_t MailComposer::Read(char* buffer, std::size_t size) {
    std::size_t n = 0;
    while (n < size) {
        if (pendingAt_ >= pending_.size() && !Refill())
            break;
        const std::size_t take = std::min(size - n, pending_.size() - pendingAt_);
        pending_.copy(buffer + n, take, pendingAt_);
        pendingAt_ += take;
        n += take;
    }
    return n;
}

// Continues from where Read stopped and uses the message up; a second call returns an empty
// string.
std::string MailComposer::Text() {
    std::string out;
    char buffer[16384];
    while (const std::size_t n = Read(buffer, sizeof buffer))
        out.append(buffer, n);
    return out;
}

SmtpClient::SmtpClient(ServerAccount account) : account_(std::move(account)) {}

namespace {

struct Upload {
    MailComposer* Composer;
    std::string Error;
};

// libcurl calls this for more of the message; 0 ends the upload. A MailError must not pass through
// libcurl's C code, so its text is kept in Upload and the transfer is aborted.
std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    try {
        return up->Composer->Read(buffer, size * count);
    } catch (const MailError& e) {
        up->Error = e.Message();
        return CURL_READFUNC_ABORT;
    }
}

} // namespace

void SmtpClient::Send(const MailMessage& message) {
    // Composed first, so an invalid message throws before the connection is set up.
    MailComposer composer(message);
    curl::Connection link(account_, "smtp", "smtps");
    CURL* c = link.Handle();
    const curl::List rcpt = curl::MakeList(composer.Recipients());
    const std::string from = "<" + composer.Sender() + ">";
    // libcurl keeps only pointers to this and to the recipient list, so both must live until
    // Perform returns.
    Upload up{&composer, ""};
    const std::string url = link.Url();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &ReadMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &up);
    try {
        link.Perform("изпращането до " + account_.Host);
    } catch (const MailError&) {
        // When reading an attachment failed, libcurl knows only that the callback aborted; the
        // stored text gives the real reason.
        if (!up.Error.empty())
            throw MailError(up.Error);
        throw;
    }
}

} // namespace net
