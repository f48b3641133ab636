// The demo firm's own data.
#include "admin/posting/DemoFirmData.h"

#include <utility>

#include "platform/core/Text.h"

namespace admin {

// Finds the value of a firm data name by scanning a fixed table, without regard to case, and
// returns its text. The seed in FirmSeed.cpp asks for each name except F_Text, and only when demo
// rows are wanted.
std::string DemoFirmValue(const std::string& name) {
    // clang-format off
    static const std::pair<const char*, const char*> values[] = {
        {"F_textGB", "Demo Firm Ltd"},
        {"FAddr_text", "ул. Примерна 10"},
        {"FAddr_textGB", "10 Primerna St."},
        {"City", "София"},
        {"F_Banka", "Демо банка АД"},
        {"F_BKodSm", "DEMOBGSF/BG29DEMO12341000000001"},
        {"F_Tel", "02 000 0000"},
        {"F_Email", "office@example.com"},
        {"F_http", "www.example.com"},
        {"F_BULSTAT", "999999995"},
        {"F_DN", "BG999999995"},
        {"FBoss_prof", "УПРАВИТЕЛ"},
        {"FBoss_text", "Иван Примеров"},
        {"FSchet_Text", "Мария Примерова"},
        {"FUpaln_Vid", "Представляващ"},
        {"FUpaln_lice", "Иван Примеров"},
        {"FUpaln_City", "София"},
        {"FUpaln_PostCode", "1000"},
    };
    // clang-format on
    for (const auto& [n, v] : values)
        if (core::SameText(name, n))
            return v;
    // Names without an entry, such as F_fax or FBoss_EGN, end here; the seed still adds their
    // missing rows, with a blank value.
    return {};
}

} // namespace admin
