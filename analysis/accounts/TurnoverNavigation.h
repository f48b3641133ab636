// The levels of the account turnover analysis as a state machine: each level's caption and
// buttons, the state a level was built from (kept on the history so that Back rebuilds it from
// its own state), its packed and text forms, and the selection text under the caption.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace analysis {

// The state a level was built from and the row the user stood on when leaving it.
struct LevelState {
    int Level = 1;
    int Flag = 0;
    int AnNivo = 0;
    std::string AnNivoStr, KorAnNivoStr, KorSm, BData, EData, Storno, SelSm, SelMSm;
    std::string God, Mes, SGod, SMes, SNed;
    std::int32_t SSar1 = 0, SSar2 = 0;
    std::int64_t Sar1 = 0, Sar2 = 0; // the current document's archive numbers
    double SKt = 0, SDt = 0, KKt = 0, KDt = 0;
    bool KolFL = false;
    int VidSm = 0;
    int Row = 0;
    // The level's rows as they were shown, kept so that Back needs no new build (none when
    // too many to keep).
    std::shared_ptr<data::MemTable> Rows;
    std::int32_t ColStorno = 0;
};

// The level-state text: eight fields joined by "@".
std::string LevelStateText(const LevelState& s);
// The eight fields back from the text (missing ones empty).
void ReadLevelStateText(const std::string& text, LevelState& s);
// The packed form of a history entry: the level in bits 0..4, the flag in 5..11, the analytic
// selection from bit 12 ("12460" is level 12, flag 5, analytic levels 1 and 2).
std::string PackLevel(int level, int flag, int anNivo);
// False for a text that is not a packed level.
bool UnpackLevel(const std::string& text, int& level, int& flag, int& anNivo);

// "ОБОРОТНА ВЕДОМОСТ" ...; empty for an unknown level.
std::string LevelCaption(int level);

// The drill-down buttons of the window.
enum class Drill {
    Date,
    Month,
    Doc,
    Ned,
    Entries,
    Ledger,
    Chrono,
    An,
    AnObo,
    Account,
    Group,
    Section
};
inline constexpr int kDrillCount = 12;

struct LevelButtons {
    bool On[kDrillCount] = {};
    bool operator[](Drill d) const { return On[static_cast<int>(d)]; }
};

// The buttons of a level; "keep" cells take the state before.
LevelButtons ButtonsFor(int level, int flag, bool userFilter, bool analyticGrid,
                        const LevelButtons& before);

// The selection text under the caption: "по сметка: 411/K1 -> 501 за дата: 01.03.2024".
std::string SelectionText(const LevelState& s);

// The depth of "Ан. оборотна": a whole number 0..5, any other answer 0 (the accounts alone).
int AnalyticDepth(const std::string& answer);

} // namespace analysis
