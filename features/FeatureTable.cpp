// Reading and checking the feature table.
#include "features/FeatureTable.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace features {

// Turns the text of the feature table into checked rows that are looked up by menu1, menu2 and
// feature. Parse walks the lines, cuts them at "|" and hands the argument and property fields to
// the helpers, which fill one FeatureRow. The first fault ends the reading with a core::Error that
// carries file and line, so a caller gets a complete table or none. Rows are kept in reading order
// beside an index from triple to position. Builtin parses the embedded text on first use and
// shares that one table afterwards.
extern const unsigned char kFeatureTableText[];

namespace {

// The fixed beginning of the message matters: Parse looks for it to tell an error that already has
// its place from one that still needs it. Being noreturn, it also lets ParseWay end without a
// return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw core::Error("Таблица на функциите, " + where + ": " + what);
}

// Quotes mean nothing here, so a "|" inside a quoted text still ends the field. Empty fields are
// kept, also at the end: "a||" gives "a", "" and "". The field count in Parse relies on that.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        out.emplace_back(
            line.substr(start, bar == std::string_view::npos ? line.npos : bar - start));
        if (bar == std::string_view::npos)
            return out;
        start = bar + 1;
    }
}

// Splits at `sep` outside double-quoted texts.
std::vector<std::string> SplitOutsideQuotes(const std::string& s, char sep) {
    // The quotes stay in the parts, because ParseArg tells a text from a keyword by them. A
    // doubled quote flips the state twice and so changes nothing: "a""b,c" remains one part.
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            quoted = !quoted;
        if (c == sep && !quoted) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The place is not known at this level, so a plain error is thrown and Parse adds file and
    // line to it.
    if (quoted)
        throw core::Error("незатворени кавички");
    // The last part is added even when empty, so an empty input gives one empty part, not zero
    // parts.
    out.push_back(cur);
    return out;
}

int ToInt(const std::string& s, const std::string& where, const char* what) {
    const std::optional<int> v = core::TryStrToInt(s);
    if (!v)
        Fail(where, std::string(what) + " не е цяло число: \"" + s + "\"");
    return *v;
}

// Decides the kind by the form of the value, and the order of the tests counts: bare keywords come
// first, then quotes, "@", whole numbers and last decimals. The bare word caption means the
// window's caption, while "caption" in quotes is plain text.
FeatureArg ParseArg(const std::string& raw, const std::string& where) {
    const std::string s = core::Trim(raw);
    FeatureArg a;
    if (s.empty())
        Fail(where, "празен аргумент");
    if (s == "caption") {
        a.kind = FeatureArg::Kind::Caption;
    } else if (s == "menu1") {
        a.kind = FeatureArg::Kind::Menu1;
    } else if (s == "menu2") {
        a.kind = FeatureArg::Kind::Menu2;
    } else if (s == "feature") {
        a.kind = FeatureArg::Kind::Feature;
    } else if (s == "true" || s == "false") {
        a.kind = FeatureArg::Kind::Bool;
        a.Bool = s == "true";
    } else if (s.front() == '"') {
        // The length test refuses a lone quote, which would otherwise pass as both opening and
        // closing one and make size() - 2 wrap around.
        if (s.size() < 2 || s.back() != '"')
            Fail(where, "текстът няма затварящи кавички: " + s);
        a.kind = FeatureArg::Kind::Text;
        // The outer quotes are dropped first, then the doubled ones inside are halved: "Emv""T"
        // becomes Emv"T.
        a.Text = core::StringReplace(s.substr(1, s.size() - 2), "\"\"", "\"");
    } else if (s.front() == '@') {
        a.kind = FeatureArg::Kind::Program;
        a.Text = s.substr(1);
        // Checked at reading time, so a misspelt program value is reported with its row and not at
        // the opening of the feature.
        const auto& known = KnownProgramValues();
        if (std::find(known.begin(), known.end(), a.Text) == known.end())
            Fail(where, "непозната стойност на програмата " + s);
    } else if (auto i = core::TryStrToInt64(s)) {
        a.kind = FeatureArg::Kind::Int;
        a.Int = *i;
    } else {
        // A decimal written with "." only.
        bool ok = s.find_first_not_of("-0123456789.") == std::string::npos &&
                  std::count(s.begin(), s.end(), '.') == 1;
        if (!ok)
            Fail(where, "непознат аргумент " + s);
        a.kind = FeatureArg::Kind::Real;
        a.Real = std::stod(s);
    }
    return a;
}

