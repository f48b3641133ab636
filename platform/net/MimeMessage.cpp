// Taking a received e-mail apart.
#include "platform/net/MimeMessage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "platform/core/Text.h"
#include "platform/net/MailHeaders.h"
#include "platform/net/ServerAccount.h"

namespace net {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

using Headers = std::map<std::string, std::string>;

// Splits header and body at the first empty line; unfolds the header lines.
void SplitEntity(std::string_view raw, Headers& headers, std::string_view& body,
                 const MimeLimits& limits) {
    std::size_t end = std::string_view::npos, bodyAt = raw.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\n')
            continue;
        if (i + 1 < raw.size() && raw[i + 1] == '\n') {
            end = i;
            bodyAt = i + 2;
            break;
        }
        if (i + 2 < raw.size() && raw[i + 1] == '\r' && raw[i + 2] == '\n') {
            end = i;
            bodyAt = i + 3;
            break;
        }
    }
    if (!raw.empty() && (raw[0] == '\n' || raw.substr(0, 2) == "\r\n")) {
        end = 0;
        bodyAt = raw[0] == '\n' ? 1 : 2;
    }
    const std::string_view head = raw.substr(0, end == std::string_view::npos ? raw.size() : end);
    if (head.size() > limits.MaxHeaderBytes)
        throw MailError("заглавието на писмото е по-голямо от " +
                        std::to_string(limits.MaxHeaderBytes) + " байта");
    body = bodyAt < raw.size() ? raw.substr(bodyAt) : std::string_view();
    std::string name, value;
    auto flush = [&] {
        if (!name.empty() && !headers.count(name))
            headers[name] = core::Trim(value);
        name.clear();
        value.clear();
    };
    std::size_t from = 0;
    while (from < head.size()) {
        auto at = head.find('\n', from);
        if (at == std::string_view::npos)
            at = head.size();
        std::string_view line = head.substr(from, at - from);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        from = at + 1;
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            value += " " + core::Trim(line);
            continue;
        }
        flush();
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        name = Lower(core::Trim(line.substr(0, colon)));
        value = std::string(line.substr(colon + 1));
    }
    flush();
}

struct FieldValue {
    std::string Value; // "multipart/mixed", "attachment"
    std::map<std::string, std::string> Params;
};

std::string PercentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() &&
            std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// "type/sub; a=b; c="d e"; name*=UTF-8''%D0%90" with RFC 2231 values decoded.
FieldValue ParseField(const std::string& text) {
    FieldValue out;
    std::vector<std::string> pieces;
    std::string piece;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\\' && quoted && i + 1 < text.size()) {
            piece += text[++i];
            continue;
        }
        if (ch == '"') {
            quoted = !quoted;
            continue;
        }
        if (ch == ';' && !quoted) {
            pieces.push_back(piece);
            piece.clear();
            continue;
        }
        piece += ch;
    }
    pieces.push_back(piece);
    out.Value = Lower(core::Trim(pieces[0]));
    std::map<std::string, std::string> continued;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const auto eq = pieces[i].find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = Lower(core::Trim(pieces[i].substr(0, eq)));
        std::string value = core::Trim(pieces[i].substr(eq + 1));
        if (!key.empty() && key.back() == '*') {
            key.pop_back();
            const auto q1 = value.find('\'');
            const auto q2 = q1 == std::string::npos ? q1 : value.find('\'', q1 + 1);
            if (q2 != std::string::npos)
                value = value.substr(q2 + 1); // the charset is taken as UTF-8
            value = PercentDecode(value);
        }
        // "name*0", "name*1": the pieces of one long value
        if (const auto star = key.find('*'); star != std::string::npos) {
            continued[key.substr(0, star)] += value;
            continue;
        }
        out.Params[key] = DecodeHeaderWords(value);
    }
    for (auto& [key, value] : continued)
        if (!out.Params.count(key))
            out.Params[key] = value;
    return out;
}

std::string Decoded(const Headers& h, std::string_view body) {
    const auto it = h.find("content-transfer-encoding");
    const std::string cte = it == h.end() ? "" : Lower(it->second);
    if (cte == "base64")
        return Base64Decode(body);
    if (cte == "quoted-printable")
        return QuotedPrintableDecode(body);
    return std::string(body);
}

