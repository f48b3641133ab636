// A new message in the desktop's mail client (xdg-email), with a subject, a body, an attachment
// and a recipient, for the user to check and send. Run without a shell.
#pragma once
#include <string>

namespace net {

struct DesktopMail {
    std::string To; // empty: the user fills it in
    std::string Subject;
    std::string Body;
    std::string Attachment; // a file; empty: none
};

// Opens the message in the mail client (`program` is looked up in PATH). Throws core::Error
// when the attachment does not exist, or the program cannot be run, is missing or reports a
// failure (no mail client, a refused argument).
void OpenInMailClient(const DesktopMail& mail, const std::string& program = "xdg-email");

} // namespace net
