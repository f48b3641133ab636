// The workstation's ini file beside the executable: plain "Name=Value" lines, read and edited
// as a name-value line list that keeps every untouched line (and its line break) as it was.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The ini file of an executable: the path with its three-letter extension replaced by "ini"
// ("/opt/pelva/Pelva.exe" -> "/opt/pelva/Pelva.ini"); a name without such an extension gets
// ".ini" added ("/opt/pelva/pelva" -> "/opt/pelva/pelva.ini").
std::string IniFileNameFor(const std::string& exePath);

class IniFile {
public:
    // Loads the file when it exists; a missing file gives an empty list.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    // Whether the file existed when it was (last) loaded.
    bool Exists() const { return exists_; }
    // Reads the file again, dropping unsaved edits. Throws core::Error when it cannot be read.
    void Load();
    // Writes the lines atomically (a temporary file in the same folder, then a rename).
    // Throws core::Error on failure.
    void Save() const;

    // Line of the first entry whose name (text before the first "=") equals `name` without
    // regard to case; -1 when none.
    int IndexOfName(std::string_view name) const;
    bool HasName(std::string_view name) const { return IndexOfName(name) >= 0; }
    // The text after the first "=" of the named line; nullopt when there is no such line.
    std::optional<std::string> Find(std::string_view name) const;
    // The value, or `def` when the line is missing.
    std::string Read(std::string_view name, std::string_view def = {}) const;
    // The value as a decimal integer; `def` when missing or not a number.
    int ReadInteger(std::string_view name, int def = 0) const;

    // Replaces the value of the named line in place, or appends "name=value" at the end.
    // An empty value deletes the named line instead.
    void Set(std::string_view name, std::string_view value);
    // Inserts the line "name=value" (kept even when the value is empty) before the line at
    // 0-based `lineIndex`; an index past the end appends.
    void InsertAt(int lineIndex, std::string_view name, std::string_view value);

    // The lines without their line breaks.
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const std::string& Line(int index) const { return lines_.at(index).text; }
    // The whole file as Save() writes it.
    std::string Text() const;

private:
    struct LineRec {
        std::string text;
        std::string eol; // "\r\n", "\n", "\r" or "" (last line without a break)
    };
    std::string NewLineBreak() const;
    void InsertLine(std::size_t at, std::string text);

    std::string path_;
    bool exists_ = false;
    std::vector<LineRec> lines_;
};

} // namespace core
