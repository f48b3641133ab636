// The fiscal printer on a serial port: each operation is one command of the framed protocol,
// sent and answered with bounded waits and retries; a refusal keeps the device's reason in
// Bulgarian for GetLastErrorMessage.
#pragma once
#include <cstdint>
#include <string>

#include "platform/device/FiscalPrinter.h"
#include "platform/device/FiscalProtocol.h"
#include "platform/device/SerialPort.h"

namespace device {

struct FiscalLinkTimeouts {
    int AnswerMs = 500; // silence after a frame or a SYN before the frame is sent again
    int Retries = 3;    // sends of one frame after the first (NAK, silence, a broken answer)
    int BusyMs = 0;     // longest SYN wait of a command; 0: the command table's
};

class SerialFiscalPrinter : public FiscalPrinter {
public:
    // Opens the port at the speed, 8 data bits, no parity, one stop bit; throws core::Error
    // with a Bulgarian text when it cannot.
    SerialFiscalPrinter(const std::string& devicePath, int baudRate,
                        FiscalLinkTimeouts timeouts = {});

    bool OpenFiscalCheck(int OperatorCode, const std::string& OperatorPassword,
                         int TillNumber) override;
    bool Sell(const std::string& Line1, const std::string& Line2, char TaxCode, double Price,
              double Percent) override;
    bool SellQ(const std::string& Line1, const std::string& Line2, char TaxCode, double Price,
               double Quantity, double Percent) override;
    bool PrintFiscalText(const std::string& Text) override;
    bool Total(const std::string& Line1, const std::string& Line2, char PayMode,
               double Amount) override;
    bool CloseFiscalCheck() override;
    bool CancelFiscalCheck() override;
    bool DayliReportExp(int ReportKind, DailyReportResult& Result) override;
    bool PrintFiscMemByDatesShort(const std::string& FromDate, const std::string& ToDate) override;
    bool CheckFiscalCloseStatus(bool AskForCurrentAmount, FiscalReceiptStatus& Status) override;
    std::string GetLastErrorMessage() const override { return lastError_; }
    FiscalFault LastFault() const override { return fault_; }

    // The status bytes alone (command 4Ah).
    bool ReadStatus(fiscal::StatusBytes& status);
    // Sends one command (data in UTF-8) and waits for its answer (in UTF-8). False with the
    // reason kept when the device does not answer, refuses or reports an error status.
    bool Execute(fiscal::Command command, const std::string& data, std::string& answer);
    const fiscal::StatusBytes& LastStatus() const { return status_; }

private:
    bool Fail(const std::string& text, FiscalFault fault = FiscalFault::Other);
    bool Exchange(std::uint8_t command, const std::string& frame, fiscal::Frame& answer);

    SerialPort port_;
    FiscalLinkTimeouts timeouts_;
    std::uint8_t seq_ = fiscal::kLastSeq; // the first command gets 20h
    fiscal::StatusBytes status_{};
    std::string lastError_;
    FiscalFault fault_ = FiscalFault::None;
};

// "1.3.2024" or "01.03.2024" as the protocol's "010324"; empty when it is no date.
std::string FiscalProtocolDate(const std::string& date);

} // namespace device