FeatureWay ParseWay(const std::string& s, const std::string& where) {
    if (s == "window")
        return FeatureWay::Window;
    if (s == "owned")
        return FeatureWay::OwnedWindow;
    if (s == "dialog")
        return FeatureWay::Dialog;
    if (s == "procedure")
        return FeatureWay::Procedure;
    Fail(where, "непознат начин на отваряне \"" + s + "\"");
}

// The first character is a letter or "_", the rest may also be digits, and dots pass only with
// allowDot, which Parse uses for targets. The casts are needed because the character functions are
// undefined for negative char values, as UTF-8 bytes can be.
bool IsName(const std::string& s, bool allowDot) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    return std::all_of(s.begin(), s.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (allowDot && c == '.');
    });
}

// Reads properties such as Tag=600;ShowsItself into the row. Repeated Set. and Visible entries add
// up, while for the single-valued texts the later one replaces the earlier. A known key with an
// unfit value falls through to the last branch and is refused like an unknown key.
void ParseProps(const std::string& text, FeatureRow& row, const std::string& where) {
    if (text.empty())
        return;
    for (const std::string& raw : SplitOutsideQuotes(text, ';')) {
        const std::string p = core::Trim(raw);
        // Lets a trailing or doubled ";" pass.
        if (p.empty())
            continue;
        // Cut at the first "=", so a value may itself contain "=". A flag without "=" gets an
        // empty value, which ShowsItself and NotFreed insist on.
        const std::size_t eq = p.find('=');
        const std::string key = eq == std::string::npos ? p : p.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : p.substr(eq + 1);
        if (key == "Tag") {
            if (value == "none")
                row.NoTag = true;
            else
                row.Tag = ToInt(value, where, "Tag");
        } else if (key == "Caption" && value == "none") {
            // Caption accepts nothing but none; another value ends in the unknown property error.
            row.NoCaption = true;
        } else if (key == "Set.Tag") {
            // A dialog's Tag: the feature or a number.
            const FeatureArg tag = ParseArg(value, where);
            if (tag.kind == FeatureArg::Kind::Feature)
                row.TagIsFeature = true;
            else if (tag.kind == FeatureArg::Kind::Int)
                row.Tag = static_cast<int>(tag.Int);
            else
                Fail(where, "Tag е число или feature");
        } else if (key.rfind("Set.", 0) == 0 && key.size() > 4 && IsName(key.substr(4), false)) {
            row.Sets.emplace_back(key.substr(4), ParseArg(value, where));
        } else if (key == "Call" && IsName(value, false)) {
            row.Call = value;
        } else if (key == "Visible" && !value.empty()) {
            for (const auto& c : core::Split(value, ','))
                if (!IsName(core::Trim(c), false))
                    Fail(where, "неправилно име на контрола \"" + c + "\"");
                else
                    row.Visible.push_back(core::Trim(c));
        } else if (key == "Owner" &&
                   (value == "app" || value == "main" || value == "owner" || value == "none")) {
            row.Owner = value;
        } else if (key == "ShowsItself" && value.empty()) {
            row.ShowsItself = true;
        } else if (key == "NotFreed" && value.empty()) {
            row.NotFreed = true;
        } else if (key == "Handler" && IsName(value, false)) {
            row.Handler = value;
        } else {
            Fail(where, "непознато свойство \"" + p + "\"");
        }
    }
}

// The names allowed in the eighth field. A row of a new subsystem is refused until its name is
// added here.
const std::vector<std::string> kSubsystems = {"app",
                                              "common",
                                              "catalogs",
                                              "documents",
                                              "sales",
                                              "warehouse",
                                              "purchases",
                                              "cash",
                                              "bank",
                                              "ledger",
                                              "vat",
                                              "reporting",
                                              "printing",
                                              "reports/stock",
                                              "reports/trade",
                                              "analysis/trade",
                                              "analysis/accounts",
                                              "designer",
                                              "production",
                                              "assets",
                                              "shop",
                                              "contracts",
                                              "exchange",
                                              "admin",
                                              "custom"};

} // namespace

