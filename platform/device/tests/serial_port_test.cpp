// The serial port over a pseudo-terminal: the line settings, writing, reading and receiving.
#include "platform/device/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"

namespace serial_port_test {

using device::SerialPort;
using device::SerialSettings;

// A pseudo-terminal: the port opens its slave, the test plays the device on the master.
class Pty {
public:
    // The terminal's slave side cannot be opened until grantpt and unlockpt have both succeeded.
    // O_NOCTTY keeps it from becoming the controlling terminal of the test process.
    Pty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        char name[128];
        if (::ptsname_r(master_, name, sizeof name) != 0)
            throw std::runtime_error("no pseudo-terminal name");
        slavePath_ = name;
    }
    ~Pty() { ::close(master_); }
    const std::string& SlavePath() const { return slavePath_; }
    // A write may take only part of the bytes, so the loop goes on from where the last one ended.
    // It blocks while the terminal's buffer is full. A failed ASSERT_GT leaves only this method;
    // the calling test records the failure and runs on.
    void Send(const std::string& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<std::size_t>(n);
        }
    }
    // What the port wrote, waiting at most a second for `count` bytes.
    std::string Receive(std::size_t count) const {
        std::string out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // The short poll lets the deadline be checked again when nothing comes. On a time-out the
        // result is shorter than count, and as one read takes up to 256 bytes it can also be
        // longer, so surplus output shows up in the caller's comparison.
        while (out.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char buf[256];
                const ssize_t n = ::read(master_, buf, sizeof buf);
                if (n > 0)
                    out.append(buf, static_cast<std::size_t>(n));
            }
        }
        return out;
    }

private:
    int master_ = -1;
    std::string slavePath_;
};

// Only the path is set; everything else keeps its default. The first test depends on that, since
// it checks the defaults themselves.
SerialSettings On(const Pty& pty) {
    SerialSettings s;
    s.DevicePath = pty.SlavePath();
    return s;
}

// Pumps the main thread's queue until `want` characters arrived or five seconds passed.
std::string Pump(ui::TestDriver& driver, const std::string& got, std::size_t want) {
    // The receiving callback extends the caller's string while messages are processed here, which
    // is why got is a reference: a copy would never grow and the loop would run its full five
    // seconds. After a time-out the text so far is returned, and the caller's comparison fails.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.size() < want && std::chrono::steady_clock::now() < end) {
        ui::App().WaitForWork(50);
        driver.ProcessMessages();
    }
    return got;
}

TEST(SerialPortTest, OpensAt9600EightNoneOneWithoutFlowControlInRawMode) {
    Pty pty;
    SerialPort port;
    port.Open(On(pty));
    ASSERT_TRUE(port.IsOpen());

    // The settings as the line discipline holds them, seen through a second descriptor.
    const int fd = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(::tcgetattr(fd, &tio), 0);
    EXPECT_EQ(::cfgetispeed(&tio), B9600);
    EXPECT_EQ(::cfgetospeed(&tio), B9600);
    // CSIZE is a mask of several bits holding one value, so it is compared with CS8 as a whole;
    // testing for a non-zero result would accept other sizes too.
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
    EXPECT_NE(tio.c_cflag & CREAD, 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    // With ICANON off, bytes are readable without waiting for a line end; with ECHO off, the
    // device does not get its own bytes back; with ISIG off, a received control character such as
    // 0x03 raises no signal.
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);

    // DTR on and RTS off, where the device has modem lines. A pseudo-terminal has none: the
    // port then says so instead of claiming them set.
    int lines = 0;
    if (::ioctl(fd, TIOCMGET, &lines) == 0) {
        EXPECT_TRUE(port.ModemLinesSet());
        EXPECT_NE(lines & TIOCM_DTR, 0);
        EXPECT_EQ(lines & TIOCM_RTS, 0);
    } else {
        EXPECT_FALSE(port.ModemLinesSet());
    }
    ::close(fd);
}

