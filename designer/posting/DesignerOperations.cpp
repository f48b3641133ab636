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

// Any one of the four rights is enough. It throws instead of returning a flag, so a caller may go
// straight on to its queries.
void CheckReportReader(server::FirmSession& firm) {
    if (firm.IsAdmin() || firm.HasRight(3, 315, 3151) || firm.HasRight(3, 315, 3152) ||
        firm.HasRight(3, 955, 9555) || firm.HasRight(3, 955, 9557))
        return;
    throw core::Error("Нямате право да четете дефинициите на справки");
}

namespace {

// Number 0 passes, as it does in ReportNumberOf of the save, and the upper bound is itself a valid
// number.
void CheckNumber(std::int32_t id) {
    if (id < 0 || id > kMaxReportNumber)
        throw core::Error("Невалиден номер на справка!");
}

// The column counts from 0. The text is copied byte for byte, with no conversion, after the same
// size limit that the save applies, so a grid accepted there is not refused here for its size.
data::Bytes GridBytes(data::Statement& st, int column) {
    const std::string text = st.ColumnText(column);
    if (text.size() > report::kMaxGridBytes)
        throw core::Error("Таблицата на справката е по-голяма от " +
                          std::to_string(report::kMaxGridBytes / (1024 * 1024)) + " MB");
    return data::Bytes(text.begin(), text.end());
}

// The SQL text must contain :id, which is bound here; the number is not pasted into the text.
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
    // The outputs are emptied before the checks can throw, so no earlier content is left in them
    // when the call is refused.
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
    // An unknown number is not an error: Found stays false and the grids stay empty, while Borders
    // is filled below in either case. Column 0 is the ID, which is why reading starts at 1.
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
    // Ordering by Nivo puts a cell after the cells it refers to, given levels as TableKletka
    // computes them: if A refers to B and B to C, B comes with 1 and A with 2.
    Kletki = Rows(db,
                  "SELECT CLL, CLR, Nivo FROM DBStruct.GS_Kletka WHERE ID_Spr = :id "
                  "ORDER BY Nivo, CLL",
                  ID);
}

// Standard reports (numbers 1 to 100) are changed by an administrator, or by a user of the
// designer while the firm's setting (3, 310, 0, 101) allows it.
bool StandardReportsOpen(data::Session& db) {
    auto st = db.Db().Prepare("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 3 AND SubRab = 310 "
                              "AND Nomer = 0 AND VidNastr = 101");
    // A setting that has no row counts as closed, the same as a value outside the four spellings
    // below.
    if (!st.Step())
        return false;
    const std::string v = st.ColumnText(0);
    return v == "1" || v == "True" || v == "true" || v == "TRUE";
}

bool Delete_GS_Spravka(const server::CallContext&, server::FirmSession& firm,
                       const std::int32_t& NoSpr) {
    CheckNumber(NoSpr);
    CheckDefinitionWriter(firm, NoSpr, "изтривате");
    auto writer = firm.TakeWriter();
    data::Database& db = writer->Data().Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    // Unlike the save, the deletion also removes the label values of contracts. The report's own
    // row goes last, after the rows that carry its number. A number that is not stored deletes no
    // report and still returns true.
    for (const char* sql : {"DELETE FROM DBStruct.GS_Border WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Poleta WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Kletka WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Label WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Spravka WHERE ID = ?1"})
        db.Execute(sql, {data::Value(NoSpr)});
    tx.Commit();
    writer->Commit();
    return true;
}

} // namespace

void CheckDefinitionWriter(server::FirmSession& firm, int id, const std::string& doing) {
    if (firm.IsAdmin())
        return;
    if (!firm.HasRight(3, 315, 3151))
        throw core::Error("Нямате право да " + doing + " справки!");
    // An administrator has already returned, so this concerns the holders of the designer's right.
    // With the setting closed, number 100 is refused and 101 passes; 0 does not count as a
    // standard report either.
    if (id >= 1 && id <= 100 && !StandardReportsOpen(firm.Data()))
        throw core::Error("Нямате право да " + doing + " стандартна справка!");
}

void RegisterDesignerOperations(server::TServerMethods1Registry& registry,
                                server::TableWriteRights& /*writes*/) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GS_LoadReport>(&GS_LoadReport);
    registry.Register<op::GS_LoadOperands>(&GS_LoadOperands);
    registry.Register<op::Delete_GS_Spravka>(&Delete_GS_Spravka);
    RegisterDefinitionSave(registry);
    RegisterAccountTermOperations(registry);
}

} // namespace designer
