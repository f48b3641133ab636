// Small wrappers of operating-system services and text utilities: starting programs and files,
// waiting for a program, keyboard layouts, compressing a text, removing blanks, comparing
// version numbers, and a stopwatch.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class StringList;
}

namespace common {

// Opens a file with the desktop's default program (xdg-open), or starts it when it is an
// executable, with Params as its arguments (blank-separated, "..." groups) and Directory as the
// working folder when not empty. Nothing goes through a shell; it does not wait. ShowCmd has no
// meaning here and is ignored.
void ShellOpenFile(const std::string& FileName, const std::string& Params,
                   const std::string& Directory, int ShowCmd);
// Starts the program (searched on PATH when the name has no "/") with Params as above, then
// processes the application's messages until it ends or the application terminates. False when
// it cannot be started. ExitCode: its exit status (128 + signal when killed), or 259 (still
// active) when the application terminated first.
bool RunAndWait(const std::string& FileName, const std::string& Params, std::uint32_t& ExitCode);
// Clears the list. Keyboard layouts belong to the desktop here: the program cannot list or
// activate them, so no layout is added.
void ListKeyboardLayouts(ui::StringList& List);

enum TZCompressionLevel { zcNone = 0, zcFastest = 1, zcDefault = 2, zcMax = 3 };
// Res := the zlib stream of S converted to Windows-1251, as bytes. Throws core::ConversionError
// for a character Windows-1251 lacks.
void CompressString(std::string_view S, TZCompressionLevel Level, std::string& Res);

// S without any blank (code 32); other white space stays.
void RemoveAllSpaces(std::string_view S, std::string& Res);
std::string RemoveAllSpaces(std::string_view S);

// 1 when A is a later version than B, -1 when earlier, 0 when equal. The "."-separated parts
// compare by value from the left; a missing or empty part counts as 0 ("1.2" equals "1.2.0").
int CompareVersionStrings(std::string_view A, std::string_view B);

// Times a stretch of work on the monotonic clock.
class TStopWatch {
public:
    explicit TStopWatch(bool startOnCreate = false);
    void Start();
    void Stop();

    bool IsHighResolution() const { return fIsHighResolution; }
    bool IsRunning() const { return fIsRunning; }
    // Stop count less start count, in ticks of Frequency() per second.
    std::int64_t ElapsedTicks() const { return fStopCount - fStartCount; }
    std::int64_t ElapsedMilliseconds() const;
    // "D days, hh:nn:ss.z".
    std::string Elapsed() const;
    std::int64_t Frequency() const { return fFrequency; }

private:
    std::int64_t fFrequency = 0;
    bool fIsRunning = false;
    bool fIsHighResolution = false;
    std::int64_t fStartCount = 0;
    std::int64_t fStopCount = 0;
};

} // namespace common
