// The pick lists and names of the Intrastat codes.
#include "vat/IntrastatCodeLists.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"

namespace vat {

namespace {

// Binds each kind of Intrastat code to one row with its table, shown fields, feature number and
// caption. The pick list and the name lookup both take that row through ListOf, so they read the
// same catalogue.
struct CodeList {
    const char* Table;
    const char* ShowFields;
    int Feature;
    const char* Caption;
};

const CodeList& ListOf(IntrastatCodes list) {
    // The enum's value is the index, so the rows must follow the order of IntrastatCodes: Deals is
    // 2 and gives Vid_Sdelka. A new enumerator needs its row at the same place.
    static const CodeList lists[] = {
        {"Strana", "Text_text,Opisanie", 730, "730. Картотека - Държави"},
        {"Region", "Text_text", 731, "731. Картотека - Региони"},
        {"Vid_Sdelka", "Text_text", 732, "732. Картотека - Вид сделка"},
        {"StatProc", "Text_text", 733, "733. Картотека - Статистически процедури"},
        {"Usl_Dost", "Text_text", 734, "734. Картотека - Условия на доставка"},
        {"Vid_Transport", "Text_text,Eng_Text", 735, "735. Картотека - Вид транспорт"},
        {"MitnicheskiKod", "Text_text", 736, "736. Картотека - митнически кодове"},
    };
    return lists[static_cast<int>(list)];
}

} // namespace

std::string PickIntrastatCode(IntrastatCodes list, const std::string& initial) {
    const CodeList& l = ListOf(list);
    std::string result;
    common::ShowHelpList(initial, "FBDATA", l.Table, "Id", l.ShowFields, "", "", "", 4, 703,
                         l.Feature, l.Caption, "", 320, result);
    return result;
}

std::string IntrastatCodeName(IntrastatCodes list, const std::string& code) {
    std::string name;
    // A code of blanks counts as empty and gets no lookup.
    if (core::Trim(code).empty())
        return name;
    common::KartNoToName("FBDATA", ListOf(list).Table, "Text_text", core::Trim(code), name, true);
    return name;
}

} // namespace vat
