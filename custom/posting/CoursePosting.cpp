// The course documents' builder and registers: each mode names the register its lines go to and
// the source row whose taken quantity they raise; a reversal lowers it again and deletes them.
#include "custom/posting/CoursePosting.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "custom/posting/ProductionCourseRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/StockCheck.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace custom {

namespace {

namespace cr = course_rows;

// Where a mode's lines go and what they take from. Source "Orders": the order line in
// ZaiaveniKol (order number, customer, article); otherwise a register of DBProd keyed by the
// order number, customer and product (and SrcNDoc's course when the line names one).
struct ModeRegisters {
    // The hundreds number CourseMode makes from the document type, not the type itself.
    int Mode;
    const char* Register; // "" none
    const char* Source;   // "" none
    const char* Taken;    // the source's column the line raises
    const char* Ready;    // "" or the register's column that gets the line's covered part
};

// A register written by one mode can be the source of a later one: 300 writes PROD_SEMI1 and 400
// raises Stage1 there. Table and column names are joined into the SQL text, so they must come from
// this table and never from a document. Mode 800 has neither register nor source.
constexpr ModeRegisters kModes[] = {
    {100, "PROD_RESERVE", "Orders", "OrgKol", ""},
    {200, "Prod_Kurs", "PROD_RESERVE", "DKol", ""},
    {300, "PROD_SEMI1", "Orders", "Stage1", "RedyKol"},
    {400, "Prod_Semi2", "PROD_SEMI1", "Stage1", ""},
    {500, "Prod_Exped", "Orders", "Stage1", ""},
    {600, "Prod_Masiv", "Orders", "Stage2", "RedyKol"},
    {700, "Prod_Ramki", "Prod_Masiv", "Stage1", ""},
    {800, "", "", "", ""},
};

// The reference points into the static table and stays valid. Mode 0, which CourseMode gives for
// an unknown type, ends in the error.
const ModeRegisters& Registers(int mode) {
    for (const ModeRegisters& m : kModes)
        if (m.Mode == mode)
            return m;
    throw ledger::DocumentError("Непознат вид курс " + std::to_string(mode) + "!");
}

// The row kind is the document type with one more digit: type 337 and part 2 give 3372. Part 1 is
// the header, 2 the order lines, 3 the materials.
std::int64_t Kind(int ned, int part) {
    return static_cast<std::int64_t>(ned) * 10 + part;
}

bool SemiProductMode(int mode) {
    return mode == 300 || mode == 400 || mode == 600 || mode == 700;
}

// The course or reservation a line was taken from: 351 the reservation, 337 the solid-wood
// course; the other modes take from the order lines.
std::string SourceCourse(int mode, const cr::LineRow& line) {
    if (mode == 200)
        return core::Trim(line.Extra2());
    if (mode == 700)
        return core::Trim(line.Extra1());
    // Empty means no particular course: RaiseSource then matches the source rows of any course.
    return "";
}

// Adds q to the taken quantity of one source row; a reversal passes it negative. Of several
// matching rows the one with the most left is chosen: with 8 of 10 taken on one and 0 of 5 on
// another, the second has 5 left against 2 and gets the whole of q.
void RaiseSource(data::Database& d, const ModeRegisters& m, const cr::LineRow& line,
                 const std::string& srcCourse, double q) {
    if (*m.Source == '\0' || q == 0)
        return;
    const std::string col = m.Taken;
    // One list for both statements: ?1 is the quantity, ?2 to ?4 order, customer and product, ?5
    // the source course.
    const std::vector<data::Value> key = {q, core::Trim(line.NDoc()), core::Trim(line.Cust()),
                                          core::Trim(line.MatId()), srcCourse};
    if (std::string(m.Source) == "Orders") {
        // The test ?5 = ?5 filters nothing; it only uses the fifth value of the shared list, as
        // order lines have no source course.
        d.Execute("UPDATE DBSys.ZaiaveniKol SET " + col + " = " + col +
                      " + ?1 WHERE rowid = (SELECT rowid FROM DBSys.ZaiaveniKol WHERE NDoc = ?2 "
                      "AND Cust = ?3 AND St = ?4 AND ?5 = ?5 ORDER BY ZKol - " +
                      col + " DESC LIMIT 1)",
                  key);
        return;
    }
    // The course tables have a column RowId, which hides SQLite's rowid: their rows go by oid.
    const std::string t = std::string("DBProd.") + m.Source;
    // With an empty ?5 the course is left out of the search; otherwise only rows of that course
    // qualify.
    d.Execute("UPDATE " + t + " SET " + col + " = " + col + " + ?1 WHERE oid = (SELECT oid FROM " +
                  t +
                  " WHERE ZNum = ?2 AND Cust = ?3 AND MatId = ?4 AND (?5 = '' OR NDoc = ?5) "
                  "ORDER BY ZKol - " +
                  col + " DESC LIMIT 1)",
              key);
}

void WriteLine(data::Database& d, const ModeRegisters& m, const cr::LineRow& line,
               const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const double q = line.Kol();
    const std::string src = SourceCourse(m.Mode, line);
    RaiseSource(d, m, line, src, q);
    // A mode without a register ends here; its lines leave no row behind.
    if (*m.Register == '\0')
        return;
    const std::string day = core::ToIsoDate(stored.DataSch);
    const std::string exp = core::Trim(line.ExpDate());
    const auto expDate = ledger::ParseDocumentDate(exp);
    // An empty or unreadable date is stored as NULL and does not stop the posting.
    const data::Value expValue = expDate ? data::Value(core::ToIsoDate(*expDate)) : data::Value();
    // The line number comes as text and is read as a decimal, then its fraction is cut; text that
    // is no number gives 0.
    const std::int64_t rowId =
        static_cast<std::int64_t>(core::TryStrToFloat(core::Trim(line.LineNo())).value_or(0));
    // Prod_Kurs has columns of its own, so it gets its own statement. The product goes into both
    // MatId and ST, and DKol starts at 0.
    if (m.Mode == 200) {
        d.Execute("INSERT INTO DBProd.Prod_Kurs (RecId, NDoc, DataSch, MatId, ZNum, Cust, ZKol, "
                  "DKol, OrgRec, ST, CuItemID, God, Mes, RowId, Exped_Date, SrcNDoc, Sar1, Sar2) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {core::Trim(line.Perfo()), built.Head.NDoc, day, core::Trim(line.MatId()),
                   core::Trim(line.NDoc()), core::Trim(line.Cust()), q, core::Trim(line.OrgRec()),
                   core::Trim(line.MatId()), core::Trim(line.CuItemId()), stored.Godina,
                   stored.Mesec, rowId, expValue, src, stored.Arh.Sar1, stored.Arh.Sar2});
        return;
    }
    // Only modes 300 and 600 name a Ready column; the others store 0.
    const double ready =
        *m.Ready != '\0' ? core::TryStrToFloat(core::Trim(line.Extra6())).value_or(0) : 0;
    // One statement serves the other registers. LotID is filled by mode 400 only and Skl by mode
    // 500 only. Sar1 and Sar2 tie the row to its document; ReverseCourse finds the rows by them.
    d.Execute(std::string("INSERT INTO DBProd.") + m.Register +
                  " (RowId, NDoc, DataSch, ZNum, Cust, MatId, RecID, OrgRec, CuItemId, ZKol, "
                  "RedyKol, LotID, SrcNDoc, Skl, Sar1, Sar2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?, ?)",
              {rowId, built.Head.NDoc, day, core::Trim(line.NDoc()), core::Trim(line.Cust()),
               core::Trim(line.MatId()), core::Trim(line.Perfo()), core::Trim(line.OrgRec()),
               core::Trim(line.CuItemId()), q, ready,
               m.Mode == 400 ? core::Trim(line.Extra5()) : std::string(), src,
               m.Mode == 500 ? core::Trim(line.Extra1()) : std::string(), stored.Arh.Sar1,
               stored.Arh.Sar2});
}

