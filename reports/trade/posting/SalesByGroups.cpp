// The sales lines by groups: one bound read per array of the counted documents' rows in the
// order the keys keep them, each document's header read before its lines, the catalogue rows
// kept per code and the lines written by column, the texts of a document or an article written
// once and shared by its lines.
#include "reports/trade/posting/SalesByGroups.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowStore.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/BreakdownsForPeriod.h"
#include "reports/trade/posting/SalesCatalogues.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace sales_by_groups {

namespace ir = sales::invoice_rows;

constexpr int kMaxSalesListCode = 30;
constexpr std::int64_t kCreditNoteKind = 3;

struct Head {
    std::string VidSD, Cust, NachPl, Podelenie, Valuta;
    int Counter = 0;
    bool Skip = true;
};

const std::string& AnalyticOf(const ir::GoodsRow& g, int level) {
    switch (level) {
    case 1:
        return g.An1();
    case 2:
        return g.An2();
    case 3:
        return g.An3();
    case 4:
        return g.An4();
    case 5:
        return g.An5();
    default: {
        static const std::string none;
        return none;
    }
    }
}

bool InList(const std::vector<std::string>& list, const std::string& code) {
    if (list.empty())
        return true;
    for (const auto& c : list)
        if (c == code)
            return true;
    return false;
}

// A document's key: year, month, kind, SAR1, SAR2.
using DocumentKey = std::array<std::int64_t, 5>;

// The document the rows being read belong to.
struct Document {
    std::int64_t rowid = 0;
    DocumentKey key{};
    std::uint64_t serial = 0; // counts the documents read, from 1
    Head head;
    std::string nfakt;
    double rate = 1;
    int god = 0, mes = 0;
    std::string dataDoc;
};

// The lines' columns in their order.
enum LineColumn : std::size_t {
    cVidSD,
    cGrp1,
    cGrp2,
    cGrp3,
    cGr1Name,
    cGr2Name,
    cId,
    cMatName,
    cOldId,
    cKnd,
    cMrka,
    cMrkaName,
    cNFakt,
    cCust,
    cCustName,
    cCustGrp,
    cCustGrName,
    cSklad,
    cNachPl,
    cExtAn,
    cPodelenie,
    cGod,
    cMes,
    cKol,
    cEdCena,
    cSum,
    cDDS,
    cSumDDS,
    cValuta,
    cValName,
    cVKurs,
    cGr3Name,
    cKolMr2,
    cKoef,
    cMatEngName,
    cMatAltName,
    cSkldTxt,
    cDataDoc,
    cOtsSum,
    cCost,
    cColumns
};

std::vector<data::FieldDef> SalesFields() {
    std::vector<data::FieldDef> f;
    const auto text = [&f](const char* name, int size) {
        f.push_back({name, data::FieldType::String, size, false});
    };
    const auto number = [&f](const char* name, data::FieldType type) {
        f.push_back({name, type, 0, false});
    };
    const std::pair<const char*, int> texts[] = {
        {"VidSD", 10},       {"Grp1", 20},     {"Grp2", 20},       {"Grp3", 20},
        {"Gr1_Name", 80},    {"Gr2_Name", 80}, {"Id", 30},         {"Mat_Name", 120},
        {"OldId", 30},       {"Knd", 10},      {"Mrka", 10},       {"Mrka_Name", 40},
        {"NFakt", 20},       {"Cust", 20},     {"Cust_Name", 120}, {"CustGrp", 20},
        {"CustGr_Name", 80}, {"Sklad", 20},    {"NachPl", 10},     {"ExtAn", 30},
        {"Podelenie", 20}};
    for (const auto& [name, size] : texts)
        text(name, size);
    number("God", data::FieldType::Integer);
    number("Mes", data::FieldType::Integer);
    for (const char* name : {"Kol", "EdCena", "Sum", "DDS", "SumDDS"})
        number(name, data::FieldType::Float);
    text("Valuta", 10);
    text("Val_Name", 40);
    number("VKurs", data::FieldType::Float);
    text("Gr3_Name", 80);
    number("KolMr2", data::FieldType::Integer);
    number("Koef", data::FieldType::Float);
    text("Mat_EngName", 120);
    text("Mat_AltName", 120);
    text("SkldTxt", 80);
    text("DataDoc", 10);
    number("OtsSum", data::FieldType::Float);
    number("Cost", data::FieldType::Float);
    return f;
}

