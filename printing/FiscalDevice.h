// The workstation's fiscal printer: where it is connected (the per-user settings store or the
// firm's settings), the operator's password, and the device made at start-up.
#pragma once
#include <string>

namespace printing {

// The per-user store's value of the operator's password, and the password when it is empty.
inline constexpr const char* kOperatorPasswordValue = "CashPRN_Password";
inline constexpr const char* kDefaultOperatorPassword = "0000";

// The device of a port text: "COMn" (or a bare n) is /dev/ttyS(n-1), a text starting with "/"
// is a path as it stands; any other text is COM1. Throws core::Error for a port number outside
// 1..256.
std::string FiscalDevicePath(const std::string& portText);

struct FiscalDeviceSettings {
    std::string DevicePath;
    int BaudRate = 9600;
};
// With CashPRN on, the port and speed of CashPRN_COM and CashPRN_Speed; otherwise the texts of
// settings 1/703/800/25 and /27; a speed that is no number is 9600.
FiscalDeviceSettings ReadFiscalDeviceSettings();
// Operator 1's password for opening a receipt.
std::string FiscalOperatorPassword();

// Start-up: when 1/703/800/14 (its start-up value) or 1/703/800/35 is on, opens the device and
// makes it the workstation's current one; a failure shows "CashDsplay init ERROR" and leaves
// none.
void InitFiscalDevice();

} // namespace printing
