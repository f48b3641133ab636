// State that subsystems keep for one session between its calls, one object of each type,
// made on first use and dropped with the session.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace server {

class SessionState {
public:
    // The session's T, default-constructed on first use. T guards its own data.
    template <class T> T& Get() {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& slot = items_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::mutex mutex_;
    std::map<std::type_index, std::shared_ptr<void>> items_;
};

} // namespace server
