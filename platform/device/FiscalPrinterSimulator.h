// A fiscal printer played on a pseudo-terminal: it answers the framed protocol like the device
// (check sums, status bytes, the receipt's state, the closure counter, the operator's password,
// the paper), can be told to answer NAK, SYN for a while, an error status or nothing, and records
// every frame and command it got and every sale and payment it registered.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/FiscalProtocol.h"

namespace device {

struct SimulatedFrame {
    std::string Bytes;  // the whole frame as received
    bool Valid = false; // length, terminator and check sum right
};

struct SimulatedCommand {
    std::uint8_t Seq = 0;
    std::uint8_t Cmd = 0;
    std::string Data; // in UTF-8
};

// A sale registered: its tax group as printed ("А".."Г").
struct SimulatedSale {
    std::string Name;
    std::string Group;
    double Price = 0;
    double Quantity = 1;
};

// A payment registered: the payment type's code (P, N, C, D, I, J, K, L).
struct SimulatedPayment {
    char Type = 'P';
    double Amount = 0;
};

struct SimulatedReceipt {
    bool Open = false;
    int Items = 0;
    double Amount = 0;
    double Paid = 0;
};

class FiscalPrinterSimulator {
public:
    // Opens the pseudo-terminal and starts answering; throws core::Error when there is none.
    explicit FiscalPrinterSimulator(std::string operatorPassword = "0000");
    ~FiscalPrinterSimulator();
    FiscalPrinterSimulator(const FiscalPrinterSimulator&) = delete;
    FiscalPrinterSimulator& operator=(const FiscalPrinterSimulator&) = delete;

    // The terminal a serial port opens.
    const std::string& DevicePath() const;

    // The next `count` frames are answered with NAK.
    void NakNext(int count = 1);
    // The next command is answered after SYN every 60 ms for this long.
    void BusyNext(int ms);
    // The n-th next command with this code (1: the next one) is refused with the status bits
    // {byte, bit}; the general error bit is set with them.
    void FailCommand(fiscal::Command command, int byte, int bit, int nth = 1);
    // While on, frames are read and recorded but not answered.
    void SetSilent(bool silent);
    // The paper runs out at the n-th next command with this code, which is refused; it stays
    // out until SetPaperOut(false). While it is out only the status commands are carried out.
    void PaperOutAt(fiscal::Command command, int nth = 1);
    void SetPaperOut(bool out);

    std::vector<SimulatedFrame> Frames() const;
    // The commands carried out, each once (a frame sent again with the same sequence number is
    // answered again, not carried out again).
    std::vector<SimulatedCommand> Commands() const;
    std::vector<SimulatedSale> Sales() const;
    std::vector<SimulatedPayment> Payments() const;
    SimulatedReceipt Receipt() const;
    int Closures() const;
    int FiscalReceipts() const;
    void ClearLog();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace device
