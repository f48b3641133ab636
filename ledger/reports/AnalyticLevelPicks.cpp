// The analytic-level lookups and picks of the entry windows.
#include "ledger/reports/AnalyticLevelPicks.h"

#include <vector>

#include "common/AccountPickers.h"
#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace ledger {

// Answers the entry windows' questions about accounts and levels through KartNoToName lookups;
// PickAnalyticLevelCode first asks GetAnalyticLevelKind for the kind and opens the pick list only
// for kinds 1 and 2.
bool IsMaterialAccount(const std::string& Account) {
    std::string found;
    return common::KartNoToName("DBKont", "ForGroup30", "Smetka", core::Trim(Account), found, true);
}

int GetAnalyticLevelKind(const std::string& LevelId, std::string& TableName) {
    std::string row;
    if (!common::KartNoToName("FBDATA", "MA", "MA_Mas,MA_Zip", core::Trim(LevelId), row, true)) {
        TableName.clear();
        return -1;
    }
    std::vector<std::string> v = core::Split(row, '\0');
    // Guarantees that v[1] exists when the row holds a single part; the empty text then gives kind
    // 0.
    v.resize(2);
    TableName = core::Trim(v[0]);
    return core::TryStrToInt(core::Trim(v[1])).value_or(0);
}

bool PickAnalyticLevelCode(const std::string& LevelId, std::string& Code) {
    std::string table;
    const int kind = GetAnalyticLevelKind(LevelId, table);
    if (kind == 0) {
        Code.clear();
        return true;
    }
    if (kind != 1 && kind != 2)
        return false;
    ui::Edit field(nullptr, "Code");
    field.SetText(Code);
    const bool picked = common::PickAnalyticCode(LevelId, field, nullptr, true);
    Code = field.Text();
    // Kind 1 accepts any text left in the field, kind 2 only a confirmed pick. With "K1" in the
    // field and picked false, kind 1 returns true and kind 2 false.
    return !Code.empty() && (kind == 1 || picked);
}

} // namespace ledger
