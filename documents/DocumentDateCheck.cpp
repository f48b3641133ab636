// The accounting date and the document date of a document header.
#include "documents/DocumentDateCheck.h"

namespace documents {

bool DateTextBlank(std::string_view text) {
    return text.find_first_of("0123456789") == std::string_view::npos;
}

std::string CheckAccountingDate(std::string_view text) {
    return DateTextBlank(text) ? kMissingAccountingDate : std::string();
}

std::string CheckDocumentDate(std::optional<core::DateTime> document,
                              std::optional<core::DateTime> accounting, DocumentDateSpan span,
                              std::optional<core::DateTime> earliest) {
    if (!document)
        return {};
    const bool later = accounting && *document > *accounting;
    const bool tooEarly = (accounting && span == DocumentDateSpan::WithinYear &&
                           accounting->value - document->value > 364) ||
                          (earliest && *document < *earliest);
    if (later || tooEarly)
        return kLaterDocumentDate;
    return {};
}

} // namespace documents
