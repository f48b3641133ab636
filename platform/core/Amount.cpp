// The tolerant amount reader and the number display masks.
#include "platform/core/Amount.h"

#include "platform/core/Format.h"

namespace core {

double ParseAmount(std::string_view text) {
    return ParseAmountDef(text, kNotANumber);
}

double ParseAmountDef(std::string_view text, double def) {
    if (text.empty())
        return 0;
    const FormatSettings& fs = ProcessFormatSettings();
    if (auto v = TryStrToFloat(text, fs))
        return *v;

    std::string s(text);
    for (char& c : s)
        if (c == ',')
            c = '.';
    if (auto v = TryStrToFloat(s, fs))
        return *v;

    std::erase(s, ' ');
    if (auto v = TryStrToFloat(s, fs))
        return *v;

    // Keep a leading minus, the digits and the decimal separators; drop everything else.
    std::string kept;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if ((c == '-' && i == 0) || (c >= '0' && c <= '9'))
            kept.push_back(c);
        else if (c == ',' || c == '.' || c == fs.DecimalSeparator)
            kept.push_back('.');
    }
    if (kept.empty())
        return 0;
    static const FormatSettings point = [] {
        FormatSettings f;
        f.DecimalSeparator = '.';
        return f;
    }();
    if (auto v = TryStrToFloat(kept, point))
        return *v;
    return def;
}

std::string BuildNumberMask(int decimals) {
    if (decimals == 0)
        return "#,##0";
    std::string mask = "#,##0.";
    if (decimals > 0)
        mask.append(static_cast<std::size_t>(decimals), '0');
    return mask;
}

bool IsValidInteger(std::string_view text) {
    return TryStrToInt(text).has_value();
}

double DefaultExchangeRate() {
    return 1;
}

DisplayMasks BuildDisplayMasks(int amountDecimals, int quantityDecimals, int priceDecimals,
                               int rateDecimals, int currencyAmountDecimals) {
    return DisplayMasks{BuildNumberMask(amountDecimals), BuildNumberMask(quantityDecimals),
                        BuildNumberMask(priceDecimals), BuildNumberMask(rateDecimals),
                        BuildNumberMask(currencyAmountDecimals)};
}

} // namespace core
