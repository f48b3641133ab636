// The furniture maker's production-course documents on the server (350, 351, 348, 349, 613,
// 335, 337, 339): the head from the rows, the material rows posted as a move of the quantity
// and its value from the row's first warehouse to its second, and the planning registers the
// course forms read filled after the store and emptied again after a reversal.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace custom {

// The document types of the planning modes 100 to 800, in that order.
inline constexpr int kCourseTypes[] = {350, 351, 348, 349, 613, 335, 337, 339};

// The planning mode (100 ... 800) of a course document type; 0 for another type.
int CourseMode(int ned);
// The document type of a planning mode; 0 for another mode.
int CourseType(int mode);

// Refused: a row of a kind the type does not have, no head, a head of another mode, a line
// without order or product, or (348) a semi-product moved beyond the free stock of its
// warehouse: "Недостиг на <code>: <n>".
ledger::BuiltDocument BuildCourse(int ned, data::Session& db,
                                  const std::vector<ledger::DocumentRow>& rows);

// The type with the right of its feature (1/300/ned, 613: 1/703/613), its builder and steps.
ledger::DocumentType CourseDocumentType(int ned);

} // namespace custom
