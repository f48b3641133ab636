// The stock of one article in every warehouse at the end of a month.
#pragma once
#include <string>

namespace stock {

// The steps (year, month, subject, article), the build and the print.
void ReportArticleStockByWarehouses(const std::string& Title);

// Builds and prints the article's stock by warehouses; subject 1..5 as the subject step gives
// it, subjectText its text in the singular.
void BuildArticleStockByWarehouses(int Year, int Month, const std::string& Material, int Subject,
                                   const std::string& SubjectText);

} // namespace stock
