// Printing of PDF files on a CUPS queue with lp, started from an argument vector (no shell)
// after the queue name has been checked.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

extern char** environ;

namespace report {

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

PrintStatus PrintPdfFile(const std::string& pdfPath, const PrintOptions& options) {
    if (options.Queue.empty())
        return PrintStatus::NoPrinter;
    if (!IsValidQueueName(options.Queue))
        throw core::Error("Невалидно име на принтер: \"" + options.Queue + "\"");
    if (!core::FileExists(pdfPath))
        throw core::Error("Файлът за печат " + pdfPath + " не съществува");
    // An absolute path can never be taken for an option.
    const std::string file = std::filesystem::absolute(pdfPath).string();
    const int copies = std::clamp(options.Copies, 1, 999);
    std::string copiesText = std::to_string(copies);
    std::string queue = options.Queue;
    std::string program = options.Program;
    std::string dashD = "-d", dashN = "-n";
    std::string fileArg = file;
    std::vector<char*> argv = {program.data(), dashD.data(), queue.data()};
    if (copies > 1) {
        argv.push_back(dashN.data());
        argv.push_back(copiesText.data());
    }
    argv.push_back(fileArg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw core::Error("Програмата за печат " + program +
                          " не може да бъде стартирана: " + std::strerror(rc));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw core::Error("Грешка при изчакване на програмата за печат " + program);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw core::Error("Програмата за печат " + program + " не е намерена");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw core::Error("Печатът на принтер " + options.Queue + " не успя (код " +
                          std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
    return PrintStatus::Sent;
}

namespace {

// Writes a temporary PDF with `write`, prints it and removes it.
PrintStatus PrintTemporaryPdf(const PrintOptions& options,
                              const std::function<void(const std::string& path)>& write) {
    if (options.Queue.empty())
        return PrintStatus::NoPrinter;
    if (!IsValidQueueName(options.Queue))
        throw core::Error("Невалидно име на принтер: \"" + options.Queue + "\"");
    std::string tmpl = core::TempRoot() + "/pelva-print-XXXXXX.pdf";
    const int fd = mkstemps(tmpl.data(), 4);
    if (fd < 0)
        throw core::Error("Не може да бъде създаден временен файл за печат");
    ::close(fd);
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
    return PrintTemporaryPdf(options, [&](const std::string& path) {
        const auto pdf = PdfPageWriter(path, info);
        source.WriteTo(*pdf);
    });
}

} // namespace report
