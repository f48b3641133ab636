// The analytic levels of an account as one text.
#include "common/AccountLevelsText.h"

#include <exception>

#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

// Turns an account number into the text of its analytic levels: the chart row in MS gives the
// level count and up to five codes, and each code is then looked up in Ma. Lookup wraps both reads
// and turns an exception into false, so a failed read is handled like a missing row.
bool Lookup(const std::string& table, const std::string& fields, const std::string& key,
            std::string& res) {
    try {
        return KartNoToName("FBDATA", table, fields, key, res, true);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void GetAccountLevelsText(const std::string& Account, bool Names, std::string& Res) {
    Res.clear();
    const std::string account = core::Trim(Account);
    std::string row;
    if (account.empty() || !Lookup("MS", "MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5", account, row)) {
        Res = "NF";
        return;
    }
    const auto v = core::Split(row, '\0');
    const int levels = core::TryStrToInt(core::Trim(v[0])).value_or(0);
    // The count is capped at five, the number of code columns read; a count that is no number
    // becomes 0 and gives an empty text. Levels named "Склад" and "А/Б" give "Склад/А,Б".
    for (int i = 1; i <= levels && i <= 5; ++i) {
        const std::string code = static_cast<std::size_t>(i) < v.size() ? core::Trim(v[i]) : "";
        std::string level;
        if (code.empty() || !Lookup("Ma", "MA_id,MA_Text", code, level)) {
            ui::ShowPlainMessage("Лисващ шифър за аналитично ниво " + std::to_string(i));
            continue;
        }
        const auto ma = core::Split(level, '\0');
        if (Names)
            Res += core::StringReplace(ma.size() > 1 ? ma[1] : std::string(), "/", ",");
        else
            Res += ma[0];
        Res += "/";
    }
    if (!Res.empty() && Res.back() == '/')
        Res.pop_back();
}

} // namespace common