// The lines kept by column as they are made, each cell written as its column holds it.
class Lines {
public:
    Lines() { rows_.Reset(SalesFields()); }
    void Add() { row_ = rows_.AddRow(); }
    // A text the line before holds in the same column is shared with it, not copied.
    void Text(LineColumn c, std::string_view v) {
        if (!v.empty() && SameBefore(c, v))
            rows_.CopyText(row_, c, row_ - 1);
        else
            Set(c, v);
    }
    void Set(LineColumn c, std::string_view v) { rows_.SetText(row_, c, v.data(), v.size()); }
    // The text of the line before, which the caller knows to be this line's too.
    void Same(LineColumn c) { rows_.CopyText(row_, c, row_ - 1); }
    // The text of an earlier line, which the caller knows to be this line's too.
    void SameAs(LineColumn c, std::size_t line) { rows_.CopyText(row_, c, line); }
    std::size_t Row() const { return row_; }
    // The line before holds this text in the column.
    bool SameBefore(LineColumn c, std::string_view v) const {
        std::string_view before;
        return row_ > 0 && rows_.TextView(row_ - 1, c, before) && before == v;
    }
    void Int(LineColumn c, std::int64_t v) { rows_.SetInt(row_, c, v); }
    void Number(LineColumn c, double v) { rows_.SetDouble(row_, c, v); }
    std::size_t Size() const { return rows_.Size(); }
    // Room for this many lines more, taken at once.
    void Reserve(std::size_t more) { rows_.Reserve(more); }
    // The lines put in the order of the runs of them (see RowStore::Reorder).
    void Reorder(const std::vector<data::RowStore::Run>& runs) { rows_.Reorder(runs); }
    // The lines as a table positioned on the first.
    std::unique_ptr<data::MemTable> Table() {
        auto t = std::make_unique<data::MemTable>();
        t->ReplaceContents(SalesFields(), {}, std::move(rows_));
        t->First();
        return t;
    }

private:
    data::RowStore rows_;
    std::size_t row_ = 0;
};

// The columns of the rows' statement.
enum RowColumn {
    kRowid,
    kYear,
    kMonth,
    kNed,
    kSar1,
    kSar2,
    kSarn,
    kBelR,
    kSud,
    kNDoc,
    kKWidDoc,
    kVKurs,
    kDataDoc
};

// The kinds of the query as " IN (?, ...)" with their values bound after those before.
std::string KindsIn(const SalesByGroupsQuery& q, std::vector<data::Value>& params) {
    std::string in;
    for (const auto n : q.DocumentTypes) {
        in += in.empty() ? "?" : ", ?";
        params.emplace_back(n);
    }
    return " IN (" + in + ")";
}

// The first and the last accounting month (year * 100 + month) of an array's counted documents
// of the period, and how many they are.
struct ArrayMonths {
    std::pair<std::int64_t, std::int64_t> months;
    std::int64_t documents = 0;
};

// None when the array has no counted document.
std::optional<ArrayMonths> MonthsOf(data::Database& d, ledger::DocumentArray array,
                                    const SalesByGroupsQuery& q) {
    std::vector<data::Value> params;
    const std::string in = KindsIn(q, params);
    params.emplace_back(core::ToIsoDate(q.From));
    params.emplace_back(core::ToIsoDate(q.To));
    auto st = d.Prepare("SELECT MIN(Godina * 100 + Mesec), MAX(Godina * 100 + Mesec), COUNT(*)"
                        " FROM " +
                        ledger::ArrayTable(array, "SYS_VD") + " WHERE NED" + in +
                        " AND COALESCE(BelStorno, 0) = 0 AND DataSch BETWEEN ? AND ?");
    st.Bind(params);
    if (!st.Step() || st.ColumnIsNull(0))
        return std::nullopt;
    return ArrayMonths{{st.ColumnInt(0), st.ColumnInt(1)}, st.ColumnInt(2)};
}

