// The rounding difference put on the largest line.
#include "documents/RoundingSpread.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace documents {

namespace {

// Rounds numbers by their decimal digits and uses that to put a totals difference on one line.
// MaskDecimals turns a mask into a count of decimals, RoundByMask prints the value and rounds the
// text, and SpreadRoundingDifference calls it for the amount and, where it recalculates one, for
// the price. The dataset checks all come before the first cursor move, so a false answer leaves
// the current row where it was.
int MaskDecimals(std::string_view Mask) {
    const auto dot = Mask.rfind('.');
    if (dot == std::string_view::npos)
        return 0;
    int n = 0;
    for (char c : Mask.substr(dot + 1))
        if (c == '0' || c == '#')
            ++n;
    return n;
}

} // namespace

double RoundByMask(std::string_view Mask, double X) {
    if (!std::isfinite(X))
        return X;
    // Fifteen significant digits are what the stored double means; the text is rounded by its
    // digits so that binary noise (1.00499999...) does not decide the half.
    char buf[64];
    // Zero has no logarithm and gets exponent 0. For 1.005 the exponent is 0 and the precision 14,
    // which prints 1.00500000000000; for 1234.5 they are 3 and 11.
    const int exp10 = X == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(X))));
    const int precision = std::max(0, std::min(30, 14 - exp10));
    const auto res = std::to_chars(buf, buf + sizeof buf, X, std::chars_format::fixed, precision);
    // A text longer than the buffer, such as that of 1e100, ends here and the number comes back
    // unrounded.
    if (res.ec != std::errc())
        return X;
    std::string rounded;
    try {
        common::RoundDecimalText(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)),
                                 MaskDecimals(Mask), rounded);
    } catch (const core::Error&) {
        return X;
    }
    double out = 0;
    const auto back = std::from_chars(rounded.data(), rounded.data() + rounded.size(), out);
    return back.ec == std::errc() ? out : X;
}

bool SpreadRoundingDifference(data::DataSet& CDS, const std::string& QtyField,
                              const std::string& PriceField, const std::string& AmountField,
                              double Diff, const std::string& Format) {
    if (!CDS.Active() || CDS.IsEmpty())
        return false;
    data::Field* amount = CDS.FindField(AmountField);
    if (!amount)
        return false;
    const bool isSuma = core::SameText(AmountField, "Suma");
    const bool withPrice = isSuma && !QtyField.empty() && !PriceField.empty();
    data::Field* qty = withPrice ? CDS.FindField(QtyField) : nullptr;
    data::Field* price = withPrice ? CDS.FindField(PriceField) : nullptr;
    if (withPrice && (!qty || !price))
        return false;

    std::optional<data::DataSet::Bookmark> largest;
    // Starting below zero lets a line with amount 0 be chosen too, so a bookmark exists even when
    // the amounts are all 0; the strict comparison keeps the first of equal lines.
    double largestAbs = -1;
    for (CDS.First(); !CDS.Eof(); CDS.Next()) {
        const double a = std::fabs(amount->AsFloat());
        if (a > largestAbs) {
            largestAbs = a;
            largest = CDS.GetBookmark();
        }
    }
    CDS.GotoBookmark(*largest);

    const common::ClientSession& session = common::CurrentSession();
    const double value =
        RoundByMask(Format.empty() ? session.AmountMask : Format, amount->AsFloat() + Diff);
    CDS.Edit();
    amount->SetAsFloat(value);
    if (isSuma) {
        if (data::Field* base = CDS.FindField("DanOsnova"))
            base->SetAsFloat(value);
        if (withPrice) {
            const double q = qty->AsFloat();
            // Uses the amount already rounded, so the price follows what is stored: 10.01 over a
            // quantity of 3 becomes 3.34 with two decimals.
            price->SetAsFloat(common::IsZeroFloat(q) ? value
                                                     : RoundByMask(session.PriceMask, value / q));
        }
    }
    CDS.Post();
    return true;
}

} // namespace documents
