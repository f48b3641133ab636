// The open transfer window's number for the transfer's print.
#include "warehouse/transfers/OpenTransfer.h"

#include <mutex>

namespace warehouse {

namespace {

struct Open {
    std::mutex m;
    const void* window = nullptr;
    std::function<std::string()> number;
};

Open& TheOpen() {
    static Open open;
    return open;
}

} // namespace

void SetOpenTransfer(const void* window, std::function<std::string()> number) {
    Open& o = TheOpen();
    std::lock_guard<std::mutex> lock(o.m);
    o.window = window;
    o.number = std::move(number);
}

void ForgetOpenTransfer(const void* window) {
    Open& o = TheOpen();
    std::lock_guard<std::mutex> lock(o.m);
    if (o.window != window)
        return;
    o.window = nullptr;
    o.number = nullptr;
}

std::optional<std::string> OpenTransferNumber() {
    Open& o = TheOpen();
    std::function<std::string()> number;
    {
        std::lock_guard<std::mutex> lock(o.m);
        if (o.window == nullptr || !o.number)
            return std::nullopt;
        number = o.number;
    }
    return number();
}

} // namespace warehouse
