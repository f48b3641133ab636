// Extra codes of materials.
#include "common/ExtraCodes.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace common {

bool TranslateExtendMatCode(const std::string& Code, std::string& Res) {
    if (Code.empty()) {
        Res.clear();
        return false;
    }
    const std::string code = core::Length(Code) == 20 ? core::Copy(Code, 1, 15) : Code;
    const bool alsoShort = core::Length(code) == 13;
    const std::string by = CurrentSession().Nastr_1_703_789_970 ? "ID" : "E2";
    const std::string give = CurrentSession().Nastr_1_703_789_970 ? "E2" : "ID";
    std::string sql = "SELECT " + give + " AS Res FROM DBKart.ExtendMat WHERE (" + by + " = :code)";
    SqlValues values = {{"code", code}};
    if (alsoShort) {
        sql += " OR (" + by + " = :short)";
        values.emplace_back("short", core::Copy(code, 1, 12));
    }
    std::string answer;
    if (!ServerSqlFields(sql, values, "Res", answer) || answer.empty())
        return false; // no row, or a row without a code
    Res = answer;
    return true;
}

void FindMaterialIdByExtraCode(const std::string& Code, std::string& Id) {
    Id.clear();
    std::unique_ptr<data::MemTable> rows;
    if (!ServerSqlTable("SELECT ID, mejd_kod, proiz_kod FROM DBKart.ExtendMat ORDER BY rowid", {},
                        1, rows))
        throw core::Error("Грешка при опит за достъп до таблицата ExtendMat");
    for (const char* field : {"mejd_kod", "proiz_kod"}) {
        data::Field& f = rows->FieldByName(field);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            if (core::SameText(f.AsString(), Code)) {
                Id = rows->FieldByName("ID").AsString();
                return;
            }
        }
    }
}

} // namespace common
