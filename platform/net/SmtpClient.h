// Sending one e-mail by SMTP over libcurl: the sender with name and reply-to, the address lists
// To, Cc and Bcc, a UTF-8 subject, body lines and attached files. The message is built as it is
// sent, so a large attachment is read from its file a block at a time.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ServerAccount.h"

namespace net {

struct MailMessage {
    std::string FromAddress, FromName, ReplyTo;
    // Address lists separated by "," or ";".
    std::string To, Cc, Bcc;
    std::string Subject;
    std::vector<std::string> BodyLines;
    // File paths; a path that names no file is left out.
    std::vector<std::string> Attachments;
};

// The message text, produced in blocks: without attachments one "text/plain; charset=UTF-8"
// body; with attachments "multipart/mixed" with a text part when there are body lines and one
// base64 "application/octet-stream" part per existing file under its base name. Throws
// MailError for a line break in a header value or an address that is not valid.
class MailComposer {
public:
    explicit MailComposer(const MailMessage& message);
    ~MailComposer();
    MailComposer(const MailComposer&) = delete;
    MailComposer& operator=(const MailComposer&) = delete;

    // The envelope's recipients: the addresses of To, Cc and Bcc.
    const std::vector<std::string>& Recipients() const { return recipients_; }
    const std::string& Sender() const { return sender_; }
    // The files that are attached (the existing ones), in order.
    const std::vector<std::string>& AttachedFiles() const { return files_; }
    // Up to `size` further bytes of the message; 0 at its end. Throws MailError when a file
    // cannot be read.
    std::size_t Read(char* buffer, std::size_t size);
    // The whole message (for small ones).
    std::string Text();

private:
    struct Segment;
    bool Refill();

    std::string sender_;
    std::vector<std::string> recipients_, files_;
    std::vector<Segment> segments_;
    std::size_t segment_ = 0;
    std::string pending_;
    std::size_t pendingAt_ = 0;
    struct FileReader;
    std::unique_ptr<FileReader> file_;
};

class SmtpClient {
public:
    explicit SmtpClient(ServerAccount account);
    // Hands the message to the server; returns when the server has accepted it. Throws
    // MailError.
    void Send(const MailMessage& message);

private:
    ServerAccount account_;
};

} // namespace net
