// The column and table policy of the server's reads.
#include "catalogs/posting/ReadPolicy.h"

#include "catalogs/posting/CardTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "server/api/ProtectedSettings.h"

namespace catalogs {

bool IsPasswordColumn(std::string_view table, std::string_view column) {
    return core::SameText(table, "SPOTR") && core::SameText(column, "SPOTR_Pass");
}

bool IsAdminOnlyTable(std::string_view table) {
    return core::SameText(table, "Prava") || core::SameText(table, server::kAdminSettingsTable);
}

void CheckMayReadTable(const CardTable& t, bool isAdmin) {
    if (!isAdmin && IsAdminOnlyTable(t.Name))
        throw core::Error("Таблицата " + t.Name + " се чете само от администратор");
}

} // namespace catalogs
