// The workstation's fiscal printer: where it is connected (the per-user settings store or the
// firm's settings), the operator's password, the firm's tax groups and payment types of the
// device, and the device made at start-up.
#pragma once
#include <array>
#include <optional>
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

// The VAT rate of each tax group А..Г of the device: settings 1/703/800/36 to /39, "" for a group
// the firm does not use; the group of every row of a firm not registered for VAT: 1/703/800/40.
// A new firm gets 0 % in А, 20 % in Б, 9 % in Г and А for the unregistered rows.
inline constexpr int kTaxGroupRateSetting = 36;
inline constexpr int kUnregisteredGroupSetting = 40;
struct FiscalTaxGroups {
    std::array<std::optional<double>, 4> Rates;
    int UnregisteredGroup = -1;

    // Throws core::Error naming the setting whose text is no rate or no group.
    static FiscalTaxGroups Read();
    // The group of a row's rate (the first group holding it); for a firm not registered for
    // VAT the unregistered rows' group. Throws core::Error with "Няма данъчна група на
    // фискалното устройство за ДДС <rate>%" when there is none.
    int GroupOf(double rate, bool registeredForVat) const;
};

// The device's payment type (0..7) of a document's payment kind: 0 cash, 1 card, 2 bank, 3
// other, settings 1/703/800/41 to /44; a new firm gets 0, 1, 2, 3. Throws core::Error when the
// kind is unknown or its setting holds no payment type.
inline constexpr int kPaymentTypeSetting = 41;
inline constexpr int kPaymentKinds = 4;
int FiscalPaymentType(int paymentKind);

// Start-up: when 1/703/800/14 (its start-up value) or 1/703/800/35 is on, opens the device and
// makes it the workstation's current one; a failure shows "CashDsplay init ERROR" and leaves
// none.
void InitFiscalDevice();

} // namespace printing
