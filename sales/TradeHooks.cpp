// The trade services the sales windows reach.
#include "sales/TradeHooks.h"

#include <utility>

namespace sales {

namespace {
TradeHooks g_tradeHooks;
}

void SetTradeHooks(TradeHooks hooks) {
    g_tradeHooks = std::move(hooks);
}

const TradeHooks& GetTradeHooks() {
    return g_tradeHooks;
}

} // namespace sales
