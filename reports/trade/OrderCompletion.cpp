// Order and proforma lines completed in a document; the order shortage question.
#include "reports/trade/TradeServices.h"

namespace trade {

void InstallOrderCompletion() {}

} // namespace trade
