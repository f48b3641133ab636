// The log document 876 of what the fiscal device did for the workstation (its reports and the
// emergency close of a receipt left open), and that emergency close itself.
#pragma once
#include <string>

namespace device {
class FiscalPrinter;
struct FiscalReceiptStatus;
} // namespace device

namespace printing {

// The kind recorded for an emergency close (the reports record their own kinds 0, 2 and 4).
inline constexpr int kEmergencyCloseKind = 876;

// Saves the log record (the date and time now, the kind, the title and two texts) as document
// 876 of the session's user. A failed save is shown, naming what was done, and gives false.
bool RecordFiscalDeviceLog(int kind, const std::string& title, const std::string& first,
                           const std::string& second);

// Closes the open receipt of the status and records the close. False when the device refused
// it: nothing is recorded and the device's last error says why.
bool EmergencyCloseFiscalReceipt(device::FiscalPrinter& dev,
                                 const device::FiscalReceiptStatus& status);

} // namespace printing
