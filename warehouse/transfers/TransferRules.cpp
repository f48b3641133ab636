// The transfer window's rules without a window: settings, rights and accelerators.
#include "warehouse/transfers/TransferRules.h"

#include <exception>

#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace warehouse {

namespace {

// A text the conversion throws on counts as false, so in KindRefusal an unreadable right refuses
// the kind instead of allowing it.
bool TrueText(const std::string& text) {
    try {
        return common::SettingTextToBool(core::Trim(text));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

std::string Fmt(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

// A failed read gives the same answer as a setting that is off; callers cannot tell the two apart.
bool Flag(int VidRab, int SubRab, int Nomer, int VidNastr) {
    try {
        return common::ReadBoolSetting(VidRab, SubRab, Nomer, VidNastr);
    } catch (const std::exception&) {
        return false;
    }
}

std::string SettingText(int VidRab, int SubRab, int Nomer, int VidNastr) {
    try {
        return common::GetNastr(VidRab, SubRab, Nomer, VidNastr);
    } catch (const std::exception&) {
        return {};
    }
}

// Items are compared whole and case-sensitively: in "1, 12" the value " 12 " is found and "2" is
// not.
bool InCommaList(const std::string& value, const std::string& list) {
    const std::string v = core::Trim(value);
    for (const auto& item : core::Split(list, ','))
        if (core::Trim(item) == v)
            return true;
    return false;
}

// An empty text leaves no values at all, and such a filter does not restrict.
UserWarehouseFilter UserWarehouseFilter::Parse(const std::string& joined) {
    UserWarehouseFilter f;
    if (!joined.empty())
        f.Values = core::Split(joined, '\0');
    return f;
}

std::string UserWarehouseFilter::At(std::size_t i) const {
    return i < Values.size() ? core::Trim(Values[i]) : std::string();
}

// Position 0 holds the warehouse list and position 1 the switch; a switch that is on with an empty
// list restricts nothing.
bool UserWarehouseFilter::Restricts() const {
    return TrueText(At(1)) && !At(0).empty();
}

bool UserWarehouseFilter::WarehouseAllowed(const std::string& code) const {
    return !Restricts() || InCommaList(code, At(0));
}

// Kind 5 shares the right of materials and kind 3 that of finished products. Restricts is not
// asked here, so the caller has to ask it first. With Mat on and Stok off, kind 5 gives "" and
// kind 1 gives "Стоки".
std::string UserWarehouseFilter::KindRefusal(int kind) const {
    switch (kind) {
    case 0:
    case 5:
        return TrueText(At(2)) ? "" : "Материали";
    case 1:
        return TrueText(At(3)) ? "" : "Стоки";
    case 2:
    case 3:
        return TrueText(At(4)) ? "" : "Готова продукция/Полуфабрикати";
    default:
        return {};
    }
}

// Two keys lead to each kind. The pair for kind 5 answers -1 when low-value items are not offered,
// just like an unrelated key.
int KindOfAccelerator(int key, bool lowValueItems) {
    switch (key) {
    case 77:
    case 186:
        return 0;
    case 73:
    case 83:
        return 1;
    case 71:
    case 72:
        return 2;
    case 75:
    case 78:
        return 3;
    case 74:
    case 84:
        return 4;
    case 67:
    case 219:
        return lowValueItems ? 5 : -1;
    default:
        return -1;
    }
}

// Indexed by kind, not by the number in the name: kind 1 gives Smetka304 and kind 2 Smetka303.
// Kinds 3 to 5 give nullptr, so the result must be tested before use.
const char* KindAccountField(int kind) {
    static const char* const fields[] = {"Smetka", "Smetka304", "Smetka303"};
    return kind >= 0 && kind <= 2 ? fields[kind] : nullptr;
}

// Keep the order in step with KindAccountField, so that the account and the variant of one kind
// belong together.
const char* KindVariantField(int kind) {
    static const char* const fields[] = {"Vari", "Vari304", "Vari303"};
    return kind >= 0 && kind <= 2 ? fields[kind] : nullptr;
}

} // namespace warehouse
