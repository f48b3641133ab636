// The step every document window runs right after a successful save: the archive-number
// notice, the e-mail of the document package when the settings ask for it, and the print offer.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace documents {

// Print: offer printing; PrintInfo: handed to the print router; Mail1, Mail2: the addresses of
// the document package; SchDate: the accounting date; NED: the document type; Sar1, Sar2: the
// archive numbers the save returned. Exceptions of the print router reach the caller.
void AfterDocumentSaved(bool Print, const std::string& PrintInfo, const std::string& Mail1,
                        core::DateTime SchDate, std::int64_t NED, std::int64_t Sar1,
                        std::int64_t Sar2, const std::string& Mail2);

// The same step with the e-mail of the package switched by Mail (the reversal runs it without).
void RunAfterSaveStep(bool Print, bool Mail, const std::string& PrintInfo, const std::string& Mail1,
                      core::DateTime SchDate, std::int64_t NED, std::int64_t Sar1,
                      std::int64_t Sar2, const std::string& Mail2);

// Whether the archive-number notice (and with it the e-mail) is skipped for this document and
// the logged-in user.
bool SkipArchiveNotice(std::int64_t NED);

} // namespace documents
