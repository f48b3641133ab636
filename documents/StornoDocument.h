// The reversal ("сторно") of a posted document: the right, the reversal dialog, the reversal
// posted by the server, its refusals, the after-save step, the reversal
// print and the extraction of the reversed document.
#pragma once
#include <cstdint>

#include "platform/core/DateTime.h"

namespace documents {

// NED: the document type; Prefilled with a Year above 0 fills the dialog with Year, Month, the
// archive numbers Star1-Star2 and SchDate. True when the reversal was posted.
bool StornoDocument(int NED, bool Prefilled, int Year, int Month, std::int64_t Star1,
                    std::int64_t Star2, core::DateTime SchDate);

} // namespace documents
