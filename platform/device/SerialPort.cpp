// The serial port on termios.
#include "platform/device/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

namespace device {

namespace {

using Clock = std::chrono::steady_clock;

// Opens, configures, writes and reads a serial port through termios, and can hand arriving bytes
// to the main thread. Open checks the settings, has ApplyLineSettings fill a raw termios, and
// keeps the descriptor only once the device has accepted it. The descriptor is non-blocking, so
// Write and Read wait in poll against a deadline. StartReceiving gives reading to a background
// thread that gathers bytes in a shared Receiver and queues Deliver for the main thread.
// StopReceiving joins that thread, and Close does so before it closes the descriptor.
constexpr std::size_t kMaxPathLength = 4095;

// B0 stands for "not supported" here. To termios it is a real value that asks for a hang-up, so
// callers must test for it before they set a speed.
speed_t SpeedOf(int baud) {
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B0;
    }
}

std::string Reason(int err) {
    switch (err) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
        return "няма такова устройство";
    case EACCES:
    case EPERM:
        return "няма права за достъп";
    case EBUSY:
        return "портът е зает";
    case ENOTTY:
    case EISDIR:
    case EINVAL:
        return "устройството не е сериен порт";
    default:
        return "системна грешка " + std::to_string(err);
    }
}

// Throws, so a caller that already holds a descriptor has to close it first.
[[noreturn]] void FailOpen(const std::string& path, const std::string& reason) {
    throw core::Error("Серийният порт " + path + " не може да бъде отворен: " + reason + ".");
}

// The result can be shorter than n, even empty: 'A', NUL, 'B' gives "AB" when discard is set.
// Callers go by the size of the result, not by the count read.
std::string DropNuls(const char* data, std::size_t n, bool discard) {
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!discard || data[i] != '\0')
            out.push_back(data[i]);
    return out;
}

// Never negative, because poll takes a negative timeout as an endless wait. Fractions are cut, so
// 0.4 ms left counts as 0.
int Remaining(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

int ClampTimeout(int ms) {
    return ms < 0 ? 0 : (ms > kMaxTimeoutMs ? kMaxTimeoutMs : ms);
}

} // namespace

std::string DevicePathOfPortName(std::string_view port) {
    const std::string t = core::Trim(std::string(port));
    if (t.empty())
        return kDefaultDevicePath;
    // Four to six characters leave one to three digits after COM, which also keeps std::stoi below
    // from overflowing.
    if (t.size() > 3 && t.size() <= 6 && core::UpperCase(t.substr(0, 3)) == "COM") {
        const std::string digits = t.substr(3);
        // A leading zero disqualifies the number, so "COM01" is not mapped and comes back as it
        // stands.
        bool allDigits = digits[0] != '0';
        for (char c : digits)
            allDigits = allDigits && c >= '0' && c <= '9';
        if (allDigits) {
            const int n = std::stoi(digits);
            // COM ports count from 1 and ttyS devices from 0: COM3 gives /dev/ttyS2. COM257 falls
            // through and is returned as text, which Open refuses because it does not start with a
            // slash.
            if (n >= 1 && n <= 256)
                return "/dev/ttyS" + std::to_string(n - 1);
        }
    }
    return t;
}

std::string ScaleDevicePath(const core::SettingsStore& store) {
    return DevicePathOfPortName(store.ReadString(kDeviceSettingsKey, kScalePortValue).value_or(""));
}

bool ApplyLineSettings(const SerialSettings& settings, termios& tio) {
    const speed_t speed = SpeedOf(settings.BaudRate);
    // Checked before tio is touched, so a false here leaves it unchanged. The bounds also keep the
    // index into kSizes valid.
    if (speed == B0 || settings.DataBits < 5 || settings.DataBits > 8 ||
        (settings.StopBits != 1 && settings.StopBits != 2))
        return false;
    // With these off, carriage returns, XON/XOFF characters and bytes above 7Fh reach the reader
    // unaltered.
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF | IXANY | INPCK);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // CSIZE is a mask of several bits, so the old size must be cleared before the new one is or-ed
    // in; otherwise the two would mix.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    // 8 data bits pick index 3, CS8. CLOCAL ignores the carrier line and CREAD turns the receiver
    // on.
    tio.c_cflag |= kSizes[settings.DataBits - 5] | CLOCAL | CREAD;
    if (settings.ParityBits != Parity::None) {
        tio.c_cflag |= PARENB;
        if (settings.ParityBits == Parity::Odd)
            tio.c_cflag |= PARODD;
        // With PARMRK off, a character with a parity error is read as NUL unless IGNPAR is set in
        // tio, so DiscardNull then drops it.
        tio.c_iflag |= INPCK;
    }
    if (settings.StopBits == 2)
        tio.c_cflag |= CSTOPB;
    // Both zero make read return at once with whatever is there; all waiting is left to poll.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return ::cfsetispeed(&tio, speed) == 0 && ::cfsetospeed(&tio, speed) == 0;
}

