// The cutting courses on the server: each kind names its course table from the program's own
// list, every value from the workstation is bound, and the builder moves each material into its
// semi-product on the ready warehouse, checking the materials' stock in the save's transaction.
#include "custom/posting/CuttingCourse.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "custom/posting/CoursePrintData.h"
#include "custom/posting/CuttingCourseRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/StockCheck.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace custom {

namespace {

namespace ct = cutting_rows;
using data::FieldType;

// One row for each set of rules. The recipe giving the quantity and the recipe giving the rows may
// differ: 338 takes Rec_Kol from "8" but its needs from "7", and 369 takes them from "11" and
// "10". Type 340 has no row of its own; FindCuttingKind sends it to 369.
constexpr CuttingKind kKinds[] = {
    {336, "Prod_Masiv", "Курс №", "7", "7", 6, '7', 509, 0, 510, false,
     "Не е намерен курс за масив с този номер!"},
    {338, "Prod_Ramki", "Рамки Курс №", "8", "7", 7, '8', 509, 0, 510, false,
     "Не е намерен курс за рамки с този номер!"},
    {368, "PROD_SEMI1", "ПДЧ Курс №", "10", "10", 6, '9', 506, 507, 508, true,
     "Не е намерен курс за ПДЧ с този номер!"},
    {369, "Prod_Semi2", "ПДЧ Курс №", "11", "10", 6, '9', 506, 507, 508, false,
     "Не е намерен курс за ПДЧ с този номер!"},
};

// A row's kind is the document type with one more digit: 0 the head, 1 a served course row, 2 a
// material, 3 a surplus. So 336 has 3360 to 3363. The document's own type is used here, which
// gives 340 the kinds 3400 to 3403 even though it follows the rules of 369.
std::int64_t RowKind(int dtype, int part) {
    return static_cast<std::int64_t>(dtype) * 10 + part;
}

// For callers that can't go on without rules: an unknown type throws here, so the reference
// returned is always to a row of kKinds.
const CuttingKind& KindOf(int dtype) {
    const CuttingKind* k = FindCuttingKind(dtype);
    if (k == nullptr)
        throw core::Error("Непознат вид производство " + std::to_string(dtype) + "!");
    return *k;
}

// The table name is joined into the SQL text because a name can't be bound as a value. It comes
// from kKinds, so no text from a workstation gets into a statement this way.
std::string CourseTableOf(const CuttingKind& k) {
    return std::string("DBProd.") + k.Table;
}

// Names are kept for the length of one load. A code without a card is remembered too, as "", so
// repeated lots cost one query each.
std::string CardName(data::Database& d, std::map<std::string, std::string>& names,
                     const std::string& code) {
    auto it = names.find(code);
    if (it != names.end())
        return it->second;
    const data::Value v = d.QueryValue("SELECT Text_Text FROM DBKart.Mat WHERE Id = ?1", {code});
    return names[code] = v.IsNull() ? "" : v.AsString();
}

// The needs of one product's semi-product appended to recipes; false without the recipe.
bool AppendRecipe(data::Database& d, const CuttingKind& k, const std::string& product,
                  const std::string& semi, data::MemTable& recipes) {
    // The quantity the recipe is made for comes from KolRecipe, while the needs below come from
    // RowRecipe; both must exist for the product to count as having a recipe.
    const data::Value recKol =
        d.QueryValue("SELECT Rec_Kol FROM DBProd.Recepti WHERE IzdelieID = ?1 AND ReceptaID = ?2",
                     {product, std::string(k.KolRecipe)});
    const double perKol = recKol.IsNull() ? 0 : core::ParseAmount(core::Trim(recKol.AsString()));
    // Written as a negation so that NaN fails as well; the second test stops infinity. A missing,
    // zero or negative quantity returns before any row is appended, so recipes gets nothing for
    // this product.
    if (!(perKol > 0) || !std::isfinite(perKol))
        return false;
    // The left join keeps a need whose material has no card; its account and name then come out
    // empty instead of the need vanishing from the recipe.
    auto st = d.Prepare("SELECT R.NeedId, R.Need_KolBrutto, COALESCE(M.Smetka, ''), "
                        "COALESCE(M.Text_Text, '') FROM DBProd.RECNEEDS R LEFT JOIN DBKart.Mat M "
                        "ON M.Id = R.NeedId WHERE R.IzdelieID = ?1 AND R.ReceptaID = ?2 ORDER BY "
                        "R.NoRed");
    st.Bind({data::Value(product), data::Value(std::string(k.RowRecipe))});
    bool any = false;
    while (st.Step()) {
        // Need and recipe quantity go out side by side, undivided: 5 needed for a recipe of 10 is
        // sent as Kol 5 and RecKol 10, not as 0.5. The values must follow the field order of
        // DefineRecipes.
        recipes.AppendRecord({semi, product, st.ColumnText(2), st.ColumnText(0), st.ColumnDouble(1),
                              perKol, st.ColumnText(3)});
        any = true;
    }
    return any;
}

// AppendRecipe fills these fields by position, so a field added or moved here must be added or
// moved there too.
void DefineRecipes(data::MemTable& t) {
    t.AddFieldDef("SID", FieldType::String, 40);
    t.AddFieldDef("Product", FieldType::String, 40);
    t.AddFieldDef("Smetka", FieldType::String, 20);
    t.AddFieldDef("MatID", FieldType::String, 40);
    t.AddFieldDef("Kol", FieldType::Float);
    t.AddFieldDef("RecKol", FieldType::Float);
    t.AddFieldDef("MatName", FieldType::String, 200);
    t.CreateDataSet();
}

// Filled by position in LoadCuttingCourseData. ZKol is what is left to produce of the course row,
// not the quantity ordered.
void DefineCourseRows(data::MemTable& t) {
    t.AddFieldDef("DataSch", FieldType::Date);
    t.AddFieldDef("NDoc", FieldType::String, 20);
    t.AddFieldDef("RowId", FieldType::Integer);
    t.AddFieldDef("ZNum", FieldType::String, 20);
    t.AddFieldDef("Cust", FieldType::String, 20);
    t.AddFieldDef("LotID", FieldType::String, 40);
    t.AddFieldDef("MatID", FieldType::String, 40);
    t.AddFieldDef("RecID", FieldType::String, 20);
    t.AddFieldDef("MatName", FieldType::String, 200);
    t.AddFieldDef("ZKol", FieldType::Float);
    t.CreateDataSet();
}

// The course row a served row names, and what is still to produce of it.
struct CourseRowKey {
    std::string NDoc, ZNum, Cust, MatID;
    std::int64_t RowId = 0;
};

// Builds the key RaiseReady finds the course row by. A RowId that is not a whole number throws;
// BuildCuttingCourse calls this for that check alone, so such a document is refused before it is
// stored.
CourseRowKey ServedKey(const ct::ServedRow& s) {
    CourseRowKey k{core::Trim(s.NDoc()), core::Trim(s.ZNum()), core::Trim(s.Cust()),
                   core::Trim(s.MatID()), 0};
    const auto id = core::TryStrToInt(core::Trim(s.RowId()));
    if (!id)
        throw ledger::DocumentError("Ред " + std::to_string(s.RowNo()) +
                                    ": невалиден ред на курс!");
    k.RowId = *id;
    return k;
}

// Numbering starts at ?2 because ?1 is the quantity, which lets the check and the update in
// RaiseReady share one list of values. All five fields are compared, so the row is matched by its
// order and customer as well as by its number.
constexpr const char* kRowWhere =
    " WHERE NDoc = ?2 AND RowId = ?3 AND ZNum = ?4 AND Cust = ?5 AND MatId = ?6";

// Moves a course row's RedyKol by the served quantity: sign 1 when a document is stored, -1 when
// it is reversed. Only the raise is checked against the remainder; the reversal goes straight to
// the update.
void RaiseReady(data::Database& d, const CuttingKind& k, const ct::ServedRow& s, int sign) {
    const CourseRowKey key = ServedKey(s);
    const double q = s.Kol() * sign;
    const std::vector<data::Value> values = {q, key.NDoc, key.RowId, key.ZNum, key.Cust, key.MatID};
    if (sign > 0) {
        // The condition on ?1 holds for every quantity and filters nothing. It is there so that
        // this query names the same parameters as the update below and can take the same values.
        const data::Value open = d.QueryValue("SELECT ZKol - RedyKol FROM " + CourseTableOf(k) +
                                                  std::string(kRowWhere) + " AND ?1 = ?1",
                                              values);
        if (open.IsNull())
            throw ledger::DocumentError("Ред " + std::to_string(s.RowNo()) +
                                        ": няма такъв ред в курс " + key.NDoc + "!");
        // The small margin absorbs rounding of fractions. With 10 ordered and 7 ready, 3 passes
        // and 3.5 is refused. Each row is updated before the next one is checked, so two rows of 2
        // against those 3 fail on the second, which finds only 1 open.
        if (s.Kol() > open.AsFloat() + 1e-9)
            throw ledger::DocumentError("Ред " + std::to_string(s.RowNo()) +
                                        ": произведено повече от остатъка по курса (" +
                                        core::FloatToStr(open.AsFloat()) + ")!");
    }
    d.Execute("UPDATE " + CourseTableOf(k) + " SET RedyKol = RedyKol + ?1" + kRowWhere, values);
}

// Only served rows change the course table; the material and surplus rows have done their work as
// postings in BuildCuttingCourse.
void StoreCutting(int dtype, data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                  const ledger::BuiltDocument&, const ledger::StoredDocument&) {
    const CuttingKind& k = KindOf(dtype);
    for (const auto& row : rows)
        if (row.TipRec == RowKind(dtype, 1))
            RaiseReady(db.Db(), k, ct::ServedRow(row), 1);
}

// Undoes StoreCutting from the rows stored with the original document, so exactly the quantities
// it raised are lowered again. If the store doesn't find the document, the course rows stay as
// they are.
void ReverseCutting(int dtype, data::Session& db, const ledger::StoredDocument& original) {
    const CuttingKind& k = KindOf(dtype);
    ledger::DocumentStore store(db);
    const auto posted = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    if (!posted)
        return;
    for (const auto& row : ledger::ReadRecordSet(
             store.RecordSet(*posted, {RowKind(dtype, 1)}, false), ledger::SudForm::LinesOrStored))
        if (row.TipRec == RowKind(dtype, 1))
            RaiseReady(db.Db(), k, ct::ServedRow(row), -1);
}

// What the document issues of a stock position so far, and the position's stock on the day, read
// once per position.
struct IssuedStock {
    double Issued = 0, Available = 0;
};

// A material into its semi-product: the material leaves its warehouse on its account, the
// semi-product (its produced quantity on the first material row) comes into the ready one.
void PostCutMaterial(data::Session& db, ledger::PostingCollector& postings,
                     const ledger::DocumentRow& row, core::DateTime day,
                     std::map<std::string, IssuedStock>& issued) {
    const ct::MaterialRow m(row);
    const std::string account = core::Trim(m.Smetka()), semi = core::Trim(m.SemiID()),
                      code = core::Trim(m.MatID()), from = core::Trim(m.SkladMat()),
                      to = core::Trim(m.SkladReady());
    const double kol = m.Kol(), semiKol = m.SemiKol(), value = m.Stoinost();
    // Both quantities are checked, since a negative one would turn the move around and would also
    // lower the running total the stock check relies on.
    if (kol < 0 || semiKol < 0)
        throw ledger::DocumentError("Невалидно количество на ред " + std::to_string(row.No) + "!");
    // Comes before the skip of empty rows, so a row without a warehouse, material or semi-product
    // is refused even when its quantities are zero.
    if (from.empty() || to.empty() || semi.empty() || code.empty())
        throw ledger::DocumentError("Ред " + std::to_string(row.No) +
                                    ": липсва склад, материал или полуфабрикат!");
    // Skipped only when both are zero. A row with material but no produced quantity still posts,
    // as the later materials of one semi-product do.
    if (kol == 0 && semiKol == 0)
        return;
    // Stock is held per account, warehouse and material, so the same material taken from two
    // warehouses is counted as two positions.
    const std::string key = account + "/" + from + "/" + code;
    // try_emplace reports whether the position is new, and the stock is read only then. Later rows
    // are measured against the same figure, because the postings collected so far are counted in
    // Issued.
    const auto [position, first] = issued.try_emplace(key);
    if (first)
        position->second.Available = ledger::AvailableQuantity(db, {account, from, code}, day);
    // Adds this row to the position's total and compares the total, not the row. With 10 in stock,
    // rows of 6 and 5 pass and fail in turn: the second makes the need 11.
    const double need = position->second.Issued += kol;
    const double have = position->second.Available;
    // The margin keeps a sum of fractions from failing against an equal stock. In the message a
    // negative stock is shown as 0.
    if (need > have + 1e-9)
        throw ledger::DocumentError("Недостиг на материали (" + code + ": нужни " +
                                    core::FloatToStr(need) + ", налични " +
                                    core::FloatToStr(std::max(0.0, have)) + ")!");
    // Both sides carry the same value but each its own quantity: semiKol belongs to the
    // semi-product received on 611, kol to the material issued. Swapping them would put the
    // material's quantity on the semi-product.
    postings.PostMove(row.No, {"611", {to, semi, "", "", ""}}, {account, {from, code, "", "", ""}},
                      value, semiKol, kol);
}

// The surplus of a semi-product goes on from the ready warehouse to the free one.
void PostCutSurplus(ledger::PostingCollector& postings, const ledger::DocumentRow& row) {
    const ct::SurplusRow s(row);
    const std::string semi = core::Trim(s.SemiID()), free = core::Trim(s.SkladSemi()),
                      ready = core::Trim(s.SkladReady());
    const double kol = s.Kol(), value = s.Stoinost();
    if (kol < 0)
        throw ledger::DocumentError("Невалидно количество на ред " + std::to_string(row.No) + "!");
    // Nothing to move without a quantity or one of the warehouses, or when both warehouses are the
    // same; such a row is left out without an error, unlike an incomplete material row.
    if (kol == 0 || free.empty() || ready.empty() || free == ready)
        return;
    // An empty account falls back to 611, the one PostCutMaterial receives semi-products on. The
    // same account stands on both sides, so the move changes only the warehouse.
    const std::string account = core::Trim(s.Smetka()).empty() ? "611" : core::Trim(s.Smetka());
    postings.Post(row.No, {account, {free, semi, "", "", ""}}, {account, {ready, semi, "", "", ""}},
                  value, kol);
}

} // namespace

