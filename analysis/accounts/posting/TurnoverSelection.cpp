// The selection of a turnover level: the level tables and the checked account and number lists.
#include "analysis/accounts/posting/TurnoverSelection.h"

#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace analysis {

namespace {

constexpr std::size_t kMaxAccounts = 200;
constexpr std::size_t kMaxAccountLength = 20;
constexpr std::size_t kMaxNumbers = 400;
// The most rows one level returns; a larger selection is refused with its reason.
constexpr int kMaxLevelRows = 500000;

bool AccountChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '/' ||
           c == '_';
}

std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find(',', from);
        out.push_back(core::Trim(text.substr(from, end == std::string::npos ? end : end - from)));
        if (end == std::string::npos)
            return out;
        from = end + 1;
    }
}

} // namespace

std::string LevelTableStem(int level) {
    switch (level) {
    case 2:
        return "Lavel2";
    case 3:
    case 5:
        return "Lavel3";
    case 4:
        return "Lavel4";
    case 10:
        return "BR1";
    case 11:
        return "BR2";
    case 12:
        return "BR3";
    case 13:
        return "BR4";
    case 14:
        return "Lavel12";
    case 15:
    case 16:
        return "Lavel16";
    case 17:
        return "Lavel17";
    case 18:
        return "Lavel18";
    case 50:
        return "Lavel50";
    default:
        return "";
    }
}

bool KnownTurnoverLevel(int level) {
    switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 21:
    case 50:
        return true;
    default:
        return false;
    }
}

void ParseAccountSelection(const std::string& text, std::vector<std::string>& accounts,
                           std::string& pattern) {
    accounts.clear();
    pattern.clear();
    const std::string t = core::Trim(text);
    if (t.empty())
        return;
    const auto refuse = [&text]() { throw core::Error("Невалидна сметка: " + text); };
    if (t.find('%') != std::string::npos) {
        // One pattern: an account's characters with "%" at the end.
        if (t.size() > kMaxAccountLength + 1 || t.back() != '%')
            refuse();
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (!AccountChar(t[i]))
                refuse();
        pattern = t;
        return;
    }
    for (const std::string& a : SplitComma(t)) {
        if (a.empty() || a.size() > kMaxAccountLength)
            refuse();
        for (char c : a)
            if (!AccountChar(c))
                refuse();
        accounts.push_back(a);
        if (accounts.size() > kMaxAccounts)
            refuse();
    }
}

void CheckLevelRowCount(int rows) {
    if (rows > kMaxLevelRows)
        throw core::Error("Справката има повече от " + std::to_string(kMaxLevelRows) +
                          " реда: изберете по-кратък период");
}

std::vector<int> ParseNumberList(const std::string& text, const std::string& what) {
    std::vector<int> out;
    if (core::Trim(text).empty())
        return out;
    for (const std::string& item : SplitComma(text)) {
        bool ok = !item.empty() && item.size() <= 9;
        for (char c : item)
            ok = ok && std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (!ok || out.size() >= kMaxNumbers)
            throw core::Error(what + text);
        out.push_back(std::stoi(item));
    }
    return out;
}

} // namespace analysis
