// The material rows of the shop windows' grids.
#include "shop/ShopGridRows.h"

#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace shop {

namespace {

// Moves a material row between the grid's current record and a `DeliveryRowValues`, field by field
// and by name. The warehouse account's levels and the shop's levels live in separate columns of
// the same record, so each set has its own name table and its own pair of functions. `AccountPath`
// joins an account with a set of levels into the form the line writer takes.
const char* const kLevels[] = {"AN1", "AN2", "AN3", "AN4", "AN5"};
// Index i holds level i + 1, so `levels[0]` goes with AN1_60 and `levels[4]` with AN5_60.
const char* const kShopLevels[] = {"AN1_60", "AN2_60", "AN3_60", "AN4_60", "AN5_60"};

} // namespace

// Without `withAccount` the Smetka column is not touched and `r.Smetka` keeps what it held before
// the call.
void ReadGridRow(data::MemTable& t, DeliveryRowValues& r, bool withAccount) {
    r.MatNo = t.FieldByName("MatNo").AsString();
    r.MatDesc = t.FieldByName("MatDesc").AsString();
    r.Mesure = t.FieldByName("Mesure").AsString();
    r.Price = t.FieldByName("Price").AsFloat();
    r.Amount = t.FieldByName("Amount").AsFloat();
    r.Value = t.FieldByName("Value").AsFloat();
    r.Sklad_st = t.FieldByName("Sklad_st").AsFloat();
    r.Nadcenka = t.FieldByName("Nadcenka").AsFloat();
    r.DDS = t.FieldByName("DDS").AsFloat();
    if (withAccount)
        r.Smetka = t.FieldByName("Smetka").AsString();
    for (std::size_t i = 0; i < 5; ++i)
        r.An[i] = t.FieldByName(kLevels[i]).AsString();
    r.Sm4532 = t.FieldByName("Sm4532").AsString();
    r.RegDDS = t.FieldByName("RegDDS").AsBoolean();
}

void WriteGridRow(data::MemTable& t, const DeliveryRowValues& r, bool withAccount) {
    t.FieldByName("MatNo").SetAsString(r.MatNo);
    // The name is cut to its first 30 characters, counted from 1, so a longer one comes back
    // shortened from `ReadGridRow`.
    t.FieldByName("MatDesc").SetAsString(core::Copy(r.MatDesc, 1, 30));
    t.FieldByName("Mesure").SetAsString(r.Mesure);
    t.FieldByName("Price").SetAsFloat(r.Price);
    t.FieldByName("Amount").SetAsFloat(r.Amount);
    t.FieldByName("Value").SetAsFloat(r.Value);
    t.FieldByName("Sklad_st").SetAsFloat(r.Sklad_st);
    t.FieldByName("Nadcenka").SetAsFloat(r.Nadcenka);
    t.FieldByName("DDS").SetAsFloat(r.DDS);
    if (withAccount)
        t.FieldByName("Smetka").SetAsString(r.Smetka);
    for (std::size_t i = 0; i < 5; ++i)
        t.FieldByName(kLevels[i]).SetAsString(r.An[i]);
    t.FieldByName("Sm4532").SetAsString(r.Sm4532);
    t.FieldByName("RegDDS").SetAsBoolean(r.RegDDS);
}

ShopLevels ReadShopLevels(data::MemTable& t) {
    ShopLevels levels;
    for (std::size_t i = 0; i < 5; ++i)
        levels[i] = t.FieldByName(kShopLevels[i]).AsString();
    return levels;
}

void WriteShopLevels(data::MemTable& t, const ShopLevels& levels) {
    for (std::size_t i = 0; i < 5; ++i)
        t.FieldByName(kShopLevels[i]).SetAsString(levels[i]);
}

// `AppendStockLines` calls this three times with the same levels, for the shop, markup and VAT
// accounts, so the three differ only in `Sm`.
data::RowAccount AccountPath(const std::string& account, const ShopLevels& levels) {
    data::RowAccount p;
    p.Sm = account;
    p.An = levels;
    return p;
}

} // namespace shop
