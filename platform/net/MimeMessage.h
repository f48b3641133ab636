// A received e-mail taken apart: subject, sender, date, the first plain text and the attached
// files of every nesting level, decoded from base64 or quoted-printable. Bounded: nesting depth,
// number of parts and header size are limited; a message over a limit is refused.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

namespace net {

struct MimeAttachment {
    // The name the sender gave, decoded; it may hold a folder, "..", or nothing at all.
    std::string FileName;
    std::string Data;
};

struct MimeLimits {
    int MaxDepth = 8;
    int MaxParts = 1000;
    std::size_t MaxHeaderBytes = 256 * 1024;
};

struct MimeMessage {
    std::string Subject;
    std::string FromAddress, FromName;
    std::string DateText; // the Date header as it came
    core::DateTime Date{0};
    bool HasDate = false;
    std::string Text; // the first text/plain part that is no attachment
    std::vector<MimeAttachment> Attachments;

    // Parses a message or only its header. Throws MailError over a limit.
    static MimeMessage Parse(std::string_view raw, const MimeLimits& limits = {});
};

// The moment of an RFC 5322 date ("Fri, 01 Feb 2019 12:30:00 +0200"), as the sender's clock
// showed it; false when it is none.
bool ParseMailDate(std::string_view text, core::DateTime& out);

} // namespace net
