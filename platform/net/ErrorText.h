// The text of a call's error as the transport sends it: an error may quote what the caller sent,
// and a text of megabytes would not reach the workstation, so it is cut on a character boundary.
// The server logs the text at more length.
#pragma once
#include <string>
#include <string_view>

namespace net {

// The most characters of an error text that travel to the workstation.
inline constexpr int kMaxErrorChars = 400;

// text when it has at most kMaxErrorChars characters; otherwise its first kMaxErrorChars
// characters and a note that the text was shortened.
std::string BoundedErrorText(std::string_view text);

} // namespace net