// The background reader's state, shared with the work it queues for the main thread.
struct SerialPort::Receiver {
    // Borrowed from the SerialPort, which closes it after the thread has been joined. Only the
    // wake pipe belongs to this struct.
    int fd = -1;
    int wake[2] = {-1, -1};
    bool discardNull = true;
    std::function<void(const std::string&)> onReceive; // main thread only
    std::atomic<bool> alive{true};
    std::atomic<bool> ended{false};
    // Guards pending, queued and stop, which both threads use.
    std::mutex m;
    std::condition_variable cv;
    std::string pending;
    // True while a Deliver is waiting in the application's queue, so a burst of reads adds to one
    // batch instead of queuing one call per read.
    bool queued = false;
    bool stop = false;
    std::thread thread;

    ~Receiver() {
        for (int f : wake)
            if (f >= 0)
                ::close(f);
    }

    static void Deliver(const std::weak_ptr<Receiver>& weak) {
        // The lock keeps the Receiver alive through the callback, so onReceive may itself call
        // Close or StopReceiving.
        const std::shared_ptr<Receiver> r = weak.lock();
        if (!r || !r->alive)
            return;
        std::string data;
        {
            std::lock_guard lock(r->m);
            // Batch and flag change under one lock: bytes that arrive later find queued false and
            // queue a new delivery. The callback runs after the lock is released, so it does not
            // hold up the reader.
            data.swap(r->pending);
            r->queued = false;
        }
        r->cv.notify_all();
        if (!data.empty() && r->onReceive)
            r->onReceive(data);
    }

    void Run(std::weak_ptr<Receiver> self) {
        char buf[4096];
        for (;;) {
            std::size_t room;
            {
                std::unique_lock lock(m);
                cv.wait(lock, [&] { return stop || pending.size() < kMaxTransfer; });
                if (stop)
                    break;
                // Only this thread adds to pending, so the room can grow but not shrink before the
                // append below. With 65,000 bytes waiting, at most 536 more are read.
                room = kMaxTransfer - pending.size();
            }
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
            const int rc = ::poll(fds, 2, -1);
            if (rc < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            // Looked at before the device, so a stop request wins even when input is waiting.
            if (fds[1].revents != 0)
                break;
            if ((fds[0].revents & POLLIN) == 0) {
                if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))
                    break; // the device is gone
                continue;
            }
            const ssize_t n = ::read(fd, buf, room < sizeof buf ? room : sizeof buf);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                break;
            }
            if (n == 0)
                break;
            std::string got = DropNuls(buf, static_cast<std::size_t>(n), discardNull);
            if (got.empty())
                continue;
            bool queue = false;
            {
                std::lock_guard lock(m);
                pending += got;
                queue = !queued;
                queued = true;
            }
            // Queued outside the lock, and with a weak pointer, so work left in the queue does not
            // keep a stopped Receiver alive.
            if (queue)
                ui::App().QueueFromThread([self] { Deliver(self); });
        }
        ended = true;
    }
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
    Close();
}

void SerialPort::Open(const SerialSettings& settings) {
    const std::string& path = settings.DevicePath;
    if (path.empty() || path.size() > kMaxPathLength || path.find('\0') != std::string::npos ||
        path[0] != '/')
        throw core::Error("Невалиден път до сериен порт: \"" + core::Copy(path, 1, 100) + "\".");
    if (SpeedOf(settings.BaudRate) == B0)
        FailOpen(path, "неподдържана скорост " + std::to_string(settings.BaudRate));
    if (settings.DataBits < 5 || settings.DataBits > 8)
        FailOpen(path, "неподдържан брой битове за данни " + std::to_string(settings.DataBits));
    if (settings.StopBits != 1 && settings.StopBits != 2)
        FailOpen(path, "неподдържан брой стоп битове " + std::to_string(settings.StopBits));
    // Comes after the argument checks: unusable settings leave a port that is already open as it
    // was, while a failure from here on leaves it closed.
    Close();

    // O_NONBLOCK keeps open from waiting for a carrier and keeps later reads and writes from
    // blocking. O_NOCTTY stops the device from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        FailOpen(path, Reason(errno));
    struct stat st {};
    termios tio{};
    // Being a character device is not enough; /dev/null is one too, but tcgetattr fails on it.
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || ::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        FailOpen(path, Reason(ENOTTY));
    }

    if (!ApplyLineSettings(settings, tio)) {
        ::close(fd);
        FailOpen(path, "настройките на порта не се приемат");
    }
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        FailOpen(path, "настройките на порта не се приемат (" + Reason(err) + ")");
    }
    ::tcflush(fd, TCIOFLUSH);

    // A pseudo-terminal or an adapter without modem lines refuses these; the data still flow.
    int dtr = TIOCM_DTR, rts = TIOCM_RTS;
    const bool dtrSet = ::ioctl(fd, settings.Dtr ? TIOCMBIS : TIOCMBIC, &dtr) == 0;
    const bool rtsSet = ::ioctl(fd, settings.Rts ? TIOCMBIS : TIOCMBIC, &rts) == 0;

    // Set only after every step that can fail, so an open fd_ always has its settings applied.
    fd_ = fd;
    settings_ = settings;
    modemLinesSet_ = dtrSet && rtsSet;
}

