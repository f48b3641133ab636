// The planning modes' source statements, one text per mode built from its table, columns and
// filter; every value bound.
#include "custom/posting/CourseSource.h"

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace custom {

namespace {

// Upper limit for the trimmed product filter; LoadCourseSourceRows refuses a longer one.
constexpr int kMaxCodeChars = 40;

// The members are SQL fragments that CourseSourceSql splices into one statement. They may use the
// aliases ZK (the mode's table), Z (the order head), Kl (the customer) and Mt (the article). They
// are fixed text; caller values enter only as parameters.
struct ModeSource {
    int DType;
    const char* Table;  // ZK
    // Used twice: as the NDoc column and as the key that joins the order head Z, together with the
    // customer.
    const char* Order;  // the order number of a row
    const char* MatId;  // the product code
    const char* MatKey; // what MAT is joined on
    const char* ZKol;
    const char* OrgKol;
    // The quantity still open, computed in SQL from the row's own columns.
    const char* OstKol;
    // An expression, not a value: a constant needs its SQL quotes inside the C++ string, as in
    // "'10'".
    const char* Perfo;
    const char* OrgRec;
    const char* Extra; // further columns, each with its leading comma
    // Joined to the product filter with AND, so a condition with OR at its top level would need
    // its own parentheses. It may name :from, :to and :skl, which are bound only where they occur.
    const char* Where;
};

// The articles the chipboard-parts and solid-wood courses leave out.
const char* const kExcluded =
    " AND substr(ZK.St, 1, 4) NOT IN ('7001', '7002', '7003', '7004', '7005', '7006', '7007', "
    "'7008', '7777') AND substr(ZK.St, 1, 1) NOT IN ('6', '8', '9')";

// Entries are positional and neighbouring literals merge, so a lost comma would shift every later
// column. Mode 400 shows the arithmetic: ConvKol 3, RedyKol 5 and Stage1 2 give ZKol 8 and OstKol
// 6, and the row leaves the list once Stage1 reaches 8. Conditions on Z.Data also drop rows
// without an order head, which modes 200 and 400 keep.
constexpr ModeSource kSources[] = {
    {100, "DBSys.ZaiaveniKol", "ZK.NDoc", "ZK.St", "ZK.St", "ZK.ZKol", "ZK.OrgKol",
     "ZK.ZKol - ZK.DKol", "ZK.Perfo", "CAST(NULL AS VARCHAR(20))",
     ", ZK.DKol AS DKol, CAST(ZK.ZaProizvodstvo AS REAL) AS ZaProizvodstvo",
     "Z.Data BETWEEN :from AND :to AND ZK.OrgKol < ZK.ZKol"},
    {200, "DBProd.PROD_RESERVE", "ZK.ZNum", "ZK.MatId", "ZK.MatId", "ZK.ZKol", "ZK.OrgKol",
     "ZK.ZKol - ZK.DKol", "ZK.RecID", "ZK.OrgRec",
     ", ZK.DataSch AS DataSch, Z.PPC_Nom AS PPC_Nom, ZK.NDoc AS NRes, ZK.DKol AS DKol, "
     "CAST(0 AS REAL) AS ZaProizvodstvo, CAST(0 AS INTEGER) AS RColor",
     "ZK.ZKol > ZK.DKol"},
    {300, "DBSys.ZaiaveniKol", "ZK.NDoc", "ZK.St", "ZK.St", "ZK.ZKol", "ZK.Stage1",
     "ZK.ZKol - ZK.Stage1", "'10'", "CAST(NULL AS VARCHAR(20))",
     ", ZK.DKol AS DKol, CAST(ZK.ZaProizvodstvo AS REAL) AS ZaProizvodstvo",
     "Z.Data > '2018-01-01' AND ZK.ZKol > ZK.DKol AND ZK.ZKol > ZK.Stage1"},
    {400, "DBProd.PROD_SEMI1", "ZK.ZNum", "ZK.MatId",
     "CASE WHEN instr(ZK.MatId, '.') > 0 THEN substr(ZK.MatId, 1, instr(ZK.MatId, '.') - 1) "
     "ELSE ZK.MatId END",
     "ZK.ConvKol + ZK.RedyKol", "ZK.Stage1", "ZK.ConvKol + ZK.RedyKol - ZK.Stage1", "'11'",
     "CAST(NULL AS VARCHAR(20))",
     ", ZK.LotID AS LotID, ZK.NDoc AS KNom, ZK.RowId AS RowId, ZK.DataSch AS DataSch",
     "ZK.ConvKol + ZK.RedyKol > ZK.Stage1"},
    {500, "DBSys.ZaiaveniKol", "ZK.NDoc", "ZK.St", "ZK.St", "ZK.ZKol", "ZK.Stage1",
     "ZK.ZKol - ZK.Stage1", "'11'", "CAST(NULL AS VARCHAR(20))",
     ", ZK.DKol AS DKol, CAST(ZK.ZaProizvodstvo AS REAL) AS ZaProizvodstvo",
     "ZK.ZKol > ZK.DKol AND ZK.ZKol > ZK.Stage1 AND Z.Data > '2017-10-01' AND ZK.Skl = :skl"},
    {600, "DBSys.ZaiaveniKol", "ZK.NDoc", "ZK.St", "ZK.St", "ZK.ZKol", "ZK.Stage2",
     "ZK.ZKol - ZK.Stage2", "'7'", "CAST(NULL AS VARCHAR(20))",
     ", ZK.DKol AS DKol, CAST(ZK.ZaProizvodstvo AS REAL) AS ZaProizvodstvo",
     "Z.Data > '2018-01-01' AND ZK.ZKol > ZK.DKol AND ZK.ZKol > ZK.Stage2"},
    {700, "DBProd.Prod_Masiv", "ZK.ZNum", "ZK.MatId", "ZK.LotID", "ZK.RedyKol", "ZK.Stage1",
     "ZK.RedyKol - ZK.Stage1", "'8'", "CAST(NULL AS VARCHAR(20))",
     ", ZK.NDoc AS KMNDoc, ZK.DataSch AS KMData, ZK.LotID AS LotID, ZK.Stage1 AS DKol",
     "Z.Data > '2018-01-01' AND ZK.RedyKol > ZK.Stage1 AND Mt.SchetNapr = 'R'"},
    {800, "DBProd.PROD_RESERVE", "ZK.ZNum", "ZK.MatId", "ZK.MatId", "ZK.ZKol", "ZK.Stage1",
     "ZK.ZKol - ZK.DKol", "ZK.RecID", "CAST(NULL AS VARCHAR(20))",
     ", ZK.NDoc AS KD_NDoc, ZK.DataSch AS KD_Data, ZK.DKol AS DKol",
     "Z.Data > '2018-01-01' AND ZK.ZKol > ZK.DKol"},
};

// An unknown mode gives null here, an empty text from CourseSourceSql and finally the error in
// LoadCourseSourceRows.
const ModeSource* Find(int dtype) {
    for (const ModeSource& s : kSources)
        if (s.DType == dtype)
            return &s;
    return nullptr;
}

} // namespace

std::string CourseSourceSql(int dtype) {
    const ModeSource* s = Find(dtype);
    if (s == nullptr)
        return "";
    // Modes 700 and 800 cut the article name before its first '#': "Door #12" becomes "Door ",
    // with the space kept. The other modes show the name whole.
    const std::string name =
        dtype == 700 || dtype == 800
            ? "CASE WHEN instr(Mt.Text_Text, '#') > 0 THEN substr(Mt.Text_Text, "
              "1, instr(Mt.Text_Text, '#') - 1) ELSE Mt.Text_Text END"
            : "Mt.Text_Text";
    std::string where = s->Where;
    // The exclusion text begins with its own AND, so it can only follow a condition that is not
    // empty. It tests the prefix of ZK.St: "70051" is left out through "7005", while "7101" stays.
    if (dtype == 300 || dtype == 600)
        where += kExcluded;
    // DLate is the days from :today to the order's ExpDate: due on the 10th and seen on the 15th
    // gives -5, so overdue orders sort first. A missing ExpDate counts as 0. The product filter
    // compares prefixes: "12" finds "1200.77", and an empty filter keeps all rows.
    return std::string("SELECT ") + s->Order +
           " AS NDoc, CAST(CAST(Z.Sar1 AS VARCHAR(20)) || ' - ' || CAST(Z.Sar2 AS VARCHAR(20)) AS "
           "VARCHAR(45)) AS ArhNom, Z.Data AS Data, ZK.Cust AS Cust, Kl.Text_Text AS KlName, " +
           s->MatId + " AS MatID, CAST(" + name + " AS VARCHAR(200)) AS MatName, " +
           "ZK.CuItemId AS CuItemId, Z.Remark AS FCity, CAST(" + s->ZKol + " AS REAL) AS ZKol, " +
           "CAST(" + s->OrgKol + " AS REAL) AS OrgKol, CAST(" + s->OstKol +
           " AS REAL) AS OstKol, " + "CAST(" + s->Perfo +
           " AS VARCHAR(20)) AS Perfo, Z.ExpDate AS ExpDate, " +
           "CAST(COALESCE(julianday(Z.ExpDate) - julianday(:today), 0) AS INTEGER) AS DLate, " +
           "CAST(" + s->OrgRec + " AS VARCHAR(20)) AS OrgRec" + s->Extra + " FROM " + s->Table +
           " ZK LEFT JOIN DBSys.F_Zaiavki Z ON Z.NDoc = " + s->Order +
           " AND Z.NCust = ZK.Cust LEFT JOIN DBKart.Klienty Kl ON Kl.Id = ZK.Cust LEFT JOIN "
           "DBKart.Mat Mt ON Mt.Id = " +
           s->MatKey + " WHERE " + where + " AND (:mat = '' OR substr(" + s->MatId +
           ", 1, length(:mat)) = :mat) "
           "ORDER BY DLate, Data";
}

data::Bytes LoadCourseSourceRows(data::Session& db, const CourseSourceRequest& r) {
    const std::string sql = CourseSourceSql(r.DType);
    // An empty statement is the sign of an unknown mode, so it is caught before the query is
    // built.
    if (sql.empty())
        throw core::Error("Непознат вид курс " + std::to_string(r.DType) + "!");
    const std::string skl = core::Trim(r.Warehouse), mat = core::Trim(r.Filters);
    // Lengths are checked after trimming, so surrounding blanks do not count against the limits.
    if (core::Length(skl) > 20 || core::Length(mat) > kMaxCodeChars)
        throw core::Error("Складът или кодът е по-дълъг от полето си!");
    data::Query q(db);
    q.SetSQL(sql);
    // The modes do not share one set of parameters: :from and :to occur only in mode 100 and :skl
    // only in mode 500. Looking through the statement's own list first lets one run of calls serve
    // all modes.
    const auto bindIfUsed = [&q](const std::string& name, const data::Value& v) {
        for (const data::Param& p : q.Params())
            if (p.Name() == name) {
                q.ParamByName(name) = v;
                return;
            }
    };
    // Dates are bound as ISO text, the form of the date literals in the mode conditions; in this
    // form text order is also date order.
    bindIfUsed("from", data::Value(core::ToIsoDate(r.From)));
    bindIfUsed("to", data::Value(core::ToIsoDate(r.To)));
    bindIfUsed("skl", data::Value(skl));
    bindIfUsed("mat", data::Value(mat));
    // Mode 100 counts DLate from the end of the requested period, the other modes from the day
    // given in the request.
    bindIfUsed("today", data::Value(core::ToIsoDate(r.DType == 100 ? r.To : r.Today)));
    return q.SaveResultToBytes({});
}

// Lists the existing courses of a mode. Mode 200 returns detailed lines, the modes in the table
// only number and date. Modes 500 and 800 have no list and end in the error below.
data::Bytes LoadCourseNumberRows(data::Session& db, int dtype) {
    static const struct {
        int DType;
        const char* Table;
    } kTables[] = {{100, "DBProd.PROD_RESERVE"},
                   {300, "DBProd.PROD_SEMI1"},
                   {400, "DBProd.Prod_Semi2"},
                   {600, "DBProd.Prod_Masiv"},
                   {700, "DBProd.Prod_Ramki"}};
    std::string sql;
    if (dtype == 200)
        sql = "SELECT K.MatId AS MatID, Mt.Text_Text AS Text_Text, K.NDoc AS NDoc, K.DataSch AS "
              "DataSch, K.ZNum AS ZNum, K.Cust || ' - ' || COALESCE(Kl.Text_Text, '') AS "
              "CustName, K.RecId AS RecId FROM DBProd.Prod_Kurs K LEFT JOIN DBKart.Mat Mt ON "
              "Mt.Id = K.MatId LEFT JOIN DBKart.Klienty Kl ON Kl.Id = K.Cust ORDER BY "
              "CAST(K.NDoc AS BIGINT), CAST(K.ZNum AS BIGINT), K.MatId";
    // Mode 200 is absent from the table, so this loop leaves its statement untouched. DISTINCT
    // folds a course's many rows into one, but a number stored under two dates appears twice.
    // Newest courses come first.
    for (const auto& t : kTables)
        if (t.DType == dtype)
            sql = std::string("SELECT DISTINCT NDoc, DataSch FROM ") + t.Table +
                  " ORDER BY DataSch DESC, NDoc DESC";
    if (sql.empty())
        throw core::Error("Видът курс " + std::to_string(dtype) + " няма списък на курсовете!");
    data::Query q(db);
    q.SetSQL(sql);
    return q.SaveResultToBytes({});
}

namespace {

// Rows, size and message are reset before the read, so a refusal leaves only Msg filled.
// Exceptions other than core::Error are not turned into a message.
bool CourseNumbers(const server::CallContext&, server::FirmSession& firm, const std::int32_t& DType,
                   data::Bytes& Rows, std::int64_t& RowsSize, std::string& Msg) {
    Rows.clear();
    RowsSize = 0;
    Msg.clear();
    try {
        Rows = LoadCourseNumberRows(firm.Data(), DType);
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

bool LoadCourseSource(const server::CallContext&, server::FirmSession& firm,
                      const std::int32_t& DType, const core::DateTime& From,
                      const core::DateTime& To, const std::string& Warehouse,
                      const std::string& Filters, data::Bytes& Rows, std::int64_t& RowsSize,
                      std::string& Msg) {
    Rows.clear();
    RowsSize = 0;
    Msg.clear();
    try {
        // Today comes from core::Date() on the server and not from the caller, so DLate does not
        // depend on the client's clock.
        CourseSourceRequest r{DType, From, To, Warehouse, Filters, core::Date()};
        Rows = LoadCourseSourceRows(firm.Data(), r);
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    // The size is set only after a successful read; on a refusal it keeps the 0 from above.
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

} // namespace

// Both operations are registered with the rights of the same feature, so whoever may list the
// courses may also load their source rows.
void RegisterCourseSourceOperation(server::TServerMethods1Registry& methods) {
    namespace op = server::TServerMethods1Ops;
    methods.Register<op::LoadCourseSource>(&LoadCourseSource,
                                           server::RightsOfFeatures({"TVuskelSpr_Frm"}));
    methods.Register<op::CourseNumbers>(&CourseNumbers,
                                        server::RightsOfFeatures({"TVuskelSpr_Frm"}));
}

} // namespace custom
