// The levels, their buttons and the forms of a level's state.
#include "analysis/accounts/TurnoverNavigation.h"

#include <cctype>
#include <optional>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace analysis {

namespace {

std::vector<std::string> SplitAt(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find(sep, from);
        out.push_back(text.substr(from, end == std::string::npos ? end : end - from));
        if (end == std::string::npos)
            return out;
        from = end + 1;
    }
}

} // namespace

std::string LevelStateText(const LevelState& s) {
    return s.AnNivoStr + "@" + s.KorAnNivoStr + "@" + s.KorSm + "@" + s.BData + "@" + s.EData +
           "@" + s.Storno + "@" + s.SelSm + "@" + s.SelMSm;
}

void ReadLevelStateText(const std::string& text, LevelState& s) {
    std::vector<std::string> f = SplitAt(text, '@');
    f.resize(8);
    s.AnNivoStr = f[0];
    s.KorAnNivoStr = f[1];
    s.KorSm = f[2];
    s.BData = f[3];
    s.EData = f[4];
    s.Storno = f[5];
    s.SelSm = f[6];
    s.SelMSm = f[7];
}

std::string PackLevel(int level, int flag, int anNivo) {
    const std::int64_t packed =
        ((static_cast<std::int64_t>(anNivo) << 7 | (flag & 127)) << 5) | (level & 31);
    return std::to_string(packed);
}

bool UnpackLevel(const std::string& text, int& level, int& flag, int& anNivo) {
    if (text.empty() || text.size() > 12)
        return false;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return false;
    const std::int64_t v = std::stoll(text);
    level = static_cast<int>(v & 31);
    flag = static_cast<int>((v >> 5) & 127);
    anNivo = static_cast<int>(v >> 12);
    return true;
}

std::string LevelCaption(int level) {
    switch (level) {
    case 1:
        return "ОБОРОТНА ВЕДОМОСТ";
    case 2:
        return "ОБОРОТНА ВЕДОМОСТ ПО ДАТИ";
    case 3:
    case 5:
        return "ОБОРОТНА ВЕДОМОСТ ПО ДОКУМЕНТИ";
    case 4:
        return "СЧЕТОВОДНИ ЗАПИСИ";
    case 10:
        return "ГЛАВНА КНИГА";
    case 11:
        return "ХРОНОЛОГИЧЕН ОПИС";
    case 12:
        return "АНАЛИТИЧНА СПРАВКА";
    case 13:
        return "АНАЛИТИЧНА ОБОРОТНА ВЕДОМОСТ";
    case 14:
        return "ОБОРОТНА ВЕДОМОСТ ПО МЕСЕЦИ";
    case 20:
        return "АНАЛИТИЧНА ОБОРОТНА ВЕДОМОСТ ПО РАЗДЕЛИ";
    case 21:
        return "ОБОРОТНА ВЕДОМОСТ ПО ГРУПИ";
    default:
        return "";
    }
}

LevelButtons ButtonsFor(int level, int flag, bool p, bool a, const LevelButtons& before) {
    // One row per level in the order of Drill; -1 keeps the state before.
    const bool f1 = (flag & 1) != 0, f2 = (flag & 2) != 0, f4 = (flag & 4) != 0,
               f8 = (flag & 8) != 0;
    constexpr int K = -1;
    std::vector<int> row;
    switch (level) {
    case 1:
        row = {!p, !p, 1, 1, 0, !p, 0, a && !p, !p, K, 1, 1};
        break;
    case 2:
    case 11:
        row = {!f1, !f1, 1, 1, 0, !f2, f2 && !f8, a && !f4, 0, 0, 0, 0};
        break;
    case 3:
        row = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        break;
    case 5:
        row = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        break;
    case 10:
        row = {!f1, !f1, 1, 1, 0, !f2, f2 && !f8, a && !f4, 0, 1, 0, 0};
        break;
    case 12:
        row = {!f1, !f1, 1, 1, 0, !f2, 0, a, 0, 0, 0, 0};
        break;
    case 13:
        row = {0, 0, 0, 0, 0, 0, 0, 0, K, 0, 0, 0};
        break;
    case 14:
        row = {1, 0, 1, 1, 0, !f2, f2 && !f8, a && !f4, 0, 0, 0, 0};
        break;
    case 20:
        row = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, K, K};
        break;
    case 21:
        row = {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, K, K};
        break;
    default:
        row.assign(kDrillCount, 0);
        break;
    }
    LevelButtons out;
    for (int i = 0; i < kDrillCount; ++i)
        out.On[i] = row[static_cast<std::size_t>(i)] == K ? before.On[i]
                                                          : row[static_cast<std::size_t>(i)] != 0;
    return out;
}

std::string SelectionText(const LevelState& s) {
    if (s.SelSm.empty())
        return "";
    std::string out = "по сметка: " + s.SelSm;
    if (!s.AnNivoStr.empty())
        out += "/" + s.AnNivoStr;
    if (!s.KorSm.empty())
        out += " -> " + s.KorSm;
    if (!s.KorAnNivoStr.empty())
        out += "/" + s.KorAnNivoStr;
    if (s.BData == s.EData)
        out += " за дата: " + s.BData;
    return out;
}

int AnalyticDepth(const std::string& answer) {
    const std::optional<int> n = core::TryStrToInt(core::Trim(answer));
    return n && *n >= 0 && *n <= 5 ? *n : 0;
}

} // namespace analysis
