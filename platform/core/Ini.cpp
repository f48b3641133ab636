// Name-value ini file editing that keeps untouched lines byte for byte.
#include "platform/core/Ini.h"

#include <climits>

#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace core {

std::string IniFileNameFor(const std::string& exePath) {
    const std::size_t slash = exePath.rfind('/');
    const std::string_view name =
        std::string_view(exePath).substr(slash == std::string::npos ? 0 : slash + 1);
    const int n = Length(name);
    if (n >= 4 && Copy(name, n - 3, 1) == ".")
        return Copy(exePath, 1, Length(exePath) - 3) + "ini";
    return exePath + ".ini";
}

namespace {

std::string_view NameOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

std::string ValueOf(std::string_view line) {
    std::string_view v = line.substr(line.find('=') + 1);
    while (!v.empty() && v.back() == '\r')
        v.remove_suffix(1);
    return std::string(v);
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    Load();
}

void IniFile::Load() {
    lines_.clear();
    const std::optional<std::string> data = ReadWholeFile(path_);
    exists_ = data.has_value();
    if (!data)
        return;
    const std::string& text = *data;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        const std::size_t eolLen =
            (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        lines_.push_back({text.substr(start, i - start), text.substr(i, eolLen)});
        i += eolLen - 1;
        start = i + 1;
    }
    if (start < text.size())
        lines_.push_back({text.substr(start), std::string()});
}

void IniFile::Save() const {
    WriteFileAtomically(path_, Text());
}

std::string IniFile::Text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l.text;
        out += l.eol;
    }
    return out;
}

int IniFile::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& t = lines_[i].text;
        if (t.find('=') != std::string::npos && SameText(NameOf(t), name))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> IniFile::Find(std::string_view name) const {
    const int i = IndexOfName(name);
    if (i < 0)
        return std::nullopt;
    return ValueOf(lines_[static_cast<std::size_t>(i)].text);
}

std::string IniFile::Read(std::string_view name, std::string_view def) const {
    std::optional<std::string> v = Find(name);
    return v ? std::move(*v) : std::string(def);
}

int IniFile::ReadInteger(std::string_view name, int def) const {
    const std::optional<std::string> v = Find(name);
    if (!v)
        return def;
    const std::string t = Trim(*v);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size())
        return def;
    long long n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return def;
        n = n * 10 + (t[i] - '0');
        if (n > static_cast<long long>(INT_MAX) + 1)
            return def;
    }
    if (negative)
        n = -n;
    if (n > INT_MAX || n < INT_MIN)
        return def;
    return static_cast<int>(n);
}

// The break used for new lines: the file's own (that of its first broken line), else LF.
std::string IniFile::NewLineBreak() const {
    for (const auto& l : lines_)
        if (!l.eol.empty())
            return l.eol;
    return "\n";
}

void IniFile::InsertLine(std::size_t at, std::string text) {
    const std::string eol = NewLineBreak();
    if (at > lines_.size())
        at = lines_.size();
    // The line that was last without a break gets one, so the new line starts on its own.
    if (at == lines_.size() && !lines_.empty() && lines_.back().eol.empty())
        lines_.back().eol = eol;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), LineRec{std::move(text), eol});
}

void IniFile::Set(std::string_view name, std::string_view value) {
    const int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            lines_.erase(lines_.begin() + i);
        return;
    }
    if (i >= 0) {
        std::string& t = lines_[static_cast<std::size_t>(i)].text;
        t.erase(t.find('=') + 1);
        t.append(value);
        return;
    }
    std::string line(name);
    line += '=';
    line.append(value);
    InsertLine(lines_.size(), std::move(line));
}

void IniFile::InsertAt(int lineIndex, std::string_view name, std::string_view value) {
    std::string line(name);
    line += '=';
    line.append(value);
    InsertLine(lineIndex < 0 ? 0 : static_cast<std::size_t>(lineIndex), std::move(line));
}

} // namespace core
