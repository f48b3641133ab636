// The generation of an Intrastat month: the declaration numbers of the flows, the arrivals from
// the purchase documents of EU suppliers, the dispatches from the sales invoices to EU customers,
// the rows numbered in key order; one transaction on the server.
#include "vat/intrastat/IntrastatMonth.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "ledger/posting/DocumentRows.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/FirmSession.h"
#include "server/api/WriterTransaction.h"
#include "vat/intrastat/IntrastatEditing.h"

namespace vat {

namespace {

// Rebuilds one month of DBSys.INTRASTAT from posted documents. BuildIntrastatMonth reads the
// declaration numbers before it deletes the old rows, then MonthBuilder walks the purchase
// documents and the sales invoices. The three document readers take the codes from a header row
// and hand each goods line that follows to Add, which sums it into the row of the same key. Finish
// has to run last, because it fills the flows that Add never touched and numbers the finished
// rows. GenIntraStat wraps all this in one writer transaction.
constexpr int kArrivals = 1, kDispatches = 2;
// Values of NED. The two purchase kinds are selected from the SYS_VD tables; the sales kind is put
// in by Dispatches, whose source query reads no NED.
constexpr int kPurchaseInvoice = 725, kPurchaseProtocol = 9713, kSalesInvoice = 789;

namespace pi = purchases::invoice_rows;
namespace pp = purchases::protocol_rows;
namespace si = sales::invoice_rows;

// The codes a document's header gives its goods lines, and its exchange rate.
struct HeaderCodes {
    std::string Country; // the destination of a sales invoice
    // These stay empty when the header has no Intrastat fields. They are part of the row key, so
    // such lines collect in a row with empty codes.
    std::string Sdelka, UslDost, Region, Transport, NacTr;
    // Multiplies Amount in Add, but not StatSt.
    double Rate = 1;
};

// One goods line as the generation reads it.
struct GoodsLine {
    std::string Mat;
    double Qty = 0, Amount = 0;
    std::string LineCode; // the line's own customs code, "" when it gives none
    std::string Country, Origin, StatPrc, Region;
    // Unset is not the same as 0: unset leaves the row's StatSt as it is, while 0 turns a null
    // StatSt into 0.
    std::optional<double> StatSt;
};

// The document a line comes from, for the list of lines left out.
struct DocumentId {
    int Godina = 0, Mesec = 0, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string NDoc;
};

// A term taken to its ceiling on its decimal value, so that 1.1 * 10 adds 11.
double Ceiling(double x) {
    // Infinities, NaN and magnitudes from 1e12 up are rounded as plain doubles and do not go
    // through Currency.
    if (!std::isfinite(x) || std::fabs(x) >= 1e12)
        return std::ceil(x);
    // 0.07 * 100 is held as 7.000000000000001 in a double, and std::ceil on it would give 8
    // instead of 7.
    return core::Currency::FromDouble(x).Round(0, core::Rounding::Up).ToDouble();
}

// The rate of a header: 1 when empty or 0.
double RateOf(const std::string& text) {
    const double r = core::ParseAmount(core::Trim(text));
    // Add multiplies by this rate, so a 0 let through would wipe out the value of the document's
    // lines.
    return r == 0 ? 1 : r;
}

// Null and blank both come back as "", so a caller has one test for a value that is not given.
std::string Text(const data::Value& v) {
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// The state of one build of one month. The caller must have deleted the month's rows first, since
// Add sums into whatever row it finds; then come Arrivals and Dispatches, and Finish after both.
class MonthBuilder {
public:
    // A number may be -1, for a flow that had none and was not chosen. It is stored in NDoc as it
    // is, and KeptNumber reads it back as -1, so a later run that chooses the flow still draws a
    // number.
    MonthBuilder(data::Session& db, int year, int month, std::int64_t arrivalsNo,
                 std::int64_t dispatchesNo)
        : db_(db), year_(year), month_(month) {
        number_[kArrivals] = arrivalsNo;
        number_[kDispatches] = dispatchesNo;
    }

    void Arrivals();
    void Dispatches();
    // The empty row of a flow without goods lines, and the rows numbered per flow in key order.
    void Finish();
    std::vector<IntrastatSkippedLine>& Skipped() { return skipped_; }

private:
    struct Material {
        std::string Code;
        // Net weight factor of one unit of quantity; an empty or 0 weight becomes 1, which makes
        // Neto follow the quantity.
        double Weight = 1;
        // Set when the customs code has a non-blank Mrq; only then does Add give the row a Kol.
        bool SecondUnit = false;
    };

    // The rows of the document's kinds, from the daily array when it holds the document.
    std::vector<ledger::DocumentRow> Rows(const DocumentId& doc);
    // Whether the customer or supplier is in a member state: its country found and marked Euro.
    bool EuSupplier(const std::string& id);
    // Whether a sales invoice stays: a customer not in the catalogue, or one whose country the
    // country catalogue lacks, stays; an empty country, "BG" or a country outside the EU does not.
    bool DispatchCustomer(const std::string& id);
    const std::optional<Material>& MaterialOf(const std::string& mat, const std::string& lineCode);
    void Add(int flow, const HeaderCodes& h, const GoodsLine& line, const DocumentId& doc);

    void PurchaseInvoice(const DocumentId& doc);
    void PurchaseProtocol(const DocumentId& doc);
    void SalesInvoice(const DocumentId& doc, const std::string& otData);

    data::Session& db_;
    int year_, month_;
    std::map<int, std::int64_t> number_;
    // Flows for which Add wrote at least one line. A skipped line does not count, so a flow with
    // nothing but skipped lines still gets its empty row from Finish.
    std::set<int> withLines_;
    // Keyed by material and line code together, because the line code can change both Code and
    // SecondUnit. An empty optional records a material missing from the catalogue, so it is not
    // looked up again.
    std::map<std::pair<std::string, std::string>, std::optional<Material>> materials_;
    std::vector<IntrastatSkippedLine> skipped_;
};

std::vector<ledger::DocumentRow> MonthBuilder::Rows(const DocumentId& doc) {
    const std::vector<data::Value> key = {doc.Godina, doc.Mesec, doc.Ned, doc.Sar1, doc.Sar2};
    const std::string where =
        " WHERE Godina = ?1 AND Mesec = ?2 AND NED = ?3 AND SAR1 = ?4 AND SAR2 = ?5";
    // One array serves the whole document: if the daily one has any row of it, the other is not
    // read, so a document present in both is not counted twice.
    const bool daily =
        db_.Db()
            .QueryValue("SELECT EXISTS (SELECT 1 FROM DbSysD.SYS_VR_D" + where + ")", key)
            .AsInteger() != 0;
    // The readers act on a header and apply it to the goods rows after it, so the SARN order
    // decides which codes a line gets.
    auto st = db_.Db().Prepare(std::string("SELECT SARN, BelR, SUD FROM ") +
                               (daily ? "DbSysD.SYS_VR_D" : "DbSysA.SYS_VR_A") + where +
                               " ORDER BY SARN");
    st.Bind(key);
    std::vector<ledger::DocumentRow> rows;
    while (st.Step())
        rows.push_back(
            {st.ColumnInt(0), st.ColumnInt(1), ledger::SplitStoredValues(st.ColumnText(2))});
    return rows;
}

bool MonthBuilder::EuSupplier(const std::string& id) {
    const auto country =
        db_.Db().QueryValue("SELECT Strana FROM DBKart.Klienty WHERE Id = ?", {core::Trim(id)});
    // A supplier that is not found is refused here, while DispatchCustomer lets an unknown
    // customer through.
    if (country.IsNull())
        return false;
    const auto euro =
        db_.Db().QueryValue("SELECT Euro FROM DBKart.Strana WHERE Id = ?", {Text(country)});
    return euro.AsBoolean();
}

bool MonthBuilder::DispatchCustomer(const std::string& id) {
    // Step is used rather than QueryValue because a missing customer (stays) must be told apart
    // from an empty country (does not stay).
    auto st = db_.Db().Prepare("SELECT Strana FROM DBKart.Klienty WHERE Id = ?");
    st.Bind({data::Value(core::Trim(id))});
    if (!st.Step())
        return true;
    const std::string country = core::Trim(st.ColumnText(0));
    if (country.empty() || core::SameText(country, "BG"))
        return false;
    auto euro = db_.Db().Prepare("SELECT Euro FROM DBKart.Strana WHERE Id = ?");
    euro.Bind({data::Value(country)});
    // No row for the country means the invoice stays; with a row, its Euro mark decides.
    return !euro.Step() || euro.ColumnValue(0).AsBoolean();
}

const std::optional<MonthBuilder::Material>& MonthBuilder::MaterialOf(const std::string& mat,
                                                                      const std::string& lineCode) {
    const auto key = std::pair{core::Trim(mat), lineCode};
    const auto found = materials_.find(key);
    if (found != materials_.end())
        return found->second;
    std::optional<Material> m;
    auto st = db_.Db().Prepare("SELECT KodMItnica, Teglo FROM DBKart.Mat WHERE Id = ?");
    st.Bind({data::Value(key.first)});
    if (st.Step()) {
        Material r;
        // The code is chosen in three steps: the line's own, then the catalogue's KodMItnica, then
        // the material's id. A material "A12" with both codes blank is therefore declared under
        // "A12".
        r.Code = lineCode.empty() ? st.ColumnText(0) : lineCode;
        if (core::Trim(r.Code).empty())
            r.Code = key.first;
        r.Code = core::Trim(r.Code);
        r.Weight = core::ParseAmount(core::Trim(st.ColumnText(1)));
        if (r.Weight == 0)
            r.Weight = 1;
        // Looked up only once Code is settled, since the second unit belongs to the code that is
        // finally used, not to the material.
        const auto unit =
            db_.Db().QueryValue("SELECT Mrq FROM DBKart.MitnicheskiKod WHERE Id = ?", {r.Code});
        r.SecondUnit = !Text(unit).empty();
        m = std::move(r);
    }
    // Stored even when nothing was found. The returned reference stays good while more entries are
    // added, because std::map does not move its elements.
    return materials_.emplace(key, std::move(m)).first->second;
}

void MonthBuilder::Add(int flow, const HeaderCodes& h, const GoodsLine& line,
                       const DocumentId& doc) {
    const auto& m = MaterialOf(line.Mat, line.LineCode);
    // The line is reported and adds nothing to any row; the rest of the document goes on.
    if (!m) {
        skipped_.push_back({doc.Ned, doc.NDoc, doc.Sar1, doc.Sar2, core::Trim(line.Mat)});
        return;
    }
    // Each line is rounded up before it is summed. Two lines of 3 pieces at weight 0.4 give 1.2
    // each, which adds 2 + 2 = 4, not the 3 that rounding the total 2.4 would give.
    const double neto = Ceiling(line.Qty * m->Weight);
    const data::Value kol = m->SecondUnit ? data::Value(Ceiling(line.Qty)) : data::Value();
    // An amount of 100 at a rate of 1.95583 is 195.583 and adds 196.
    const double value = Ceiling(line.Amount * h.Rate);
    const data::Value stat = line.StatSt ? data::Value(Ceiling(*line.StatSt)) : data::Value();
    // The twelve conflict columns are the row's key: the first line of a key inserts the row and
    // later ones add to its figures. A null Kol or StatSt leaves the sum alone, so it stays null
    // until some line brings a figure. NDoc is not updated on conflict, as every line of the flow
    // carries the same number. Dispatches store an empty MadeCntr.
    db_.Db().Execute(
        "INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, Id, SendCntr, MadeCntr, Sdelka, StatPrc,"
        " UslDost, Transport, NacTr, Region, NDoc, Neto, Kol, Stoinost, StatSt) VALUES (?1, ?2,"
        " ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)"
        " ON CONFLICT (Godina, Mesec, Vid, Id, SendCntr, MadeCntr, Sdelka, StatPrc, UslDost,"
        " Transport, NacTr, Region) DO UPDATE SET"
        " Neto = COALESCE(INTRASTAT.Neto, 0) + excluded.Neto,"
        " Kol = CASE WHEN excluded.Kol IS NULL THEN INTRASTAT.Kol"
        " ELSE COALESCE(INTRASTAT.Kol, 0) + excluded.Kol END,"
        " Stoinost = COALESCE(INTRASTAT.Stoinost, 0) + excluded.Stoinost,"
        " StatSt = CASE WHEN excluded.StatSt IS NULL THEN INTRASTAT.StatSt"
        " ELSE COALESCE(INTRASTAT.StatSt, 0) + excluded.StatSt END",
        {year_, month_, flow, m->Code, core::Trim(line.Country),
         flow == kDispatches ? std::string() : core::Trim(line.Origin), core::Trim(h.Sdelka),
         core::Trim(line.StatPrc), core::Trim(h.UslDost), core::Trim(h.Transport),
         core::Trim(h.NacTr), core::Trim(line.Region), number_[flow], neto, kol, value, stat});
    withLines_.insert(flow);
}

// The header decides for the whole document: one that fails the deal, document kind or supplier
// test ends the reading. Goods rows met before any header are ignored, as taking starts false.
void MonthBuilder::PurchaseInvoice(const DocumentId& doc) {
    HeaderCodes h;
    bool taking = false;
    for (const auto& row : Rows(doc)) {
        if (row.TipRec == pi::kHeader) {
            const pi::HeaderRow r(row);
            const std::string deal = core::Trim(r.VidSdelka());
            taking = (deal == "13" || deal == "15") && core::Trim(r.VidDoc()) == "7" &&
                     EuSupplier(r.NDost());
            if (!taking)
                return;
            // Starts from empty codes, so nothing from an earlier header carries over.
            h = {};
            h.Rate = RateOf(r.RateText());
            // The presence of IntrSdelka stands for all five codes; without it they stay empty,
            // but the goods lines are still added.
            if (r.HasValue(pi::HeaderRow::Field::IntrSdelka)) {
                h.Sdelka = r.IntrSdelka();
                h.UslDost = r.IntrUslDost();
                h.Region = r.IntrRegion();
                h.Transport = r.IntrTrans();
                h.NacTr = r.IntrNacTr();
            }
        } else if (row.TipRec == pi::kGoods && taking) {
            const pi::GoodsRow r(row);
            GoodsLine l;
            l.Mat = r.Mat_Usl();
            l.Qty = core::ParseAmount(r.Kol1Text());
            l.Amount = core::ParseAmount(r.SumaText());
            if (r.HasValue(pi::GoodsRow::Field::IntrSndCntr)) {
                l.Country = r.IntrSndCntr();
                l.Origin = r.IntrMadeCntr();
                l.StatPrc = r.IntrStatPrc();
            }
            if (r.HasValue(pi::GoodsRow::Field::IntrStatSt))
                l.StatSt = core::ParseAmount(r.IntrStatSt());
            // Arrivals take the region from the header; sales invoices take it from the line.
            l.Region = h.Region;
            Add(kArrivals, h, l, doc);
        }
    }
}

// Works like PurchaseInvoice with a different test: VOPFL only has to be present, whatever its
// value, and the supplier must be in the EU. Only the kReceived rows count as goods.
void MonthBuilder::PurchaseProtocol(const DocumentId& doc) {
    HeaderCodes h;
    bool taking = false;
    for (const auto& row : Rows(doc)) {
        if (row.TipRec == pp::kHeader) {
            const pp::HeaderRow r(row);
            taking = r.HasValue(pp::HeaderRow::Field::VOPFL) && EuSupplier(r.NDost());
            if (!taking)
                return;
            h = {};
            h.Rate = RateOf(r.RateText());
            if (r.HasValue(pp::HeaderRow::Field::IntrSdelka)) {
                h.Sdelka = r.IntrSdelka();
                h.UslDost = r.IntrUslDost();
                h.Region = r.IntrRegion();
                h.Transport = r.IntrTrans();
                h.NacTr = r.IntrNacTr();
            }
        } else if (row.TipRec == pp::kReceived && taking) {
            const pp::GoodsRow r(row);
            GoodsLine l;
            l.Mat = r.Mat_Usl();
            l.Qty = core::ParseAmount(r.Kol1Text());
            l.Amount = core::ParseAmount(r.SumaText());
            if (r.HasValue(pp::GoodsRow::Field::IntraSndCntr)) {
                l.Country = r.IntraSndCntr();
                l.Origin = r.IntraMdCntr();
                l.StatPrc = r.IntraStatPrc();
            }
            if (r.HasValue(pp::GoodsRow::Field::IntraStojn))
                l.StatSt = core::ParseAmount(r.IntraStojn());
            // Protocol lines can bring their own customs code, which overrides the catalogue's in
            // MaterialOf. Purchase invoice lines set none.
            if (r.HasValue(pp::GoodsRow::Field::IntraCode) && !r.IntraCode().empty())
                l.LineCode = r.IntraCode();
            l.Region = h.Region;
            Add(kArrivals, h, l, doc);
        }
    }
}

// The customer was already tested by Dispatches, so only the deal kind is checked here. otData
// must be an ISO date, because it is compared as text.
void MonthBuilder::SalesInvoice(const DocumentId& doc, const std::string& otData) {
    HeaderCodes h;
    bool taking = false;
    for (const auto& row : Rows(doc)) {
        if (row.TipRec == si::kHeader) {
            const si::HeaderRow r(row);
            // The deal kind: exports, and from 2007 the deals within the country too.
            const std::string deal = core::Trim(r.Sdel());
            taking = deal == "2" || (deal == "1" && otData > "2006-12-31");
            if (!taking)
                return;
            h = {};
            h.Rate = RateOf(r.RateText());
            h.Country = "BG";
            if (r.HasValue(si::HeaderRow::Field::SndCountry)) {
                h.Country = r.SndCountry();
                h.Sdelka = r.IntrSdelka();
                h.UslDost = r.IntrUslDost();
                h.Transport = r.IntrTrans();
                h.NacTr = r.IntrNacTr();
            }
        } else if (row.TipRec == si::kGoods && taking) {
            const si::GoodsRow r(row);
            GoodsLine l;
            l.Mat = r.Mat_Usl();
            l.Qty = core::ParseAmount(r.Kol1Text());
            l.Amount = core::ParseAmount(r.SumaText());
            // The header's country reaches the line only together with IntraReg; a line without it
            // keeps an empty country, even though the header defaults to "BG".
            if (r.HasValue(si::GoodsRow::Field::IntraReg)) {
                l.Country = h.Country;
                l.StatPrc = r.IntraStatPrc();
                l.Region = r.IntraReg();
            }
            if (r.HasValue(si::GoodsRow::Field::IntraStojn))
                l.StatSt = core::ParseAmount(r.IntraStojn());
            // "0" counts as no code, and so does an empty one, which MaterialOf replaces from the
            // catalogue.
            if (r.HasValue(si::GoodsRow::Field::IntraCode) && r.IntraCode() != "0")
                l.LineCode = r.IntraCode();
            Add(kDispatches, h, l, doc);
        }
    }
}

void MonthBuilder::Arrivals() {
    // The not reversed purchase invoices and protocols of both arrays, in posting-date order.
    const std::string cols = "SELECT Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch FROM ";
    const std::string where = " WHERE Godina = ?1 AND Mesec = ?2 AND NED IN (?3, ?4) AND"
                              " BelStorno = 0";
    // UNION drops equal rows, so a document listed alike in both arrays is read once. The order is
    // by DataSch, SAR1 and SAR2, and it shows in the list of skipped lines.
    auto docs = db_.Db().Prepare(cols + "DbSysA.SYS_VD_A" + where + " UNION " + cols +
                                 "DbSysD.SYS_VD_D" + where + " ORDER BY 7, 4, 5");
    docs.Bind({year_, month_, kPurchaseInvoice, kPurchaseProtocol});
    while (docs.Step()) {
        DocumentId d;
        d.Godina = static_cast<int>(docs.ColumnInt(0));
        d.Mesec = static_cast<int>(docs.ColumnInt(1));
        d.Ned = static_cast<int>(docs.ColumnInt(2));
        d.Sar1 = docs.ColumnInt(3);
        d.Sar2 = docs.ColumnInt(4);
        d.NDoc = docs.ColumnText(5);
        if (d.Ned == kPurchaseInvoice)
            PurchaseInvoice(d);
        else
            PurchaseProtocol(d);
    }
}

void MonthBuilder::Dispatches() {
    // The bounds are a half-open range of ISO dates: December 2013 runs from 2013-12-01 up to, not
    // including, 2014-01-01.
    const std::string from = core::ToIsoDate(core::EncodeDate(year_, month_, 1));
    const std::string to = core::ToIsoDate(
        core::EncodeDate(month_ == 12 ? year_ + 1 : year_, month_ == 12 ? 1 : month_ + 1, 1));
    auto docs = db_.Db().Prepare("SELECT Godina, Mesec, Sar1, Sar2, NCUST, NDoc, OtData FROM"
                                 " DBSys.F_PROD WHERE OtData >= ?1 AND OtData < ?2"
                                 " ORDER BY OtData, Sar1, Sar2");
    docs.Bind({from, to});
    // SalesInvoice reads a whole invoice at once, so a second F_PROD row of the same invoice would
    // add all its lines again.
    std::set<std::tuple<int, int, std::int64_t, std::int64_t>> done;
    while (docs.Step()) {
        DocumentId d;
        // Invoices are picked by OtData, so their own Godina and Mesec may differ from the month
        // being built. These find the document's rows, while Add stores under year_ and month_.
        d.Godina = static_cast<int>(docs.ColumnInt(0));
        d.Mesec = static_cast<int>(docs.ColumnInt(1));
        d.Ned = kSalesInvoice;
        d.Sar1 = docs.ColumnInt(2);
        d.Sar2 = docs.ColumnInt(3);
        d.NDoc = docs.ColumnText(5);
        // Tested before the invoice is marked as done, so a refused row does not block a later row
        // of the same invoice with another customer.
        if (!DispatchCustomer(docs.ColumnText(4)))
            continue;
        if (!done.insert({d.Godina, d.Mesec, d.Sar1, d.Sar2}).second)
            continue;
        SalesInvoice(d, docs.ColumnText(6));
    }
}

void MonthBuilder::Finish() {
    // The empty row keeps the declaration number in the table, where KeptNumber finds it on the
    // next run.
    for (int flow : {kArrivals, kDispatches})
        if (!withLines_.count(flow))
            db_.Db().Execute("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, NDoc) VALUES (?, ?,"
                             " ?, ?)",
                             {year_, month_, flow, number_[flow]});
    // Numbering restarts at 1 in each flow: two arrival rows and an empty dispatch row get 1, 2
    // and 1. It has to follow the inserts above, or the empty rows would have no Nom.
    db_.Db().Execute(
        "UPDATE DBSys.INTRASTAT SET Nom = (SELECT n FROM (SELECT rowid AS r, ROW_NUMBER() OVER"
        " (PARTITION BY Vid ORDER BY Id, SendCntr, MadeCntr, Sdelka, StatPrc, UslDost, Transport,"
        " NacTr, Region) AS n FROM DBSys.INTRASTAT WHERE Godina = ?1 AND Mesec = ?2)"
        " WHERE r = INTRASTAT.rowid) WHERE Godina = ?1 AND Mesec = ?2",
        {year_, month_});
}

// The declaration number the flow's rows of the month carry; -1 when none.
std::int64_t KeptNumber(data::Session& db, int year, int month, int flow) {
    // Only the first row in key order is asked; it speaks for the whole flow.
    const auto v = db.Db().QueryValue(
        "SELECT NDoc FROM DBSys.INTRASTAT WHERE Godina = ? AND Mesec = ? AND Vid = ? ORDER BY Id,"
        " SendCntr, MadeCntr, Sdelka, StatPrc, UslDost, Transport, NacTr, Region LIMIT 1",
        {year, month, flow});
    return v.IsNull() ? -1 : v.AsLargeInt();
}

} // namespace

std::vector<IntrastatSkippedLine> BuildIntrastatMonth(data::Session& db, int year, int month,
                                                      const std::string& flows) {
    // Both numbers must be read before the deletion below, or a regenerated month would lose its
    // number and draw a new one.
    std::int64_t arrivals = KeptNumber(db, year, month, kArrivals);
    std::int64_t dispatches = KeptNumber(db, year, month, kDispatches);
    std::vector<std::string> items;
    for (const auto& item : core::Split(flows, ','))
        items.push_back(core::Trim(item));
    // The choice goes by position: "1" counts only as the first item and "2" only alone or as the
    // second, so "2,1" draws nothing. It affects the drawing of numbers alone; both flows are
    // rebuilt in any case.
    if (!items.empty() && items[0] == "1" && arrivals == -1)
        arrivals = DrawIntrastatNumber(db, kArrivals);
    if (((items.size() == 1 && items[0] == "2") || (items.size() == 2 && items[1] == "2")) &&
        dispatches == -1)
        dispatches = DrawIntrastatNumber(db, kDispatches);
    // Rows left in place would take the new sums on top of their old ones.
    db.Db().Execute("DELETE FROM DBSys.INTRASTAT WHERE Godina = ? AND Mesec = ?", {year, month});
    MonthBuilder b(db, year, month, arrivals, dispatches);
    b.Arrivals();
    b.Dispatches();
    b.Finish();
    return std::move(b.Skipped());
}

data::Bytes SkippedLinesStream(const std::vector<IntrastatSkippedLine>& lines) {
    data::MemTable t;
    t.AddFieldDef("Ned", data::FieldType::Integer);
    t.AddFieldDef("NDoc", data::FieldType::String, 20);
    t.AddFieldDef("Sar1", data::FieldType::LargeInt);
    t.AddFieldDef("Sar2", data::FieldType::LargeInt);
    t.AddFieldDef("Mat", data::FieldType::String, 30);
    t.Open();
    // The values must follow the order of the field definitions above.
    for (const auto& l : lines)
        t.AppendRecord({l.Ned, l.NDoc, l.Sar1, l.Sar2, l.Mat});
    return data::SaveDataSetToBytes(t);
}

bool GenIntraStat(const server::CallContext&, server::FirmSession& firm, const std::int32_t& God,
                  const std::int32_t& Mes, const std::string& Vid, data::Bytes& Skipped) {
    // Emptied first, so a refused call leaves no list from an earlier one.
    Skipped.clear();
    if (!firm.IsAdmin() && !firm.HasRight(2, 891, 898)) {
        firm.LogEvent("GenIntraStatRefused", "без права за генериране на данни за Интрастат");
        return false;
    }
    // Checked before the transaction opens: month 13 or a choice longer than 16 characters returns
    // false without touching the data.
    if (God < 1900 || God > 9999 || Mes < 1 || Mes > 12 || Vid.size() > 16)
        return false;
    try {
        server::WriterTransaction tx(firm);
        data::Session& db = tx.Data();
        const auto skipped = BuildIntrastatMonth(db, God, Mes, Vid);
        // Any exception before this point skips the commit, and the month keeps its former rows.
        tx.Commit();
        Skipped = SkippedLinesStream(skipped);
        firm.LogEvent("GenIntraStat", std::to_string(God) + "/" + std::to_string(Mes) + " (" + Vid +
                                          "), пропуснати редове " + std::to_string(skipped.size()));
        return true;
    } catch (const std::exception& e) {
        firm.Log("GenIntraStat", e.what());
        return false;
    }
}

} // namespace vat
