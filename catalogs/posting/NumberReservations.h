// The counters whose numbers the law keeps continuous (the sales invoices'): registered by the
// subsystem whose documents they number, with the rights that let a user draw them, the
// register that holds the documents' numbers and the prefix of its spelling. A number typed
// in any spelling is read as the counter's number (DocumentNumberText.h) before it is checked
// and stored, so that two spellings of one number are one number. A number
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

#include "catalogs/posting/DocumentNumberText.h"

namespace data {
class Session;
}

namespace catalogs {

struct FeatureRight {
    int L1 = 0, L2 = 0, L3 = 0;
};

struct ContinuousCounter {
    std::string Name;                 // the counter table in DBSys
    std::string Register;             // the register in DBSys whose NDoc holds the numbers
    std::vector<FeatureRight> Rights; // any of them lets a user draw its numbers
    // The prefix of the counter's spelling (DocumentNumberText); none: no prefix.
    std::function<std::string(data::Session& db)> Prefix;
    // Why the user may not draw from the counter's row `cnt` (0 or 1); empty when he may. None:
    // every user with one of the rights may draw from both.
    std::function<std::string(data::Session& db, int user, int cnt)> DrawRefusal;
};

// Adds or replaces the counter's registration (by name, without regard to case). Thread-safe.
void RegisterContinuousCounter(ContinuousCounter counter);
std::optional<ContinuousCounter> FindContinuousCounter(const std::string& name);
// The continuous counter whose register is `table` (without regard to case); none when the
// table is no such register.
std::optional<ContinuousCounter> FindCounterOfRegister(const std::string& table);

// The number `typed` stands for, in the counter's spelling; none when it stands for none.
std::optional<CounterNumber> ReadCounterNumber(data::Session& db, const ContinuousCounter& counter,
                                               const std::string& typed);
// The same, refusing a text that stands for no number with core::Error naming the form the
// counter expects.
CounterNumber CounterNumberOf(data::Session& db, const ContinuousCounter& counter,
                              const std::string& typed);
// Whether the counter's register holds n in any spelling a register may hold.
bool RegisterHolds(data::Session& db, const ContinuousCounter& counter, std::int64_t n);

// How many numbers of one counter a session may hold at once.
inline constexpr int kMaxHeldNumbers = 100;

// Where a counter keeps the numbers a draw takes: its table (as spelled in DBSys), the rowid of
// its row and the counter of that row (0 or 1).
struct CounterSlot {
    std::string Table;
    std::int64_t Row = 0;
    int Cnt = 0;
};

// The number a draw of the slot of `counter` holds for `holder` (a session mark): the lowest
// given back, else the next above both the counter's last stored number `last` and every
// number handed out; numbers in `skip` and those the counter's register holds (typed by hand)
// are passed over. Runs in the caller's write transaction. Throws core::Error when the holder
// already holds kMaxHeldNumbers of the counter or no free number lies within reach.
std::int64_t HoldNextNumber(data::Session& db, const ContinuousCounter& counter,
                            const CounterSlot& slot, std::int64_t last,
                            const std::vector<std::int64_t>& skip, const std::string& holder);

// Confirms the number of a document being stored, inside the save's transaction, whether it
// was drawn or typed: when the counter handed it out and `holder` holds it or it was given
// back, it leaves the held numbers and moves the counter up to it. A number another live
// session holds refuses the save (core::Error); one the counter never handed out changes
// nothing.
void ConfirmDocumentNumber(data::Session& db, const std::string& counter,
                           const CounterNumber& number, const std::string& holder);

// Gives back a number of the counter that `holder` holds; false when it holds no such number.
bool GiveBackDocumentNumber(data::Session& db, const std::string& counter, std::int64_t n,
                            const std::string& holder);

} // namespace catalogs
