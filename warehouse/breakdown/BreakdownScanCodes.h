// The texts of the breakdown's production scanning: the scanned order card and labels split at
// "@", the stage letters of a roll, and the batch codes of the pieces a roll is cut into.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace warehouse {

// The workstation's production operations (ini value ProdOperation).
inline constexpr int kSlittingOperation = 10;
inline constexpr int kLaserOperation = 20;

// A scanned text's fields at "@"; a leading "^" of the scanner is dropped with dropCaret.
std::vector<std::string> ScanFields(const std::string& text, bool dropCaret = false);

// The order card: operation code, product, set-definition suffix and production order.
struct OrderCard {
    std::string OPCode, CardItemID, SetSuffix, CardOrder;
};
// Nullopt for a text without "@"; missing fields are empty.
std::optional<OrderCard> ParseOrderCard(const std::string& text);

// The 16th character of a code with batch, upper-cased; 0 when the code is shorter.
char ScanStage(const std::string& code);
// Whether a roll of this stage may be slit at all ("H", "M", "P", "Q" in either case).
bool SlittableStage(char stage);
// Whether a roll's stage fits the order's operation: "SL1" takes "P" and "Q", "SL2" "H" and
// "M", "LZ" "S" and "R"; any other operation takes nothing.
bool StageFitsOperation(const std::string& opCode, char stage);

// The year, month and day characters of a batch made on day: the year's last digit, the month
// 1-9 then "A"-"C", the day 1-9 then "A" (10) to "V" (31).
std::string BatchDateCharacters(core::DateTime day);

// What a stage letter makes: the letter of the new batches and whether pieces are laser pieces
// (three-digit numbers, no set number). Letter 0: the batch has no prefix.
struct PieceNumbering {
    char Letter = 0;
    bool Laser = false;
};
PieceNumbering NumberingForStage(char stage);

// The first free number after the used ones (texts that are not whole numbers are skipped).
int FirstFreeNumber(const std::vector<std::string>& used);

// The value of a laser roll's piece character (character 8 of its batch): a digit, or a letter
// counted from "A" = 10; nullopt when its characters 6 and 7 are not a number or 8 is neither.
std::optional<int> LaserPieceStart(const std::string& batch);

// The pieces of sets FirstSet .. FirstSet + Sets - 1, Reels each: code "." prefix, then the set
// (two digits) and the piece (1-9, "A".. ), or for laser a three-digit piece counter that starts
// at LaserStart and goes on across the sets. A set from 100 up stops the list (SetLimit) with
// the pieces made before it.
struct SetPlan {
    std::string Code;   // the roll's code without its batch
    std::string Prefix; // date characters, letter and machine
    bool Laser = false;
    int FirstSet = 1, Sets = 0, Reels = 0, LaserStart = 0;
};
struct SetPieces {
    std::vector<std::string> Codes;
    bool SetLimit = false;
};
SetPieces MakeSetPieces(const SetPlan& plan);

// The spools the sets need: sets x spool per piece x pieces per set.
double SpoolNeed(int sets, double corePerPiece, double reels);

// The code patterns of the stock list F9 opens in scanning mode: the typed text, or without one
// the rolls a workstation takes, by the stage letter of their batch (the 4th character after the
// "."): "P" and "H" for slitting, "S" for laser.
std::vector<std::string> ScanStockMasks(int operation, const std::string& typed);

} // namespace warehouse