bool SerialPort::IsOpen() const {
    return fd_ >= 0;
}

void SerialPort::Close() {
    // The reader must be gone before the descriptor is closed, or it could poll a number that the
    // system has since given to another file.
    StopReceiving();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    modemLinesSet_ = false;
}

void SerialPort::CheckOpen(const char* what) const {
    if (fd_ < 0)
        throw core::Error(std::string("Серийният порт не е отворен (") + what + ").");
}

void SerialPort::Write(std::string_view bytes, int timeoutMs) {
    CheckOpen("запис");
    if (bytes.size() > kMaxTransfer)
        throw core::Error("Твърде дълъг запис към серийния порт: " + std::to_string(bytes.size()) +
                          " байта.");
    const auto deadline = Clock::now() + std::chrono::milliseconds(ClampTimeout(timeoutMs));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            throw core::Error("Грешка при запис към серийния порт " + settings_.DevicePath + ": " +
                              Reason(errno) + ".");
        const int left = Remaining(deadline);
        pollfd p{fd_, POLLOUT, 0};
        // The deadline is tested only after a write made no progress, so a timeout of 0 still gets
        // one attempt. When this throws, the first done bytes have already been handed to the
        // device.
        if (left == 0 || (::poll(&p, 1, left) == 0 && Remaining(deadline) == 0))
            throw core::Error("Изтече времето за запис към серийния порт " + settings_.DevicePath +
                              ".");
    }
}

std::string SerialPort::Read(std::size_t maxBytes, int timeoutMs) {
    CheckOpen("четене");
    // Two readers would each take part of the same input.
    if (Receiving())
        throw core::Error("Серийният порт се чете във фонов режим.");
    if (maxBytes > kMaxTransfer)
        maxBytes = kMaxTransfer;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ClampTimeout(timeoutMs));
    std::string out;
    char buf[4096];
    // Input that held nothing but dropped NULs leaves out empty, so the wait goes on until the
    // deadline.
    while (out.empty() && maxBytes > 0) {
        pollfd p{fd_, POLLIN, 0};
        const int rc = ::poll(&p, 1, Remaining(deadline));
        if (rc < 0 && errno != EINTR)
            throw core::Error("Грешка при четене от серийния порт " + settings_.DevicePath + ": " +
                              Reason(errno) + ".");
        if (rc > 0 && (p.revents & POLLIN)) {
            // Takes everything waiting, up to maxBytes.
            for (;;) {
                // Counts kept bytes only. With maxBytes 10 and 3 NULs dropped from the first 10,
                // up to 3 more are read.
                const std::size_t want = maxBytes - out.size();
                const ssize_t n = ::read(fd_, buf, want < sizeof buf ? want : sizeof buf);
                if (n <= 0)
                    break;
                out += DropNuls(buf, static_cast<std::size_t>(n), settings_.DiscardNull);
                if (out.size() >= maxBytes)
                    break;
            }
        } else if (rc > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            // Reached only when no input is waiting, so bytes that came before a hang-up are
            // returned first.
            throw core::Error("Серийният порт " + settings_.DevicePath + " е прекъснат.");
        }
        if (Remaining(deadline) == 0)
            break;
    }
    return out;
}

void SerialPort::Purge() {
    CheckOpen("изчистване");
    ::tcflush(fd_, TCIOFLUSH);
}

void SerialPort::StartReceiving(std::function<void(const std::string&)> onReceive) {
    CheckOpen("приемане");
    StopReceiving();
    auto r = std::make_shared<Receiver>();
    if (::pipe2(r->wake, O_CLOEXEC | O_NONBLOCK) != 0)
        throw core::Error("Приемането от серийния порт не може да започне: " + Reason(errno) + ".");
    r->fd = fd_;
    r->discardNull = settings_.DiscardNull;
    r->onReceive = std::move(onReceive);
    std::weak_ptr<Receiver> weak = r;
    // The thread gets a plain pointer and a weak one, not ownership; otherwise the last release
    // could happen on the thread itself, which cannot join itself. StopReceiving joins before it
    // lets go.
    r->thread = std::thread([raw = r.get(), weak] { raw->Run(weak); });
    receiver_ = std::move(r);
}

void SerialPort::StopReceiving() {
    if (!receiver_)
        return;
    std::shared_ptr<Receiver> r = std::move(receiver_);
    // Makes a delivery already in the queue return without calling onReceive.
    r->alive = false;
    {
        // Set under the lock so that the reader cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(r->m);
        r->stop = true;
    }
    r->cv.notify_all();
    const char b = 1;
    // The reader may be waiting in the condition variable or in poll. The notification ends the
    // first wait, this byte the second.
    [[maybe_unused]] const ssize_t n = ::write(r->wake[1], &b, 1);
    if (r->thread.joinable())
        r->thread.join();
}

bool SerialPort::Receiving() const {
    // Also false once the reader has ended by itself, for example on a hang-up; Read is then
    // allowed again.
    return receiver_ && !receiver_->ended;
}

} // namespace device
