// Helpers of the report and print tests: running outside tools (pdftotext, zbarimg) from an
// argument vector, temporary folders, entries of zipped outputs, and where pictures for a look by
// eye are kept. Header-only, over platform/core and libzip, so the platform tests use it too.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Paths.h"

namespace reporttest {

// One entry of a zip file (an XLSX or ODS output), "" when the file or entry is missing.
inline std::string ZipEntry(const std::string& path, const char* name) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    std::string out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, name, 0)) {
            out.resize(st.size);
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    zip_close(z);
    return out;
}

// The full path of a program found in PATH, or "" when there is none.
inline std::string FindTool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Runs argv[0] with the arguments through fork and exec (no shell) and collects its standard
// output.
inline RunResult Run(const std::vector<std::string>& args) {
    RunResult r;
    int fds[2];
    if (::pipe(fds) != 0)
        return r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0)
            ::dup2(devnull, STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        r.out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = core::TempRoot() + "/pelva-report-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The build folder of the tests (PELVA_TEST_OUT, set by CTest), where rendered pictures stay
// for a look; else the temporary folder.
inline std::string OutputDir() {
    const char* out = std::getenv("PELVA_TEST_OUT");
    return out && *out ? std::string(out) : core::TempRoot();
}

// pdftotext -layout of a PDF, pages separated by form feeds; "" when the tool is missing.
inline std::string PdfText(const std::string& pdf) {
    const std::string tool = FindTool("pdftotext");
    if (tool.empty())
        return {};
    return Run({tool, "-layout", "-enc", "UTF-8", pdf, "-"}).out;
}

// The text of each page of pdftotext's output.
inline std::vector<std::string> SplitPages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (;;) {
        const std::size_t ff = text.find('\f', start);
        if (ff == std::string::npos) {
            if (start < text.size() && text.find_first_not_of(" \n", start) != std::string::npos)
                pages.push_back(text.substr(start));
            return pages;
        }
        pages.push_back(text.substr(start, ff - start));
        start = ff + 1;
    }
}

} // namespace reporttest
