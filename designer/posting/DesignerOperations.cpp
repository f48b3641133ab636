// Reading report definitions on the server, with the number bound.
#include "designer/posting/DesignerOperations.h"

#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/report/GridFile.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace designer {

void CheckReportReader(server::FirmSession& firm) {
    if (firm.IsAdmin() || firm.HasRight(3, 315, 3151) || firm.HasRight(3, 315, 3152) ||
        firm.HasRight(3, 955, 9555) || firm.HasRight(3, 955, 9557))
        return;
    throw core::Error("Нямате право да четете дефинициите на справки");
}

namespace {

void CheckNumber(std::int32_t id) {
    if (id < 0 || id > kMaxReportNumber)
        throw core::Error("Невалиден номер на справка!");
}

data::Bytes GridBytes(data::Statement& st, int column) {
    const std::string text = st.ColumnText(column);
    if (text.size() > report::kMaxGridBytes)
        throw core::Error("Таблицата на справката е по-голяма от " +
                          std::to_string(report::kMaxGridBytes / (1024 * 1024)) + " MB");
    return data::Bytes(text.begin(), text.end());
}

data::Bytes Rows(data::Session& db, const std::string& sql, std::int32_t id) {
    data::Query q(db);
    q.SetSQL(sql);
    q.ParamByName("id").SetValue(data::Value(id));
    return q.SaveResultToBytes({});
}

void GS_LoadReport(const server::CallContext&, server::FirmSession& firm, const std::int32_t& ID,
                   bool& Found, std::string& Name, std::int32_t& VidInfo, data::Bytes& Spr,
                   data::Bytes& SprGB, data::Bytes& SprAlt, data::Bytes& Opz,
                   data::Bytes& Borders) {
    Found = false;
    Name.clear();
    VidInfo = 0;
    Spr.clear();
    SprGB.clear();
    SprAlt.clear();
    Opz.clear();
    Borders.clear();
    CheckReportReader(firm);
    CheckNumber(ID);
    data::Session& db = firm.Data();
    auto st = db.Db().Prepare("SELECT ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ FROM "
                              "DBStruct.GS_Spravka WHERE ID = ?1");
    st.Bind({data::Value(ID)});
    if (st.Step()) {
        Found = true;
        Name = st.ColumnText(1);
        VidInfo = static_cast<std::int32_t>(st.ColumnInt(2));
        Spr = GridBytes(st, 3);
        SprGB = GridBytes(st, 4);
        SprAlt = GridBytes(st, 5);
        Opz = GridBytes(st, 6);
    }
    Borders = Rows(db,
                   "SELECT ID_Spr, C, R, Border, Border_Prn FROM DBStruct.GS_Border "
                   "WHERE ID_Spr = :id ORDER BY C, R",
                   ID);
}

void GS_LoadOperands(const server::CallContext&, server::FirmSession& firm, const std::int32_t& ID,
                     data::Bytes& Poleta, data::Bytes& Kletki) {
    CheckReportReader(firm);
    CheckNumber(ID);
    data::Session& db = firm.Data();
    Poleta = Rows(db, "SELECT Str, Vid FROM DBStruct.GS_Poleta WHERE ID_Spr = :id", ID);
    Kletki = Rows(db,
                  "SELECT CLL, CLR, Nivo FROM DBStruct.GS_Kletka WHERE ID_Spr = :id "
                  "ORDER BY Nivo, CLL",
                  ID);
}

} // namespace

void RegisterDesignerOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& /*writes*/) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GS_LoadReport>(&GS_LoadReport);
    registry.Register<op::GS_LoadOperands>(&GS_LoadOperands);
    RegisterAccountTermOperations(registry);
}

} // namespace designer