// The parts between the boundary lines.
std::vector<std::string_view> SplitParts(std::string_view body, const std::string& boundary) {
    std::vector<std::string_view> parts;
    const std::string mark = "--" + boundary;
    std::size_t at = 0;
    std::size_t partFrom = std::string_view::npos;
    while (at <= body.size()) {
        auto eol = body.find('\n', at);
        const std::size_t lineEnd = eol == std::string_view::npos ? body.size() : eol;
        std::string_view line = body.substr(at, lineEnd - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.substr(0, mark.size()) == mark) {
            const bool last = line.substr(mark.size(), 2) == "--";
            if (partFrom != std::string_view::npos) {
                std::size_t partEnd = at;
                // the line break before the boundary belongs to it
                if (partEnd > partFrom && body[partEnd - 1] == '\n')
                    --partEnd;
                if (partEnd > partFrom && body[partEnd - 1] == '\r')
                    --partEnd;
                parts.push_back(body.substr(partFrom, partEnd - partFrom));
            }
            if (last)
                return parts;
            partFrom = eol == std::string_view::npos ? body.size() : eol + 1;
        }
        if (eol == std::string_view::npos)
            break;
        at = eol + 1;
    }
    if (partFrom != std::string_view::npos && partFrom < body.size())
        parts.push_back(body.substr(partFrom)); // no closing boundary
    return parts;
}

struct Walker {
    const MimeLimits& Limits;
    MimeMessage& Out;
    int Parts = 0;

    void Entity(const Headers& h, std::string_view body, int depth) {
        if (++Parts > Limits.MaxParts)
            throw MailError("писмото има повече от " + std::to_string(Limits.MaxParts) + " части");
        const auto ct = h.find("content-type");
        const FieldValue type = ParseField(ct == h.end() ? "text/plain" : ct->second);
        const auto cd = h.find("content-disposition");
        const FieldValue disposition = ParseField(cd == h.end() ? "" : cd->second);
        if (type.Value.rfind("multipart/", 0) == 0) {
            const auto b = type.Params.find("boundary");
            if (b != type.Params.end() && !b->second.empty()) {
                if (depth >= Limits.MaxDepth)
                    throw MailError("писмото е вложено повече от " +
                                    std::to_string(Limits.MaxDepth) + " нива");
                for (std::string_view part : SplitParts(body, b->second)) {
                    Headers ph;
                    std::string_view pb;
                    SplitEntity(part, ph, pb, Limits);
                    Entity(ph, pb, depth + 1);
                }
                return;
            }
            // a multipart type without parts is a plain body
        }
        std::string name;
        if (auto f = disposition.Params.find("filename"); f != disposition.Params.end())
            name = f->second;
        else if (auto n = type.Params.find("name"); n != type.Params.end())
            name = n->second;
        if (disposition.Value == "attachment" || !name.empty()) {
            Out.Attachments.push_back({name, Decoded(h, body)});
            return;
        }
        if (Out.Text.empty() &&
            (type.Value == "text/plain" || type.Value.rfind("multipart/", 0) == 0))
            Out.Text = Decoded(h, body);
    }
};

int MonthNumber(std::string_view name) {
    static const char* months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string lower = Lower(name.substr(0, 3));
    for (int i = 0; i < 12; ++i)
        if (lower == months[i])
            return i + 1;
    return 0;
}

} // namespace

bool ParseMailDate(std::string_view text, core::DateTime& out) {
    std::string s(text);
    if (const auto comma = s.find(','); comma != std::string::npos)
        s = s.substr(comma + 1);
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char month[8] = {};
    const int got =
        std::sscanf(s.c_str(), " %d %3s %d %d:%d:%d", &day, month, &year, &hour, &minute, &second);
    if (got < 3)
        return false;
    const int m = MonthNumber(month);
    if (year < 100)
        year += year < 50 ? 2000 : 1900;
    const auto date = core::TryEncodeDate(year, m, day);
    if (!m || !date || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 60)
        return false;
    out = core::DateTime(date->value + core::EncodeTime(hour, minute, std::min(second, 59)).value);
    return true;
}

MimeMessage MimeMessage::Parse(std::string_view raw, const MimeLimits& limits) {
    MimeMessage out;
    Headers h;
    std::string_view body;
    SplitEntity(raw, h, body, limits);
    if (auto s = h.find("subject"); s != h.end())
        out.Subject = DecodeHeaderWords(s->second);
    if (auto f = h.find("from"); f != h.end()) {
        try {
            const auto list = ParseAddressList(DecodeHeaderWords(f->second));
            if (!list.empty()) {
                out.FromAddress = list[0].Address;
                out.FromName = list[0].Name;
            }
        } catch (const MailError&) {
            out.FromAddress = DecodeHeaderWords(f->second); // shown as it came
        }
    }
    if (auto d = h.find("date"); d != h.end()) {
        out.DateText = d->second;
        out.HasDate = ParseMailDate(d->second, out.Date);
    }
    Walker walker{limits, out};
    walker.Entity(h, body, 0);
    return out;
}

} // namespace net
