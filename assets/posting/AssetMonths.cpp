// The month of an asset run or report.
#include "assets/posting/AssetMonths.h"

#include <string>

#include "platform/core/Error.h"

namespace assets {

void CheckAssetMonth(int year, int month, int firstYear, int lastYear) {
    if (year < firstYear || year > lastYear || month < 1 || month > 12)
        throw core::Error("Невалиден период: " + std::to_string(month) + "." +
                          std::to_string(year));
}

} // namespace assets
