// The page "Постоянни текстове": the fixed texts printed on the sales documents, one memo per
// document (its lines stored joined by CR LF), and their print switches.
#include "admin/posting/SettingsTable.h"

namespace admin {

// Builds a fresh vector with the page's rows, each giving a name, a caption, four numbers and a
// kind that tells whether a memo, a switch or a number is meant. The first three numbers are 1,
// 703, 788 throughout, so only the fourth tells two settings apart. Those fourth numbers fill 55
// to 73 without a gap or a repeat and do not follow the row order, so an added row needs a number
// outside that range. Switches stand right after the text they belong to, as the four after
// FaktText do.
std::vector<SettingRow> FixedTextSettingsRows() {
    using K = SettingKind;
    // clang-format off
    return {
        {"FaktText", "   Постоянен текст във фактура продажби", {1,703,788,56}, K::Memo},
        {"PrnExtFaktTextUpFrame", "Грона разделителна линия", {1,703,788,63}, K::Bool},
        {"PrnExtFaktTextDownFrame", "Долна разделителна линия", {1,703,788,64}, K::Bool},
        {"PrnExtFaktSignsDown", "Подписи след текста", {1,703,788,65}, K::Bool},
        {"PrnExtFaktTextNoCashDoc", "Текста не касае фактури в брой", {1,703,788,66}, K::Bool},
        {"ProfFakText1", "   Постоянен текст в проформа-фактура", {1,703,788,55}, K::Memo},
        {"OfertaText", "Оферта", {1,703,788,61}, K::Memo},
        {"ZaiavkiText", "Заявка", {1,703,788,60}, K::Memo},
        {"IskaneText", "  Постоянен текст в искане за разход", {1,703,788,59}, K::Memo},
        {"IskaneNote", "Искане Разход - пояснителен текст", {1,703,788,67}, K::Memo},
        {"PrintIskNote", "Отпечатване на пояснителен текст", {1,703,788,68}, K::Bool},
        {"IskaneLBSize", "Размер", {1,703,788,69}, K::Int, "6"},
        {"IskaneQualityLogo", "Сертификат за качество (лого)", {1,703,788,73}, K::Bool},
        {"KartaText", "Гар.Карта", {1,703,788,58}, K::Memo},
        {"KonsigText", "Прот.Консигнация", {1,703,788,57}, K::Memo},
        {"SRBillaText", "Разписка Билла", {1,703,788,62}, K::Memo},
        {"PPProtText_After789", "Пр./Пр. Протокол след НЕД789", {1,703,788,70}, K::Memo},
        {"ProtSled789_NoSummery", "Без печат на Summery", {1,703,788,72}, K::Bool},
        {"Faktoring_Text", "  Постоянен при факторинг", {1,703,788,71}, K::Memo},
    };
    // clang-format on
}

} // namespace admin