// For 340 the row returned has Dtype 369, so code that builds row kinds, rights or document
// numbers must keep using the type it was called with.
const CuttingKind* FindCuttingKind(int dtype) {
    const int rules = dtype == 340 ? 369 : dtype;
    for (const CuttingKind& k : kKinds)
        if (k.Dtype == rules)
            return &k;
    return nullptr;
}

// The part after the last dot is dropped: "1234567.12" gives "1234567", and "12.345.6" gives
// "12.345". A code without a dot is returned whole.
std::string CuttingProduct(const std::string& matId) {
    const std::string code = core::Trim(matId);
    const std::size_t dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

// Positions count from 1. With SemiPos 6 and SemiChar '7', "1234567" becomes "12345", "7" and the
// rest "7", so "1234577". Different products can therefore share one semi-product, which
// LoadCuttingCourseData takes into account.
std::string CuttingSemiCode(const CuttingKind& kind, const std::string& product) {
    if (static_cast<int>(core::Length(product)) < kind.SemiPos)
        return "";
    return core::Copy(product, 1, kind.SemiPos - 1) + kind.SemiChar +
           core::Copy(product, kind.SemiPos + 1, core::Length(product));
}

data::Bytes OpenCuttingCourseRows(data::Session& db, int dtype) {
    const CuttingKind& k = KindOf(dtype);
    data::MemTable t;
    t.AddFieldDef("DataSch", FieldType::Date);
    t.AddFieldDef("NDoc", FieldType::String, 20);
    t.CreateDataSet();
    // A course is open while at least one of its rows has ZKol above RedyKol. Distinct covers date
    // and number together, so a course whose open rows bear two dates is listed once for each.
    auto st = db.Db().Prepare("SELECT DISTINCT DataSch, NDoc FROM " + CourseTableOf(k) +
                              " WHERE ZKol > RedyKol ORDER BY DataSch, NDoc");
    while (st.Step()) {
        // A date that can't be read leaves the field null; the course itself stays in the list.
        const auto day = core::FromIso(st.ColumnText(0));
        t.AppendRecord({day ? data::Value(*day) : data::Value(), data::Value(st.ColumnText(1))});
    }
    return data::SaveDataSetToBytes(t);
}

// Walks the open rows of one course once, adding each row and, at the first meeting of its
// product, the recipe of its semi-product. Products without a usable recipe don't stop the load;
// they are returned in Missing.
CuttingCourseData LoadCuttingCourseData(data::Session& db, int dtype, const std::string& course) {
    const CuttingKind& k = KindOf(dtype);
    const std::string number = CheckedCourseNumber(course);
    data::Database& d = db.Db();
    data::MemTable rows, recipes;
    DefineCourseRows(rows);
    DefineRecipes(recipes);
    std::map<std::string, std::string> names;
    std::map<std::string, std::string> semiOf; // product → its semi-product, once
    std::set<std::string> served;              // semi-products whose needs are in
    CuttingCourseData out;
    // ZKol is selected less RedyKol, so a row of 10 with 4 ready is served as 6. The oid keeps
    // rows with equal RowId in a steady order.
    auto st =
        d.Prepare("SELECT DataSch, NDoc, RowId, ZNum, Cust, LotID, MatId, RecID, ZKol - "
                  "RedyKol FROM " +
                  CourseTableOf(k) + " WHERE NDoc = ?1 AND ZKol > RedyKol ORDER BY RowId, oid");
    st.Bind({data::Value(number)});
    while (st.Step()) {
        const std::string product = CuttingProduct(st.ColumnText(6));
        // The recipe is looked up once per product and written once per semi-product. If "1234517"
        // and "1234527" both give "1234577", the needs come from the first of them that has a
        // recipe; a product whose semi-product is already served is not looked up and so not
        // reported as missing.
        if (!semiOf.count(product)) {
            const std::string semi = CuttingSemiCode(k, product);
            semiOf[product] = semi;
            if (!served.count(semi)) {
                if (AppendRecipe(d, k, product, semi, recipes))
                    served.insert(semi);
                else
                    out.Missing.push_back(product);
            }
        }
        std::string lot = core::Trim(st.ColumnText(5));
        // The block above has set semiOf for this product by now, so the fallback always finds an
        // entry.
        if (lot.empty())
            lot = semiOf[product];
        const auto day = core::FromIso(st.ColumnText(0));
        rows.AppendRecord({day ? data::Value(*day) : data::Value(), st.ColumnText(1),
                           st.ColumnInt(2), st.ColumnText(3), st.ColumnText(4), lot,
                           st.ColumnText(6), st.ColumnText(7), CardName(d, names, lot),
                           st.ColumnDouble(8)});
    }
    // No open rows has two causes, told apart by counting without the open condition: rows exist,
    // so the course is finished, or there are none and the kind's own message is used.
    if (rows.RecordCount() == 0) {
        const data::Value any =
            d.QueryValue("SELECT count(*) FROM " + CourseTableOf(k) + " WHERE NDoc = ?1", {number});
        throw core::Error(any.AsInteger() > 0 ? "Посоченият курс вече е изпълнен!" : k.NotFound);
    }
    out.Rows = data::SaveDataSetToBytes(rows);
    out.Recipes = data::SaveDataSetToBytes(recipes);
    return out;
}

// Checks the document and collects its postings without touching the course table; RedyKol changes
// later, in StoreCutting. Rows are handled in the order given, and the stock totals run across
// them.
ledger::BuiltDocument BuildCuttingCourse(int dtype, data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows) {
    // Called only for its exception on an unknown type; the rules themselves are not needed here.
    KindOf(dtype);
    ledger::BuiltDocument doc;
    const ct::HeaderRow h(ledger::HeaderRow(rows, RowKind(dtype, 0)));
    doc.Head.NDoc = core::Trim(h.NDoc());
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(h.Data()));
    if (!doc.Head.DataDoc)
        throw ledger::DocumentError("Невалидна дата на документа!");
    doc.Head.DataSch = doc.Head.DataDoc;
    // The result is dropped: the call is made so that an invalid course number stops the document.
    CheckedCourseNumber(h.Course());
    ledger::PostingCollector postings(db);
    std::map<std::string, IssuedStock> issued;
    for (const auto& row : rows) {
        if (row.TipRec == RowKind(dtype, 0))
            continue;
        // A served row gives no posting of its own. It is checked here, and its quantity is
        // compared with the open remainder only when StoreCutting raises it.
        if (row.TipRec == RowKind(dtype, 1)) {
            const ct::ServedRow s(row);
            ServedKey(s);
            if (s.Kol() < 0)
                throw ledger::DocumentError("Невалидно количество на ред " +
                                            std::to_string(row.No) + "!");
        } else if (row.TipRec == RowKind(dtype, 2)) {
            PostCutMaterial(db, postings, row, *doc.Head.DataDoc, issued);
        } else if (row.TipRec == RowKind(dtype, 3)) {
            PostCutSurplus(postings, row);
        } else {
            // A kind outside this document's four is refused, not skipped, so no row can be stored
            // without effect unnoticed.
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

// Binds the type number into the shared functions, since the five document types differ only by
// it. The same number closes the right's path, for example 1/300/336.
ledger::DocumentType CuttingDocumentType(int dtype) {
    ledger::DocumentType type;
    type.Ned = dtype;
    type.RightL1 = 1;
    type.RightL2 = 300;
    type.RightL3 = dtype;
    type.CheckValues = &ct::CheckRowValues;
    type.Build = std::bind_front(&BuildCuttingCourse, dtype);
    type.AfterStore = std::bind_front(&StoreCutting, dtype);
    // The reversing document is passed in as well but dropped: ReverseCutting needs only the
    // original's rows.
    type.AfterReverse = [dtype](data::Session& db, const ledger::StoredDocument& original,
                                const ledger::StoredDocument&) {
        ReverseCutting(dtype, db, original);
    };
    return type;
}

namespace {

bool OpenCuttingCourses(const server::CallContext&, server::FirmSession& firm,
                        const std::int32_t& Dtype, data::Bytes& Rows, std::int64_t& RowsSize,
                        std::string& Msg) {
    // The outputs are emptied first so that a failure returns no leftovers. Only core::Error turns
    // into Msg and false; any other exception leaves the operation.
    Rows.clear();
    RowsSize = 0;
    Msg.clear();
    try {
        Rows = OpenCuttingCourseRows(firm.Data(), Dtype);
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

bool LoadCuttingCourse(const server::CallContext&, server::FirmSession& firm,
                       const std::int32_t& Dtype, const std::string& CourseNo, data::Bytes& Rows,
                       std::int64_t& RowsSize, data::Bytes& Recipes, std::int64_t& RecipesSize,
                       std::string& Missing, std::string& Msg) {
    Rows.clear();
    Recipes.clear();
    RowsSize = RecipesSize = 0;
    Missing.clear();
    Msg.clear();
    try {
        // Loaded into a local first: if the load throws, Rows and Recipes are still empty. Both
        // are moved out, but Missing stays usable for the loop below.
        CuttingCourseData c = LoadCuttingCourseData(firm.Data(), Dtype, CourseNo);
        Rows = std::move(c.Rows);
        Recipes = std::move(c.Recipes);
        // One product per line, with the break put before every entry except the first, so there
        // is none at the end.
        for (const std::string& p : c.Missing)
            Missing += (Missing.empty() ? "" : "\n") + p;
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    RowsSize = static_cast<std::int64_t>(Rows.size());
    RecipesSize = static_cast<std::int64_t>(Recipes.size());
    return true;
}

} // namespace

void RegisterCuttingCourse(server::TServerMethods1Registry& methods) {
    namespace op = server::TServerMethods1Ops;
    const auto rights = server::RightsOfFeatures({"TVuskel_SemiProd"});
    methods.Register<op::OpenCuttingCourses>(&OpenCuttingCourses, rights);
    methods.Register<op::LoadCuttingCourse>(&LoadCuttingCourse, rights);
    RegisterCoursePrintOperation(methods);
    // Goes by kCuttingTypes and not by kKinds, which is how 340 gets a document type of its own.
    for (const int dtype : kCuttingTypes)
        ledger::RegisterDocumentType(CuttingDocumentType(dtype));
}

} // namespace custom
