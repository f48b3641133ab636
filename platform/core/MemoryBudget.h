// The memory of a whole server, shared by everything it does at once: each call takes from the
// budget what it is about to allocate (the request it reads, the data it decodes, the result it
// builds and the reply, a password check) before it allocates it, and gives it back when it
// ends. A take that would pass the budget waits a while for others to give back and is refused
// when they do not.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace core {

class MemoryBudget {
public:
    // limit 0: no bound (takes are only counted).
    explicit MemoryBudget(std::uint64_t limit,
                          std::chrono::milliseconds wait = std::chrono::seconds(5));
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    std::uint64_t Limit() const { return limit_; }
    std::chrono::milliseconds Wait() const { return wait_; }
    // Bytes held back for the takes that may use them (the password checks): the others leave
    // them free.
    void SetReserve(std::uint64_t bytes);
    std::uint64_t Reserve() const;

    // Takes bytes when they fit, waiting up to the budget's wait for others to give back; false
    // (nothing taken) when they still do not fit, at once when they never could. holding: the
    // taker is a share that holds memory already: it is refused at once when every other such
    // share waits already (none would give back), and one of them gives way when the shares left
    // all wait.
    bool Take(std::uint64_t bytes, bool useReserve = false, bool holding = false);
    // The same without waiting.
    bool TryTake(std::uint64_t bytes, bool useReserve = false);
    void Give(std::uint64_t bytes);

    std::uint64_t Used() const;
    // The most held at once since the start or the last ResetPeak.
    std::uint64_t Peak() const;
    void ResetPeak();
    // The Bulgarian text of a refused take of bytes.
    std::string RefusalText(std::uint64_t bytes, bool useReserve = false) const;

    // Shares that hold memory come (+1) and go (-1).
    void Holders(int delta);

private:
    bool Fits(std::uint64_t bytes, bool useReserve) const; // under m_
    std::uint64_t Room(bool useReserve) const;             // under m_

    const std::uint64_t limit_;
    const std::chrono::milliseconds wait_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::uint64_t reserve_ = 0;
    std::uint64_t used_ = 0;
    std::uint64_t peak_ = 0;
    int holders_ = 0;        // shares holding memory
    int waitingHolders_ = 0; // ...of which waiting for more
    bool breakOne_ = false;  // one of the waiting ones is to give way
};

// What one call holds of a budget. Charges add to it, taking from the budget in steps of at least
// a megabyte so that a charge per row stays cheap; Hold sets it to what the call really holds
// now (giving back what it freed); everything goes back when it ends, and a share that held
// much then gives the allocator's free memory back to the system (glibc keeps what a call freed
// in the arena of its thread). Used by one thread at a time.
class MemoryShare {
public:
    // No budget: charges are only counted.
    explicit MemoryShare(MemoryBudget* budget);
    ~MemoryShare();
    MemoryShare(const MemoryShare&) = delete;
    MemoryShare& operator=(const MemoryShare&) = delete;

    // Adds bytes to what the call holds; throws core::Error (nothing added) when the budget
    // refuses them.
    void Charge(std::uint64_t bytes);
    // Sets what the call holds; more than now is taken like a charge.
    void Hold(std::uint64_t bytes);
    // Gives everything back.
    void Release();
    std::uint64_t Charged() const { return used_; }
    MemoryBudget* Budget() const { return budget_; }

private:
    MemoryBudget* budget_;
    std::uint64_t used_ = 0;  // what the call holds
    std::uint64_t taken_ = 0; // what it took from the budget: used_ and less than a step more
    std::uint64_t most_ = 0;  // the most it took at once
};

// The share of the call running on this thread: set by the transport around a call (or by the
// server's call limits when no transport did), charged by the code that allocates the call's
// data. Null outside a call.
MemoryShare* CurrentMemoryShare();

class MemoryShareScope {
public:
    explicit MemoryShareScope(MemoryShare* share);
    ~MemoryShareScope();
    MemoryShareScope(const MemoryShareScope&) = delete;
    MemoryShareScope& operator=(const MemoryShareScope&) = delete;

private:
    MemoryShare* previous_;
};

// Bytes the call on this thread holds for a while (a row being copied, a term being parsed):
// charged to its share when made, before the memory is allocated, and given back when it ends.
// Nothing without a share. Throws core::Error (nothing charged) when the budget refuses them.
class MemoryHold {
public:
    explicit MemoryHold(std::uint64_t bytes);
    ~MemoryHold();
    MemoryHold(const MemoryHold&) = delete;
    MemoryHold& operator=(const MemoryHold&) = delete;

private:
    MemoryShare* share_;
    std::uint64_t bytes_;
};

// "12 MB": bytes rounded up to whole megabytes.
std::string MegabytesText(std::uint64_t bytes);
// The same, or "300 KB" below a megabyte.
std::string SizeText(std::uint64_t bytes);

// The memory of the machine the process runs on: the physical memory, or the limit of its
// control group when that is lower. 0 when unknown.
std::uint64_t MachineMemory();

} // namespace core
