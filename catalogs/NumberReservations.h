// The counters whose numbers the law keeps continuous (the sales invoices'): registered by the
// subsystem whose documents they number, with the rights that let a user draw them. A number
// drawn from one is held for the drawing session until a save of that session stores it (in the
// save's transaction, which moves the counter on) or it is given back: by the window, or when
// the session ends or the server stops in any way. The next draw takes the lowest number given
// back before a new one, so the register keeps no gap.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace catalogs {

struct FeatureRight {
    int L1 = 0, L2 = 0, L3 = 0;
};

struct ContinuousCounter {
    std::string Name;                 // the counter table in DBSys
    std::vector<FeatureRight> Rights; // any of them lets a user draw its numbers
    // Whether the documents' register already holds the number (typed by hand): such numbers
    // are passed over. None: nothing is passed over.
    std::function<bool(data::Session& db, std::int64_t n)> Taken;
};

// Adds or replaces the counter's registration (by name, without regard to case). Thread-safe.
void RegisterContinuousCounter(ContinuousCounter counter);
std::optional<ContinuousCounter> FindContinuousCounter(const std::string& name);

// How many numbers of one counter a session may hold at once.
inline constexpr int kMaxHeldNumbers = 100;

// Where a counter keeps the numbers a draw takes: its table (as spelled in DBSys), the rowid of
// its row and the counter of that row (0 or 1).
struct CounterSlot {
    std::string Table;
    std::int64_t Row = 0;
    int Cnt = 0;
};

// The number a draw of the slot holds for `holder` (a session mark): the lowest given back,
// else the next above both the counter's last stored number `last` and every number handed
// out; numbers in `skip` and those `taken` says the register holds are passed over. Runs in the
// caller's write transaction. Throws core::Error when the holder already holds
// kMaxHeldNumbers of the counter or no free number lies within reach.
std::int64_t HoldNextNumber(data::Session& db, const CounterSlot& slot, std::int64_t last,
                            const std::vector<std::int64_t>& skip, const std::string& holder,
                            const std::function<bool(data::Session&, std::int64_t)>& taken);

// Confirms the number of a document being stored, inside the save's transaction: the first of
// `candidates` (the counter numbers the document's number text may stand for, likeliest first)
// that the counter handed out and that is held by `holder` or given back leaves the held
// numbers and moves the counter up to it. A number another live session holds refuses the save
// (core::Error naming `text`); a number the counter never handed out (typed by hand) changes
// nothing.
void ConfirmDocumentNumber(data::Session& db, const std::string& counter,
                           const std::vector<std::int64_t>& candidates, const std::string& holder,
                           const std::string& text);

// Gives back a number of the counter that `holder` holds; false when it holds no such number.
bool GiveBackDocumentNumber(data::Session& db, const std::string& counter, std::int64_t n,
                            const std::string& holder);

} // namespace catalogs
