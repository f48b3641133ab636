// Address lists, encoded words and base64 of mail headers.
#include "platform/net/MailHeaders.h"

#include <iconv.h>

#include <cctype>

#include "platform/core/Text.h"
#include "platform/net/ServerAccount.h"

namespace net {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool PlainAscii(std::string_view s) {
    for (unsigned char ch : s)
        if (ch < 0x20 || ch > 0x7e)
            return false;
    return true;
}

bool ValidAddress(const std::string& a) {
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= a.size() ||
        a.find('@', at + 1) != std::string::npos || a.size() > 254)
        return false;
    for (unsigned char ch : a)
        if (ch <= 0x20 || ch == 0x7f || ch == '<' || ch == '>' || ch == '"' || ch == ',' ||
            ch == ';' || ch == '(' || ch == ')')
            return false;
    return true;
}

MailAddress ParseOne(const std::string& entry) {
    MailAddress out;
    const auto lt = entry.rfind('<');
    std::string address = entry;
    if (lt != std::string::npos) {
        const auto gt = entry.find('>', lt);
        if (gt == std::string::npos || core::Trim(entry.substr(gt + 1)) != "")
            throw MailError("невалиден адрес '" + entry + "'");
        address = entry.substr(lt + 1, gt - lt - 1);
        std::string name = core::Trim(entry.substr(0, lt));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        out.Name = name;
    }
    out.Address = core::Trim(address);
    if (!ValidAddress(out.Address))
        throw MailError("невалиден адрес '" + entry + "'");
    return out;
}

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

std::string FromCharset(const std::string& charset, const std::string& bytes) {
    std::string cs;
    for (char ch : charset)
        cs += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (cs.empty() || cs == "utf-8" || cs == "us-ascii")
        return bytes;
    iconv_t cd = ::iconv_open("UTF-8", cs.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return bytes; // a charset that is not known stays as it came
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size(), outLeft = out.size();
    char* to = out.data();
    const std::size_t rc = ::iconv(cd, &in, &inLeft, &to, &outLeft);
    ::iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1))
        return bytes;
    out.resize(out.size() - outLeft);
    return out;
}

// One "=?charset?B|Q?text?=" word, or nullopt-like empty charset when it is not one.
bool DecodeWord(std::string_view word, std::string& out) {
    if (word.size() < 8 || word.substr(0, 2) != "=?" || word.substr(word.size() - 2) != "?=")
        return false;
    const std::string_view inner = word.substr(2, word.size() - 4);
    const auto q1 = inner.find('?');
    if (q1 == std::string_view::npos || q1 + 2 >= inner.size() || inner[q1 + 2] != '?')
        return false;
    std::string charset(inner.substr(0, q1));
    if (const auto star = charset.find('*'); star != std::string::npos)
        charset.resize(star); // a language suffix
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(inner[q1 + 1])));
    const std::string_view text = inner.substr(q1 + 3);
    std::string bytes;
    if (kind == 'B') {
        bytes = Base64Decode(text);
    } else if (kind == 'Q') {
        std::string q(text);
        for (char& ch : q)
            if (ch == '_')
                ch = ' ';
        bytes = QuotedPrintableDecode(q);
    } else {
        return false;
    }
    out = FromCharset(charset, bytes);
    return true;
}

} // namespace

std::vector<MailAddress> ParseAddressList(std::string_view text) {
    if (HasLineBreak(text))
        throw MailError("адресът съдържа нов ред");
    std::vector<MailAddress> out;
    std::string entry;
    bool quoted = false, angle = false;
    auto flush = [&] {
        const std::string e = core::Trim(entry);
        entry.clear();
        if (!e.empty())
            out.push_back(ParseOne(e));
    };
    for (char ch : text) {
        if (ch == '"' && !angle)
            quoted = !quoted;
        else if (ch == '<' && !quoted)
            angle = true;
        else if (ch == '>' && !quoted)
            angle = false;
        if ((ch == ',' || ch == ';') && !quoted && !angle) {
            flush();
            continue;
        }
        entry += ch;
    }
    flush();
    return out;
}

std::string FormatAddress(const MailAddress& address) {
    if (address.Name.empty())
        return address.Address;
    std::string name;
    if (PlainAscii(address.Name)) {
        name = "\"";
        for (char ch : address.Name) {
            if (ch == '"' || ch == '\\')
                name += '\\';
            name += ch;
        }
        name += "\"";
    } else {
        name = EncodeHeaderWord(address.Name);
    }
    return name + " <" + address.Address + ">";
}

std::string EncodeHeaderWord(std::string_view text) {
    if (PlainAscii(text))
        return std::string(text);
    // Words of at most 45 bytes (60 encoded), cut between UTF-8 characters.
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = std::min(text.size(), from + 45);
        while (to < text.size() && to > from + 1 &&
               (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80)
            --to;
        if (!out.empty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + Base64Encode(text.substr(from, to - from)) + "?=";
        from = to;
    }
    return out;
}

std::string DecodeHeaderWords(std::string_view text) {
    std::string out, pendingSpace;
    bool lastWasWord = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "=?") == 0) {
            // a word ends at the "?=" after its charset and encoding marks
            const auto q1 = text.find('?', i + 2);
            const auto q2 = q1 == std::string_view::npos ? q1 : text.find('?', q1 + 1);
            const auto end = q2 == std::string_view::npos ? q2 : text.find("?=", q2 + 1);
            std::string decoded;
            if (end != std::string_view::npos && DecodeWord(text.substr(i, end + 2 - i), decoded)) {
                if (!lastWasWord)
                    out += pendingSpace; // space between two words is dropped
                pendingSpace.clear();
                out += decoded;
                lastWasWord = true;
                i = end + 2;
                continue;
            }
        }
        const char ch = text[i++];
        if (ch == ' ' || ch == '\t') {
            pendingSpace += ch;
            continue;
        }
        out += pendingSpace;
        pendingSpace.clear();
        out += ch;
        lastWasWord = false;
    }
    return out + pendingSpace;
}

std::string FileNameParameter(std::string_view name, std::string_view parameter) {
    if (PlainAscii(name)) {
        std::string out(parameter);
        out += "=\"";
        for (char ch : name) {
            if (ch == '"' || ch == '\\')
                out += '\\';
            out += ch;
        }
        return out + "\"";
    }
    std::string out(parameter);
    out += "*=UTF-8''";
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char ch : name) {
        if (std::isalnum(ch) || ch == '.' || ch == '-' || ch == '_') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

std::string Base64Encode(std::string_view data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(data[i]) << 16 |
                           static_cast<unsigned char>(data[i + 1]) << 8 |
                           static_cast<unsigned char>(data[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i < data.size()) {
        unsigned v = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size())
            v |= static_cast<unsigned char>(data[i + 1]) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < data.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned acc = 0;
    int bits = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else if (ch == '=')
            break;
        else
            continue;
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

std::string QuotedPrintableDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) {
            // a soft line break
            i += (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n') ? 2 : 1;
            continue;
        }
        const int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
            out += '=';
            continue;
        }
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

} // namespace net
