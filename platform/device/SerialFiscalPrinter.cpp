// The fiscal printer's operations as commands of the framed protocol over a serial port.
#include "platform/device/SerialFiscalPrinter.h"

#include <chrono>

#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace device {

using namespace fiscal;

namespace {

using Clock = std::chrono::steady_clock;

// Rounds down, so less than one millisecond counts as 0, which Exchange takes as the end of the
// wait.
int MsLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A point is required because a comma separates the fields of the command data: 1.5 becomes
// "1.50".
std::string Amount(double v) {
    return core::FormatFloat("0.00", v, core::DotFormatSettings());
}

std::string Quantity(double v) {
    return core::FormatFloat("0.000", v, core::DotFormatSettings());
}

// A line of text for the device: no control characters, at most the characters it prints.
std::string Line(const std::string& text, int maxChars) {
    std::string clean;
    // TAB and LF separate parts of the command data, so one inside a text would shift the fields.
    // Bytes of UTF-8 letters outside ASCII are 80h or more and pass unchanged.
    for (char c : text)
        clean += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return core::Copy(clean, 1, maxChars);
}

constexpr int kLineChars = 36;

// The sale or total's text part: "<line1>[LF<line2>]".
std::string Lines(const std::string& l1, const std::string& l2) {
    std::string s = Line(l1, kLineChars);
    if (!l2.empty())
        s += "\n" + Line(l2, kLineChars);
    return s;
}

std::vector<std::string> Fields(const std::string& answer) {
    return core::Split(answer, ',');
}

// A field of an answer as a number; amounts without a decimal point are in stotinki.
double Number(const std::vector<std::string>& f, std::size_t i, bool stotinki = false) {
    if (i >= f.size())
        return 0;
    const std::string t = core::Trim(f[i]);
    const auto v = core::TryStrToFloat(t, core::DotFormatSettings());
    if (!v)
        return 0;
    // With stotinki set "1234" gives 12.34, while "12.34" stays as it is. A missing or unreadable
    // field has already returned 0.
    return stotinki && t.find('.') == std::string::npos ? *v / 100.0 : *v;
}

int Int(const std::vector<std::string>& f, std::size_t i) {
    if (i >= f.size())
        return 0;
    return core::TryStrToInt(core::Trim(f[i])).value_or(0);
}

} // namespace

std::string FiscalProtocolDate(const std::string& date) {
    const auto parts = core::Split(core::Trim(date), '.');
    if (parts.size() != 3)
        return {};
    const auto d = core::TryStrToInt(parts[0]);
    const auto m = core::TryStrToInt(parts[1]);
    const auto y = core::TryStrToInt(parts[2]);
    if (!d || !m || !y || !core::IsValidDate(*y, *m, *d))
        return {};
    // Pads to two digits: 7.11.2023 gives "07", "11" and, from 2023 % 100, "23", joined as
    // "071123".
    auto two = [](int v) { return std::string(1, char('0' + v / 10 % 10)) + char('0' + v % 10); };
    return two(*d) + two(*m) + two(*y % 100);
}

SerialFiscalPrinter::SerialFiscalPrinter(const std::string& devicePath, int baudRate,
                                         FiscalLinkTimeouts timeouts)
    : timeouts_(timeouts) {
    SerialSettings s;
    s.DevicePath = devicePath;
    s.BaudRate = baudRate;
    s.DataBits = 8;
    s.ParityBits = Parity::None;
    s.StopBits = 1;
    // Status bytes travel raw and are 00h when no bit is set; dropping nulls would shorten such an
    // answer and break its frame.
    s.DiscardNull = false;
    port_.Open(s);
}

// The false result lets a caller record the reason and leave in one statement. The status bytes
// are left alone.
bool SerialFiscalPrinter::Fail(const std::string& text, FiscalFault fault) {
    lastError_ = text;
    fault_ = fault;
    return false;
}

