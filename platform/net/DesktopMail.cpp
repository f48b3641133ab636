// The mail hand-off: xdg-email's arguments built as a vector and run through posix_spawnp, so
// no text of the message is ever read by a shell.
#include "platform/net/DesktopMail.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/Error.h"

extern char** environ;

namespace net {

void OpenInMailClient(const DesktopMail& mail, const std::string& program) {
    std::vector<std::string> args = {program, "--utf8"};
    if (!mail.Subject.empty())
        args.insert(args.end(), {"--subject", mail.Subject});
    if (!mail.Body.empty())
        args.insert(args.end(), {"--body", mail.Body});
    if (!mail.Attachment.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(mail.Attachment, ec))
            throw core::Error("Файлът за прикачване " + mail.Attachment + " не съществува");
        // An absolute path can never be taken for an option.
        args.insert(args.end(), {"--attach", std::filesystem::absolute(mail.Attachment).string()});
    }
    if (!mail.To.empty()) {
        if (mail.To.front() == '-')
            throw core::Error("Невалиден адрес за получаване: " + mail.To);
        args.push_back(mail.To);
    }
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw core::Error("Програмата за e-mail " + program +
                          " не може да бъде стартирана: " + std::strerror(rc));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw core::Error("Грешка при изчакване на програмата за e-mail " + program);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        throw core::Error("Програмата за e-mail " + program + " не е намерена");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        throw core::Error("Няма програма за e-mail");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw core::Error("Програмата за e-mail " + program + " не успя (код " +
                          std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
}

} // namespace net
