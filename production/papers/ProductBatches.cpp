// The batch codes of the production report's products.
#include "production/papers/ProductBatches.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/NumberHelpers.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace production {

namespace {

// Works out the batch code of a product made by the production report, fills the label that
// carries it, and reads a production order back from a scan. NextProductBatch asks about cards
// only through the two callbacks and reserves nothing, so its code is a proposal.
// BuildProductLabels takes a code apart at the separator that joined it. No state is kept between
// calls.
char BatchDigit(int n) {
    return n < 10 ? static_cast<char>('0' + n) : static_cast<char>('A' + n - 10);
}

// The letter of the workstation's operation; none where the operation defines no letter.
char OperationLetter(int operation, const std::string& prodOpr) {
    // For operation 0 the third character of prodOpr decides, so "LM1" gives 'P' and "LM2" gives
    // 'Q'; the size test keeps that index in range. A result of 0 makes NextProductBatch refuse
    // with a message.
    switch (operation) {
    case 0:
        if (prodOpr.size() > 2 && prodOpr[2] == '1')
            return 'P';
        if (prodOpr.size() > 2 && prodOpr[2] == '2')
            return 'Q';
        return 0;
    case 1:
        return 'H';
    case 2:
        return 'M';
    case 3:
        return 'I';
    default:
        return 0;
    }
}

} // namespace

ProductBatch NextProductBatch(const ProductBatchRequest& request,
                              const std::function<bool(const std::string&)>& cardExists,
                              const std::function<bool(const std::string&)>& anyBatchOf) {
    ProductBatch r;
    const auto d = core::DecodeDate(request.Date);
    const std::string stem = request.Base + request.Separator;
    const std::string noBase = "Липсва такъв материал/стока в картотеката (код " + stem + ")";
    if (request.Barcodes) {
        if (!cardExists(request.Base)) {
            r.Message = noBase;
            return r;
        }
        const char letter = OperationLetter(request.Operation, request.ProdOpr);
        if (letter == 0) {
            r.Message = "Не е определен вид на партидата за операция " +
                        std::to_string(request.Operation) + "!";
            return r;
        }
        // For 15 November 2024, operation 1 and machine 3 the part after the stem is "4BFH3".
        const std::string prefix = stem + std::to_string(d.year % 10) + BatchDigit(d.month) +
                                   BatchDigit(d.day) + letter + std::to_string(request.Machine);
        // Takes the lowest number without a card, so a gap is filled first: with 001 and 003 taken
        // the result ends in 002.
        for (int n = 1; n <= 999; ++n) {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%03d", n);
            if (!cardExists(prefix + digits)) {
                r.Code = prefix + digits;
                return r;
            }
        }
        r.Message = "Достигнат е максималният брой м.роли/сетове!";
        return r;
    }
    char key[8];
    if (request.LongDate)
        std::snprintf(key, sizeof key, "%02d%02d%02d", d.year % 100, d.month, d.day);
    else
        std::snprintf(key, sizeof key, "%d%02d%02d", d.year % 10, d.month, d.day);
    const std::string dateKey = key;
    std::string code = request.FreeLot;
    // The first comparison also fails when the free lot is shorter than the stem. The second
    // relies on that, because compare throws when its start lies past the end of the string.
    if (code.compare(0, stem.size(), stem) != 0 ||
        code.compare(stem.size(), dateKey.size(), dateKey) != 0)
        code = stem + dateKey + "0";
    if (!anyBatchOf(stem) && !cardExists(request.Base)) {
        r.Message = noBase;
        return r;
    }
    r.Code = code;
    return r;
}

ProductLabels BuildProductLabels(const std::string& code, const std::string& separator,
                                 const std::string& name, const std::string& sizeName, double ratio,
                                 double quantity, const std::string& quantityMask) {
    // A card without a usable ratio counts its own unit.
    if (!(ratio > 0) || !std::isfinite(ratio))
        ratio = 1;
    ProductLabels l;
    const double units = common::RoundUpByMask(quantityMask, ratio * quantity);
    // The small tolerance stops floating-point noise from adding a label: 3.0000000001 gives 3,
    // while 3.2 gives 4.
    l.Count = units <= 1 ? 1 : static_cast<long long>(std::ceil(units - 1e-9));
    // The last separator is the one that counts, so a product code may contain the separator
    // itself.
    const auto sep = code.rfind(separator);
    const std::string batch =
        sep == std::string::npos ? std::string() : code.substr(sep + separator.size());
    l.Row.BCType = "MAT";
    l.Row.MatId = sep == std::string::npos ? code : code.substr(0, sep);
    l.Row.MatName = name;
    if (batch.size() >= 6 && std::isdigit(static_cast<unsigned char>(batch[0])) &&
        std::isdigit(static_cast<unsigned char>(batch[1])))
        l.Row.Supplier = batch.substr(4, 2) + "." + batch.substr(2, 2) + ".20" +
                         std::to_string(std::stoi(batch.substr(0, 2)) + 1);
    l.Row.DostPart = batch;
    l.Row.BarCode = code + "@" + core::FloatToStr(common::RoundUpByMask(quantityMask, 1 / ratio));
    l.Row.PacksNum = sizeName;
    return l;
}

std::optional<ProductionOrderCode> ParseProductionOrderCode(const std::string& text) {
    const auto f = core::Split(core::Trim(text), '@');
    if (f.size() != 4 && f.size() != 5)
        return std::nullopt;
    ProductionOrderCode code;
    code.Operation = core::Trim(f[0]);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (code.Operation != "HF" && code.Operation.rfind("LM", 0) != 0)
        return std::nullopt;
    code.Product = core::Trim(f[1]);
    code.Order = core::Trim(f[3]);
    if (f.size() == 5)
        code.Recipe = core::Trim(f[4]);
    return code;
}

std::string ProductLineMark(bool packaging, bool course, int operation) {
    // An operation outside 0 to 3 falls through to the marks used without packaging.
    if (packaging && operation >= 0 && operation <= 3)
        return operation % 2 == 0 ? "1" : "2";
    return course ? "#" : "!";
}

} // namespace production
