// The catalogue rows the sales lines by groups take their names and groups from: one row per code,
// kept in flat tables by the code's number, read code by code while few are asked for and in one
// pass once a report asks for many.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Database.h"

namespace trade::sales_by_groups {

// Codes numbered in the order they are first met, found through one flat table of slots (open
// addressing over a power of two of them) by a view of the code, so that a look-up makes no
// string.
class CodeNumbers {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    std::uint32_t Find(std::string_view code) const {
        if (slots_.empty())
            return kNone;
        const std::uint32_t h = Hash(code);
        for (std::size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.id == kNone)
                return kNone;
            if (s.hash == h && codes_[s.id] == code)
                return s.id;
        }
    }
    // The number of a code not numbered yet.
    std::uint32_t Add(std::string_view code);
    const std::string& Code(std::uint32_t id) const { return codes_[id]; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t id = kNone;
    };
    static std::uint32_t Hash(std::string_view code) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(code));
    }
    void Place(Slot s);
    void Grow();

    std::vector<std::string> codes_;
    std::vector<Slot> slots_;
};

// A catalogue as its rows are read: the columns, the tables they come from, the code's column
// and the catalogue's own table.
struct CatalogueSql {
    const char* columns;
    const char* from;
    const char* key;
    const char* table;
    std::size_t count;
};

// The code as the catalogues' collation tells codes apart: a no-break space is a blank.
std::string_view ComparableCode(std::string_view code, std::string& room);

// One catalogue row per code, read once and kept by the code's number (the same row for codes
// the catalogue holds equal); a code not in the catalogue has empty texts. Codes are read one by
// one until a quarter as many have been asked for as the catalogue holds, then the whole
// catalogue in one pass. The code asked last is answered without a look-up.
class Names {
public:
    Names(data::Database& d, const CatalogueSql& sql);
    const std::vector<std::string>& Of(std::string_view code) {
        if (last_ != CodeNumbers::kNone && codes_.Code(last_) == code)
            return rows_[last_];
        return Find(code);
    }

private:
    const std::vector<std::string>& Find(std::string_view code);
    std::vector<std::string> ReadOne(std::string_view code);
    void Consider();
    void ReadWhole();

    data::Database& d_;
    CatalogueSql sql_;
    data::Statement one_;
    CodeNumbers codes_;
    // A deque's elements stay where they are as it grows.
    std::deque<std::vector<std::string>> rows_;
    std::uint32_t last_ = CodeNumbers::kNone;
    std::string room_;
    bool whole_ = false;
    std::size_t asked_ = 0, nextCheck_ = 16;
    std::int64_t catalogueRows_ = -1;
};

inline constexpr std::size_t kArticleColumns = 11;

// The catalogues' names the lines take. An article's or a service's row: name, group, subgroup,
// kind, their names, the second unit's flag and factor, the English and the alternative name; a
// customer's: name, group, the group's name; a warehouse's, a unit's and a currency's: its name.
struct Catalogues {
    explicit Catalogues(data::Database& d);
    Names customers, articles, services, warehouses, units, currencies;
};

} // namespace trade::sales_by_groups
