// The material rows of the shop windows' grids: the fields the delivery, the return and the
// transfer share, read and written one way.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DotFormat.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/posting/ShopAnalytics.h"

namespace shop {

// The material, the amounts, the levels AN1..AN5, Sm4532 and RegDDS of the current row; the
// account Smetka too when `withAccount`.
void ReadGridRow(data::MemTable& t, DeliveryRowValues& r, bool withAccount = true);
void WriteGridRow(data::MemTable& t, const DeliveryRowValues& r, bool withAccount = true);
// The shop's levels AN1_60..AN5_60 of the current row.
ShopLevels ReadShopLevels(data::MemTable& t);
void WriteShopLevels(data::MemTable& t, const ShopLevels& levels);
// An account at the five levels.
data::RowAccount AccountPath(const std::string& account, const ShopLevels& levels);

// Each grid row, read by `read`, as a line record of the writer's kind `tipRec` numbered from
// `no`: the material, the shop's accounts at the levels of the shop and MOL, the warehouse
// account and the amounts, negated with `negate`.
template <class Writer, class Row>
void AppendStockLines(data::MemTable& records, std::int64_t& no, data::MemTable& rows,
                      Row (*read)(data::MemTable&), std::int64_t tipRec,
                      const ShopAccounts& accounts, const std::string& shop, const std::string& mol,
                      bool negate) {
    const auto text = [negate](double v) {
        return core::DotFloatToStr(v == 0 ? 0 : negate ? -v : v);
    };
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const Row r = read(rows);
        const ShopLevels levels = ResolveShopAnalytics(accounts.MagSmetkaVID, shop, mol, r.MatNo);
        data::RowAccount stock;
        stock.Sm = r.Smetka;
        stock.An = r.An;
        Writer l(tipRec);
        l.SetMatNo(r.MatNo)
            .SetMatDesc(r.MatDesc)
            .SetMesure(r.Mesure)
            .SetMagSmetkaPath(AccountPath(accounts.MagSmetka, levels))
            .SetAmountText(text(r.Amount))
            .SetSaleValueText(text(r.Value))
            .SetSmetkaPath(stock)
            .SetSklad_stText(text(r.Sklad_st))
            .SetNadcSmetkaPath(AccountPath(accounts.NadcSmetka, levels))
            .SetNadcenkaText(text(r.Nadcenka))
            .SetDDSSmetkaPath(AccountPath(accounts.DDSSmetka, levels))
            .SetDDSText(text(r.DDS))
            .SetRegDDS(r.RegDDS ? "Регистрирана" : "Нерегистрирана");
        records.AppendRecord({no++, l.TipRec(), l.Sud()});
    }
}

} // namespace shop