TEST(SerialPortTest, OtherLineSettingsReachTheDevice) {
    // A pseudo-terminal keeps the speed and the stop bits but forces 8 data bits without
    // parity, so those are checked on the line settings themselves below.
    Pty pty;
    // Both values differ from the defaults, so an Open that ignored the settings would fail here.
    SerialSettings s = On(pty);
    s.BaudRate = 115200;
    s.StopBits = 2;
    SerialPort port;
    port.Open(s);
    const int fd = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    EXPECT_EQ(::cfgetospeed(&tio), B115200);
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
}

// ApplyLineSettings works on a plain termios structure, so these rows need no terminal and can
// cover the sizes and parities that a pseudo-terminal does not keep.
TEST(SerialPortTest, LineSettingsTable) {
    const struct {
        int baud, bits;
        device::Parity parity;
        int stop;
        bool ok;
        speed_t speed;
        tcflag_t size, parityBits;
        bool twoStops;
    } cases[] = {
        {9600, 8, device::Parity::None, 1, true, B9600, CS8, 0, false},
        {2400, 7, device::Parity::Even, 1, true, B2400, CS7, PARENB, false},
        {19200, 7, device::Parity::Odd, 2, true, B19200, CS7, PARENB | PARODD, true},
        {1200, 5, device::Parity::None, 2, true, B1200, CS5, 0, true},
        {9601, 8, device::Parity::None, 1, false, B0, 0, 0, false},
        {9600, 9, device::Parity::None, 1, false, B0, 0, 0, false},
        {9600, 4, device::Parity::None, 1, false, B0, 0, 0, false},
        {9600, 8, device::Parity::None, 3, false, B0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SerialSettings s;
        s.BaudRate = c.baud;
        s.DataBits = c.bits;
        s.ParityBits = c.parity;
        s.StopBits = c.stop;
        termios tio{};
        // The starting flags make clearing as visible as setting. In the 2400/7/Even row CS6 must
        // give way to CS7, CSTOPB must go, and PARODD must be cleared while PARENB stays, or the
        // parity would be odd.
        tio.c_cflag = CRTSCTS | PARENB | PARODD | CSTOPB | CS6; // what a previous user left
        tio.c_iflag = IXON | IXOFF | ICRNL;
        tio.c_lflag = ICANON | ECHO;
        ASSERT_EQ(device::ApplyLineSettings(s, tio), c.ok) << c.baud << " " << c.bits;
        // For a refused row only the result counts; its B0 and zero columns are fillers that are
        // never compared.
        if (!c.ok)
            continue;
        EXPECT_EQ(::cfgetospeed(&tio), c.speed);
        EXPECT_EQ(::cfgetispeed(&tio), c.speed);
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD), c.parityBits);
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStops);
        EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), 0u);
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
    }
}

TEST(SerialPortTest, ReceivedCharactersReachTheMainThreadIntactWithoutNuls) {
    ui::TestDriver driver;
    Pty pty;
    SerialPort port;
    port.Open(On(pty));
    std::string got;
    std::vector<std::thread::id> threads;
    // The callback only records its thread; the ids are compared after pumping, when this thread
    // is known to be the one that ran the message loop.
    port.StartReceiving([&](const std::string& chunk) {
        got += chunk;
        threads.push_back(std::this_thread::get_id());
    });
    // The explicit length keeps the embedded NULs; without it the string would end after "ST,". Of
    // the 17 bytes three are NULs, which leaves the 14 characters waited for below.
    pty.Send(std::string("ST,\0GS,  12.5\0\0kg", 17));
    EXPECT_EQ(Pump(driver, got, 14), "ST,GS,  12.5kg");
    ASSERT_FALSE(threads.empty());
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());

    // After closing nothing more is delivered, even what was queued.
    pty.Send("late");
    // The pause gives the port time to take in "late" while nothing is pumped, so that Close has
    // undelivered text to drop. ProcessMessages afterwards would deliver it if it were still
    // queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    port.Close();
    driver.ProcessMessages();
    EXPECT_EQ(got, "ST,GS,  12.5kg");
}

