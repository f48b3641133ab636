// The alternative-code search window, shown modally, and its choice.
#include "production/AltCodeSearch.h"

#include "catalogs/TAltHLPFrm.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"

namespace production {

std::optional<std::string> SearchByAltCode() {
    auto alt = ui::MakeForm<catalogs::TAltHLPFrm>();
    alt->SetCaption("Търсене по алтернативен код");
    if (alt->ShowModal() != ui::mrOk || !alt->MatTB.Active() || alt->MatTB.IsEmpty())
        return std::nullopt;
    return core::Trim(alt->MatTB.FieldByName("ID").AsString());
}

} // namespace production