// One array's header and line rows of the counted documents of the period, each document's
// rows together: the documents found along the key from the first to the last of their months
// (the kind kept off the kind's own index), then their rows read in the order they are stored,
// so that the rows' pages are read once each, not once for every month whose documents they
// hold.
std::string SalesSql(ledger::DocumentArray array, const SalesByGroupsQuery& q,
                     std::pair<std::int64_t, std::int64_t> months,
                     std::vector<data::Value>& params) {
    for (const std::int64_t month : {months.first, months.second}) {
        params.emplace_back(month / 100);
        params.emplace_back(month % 100);
    }
    const std::string in = KindsIn(q, params);
    params.emplace_back(core::ToIsoDate(q.From));
    params.emplace_back(core::ToIsoDate(q.To));
    for (const std::int64_t kind : {ir::kHeader, ir::kGoods, ir::kGoodsFromProtocol,
                                    ir::kGoodsOther, ir::kGoodsExcise, ir::kService})
        params.emplace_back(kind);
    return "WITH vd(Doc, Godina, Mesec, NED, SAR1, SAR2, NDoc, KWidDoc, VKurs, DataDoc) AS"
           " MATERIALIZED (SELECT rowid, Godina, Mesec, NED, SAR1, SAR2, NDoc, KWidDoc, VKurs,"
           " DataDoc FROM " +
           ledger::ArrayTable(array, "SYS_VD") +
           " WHERE (Godina, Mesec) BETWEEN (?, ?) AND (?, ?) AND +NED" + in +
           " AND COALESCE(BelStorno, 0) = 0 AND DataSch BETWEEN ? AND ? ORDER BY rowid LIMIT -1)"
           " SELECT vd.Doc, vd.Godina, vd.Mesec, vd.NED, vd.SAR1, vd.SAR2, vr.SARN, vr.BelR,"
           " vr.SUD, vd.NDoc, vd.KWidDoc, vd.VKurs, vd.DataDoc FROM vd CROSS JOIN " +
           ledger::ArrayTable(array, "SYS_VR") +
           " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
           " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2 WHERE vr.BelR IN (?, ?, ?, ?, ?, ?)";
}

// A new document's values from its first row.
void StartDocument(Document& doc, data::Statement& st, const SalesByGroupsQuery& q) {
    ++doc.serial;
    doc.rowid = st.ColumnInt(kRowid);
    for (std::size_t c = 0; c < doc.key.size(); ++c)
        doc.key[c] = st.ColumnInt(kYear + static_cast<int>(c));
    doc.head = Head{};
    doc.nfakt = core::Trim(st.ColumnText(kNDoc));
    const double vk = st.ColumnDouble(kVKurs);
    doc.rate = vk > 0 ? vk : 1;
    doc.god = static_cast<int>(st.ColumnInt(kYear));
    doc.mes = static_cast<int>(st.ColumnInt(kMonth));
    const std::string day = st.ColumnText(kDataDoc);
    doc.dataDoc = core::Trim(day).substr(0, 10);
    if (q.RealYearMonth) {
        if (const auto date = core::FromIso(day)) {
            const core::DateParts p = core::DecodeDate(*date);
            doc.god = p.year;
            doc.mes = p.month;
        }
    }
    doc.head.Skip = q.NoCreditNotes && st.ColumnInt(kKWidDoc) == kCreditNoteKind;
}

// The header row: who, how paid, in what currency, and whether its lines count.
void ReadHeader(Head& head, ir::HeaderRow& h, const SalesByGroupsQuery& q) {
    head.VidSD = core::Trim(h.Sdel());
    if (head.VidSD.empty())
        head.VidSD = "1";
    head.Cust = core::Trim(h.CustId());
    head.NachPl = core::Trim(h.NachPl());
    head.Podelenie = core::Trim(h.PodID());
    head.Valuta = core::Trim(h.Valuta());
    head.Counter = core::TryStrToInt(core::Trim(h.Counter())).value_or(0);
    if (!InList(q.Customers, head.Cust) || (q.Counter == 2 && head.Counter != 0) ||
        (q.Counter == 3 && head.Counter != 1))
        head.Skip = true;
}

// A line's own values, read through its row view: its texts trimmed, as parts of the view's
// values, valid until the next line is read.
struct LineValues {
    bool service = false;
    std::string_view code, unit, sklad, account, extAn;
    double kol = 0, sum = 0, vat = 0, discount = 0, cost = 0;
};

