// The framed serial protocol of the Bulgarian fiscal printers of the workstation: the host's
// frames (01h LEN SEQ CMD data 05h BCC 03h), the device's answers with six status bytes after
// 04h, the command table and the Bulgarian texts of the status bits.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/FiscalPrinter.h"

namespace device::fiscal {

inline constexpr char kPreamble = 0x01;
inline constexpr char kPostamble = 0x05;
inline constexpr char kTerminator = 0x03;
inline constexpr char kSeparator = 0x04;
inline constexpr char kNak = 0x15;
inline constexpr char kSyn = 0x16;

// The sequence numbers run from 20h to 7Fh and start again.
inline constexpr std::uint8_t kFirstSeq = 0x20;
inline constexpr std::uint8_t kLastSeq = 0x7F;
std::uint8_t NextSeq(std::uint8_t seq);

// Most data bytes a host frame carries, and an answer.
inline constexpr std::size_t kMaxRequestData = 213;
inline constexpr std::size_t kMaxAnswerData = 212; // LEN stays within one byte

// The commands the workstation sends.
enum class Command : std::uint8_t {
    OpenFiscalReceipt = 0x30,  // "<operator>,<password>,<till>"
    Sale = 0x31,               // "<line1>[LF<line2>]TAB<tax group><price>[*<quantity>][,<percent>]"
    Total = 0x35,              // "[<line1>][LF<line2>]TAB[<pay mode><amount>]" -> "<code><amount>"
    FiscalText = 0x36,         // "<text>"
    CloseFiscalReceipt = 0x38, // -> "<all receipts>,<fiscal receipts>"
    CancelFiscalReceipt = 0x3C, // drops an open receipt before its payment
    DailyReport = 0x45, // "0" with zeroing, "2" without -> "<closure>,<total>,<A>,<B>,<C>,<D>"
    Status = 0x4A,      // the status bytes only
    TransactionStatus = 0x4C, // "T" -> "<open>,<items>,<amount>,<tender>" (amounts in stotinki)
    FiscalMemoryShortByDates = 0x4F, // "<DDMMYY>,<DDMMYY>"
};

struct CommandInfo {
    Command Code;
    const char* Name;
    // The longest the device may keep answering SYN for it (reports print for a while).
    int BusyLimitMs;
};
// The one table of the commands; null for a code not in it.
const CommandInfo* FindCommand(std::uint8_t code);

using StatusBytes = std::array<std::uint8_t, 6>;

// The check sum of the bytes from LEN to 05h: their sum as four nibbles, each plus 30h.
std::string Bcc(std::string_view bytes);

// A host frame; throws core::Error when the data is longer than kMaxRequestData.
std::string BuildRequest(std::uint8_t seq, std::uint8_t command, std::string_view data);
// A device answer (the simulator's side).
std::string BuildAnswer(std::uint8_t seq, std::uint8_t command, std::string_view data,
                        const StatusBytes& status);

struct Frame {
    std::uint8_t Seq = 0;
    std::uint8_t Cmd = 0;
    std::string Data; // as sent, in the device's code page
    StatusBytes Status{};
};

enum class ParseResult { Incomplete, Ok, Bad };
// Reads one frame from the start of buffer, which begins with 01h. Ok and Bad remove the frame
// (Bad: a wrong length, terminator or check sum; the caller asks again); Incomplete leaves the
// buffer for more bytes.
ParseResult ParseRequest(std::string& buffer, Frame& frame);
ParseResult ParseAnswer(std::string& buffer, Frame& frame);

// Status bits that stop a command, and the texts of the set ones ("" when none).
bool StatusHasError(const StatusBytes& status);
std::string StatusErrorText(const StatusBytes& status);
// A refused command's cause and its text: the status bits read with what the command needed
// (an opening refused with no receipt open is the operator's password).
struct Refusal {
    FiscalFault Fault = FiscalFault::None;
    std::string Text;
};
Refusal RefusalOf(Command command, const StatusBytes& status);

// Whether the status says a fiscal or a non-fiscal receipt is open.
bool FiscalReceiptOpen(const StatusBytes& status);
bool NonFiscalReceiptOpen(const StatusBytes& status);

// The status bits by byte and bit.
namespace bits {
inline constexpr int kSyntaxError = 0;      // byte 0
inline constexpr int kInvalidCommand = 1;   // byte 0
inline constexpr int kClockNotSet = 2;      // byte 0
inline constexpr int kMechanismFailure = 4; // byte 0
inline constexpr int kGeneralError = 5;     // byte 0
inline constexpr int kCoverOpen = 6;        // byte 0
inline constexpr int kOverflow = 0;         // byte 1
inline constexpr int kNotPermitted = 1;     // byte 1
inline constexpr int kPaperEnd = 0;         // byte 2
inline constexpr int kNearPaperEnd = 1;     // byte 2
inline constexpr int kFiscalOpen = 3;       // byte 2
inline constexpr int kNonFiscalOpen = 5;    // byte 2
inline constexpr int kFmWriteError = 0;     // byte 4
inline constexpr int kFmFull = 4;           // byte 4
inline constexpr int kFmGeneralError = 5;   // byte 4
inline constexpr int kFmReadOnly = 0;       // byte 5
} // namespace bits

} // namespace device::fiscal
