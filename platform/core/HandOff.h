// A bounded hand-off of values from one thread to another, in order: the giver waits while it is
// full, the taker while it is empty. Either side may end it: the giver closes it (with the error
// that ended it, if any), the taker stops it.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace core {

template <class T> class HandOff {
public:
    explicit HandOff(std::size_t capacity) : capacity_(capacity ? capacity : 1) {}
    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;

    // Waits for room; false (v dropped) when the taker has stopped.
    bool Give(T v) {
        std::unique_lock lock(m_);
        changed_.wait(lock, [&] { return stopped_ || items_.size() < capacity_; });
        if (stopped_)
            return false;
        items_.push_back(std::move(v));
        changed_.notify_all();
        return true;
    }

    // The giver has ended; error (when set) is thrown by Take once the values before it are
    // taken.
    void Close(std::exception_ptr error = nullptr) {
        const std::lock_guard lock(m_);
        closed_ = true;
        error_ = std::move(error);
        changed_.notify_all();
    }

    // The next value; none when it is closed and empty. Throws the giver's error.
    std::optional<T> Take() {
        std::unique_lock lock(m_);
        changed_.wait(lock, [&] { return !items_.empty() || closed_; });
        if (items_.empty()) {
            if (error_)
                std::rethrow_exception(error_);
            return std::nullopt;
        }
        T v = std::move(items_.front());
        items_.pop_front();
        changed_.notify_all();
        return v;
    }

    // The taker has ended: the values held are dropped and Give refuses from now on.
    void Stop() {
        const std::lock_guard lock(m_);
        stopped_ = true;
        items_.clear();
        changed_.notify_all();
    }

private:
    const std::size_t capacity_;
    std::mutex m_;
    std::condition_variable changed_;
    std::deque<T> items_;
    bool closed_ = false;
    bool stopped_ = false;
    std::exception_ptr error_;
};

} // namespace core