// Set as AfterStore because the register rows need the Sar1 and Sar2 of the stored document. Only
// part 2 rows count here; header and materials were dealt with in BuildCourse.
void StoreCourse(int ned, data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                 const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const ModeRegisters& m = Registers(CourseMode(ned));
    for (const auto& row : rows)
        if (row.TipRec == Kind(ned, 2))
            WriteLine(db.Db(), m, cr::LineRow(row), built, stored);
}

// Every line the document wrote goes out of its register and its quantity back to its source.
void ReverseCourse(int ned, data::Session& db, const ledger::StoredDocument& original) {
    const ModeRegisters& m = Registers(CourseMode(ned));
    if (*m.Register == '\0')
        return;
    data::Database& d = db.Db();
    const std::string reg = std::string("DBProd.") + m.Register;
    struct Taken {
        std::string ZNum, Cust, MatId, Src;
        double Kol;
    };
    // The lines are collected first and the statement goes out of scope, so no read is open while
    // the updates and the delete run.
    std::vector<Taken> lines;
    {
        // A NULL source course becomes "", which RaiseSource takes as any course.
        auto st = d.Prepare("SELECT ZNum, Cust, MatId, COALESCE(SrcNDoc, ''), ZKol FROM " + reg +
                            " WHERE Sar1 = ?1 AND Sar2 = ?2");
        st.Bind({data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
        while (st.Step())
            lines.push_back({st.ColumnText(0), st.ColumnText(1), st.ColumnText(2), st.ColumnText(3),
                             st.ColumnDouble(4)});
    }
    for (const Taken& t : lines) {
        // RaiseSource expects a LineRow, so one is built with just the three fields it reads:
        // order, customer and product.
        cr::LineWriter w(Kind(ned, 2));
        w.SetNDoc(t.ZNum).SetCust(t.Cust).SetMatId(t.MatId);
        const cr::LineRow line(Kind(ned, 2), 0, data::SudValues(w.Sud()));
        // A line that raised the taken quantity by 5 now adds -5.
        RaiseSource(d, m, line, t.Src, -t.Kol);
    }
    d.Execute("DELETE FROM " + reg + " WHERE Sar1 = ?1 AND Sar2 = ?2",
              {original.Arh.Sar1, original.Arh.Sar2});
}

// A material row: the quantity and its value from the first warehouse to the second, on the
// row's account (the fabrics) or on 611 (the semi-products, whose free stock is kept there).
void PostMaterial(int mode, data::Session& db, ledger::PostingCollector& postings,
                  const ledger::DocumentRow& row, core::DateTime day) {
    const cr::MaterialRow mat(row);
    const std::string from = core::Trim(mat.FromSkl()), to = core::Trim(mat.ToSkl()),
                      code = core::Trim(mat.MatID());
    const double kol = mat.Kol(), value = mat.Stoinost();
    (void)mat.NKol();
    (void)mat.RKol();
    // A row without a positive quantity, without one of its warehouses, or with the same one twice
    // moves nothing; it is skipped without an error.
    if (kol <= 0 || from.empty() || to.empty() || from == to)
        return;
    const std::string account = SemiProductMode(mode) ? "611" : core::Trim(mat.Smetka());
    // Only this mode checks the stock. For 12 needed and 9 free the message says 3; a negative
    // stock counts as 0, so the shortage never exceeds the row's own quantity. The 1e-9 absorbs
    // rounding.
    if (mode == 300) {
        const double free = ledger::AvailableQuantity(db, {account, from, code}, day);
        if (kol > free + 1e-9)
            throw ledger::DocumentError("Недостиг на " + code + ": " +
                                        core::FloatToStr(kol - std::max(0.0, free)));
    }
    // The account is the same on both sides, only the warehouse differs: the receiving one is
    // debited and the giving one credited.
    ledger::AccountPath dt{account, {to, code, "", "", ""}};
    ledger::AccountPath kt{account, {from, code, "", "", ""}};
    postings.Post(row.No, dt, kt, value, kol);
}

} // namespace

// The mode follows from the position in kCourseTypes: the third type is mode 300. Reordering that
// list would change the registers of every course.
int CourseMode(int ned) {
    for (std::size_t i = 0; i < std::size(kCourseTypes); ++i)
        if (kCourseTypes[i] == ned)
            return static_cast<int>(i + 1) * 100;
    return 0;
}

int CourseType(int mode) {
    // The range is checked before the division, so the index stays within the first eight types:
    // 300 gives index 2, while 350 or 900 gives 0.
    if (mode % 100 != 0 || mode < 100 || mode > 800)
        return 0;
    return kCourseTypes[mode / 100 - 1];
}

// Checks the rows and collects the postings but writes no register; StoreCourse does that once the
// document is stored. An error on any row stops the whole document.
ledger::BuiltDocument BuildCourse(int ned, data::Session& db,
                                  const std::vector<ledger::DocumentRow>& rows) {
    const int mode = CourseMode(ned);
    ledger::BuiltDocument doc;
    std::string dayText, modeText;
    // Mode 800 has a shorter header from which no number is read, so Head.NDoc stays empty.
    if (mode == 800) {
        const cr::ShortHeaderRow h(ledger::HeaderRow(rows, Kind(ned, 1)));
        dayText = h.Data();
        modeText = h.DType();
    } else {
        const cr::HeaderRow h(ledger::HeaderRow(rows, Kind(ned, 1)));
        dayText = h.Data();
        modeText = h.DType();
        doc.Head.NDoc = core::Trim(h.NDoc());
    }
    // The header repeats the mode as text; rows prepared for another kind of course are refused
    // here, before they could reach the wrong register.
    if (core::Trim(modeText) != std::to_string(mode))
        throw ledger::DocumentError("Документът не е от вид " + std::to_string(mode) + "!");
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(dayText));
    if (!doc.Head.DataDoc)
        throw ledger::DocumentError("Невалидна дата на документа!");
    // The accounting date is the document date; the registers later take their DataSch from the
    // stored document.
    doc.Head.DataSch = doc.Head.DataDoc;
    // Modes 200, 500 and 800 take no material rows; a part 3 row there is refused like an unknown
    // kind.
    const bool materials = mode == 100 || SemiProductMode(mode);
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == Kind(ned, 1))
            continue;
        if (row.TipRec == Kind(ned, 2)) {
            const cr::LineRow line(row);
            // Order number and product are part of the key by which RaiseSource finds the source
            // row.
            if (core::Trim(line.NDoc()).empty() || core::Trim(line.MatId()).empty())
                throw ledger::DocumentError("Ред " + std::to_string(row.No) +
                                            ": липсва заявка или продукт!");
            // A negative quantity would lower the taken amount of the source. Zero passes;
            // RaiseSource then changes nothing.
            if (line.Kol() < 0)
                throw ledger::DocumentError("Невалидно количество на ред " +
                                            std::to_string(row.No) + "!");
        } else if (materials && row.TipRec == Kind(ned, 3)) {
            PostMaterial(mode, db, postings, row, *doc.Head.DataDoc);
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::DocumentType CourseDocumentType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = ned == 613 ? 703 : 300;
    type.RightL3 = ned;
    type.CheckValues = &cr::CheckRowValues;
    // The type number is bound as first argument, so the same functions serve every course type.
    type.Build = std::bind_front(&BuildCourse, ned);
    type.AfterStore = std::bind_front(&StoreCourse, ned);
    // The second document passed to the hook is not needed: the register rows carry the Sar1 and
    // Sar2 of the original.
    type.AfterReverse = [ned](data::Session& db, const ledger::StoredDocument& original,
                              const ledger::StoredDocument&) { ReverseCourse(ned, db, original); };
    return type;
}

} // namespace custom