// The views and the values of the line being read, kept for the next so that their room is
// reused.
class LineReader {
public:
    // The account only when `accounts` asks for it.
    const LineValues& Read(std::int64_t rowKind, std::int64_t place, std::string_view sud,
                           int analyticLevel, bool accounts);

private:
    ir::GoodsRow goods_{ir::kGoods, 0, {}};
    ir::ServiceRow service_{ir::kService, 0, {}};
    LineValues v_;
};

const LineValues& LineReader::Read(std::int64_t rowKind, std::int64_t place, std::string_view sud,
                                   int analyticLevel, bool accounts) {
    using core::TrimView;
    LineValues& v = v_;
    v.service = rowKind == ir::kService;
    if (v.service) {
        ir::ServiceRow& s = service_;
        s.Reread(rowKind, place, sud);
        v.code = TrimView(s.Mat_Usl());
        v.unit = TrimView(s.Mrka1());
        v.sklad = {};
        v.account = accounts ? TrimView(s.Smetka()) : std::string_view();
        v.extAn = {};
        v.kol = s.Kol1(), v.sum = s.Suma(), v.vat = s.DDS();
        v.discount = s.OtsStoinost();
        v.cost = 0;
    } else {
        ir::GoodsRow& g = goods_;
        g.Reread(rowKind, place, sud);
        v.code = TrimView(g.Mat_Usl());
        v.unit = TrimView(g.Mrka1());
        v.sklad = TrimView(g.Skld());
        v.account = accounts ? TrimView(g.Smetka()) : std::string_view();
        v.extAn = analyticLevel != 0 ? TrimView(AnalyticOf(g, analyticLevel)) : std::string_view();
        v.kol = g.Kol1(), v.sum = g.Suma(), v.vat = g.DDS();
        v.discount = g.OtsStoinost();
        v.cost = g.CenaSch();
    }
    return v;
}

// What a goods or service code gives its lines, found once per code: the card (its own, or its
// article's when a lot has none of its own), the article's code without the lot, whether the
// query's articles and groups keep it, and the first line that holds its texts.
struct Article {
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
    static constexpr std::size_t kTexts = 12;
    bool service = false;
    std::string code, base;
    // The texts of its lines in the order of WriteArticle's columns, parts of the card and of
    // the codes above.
    std::array<std::string_view, kTexts> texts;
    std::int64_t kolMr2 = 0;
    double koef = 0;
    bool kept = false;
    std::size_t line = kNoLine;
};

// The filters of a query taken once, and what the lines read beside their rows.
struct LineContext {
    const SalesByGroupsQuery& q;
    Catalogues& c;
    const std::set<std::string, std::less<>>& finishedGoods;
    std::string group, subgroup, kind;
    LineReader reader;
    // The articles met, by their code's number, goods and services apart.
    std::array<CodeNumbers, 2> codes;
    std::array<std::deque<Article>, 2> articles;
    // Of the line written last: its document's serial and its article.
    std::uint64_t writtenDoc = 0;
    const Article* writtenArticle = nullptr;
};

// The article of a code, made where it is kept: its texts are parts of its own strings.
void MakeArticle(LineContext& x, Article& a, bool service, std::string_view code) {
    a.service = service;
    a.code = std::string(code);
    a.base = WithoutLot(a.code);
    if (!InList(x.q.Articles, a.code) && !InList(x.q.Articles, a.base))
        return;
    const auto& art = (service ? x.c.services : x.c.articles).Of(a.base);
    const auto& own = service ? art : x.c.articles.Of(a.code);
    const auto& card = own[1].empty() && own[0].empty() ? art : own;
    a.texts = {card[1], card[2], card[3],
               card[4], card[5], x.q.MergedLots ? a.base : a.code,
               card[0], a.base,  a.service ? "USL" : "",
               card[6], card[9], card[10]};
    a.kolMr2 = core::TryStrToInt(card[7]).value_or(0);
    a.koef = core::TryStrToFloat(card[8]).value_or(0);
    a.kept = (x.group.empty() || card[1] == x.group) &&
             (x.subgroup.empty() || card[2] == x.subgroup) && (x.kind.empty() || card[3] == x.kind);
}

