// The transfer window whose number the transfer's print reads while it is open: the last one
// shown, until it closes.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace warehouse {

// The window (its address, as a key) shows and gives its number through `number`.
void SetOpenTransfer(const void* window, std::function<std::string()> number);
// The window closes; another window's registration stays.
void ForgetOpenTransfer(const void* window);
// The open window's number; none while no window is open.
std::optional<std::string> OpenTransferNumber();

} // namespace warehouse
