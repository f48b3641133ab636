// The check of a file the program is about to write at a place a setting names.
#include "platform/core/WritablePaths.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// Files and folders a login, a shell or the desktop runs or reads at start, wherever they are.
constexpr std::array<std::string_view, 24> kStartUpNames{
    ".bashrc",   ".bash_profile", ".bash_login",   ".bash_logout",     ".profile",
    ".zshrc",    ".zprofile",     ".zshenv",       ".zlogin",          ".zlogout",
    ".cshrc",    ".tcshrc",       ".login",        ".logout",          ".xinitrc",
    ".xprofile", ".xsession",     ".xsessionrc",   ".pam_environment", ".config",
    ".ssh",      "autostart",     "environment.d", "profile.d"};

bool IsStartUpName(const std::string& name) {
    for (const std::string_view n : kStartUpNames)
        if (name == n)
            return true;
    return false;
}

// The path below folder, when it lies there.
std::optional<fs::path> Below(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) // the end of a folder written with a trailing "/"
            break;
        if (p == path.end() || *p != *f)
            return std::nullopt;
    }
    fs::path rest;
    for (; p != path.end(); ++p)
        rest /= *p;
    return rest;
}

bool HasHiddenPart(const fs::path& relative) {
    for (const fs::path& part : relative) {
        const std::string s = part.string();
        if (!s.empty() && s[0] == '.')
            return true;
    }
    return false;
}

bool HasStartUpPart(const fs::path& path) {
    for (const fs::path& part : path)
        if (IsStartUpName(part.string()))
            return true;
    return false;
}

// The folder resolved; empty when it is not given.
fs::path Resolved(const std::string& folder) {
    if (folder.empty())
        return {};
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    return ec ? fs::path() : p;
}

} // namespace

std::vector<std::string> DefaultWriteFolders() {
    return {DocumentsDir(), DataDir()};
}

std::string WriteRefusal(const std::string& path, const std::vector<std::string>& folders) {
    if (path.empty())
        return "не е посочено име на файл";
    std::error_code ec;
    const fs::path given = fs::absolute(path, ec).lexically_normal();
    if (ec || !given.has_filename())
        return "не е посочено име на файл";
    const fs::file_status link = fs::symlink_status(given, ec);
    if (fs::is_symlink(link) && !fs::exists(given, ec))
        return "файлът е връзка към несъществуващ файл";
    const fs::path real = fs::weakly_canonical(given, ec);
    if (ec)
        return "пътят не може да бъде проверен";
    if (fs::exists(real, ec) && !fs::is_regular_file(real, ec))
        return "това не е обикновен файл";
    if (HasStartUpPart(given) || HasStartUpPart(real))
        return "това е скрит файл или файл, който се изпълнява при стартиране";
    bool givenInside = false;
    for (const std::string& f : folders) {
        const fs::path folder = Resolved(f);
        if (folder.empty())
            continue;
        if (const auto rest = Below(real, folder)) {
            if (HasHiddenPart(*rest))
                return "това е скрит файл или файл, който се изпълнява при стартиране";
            return {};
        }
        if (Below(given, fs::absolute(f, ec).lexically_normal()))
            givenInside = true;
    }
    if (givenInside)
        return "пътят води чрез връзка извън разрешените папки";
    return "папката не е сред разрешените за запис на това работно място";
}

void CheckWritablePath(const std::string& path, const std::vector<std::string>& folders) {
    const std::string why = WriteRefusal(path, folders);
    if (!why.empty())
        throw Error("Файлът " + path + " не може да бъде записан: " + why);
}

} // namespace core