Article& ArticleOf(LineContext& x, bool service, std::string_view code) {
    const std::size_t k = service ? 1 : 0;
    std::uint32_t id = x.codes[k].Find(code);
    if (id == CodeNumbers::kNone) {
        id = x.codes[k].Add(code);
        MakeArticle(x, x.articles[k].emplace_back(), service, code);
    }
    return x.articles[k][id];
}

// The texts of the document and of its customer, taken from the line before when it is of the
// same document.
void WriteDocument(Lines& out, LineContext& x, const Document& doc) {
    const LineColumn columns[] = {cVidSD,  cNFakt,     cCust,   cCustName, cCustGrp, cCustGrName,
                                  cNachPl, cPodelenie, cValuta, cValName,  cDataDoc};
    if (x.writtenDoc == doc.serial) {
        for (const LineColumn c : columns)
            out.Same(c);
        return;
    }
    const auto& cust = x.c.customers.Of(doc.head.Cust);
    const std::string_view valName = doc.head.Valuta.empty()
                                         ? std::string_view()
                                         : std::string_view(x.c.currencies.Of(doc.head.Valuta)[0]);
    const std::string_view texts[] = {
        doc.head.VidSD,  doc.nfakt,          doc.head.Cust,   cust[0], cust[1],    cust[2],
        doc.head.NachPl, doc.head.Podelenie, doc.head.Valuta, valName, doc.dataDoc};
    for (std::size_t i = 0; i < std::size(columns); ++i)
        out.Text(columns[i], texts[i]);
}

// The texts of the line's article: from the line before when it is of the same article, else
// the short ones copied (cheaper than reaching a far line) and the longer ones shared with the
// article's line written last.
void WriteArticle(Lines& out, LineContext& x, Article& a) {
    constexpr std::size_t kShortText = 16;
    static constexpr LineColumn kColumns[Article::kTexts] = {
        cGrp1,    cGrp2,  cGrp3, cGr1Name, cGr2Name,    cId,
        cMatName, cOldId, cKnd,  cGr3Name, cMatEngName, cMatAltName};
    out.Int(cKolMr2, a.kolMr2);
    out.Number(cKoef, a.koef);
    if (x.writtenArticle == &a) {
        for (const LineColumn c : kColumns)
            out.Same(c);
    } else {
        const bool first = a.line == Article::kNoLine;
        for (std::size_t i = 0; i < Article::kTexts; ++i)
            if (first || a.texts[i].size() <= kShortText)
                out.Set(kColumns[i], a.texts[i]);
            else
                out.SameAs(kColumns[i], a.line);
    }
    a.line = out.Row();
}

// The cells of a kept line.
void WriteLine(Lines& out, LineContext& x, const Document& doc, const LineValues& v, Article& a) {
    out.Add();
    WriteDocument(out, x, doc);
    WriteArticle(out, x, a);
    x.writtenDoc = doc.serial;
    x.writtenArticle = &a;
    if (out.SameBefore(cMrka, v.unit)) {
        out.Same(cMrka);
        out.Same(cMrkaName);
    } else {
        out.Set(cMrka, v.unit);
        out.Set(cMrkaName, v.unit.empty() ? std::string_view() : x.c.units.Of(v.unit)[0]);
    }
    if (out.SameBefore(cSklad, v.sklad)) {
        out.Same(cSklad);
        out.Same(cSkldTxt);
    } else {
        out.Set(cSklad, v.sklad);
        out.Set(cSkldTxt, v.sklad.empty() ? std::string_view() : x.c.warehouses.Of(v.sklad)[0]);
    }
    out.Text(cExtAn, v.extAn);
    out.Int(cGod, doc.god);
    out.Int(cMes, doc.mes);
    // The book value is kept in leva, the rest in the document's currency.
    const bool leva = x.q.Market != 3;
    const double sum = leva ? v.sum * doc.rate : v.sum;
    const double vat = leva ? v.vat * doc.rate : v.vat;
    out.Number(cKol, v.kol);
    out.Number(cEdCena, v.kol != 0 ? sum / v.kol : 0.0);
    out.Number(cSum, sum);
    out.Number(cDDS, vat);
    out.Number(cSumDDS, sum + vat);
    out.Number(cVKurs, doc.rate);
    out.Number(cOtsSum, leva ? v.discount * doc.rate : v.discount);
    out.Number(cCost, leva ? v.cost : v.cost / doc.rate);
}

