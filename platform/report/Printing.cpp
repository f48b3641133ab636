// Printing of PDF files on a CUPS queue with lp, started from an argument vector (no shell)
// after the queue name has been checked, and the queue list and duplex query through lpstat
// and lpoptions.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

// Builds argument vectors for the print commands, runs them with posix_spawnp and turns their
// output or exit code into results. The queries go through RunCapturing, which hands back a
// bounded amount of text or nothing, and OutputLines splits that text for parsing. Printing ends
// in PrintPdfFile, which waits for the program and throws core::Error on failure; pages not yet in
// a file first pass through PrintTemporaryPdf, which writes a PDF, prints it and removes it.
// IsValidQueueName guards both directions: names read from the commands and names passed to them.
extern char** environ;

namespace report {

// Accepts 1 to 127 ASCII letters, digits and the signs _ - . @, so a space, a slash or a Cyrillic
// letter refuses the name. A leading '-' is refused because the command could read such a name as
// an option.
bool IsValidQueueName(const std::string& queue) {
    if (queue.empty() || queue.size() > 127 || queue.front() == '-')
        return false;
    for (char c : queue) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '@';
        if (!ok)
            return false;
    }
    return true;
}

namespace {

// The job title as lp gets it: printable characters only, at most 255 bytes, not cut inside a
// character.
std::string LpJobTitle(const std::string& title) {
    std::string out;
    // Read as unsigned char so that bytes of UTF-8 characters, 0x80 and up, count as printable; as
    // signed values they would fall below 0x20 and be dropped.
    for (unsigned char c : title)
        if (c >= 0x20 && c != 0x7f)
            out += static_cast<char>(c);
    if (out.size() > 255) {
        // Steps back while the first byte to be cut off is a UTF-8 continuation byte (10xxxxxx).
        // With a two-byte character at 254 and 255, out[255] is a continuation, so the cut moves
        // to 254 and the whole character goes.
        std::size_t cut = 255;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
    }
    return out;
}

// Runs the program with its arguments (no shell), standard output kept up to maxBytes; the
// child is killed when it takes longer than timeoutMs. nullopt when it cannot be started, is
// killed or ends with a non-zero code.
std::optional<std::string> RunCapturing(std::vector<std::string> args, std::size_t maxBytes,
                                        int timeoutMs) {
    // The pointers lead into the strings of args, which must not change or move until the spawn;
    // the closing null ends the list as exec requires.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, after which its copies of
    // both original descriptors are closed. Error messages go to /dev/null and never mix with the
    // text to parse.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The parent's write end is already closed here: while it stayed open, read would never report
    // end of file after the child finished.
    if (rc != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string out;
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Reads until end of file or the deadline. The remaining time is worked out anew on each pass,
    // so interrupted or partial reads do not extend the limit.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A poll timeout is not handled here: the next pass finds no time left and kills the child
        // there.
        if (n <= 0)
            continue;
        char buf[4096];
        const ssize_t got = ::read(fds[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // Text past maxBytes is read and dropped rather than left in the pipe, since a full pipe
        // would block the child until the deadline. The result is then cut short without any sign
        // to the caller.
        if (out.size() < maxBytes)
            out.append(buf, std::min(static_cast<std::size_t>(got), maxBytes - out.size()));
    }
    ::close(fds[0]);
    int status = 0;
    // The child is reaped on the killed path too, so that no zombie process is left behind.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (killed || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

// Splits at '\n' and drops one trailing '\r' from each line. Empty lines inside the text are kept,
// but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        auto at = text.find('\n', from);
        if (at == std::string::npos)
            at = text.size();
        std::string line = text.substr(from, at - from);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(std::move(line));
        from = at + 1;
    }
    return out;
}

} // namespace

// A failed or timed-out lpstat gives an empty list, which the caller can't tell from a system
// without queues. Lines that are not valid queue names are skipped, and the list stops at 500.
std::vector<std::string> ListPrinterQueues() {
    std::vector<std::string> out;
    const auto text = RunCapturing({"lpstat", "-e"}, 256 * 1024, 5000);
    if (!text)
        return out;
    for (const auto& line : OutputLines(*text)) {
        if (out.size() >= 500)
            break;
        if (IsValidQueueName(line))
            out.push_back(line);
    }
    return out;
}

// Reads the long listing as a small state machine: a "printer " line opens a queue, and an
// indented "Description:" line below it fills in that queue's text.
std::vector<PrinterQueue> ListPrinterQueueDescriptions() {
    std::vector<PrinterQueue> out;
    // CUPS words its listing in the user's language; the keys are read in the C locale.
    const auto text = RunCapturing({"env", "LC_ALL=C", "lpstat", "-l", "-p"}, 1024 * 1024, 5000);
    if (!text)
        return out;
    const std::string kPrinter = "printer ", kDescription = "Description:";
    bool inQueue = false; // the lines belong to the last listed queue
    for (const auto& line : OutputLines(*text)) {
        if (line.compare(0, kPrinter.size(), kPrinter) == 0) {
            // Cleared before the name is checked, so that the description of a refused queue is
            // not written onto the one listed before it.
            inQueue = false;
            // The limit is tested only when a further queue starts, so the 500th queue still gets
            // its description.
            if (out.size() >= 500)
                break;
            // The name runs to the next space or the end of the line: "printer Office is idle."
            // gives "Office".
            const std::size_t end = line.find(' ', kPrinter.size());
            std::string name =
                line.substr(kPrinter.size(),
                            end == std::string::npos ? std::string::npos : end - kPrinter.size());
            if (IsValidQueueName(name)) {
                out.push_back({std::move(name), {}});
                inQueue = true;
            }
            continue;
        }
        const std::size_t at = line.find_first_not_of(" \t");
        // Only an indented line counts (at > 0); a line of blanks gives npos and is skipped as
        // well.
        if (!inQueue || at == 0 || at == std::string::npos ||
            line.compare(at, kDescription.size(), kDescription) != 0)
            continue;
        std::string d = line.substr(at + kDescription.size());
        // Drops the spaces after the colon; a description of spaces alone becomes empty. The text
        // kept is at most 1024 bytes.
        const std::size_t first = d.find_first_not_of(' ');
        d = first == std::string::npos ? std::string() : d.substr(first);
        out.back().Description = d.substr(0, 1024);
    }
    return out;
}

std::string DefaultPrinterQueue() {
    // LPDEST is asked before PRINTER, and the first one that is set and not empty decides. If its
    // value is not a valid queue name the answer is empty; neither the other variable nor lpstat
    // is tried.
    for (const char* var : {"LPDEST", "PRINTER"}) {
        const char* v = std::getenv(var);
        if (v && *v)
            return IsValidQueueName(v) ? std::string(v) : std::string();
    }
    const auto text = RunCapturing({"lpstat", "-d"}, 64 * 1024, 5000);
    if (!text)
        return {};
    for (const auto& line : OutputLines(*text)) {
        // Only the text after the last colon matters, so the wording before it, which may be
        // translated, plays no part: "system default destination: Office" gives "Office". A line
        // without a colon is passed over.
        const auto colon = line.rfind(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(colon + 1);
        while (!name.empty() && name.front() == ' ')
            name.erase(name.begin());
        if (IsValidQueueName(name))
            return name;
    }
    return {};
}

// Answers false for whatever goes wrong, exceptions included, so false means "not known to support
// it" as well as "does not".
bool PrinterSupportsDuplex(const std::string& queue) {
    try {
        if (!IsValidQueueName(queue))
            return false;
        const auto text = RunCapturing({"lpoptions", "-p", queue, "-l"}, 256 * 1024, 5000);
        if (!text)
            return false;
        for (const auto& line : OutputLines(*text)) {
            const auto colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            // A line has the form keyword/label: choices, so "Duplex/2-Sided: *None
            // DuplexNoTumble" gives the name "Duplex". The choices are searched as substrings, and
            // the '*' before the current choice does not hinder the match.
            const std::string name = line.substr(0, line.find('/'));
            const std::string choices = line.substr(colon + 1);
            if ((name == "Duplex" || name == "sides") &&
                (choices.find("DuplexNoTumble") != std::string::npos ||
                 choices.find("DuplexTumble") != std::string::npos ||
                 choices.find("two-sided") != std::string::npos))
                return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

PrintStatus PrintPdfFile(const std::string& pdfPath, const PrintOptions& options) {
    // An empty queue is an ordinary outcome reported by status, while a malformed name, a missing
    // file or a bad page range throws before anything is started.
    if (options.Queue.empty())
        return PrintStatus::NoPrinter;
    if (!IsValidQueueName(options.Queue))
        throw core::Error("Невалидно име на принтер: \"" + options.Queue + "\"");
    if (!core::FileExists(pdfPath))
        throw core::Error("Файлът за печат " + pdfPath + " не съществува");
    // Zero means that end of the range is not set. 5 to 3 is refused, but 5 to 0 is allowed and
    // means from page 5 on.
    if (options.FirstPage < 0 || options.LastPage < 0 ||
        (options.LastPage > 0 && options.LastPage < options.FirstPage))
        throw core::Error("Невалидни страници за печат: " + std::to_string(options.FirstPage) +
                          "-" + std::to_string(options.LastPage));
    // An absolute path can never be taken for an option.
    const std::string file = std::filesystem::absolute(pdfPath).string();
    // Copies outside the range are adjusted, not refused: 0 becomes 1, which adds no -n, and 5000
    // becomes 999.
    const int copies = std::clamp(options.Copies, 1, 999);
    std::vector<std::string> args = {options.Program, "-d", options.Queue};
    if (copies > 1) {
        args.push_back("-n");
        args.push_back(std::to_string(copies));
    }
    if (options.FirstPage > 0 || options.LastPage > 0) {
        // First 0 with last 3 gives "1-3"; first 4 with last 0 gives the open range "4-". With
        // both 0 no -P is passed and the whole file prints.
        const int first = std::max(options.FirstPage, 1);
        args.push_back("-P");
        args.push_back(std::to_string(first) + "-" +
                       (options.LastPage > 0 ? std::to_string(options.LastPage) : ""));
    }
    if (options.TwoSided) {
        args.push_back("-o");
        args.push_back("sides=two-sided-long-edge");
    }
    const std::string title = LpJobTitle(options.Title);
    if (!title.empty()) {
        args.push_back("-t");
        args.push_back(title);
    }
    args.push_back(file);
    // Taken only once args is complete, because a later push_back could move the strings these
    // pointers lead into.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string& program = options.Program;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is made from rc and not from
    // errno.
    if (rc != 0)
        throw core::Error("Програмата за печат " + program +
                          " не може да бъде стартирана: " + std::strerror(rc));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw core::Error("Грешка при изчакване на програмата за печат " + program);
    }
    // 127 is the customary exit code for a program that could not be executed; a spawn can report
    // success and still have its child end this way.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw core::Error("Програмата за печат " + program + " не е намерена");
    // A program ended by a signal has no exit code and is reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw core::Error("Печатът на принтер " + options.Queue + " не успя (код " +
                          std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
    return PrintStatus::Sent;
}

namespace {

// Writes a temporary PDF with `write`, prints it and removes it.
PrintStatus PrintTemporaryPdf(const PrintOptions& options,
                              const std::function<void(const std::string& path)>& write) {
    // The queue is checked here as well as in PrintPdfFile, so that a missing or malformed one
    // ends the call before a possibly long layout is written.
    if (options.Queue.empty())
        return PrintStatus::NoPrinter;
    if (!IsValidQueueName(options.Queue))
        throw core::Error("Невалидно име на принтер: \"" + options.Queue + "\"");
    std::string tmpl = core::TempRoot() + "/pelva-print-XXXXXX.pdf";
    // mkstemps replaces the X's inside tmpl and creates the file, which reserves the name; 4 is
    // the length of the ".pdf" suffix it must leave alone.
    const int fd = mkstemps(tmpl.data(), 4);
    if (fd < 0)
        throw core::Error("Не може да бъде създаден временен файл за печат");
    ::close(fd);
    // Its destructor deletes the file on return and also when write or PrintPdfFile throws.
    // PrintPdfFile waits for the program to end, so the file stays in place while that runs.
    struct Remove {
        std::string path;
        ~Remove() { std::remove(path.c_str()); }
    } remove{tmpl};
    write(tmpl);
    return PrintPdfFile(tmpl, options);
}

} // namespace

PrintStatus PrintPages(const PreparedPages& pages, const PrintOptions& options,
                       const PdfInfo& info) {
    return PrintTemporaryPdf(options, [&](const std::string& path) { SavePdf(pages, path, info); });
}

PrintStatus PrintRun(PageSource& source, const PrintOptions& options, const PdfInfo& info) {
    // Works on a copy, since the source may turn two-sided printing on; it can't turn off what the
    // caller asked for.
    PrintOptions asked = options;
    asked.TwoSided = options.TwoSided || source.TwoSided();
    return PrintTemporaryPdf(asked, [&](const std::string& path) {
        // The writer goes out of scope when the lambda returns, before PrintPdfFile hands the file
        // to the print program.
        const auto pdf = PdfPageWriter(path, info);
        source.WriteTo(*pdf);
    });
}

} // namespace report
