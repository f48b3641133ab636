// The header texts of mail: address lists ("Name <a@b.bg>, c@d.bg"), encoded words of RFC 2047
// for UTF-8 names and subjects, file names of RFC 2231, and base64.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct MailAddress {
    std::string Name;    // "" when none
    std::string Address; // "a@b.bg"
};

// The addresses of a list separated by "," or ";" (outside quotes and angle brackets); empty
// entries are skipped. Throws MailError for an entry without a valid address or with a line
// break.
std::vector<MailAddress> ParseAddressList(std::string_view text);
// "Name <a@b.bg>" with the name quoted or encoded as needed; "a@b.bg" without a name.
std::string FormatAddress(const MailAddress& address);

// The text as it may stand in a header: itself when plain ASCII, else UTF-8 encoded words.
std::string EncodeHeaderWord(std::string_view text);
// Decodes the encoded words of a header text (UTF-8, US-ASCII, Windows-1251; B and Q).
std::string DecodeHeaderWords(std::string_view text);
// A `filename` parameter: filename="name" for plain ASCII, else filename*=UTF-8''%XX...
std::string FileNameParameter(std::string_view name, std::string_view parameter = "filename");

std::string Base64Encode(std::string_view data);
// Skips characters outside the alphabet (line breaks).
std::string Base64Decode(std::string_view text);
std::string QuotedPrintableDecode(std::string_view text);

} // namespace net
