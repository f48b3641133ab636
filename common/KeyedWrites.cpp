// Keyed row writes through the server and the day-state accessors.
#include "common/KeyedWrites.h"

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

// Cuts text at sep and keeps empty pieces, so "A;;B" with ";" gives "A", "" and "B". The result
// has at least one item, even for an empty text. An empty sep returns the whole text, because find
// would match it at the same place again and again.
std::vector<std::string> SplitBy(const std::string& text, const std::string& sep) {
    if (sep.empty())
        return {text};
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

// The emptiness test must come first, since front() on an empty vector is undefined. Values after
// the first are not looked at.
bool EmptyKey(const std::vector<KeyValue>& keys) {
    return keys.empty() || (keys.front().Tag == 17 && keys.front().Text.empty());
}

// A failed lookup and an empty field both come back as "", so the readers below turn either into
// their default.
std::string DayField(const std::string& field) {
    std::string res;
    if (!KartNoToName("DBSys", "DayState", field, "", res, false))
        return {};
    return res;
}

} // namespace

bool WriteTableFields(const std::string& Alias, const std::string& TableName,
                      const std::vector<KeyValue>& Keys, const std::string& FieldNames,
                      const std::string& FieldValues, bool Append, const std::string& NamesSep,
                      const std::string& ValuesSep) {
    try {
        std::string names = FieldNames;
        // PostFieldsToTable is told the separator of the values but not that of the names, so the
        // names are brought to commas here: "State;FirmaExport" with ";" becomes
        // "State,FirmaExport".
        if (!NamesSep.empty() && NamesSep != ",") {
            names.clear();
            for (const auto& n : SplitBy(FieldNames, NamesSep))
                names += (names.empty() ? "" : ",") + n;
        }
        const std::string idx = EmptyKey(Keys) ? std::string() : TypedKeyString(Keys);
        return ConnectedServer().PostFieldsToTable(Alias, TableName, idx, names, FieldValues,
                                                   Append, ValuesSep);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

int ReadDayState() {
    return core::TryStrToInt(core::Trim(DayField("State"))).value_or(0);
}

// Accepts "True" in any letter case or a whole number other than zero, so "1" and "-1" are true,
// while "0", "False" and an empty text are false.
bool ReadFirmaExportFlag() {
    const std::string text = core::Trim(DayField("FirmaExport"));
    if (core::SameText(text, "True"))
        return true;
    if (const auto n = core::TryStrToInt64(text))
        return *n != 0;
    return false;
}

void WriteDayState(int State) {
    WriteTableFields("DBSys", "DayState", {}, "State", std::to_string(State), false, ",", ",");
}

} // namespace common
