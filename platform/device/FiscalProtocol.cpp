// Frames, check sums, the command table and the status texts of the fiscal printer protocol.
#include "platform/device/FiscalProtocol.h"

#include "platform/core/Error.h"

namespace device::fiscal {

namespace {

// BusyLimitMs is how long SerialFiscalPrinter::Exchange accepts SYN for a command, unless
// FiscalLinkTimeouts sets its own BusyMs. A code with no row gets 5000 ms there.
constexpr CommandInfo kCommands[] = {
    {Command::OpenFiscalReceipt, "отваряне на фискален бон", 5'000},
    {Command::Sale, "продажба", 5'000},
    {Command::Total, "обща сума", 10'000},
    {Command::FiscalText, "свободен текст", 5'000},
    {Command::CloseFiscalReceipt, "затваряне на фискален бон", 15'000},
    {Command::CancelFiscalReceipt, "анулиране на фискален бон", 15'000},
    {Command::DailyReport, "дневен финансов отчет", 60'000},
    {Command::Status, "състояние", 5'000},
    {Command::TransactionStatus, "състояние на транзакцията", 5'000},
    {Command::FiscalMemoryShortByDates, "отчет на фискалната памет по дати", 60'000},
};

// The row order is the order of the messages, since StatusErrorText walks the table from the top.
// StatusHasError reads the same rows, so a bit added here with Stops set also turns an answer into
// a refusal.
struct BitText {
    int Byte;
    int Bit;
    bool Stops; // the command was not done
    const char* Text;
};

// The specific texts first: the general error bits only speak when no other one does.
constexpr BitText kBitTexts[] = {
    {0, bits::kSyntaxError, true, "Синтактична грешка в командата"},
    {0, bits::kInvalidCommand, true, "Невалиден код на командата"},
    {0, bits::kMechanismFailure, true, "Повреда в печатащия механизъм"},
    {0, bits::kCoverOpen, true, "Капакът на принтера е отворен"},
    {1, bits::kOverflow, true, "Препълване при изпълнение на командата"},
    {1, bits::kNotPermitted, true, "Командата не е позволена в текущия режим"},
    {2, bits::kPaperEnd, true, "Няма хартия"},
    {4, bits::kFmWriteError, true, "Грешка при запис във фискалната памет"},
    {4, bits::kFmFull, true, "Фискалната памет е пълна"},
    {5, bits::kFmReadOnly, true, "Фискалната памет е блокирана"},
};

bool Bit(const StatusBytes& s, int byte, int bit) {
    return (s[static_cast<std::size_t>(byte)] >> bit) & 1u;
}

unsigned Sum(std::string_view bytes) {
    unsigned sum = 0;
    // The cast matters where char is signed: a code page 1251 letter such as C0h would count as
    // -64 instead of 192 and spoil the check sum.
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    return sum;
}

// The check sum covers exactly the body, LEN to 05h; the 01h before it and the 03h at the end stay
// out of it.
std::string Wrap(std::string body) {
    std::string frame;
    frame.reserve(body.size() + 6);
    frame += kPreamble;
    frame += body;
    frame += Bcc(body);
    frame += kTerminator;
    return frame;
}

// Splits the frame at the start of buffer: Incomplete, or Ok with its body (LEN to 05h), or
// Bad with the bytes of the broken frame removed.
ParseResult TakeBody(std::string& buffer, std::size_t minBody, std::string& body) {
    if (buffer.size() < 2)
        return ParseResult::Incomplete;
    const auto len = static_cast<unsigned char>(buffer[1]);
    // A LEN below the shortest body gives no usable frame end, so only the 01h is dropped and the
    // rest stays in the buffer. The check also keeps the subtraction below from wrapping.
    if (len < 0x20 + minBody) {
        buffer.erase(0, 1);
        return ParseResult::Bad;
    }
    const std::size_t bodySize = len - 0x20u;
    // 01h, the body, four check sum bytes and 03h: a status request has LEN 24h, so its body takes
    // 4 bytes and the frame 10.
    const std::size_t total = 1 + bodySize + 4 + 1;
    if (buffer.size() < total)
        return ParseResult::Incomplete;
    body = buffer.substr(1, bodySize);
    const bool ok = body.back() == kPostamble && buffer[total - 1] == kTerminator &&
                    buffer.compare(1 + bodySize, 4, Bcc(body)) == 0;
    // Removed even when the check failed, so that a broken frame is not parsed again on the next
    // call.
    buffer.erase(0, total);
    return ok ? ParseResult::Ok : ParseResult::Bad;
}

} // namespace

std::uint8_t NextSeq(std::uint8_t seq) {
    return seq >= kLastSeq || seq < kFirstSeq ? kFirstSeq : static_cast<std::uint8_t>(seq + 1);
}

const CommandInfo* FindCommand(std::uint8_t code) {
    for (const CommandInfo& c : kCommands)
        if (static_cast<std::uint8_t>(c.Code) == code)
            return &c;
    return nullptr;
}

std::string Bcc(std::string_view bytes) {
    // A sum of 01ABh goes out as 30h 31h 3Ah 3Bh, the text "01:;": nibbles above 9 run on from 3Ah
    // and are not hexadecimal letters.
    const unsigned sum = Sum(bytes) & 0xFFFFu;
    std::string out(4, '0');
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<char>(0x30 + ((sum >> (12 - 4 * i)) & 0xF));
    return out;
}

std::string BuildRequest(std::uint8_t seq, std::uint8_t command, std::string_view data) {
    if (data.size() > kMaxRequestData)
        throw core::Error("Командата към фискалното устройство е твърде дълга (" +
                          std::to_string(data.size()) + " байта)");
    std::string body;
    // LEN counts itself, SEQ, CMD, the data and 05h, plus 20h: no data gives 24h, the full 213
    // bytes give F9h.
    body += static_cast<char>(0x20 + 4 + data.size());
    body += static_cast<char>(seq);
    body += static_cast<char>(command);
    body += data;
    body += kPostamble;
    return Wrap(std::move(body));
}

std::string BuildAnswer(std::uint8_t seq, std::uint8_t command, std::string_view data,
                        const StatusBytes& status) {
    // Longer data is cut without an error, unlike in BuildRequest. At 212 bytes LEN is 32 + 3 +
    // 212 + 1 + 6 + 1 = 255, the most one byte holds.
    const std::string_view kept = data.substr(0, kMaxAnswerData);
    std::string body;
    body += static_cast<char>(0x20 + 3 + kept.size() + 1 + status.size() + 1);
    body += static_cast<char>(seq);
    body += static_cast<char>(command);
    body += kept;
    body += kSeparator;
    for (std::uint8_t b : status)
        body += static_cast<char>(b);
    body += kPostamble;
    return Wrap(std::move(body));
}

ParseResult ParseRequest(std::string& buffer, Frame& frame) {
    std::string body;
    const ParseResult r = TakeBody(buffer, 4, body);
    if (r != ParseResult::Ok)
        return r;
    // A LEN of FFh would announce 219 data bytes, so the limit needs its own check after the check
    // sum has passed.
    if (body.size() - 4 > kMaxRequestData)
        return ParseResult::Bad;
    frame.Seq = static_cast<std::uint8_t>(body[1]);
    frame.Cmd = static_cast<std::uint8_t>(body[2]);
    frame.Data = body.substr(3, body.size() - 4);
    frame.Status = {};
    return ParseResult::Ok;
}

ParseResult ParseAnswer(std::string& buffer, Frame& frame) {
    std::string body;
    const ParseResult r = TakeBody(buffer, 3 + 1 + 6 + 1, body);
    if (r != ParseResult::Ok)
        return r;
    // LEN SEQ CMD data 04h status(6) 05h
    const std::size_t sep = body.size() - 1 - 6 - 1;
    // The separator is located from the end, before six status bytes and 05h, so the data may have
    // any length. The shortest body, 11 bytes, puts it at index 3 with empty data.
    if (body[sep] != kSeparator)
        return ParseResult::Bad;
    frame.Seq = static_cast<std::uint8_t>(body[1]);
    frame.Cmd = static_cast<std::uint8_t>(body[2]);
    frame.Data = body.substr(3, sep - 3);
    for (std::size_t i = 0; i < 6; ++i)
        frame.Status[i] = static_cast<std::uint8_t>(body[sep + 1 + i]);
    return ParseResult::Ok;
}

bool StatusHasError(const StatusBytes& status) {
    // The two general bits are errors even with no specific bit set; StatusErrorText has a
    // fallback text for each, so an error status never yields an empty text.
    if (Bit(status, 0, bits::kGeneralError) || Bit(status, 4, bits::kFmGeneralError))
        return true;
    for (const BitText& b : kBitTexts)
        if (b.Stops && Bit(status, b.Byte, b.Bit))
            return true;
    return false;
}

std::string StatusErrorText(const StatusBytes& status) {
    std::string text;
    for (const BitText& b : kBitTexts) {
        if (!Bit(status, b.Byte, b.Bit))
            continue;
        if (!text.empty())
            text += "; ";
        text += b.Text;
    }
    if (text.empty() && Bit(status, 4, bits::kFmGeneralError))
        text = "Грешка във фискалната памет";
    if (text.empty() && Bit(status, 0, bits::kGeneralError))
        text = "Обща грешка на фискалното устройство";
    return text;
}

// Works on a copy, so the caller's bytes keep the paper bit cleared here for the two status
// commands. The order of the checks picks the cause: paper out comes before a command that is not
// permitted.
Refusal RefusalOf(Command command, const StatusBytes& reported) {
    // The paper stops only what prints: a status read says it and is carried out.
    StatusBytes status = reported;
    if (command == Command::Status || command == Command::TransactionStatus)
        status[2] &= static_cast<std::uint8_t>(~(1u << bits::kPaperEnd));
    if (!StatusHasError(status))
        return {};
    if (Bit(status, 2, bits::kPaperEnd))
        return {FiscalFault::PaperOut, StatusErrorText(status)};
    const bool needsNoReceipt = command == Command::OpenFiscalReceipt ||
                                command == Command::DailyReport ||
                                command == Command::FiscalMemoryShortByDates;
    // The receipt bits tell which kind of receipt stands in the way. A report refused with neither
    // bit set falls through to the plain status text.
    if (Bit(status, 1, bits::kNotPermitted) && needsNoReceipt) {
        if (FiscalReceiptOpen(status))
            return {FiscalFault::ReceiptOpen, "Има отворен фискален бон"};
        if (NonFiscalReceiptOpen(status))
            return {FiscalFault::Other, "Има отворен нефискален бон"};
        // Nothing else keeps a receipt from opening on an idle device.
        if (command == Command::OpenFiscalReceipt)
            return {FiscalFault::WrongPassword, "Грешна парола на оператора"};
    }
    return {FiscalFault::Other, StatusErrorText(status)};
}

bool FiscalReceiptOpen(const StatusBytes& status) {
    return Bit(status, 2, bits::kFiscalOpen);
}

bool NonFiscalReceiptOpen(const StatusBytes& status) {
    return Bit(status, 2, bits::kNonFiscalOpen);
}

} // namespace device::fiscal
