// Putting an asset into service and increasing its value (document 713) as the server posts
// it: the postings of its movement row, the register writes after the store and their undoing
// after a reversal.
#pragma once

namespace assets {

inline constexpr int kServiceEntryNed = 713;
// The counter of the documents' numbers and the register of the numbers used.
inline constexpr const char* kServiceEntryCounter = "DA_PVCount";
inline constexpr const char* kServiceEntryRegister = "DA_PV";

// What joins the rate lines in the plan row (7131); DA_Amortiz keeps "@@" between them.
inline constexpr char kPlanRateSeparator = ';';

inline constexpr const char* kLaterMovementsRefusal =
    "Активът има по-късни движения; сторнирайте първо тях.";

// The document type 713 with its builder and its after-store and after-reverse steps; the
// right of 1/710/713 or of 1/711/713 posts it.
void RegisterServiceEntryType();

} // namespace assets
