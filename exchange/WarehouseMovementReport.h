// The material movement card by account group (3/312/706): its steps, the server's lines and
// the card "КАРТА ЗА ДВИЖЕНИЕТО НА МАТЕРИАЛНИ ЗАПАСИ".
#pragma once
#include <memory>
#include <string>

#include "exchange/posting/MovementCardOperation.h"
#include "platform/data/DataForward.h"

namespace exchange {

// The lines from the server; null after a message (no lines, a kind without accounts).
std::unique_ptr<data::MemTable> ReadMovementRows(const MovementRequest& r);

// "За периода:" with the period's start and end, their times by entry date.
std::string MovementPeriodText(const MovementRequest& r);

// Asks the steps, reads the lines and previews the card.
void RunWarehouseMovementReport(const std::string& Caption);

} // namespace exchange
