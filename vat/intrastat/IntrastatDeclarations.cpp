// The recorded numbers of the Intrastat declarations.
#include "vat/intrastat/IntrastatDeclarations.h"

#include <optional>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace vat {

namespace {

constexpr int kXmlMenu1 = 5, kXmlMenu2 = 50, kArrivalsXml = 561, kDispatchesXml = 562;

std::optional<std::int64_t> StoredDeclarationNumber(data::Statement& st, int column) {
    if (st.ColumnIsNull(column))
        return std::nullopt;
    return core::TryStrToInt64(core::Trim(st.ColumnText(column)));
}

} // namespace

DeclarationRecord RecordDeclarationNumber(data::Session& db, int year, int month, int flow,
                                          std::int64_t number) {
    data::Database& d = db.Db();
    bool monthHasRow = false;
    {
        auto st = d.Prepare("SELECT Godina, Mesec, DeclNom FROM DBSys.Intrastat_DeclNom"
                            " WHERE Vid = ?");
        st.Bind({flow});
        while (st.Step()) {
            const bool same = st.ColumnInt(0) == year && st.ColumnInt(1) == month;
            if (same)
                monthHasRow = true;
            else if (StoredDeclarationNumber(st, 2) == number)
                return DeclarationRecord::NumberTaken;
        }
    }
    if (!monthHasRow)
        d.Execute("INSERT INTO DBSys.Intrastat_DeclNom (Godina, Mesec, Vid, DeclNom)"
                  " VALUES (?, ?, ?, ?)",
                  {year, month, flow, std::to_string(number)});
    const std::string column = flow == 1 ? "Arrivals" : "Dispatches";
    auto st =
        d.Prepare("SELECT rowid, " + column + " FROM DBSys.Intrastat_Nom ORDER BY rowid LIMIT 1");
    if (st.Step()) {
        const std::int64_t rowid = st.ColumnInt(0);
        const auto stored = StoredDeclarationNumber(st, 1);
        st.Reset();
        if (!stored || *stored < number)
            d.Execute("UPDATE DBSys.Intrastat_Nom SET " + column + " = ? WHERE rowid = ?",
                      {std::to_string(number), rowid});
    } else {
        st.Reset();
        d.Execute("INSERT INTO DBSys.Intrastat_Nom (" + column + ") VALUES (?)",
                  {std::to_string(number)});
    }
    return DeclarationRecord::Recorded;
}

bool RecordIntrastatDeclaration(const server::CallContext& ctx, server::FirmSession& firm,
                                const std::int32_t& Godina, const std::int32_t& Mesec,
                                const std::int32_t& Vid, const std::int32_t& DeclNom) {
    if (Vid != 1 && Vid != 2)
        return false;
    if (!firm.IsAdmin() &&
        !firm.HasRight(kXmlMenu1, kXmlMenu2, Vid == 1 ? kArrivalsXml : kDispatchesXml)) {
        firm.Log("RecordIntrastatDeclaration",
                 "потребител " + std::to_string(ctx.UserId) + ": няма право за Интрастат XML");
        return false;
    }
    if (Godina < 1900 || Godina > 9999 || Mesec < 1 || Mesec > 12 || DeclNom <= 0)
        return false;
    try {
        auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
        if (RecordDeclarationNumber(db, Godina, Mesec, Vid, DeclNom) ==
            DeclarationRecord::NumberTaken)
            return false;
        tx.Commit();
        firm.LogEvent("RecordIntrastatDeclaration",
                      std::to_string(Godina) + "/" + std::to_string(Mesec) + " вид " +
                          std::to_string(Vid) + " № " + std::to_string(DeclNom));
        return true;
    } catch (const std::exception& e) {
        firm.Log("RecordIntrastatDeclaration", e.what());
        return false;
    }
}

} // namespace vat