// Lines of the row's kind count: goods, services or both.
bool Counted(const SalesByGroupsQuery& q, std::int64_t rowKind) {
    const bool service = rowKind == ir::kService;
    return !((service && q.Subject == 2) || (!service && q.Subject == 3));
}

// One goods or service line of a counted document, when the filters keep it.
void AppendLine(Lines& out, LineContext& x, const Document& doc, std::int64_t rowKind,
                std::int64_t place, const std::string& sud) {
    const SalesByGroupsQuery& q = x.q;
    const bool service = rowKind == ir::kService;
    if (!Counted(q, rowKind))
        return;
    const bool finishedGoods = q.Accounts == SalesLineAccounts::FinishedGoods;
    const LineValues& v = x.reader.Read(rowKind, place, sud, q.AnalyticLevel, finishedGoods);
    if (finishedGoods && !x.finishedGoods.count(v.account))
        return;
    Article& a = ArticleOf(x, service, v.code);
    if (a.kept)
        WriteLine(out, x, doc, v, a);
}

// The rows of the document being read, its lines kept until its last row so that every header
// row is read before them; the documents' lines put in the order of their keys once the
// array's rows are read.
class DocumentRows {
public:
    // `documents` the counted documents the rows will bring.
    DocumentRows(Lines& out, LineContext& x, std::int64_t documents)
        : out_(out), x_(x),
          expected_(static_cast<std::size_t>(std::max<std::int64_t>(0, documents))) {}

    void Row(data::Statement& st) {
        if (!open_ || st.ColumnInt(kRowid) != doc_.rowid) {
            Finish();
            if (++started_ == kForeseeAfter + 1)
                Foresee();
            StartDocument(doc_, st, x_.q);
            open_ = true;
        }
        const std::int64_t rowKind = st.ColumnInt(kBelR), place = st.ColumnInt(kSarn);
        if (rowKind == ir::kHeader) {
            header_.Reread(rowKind, place, st.ColumnTextView(kSud));
            ReadHeader(doc_.head, header_, x_.q);
            return;
        }
        if (!Counted(x_.q, rowKind))
            return;
        if (held_ == lines_.size())
            lines_.emplace_back();
        Held& l = lines_[held_++];
        l.kind = rowKind;
        l.place = place;
        l.sud.assign(st.ColumnTextView(kSud));
    }

    // The array's rows read: its documents in the order of their keys; the next row starts
    // the next array's.
    void EndArray() {
        Finish();
        const auto byKey = [](const Written& a, const Written& b) { return a.key < b.key; };
        const auto from = written_.begin() + static_cast<std::ptrdiff_t>(arrayFirst_);
        if (!std::is_sorted(from, written_.end(), byKey)) {
            std::sort(from, written_.end(), byKey);
            moved_ = true;
        }
        arrayFirst_ = written_.size();
    }

    // Every array's rows read: the lines put in the order of their documents.
    void End() {
        if (!moved_)
            return;
        std::vector<data::RowStore::Run> runs;
        runs.reserve(written_.size());
        for (const Written& w : written_)
            runs.emplace_back(w.first, w.count);
        written_ = {};
        out_.Reorder(runs);
    }

private:
    // Documents read before the lines of the rest are foreseen from theirs.
    static constexpr std::size_t kForeseeAfter = 64;

    // The held lines of the document written in the order of their places.
    void Finish() {
        if (!open_)
            return;
        const std::size_t first = out_.Size();
        if (!doc_.head.Skip) {
            const auto byPlace = [](const Held& a, const Held& b) { return a.place < b.place; };
            const auto end = lines_.begin() + static_cast<std::ptrdiff_t>(held_);
            if (!std::is_sorted(lines_.begin(), end, byPlace))
                std::sort(lines_.begin(), end, byPlace);
            for (std::size_t i = 0; i < held_; ++i)
                AppendLine(out_, x_, doc_, lines_[i].kind, lines_[i].place, lines_[i].sud);
        }
        if (out_.Size() > first)
            written_.push_back({doc_.key, first, out_.Size() - first});
        held_ = 0;
        open_ = false;
    }

