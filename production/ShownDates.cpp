// Stored dates shown.
#include "production/ShownDates.h"

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace production {

// Trims the stored text and reformats it only if it parses as ISO: "2024-03-05" is shown as
// "05.03.2024".
std::string ShownStoredDate(const std::string& stored) {
    const std::string t = core::Trim(stored);
    if (const auto d = core::FromIso(t))
        return core::FormatDateTime("dd.mm.yyyy", *d);
    return t;
}

} // namespace production
