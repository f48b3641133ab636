// A serial port on termios (scales, fiscal printers): opened with its line settings, written,
// read with a timeout, or received asynchronously with the characters handed to the main thread.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct termios;

namespace core {
class SettingsStore;
}

namespace device {

enum class Parity { None, Odd, Even };

struct SerialSettings {
    std::string DevicePath;
    int BaudRate = 9600;
    int DataBits = 8; // 5 to 8
    Parity ParityBits = Parity::None;
    int StopBits = 1; // 1 or 2
    bool Dtr = true;
    bool Rts = false;
    bool DiscardNull = true; // NUL characters received are dropped
};

// The settings store's key and value of the scale's port, and the port used when none is set.
inline constexpr const char* kDeviceSettingsKey = "Pelva\\Devices";
inline constexpr const char* kScalePortValue = "ScalePort";
inline constexpr const char* kDefaultDevicePath = "/dev/ttyS0";

// The device named by a port text: "COM1".."COM256" become /dev/ttyS0.., an empty text the
// default, anything else is taken as a path.
std::string DevicePathOfPortName(std::string_view port);
// The scale's port from the store (kDeviceSettingsKey, kScalePortValue), else the default.
std::string ScaleDevicePath(const core::SettingsStore& store);

// Puts the settings' line discipline into tio: raw, the baud rate, data bits, parity, stop
// bits, no flow control. False for a baud rate or a bit count the port does not support.
bool ApplyLineSettings(const SerialSettings& settings, termios& tio);

// Longest read and write a call accepts, and the longest wait.
inline constexpr std::size_t kMaxTransfer = 64 * 1024;
inline constexpr int kMaxTimeoutMs = 60'000;

// Opened, used and closed on one thread (the main thread when receiving); only the background
// reader runs elsewhere.
class SerialPort {
public:
    SerialPort();
    ~SerialPort(); // closes
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device with the settings; throws core::Error with a Bulgarian text when the
    // path is unusable, the device does not open, is no serial port or refuses the settings.
    void Open(const SerialSettings& settings);
    bool IsOpen() const;
    void Close();
    const SerialSettings& Settings() const { return settings_; }
    // Whether DTR and RTS could be set (a pseudo-terminal has no modem lines).
    bool ModemLinesSet() const { return modemLinesSet_; }

    // Writes every byte within timeoutMs; throws core::Error when the port is closed, the
    // write fails or the time runs out.
    void Write(std::string_view bytes, int timeoutMs = 2000);
    // Waits at most timeoutMs for input, then returns what has arrived, at most maxBytes (NULs
    // dropped when the settings say so); "" when nothing came. Not while receiving.
    std::string Read(std::size_t maxBytes, int timeoutMs);
    // Drops what is waiting in the input and output buffers.
    void Purge();

    // Receives in the background: each batch of characters (as they arrived, NULs dropped when
    // the settings say so) is handed to onReceive on the main thread through the application's
    // queue. At most kMaxTransfer characters wait there; beyond that the port is not read until
    // the main thread catches up. Close or StopReceiving ends it; a batch queued before that is
    // not delivered.
    void StartReceiving(std::function<void(const std::string&)> onReceive);
    void StopReceiving();
    bool Receiving() const;

private:
    struct Receiver;
    void CheckOpen(const char* what) const;

    int fd_ = -1;
    SerialSettings settings_;
    bool modemLinesSet_ = false;
    std::shared_ptr<Receiver> receiver_;
};

} // namespace device
