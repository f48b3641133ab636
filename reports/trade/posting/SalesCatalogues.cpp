// The catalogue rows of the sales lines by groups, read code by code or in one pass.
#include "reports/trade/posting/SalesCatalogues.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace trade::sales_by_groups {

std::uint32_t CodeNumbers::Add(std::string_view code) {
    if (2 * (codes_.size() + 1) > slots_.size())
        Grow();
    const auto id = static_cast<std::uint32_t>(codes_.size());
    codes_.emplace_back(code);
    Place({Hash(code), id});
    return id;
}

void CodeNumbers::Place(Slot s) {
    std::size_t i = s.hash & (slots_.size() - 1);
    while (slots_[i].id != kNone)
        i = (i + 1) & (slots_.size() - 1);
    slots_[i] = s;
}

void CodeNumbers::Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& s : old)
        if (s.id != kNone)
            Place(s);
}

std::string_view ComparableCode(std::string_view code, std::string& room) {
    static constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    if (code.find(kNoBreakSpace) == std::string_view::npos)
        return code;
    room.clear();
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, kNoBreakSpace.size(), kNoBreakSpace) == 0) {
            room += ' ';
            ++i;
        } else {
            room += code[i];
        }
    }
    return room;
}

Names::Names(data::Database& d, const CatalogueSql& sql)
    : d_(d), sql_(sql), one_(d.Prepare(std::string("SELECT ") + sql.columns + sql.from + " WHERE " +
                                       sql.key + " = ?")) {}

const std::vector<std::string>& Names::Find(std::string_view code) {
    const std::string_view key = ComparableCode(code, room_);
    std::uint32_t id = codes_.Find(key);
    if (id == CodeNumbers::kNone && !whole_ && ++asked_ >= nextCheck_) {
        Consider();
        id = codes_.Find(key);
    }
    if (id == CodeNumbers::kNone) {
        id = codes_.Add(key);
        rows_.push_back(whole_ ? std::vector<std::string>(sql_.count) : ReadOne(code));
    }
    last_ = id;
    return rows_[id];
}

std::vector<std::string> Names::ReadOne(std::string_view code) {
    std::vector<std::string> r(sql_.count);
    one_.Reset();
    one_.Bind({data::Value(std::string(code))});
    if (one_.Step())
        for (std::size_t i = 0; i < sql_.count; ++i)
            r[i] = core::Trim(one_.ColumnText(static_cast<int>(i)));
    return r;
}

// The catalogue's size asked for once; the whole catalogue read when the codes asked for come
// to a quarter of it, so that a pass over it costs no more than the look-ups it saves.
void Names::Consider() {
    if (catalogueRows_ < 0)
        catalogueRows_ =
            d_.QueryValue(std::string("SELECT COUNT(*) FROM ") + sql_.table).AsLargeInt();
    if (catalogueRows_ > 4 * static_cast<std::int64_t>(asked_)) {
        nextCheck_ *= 2;
        return;
    }
    ReadWhole();
}

void Names::ReadWhole() {
    whole_ = true;
    auto st = d_.Prepare(std::string("SELECT ") + sql_.key + ", " + sql_.columns + sql_.from);
    std::string room;
    while (st.Step()) {
        const std::string_view key = ComparableCode(st.ColumnTextView(0), room);
        if (codes_.Find(key) != CodeNumbers::kNone)
            continue;
        codes_.Add(key);
        std::vector<std::string>& r = rows_.emplace_back(sql_.count);
        for (std::size_t i = 0; i < sql_.count; ++i)
            r[i] = core::Trim(st.ColumnText(static_cast<int>(i + 1)));
    }
}

Catalogues::Catalogues(data::Database& d)
    : customers(d, {"k.Text_Text, k.Grupa, g.Text_Text",
                    " FROM DBKart.Klienty k LEFT JOIN DBKart.Cust_grup g ON g.Id = k.Grupa", "k.Id",
                    "DBKart.Klienty", 3}),
      articles(d, {"m.Text_Text, m.Gr, m.GrCh, m.GrChCh, g1.Text_Text, g2.Text_Text, g3.Text_Text,"
                   " CASE WHEN m.KolMr2 THEN 1 ELSE 0 END, m.Koef, m.Text_EngText, m.Text_AltText",
                   " FROM DBKart.Mat m LEFT JOIN DBKart.MatGr g1 ON g1.Id = m.Gr"
                   " LEFT JOIN DBKart.MatGrCh g2 ON g2.Id = m.Gr AND g2.Id1 = m.GrCh"
                   " LEFT JOIN DBKart.MatGrChCh g3 ON g3.Id = m.Gr AND g3.Id1 = m.GrCh AND g3.Id2 ="
                   " m.GrChCh",
                   "m.Id", "DBKart.Mat", kArticleColumns}),
      services(d, {"u.Text_Text, u.Gr, u.GrCh, '', g1.Text_Text, g2.Text_Text, '', 0, u.Koef,"
                   " u.Text_TextGB, ''",
                   " FROM DBKart.Usl u LEFT JOIN DBKart.MatGr g1 ON g1.Id = u.Gr"
                   " LEFT JOIN DBKart.MatGrCh g2 ON g2.Id = u.Gr AND g2.Id1 = u.GrCh",
                   "u.Id", "DBKart.Usl", kArticleColumns}),
      warehouses(d, {"Text_Text", " FROM DBKart.Skld", "Id", "DBKart.Skld", 1}),
      units(d, {"Text_Text", " FROM DBKart.Mrka", "Id", "DBKart.Mrka", 1}),
      currencies(d,
                 {"SText", " FROM DBKart.Wid_Valuta", "CAST(Id AS TEXT)", "DBKart.Wid_Valuta", 1}) {
}

} // namespace trade::sales_by_groups
