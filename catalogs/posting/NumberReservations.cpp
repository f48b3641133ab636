// Numbers of the continuous counters held for sessions, given back and confirmed by saves.
#include "catalogs/posting/NumberReservations.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "catalogs/posting/DocumentNumberText.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/SessionMark.h"

namespace catalogs {

namespace {

// A function-local static is built at first use, so a registration made during static
// initialization finds it ready. The lock is held around each use of Registry().
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

// Handed out by reference: the caller must hold RegistryMutex for as long as it uses the map or an
// iterator into it.
std::map<std::string, ContinuousCounter>& Registry() {
    static std::map<std::string, ContinuousCounter> counters;
    return counters;
}

// The one form of a counter's name, used for the registry and for the Counter column of
// DocNumberReservations. Holding, confirming and giving back must all go through it, or they would
// miss each other's rows.
std::string Key(const std::string& name) {
    return core::LowerCase(core::Trim(name));
}

// Gives one of two fixed column names, which is why ConfirmDocumentNumber can join it straight
// into its SQL; any cnt but 0 means NUM1.
const char* NumberField(int cnt) {
    return cnt == 0 ? "NUMFakt" : "NUM1";
}

// A held number whose session is gone counts as given back.
bool Free(const std::string& holder) {
    return holder.empty() || !server::SessionMark::Alive(holder);
}

constexpr int kMaxPassedOver = 1000;

} // namespace

void RegisterContinuousCounter(ContinuousCounter counter) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    // Taken before the move below, which leaves counter.Name unspecified.
    const std::string key = Key(counter.Name);
    Registry()[key] = std::move(counter);
}

std::optional<ContinuousCounter> FindContinuousCounter(const std::string& name) {
    std::lock_guard<std::mutex> lock(RegistryMutex());
    const auto it = Registry().find(Key(name));
    if (it == Registry().end())
        return std::nullopt;
    // A copy, so the caller can go on using it after the lock is released, even if the counter is
    // registered anew.
    return it->second;
}

std::optional<ContinuousCounter> FindCounterOfRegister(const std::string& table) {
    const std::string key = Key(table);
    // A blank name would otherwise match a counter registered without a register.
    if (key.empty())
        return std::nullopt;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    for (const auto& [name, counter] : Registry())
        if (Key(counter.Register) == key)
            return counter;
    return std::nullopt;
}

namespace {

// Calling an empty std::function throws, hence the test.
std::string PrefixOf(data::Session& db, const ContinuousCounter& counter) {
    return counter.Prefix ? counter.Prefix(db) : std::string();
}

} // namespace

std::optional<CounterNumber> ReadCounterNumber(data::Session& db, const ContinuousCounter& counter,
                                               const std::string& typed) {
    return ReadDocumentNumber(PrefixOf(db, counter), typed);
}

CounterNumber CounterNumberOf(data::Session& db, const ContinuousCounter& counter,
                              const std::string& typed) {
    if (auto number = ReadCounterNumber(db, counter, typed))
        return std::move(*number);
    throw core::Error(DocumentNumberFormError(PrefixOf(db, counter), typed));
}

bool RegisterHolds(data::Session& db, const ContinuousCounter& counter, std::int64_t n) {
    // A counter without a register has no stored numbers to collide with.
    if (core::Trim(counter.Register).empty())
        return false;
    data::CheckIdentifier(counter.Register);
    // For prefix "F" and 42 the query looks for "F42", "42" and "0000000042", one mark each. There
    // is at least one spelling, so the IN list is never empty.
    const auto spellings = DocumentNumberSpellings(PrefixOf(db, counter), n);
    std::string marks;
    std::vector<data::Value> params;
    for (const auto& s : spellings) {
        marks += marks.empty() ? "?" : ", ?";
        params.emplace_back(s);
    }
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys." + data::QuoteIdentifier(counter.Register) +
                                " WHERE NDoc IN (" + marks + ") LIMIT 1",
                            params)
                .IsNull();
}