const std::vector<std::string>& KnownProgramValues() {
    // Written without the "@", which ParseArg strips before it searches the list.
    static const std::vector<std::string> names = {"unused",   "logfile", "owner",
                                                   "mainform", "nil",     "processname"};
    return names;
}

FeatureTable FeatureTable::Parse(std::string_view text) {
    FeatureTable t;
    std::string file = "?";
    int lineNo = 0;
    for (const std::string& line : core::SplitLines(text)) {
        ++lineNo;
        if (line.rfind("#file ", 0) == 0) {
            file = line.substr(6);
            lineNo = 0;
            continue;
        }
        // The emptiness test comes first so that line[0] is not read from an empty line. A "#"
        // counts as a comment mark in the first column only.
        if (core::Trim(line).empty() || line[0] == '#')
            continue;
        const std::string where = file + ":" + std::to_string(lineNo);
        const std::vector<std::string> f = SplitFields(line);
        // Submenu lines have four fields and go to their own list, so they must be handled before
        // the count of nine is demanded.
        if (f[0] == "@menu") {
            if (f.size() != 4 || f[3].empty())
                Fail(where, "редът на подменю има 4 полета");
            t.subMenus_.push_back({ToInt(f[1], where, "menu1"), ToInt(f[2], where, "menu2"), f[3]});
            continue;
        }
        if (f.size() != 9)
            Fail(where, "редът има " + std::to_string(f.size()) + " полета вместо 9");
        FeatureRow row;
        row.Source = where;
        row.Menu1 = ToInt(f[0], where, "menu1");
        row.Menu2 = ToInt(f[1], where, "menu2");
        row.Feature = ToInt(f[2], where, "feature");
        if (row.Menu1 < 1 || row.Menu1 > 6)
            Fail(where, "menu1 е извън 1..6");
        row.Way = ParseWay(f[3], where);
        if (!IsName(f[4], true))
            Fail(where, "неправилна цел \"" + f[4] + "\"");
        row.Target = f[4];
        // Errors from splitting at quotes arrive without a place and get it in the catch below.
        // Those raised through Fail already have it and are passed on unchanged, so the place does
        // not appear twice.
        try {
            // A blank field means no arguments. Without this test the splitter would return one
            // empty part and ParseArg would refuse it.
            if (!core::Trim(f[5]).empty())
                for (const std::string& a : SplitOutsideQuotes(f[5], ','))
                    row.Args.push_back(ParseArg(a, where));
            ParseProps(f[6], row, where);
        } catch (const core::Error& e) {
            const std::string msg = e.what();
            if (msg.rfind("Таблица на функциите", 0) == 0)
                throw;
            Fail(where, msg);
        }
        if (std::find(kSubsystems.begin(), kSubsystems.end(), f[7]) == kSubsystems.end())
            Fail(where, "непозната подсистема \"" + f[7] + "\"");
        row.Subsystem = f[7];
        if (core::Trim(f[8]).empty())
            Fail(where, "липсва текст на менюто");
        row.Text = f[8];
        const auto key = std::make_tuple(row.Menu1, row.Menu2, row.Feature);
        // A triple may occur once across all fragments. The message names both places: the current
        // row by where and the earlier one by its stored Source.
        if (auto it = t.index_.find(key); it != t.index_.end())
            Fail(where, "функцията " + std::to_string(row.Menu1) + "/" + std::to_string(row.Menu2) +
                            "/" + std::to_string(row.Feature) + " вече е в " +
                            t.rows_[it->second].Source);
        // The position is taken before the row is appended, so it is the index the row is about to
        // get. Positions stay valid when rows_ grows, which pointers would not.
        t.index_[key] = t.rows_.size();
        t.rows_.push_back(std::move(row));
    }
    return t;
}

const FeatureTable& FeatureTable::Builtin() {
    // The length is found by scanning for the terminating zero, so the embedded array has to end
    // with one. A faulty table throws here, and the next call then parses again.
    static const FeatureTable table = Parse(reinterpret_cast<const char*>(kFeatureTableText));
    return table;
}

// Gives nullptr for an unknown triple. The pointer leads into rows_ and is valid only as long as
// this table lives.
const FeatureRow* FeatureTable::Find(int menu1, int menu2, int feature) const {
    auto it = index_.find(std::make_tuple(menu1, menu2, feature));
    return it == index_.end() ? nullptr : &rows_[it->second];
}

} // namespace features
