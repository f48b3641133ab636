// Error texts cut to what travels.
#include "platform/net/ErrorText.h"

#include "platform/core/Text.h"

namespace net {

std::string BoundedErrorText(std::string_view text) {
    // A character takes at most 4 bytes: a text this short cannot be too long.
    if (text.size() <= static_cast<std::size_t>(kMaxErrorChars))
        return std::string(text);
    // Only the head is counted, never the whole text.
    const std::string_view head = text.substr(0, 4 * static_cast<std::size_t>(kMaxErrorChars) + 4);
    if (head.size() == text.size() && core::Length(text) <= kMaxErrorChars)
        return std::string(text);
    return core::Copy(head, 1, kMaxErrorChars) +
           "… (текстът е съкратен; по-дълъг е в дневника на сървъра)";
}

} // namespace net
