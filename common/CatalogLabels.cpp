// Codes in edits with their catalogue names in labels.
#include "common/CatalogLabels.h"

#include <array>

#include "common/ClientSession.h"
#include "common/KartLookup.h"

namespace common {

void SetEditAndShowName(const std::string& Code, ui::Edit& Edit, ui::Label& NameLabel,
                        const std::string& Alias, const std::string& KartName,
                        const std::string& ReturnField) {
    Edit.SetText(Code);
    std::string name;
    KartNoToName(Alias, KartName, ReturnField, Edit.Text(), name, true);
    NameLabel.SetCaption(name);
}

bool ShowAccountNameInLabel(const std::string& Account, ui::Label& Lbl) {
    Lbl.SetCaption("");
    std::string name;
    if (Account.empty() || !KartNoToName("FBDATA", "MS", "Ms_text", Account, name, true))
        return false;
    Lbl.SetCaption(name);
    return true;
}

void AnalyticLevelCaptions(const std::string& Id1, const std::string& Id2, const std::string& Id3,
                           const std::string& Id4, const std::string& Id5, std::string& Cap1,
                           std::string& Cap2, std::string& Cap3, std::string& Cap4,
                           std::string& Cap5) {
    // Every Id is read before any caption is written: callers pass the same strings for both.
    const std::array<std::string, 5> ids{Id1, Id2, Id3, Id4, Id5};
    std::array<std::string, 5> caps;
    const std::string field = "MA" + CurrentSession().LanguageSuffix;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::string name;
        if (!ids[i].empty() && ids[i] != "0" &&
            KartNoToName("FBDATA", "MA", field, ids[i], name, true))
            caps[i] = ids[i] + " - " + name;
    }
    Cap1 = caps[0];
    Cap2 = caps[1];
    Cap3 = caps[2];
    Cap4 = caps[3];
    Cap5 = caps[4];
}

} // namespace common