std::int64_t HoldNextNumber(data::Session& db, const ContinuousCounter& registered,
                            const CounterSlot& slot, std::int64_t last,
                            const std::vector<std::int64_t>& skip, const std::string& holder) {
    // An empty Holder marks a number as given back, so a row stored without a holder would be
    // drawn again at once.
    if (holder.empty())
        throw core::Error("Номерата на брояча " + slot.Table + " се дават само на сесия");
    auto& d = db.Db();
    const std::string counter = Key(slot.Table);
    const auto isSkipped = [&](std::int64_t n) {
        return std::find(skip.begin(), skip.end(), n) != skip.end();
    };
    const auto isTaken = [&](std::int64_t n) { return RegisterHolds(db, registered, n); };

    // The rows are read in full and the statement ends with the block, before the loop below
    // updates or deletes in the same table. The order by Num makes the first usable row the
    // lowest.
    std::vector<std::pair<std::int64_t, std::string>> handedOut;
    {
        auto st = d.Prepare("SELECT Num, Holder FROM DBSys.DocNumberReservations WHERE Counter = ? "
                            "AND CounterRow = ? AND Cnt = ? ORDER BY Num");
        st.Bind({data::Value(counter), data::Value(slot.Row), data::Value(slot.Cnt)});
        while (st.Step())
            handedOut.emplace_back(st.ColumnInt(0), st.ColumnText(1));
    }
    const auto mine = std::count_if(handedOut.begin(), handedOut.end(),
                                    [&](const auto& h) { return h.second == holder; });
    if (mine >= kMaxHeldNumbers)
        throw core::Error("Сесията държи твърде много номера от брояча " + slot.Table +
                          "; затворете отворените документи");

    // The lowest number given back that is still the counter's to give.
    std::int64_t next = last;
    // With last 10, 11 held and 12 given back, 12 is returned. If 12 is held too, the loop ends
    // with next at 12 and the search below starts from 13. Skipped numbers keep their rows but
    // still raise next.
    for (const auto& [n, who] : handedOut) {
        next = std::max(next, n);
        if (!Free(who) || isSkipped(n))
            continue;
        if (isTaken(n)) { // stored by hand meanwhile: no longer the counter's to give
            d.Execute("DELETE FROM DBSys.DocNumberReservations WHERE Counter = ? AND CounterRow = "
                      "? AND Cnt = ? AND Num = ?",
                      {counter, slot.Row, slot.Cnt, n});
            continue;
        }
        d.Execute("UPDATE DBSys.DocNumberReservations SET Holder = ? WHERE Counter = ? AND "
                  "CounterRow = ? AND Cnt = ? AND Num = ?",
                  {holder, counter, slot.Row, slot.Cnt, n});
        return n;
    }
    // Else a new one above the counter and every number handed out.
    for (int passed = 0;; ++passed) {
        // Register and skip list are asked for each candidate; when 1001 in a row are unusable the
        // draw gives up instead of searching on.
        ++next;
        if (!isSkipped(next) && !isTaken(next))
            break;
        if (passed >= kMaxPassedOver)
            throw core::Error("Не може да се получи свободен номер от брояча " + slot.Table);
    }
    // Only the reservation is written here. The counter's own row stays where it was until
    // ConfirmDocumentNumber moves it, so later draws rely on these rows to avoid the number.
    d.Execute("INSERT INTO DBSys.DocNumberReservations (Counter, CounterRow, Cnt, Num, Holder) "
              "VALUES (?, ?, ?, ?, ?)",
              {counter, slot.Row, slot.Cnt, next, holder});
    return next;
}

void ConfirmDocumentNumber(data::Session& db, const std::string& counterName,
                           const CounterNumber& number, const std::string& holder) {
    auto& d = db.Db();
    const std::string counter = Key(counterName);
    const std::int64_t n = number.N;
    // The caller knows the counter's name and the number but not the slot, and the same number may
    // be handed out in several rows or under both values of Cnt. All of them are gathered before
    // one is chosen.
    struct Held {
        std::int64_t Row;
        int Cnt;
        std::string Holder;
    };
    std::vector<Held> held;
    {
        auto st = d.Prepare("SELECT CounterRow, Cnt, Holder FROM DBSys.DocNumberReservations "
                            "WHERE Counter = ? AND Num = ? ORDER BY CounterRow, Cnt");
        st.Bind({data::Value(counter), data::Value(n)});
        while (st.Step())
            held.push_back({st.ColumnInt(0), static_cast<int>(st.ColumnInt(1)), st.ColumnText(2)});
    }
    // The saver's own hold goes first, then one that is free. The test for an empty holder keeps a
    // save without a session from claiming given-back rows as its own.
    auto pick = std::find_if(held.begin(), held.end(),
                             [&](const Held& h) { return !holder.empty() && h.Holder == holder; });
    if (pick == held.end())
        pick = std::find_if(held.begin(), held.end(), [](const Held& h) { return Free(h.Holder); });
    // Nothing to pick means either that live sessions hold every match, which refuses the save, or
    // that there was no match, as for a number typed by hand, which leaves the counter alone.
    if (pick == held.end()) {
        if (!held.empty())
            throw core::Error("Номер " + number.Text +
                              " е запазен за документ на друго работно място; изберете друг номер");
        return;
    }
    d.Execute("DELETE FROM DBSys.DocNumberReservations WHERE Counter = ? AND CounterRow = ? AND "
              "Cnt = ? AND Num = ?",
              {counter, pick->Row, pick->Cnt, n});
    // Saves may come out of order: after 12 is confirmed, confirming 11 must not pull the counter
    // back, so the larger value is kept.
    const std::string field = NumberField(pick->Cnt);
    d.Execute("UPDATE DBSys." + data::QuoteIdentifier(counter) + " SET " + field + " = max(" +
                  field + ", ?) WHERE rowid = ?",
              {n, pick->Row});
}

bool GiveBackDocumentNumber(data::Session& db, const std::string& counter, std::int64_t n,
                            const std::string& holder) {
    // Without this, an empty holder would match rows already given back and the answer would be
    // true.
    if (holder.empty())
        return false;
    // The row stays with an empty Holder, which is how HoldNextNumber finds the number again.
    // Since no slot is named, it is given back in each slot where this holder has it.
    return db.Db().Execute("UPDATE DBSys.DocNumberReservations SET Holder = '' WHERE Counter = ? "
                           "AND Num = ? AND Holder = ?",
                           {Key(counter), n, holder}) > 0;
}

} // namespace catalogs
