// The reprints of posted documents (998 by type and document number, 999 by type and archive
// numbers): the document found by the server and handed to the print router.
#pragma once
#include <cstdint>
#include <string>

namespace ledger {

void ReprintDocumentByArchiveNumber(const std::string& Title); // 999
void ReprintDocumentByNumber(const std::string& Title);        // 998

// Finds the document of type Type (a whole number as typed) in the year and month, by its
// archive numbers (999) or by its number (998, Number not empty), and hands it to the print
// router; a type that is no number or a document not found is reported and nothing printed.
void ReprintPostedDocument(int Year, int Month, const std::string& Type, std::int64_t Sar1,
                           std::int64_t Sar2, const std::string& Number);

} // namespace ledger
