// The production-course prints' reads: every value bound, the course tables named from the
// program's own list, the posted document's rows read through the course row views.
#include "custom/posting/CoursePrintData.h"

#include "custom/posting/CourseNumber.h"
#include "custom/posting/ProductionCourseRowViews.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace custom {

namespace {

namespace cr = course_rows;
using data::FieldType;

// One refusal text serves every print here: no planning row, no readable course date, no posted
// document or an empty statement. ReadCourseForPrint hands it to the caller as Msg.
const char* const kNoPrintData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

struct ListSource {
    int Mode, Ned;
    const char* Table;
};

// Table is spliced into the SQL text because a table name can't be bound, so it must come from
// this list and never from the caller. A table added here needs the columns NDoc and DataSch,
// which CuttingList reads.
constexpr ListSource kLists[] = {{100, 350, "PROD_RESERVE"},
                                 {300, 348, "PROD_SEMI1"},
                                 {600, 335, "Prod_Masiv"},
                                 {700, 337, "Prod_Ramki"}};

// A null result becomes an empty name, so a row whose article has no name still prints with its
// code.
std::string PrintCardName(data::Database& d, const std::string& code) {
    const data::Value v = d.QueryValue("SELECT Text_Text FROM DBKart.Mat WHERE Id = ?1", {code});
    return v.IsNull() ? "" : v.AsString();
}

// Works in two hops: the planning table gives the course date, then the date's year and month with
// the document type find the posted document. The quantities come from that document's rows, not
// from the planning table. Needs stays empty for these kinds.
CoursePrintData CuttingList(data::Session& db, const ListSource& src, const std::string& course) {
    data::Database& d = db.Db();
    const data::Value day = d.QueryValue(std::string("SELECT DataSch FROM DBProd.") + src.Table +
                                             " WHERE NDoc = ?1 LIMIT 1",
                                         {course});
    // A missing planning row and a date that does not parse both end as nullopt, so both are
    // refused before the document is looked up.
    const auto date = day.IsNull() ? std::nullopt : core::FromIso(day.AsString());
    if (!date)
        throw core::Error(kNoPrintData);
    ledger::DocumentStore store(db);
    const core::DateParts parts = core::DecodeDate(*date);
    // FindByNumber is given the number together with type, year and month, which is why the date
    // has to be known first.
    const auto posted = store.FindByNumber(course, src.Ned, parts.year, parts.month);
    if (!posted)
        throw core::Error(kNoPrintData);
    data::MemTable t;
    t.AddFieldDef("Rn", FieldType::Integer);
    t.AddFieldDef("MatID", FieldType::String, 40);
    t.AddFieldDef("MatName", FieldType::String, 200);
    t.AddFieldDef("ZKol", FieldType::Float);
    t.AddFieldDef("NalKol", FieldType::Float);
    t.AddFieldDef("CutKol", FieldType::Float);
    t.CreateDataSet();
    // The row kind is the document type with a 3 appended: type 350 gives 350 * 10 + 3 = 3503.
    // Rows of other kinds do not reach the list.
    const std::int64_t kind = static_cast<std::int64_t>(src.Ned) * 10 + 3;
    std::int64_t rn = 0;
    for (const auto& row : ledger::ReadRecordSet(store.RecordSet(*posted, {kind}, false),
                                                 ledger::SudForm::LinesOrStored)) {
        // Skipping before ++rn keeps the printed numbering running 1, 2, 3 without gaps.
        if (row.TipRec != kind)
            continue;
        const cr::MaterialRow m(row);
        const std::string code = core::Trim(m.MatID());
        // Values go in by position, so their order must follow the AddFieldDef calls above: Kol
        // fills ZKol, NKol fills NalKol and RKol fills CutKol.
        t.AppendRecord({++rn, code, PrintCardName(d, code), m.Kol(), m.NKol(), m.RKol()});
    }
    CoursePrintData out;
    out.Rows = data::SaveDataSetToBytes(t);
    out.CourseDate = *date;
    return out;
}

// Cuts a line's code at its first dot: "1200.77" gives "1200", and a code without a dot stays
// whole. The text refers to the alias K, so a statement that splices it in must name Prod_Kurs
// that way.
constexpr const char* kProductOfLine =
    "CASE WHEN instr(K.MatId, '.') > 0 THEN substr(K.MatId, 1, instr(K.MatId, '.') - 1) ELSE "
    "K.MatId END";

// The course's lines with the recipe the column names (OrgRec for the labels, else RecId)
// joined on the product code.
std::string CourseLinesSql(const char* recipeColumn) {
    const std::string product = kProductOfLine;
    // The column name goes into the text unbound, so callers may pass only fixed names;
    // CourseLines passes OrgRec or RecId.
    const std::string recipe = std::string("K.") + recipeColumn;
    // The left joins keep a course line even when its order, article, customer, recipe or colour
    // is not found, and COALESCE turns most of those gaps into empty text. The recipe must match
    // both product and recipe number. The colour number is cast to integer and then to text, so
    // 12.0 matches the Id "12".
    return "SELECT K.RowId AS RowId, K.NDoc AS NDoc, K.DataSch AS DataSch, K.MatId AS MatId, "
           "K.ZNum AS ZNum, K.Cust AS Cust, K.RecId AS RecId, K.OrgRec AS OrgRec, K.ZKol AS ZKol, "
           "K.Exped_Date AS Exped_Date, K.CuItemID AS CuItemID, " +
           product + " AS Product, " + recipe +
           " AS ReceptaId, Z.Data AS ZData, COALESCE(Z.Remark, '') AS FCity, "
           "COALESCE(Z.PPC_Nom, '') AS PPC_Nom, COALESCE(M.Text_Text, '') AS MatName, "
           "COALESCE(M.DDSRejim, '') AS NumPacks, COALESCE(Kl.Text_Text, '') AS CustName, "
           "COALESCE(Kl.FDeloN, '') AS HeadFL, COALESCE(R.Rec_text, '') AS Rec_Text, "
           "REPLACE(COALESCE(R.\"DESC\", ''), '^^', ' ') AS RecDesc, COALESCE(R.Rec_tochki, 0) AS "
           "Pilows, COALESCE(C.Text_Text, '') AS ZDColor FROM DBProd.Prod_Kurs K "
           "LEFT JOIN DBSys.F_Zaiavki Z ON Z.NDoc = K.ZNum AND Z.NCust = K.Cust LEFT JOIN "
           "DBKart.Mat M ON M.Id = " +
           product +
           " LEFT JOIN DBKart.Klienty Kl ON Kl.Id = K.Cust LEFT JOIN DBProd.Recepti R ON "
           "R.IzdelieID = " +
           product + " AND R.ReceptaID = " + recipe +
           " LEFT JOIN DBKart.Color C ON C.Id = CAST(CAST(R.Rec_Normovreme AS INTEGER) AS "
           "VARCHAR(20)) WHERE K.NDoc = :course AND (:mat = '' OR K.MatId = :mat) ORDER BY "
           "K.RowId, K.MatId";
}

// CourseLines reads these columns by index, so a change of their order must be repeated there. The
// catalogue name wins over the text stored in the recipe row, which is used only when the article
// is not found or has no name.
constexpr const char* kLineNeeds =
    "SELECT N.NeedId, COALESCE(Mt.Text_Text, N.Need_Text, ''), N.Need_KolBrutto, "
    "COALESCE(Mr.TextS_Text, ''), COALESCE(N.\"DESC\", ''), COALESCE(Mt.Smetka, '') FROM "
    "DBProd.RECNEEDS N LEFT JOIN DBKart.Mat Mt ON Mt.Id = N.NeedId LEFT JOIN DBKart.MRKA Mr ON "
    "Mr.Id = Mt.FirstMr WHERE N.IzdelieID = ?1 AND N.ReceptaID = ?2 ORDER BY N.NoRed";

// The work operations of a product: the rows of its recipe "9999".
constexpr const char* kOperations =
    "SELECT N.NoRed, N.NeedId, COALESCE(N.Need_Text, '') FROM DBProd.RECNEEDS N WHERE "
    "N.IzdelieID = ?1 AND N.ReceptaID = '9999' ORDER BY N.NoRed";

// The rows of a statement over the course's lines (:course, :mat) into rows and as a stream;
// none refuses the print.
data::Bytes CourseRows(data::Session& db, const std::string& sql, const std::string& course,
                       const std::string& matId, data::MemTable& rows) {
    // Both parameters are set unconditionally, so the statement must name :course and :mat. An
    // empty mat makes the test :mat = '' true and keeps all lines of the course.
    data::Query q(db);
    q.SetSQL(sql);
    q.ParamByName("course") = data::Value(course);
    q.ParamByName("mat") = data::Value(matId);
    data::Bytes bytes = q.SaveResultToBytes({});
    // The bytes sent to the caller are loaded back instead of running the query twice, so the rows
    // walked here are the rows the caller receives, in the same order.
    data::LoadDataSetFromBytes(bytes, rows);
    if (rows.RecordCount() == 0)
        throw core::Error(kNoPrintData);
    return bytes;
}

CoursePrintData CourseLines(data::Session& db, int kind, const std::string& course,
                            const std::string& matId) {
    CoursePrintData out;
    data::MemTable lines;
    // The pack labels take the recipe from OrgRec and the other kinds from RecId. This choice also
    // decides which needs are read below, through ReceptaId.
    out.Rows = CourseRows(db, CourseLinesSql(kind == kPackLabelsPrint ? "OrgRec" : "RecId"), course,
                          matId, lines);
    data::MemTable needs;
    for (const char* f : {"NeedId", "Need_Text", "MrName", "Opisanie", "Smetka", "Oper"})
        needs.AddFieldDef(f, FieldType::String, 200);
    needs.AddFieldDef("Line", FieldType::Integer);
    needs.AddFieldDef("NEED_KolBrutto", FieldType::Float);
    needs.AddFieldDef("obKol", FieldType::Float);
    needs.AddFieldDef("NoRed", FieldType::Integer);
    needs.CreateDataSet();
    std::int64_t line = 0;
    // The increment stands in the loop header, so the continue below still advances it. It must
    // match the row's 0-based position in Rows, because Line is what ties a need to its course
    // line.
    for (lines.First(); !lines.Eof(); lines.Next(), ++line) {
        data::Field& day = lines.FieldByName("DataSch");
        // Only the first line sets the course date. The column may arrive as text or as a date;
        // text that does not parse leaves the default date instead of refusing the print.
        if (line == 0 && !day.IsNull())
            out.CourseDate = day.DataType() == FieldType::String
                                 ? core::FromIso(day.AsString()).value_or(core::DateTime{})
                                 : day.AsDateTime();
        const double kol = lines.FieldByName("ZKol").AsFloat();
        auto st = db.Db().Prepare(kLineNeeds);
        st.Bind({data::Value(core::Trim(lines.FieldByName("Product").AsString())),
                 data::Value(core::Trim(lines.FieldByName("ReceptaId").AsString()))});
        // obKol is the gross need per piece times the line's quantity: a need of 2.5 on a line of
        // 4 gives 10. Oper "0" and NoRed 0 mark these rows as needs, not operations.
        while (st.Step())
            needs.AppendRecord({st.ColumnText(0), st.ColumnText(1), st.ColumnText(3),
                                st.ColumnText(4), st.ColumnText(5), std::string("0"), line,
                                st.ColumnDouble(2), st.ColumnDouble(2) * kol, std::int64_t{0}});
        if (kind != kWorkCardPrint)
            continue;
        auto ops = db.Db().Prepare(kOperations);
        ops.Bind({data::Value(core::Trim(lines.FieldByName("Product").AsString()))});
        // Operations share the needs table but carry Oper "1", zero quantities and their own
        // NoRed, so a reader must test Oper before using the quantities.
        while (ops.Step())
            needs.AppendRecord({ops.ColumnText(1), ops.ColumnText(2), std::string(), std::string(),
                                std::string(), std::string("1"), line, 0.0, 0.0, ops.ColumnInt(0)});
    }
    out.Needs = data::SaveDataSetToBytes(needs);
    return out;
}

// Outputs are cleared first, so a refused print returns empty streams, zero sizes and a default
// date beside Msg. Only core::Error becomes a message; other exceptions pass through to the
// caller.
bool ReadCourseForPrint(const server::CallContext&, server::FirmSession& firm,
                        const std::int32_t& Kind, const std::string& CourseNo,
                        const std::string& MatId, data::Bytes& Rows, std::int64_t& RowsSize,
                        data::Bytes& Needs, std::int64_t& NeedsSize, core::DateTime& CourseDate,
                        std::string& Msg) {
    Rows.clear();
    Needs.clear();
    RowsSize = NeedsSize = 0;
    CourseDate = {};
    Msg.clear();
    try {
        CoursePrintData d = ReadCoursePrintData(firm.Data(), Kind, CourseNo, MatId);
        Rows = std::move(d.Rows);
        Needs = std::move(d.Needs);
        CourseDate = d.CourseDate;
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    // Sizes are taken from the output parameters, since the vectors in d have already been moved
    // from.
    RowsSize = static_cast<std::int64_t>(Rows.size());
    NeedsSize = static_cast<std::int64_t>(Needs.size());
    return true;
}

// The pictures of the course's products in their articles' colour, the batch under each.
CoursePrintData PictureLabels(data::Session& db, const std::string& course,
                              const std::string& matId) {
    const std::string product = kProductOfLine;
    // The colour is that of the full code, or of the code before the dot when the first is null.
    // If both are null the join matches nothing, and lines without a picture drop out. LotNum is
    // up to 10 characters after the dot: "1200.77" gives "77", a code without a dot gives null.
    const std::string sql =
        "SELECT K.NDoc AS NDoc, K.MatId AS MatId, K.ZNum AS ZNum, P.PIC AS PIC, P.ColorId AS "
        "ColorId, CASE WHEN instr(K.MatId, '.') > 0 THEN substr(substr(K.MatId, "
        "instr(K.MatId, '.') + 1), 1, 10) END AS LotNum FROM DBProd.Prod_Kurs K JOIN "
        "DBKart.Mat_Pics P ON P.Id = " +
        product +
        " AND P.ColorId = COALESCE((SELECT Color FROM DBKart.Mat WHERE Id = K.MatId), "
        "(SELECT Color FROM DBKart.Mat WHERE Id = " +
        product +
        ")) WHERE K.NDoc = :course AND (:mat = '' OR K.MatId = :mat) AND P.PIC IS NOT NULL "
        "ORDER BY K.MatId, P.PNum";
    // Only Rows is filled; Needs stays empty and CourseDate keeps its default.
    CoursePrintData out;
    data::MemTable rows;
    out.Rows = CourseRows(db, sql, course, matId, rows);
    return out;
}

} // namespace

// The number is checked before any statement runs. The planning modes are tried first, and matId
// has no effect on them; it narrows only the kinds read from the course lines. An unknown kind
// throws.
CoursePrintData ReadCoursePrintData(data::Session& db, int kind, const std::string& course,
                                    const std::string& matId) {
    const std::string number = CheckedCourseNumber(course);
    for (const ListSource& s : kLists)
        if (s.Mode == kind)
            return CuttingList(db, s, number);
    if (kind == kPictureLabelsPrint)
        return PictureLabels(db, number, core::Trim(matId));
    if (kind == kModelListPrint || kind == kPackLabelsPrint || kind == kWorkCardPrint)
        return CourseLines(db, kind, number, core::Trim(matId));
    throw core::Error("Непознат вид печат на курс " + std::to_string(kind) + "!");
}

void RegisterCoursePrintOperation(server::TServerMethods1Registry& methods) {
    namespace op = server::TServerMethods1Ops;
    // The operation is tied to the rights of this one feature, the same one that guards the course
    // source operations.
    methods.Register<op::ReadCourseForPrint>(&ReadCourseForPrint,
                                             server::RightsOfFeatures({"TVuskelSpr_Frm"}));
}

} // namespace custom