    // Room for the lines of the documents still to come at the rate of those read, with an
    // eighth to spare, so that the lines' columns are not moved as they grow.
    void Foresee() {
        if (expected_ <= kForeseeAfter)
            return;
        const std::size_t rest = (expected_ - kForeseeAfter) * out_.Size() / kForeseeAfter;
        out_.Reserve(rest + rest / 8);
    }

    struct Held {
        std::int64_t kind = 0, place = 0;
        std::string sud;
    };
    // A document's lines as written: its key, its first line and how many.
    struct Written {
        DocumentKey key;
        std::size_t first, count;
    };
    Lines& out_;
    LineContext& x_;
    std::size_t expected_ = 0, started_ = 0;
    Document doc_;
    bool open_ = false;
    ir::HeaderRow header_{ir::kHeader, 0, {}};
    std::vector<Held> lines_;
    std::size_t held_ = 0;
    // The documents with lines, those of the arrays read put in the order of their keys.
    std::vector<Written> written_;
    std::size_t arrayFirst_ = 0;
    bool moved_ = false;
};

} // namespace sales_by_groups

std::vector<std::string> SalesCodeList(const std::string& text) {
    namespace sg = sales_by_groups;
    std::vector<std::string> out;
    for (const std::string& part : core::Split(text, ',')) {
        const std::string code = core::Trim(part);
        if (code.empty())
            continue;
        if (core::Length(code) > sg::kMaxSalesListCode || out.size() >= kMaxListCodes)
            throw core::Error("Твърде дълъг списък от кодове!");
        out.push_back(code);
    }
    return out;
}

std::vector<std::int64_t> SalesDocumentTypes(const std::string& text) {
    std::vector<std::int64_t> out;
    for (const std::string& code : SalesCodeList(text)) {
        const auto n = core::TryStrToInt64(code);
        if (!n)
            throw core::Error("Невалиден вид документ \"" + code + "\"!");
        out.push_back(*n);
    }
    return out;
}

SalesLineAccounts ParseSalesLineAccounts(bool divide, const std::string& filter) {
    const std::string f = core::Trim(filter);
    if (!divide || f.empty())
        return SalesLineAccounts::All;
    if (core::SameText(f, "GP"))
        return SalesLineAccounts::FinishedGoods;
    throw core::Error("Невалиден филтър по сметки!");
}

std::unique_ptr<data::MemTable> SalesByGroups(data::Session& db, const SalesByGroupsQuery& q) {
    namespace sg = sales_by_groups;
    sg::Lines lines;
    if (q.DocumentTypes.empty())
        return lines.Table();
    auto& d = db.Db();
    sg::Catalogues catalogues(d);
    std::set<std::string, std::less<>> finishedGoods;
    if (q.Accounts == SalesLineAccounts::FinishedGoods && db.TableExists("DBKont", "ForGroup30")) {
        auto st = d.Prepare("SELECT Smetka FROM DBKont.ForGroup30 WHERE Kind = 'GP'");
        while (st.Step())
            finishedGoods.insert(core::Trim(st.ColumnText(0)));
    }
    sg::LineContext context{q,
                            catalogues,
                            finishedGoods,
                            core::Trim(q.Group),
                            core::Trim(q.Subgroup),
                            core::Trim(q.GroupKind),
                            {},
                            {},
                            {},
                            0,
                            nullptr};
    // The archive's documents before the daily array's.
    const ledger::DocumentArray arrays[] = {ledger::DocumentArray::Archive,
                                            ledger::DocumentArray::Daily};
    std::optional<sg::ArrayMonths> months[2];
    std::int64_t documents = 0;
    for (std::size_t i = 0; i < 2; ++i)
        if ((months[i] = sg::MonthsOf(d, arrays[i], q)))
            documents += months[i]->documents;
    sg::DocumentRows rows(lines, context, documents);
    for (std::size_t i = 0; i < 2; ++i) {
        if (!months[i])
            continue;
        std::vector<data::Value> params;
        auto st = d.Prepare(sg::SalesSql(arrays[i], q, months[i]->months, params));
        st.Bind(params);
        while (st.Step())
            rows.Row(st);
        rows.EndArray();
    }
    rows.End();
    return lines.Table();
}

} // namespace trade
