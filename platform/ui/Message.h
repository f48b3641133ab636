// A window message: number, two parameters and the handler's result.
#pragma once
#include <cstdint>

namespace ui {

struct Message {
    int Msg = 0;
    std::int64_t WParam = 0;
    std::int64_t LParam = 0;
    std::int64_t Result = 0;
};

} // namespace ui
