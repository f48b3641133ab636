// The source list of the production-course planning form: for each mode one statement over the
// mode's table (the order lines, the reservations, the chipboard-parts or solid-wood courses)
// with the order head, the customer and the product joined, the values bound, ordered by the
// days left to the dispatch date and then by the order date; the courses offered on the course
// number; and their server operations.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/Value.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace custom {

struct CourseSourceRequest {
    int DType = 0;         // 100 ... 800
    core::DateTime From{}; // mode 100: the orders' period
    core::DateTime To{};
    std::string Warehouse;  // mode 500: the dispatch warehouse
    std::string Filters;    // a product code's beginning; empty: every product
    core::DateTime Today{}; // what DLate counts from (mode 100: To)
};

// The statement of a mode, its values named :from, :to, :skl, :mat and :today; empty for an
// unknown mode.
std::string CourseSourceSql(int dtype);

// The rows as a dataset stream. Throws core::Error for an unknown mode or a value longer than
// its field.
data::Bytes LoadCourseSourceRows(data::Session& db, const CourseSourceRequest& r);

// The courses of a mode offered on its course number, as a dataset stream: NDoc and DataSch of
// each course of the mode's table, the latest first (modes 100, 300, 400, 600, 700), or every
// line of the production courses with its product and customer (200). Throws core::Error for a
// mode that keeps no course table (500, 800).
data::Bytes LoadCourseNumberRows(data::Session& db, int dtype);

void RegisterCourseSourceOperation(server::TServerMethods1Registry& methods);

} // namespace custom
