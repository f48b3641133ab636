// The rate lines of an asset's Danni.
#include "assets/posting/AssetRateLines.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace assets {

namespace {

// Converts between the "@@"-joined text of an asset's rates and a vector of numbers, both ways
// with the same separator and number format. Reading is tolerant of spaces and a percent sign,
// while writing gives the plain form.
constexpr const char* kSeparator = "@@";

// Rates are stored with a decimal point, whatever the workstation shows.
const core::FormatSettings& Stored() {
    static const core::FormatSettings fs;
    return fs;
}

} // namespace

// Splits first, then parses, so "25@@12.5 %@@" gives {25, 12.5}. An empty text gives no rates.
std::vector<double> AssetRateLines(const std::string& invN, const std::string& danni) {
    std::vector<std::string> texts;
    std::size_t from = 0;
    for (;;) {
        const auto at = danni.find(kSeparator, from);
        texts.push_back(danni.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos)
            break;
        // The 2 is the length of kSeparator and must change with it.
        from = at + 2;
    }
    // Only blanks at the end go; one between two rates stays, since a rate's position stands for
    // its year.
    while (!texts.empty() && core::Trim(texts.back()).empty())
        texts.pop_back();
    std::vector<double> rates;
    rates.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text = core::Trim(texts[i]);
        if (!text.empty() && text.back() == '%')
            text = core::Trim(text.substr(0, text.size() - 1));
        const auto rate = core::TryStrToFloat(text, Stored());
        if (!rate || !std::isfinite(*rate) || *rate < 0)
            throw core::Error("Дълготраен актив " + invN + ": нечетим ред " +
                              std::to_string(i + 1) + " на амортизационните норми: \"" + texts[i] +
                              "\"");
        rates.push_back(*rate);
    }
    return rates;
}

// An empty vector gives an empty text.
std::string JoinAssetRateLines(const std::vector<double>& rates) {
    std::string out;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (i > 0)
            out += kSeparator;
        out += core::FloatToStr(rates[i], Stored());
    }
    return out;
}

} // namespace assets