// Sends the frame up to 1 + Retries times until an intact answer with the current seq_ and command
// arrives. The outer loop is one send, the middle one waits for bytes, the inner one sorts them by
// their first byte. Repeats carry the same sequence number, so a late answer to an earlier send
// still matches. With the default timeouts a silent device costs 4 x 500 ms.
bool SerialFiscalPrinter::Exchange(std::uint8_t command, const std::string& frame, Frame& answer) {
    const CommandInfo* info = FindCommand(command);
    const int busyMs =
        timeouts_.BusyMs > 0 ? timeouts_.BusyMs : (info != nullptr ? info->BusyLimitMs : 5'000);
    // Set once for all sends, so that a repeat does not start the busy time anew.
    const auto busyEnd = Clock::now() + std::chrono::milliseconds(busyMs);
    std::string why = "Фискалното устройство не отговаря";
    try {
        port_.Purge();
        for (int send = 0; send <= timeouts_.Retries; ++send) {
            port_.Write(frame);
            std::string buffer;
            auto deadline = Clock::now() + std::chrono::milliseconds(timeouts_.AnswerMs);
            bool again = false;
            while (!again) {
                const int left = MsLeft(deadline);
                if (left == 0) {
                    why = "Фискалното устройство не отговаря";
                    break;
                }
                buffer += port_.Read(256, left);
                while (!buffer.empty() && !again) {
                    const char c = buffer[0];
                    // The NAK is not erased, since the next send starts with an empty buffer.
                    if (c == kNak) {
                        why = "Фискалното устройство не приема командата";
                        again = true;
                    } else if (c == kSyn) {
                        buffer.erase(0, 1);
                        if (Clock::now() >= busyEnd)
                            return Fail("Фискалното устройство е заето твърде дълго");
                        // Each SYN restarts the short answer wait, so a long report only has to
                        // show a sign of life every AnswerMs; busyEnd bounds the whole.
                        deadline = Clock::now() + std::chrono::milliseconds(timeouts_.AnswerMs);
                    } else if (c == kPreamble) {
                        Frame f;
                        const ParseResult r = ParseAnswer(buffer, f);
                        // Leaves only the inner loop: the partial frame stays in buffer and the
                        // next Read adds to it, under the same deadline.
                        if (r == ParseResult::Incomplete)
                            break;
                        if (r == ParseResult::Bad) {
                            why = "Повреден отговор от фискалното устройство";
                            again = true;
                        } else if (f.Seq == seq_ && f.Cmd == command) {
                            // An intact answer with another number or command does not get here;
                            // ParseAnswer has removed it and reading goes on.
                            answer = std::move(f);
                            return true;
                        }
                    } else {
                        buffer.erase(0, 1);
                    }
                }
            }
        }
    } catch (const core::Error& e) {
        return Fail(e.what());
    }
    return Fail(why);
}

// The operations that reach the device go through here. True means answered with no refusal in the
// status bytes; Total and DayliReportExp must still look for a refusal in the answer's text.
bool SerialFiscalPrinter::Execute(Command command, const std::string& data, std::string& answer) {
    lastError_.clear();
    fault_ = FiscalFault::None;
    answer.clear();
    std::string raw;
    try {
        raw = core::Utf8ToCp1251(data);
    } catch (const core::Error& e) {
        return Fail(std::string("Текстът не може да се отпечата на фискалното устройство: ") +
                    e.what());
    }
    // Measured after the conversion, as a Cyrillic letter takes two bytes in UTF-8 and one in code
    // page 1251. BuildRequest would throw for such data, outside the try blocks here.
    if (raw.size() > kMaxRequestData)
        return Fail("Командата към фискалното устройство е твърде дълга");
    const auto code = static_cast<std::uint8_t>(command);
    // Advanced before the exchange, which compares answers with seq_; data rejected above uses up
    // no number.
    seq_ = NextSeq(seq_);
    Frame f;
    if (!Exchange(code, BuildRequest(seq_, code, raw), f))
        return false;
    // Stored before the refusal is judged, so LastStatus also shows the bytes of a refused
    // command.
    status_ = f.Status;
    try {
        answer = core::Cp1251ToUtf8(f.Data);
    } catch (const core::Error&) {
        // The device has already answered, so text that cannot be converted is kept as received
        // instead of failing the command.
        answer = f.Data;
    }
    if (const Refusal r = RefusalOf(command, status_); r.Fault != FiscalFault::None)
        return Fail(r.Text, r.Fault);
    return true;
}

bool SerialFiscalPrinter::ReadStatus(StatusBytes& status) {
    std::string answer;
    const bool ok = Execute(Command::Status, "", answer);
    // Copied on failure too: without an answer these are the bytes of the last command that got
    // one, or zeros.
    status = status_;
    return ok;
}

bool SerialFiscalPrinter::OpenFiscalCheck(int OperatorCode, const std::string& OperatorPassword,
                                          int TillNumber) {
    std::string answer;
    return Execute(Command::OpenFiscalReceipt,
                   std::to_string(OperatorCode) + "," + Line(OperatorPassword, 8) + "," +
                       std::to_string(TillNumber),
                   answer);
}

bool SerialFiscalPrinter::Sell(const std::string& Line1, const std::string& Line2, char TaxCode,
                               double Price, double Percent) {
    std::string data = Lines(Line1, Line2) + "\t" + std::string(1, TaxCode) + Amount(Price);
    // Price 1.5 with percent -10 ends the data with "1.50,-10.00"; a zero percent leaves out the
    // comma as well.
    if (Percent != 0)
        data += "," + Amount(Percent);
    std::string answer;
    return Execute(Command::Sale, data, answer);
}

bool SerialFiscalPrinter::SellQ(const std::string& Line1, const std::string& Line2, char TaxCode,
                                double Price, double Quantity_, double Percent) {
    std::string data = Lines(Line1, Line2) + "\t" + std::string(1, TaxCode) + Amount(Price) + "*" +
                       Quantity(Quantity_);
    if (Percent != 0)
        data += "," + Amount(Percent);
    std::string answer;
    return Execute(Command::Sale, data, answer);
}

bool SerialFiscalPrinter::PrintFiscalText(const std::string& Text) {
    std::string answer;
    return Execute(Command::FiscalText, Line(Text, kLineChars), answer);
}

bool SerialFiscalPrinter::Total(const std::string& Line1, const std::string& Line2, char PayMode,
                                double Amount_) {
    std::string answer;
    if (!Execute(Command::Total,
                 Lines(Line1, Line2) + "\t" + std::string(1, PayMode) + Amount(Amount_), answer))
        return false;
    // The answer's first character: D paid less than due, R the change, F E I refused.
    const char code = answer.empty() ? ' ' : answer[0];
    // The payment can be refused in the answer's text while the status bytes show no error. D is
    // no failure here, so true does not mean the receipt is paid in full.
    if (code == 'F')
        return Fail("Фискалното устройство отказа плащането");
    if (code == 'E')
        return Fail("Междинната сума на бона е отрицателна");
    if (code == 'I')
        return Fail("Сумата по данъчна група е отрицателна");
    return true;
}

bool SerialFiscalPrinter::CloseFiscalCheck() {
    std::string answer;
    return Execute(Command::CloseFiscalReceipt, "", answer);
}

bool SerialFiscalPrinter::CancelFiscalCheck() {
    std::string answer;
    return Execute(Command::CancelFiscalReceipt, "", answer);
}

bool SerialFiscalPrinter::DayliReportExp(int ReportKind, DailyReportResult& Result) {
    if (ReportKind != 0 && ReportKind != 2)
        return Fail("Непознат вид на дневния финансов отчет");
    std::string answer;
    if (!Execute(Command::DailyReport, std::to_string(ReportKind), answer))
        return false;
    const auto f = Fields(answer);
    // A number in the first field is taken as proof of the report; Result stays untouched until
    // then. Amounts missing after it read as 0.
    if (f.empty() || core::Trim(f[0]) == "F" || !core::TryStrToInt(core::Trim(f[0])))
        return Fail("Фискалното устройство не отпечата дневния финансов отчет");
    Result.Closure = Int(f, 0);
    Result.FiscalMemoryTotal = Number(f, 1, true);
    Result.TaxA = Number(f, 2, true);
    Result.TaxB = Number(f, 3, true);
    Result.TaxC = Number(f, 4, true);
    Result.TaxD = Number(f, 5, true);
    return true;
}

bool SerialFiscalPrinter::PrintFiscMemByDatesShort(const std::string& FromDate,
                                                   const std::string& ToDate) {
    const std::string from = FiscalProtocolDate(FromDate), to = FiscalProtocolDate(ToDate);
    if (from.empty() || to.empty())
        return Fail("Невалиден период на отчета: " + FromDate + " - " + ToDate);
    std::string answer;
    return Execute(Command::FiscalMemoryShortByDates, from + "," + to, answer);
}

bool SerialFiscalPrinter::CheckFiscalCloseStatus(bool AskForCurrentAmount,
                                                 FiscalReceiptStatus& Status) {
    std::string answer;
    if (!Execute(Command::TransactionStatus, AskForCurrentAmount ? "T" : "", answer))
        return false;
    const auto f = Fields(answer);
    // The first three fields are required; a missing fourth leaves Tender at 0.
    if (f.size() < 3)
        return Fail("Непълен отговор на фискалното устройство: \"" + answer + "\"");
    Status.Open = Int(f, 0) != 0 ? 1 : 0;
    // The -1 comes from the status bytes Execute has just stored, not from the answer's text, and
    // only when the answer reports no open receipt.
    if (Status.Open == 0 && NonFiscalReceiptOpen(status_))
        Status.Open = -1;
    Status.Items = Int(f, 1);
    Status.Amount = Number(f, 2, true);
    Status.Tender = Number(f, 3, true);
    return true;
}

} // namespace device
