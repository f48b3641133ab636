// Per-user settings file. Format: "[key path]" lines open a key, "name=value" lines follow;
// "%", "=", "[", "]", ";" in names and keys and control characters anywhere are written as
// %XX so that every value (newlines included) survives a round trip.
#include "platform/core/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace core {

namespace {

enum class Part { Key, Name, Value };

bool NeedsEscape(unsigned char c, Part part) {
    if (c < 0x20 || c == 0x7F || c == '%')
        return true;
    if (part == Part::Value)
        return false;
    return c == '=' || c == '[' || c == ']' || c == ';';
}

std::string Escape(std::string_view s, Part part) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c, part)) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2])));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string_view NormalKey(std::string_view key) {
    while (!key.empty() && key.front() == '\\')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\')
        key.remove_suffix(1);
    return key;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::string t = Trim(text);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size())
        return std::nullopt;
    return n;
}

// An exclusive lock on a file beside the store, held while a write reloads and replaces it.
class FileLock {
public:
    explicit FileLock(const std::string& path) {
        fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0)
            close(fd_); // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace

bool SettingsStore::NoCaseLess::operator()(std::string_view a, std::string_view b) const {
    return CompareText(a, b) < 0;
}

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {
    try {
        if (std::optional<std::string> text = ReadWholeFile(path_))
            keys_ = Parse(*text);
    } catch (const Error&) {
        // An unreadable file reads as empty; a later write reports the error.
    }
}

SettingsStore& SettingsStore::User() {
    static SettingsStore store(UserFilePath());
    return store;
}

std::string SettingsStore::UserFilePath() {
    return IncludeTrailingPathDelimiter(ConfigDir()) + "registry.ini";
}

SettingsStore::Keys SettingsStore::Parse(std::string_view text) {
    Keys keys;
    Values* current = &keys[""];
    for (std::string& line : SplitLines(text)) {
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &keys[Unescape(std::string_view(line).substr(1, line.size() - 2))];
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        (*current)[Unescape(std::string_view(line).substr(0, eq))] =
            Unescape(std::string_view(line).substr(eq + 1));
    }
    return keys;
}

std::string SettingsStore::Serialize(const Keys& keys) {
    std::string out = "; Pelva user settings\n";
    for (const auto& [key, values] : keys) {
        if (values.empty())
            continue;
        out += '[';
        out += Escape(key, Part::Key);
        out += "]\n";
        for (const auto& [name, value] : values) {
            out += Escape(name, Part::Name);
            out += '=';
            out += Escape(value, Part::Value);
            out += '\n';
        }
    }
    return out;
}

std::optional<std::string> SettingsStore::Find(std::string_view key, std::string_view name) const {
    std::lock_guard lock(m_);
    const auto k = keys_.find(NormalKey(key));
    if (k == keys_.end())
        return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end())
        return std::nullopt;
    return v->second;
}

std::optional<std::string> SettingsStore::ReadString(std::string_view key,
                                                     std::string_view name) const {
    return Find(key, name);
}

int SettingsStore::ReadInteger(std::string_view key, std::string_view name, int def) const {
    const std::optional<std::string> v = Find(key, name);
    if (!v)
        return def;
    return ParseInt(*v).value_or(def);
}

bool SettingsStore::ReadBool(std::string_view key, std::string_view name, bool def) const {
    const std::optional<std::string> v = Find(key, name);
    if (!v)
        return def;
    const std::optional<int> n = ParseInt(*v);
    return n ? *n != 0 : def;
}

bool SettingsStore::ValueExists(std::string_view key, std::string_view name) const {
    return Find(key, name).has_value();
}

template <class F> bool SettingsStore::Update(F change) {
    std::lock_guard lock(m_);
    const std::string dir = ExtractFileDir(path_);
    if (!dir.empty() && !ForceDirectories(dir))
        throw Error("Папката с настройките не може да бъде създадена: " + dir);
    FileLock fileLock(path_ + ".lock");
    Keys keys;
    if (std::optional<std::string> text = ReadWholeFile(path_))
        keys = Parse(*text);
    const bool result = change(keys);
    WriteFileAtomically(path_, Serialize(keys), 0600);
    keys_ = std::move(keys);
    return result;
}

void SettingsStore::WriteString(std::string_view key, std::string_view name,
                                std::string_view value) {
    Update([&](Keys& keys) {
        Values& values = keys[std::string(NormalKey(key))];
        auto it = values.find(name);
        if (it == values.end())
            values.emplace(std::string(name), std::string(value));
        else
            it->second = std::string(value);
        return true;
    });
}

void SettingsStore::WriteInteger(std::string_view key, std::string_view name, int value) {
    WriteString(key, name, std::to_string(value));
}

void SettingsStore::WriteBool(std::string_view key, std::string_view name, bool value) {
    WriteString(key, name, value ? "1" : "0");
}

bool SettingsStore::DeleteValue(std::string_view key, std::string_view name) {
    {
        std::lock_guard lock(m_);
        const auto k = keys_.find(NormalKey(key));
        if (k == keys_.end() || k->second.find(name) == k->second.end())
            return false;
    }
    return Update([&](Keys& keys) {
        const auto k = keys.find(NormalKey(key));
        if (k == keys.end())
            return false;
        const auto v = k->second.find(name);
        if (v == k->second.end())
            return false;
        k->second.erase(v);
        return true;
    });
}

} // namespace core
