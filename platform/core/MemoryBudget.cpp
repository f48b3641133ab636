// The server's memory budget and the shares of its calls.
#include "platform/core/MemoryBudget.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/core/Error.h"

namespace core {

namespace {

// A share takes from the budget at least this much at a time.
constexpr std::uint64_t kStep = 1 << 20;
// A share that held this much trims the allocator's free memory when it ends.
constexpr std::uint64_t kTrimAfter = 32 << 20;

thread_local MemoryShare* current = nullptr;

// A number from the first line of a file; 0 when it has none ("max").
std::uint64_t NumberIn(const char* path) {
    std::ifstream f(path);
    std::string text;
    if (!(f >> text) || text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    try {
        return std::stoull(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

std::string MegabytesText(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

std::string SizeText(std::uint64_t bytes) {
    return bytes < (1u << 20) ? std::to_string((bytes + 1023) >> 10) + " KB" : MegabytesText(bytes);
}

MemoryBudget::MemoryBudget(std::uint64_t limit, std::chrono::milliseconds wait)
    : limit_(limit), wait_(wait) {}

void MemoryBudget::SetReserve(std::uint64_t bytes) {
    std::lock_guard lock(m_);
    reserve_ = std::min(bytes, limit_);
}

std::uint64_t MemoryBudget::Reserve() const {
    std::lock_guard lock(m_);
    return reserve_;
}

std::uint64_t MemoryBudget::Room(bool useReserve) const {
    return useReserve ? limit_ : limit_ - reserve_;
}

bool MemoryBudget::Fits(std::uint64_t bytes, bool useReserve) const {
    const std::uint64_t room = Room(useReserve);
    return used_ <= room && bytes <= room - used_;
}

bool MemoryBudget::TryTake(std::uint64_t bytes, bool useReserve) {
    std::lock_guard lock(m_);
    if (limit_ > 0 && !Fits(bytes, useReserve))
        return false;
    used_ += bytes;
    peak_ = std::max(peak_, used_);
    return true;
}

bool MemoryBudget::Take(std::uint64_t bytes, bool useReserve, bool holding) {
    std::unique_lock lock(m_);
    if (limit_ > 0 && !Fits(bytes, useReserve)) {
        if (bytes > Room(useReserve)) // never fits, whatever is given back
            return false;
        // A call that holds memory and would wait for more when every other such call waits
        // already: none would give back, and it is refused at once.
        if (holding && waitingHolders_ + 1 >= holders_)
            return false;
        if (holding)
            ++waitingHolders_;
        bool broken = false;
        const bool fits = cv_.wait_for(lock, wait_, [&] {
            if (Fits(bytes, useReserve))
                return true;
            if (holding && breakOne_) { // the calls left all wait: this one gives way
                breakOne_ = false;
                broken = true;
                return true;
            }
            return false;
        });
        if (holding)
            --waitingHolders_;
        if (!fits || broken)
            return false;
    }
    used_ += bytes;
    peak_ = std::max(peak_, used_);
    return true;
}

void MemoryBudget::Holders(int delta) {
    {
        std::lock_guard lock(m_);
        holders_ += delta;
        // A call gone, the ones left may all be waiting for each other.
        if (delta < 0 && waitingHolders_ > 0 && waitingHolders_ >= holders_)
            breakOne_ = true;
        if (waitingHolders_ == 0)
            breakOne_ = false;
    }
    cv_.notify_all();
}

void MemoryBudget::Give(std::uint64_t bytes) {
    {
        std::lock_guard lock(m_);
        used_ -= std::min(bytes, used_);
    }
    cv_.notify_all();
}

std::uint64_t MemoryBudget::Used() const {
    std::lock_guard lock(m_);
    return used_;
}

std::uint64_t MemoryBudget::Peak() const {
    std::lock_guard lock(m_);
    return peak_;
}

void MemoryBudget::ResetPeak() {
    std::lock_guard lock(m_);
    peak_ = used_;
}

std::string MemoryBudget::RefusalText(std::uint64_t bytes, bool useReserve) const {
    std::lock_guard lock(m_);
    if (bytes > Room(useReserve))
        return "Заявката иска " + SizeText(bytes) +
               " памет, повече от цялата памет на сървъра за заявки (" +
               MegabytesText(Room(useReserve)) + ")";
    return "Сървърът е зает: паметта му за заявки е заета (" +
           MegabytesText(std::min(used_, limit_)) + " от " + MegabytesText(limit_) +
           "), а заявката иска още " + SizeText(bytes) + ". Опитайте отново";
}

MemoryShare::MemoryShare(MemoryBudget* budget) : budget_(budget) {}

MemoryShare::~MemoryShare() {
    Release();
}

void MemoryShare::Charge(std::uint64_t bytes) {
    Hold(used_ + bytes);
}

void MemoryShare::Hold(std::uint64_t bytes) {
    if (!budget_) {
        used_ = bytes;
        return;
    }
    if (bytes > taken_) {
        // A step ahead, unless the step itself does not fit: then only what is needed.
        const std::uint64_t need = bytes - taken_;
        const std::uint64_t ahead = std::max(need, kStep);
        const bool holding = taken_ > 0;
        if (ahead > need && budget_->TryTake(ahead))
            taken_ += ahead;
        else if (budget_->Take(need, false, holding))
            taken_ += need;
        else
            throw Error(budget_->RefusalText(need));
        if (!holding)
            budget_->Holders(1);
        most_ = std::max(most_, taken_);
    } else if (taken_ - bytes > kStep) {
        budget_->Give(taken_ - bytes);
        taken_ = bytes;
        if (taken_ == 0)
            budget_->Holders(-1);
    }
    used_ = bytes;
}

void MemoryShare::Release() {
    if (budget_ && taken_ > 0) {
        budget_->Give(taken_);
        budget_->Holders(-1);
    }
    // The allocator keeps what a call freed in the arena of the thread that ran it, and the next
    // large call on another thread would add its own: a call that held much gives the pages back
    // to the system as it ends, so that the process's memory follows the budget.
    if (most_ >= kTrimAfter)
        ::malloc_trim(0);
    taken_ = 0;
    used_ = 0;
    most_ = 0;
}

MemoryShare* CurrentMemoryShare() {
    return current;
}

MemoryShareScope::MemoryShareScope(MemoryShare* share) : previous_(current) {
    current = share;
}

MemoryShareScope::~MemoryShareScope() {
    current = previous_;
}

MemoryHold::MemoryHold(std::uint64_t bytes) : share_(current), bytes_(bytes) {
    if (share_ && bytes_ > 0)
        share_->Charge(bytes_);
}

MemoryHold::~MemoryHold() {
    if (share_ && bytes_ > 0)
        share_->Hold(share_->Charged() - std::min(bytes_, share_->Charged()));
}

std::uint64_t MachineMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGE_SIZE);
    std::uint64_t memory =
        pages > 0 && size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size)
                              : 0;
    // A container's or service's own limit (cgroup v2, then v1; "max" or a huge number: none).
    for (const char* path :
         {"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory/memory.limit_in_bytes"}) {
        const std::uint64_t cap = NumberIn(path);
        if (cap > 0 && (memory == 0 || cap < memory))
            memory = cap;
    }
    return memory;
}

} // namespace core
