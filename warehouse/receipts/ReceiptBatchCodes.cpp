// The batch codes and numbered codes of the receipt line dialog.
#include "warehouse/receipts/ReceiptBatchCodes.h"

#include <cmath>
#include <cstdio>

#include "documents/TFmStoki_Dost.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace warehouse {

namespace {

// The year's last digit and "MMdd".
std::string BatchDateKey(core::DateTime date) {
    const auto p = core::DecodeDate(date);
    char key[8];
    // 5 March 2024 gives "40305". The key has five characters, the length NextReceiptBatch
    // compares.
    std::snprintf(key, sizeof key, "%d%02d%02d", p.year % 10, p.month, p.day);
    return key;
}

int AmountMaskDecimals(const std::string& mask) {
    // "0.00" gives 4 - 1 - 1 = 2 decimals; a mask without a dot gives 0.
    const auto dot = mask.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

} // namespace

ReceiptBatchResult NextReceiptBatch(const ReceiptBatchRequest& request,
                                    const std::function<bool(const std::string&)>& cardExists) {
    ReceiptBatchResult r;
    std::string code;
    if (request.Dated) {
        const auto candidate = documents::FreeBatchCode(
            request.Base, request.Separator, request.Date, request.LongCounter, false, cardExists);
        // Without a free candidate the code stays empty, and the card check below is not reached.
        if (!candidate) {
            r.Message = "ERROR GENPART!";
            return r;
        }
        code = *candidate;
    } else {
        code = request.FreeLot;
        const std::string key = BatchDateKey(request.Date);
        const auto sep = code.find(request.Separator);
        // With separator "." and key "40305", the free lot "100.403052" is kept, while
        // "100.403042" is replaced by "100.403050". A lot without the separator is replaced too.
        if (sep == std::string::npos || code.compare(sep + request.Separator.size(), 5, key) != 0)
            code = request.Base + request.Separator + key + "0";
    }
    // The card asked for is that of the base, not of the new batch. Code is set only after this
    // check, so a message comes with an empty code.
    if (!cardExists(request.Base)) {
        r.Message = request.Dated ? "Липсва такъв материал/стока в картотеката"
                                  : "Липсва такъв материал/стока в картотеката (код " +
                                        request.Base + request.Separator + ")";
        return r;
    }
    r.Code = code;
    return r;
}

std::vector<std::string> NumberedCodes(const std::string& templateCode, double quantity) {
    constexpr std::size_t kWidth = 6;
    const std::string code = core::Trim(templateCode);
    const double whole = std::floor(quantity);
    // Only whole pieces count, so 2.7 makes two codes. More than 100000 gives an empty list, not a
    // shortened one.
    if (code.size() < kWidth || whole < 1 || whole > 100000)
        return {};
    const std::string counter = code.substr(code.size() - kWidth);
    // The digit check comes first because std::stoll would throw on a counter without leading
    // digits.
    for (char c : counter)
        if (c < '0' || c > '9')
            return {};
    const std::string prefix = code.substr(0, code.size() - kWidth);
    long long n = std::stoll(counter);
    std::vector<std::string> out;
    for (long long i = 0; i < static_cast<long long>(whole); ++i, ++n) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%06lld", n);
        // A seventh digit would break the width, so the list stops early: ABC999999 with quantity
        // 3 gives one code.
        if (std::string(digits).size() > kWidth)
            break;
        out.push_back(prefix + digits);
    }
    return out;
}

std::vector<double> SplitValue(double value, std::size_t count, const std::string& amountMask) {
    std::vector<double> out;
    // Guards the division and out.back() below.
    if (count == 0)
        return out;
    const double scale = std::pow(10.0, AmountMaskDecimals(amountMask));
    const double each = std::round(value / static_cast<double>(count) * scale) / scale;
    out.assign(count, each);
    // The last line takes what the others leave: 10 over 3 with "0.00" gives 3.33, 3.33 and 10 -
    // 6.66 = 3.34.
    out.back() = std::round((value - each * static_cast<double>(count - 1)) * scale) / scale;
    return out;
}

} // namespace warehouse
