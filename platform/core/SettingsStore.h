// The per-user settings store that stands in for the program's registry key: named text values
// under key paths such as "Pelva" or "Pelva\\Devices", kept in one file in the user's
// configuration folder and written through on every change.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class SettingsStore {
public:
    // A store kept in the given file (read now when it exists).
    explicit SettingsStore(std::string filePath);

    // The process store: ConfigDir()/registry.ini.
    static SettingsStore& User();
    static std::string UserFilePath();

    const std::string& FilePath() const { return path_; }

    // Key paths and value names are matched without regard to case; leading and trailing "\\"
    // of a key path are ignored.
    std::optional<std::string> ReadString(std::string_view key, std::string_view name) const;
    // The value as a decimal integer; def when missing or not a number.
    int ReadInteger(std::string_view key, std::string_view name, int def = 0) const;
    // An integer value other than 0 is true; def when missing or not a number.
    bool ReadBool(std::string_view key, std::string_view name, bool def = false) const;
    bool ValueExists(std::string_view key, std::string_view name) const;

    // Each write merges the change into the file as it is on disk and replaces the file
    // atomically. Throws core::Error when the file cannot be written.
    void WriteString(std::string_view key, std::string_view name, std::string_view value);
    void WriteInteger(std::string_view key, std::string_view name, int value);
    void WriteBool(std::string_view key, std::string_view name, bool value);
    // True when the value existed.
    bool DeleteValue(std::string_view key, std::string_view name);

private:
    struct NoCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Values = std::map<std::string, std::string, NoCaseLess>;
    using Keys = std::map<std::string, Values, NoCaseLess>;

    static Keys Parse(std::string_view text);
    static std::string Serialize(const Keys& keys);
    std::optional<std::string> Find(std::string_view key, std::string_view name) const;
    // Reloads under the file lock, applies change, writes; returns change's result.
    template <class F> bool Update(F change);

    std::string path_;
    mutable std::mutex m_;
    Keys keys_;
};

} // namespace core
