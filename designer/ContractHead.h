// The contract a contract report is shown or filled for: its object, customer, date and value,
// read from the contracts catalogue through the server.
#pragma once
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace designer {

struct ContractHead {
    std::string Object;
    std::string Customer, CustomerName;
    std::optional<core::DateTime> Date; // none when the contract has no valid date
    double Value = 0;
    std::string Currency, CurrencyName;
};

// nullopt when the catalogue has no such contract; throws core::Error when it cannot be read.
std::optional<ContractHead> ReadContractHead(const std::string& contract);

// "N Договор" over the contracts catalogue; nullopt when cancelled or left empty.
std::optional<std::string> ChooseContract();

} // namespace designer
