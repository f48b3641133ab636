// The texts of the breakdown's production scanning: scanned fields, stage letters, batch date
// characters and the codes of the pieces of a set.
#include "warehouse/breakdown/BreakdownScanCodes.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace warehouse {

namespace {

// An index past the end reads as empty, so a card with fewer fields still parses.
std::string Field(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

// Serves month, day and reel numbers alike: 9 gives "9", 10 gives "A", 35 gives "Z". Numbers above
// 35 would leave the alphabet, so callers have to stay below that.
char PieceCharacter(int i) {
    return i < 10 ? static_cast<char>('0' + i) : static_cast<char>('A' + (i - 10));
}

} // namespace

std::vector<std::string> ScanFields(const std::string& text, bool dropCaret) {
    std::string t = text;
    // One caret at the very front goes, before the split, so that it can't stick to the first
    // field.
    if (dropCaret && !t.empty() && t.front() == '^')
        t.erase(0, 1);
    return core::Split(t, '@');
}

std::optional<OrderCard> ParseOrderCard(const std::string& text) {
    if (text.find('@') == std::string::npos)
        return std::nullopt;
    const auto f = ScanFields(text);
    return OrderCard{core::Trim(Field(f, 0)), core::Trim(Field(f, 1)), core::Trim(Field(f, 2)),
                     core::Trim(Field(f, 3))};
}

char ScanStage(const std::string& code) {
    if (code.size() < 16)
        return 0;
    // With an 11-character product code and its dot, index 15 is the fourth character of the
    // batch.
    const char c = code[15];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SlittableStage(char stage) {
    // The list holds capitals, which is the form ScanStage returns.
    const std::string letters = "HMPQ";
    return stage != 0 && letters.find(stage) != std::string::npos;
}

bool StageFitsOperation(const std::string& opCode, char stage) {
    const std::string op = core::UpperCase(core::Trim(opCode));
    if (op == "SL1")
        return stage == 'P' || stage == 'Q';
    if (op == "SL2")
        return stage == 'H' || stage == 'M';
    if (op == "LZ")
        return stage == 'S' || stage == 'R';
    return false;
}

// 23 November 2025 gives "5BN": 2025 % 10, then 11 as "B" and 23 as "N".
std::string BatchDateCharacters(core::DateTime day) {
    const auto d = core::DecodeDate(day);
    std::string out;
    out += static_cast<char>('0' + d.year % 10);
    out += PieceCharacter(d.month);
    out += PieceCharacter(d.day);
    return out;
}

// The new letter lands where ScanStage reads, so it is the stage of the pieces at their next scan:
// "P" makes "S" pieces, which "LZ" then takes.
PieceNumbering NumberingForStage(char stage) {
    switch (stage) {
    case 'H':
        return {'R', false};
    case 'M':
    case 'N':
    case 'P':
    case 'Q':
        return {'S', false};
    case 'R':
    case 'S':
        return {'L', true};
    default:
        return {0, false};
    }
}

// Gaps are not filled: "01" and "03" give 4. An empty list gives 1.
int FirstFreeNumber(const std::vector<std::string>& used) {
    int highest = 0;
    for (const std::string& u : used)
        if (const auto n = core::TryStrToInt(core::Trim(u)); n && *n > highest)
            highest = *n;
    return highest + 1;
}

// In batch "53ES207B" the set is "07" and the piece "B", so the result is 11.
std::optional<int> LaserPieceStart(const std::string& batch) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (batch.size() < 8 || !digit(batch[5]) || !digit(batch[6]))
        return std::nullopt;
    const char c = batch[7];
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return std::nullopt;
}

SetPieces MakeSetPieces(const SetPlan& plan) {
    SetPieces out;
    int counter = plan.LaserStart;
    for (int s = plan.FirstSet; s < plan.FirstSet + plan.Sets; ++s) {
        if (s >= 100) {
            out.SetLimit = true;
            break;
        }
        const std::string set = plan.Laser ? "" : core::FormatFloat("00", s);
        for (int i = 1; i <= plan.Reels; ++i) {
            // Sets 4 and 5 with 2 reels end in "041", "042", "051", "052"; laser from 11 gives
            // "011" to "014".
            const std::string piece = plan.Laser ? core::FormatFloat("000", counter++)
                                                 : std::string(1, PieceCharacter(i));
            out.Codes.push_back(plan.Code + "." + plan.Prefix + set + piece);
        }
    }
    return out;
}

double SpoolNeed(int sets, double corePerPiece, double reels) {
    return sets * corePerPiece * reels;
}

std::vector<std::string> ScanStockMasks(int operation, const std::string& typed) {
    if (!typed.empty())
        return {typed};
    if (operation == kLaserOperation)
        return {"%.___S"};
    return {"%.___P", "%.___H"};
}

} // namespace warehouse
