// The levels and the record set of the transfers between branches and by contract and unit.
#include "warehouse/transfers/BranchTransferRows.h"

#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace warehouse {

namespace tr = transfer_rows;

// Turns the lines of a transfer into numbered records, working out for each line the account
// levels it leaves and those it arrives at. Both sides are built by the same replacement step,
// which works on its own copy of the levels. The lines are read to the end before the first record
// is appended, so a refused account leaves the record set as it was.
Levels ReplaceLevels(Levels levels, const std::vector<LevelCode>& codes) {
    for (const auto& [level, code] : codes)
        if (level >= 1 && level <= 5)
            levels[level - 1] = code;
    return levels;
}

std::optional<std::string> BuildBranchTransferRecords(const tr::BranchHeaderWriter& h,
                                                      const BranchLevelRule& rule,
                                                      const WarehouseLevelOf& warehouseLevel,
                                                      data::DataSet& lines,
                                                      data::DataSet& records) {
    std::vector<tr::BranchLineWriter> rows;
    const auto text = [&lines](const char* f) { return lines.FieldByName(f).AsString(); };
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const std::string account = core::Trim(text("Smetka"));
        const Levels from = ReplaceLevels(
            {text("AN1"), text("AN2"), text("AN3"), text("AN4"), text("AN5")}, rule.Source);
        // On a refusal the cursor of `lines` stays on the offending line. A blank account comes
        // back as an empty text that is still a value, so the caller must test the optional and
        // not the text.
        const auto level = warehouseLevel(account);
        if (!level)
            return account;
        // The destination starts from the replaced source levels. With levels a,b,c,d,e, warehouse
        // level 2 and ToSklad "7" it becomes a,7,c,d,e; a Destination entry for level 2 would then
        // replace the 7.
        Levels to = ReplaceLevels(from, {{*level, rule.ToSklad}});
        to = ReplaceLevels(to, rule.Destination);
        tr::BranchLineWriter l;
        l.SetMatNo(text("MatNo")).SetMatDesc(text("MatDesc")).SetMesure(text("Mesure"));
        l.SetPriceText(text("Price")).SetAmountText(text("Amount")).SetStoinostText(text("Value"));
        l.SetSmetkaPath({account, from});
        l.SetToSKL(rule.ToSklad).SetToAN1(to[0]).SetToAN2(to[1]).SetToAN3(to[2]);
        l.SetToAN4(to[3]).SetToAN5(to[4]);
        rows.push_back(std::move(l));
    }
    std::int64_t no = 1;
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    for (const auto& r : rows)
        records.AppendRecord({no++, r.TipRec(), r.Sud()});
    return std::nullopt;
}

} // namespace warehouse
