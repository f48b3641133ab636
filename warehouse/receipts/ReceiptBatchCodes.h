// The codes the receipt line dialog makes: the next batch code of an item ("+" in the code
// field), the numbered codes of automatic filling and the split of the value over them.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace warehouse {

struct ReceiptBatchRequest {
    std::string Base;      // the item's code without its batch
    std::string Separator; // the session's batch separator
    core::DateTime Date{}; // the accounting date
    bool Dated = false;    // dated batches (setting 1/380/3712/28)
    bool LongCounter = false;
    std::string FreeLot; // the server's first free batch, without dated batches
};

// The code to put into the code field, or none; a message to show first when not empty.
struct ReceiptBatchResult {
    std::string Code;
    std::string Message;
};

// Dated batches: the first free candidate base + separator + the year's last digit + "MMdd" +
// the counter ("ERROR GENPART!" and no code when every one is taken). Otherwise the free batch,
// renewed for the date when it is not of that day. A base without its card gives the message
// "Липсва такъв материал/стока в картотеката" and no code.
ReceiptBatchResult NextReceiptBatch(const ReceiptBatchRequest& request,
                                    const std::function<bool(const std::string&)>& cardExists);

// The codes of automatic filling: the template's code and the next ones, as many as the whole
// part of the quantity, the counter of its last six characters keeping its width
// (ABC000120, ABC000121...). Empty when the code has no numeric six-character counter or the
// quantity is below 1.
std::vector<std::string> NumberedCodes(const std::string& templateCode, double quantity);

// The value split over count lines in the amount mask's decimals; the rounding rest goes to the
// last line.
std::vector<double> SplitValue(double value, std::size_t count, const std::string& amountMask);

} // namespace warehouse
