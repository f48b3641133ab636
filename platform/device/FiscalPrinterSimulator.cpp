// The simulated fiscal printer: a thread on the master side of a pseudo-terminal.
#include "platform/device/FiscalPrinterSimulator.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace device {

using namespace fiscal;

namespace {

// Answers the fiscal protocol from the master side of a pseudo-terminal, so that a port opened on
// DevicePath() talks to it as to a device. On its own thread Run cuts the incoming bytes into
// frames, Handle decides on silence, refusals, repeats and delays, and Execute changes the receipt
// and the counters. The thread and the public methods share one State under its mutex, which is
// released before bytes are sent. A fault has to be arranged before the command it should hit
// arrives.
constexpr StatusBytes kIdle = {0x80, 0x80, 0x80, 0x80, 0x86, 0x9A};

// A planned refusal. Left counts matching commands down and is given from 1: with 3, two commands
// pass and the third is refused with the given status bit. PaperStaysOut leaves the printer
// without paper afterwards as well.
struct Injection {
    std::uint8_t Cmd;
    int Left;
    int Byte, Bit;
    bool PaperStaysOut = false;
};

constexpr std::string_view kPaymentTypes = "PNCDIJKL";

std::string Utf8(const std::string& raw) {
    try {
        return core::Cp1251ToUtf8(raw);
    } catch (const core::Error&) {
        // Text that does not decode is logged as it came, and the exception does not escape into
        // the simulator's thread.
        return raw;
    }
}

std::optional<double> Num(const std::string& s) {
    return core::TryStrToFloat(core::Trim(s), core::DotFormatSettings());
}

std::string Stotinki(double v) {
    // Answers carry whole hundredths. Rounding matters: 0.29 * 100 is slightly below 29 in a
    // double, and cutting it off would give 28.
    return std::to_string(std::llround(v * 100));
}

bool SixDigits(const std::string& s) {
    return s.size() == 6 && s.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

struct FiscalPrinterSimulator::State {
    int master = -1;
    int slave = -1;
    std::string path;
    std::string password;
    // Atomic because the loops of the thread read it without taking the mutex.
    std::atomic<bool> stop{false};
    std::thread thread;

    // Guards the members declared below. The descriptors, path and password above are set before
    // the thread starts and do not change while it runs.
    mutable std::mutex m;
    int nak = 0;
    int busyMs = 0;
    bool silent = false;
    std::vector<Injection> injections;
    std::vector<SimulatedFrame> frames;
    std::vector<SimulatedCommand> commands;
    std::vector<SimulatedSale> sales;
    std::vector<SimulatedPayment> payments;
    SimulatedReceipt receipt;
    bool paperOut = false;
    int closures = 0;
    int fiscalReceipts = 0;
    // Counts cancelled receipts too, so it can run ahead of fiscalReceipts.
    int allReceipts = 0;
    // The last command carried out and its full answer, kept so that a repeated request can be
    // answered without executing it again.
    bool lastKnown = false;
    std::uint8_t lastSeq = 0, lastCmd = 0;
    std::string lastAnswer;

    // The master is non-blocking, so a write may take only part of the bytes or none; the rest is
    // tried again after a millisecond. Stopping or another error drops what is left.
    void Send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size() && !stop) {
            const ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Worked out from the receipt and the paper each time, so the reported bits cannot drift from
    // the state.
    StatusBytes Status() const {
        StatusBytes s = kIdle;
        if (receipt.Open)
            s[2] |= 1u << bits::kFiscalOpen;
        if (paperOut)
            s[2] |= 1u << bits::kPaperEnd;
        return s;
    }

    // Each specific error also raises a general one: bytes 0 to 3 raise it in byte 0, bytes 4 and
    // 5 in byte 4. So paper end in byte 2 sets a bit in byte 0 too.
    static StatusBytes WithError(StatusBytes s, int byte, int bit) {
        s[static_cast<std::size_t>(byte)] |= static_cast<std::uint8_t>(1u << bit);
        if (byte >= 4)
            s[4] |= 1u << bits::kFmGeneralError;
        else
            s[0] |= 1u << bits::kGeneralError;
        return s;
    }

    // Carries out one command; the answer's data and status.
    std::pair<std::string, StatusBytes> Execute(std::uint8_t cmd, const std::string& data) {
        // Planned refusals come before any other check and leave the receipt untouched. Those
        // ahead of the one that fires count this command as well; those behind it do not, because
        // the loop ends there.
        for (auto it = injections.begin(); it != injections.end(); ++it)
            if (it->Cmd == cmd && --it->Left == 0) {
                paperOut = paperOut || it->PaperStaysOut;
                // Taken after paperOut is updated, so the answer already shows it, and before
                // erase, which invalidates the iterator.
                const StatusBytes s = WithError(Status(), it->Byte, it->Bit);
                injections.erase(it);
                return {"", s};
            }
        // The two status queries still work without paper, so that a caller can find out why the
        // other commands are refused.
        const bool statusOnly = cmd == static_cast<std::uint8_t>(Command::Status) ||
                                cmd == static_cast<std::uint8_t>(Command::TransactionStatus);
        if (paperOut && !statusOnly)
            return {"", WithError(Status(), 2, bits::kPaperEnd)};
        const auto refuse = [this](int bit, int byte = 1) {
            return std::pair<std::string, StatusBytes>{"", WithError(Status(), byte, bit)};
        };
        const auto syntax = [&] { return refuse(bits::kSyntaxError, 0); };
        const auto ok = [this](std::string answer) {
            return std::pair<std::string, StatusBytes>{std::move(answer), Status()};
        };
        switch (static_cast<Command>(cmd)) {
        case Command::OpenFiscalReceipt: {
            const auto f = core::Split(data, ',');
            if (f.size() < 3)
                return syntax();
            if (receipt.Open || f[1] != password)
                return refuse(bits::kNotPermitted);
            // The old receipt is cleared here and not on closing, so Receipt() still shows the
            // last one after it is closed.
            receipt = {true, 0, 0, 0};
            // These are the numbers the receipt will get; the counters themselves move only when
            // it is closed.
            return ok(std::to_string(allReceipts + 1) + "," + std::to_string(fiscalReceipts + 1));
        }
        case Command::Sale: {
            // Once something is paid, no further sale is accepted.
            if (!receipt.Open || receipt.Paid > 0)
                return refuse(bits::kNotPermitted);
            const auto tab = data.find('\t');
            // There must be at least one character after the tab, the tax letter read next.
            if (tab == std::string::npos || tab + 2 > data.size())
                return syntax();
            const char tax = data[tab + 1];
            if (!(tax >= 'A' && tax <= 'D'))
                return syntax();
            std::string rest = data.substr(tab + 2);
            double percent = 0;
            // Taken apart from the end: percent after the comma, then quantity after the star, and
            // what remains is the price. For B1.50*2,-10 that gives -10, 2 and 1.50, a sale of
            // 2.70. Without these parts the percent is 0 and the quantity 1.
            if (const auto comma = rest.find(','); comma != std::string::npos) {
                const auto p = Num(rest.substr(comma + 1));
                if (!p)
                    return syntax();
                percent = *p;
                rest.erase(comma);
            }
            double qty = 1;
            if (const auto star = rest.find('*'); star != std::string::npos) {
                const auto q = Num(rest.substr(star + 1));
                if (!q)
                    return syntax();
                qty = *q;
                rest.erase(star);
            }
            const auto price = Num(rest);
            if (!price)
                return syntax();
            ++receipt.Items;
            // Each sale is rounded to hundredths before it is added, so the total is the sum of
            // the rounded lines.
            receipt.Amount += std::round(*price * qty * (1 + percent / 100) * 100) / 100;
            const std::string groups[] = {"А", "Б", "В", "Г"};
            sales.push_back({Utf8(data.substr(0, tab)), groups[tax - 'A'], *price, qty});
            return ok("P," + std::to_string(receipt.Items));
        }
        case Command::Total: {
            if (!receipt.Open || receipt.Items == 0)
                return refuse(bits::kNotPermitted);
            const auto tab = data.find('\t');
            if (tab == std::string::npos)
                return syntax();
            const std::string pay = data.substr(tab + 1);
            // With nothing after the tab the payment is in cash, and without an amount it covers
            // all that is still due.
            const char type = pay.empty() ? 'P' : pay[0];
            if (kPaymentTypes.find(type) == std::string_view::npos)
                return syntax();
            double amount = receipt.Amount - receipt.Paid;
            if (pay.size() > 1) {
                const auto a = Num(pay.substr(1));
                if (!a || *a < 0)
                    return syntax();
                amount = *a;
            }
            receipt.Paid += amount;
            payments.push_back({type, amount});
            const double rest = receipt.Amount - receipt.Paid;
            // D reports what is still due and R the change. On a receipt of 10.00, paying 4.00
            // answers D600 and then paying 10.00 answers R400. Half a hundredth of tolerance keeps
            // rounding noise in the doubles from counting as a debt.
            return ok(rest > 0.005 ? "D" + Stotinki(rest) : "R" + Stotinki(-rest));
        }
        case Command::FiscalText:
            if (!receipt.Open)
                return refuse(bits::kNotPermitted);
            return ok("");
        case Command::CloseFiscalReceipt:
            // The same tolerance as in Total, so a receipt reported there as paid can also be
            // closed.
            if (!receipt.Open || receipt.Paid + 0.005 < receipt.Amount)
                return refuse(bits::kNotPermitted);
            receipt.Open = false;
            ++fiscalReceipts;
            ++allReceipts;
            return ok(std::to_string(allReceipts) + "," + std::to_string(fiscalReceipts));
        case Command::CancelFiscalReceipt:
            // A receipt can be cancelled only before its first payment. It then uses up a general
            // number but no fiscal one.
            if (!receipt.Open || receipt.Paid > 0)
                return refuse(bits::kNotPermitted);
            receipt = {};
            ++allReceipts;
            return ok("");
        case Command::DailyReport: {
            if (data.empty() || (data[0] != '0' && data[0] != '2'))
                return syntax();
            if (receipt.Open)
                return refuse(bits::kNotPermitted);
            // Only kind 0 counts as a closure, and it does so before answering: the first such
            // report answers 1, and a kind 2 report after it answers 1 again.
            if (data[0] == '0')
                ++closures;
            return ok(std::to_string(closures) + ",0,0,0,0,0");
        }
        case Command::Status:
            return ok("");
        case Command::TransactionStatus: {
            std::string a = std::string(receipt.Open ? "1" : "0") + "," +
                            std::to_string(receipt.Items) + "," + Stotinki(receipt.Amount);
            // With T the paid sum is added at the end: an open receipt with two sales for 2.70 and
            // nothing paid answers 1,2,270,0.
            if (data == "T")
                a += "," + Stotinki(receipt.Paid);
            return ok(a);
        }
        case Command::FiscalMemoryShortByDates: {
            const auto f = core::Split(data, ',');
            if (f.size() != 2 || !SixDigits(f[0]) || !SixDigits(f[1]))
                return syntax();
            return ok("");
        }
        }
        // Reached by command codes that have no case above.
        return refuse(bits::kInvalidCommand, 0);
    }

    void Handle(const std::string& bytes, ParseResult r, const Frame& f) {
        std::unique_lock<std::mutex> lock(m);
        frames.push_back({bytes, r == ParseResult::Ok});
        // The frame is logged but gets no answer at all, so the sender runs into its timeout.
        if (silent)
            return;
        // A damaged frame is refused without using up the planned count. A refused request is not
        // remembered as the last one, so its repeat is carried out as new.
        if (r != ParseResult::Ok || nak > 0) {
            if (r == ParseResult::Ok)
                --nak;
            lock.unlock();
            Send(std::string(1, kNak));
            return;
        }
        // The same number and command mean that the sender missed the answer. Sending the stored
        // one again keeps a sale from being entered twice; the data is not compared, and the
        // repeat is not logged as a command.
        if (lastKnown && f.Seq == lastSeq && f.Cmd == lastCmd) {
            const std::string again = lastAnswer;
            lock.unlock();
            Send(again);
            return;
        }
        // Taken and cleared under the lock, so the delay applies to one command only. The lock is
        // free during the wait, and the command is logged and carried out only after it.
        const int busy = busyMs;
        busyMs = 0;
        if (busy > 0) {
            lock.unlock();
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(busy);
            while (std::chrono::steady_clock::now() < end && !stop) {
                Send(std::string(1, kSyn));
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            }
            lock.lock();
        }
        commands.push_back({f.Seq, f.Cmd, Utf8(f.Data)});
        const auto [data, status] = Execute(f.Cmd, f.Data);
        lastKnown = true;
        lastSeq = f.Seq;
        lastCmd = f.Cmd;
        // Refusals are stored as well, so repeating a refused command gets the same refusal.
        lastAnswer = BuildAnswer(f.Seq, f.Cmd, data, status);
        const std::string answer = lastAnswer;
        lock.unlock();
        Send(answer);
    }

    void Run() {
        std::string buffer;
        while (!stop) {
            pollfd p{master, POLLIN, 0};
            // The short timeout lets the loop notice stop even when nothing arrives.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char chunk[512];
            const ssize_t n = ::read(master, chunk, sizeof chunk);
            if (n <= 0)
                continue;
            buffer.append(chunk, static_cast<std::size_t>(n));
            while (!buffer.empty()) {
                // Bytes ahead of a preamble cannot begin a frame and are dropped one at a time.
                if (buffer[0] != kPreamble) {
                    buffer.erase(0, 1);
                    continue;
                }
                // ParseRequest removes what it has used from the buffer; the difference in length
                // against this copy gives the exact bytes for the log.
                const std::string before = buffer;
                Frame f;
                const ParseResult r = ParseRequest(buffer, f);
                // The rest of the frame has yet to arrive, so the buffer is kept for the next
                // read.
                if (r == ParseResult::Incomplete)
                    break;
                Handle(before.substr(0, before.size() - buffer.size()), r, f);
            }
        }
    }
};

FiscalPrinterSimulator::FiscalPrinterSimulator(std::string operatorPassword)
    : state_(std::make_shared<State>()) {
    State& s = *state_;
    s.password = std::move(operatorPassword);
    s.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (s.master < 0 || ::grantpt(s.master) != 0 || ::unlockpt(s.master) != 0 ||
        ::ptsname_r(s.master, name, sizeof name) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        if (s.master >= 0)
            ::close(s.master);
        throw core::Error("Няма свободен псевдотерминал за симулатора на фискалното устройство");
    }
    s.path = name;
    // Kept open, so that the terminal stays up between the ports that open and close it.
    s.slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode keeps the terminal from echoing bytes or translating them, which would corrupt the
    // frames.
    if (s.slave >= 0) {
        termios tio{};
        if (::tcgetattr(s.slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(s.slave, TCSANOW, &tio);
        }
    }
    ::fcntl(s.master, F_SETFL, ::fcntl(s.master, F_GETFL) | O_NONBLOCK);
    // Started last, when all it reads is in place. The lambda has its own share of the State,
    // which therefore lives as long as the thread needs it.
    s.thread = std::thread([st = state_] { st->Run(); });
}

FiscalPrinterSimulator::~FiscalPrinterSimulator() {
    // The order matters: stop ends the loops, join waits for the thread to leave them, and only
    // then are the descriptors it uses closed.
    state_->stop = true;
    if (state_->thread.joinable())
        state_->thread.join();
    if (state_->slave >= 0)
        ::close(state_->slave);
    ::close(state_->master);
}

const std::string& FiscalPrinterSimulator::DevicePath() const {
    return state_->path;
}

void FiscalPrinterSimulator::NakNext(int count) {
    std::lock_guard<std::mutex> lock(state_->m);
    // Replaces what was left of an earlier count.
    state_->nak = count;
}

void FiscalPrinterSimulator::BusyNext(int ms) {
    std::lock_guard<std::mutex> lock(state_->m);
    state_->busyMs = ms;
}

void FiscalPrinterSimulator::FailCommand(Command command, int byte, int bit, int nth) {
    std::lock_guard<std::mutex> lock(state_->m);
    // Planned refusals add up, unlike the counts for NakNext and BusyNext.
    state_->injections.push_back({static_cast<std::uint8_t>(command), nth, byte, bit});
}

void FiscalPrinterSimulator::SetSilent(bool silent) {
    std::lock_guard<std::mutex> lock(state_->m);
    state_->silent = silent;
}

std::vector<SimulatedFrame> FiscalPrinterSimulator::Frames() const {
    std::lock_guard<std::mutex> lock(state_->m);
    // The copy is made under the lock, so the caller can go through it while the thread logs
    // further frames.
    return state_->frames;
}

void FiscalPrinterSimulator::PaperOutAt(Command command, int nth) {
    std::lock_guard<std::mutex> lock(state_->m);
    // The last value keeps the paper out after this refusal, until SetPaperOut(false).
    state_->injections.push_back(
        {static_cast<std::uint8_t>(command), nth, 2, bits::kPaperEnd, true});
}

void FiscalPrinterSimulator::SetPaperOut(bool out) {
    std::lock_guard<std::mutex> lock(state_->m);
    state_->paperOut = out;
}

std::vector<SimulatedSale> FiscalPrinterSimulator::Sales() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->sales;
}

std::vector<SimulatedPayment> FiscalPrinterSimulator::Payments() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->payments;
}

std::vector<SimulatedCommand> FiscalPrinterSimulator::Commands() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->commands;
}

SimulatedReceipt FiscalPrinterSimulator::Receipt() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->receipt;
}

int FiscalPrinterSimulator::Closures() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->closures;
}

int FiscalPrinterSimulator::FiscalReceipts() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->fiscalReceipts;
}

// Empties the logs only; the receipt, the counters and the planned faults stay, so a test can
// begin a new stretch of checks in mid-receipt.
void FiscalPrinterSimulator::ClearLog() {
    std::lock_guard<std::mutex> lock(state_->m);
    state_->frames.clear();
    state_->commands.clear();
    state_->sales.clear();
    state_->payments.clear();
}

} // namespace device