TEST(SerialPortTest, ABackloggedMainThreadLosesNothing) {
    // More than the receive queue holds, sent while the main thread does not pump: the reader
    // stops reading until the queue drains, and everything arrives in order.
    ui::TestDriver driver;
    Pty pty;
    SerialPort port;
    port.Open(On(pty));
    std::string got;
    port.StartReceiving([&](const std::string& chunk) { got += chunk; });
    std::string sent;
    // Running numbers make each stretch of the text distinct, so a lost, repeated or swapped chunk
    // changes the content and not merely the length.
    for (std::size_t i = 0; sent.size() < device::kMaxTransfer * 2; ++i)
        sent += std::to_string(i) + ";";
    // Sending needs its own thread: once the port stops reading, the terminal's buffer fills and
    // Send blocks until this thread pumps.
    std::thread writer([&] { pty.Send(sent); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Pumping comes before the join, because joining first could wait forever for a writer that is
    // blocked on a full buffer.
    Pump(driver, got, sent.size());
    writer.join();
    // Collects what is left if the first call timed out before the writer was done; when all has
    // arrived it returns at once.
    Pump(driver, got, sent.size());
    EXPECT_EQ(got.size(), sent.size());
    // Compared as a bool so that a failure does not print both long texts.
    EXPECT_TRUE(got == sent);
}

TEST(SerialPortTest, WritesAndReadsWithATimeout) {
    Pty pty;
    SerialSettings s = On(pty);
    SerialPort port;
    port.Open(s);
    // These are 8 bytes: 0x02, five letters, the line feed and 0x03. Had the terminal turned "\n"
    // into "\r\n", 9 would arrive and the comparison would fail.
    port.Write("\x02PRINT\n\x03");
    EXPECT_EQ(pty.Receive(8), "\x02PRINT\n\x03"); // no output translation

    // A time-out is an empty result, not an exception.
    EXPECT_EQ(port.Read(16, 30), ""); // nothing came in time
    // Of the five bytes the NUL is dropped, while "\r\n" must come through unchanged, which gives
    // four characters.
    pty.Send(std::string("A\0B\r\n", 5));
    EXPECT_EQ(port.Read(16, 1000), "AB\r\n");
    pty.Send("0123456789");
    // Lets all ten digits arrive first, so that the two reads split them 4 and 6 and do not depend
    // on timing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(port.Read(4, 1000), "0123"); // at most maxBytes; the rest waits
    EXPECT_EQ(port.Read(100, 1000), "456789");

    port.Close();
    // The changed setting is passed in by a new Open. The terminal outlives the port's Close,
    // since the test still holds its master side.
    s.DiscardNull = false; // a protocol that needs NULs keeps them
    port.Open(s);
    pty.Send(std::string("A\0B", 3));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(port.Read(16, 1000), std::string("A\0B", 3));

    port.StartReceiving([](const std::string&) {});
    // Read is refused while a receiver is installed and works again once it is stopped. A time-out
    // of 0 then returns at once with nothing.
    EXPECT_THROW(port.Read(1, 0), core::Error);
    port.StopReceiving();
    EXPECT_EQ(port.Read(1, 0), "");
}

TEST(SerialPortTest, ClosedOrOversizedUseIsRefused) {
    SerialPort port;
    EXPECT_THROW(port.Write("x"), core::Error);
    EXPECT_THROW(port.Read(1, 0), core::Error);
    EXPECT_THROW(port.StartReceiving([](const std::string&) {}), core::Error);
    Pty pty;
    port.Open(On(pty));
    // One byte over the limit is the smallest refused size. The port is open here, so the refusal
    // comes from the size and not from a closed port.
    EXPECT_THROW(port.Write(std::string(device::kMaxTransfer + 1, 'x')), core::Error);
}

// Returns the message of a failed Open and checks that the port stayed closed. "(opened)" matches
// none of the expected texts, so a port that opens by mistake fails the comparison. Exceptions
// other than core::Error pass through and fail the test.
std::string OpenError(const SerialSettings& s) {
    SerialPort port;
    try {
        port.Open(s);
    } catch (const core::Error& e) {
        EXPECT_FALSE(port.IsOpen());
        return e.what();
    }
    return "(opened)";
}

TEST(SerialPortTest, APortThatDoesNotOpenSaysWhyInBulgarian) {
    // The process id in the name keeps test runs going on at the same time from sharing the file.
    // It exists and can be opened, so it reaches the check for a serial device.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("serial_port_test_" + std::to_string(::getpid())))
                                 .string();
    { std::ofstream(file) << "x"; }
    // A real terminal for the last row: its path is accepted, so only the speed 12345 can be the
    // reason for the refusal.
    Pty pty;
    struct Case {
        std::string path;
        int baud;
        std::string expected;
    } cases[] = {
        {"/dev/pelva-no-such-port", 9600,
         "Серийният порт /dev/pelva-no-such-port не може да бъде отворен: няма такова "
         "устройство."},
        {"/dev/null", 9600,
         "Серийният порт /dev/null не може да бъде отворен: устройството не е сериен порт."},
        {file, 9600,
         "Серийният порт " + file + " не може да бъде отворен: устройството не е сериен порт."},
        {"/tmp", 9600,
         "Серийният порт /tmp не може да бъде отворен: устройството не е сериен порт."},
        {"", 9600, "Невалиден път до сериен порт: \"\"."},
        {"COM1", 9600, "Невалиден път до сериен порт: \"COM1\"."},
        {std::string("/dev/tty\0S0", 11), 9600, "Невалиден път до сериен порт: \""},
        {std::string(5000, '/'), 9600, "Невалиден път до сериен порт: \""},
        {pty.SlavePath(), 12345,
         "Серийният порт " + pty.SlavePath() +
             " не може да бъде отворен: неподдържана скорост 12345."},
    };
    for (const Case& c : cases) {
        SerialSettings s;
        s.DevicePath = c.path;
        s.BaudRate = c.baud;
        const std::string err = OpenError(s);
        // Only the beginning is compared, because the rows with a NUL and with 5000 slashes fix no
        // more than the opening of the message. The size limit below shows that such a long path
        // is not repeated whole.
        EXPECT_EQ(err.substr(0, c.expected.size()), c.expected) << c.path.substr(0, 40);
        EXPECT_LT(err.size(), 400u);
    }
    std::filesystem::remove(file);
}

TEST(SerialPortTest, ThePortComesFromTheSettingsWithCOMNamesMapped) {
    const struct {
        const char* port;
        const char* path;
    } names[] = {
        {"", "/dev/ttyS0"},         {"  ", "/dev/ttyS0"},
        {"COM1", "/dev/ttyS0"},     {"com4", "/dev/ttyS3"},
        {"COM256", "/dev/ttyS255"}, {"COM0", "COM0"},
        {"COM257", "COM257"},       {"COM01", "COM01"},
        {"COMx", "COMx"},           {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    // COMn maps to ttyS(n-1) for n from 1 to 256 in either letter case, so "com4" gives ttyS3. A
    // blank name means the first port. Numbers out of range, a leading zero and other names come
    // back unchanged.
    for (const auto& n : names)
        EXPECT_EQ(device::DevicePathOfPortName(n.port), n.path) << n.port;

    const std::string file = (std::filesystem::temp_directory_path() /
                              ("serial_port_settings_" + std::to_string(::getpid()) + ".ini"))
                                 .string();
    // A file left by an earlier run with the same process id would hide the default checked first.
    std::filesystem::remove(file);
    core::SettingsStore store(file);
    EXPECT_EQ(device::ScaleDevicePath(store), "/dev/ttyS0");
    store.WriteString(device::kDeviceSettingsKey, device::kScalePortValue, "/dev/ttyUSB1");
    EXPECT_EQ(device::ScaleDevicePath(store), "/dev/ttyUSB1");
    std::filesystem::remove(file);
}

} // namespace serial_port_test
