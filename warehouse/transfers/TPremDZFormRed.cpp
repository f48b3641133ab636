// The line dialog of the transfer by contract and unit.
#include "warehouse/transfers/TPremDZFormRed.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

// The inherited constructor does the building; only the name differs here.
TPremDZFormRed::TPremDZFormRed(ui::Component* owner) : TPremKlonFormRed(owner) {
    SetName("PremDZFormRed");
}

void TPremDZFormRed::MissingCode() {
    Warn("Липсва номер!");
}

bool TPremDZFormRed::FindArticle(const std::string& code, std::string& name, std::string& unit) {
    if (!common::KartNoToName("DBKart", "Mat", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв материал!");
        return false;
    }
    // The unit takes two lookups: the article's card gives a code in FirstMr, and Mrka turns that
    // code into its text. An article without a unit code is still accepted, and unit keeps what
    // the caller passed.
    std::string first;
    common::KartNoToName("DBKart", "Mat", "FirstMr", code, first, true);
    if (!core::Trim(first).empty())
        common::KartNoToName("DBKart", "Mrka", "TextS_text", core::Trim(first), unit, true);
    return true;
}

void TPremDZFormRed::PostingLevels() {
    // Writes to the shared posting context: the source unit goes to level 3 and the source
    // contract to level 4.
    auto& p = common::CurrentPostingContext();
    p.An3 = FUnit;
    p.An4 = FKlon;
}

void TPremDZFormRed::TakeKindAndStock(const std::string& code) {
    // Cleared first, so a code without an account does not keep the previous article's account and
    // scheme.
    WipLineMode = false;
    LineKindAccount.clear();
    LineKindVariant.clear();
    if (ItmIdx < 0 || ItmIdx > 2)
        return;
    common::KartNoToName("DBKart", "Mat", KindAccountField(ItmIdx), code, LineKindAccount, true);
    LineKindAccount = core::Trim(LineKindAccount);
    if (!LineKindAccount.empty()) {
        common::KartNoToName("DBKart", "Mat", KindVariantField(ItmIdx), code, LineKindVariant,
                             true);
        LineKindVariant = core::Trim(LineKindVariant);
        PrepareLinePosting(code);
    }
    // The stock of the posting's path, "*" for an empty level.
    const auto& p = common::CurrentPostingContext();
    std::string path = LineKindAccount;
    for (const std::string* level : {&p.An1, &p.An2, &p.An3, &p.An4, &p.An5})
        path += "/" + (level->empty() ? std::string("*") : *level);
    ShowStock(path, LineKindAccount, code);
}

} // namespace warehouse
