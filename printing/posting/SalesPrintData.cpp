// The print data of a stored sales document: the head row and the lines read by the row layouts
// of the document's family, with the names of articles, services, units and payment ways from
// the catalogues, into the fields of the print tables.
#include "printing/posting/SalesPrintData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/ProformaRowViews.h"
#include "vat/posting/VatLedgerRows.h"

namespace printing {

namespace {

namespace ir = sales::invoice_rows;
namespace pr = sales::proforma_rows;

// How a document type's rows are laid out beyond the values all sales families share.
enum class Family {
    Invoice,       // 789
    // Shares the fuller line reads with 789, but gets no Info text and takes its order number from
    // its own head view.
    Proforma,      // 609, 610, 628, 709, 710
    // Adds the second unit, Koef and Akciz to the shared values, but no discount, order number or
    // stated tax base.
    SecondInvoice, // 788, 787
    Plain,         // 727, 728, 9712, 729, 9721: the shared values only
};

// Decides which types print: both the builder and IsPrintableSalesDocument refuse a type that has
// no family here. The family then chooses which fields of the stored rows are read, so a type put
// in the wrong one would be read at fields its rows don't share.
std::optional<Family> FamilyOf(int ned) {
    switch (ned) {
    case 789:
        return Family::Invoice;
    case 609:
    case 610:
    case 628:
    case 709:
    case 710:
        return Family::Proforma;
    case 788:
    case 787:
        return Family::SecondInvoice;
    case 727:
    case 728:
    case 9712:
    case 729:
    case 9721:
        return Family::Plain;
    default:
        return std::nullopt;
    }
}

// Used only to decide whether the mail subject gets a month and year. The list differs from the
// families: 728 is Plain but is left out here, as are the proforma types.
bool IsInvoice(int ned) {
    switch (ned) {
    case 789:
    case 788:
    case 787:
    case 727:
    case 9712:
    case 729:
    case 9721:
        return true;
    default:
        return false;
    }
}

// The row kinds read through GoodsRow. The sales print and the issue request share this test, so a
// kind added here shows up in both. A row that is neither goods, service nor text prints no line.
bool IsGoodsKind(std::int64_t k) {
    switch (k) {
    case 22:
    case 25:
    case 27:
    case 49:
    case 55:
    case 59:
    case 70621:
    case 97211:
    case 97215:
    case 97217:
        return true;
    default:
        return false;
    }
}
bool IsServiceKind(std::int64_t k) {
    return k == 23 || k == 97213;
}
bool IsTextKind(std::int64_t k) {
    return k == 24 || k == 97212;
}

// Halves go away from zero, as std::round does: 2.5 at 0 decimals gives 3 and -2.5 gives -3. The
// last step turns a negative zero into 0, so that no "-0" reaches a print.
double Rounded(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    const double r = std::round(v * f) / f;
    return r == 0 ? 0.0 : r;
}

// Reads the values the catalogues and settings give; a missing table or row gives "".
class Lookups {
public:
    explicit Lookups(data::Session& db) : db_(db) {}

    // Reads one value by one key through the cache. An empty key or an absent table ends the call
    // before any query, so the SQL may name tables that a firm does not have. An exception from
    // the query itself passes on to the caller.
    std::string Text(const char* alias, const char* table, const std::string& sql,
                     const std::string& key) {
        const std::string k = core::Trim(key);
        if (k.empty() || !Exists(alias, table))
            return {};
        // The whole SQL is part of the cache key because several fields are read from one table by
        // the same Id; the separator character keeps the SQL and the key from running together.
        const std::string cacheKey = sql + '\x1f' + k;
        if (auto it = cache_.find(cacheKey); it != cache_.end())
            return it->second;
        const data::Value v = db_.Db().QueryValue(sql, {k});
        std::string out = v.IsNull() ? std::string() : v.AsString();
        // Empty results are kept too, so a missing row is looked up once for the document, not
        // once for each line.
        cache_.emplace(cacheKey, out);
        return out;
    }
    // The English text when asked for and present, else the Bulgarian.
    std::string Named(const char* table, const char* field, const char* fieldGb,
                      const std::string& key, bool english) {
        // The table and field names are joined into the SQL, so callers must pass fixed names;
        // only the key is bound as a parameter.
        const std::string from = std::string(" FROM DBKart.") + table + " WHERE Id = ?";
        if (english && fieldGb) {
            const std::string gb =
                Text("DBKart", table, std::string("SELECT ") + fieldGb + from, key);
            if (!core::Trim(gb).empty())
                return gb;
        }
        return Text("DBKart", table, std::string("SELECT ") + field + from, key);
    }
    // The firm's data is stored as pairs of name and value, so the name of the wanted value serves
    // as the key.
    std::string Firm(const std::string& name) {
        return Text("DBPelva", "Firma", "SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = ?",
                    name);
    }
    // Reads how many decimals to print: the callers ask for 1 for amounts, 2 for quantities and 7
    // for prices. A value outside 0 to 8, or no number at all, gives the fallback. The number
    // travels as text because the reader binds text keys, hence the cast in the SQL.
    int Decimals(int nomer, int fallback) {
        const std::string v =
            Text("DBSys", "ASYS",
                 "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 "
                 "AND VidNastr = CAST(? AS INTEGER)",
                 std::to_string(nomer));
        const auto d = core::TryStrToInt(core::Trim(v));
        return d && *d >= 0 && *d <= 8 ? *d : fallback;
    }

private:
    // Remembers a "no" as well as a "yes", so each table is asked about once in the life of the
    // object.
    bool Exists(const char* alias, const char* table) {
        const std::string key = std::string(alias) + "." + table;
        if (auto it = tables_.find(key); it != tables_.end())
            return it->second;
        const bool e = db_.TableExists(alias, table);
        tables_.emplace(key, e);
        return e;
    }

    data::Session& db_;
    std::map<std::string, std::string> cache_;
    std::map<std::string, bool> tables_;
};

struct Masks {
    // The same values serve as fallbacks when the settings are read.
    int amount = 2, quantity = 3, price = 4;
};

// An empty or unreadable field counts as 0, so a gap in a stored row prints a zero and does not
// stop the document.
double Amount(const std::string& text, int decimals) {
    const double v = core::ParseAmountDef(core::Trim(text), 0);
    return Rounded(v, decimals);
}

// Fields are reached by name alone, so a name that HeadRow writes or Append copies from the head
// must stand in this list or the next one.
const char* const kHeadText[] = {
    "WidDoc",    "WidDocK",      "NoDoc",       "NoDocK",       "DateDoc", "DataDost", "ARH",
    "Info",      "Nm1",          "Addr1",       "Bulstat1",     "DanN1",   "MOL1",     "Bank1",
    "BankCode1", "Nm2",          "Addr2",       "Bulstat2",     "DanN2",   "MOL2",     "Bank2",
    "BankCode2", "CuCountry",    "Tel1",        "DDSBank",      "DDSSM",   "NoCustK",  "Zip",
    "Poluchil",  "PoluchilAddr", "PoluchilEGN", "PoluchilPass", "Creator", "Predal",   "MiastoSd",
    "Transport", "NachPl",       "SrokPl",      "Slovom",       "PONo",    "SrNum",    "VetNom",
    "NumProt",   "An2"};
// DanOsnLv and DDSLv: the tax base and the VAT in leva.
const char* const kHeadNumber[] = {"Suma",     "DDS",       "All",      "Akciz",    "OtsPrc",
                                   "BrPaleti", "KolBrutto", "KolNetto", "DanOsnLv", "DDSLv"};

void MakeHead(data::MemTable& h) {
    h.Close();
    // Cleared first so that a table used for an earlier print does not get the same fields a
    // second time.
    h.FieldDefs().clear();
    for (const char* f : kHeadText)
        h.AddFieldDef(f, data::FieldType::String, 255);
    for (const char* f : kHeadNumber)
        h.AddFieldDef(f, data::FieldType::Float);
    h.CreateDataSet();
}

const char* const kRowText[] = {"Id",    "UID",     "ZNum",    "Text", "Mrka",   "Mrka1",
                                "Mrka2", "Partida", "DostKod", "SKod", "OtsGrp", "Osnovanie"};
const char* const kRowNumber[] = {
    "Kol",         "Kol1",  "Kol2",      "Koef",   "EdCena", "Suma", "SumBezDDS", "OtsPrcSum",
    "OtsStoinost", "ObSum", "DanOsnova", "DDSPrc", "DDSSum", "DDS",  "Akciz",     "Razl"};
// Head values the cash receipt of an invoice or order reads from the rows it is given.
const char* const kReceiptText[] = {"BankCode2", "Bank2",    "DateDoc", "MiastoSD",
                                    "DataDost",  "Creator",  "Slovom",  "Nm1",
                                    "DanN1",     "BULSTAT1", "Mol1"};
const char* const kReceiptNumber[] = {"All", "OldZadulj"};

// The rows carry UID (the line's note, printed under a goods line) only when a line comes from
// an order: the workstation then groups them by order and article; otherwise they print in the
// document's own order.
void MakeRows(data::MemTable& r, bool withUid) {
    r.Close();
    r.FieldDefs().clear();
    r.AddFieldDef("No", data::FieldType::Integer);
    r.AddFieldDef("RowType", data::FieldType::Integer);
    for (const char* f : kRowText)
        if (withUid || std::string(f) != "UID")
            r.AddFieldDef(f, data::FieldType::String, 255);
    for (const char* f : kRowNumber)
        r.AddFieldDef(f, data::FieldType::Float);
    for (const char* f : kReceiptText)
        r.AddFieldDef(f, data::FieldType::String, 255);
    for (const char* f : kReceiptNumber)
        r.AddFieldDef(f, data::FieldType::Float);
    r.CreateDataSet();
}

// A missing part takes the comma with it: "София" and "ул. 1" give "София, ул. 1", while "София"
// and "" give just "София".
std::string Joined(const std::string& a, const std::string& b) {
    const std::string x = core::Trim(a), y = core::Trim(b);
    if (x.empty() || y.empty())
        return x + y;
    return x + ", " + y;
}

// Counts characters, not bytes, so a Cyrillic letter in a number counts as one. "123" becomes
// "0000000123"; a number of ten or more characters is left whole.
std::string PadNumber(const std::string& n) {
    const std::size_t chars = core::ToU32(n).size();
    return chars >= 10 ? n : std::string(10 - chars, '0') + n;
}

// One printed line in the making.
struct Line {
    // 0 means that the stored row states no ordinal; Build then uses the line's place among the
    // printed lines.
    int no = 0;
    std::int64_t rowType = 0;
    std::string id, uid /* the printed note: the stored lines keep none */, zNum, text, mrka, mrka1,
        mrka2, partida, dostKod, sKod, otsGrp, osnovanie /* legal basis of a 0 % line */;
    // kol and edCena are the pair that prints, in whichever unit the row chooses; kol1 and kol2
    // keep the quantities of both units.
    double kol = 0, kol1 = 0, kol2 = 0, koef = 0, edCena = 0, suma = 0, otsPrc = 0, ots = 0,
           danOsnova = 0, ddsPrc = 0, dds = 0, akciz = 0;
};

// Builds the header, the head row and the lines of one document. Make a new object for each
// document: header_ and predalSt_ carry values between the steps of Build and are not reset, so a
// second call would start with the first document's warehouse. The document is held by reference
// and must outlive the builder.
class Builder {
public:
    // Only Lang "2" chooses the English texts. The decimals are read here, ahead of any amount,
    // because the amounts below are rounded by them.
    Builder(data::Session& db, const ledger::PostedDocument& doc, Family family,
            const SalesPrintRequest& request)
        : db_(db), look_(db), doc_(doc), family_(family), request_(request),
          english_(core::Trim(request.Lang) == "2") {
        masks_.amount = look_.Decimals(1, 2);
        masks_.quantity = look_.Decimals(2, 3);
        masks_.price = look_.Decimals(7, 4);
    }

    // The order of the steps matters. The warehouse is found first because Header stores it.
    // HeadRow reads the country that Header kept, and LevaAmounts starts from the sums in the head
    // row and the rate in the header. The lines come last, since Append copies values of the
    // finished head into every one of them.
    void Build(const std::vector<ledger::DocumentRow>& rows, SalesPrintHeader& header,
               data::MemTable& head, data::MemTable& out) {
        const ledger::DocumentRow* h = nullptr;
        for (const auto& r : rows)
            if (r.TipRec == ir::kHeader) {
                h = &r;
                break;
            }
        // A document with no header row is read through this empty one, so the build goes on. It
        // is static because hr only refers to it.
        static const ledger::DocumentRow kEmpty;
        const ledger::DocumentRow& hr = h ? *h : kEmpty;
        MakeHead(head);
        // The first goods row that names a warehouse decides for the whole document; later rows
        // with another warehouse change nothing.
        for (const auto& r : rows)
            if (IsGoodsKind(r.TipRec) && predalSt_.empty())
                predalSt_ = core::Trim(ir::GoodsRow(r).Skld());
        Header(hr, header);
        HeadRow(hr, head);
        LevaAmounts(rows, head);
        int counter = 0;
        std::vector<Line> lines;
        for (const auto& r : rows) {
            Line l;
            if (IsGoodsKind(r.TipRec))
                l = Goods(r);
            else if (IsServiceKind(r.TipRec))
                l = Service(r);
            else if (IsTextKind(r.TipRec))
                l = TextLine(r);
            else
                continue;
            // Counts only the rows that print, so header and VAT rows leave no gaps. An ordinal
            // stored in the row wins: stored ordinals 1, none and 3 print as 1, 2 and 3.
            ++counter;
            if (l.no <= 0)
                l.no = counter;
            l.rowType = r.TipRec;
            lines.push_back(std::move(l));
        }
        // The lines are gathered before the table is created because a single order number among
        // them decides whether the table gets the UID column. Order numbers are read only from
        // goods rows of the invoice and proforma families.
        bool fromOrders = false;
        for (const auto& l : lines)
            fromOrders = fromOrders || !core::Trim(l.zNum).empty();
        MakeRows(out, fromOrders);
        for (const auto& l : lines)
            Append(out, l, head);
    }

private:
    // True for the families whose goods rows give the discount, order number, tax base and rate.
    // Reads of these values must stay behind this test, as the other families share only the basic
    // ones.
    bool Rich() const { return family_ == Family::Invoice || family_ == Family::Proforma; }

    std::string Customer(const char* field, const std::string& id) {
        return look_.Text("DBKart", "Klienty",
                          std::string("SELECT \"") + field + "\" FROM DBKart.Klienty WHERE Id = ?",
                          id);
    }

    void Header(const ledger::DocumentRow& h, SalesPrintHeader& out) {
        const bool inv = family_ == Family::Invoice;
        const ir::HeaderRow v(h);
        const std::string custId = core::Trim(v.CustId());
        out.NoEkrD = doc_.Ned;
        out.UsrNom = std::to_string(doc_.Spot);
        out.SendMailAddres = core::Trim(Customer("EMail", custId));
        const auto docDate = ledger::ParseDocumentDate(v.DocDate());
        // The subject's month comes from the document's own date, and from DataSch when that text
        // is no date. March 2024 gives "03.2024"; with neither date the subject stays empty.
        const auto subjectDate = docDate ? docDate : doc_.DataSch;
        if (IsInvoice(doc_.Ned) && subjectDate) {
            const core::DateParts p = core::DecodeDate(*subjectDate);
            out.SendMailSubject =
                (p.month < 10 ? "0" : "") + std::to_string(p.month) + "." + std::to_string(p.year);
        }
        const auto sch = ledger::ParseDocumentDate(v.SchDate());
        out.SData = sch ? ledger::FormatDocumentDate(*sch)
                        : (doc_.DataSch ? ledger::FormatDocumentDate(*doc_.DataSch) : "");
        out.PfVidVal = core::Trim(v.Valuta());
        // The values tied to inv are read for 789 alone; for the other types they stay empty, and
        // later steps take empty as absent.
        out.DocCounter = inv ? core::Trim(v.Counter()) : "";
        out.PoFakt = inv ? core::Trim(v.RefInvoice()) : "";
        out.FData = inv ? core::Trim(v.RefDate()) : "";
        out.OLDZDL = inv ? core::Trim(v.CustDebt()) : "";
        out.CustCountry = core::Trim(Customer("Strana", custId));
        std::string joined;
        // Packs the stored head values into one text by position. Empty values keep their place:
        // "a", "" and "c" give "a@@@@c".
        for (std::size_t i = 0; i < h.Values.size(); ++i)
            joined += (i ? "@@" : "") + h.Values[i];
        out.HoldHeadSt = joined;
        out.DDSRejim = inv ? core::Trim(v.DDSRejim()) : "";
        // The document's own value wins. An empty one, as for every type but 789, takes what MD
        // holds for the document's kind.
        if (out.DDSRejim.empty())
            out.DDSRejim = core::Trim(look_.Text(
                "DBKart", "MD", "SELECT DDSRejim FROM DBKart.MD WHERE MD_id = CAST(? AS INTEGER)",
                v.WidDoc()));
        out.PredalSt = predalSt_;
        const std::string invoiceFl = core::Trim(Customer("InvoiceFl", custId));
        // Takes "1", or "true" in any letter case; any other text, and a customer without a card,
        // gives false.
        out.CustInvoiceFL = invoiceFl == "1" || core::SameText(invoiceFl, "true");
        // No readable rate gives 0, which LevaAmounts treats as nothing to convert.
        out.VKurs = core::ParseAmountDef(core::Trim(v.RateText()), 0);
        // The amount setting may allow up to 8 decimals; this sum is rounded to 4 at most before
        // it becomes a Currency.
        out.ObSum1 = core::Currency::FromDouble(Amount(v.SumDDSText(), std::min(masks_.amount, 4)));
        // Despite its name this holds the code of the payment way as a number, or 0 when the code
        // is no number.
        out.VBroi = core::TryStrToInt(core::Trim(v.NachPl())).value_or(0);
        // Kept because HeadRow takes the country from it, LevaAmounts the rate and Append the old
        // debt.
        header_ = out;
    }

    void HeadRow(const ledger::DocumentRow& h, data::MemTable& t) {
        const ir::HeaderRow v(h);
        const bool inv = family_ == Family::Invoice;
        const bool prof = family_ == Family::Proforma;
        const std::string custId = core::Trim(v.CustId());
        auto set = [&t](const char* f, const std::string& v) { t.FieldByName(f).SetValue(v); };
        auto num = [&t](const char* f, double v) { t.FieldByName(f).SetValue(v); };
        t.Append();
        const std::string kind = core::Trim(v.WidDoc());
        // 628 and 728 print a fixed title, the same in both languages. The other types take the
        // name of their kind from MD in capitals, and an empty English name falls back to the
        // Bulgarian one in the query itself.
        std::string title;
        if (doc_.Ned == 628 || doc_.Ned == 728)
            title = "ПРОФОРМА-ФАКТУРА";
        else
            title = core::UpperCase(
                english_ ? look_.Text("DBKart", "MD",
                                      "SELECT COALESCE(NULLIF(MD_TextGB, ''), MD_Text) FROM "
                                      "DBKart.MD WHERE MD_id = CAST(? AS INTEGER)",
                                      kind)
                         : look_.Text("DBKart", "MD",
                                      "SELECT MD_Text FROM DBKart.MD WHERE MD_id = CAST(? AS "
                                      "INTEGER)",
                                      kind));
        set("WidDoc", title);
        set("WidDocK", kind);
        // NoDoc prints the number padded to ten characters, NoDocK as it is stored.
        const std::string number = core::Trim(v.ENDoc());
        set("NoDoc", PadNumber(number));
        set("NoDocK", number);
        set("DateDoc", core::Trim(v.DocDate()));
        // Only 789 states a tax date of its own; otherwise DataDost repeats the document's date.
        // The Metro print relies on this when it compares the two.
        std::string dost = inv ? core::Trim(v.TaxEventDate()) : "";
        set("DataDost", dost.empty() ? core::Trim(v.DocDate()) : dost);
        set("ARH", std::to_string(doc_.Arh.Sar1) + "-" + std::to_string(doc_.Arh.Sar2));
        // 0 marks a copy, 1 and 2 the original, and 3 or more leaves the text empty. The proforma
        // family gets no Info at all.
        if (!prof)
            set("Info", request_.PrnType == 0 ? "КОПИЕ" : request_.PrnType <= 2 ? "ОРИГИНАЛ" : "");
        set("Nm1", v.CustName());
        set("Addr1", Joined(v.CustCity(), v.CustAddr()));
        set("DanN1", v.CustVatNo());
        set("Bulstat1", v.CustBulstat());
        set("MOL1", v.CustMol());
        set("Bank1", v.CustBank());
        set("BankCode1", v.CustBankCode());
        // Name and address fall back to Bulgarian separately, so a firm with only an English name
        // prints it beside its Bulgarian address.
        const bool gb = english_;
        set("Nm2", look_.Firm(gb && !look_.Firm("F_textGB").empty() ? "F_textGB" : "F_Text"));
        set("Addr2", Joined(look_.Firm("City"),
                            look_.Firm(gb && !look_.Firm("FAddr_textGB").empty() ? "FAddr_textGB"
                                                                                 : "FAddr_text")));
        set("DanN2", look_.Firm("F_DN"));
        set("Bulstat2", look_.Firm("F_BULSTAT"));
        set("MOL2", v.DostMol());
        set("Bank2", v.DostBank());
        set("BankCode2", v.DostBankAccount());
        // A code without a name in the catalogue prints as it is.
        const std::string country = header_.CustCountry;
        const std::string countryName =
            look_.Named("Strana", "Text_Text", "Text_TextGB", country, english_);
        set("CuCountry", countryName.empty() ? country : countryName);
        set("Tel1", v.CustPhone());
        // These values are read from the heads of 789 and the proforma family only. The order
        // number has a different source in each: SourceNumber in the invoice's view, OrderNumber
        // in the proforma's.
        if (inv || prof) {
            set("DDSBank", v.DDSBank());
            set("DDSSM", v.DDSSM());
            set("MiastoSd", v.DealPlace());
            set("SrNum", v.SrNm());
            set("PONo", inv ? v.SourceNumber() : pr::HeaderRow(h).OrderNumber());
            num("BrPaleti", core::ParseAmountDef(core::Trim(v.PalletsText()), 0));
            num("KolBrutto", core::ParseAmountDef(core::Trim(v.GrossWeightText()), 0));
            num("KolNetto", core::ParseAmountDef(core::Trim(v.NetWeightText()), 0));
            num("OtsPrc", core::ParseAmountDef(core::Trim(v.ClientDiscountText()), 0));
        }
        if (inv)
            set("Transport", v.Truck());
        set("NoCustK", custId);
        set("Poluchil", v.CustReceiver());
        set("PoluchilAddr", v.PoluAddr());
        set("PoluchilPass", v.PoluPass());
        set("PoluchilEGN", v.PoluEGN());
        set("Creator", look_.Text("DBPelva", "SPOTR",
                                  "SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = "
                                  "CAST(? AS INTEGER)",
                                  std::to_string(doc_.Spot)));
        set("Predal",
            look_.Text("DBKart", "Skld", "SELECT MOL FROM DBKart.Skld WHERE Id = ?", predalSt_));
        set("NachPl", look_.Named("NachPl", "Text_Text", "Text_TextGB", v.NachPl(), english_));
        set("SrokPl", v.DueDate());
        set("VetNom", look_.Firm("VetNom"));
        set("An2", v.GAn2());
        num("Suma", Amount(v.SumText(), masks_.amount));
        num("DDS", Amount(v.DDSText(), masks_.amount));
        num("All", Amount(v.SumDDSText(), masks_.amount));
        if (family_ != Family::Plain)
            num("Akciz", Amount(v.SumAkcizText(), masks_.amount));
        t.Post();
    }

    // The tax base and the VAT in leva, as the ledger row and the posting to 4532 hold them: in
    // another currency each tax base of the VAT records converted and rounded, the rate applied
    // to it.
    void LevaAmounts(const std::vector<ledger::DocumentRow>& rows, data::MemTable& t) {
        if (t.IsEmpty())
            return;
        t.First();
        double base = t.FieldByName("Suma").AsFloat();
        double vat = t.FieldByName("DDS").AsFloat();
        const double rate = header_.VKurs;
        // A rate of 0, meaning none was stated, or of 1 leaves the document's sums as they are.
        if (rate > 0 && rate != 1) {
            // The ledger's decimals are used here and not the print setting, so that the result
            // agrees with what was posted.
            const int decimals = ledger::ReadDecimals(db_).Amount;
            // The converted totals of the head serve only as a fallback for a document that has no
            // VAT row.
            base = Rounded(base * rate, decimals);
            vat = Rounded(vat * rate, decimals);
            bool first = true;
            for (const auto& r : rows) {
                if (r.TipRec != ir::kVatLedger)
                    continue;
                const vat::BasisEntry leva =
                    vat::RecordInLeva(db_, r, vat::kSalesLedger, rate, decimals);
                // The first VAT row replaces the fallback and later ones are added to it.
                // Converting each base by itself can differ from converting the total: at rate
                // 1.95583 and 2 decimals, bases of 10.00 and 20.00 give 19.56 + 39.12 = 58.68,
                // while 30.00 converted at once gives 58.67.
                base = first ? leva.Base : Rounded(base + leva.Base, decimals);
                vat = first ? leva.Vat : Rounded(vat + leva.Vat, decimals);
                first = false;
            }
        }
        t.Edit();
        t.FieldByName("DanOsnLv").SetValue(base);
        t.FieldByName("DDSLv").SetValue(vat);
        t.Post();
    }

    // A unit without a name in the catalogue prints its code, so the line does not lose its unit.
    std::string Unit(const std::string& code) {
        const std::string c = core::Trim(code);
        const std::string name =
            look_.Text("DBKart", "Mrka", "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?", c);
        return core::Trim(name).empty() ? c : name;
    }

    // Fills the line in layers: the values all families share, then the second unit if the row
    // asks for it, then what the family adds. Complete derives what is still 0, and the legal
    // basis comes last.
    Line Goods(const ledger::DocumentRow& r) {
        const ir::GoodsRow g(r);
        Line l;
        l.id = core::Trim(g.Mat_Usl());
        l.text = look_.Named("Mat", "Text_Text", "Text_EngText", l.id, english_);
        l.dostKod = look_.Text("DBKart", "Mat", "SELECT AltNum FROM DBKart.Mat WHERE Id = ?", l.id);
        l.sKod =
            look_.Text("DBKart", "Mat", "SELECT KodMItnica FROM DBKart.Mat WHERE Id = ?", l.id);
        l.partida = core::Trim(g.NoPart());
        l.mrka1 = Unit(g.Mrka1());
        l.mrka2 = Unit(g.Mrka2());
        l.kol1 = Amount(g.Kol1Text(), masks_.quantity);
        l.kol2 = Amount(g.Kol2Text(), masks_.quantity);
        l.edCena = Amount(g.EdCenaText(), masks_.price);
        l.suma = Amount(g.SumaText(), masks_.amount);
        l.dds = Amount(g.DDSText(), masks_.amount);
        l.no = core::TryStrToInt(core::Trim(g.Ordinal())).value_or(0);
        l.kol = l.kol1;
        l.mrka = l.mrka1;
        // Flag "1" makes the second unit the printed one. For 24 pieces at 0.50 that are also 2
        // boxes at 6.00, Kol becomes 2 and EdCena 6.00, while Kol1 stays 24 and Suma 12.00. A row
        // without the flag keeps the first unit.
        const bool second = family_ != Family::Plain &&
                            g.HasValue(ir::GoodsRow::Field::SecMqrkaFlag) &&
                            core::Trim(g.SecMqrkaFlagText()) == "1";
        if (second) {
            l.kol = Amount(g.Kol2AgainText(), masks_.quantity);
            l.edCena = Amount(g.EdCenaAgainText(), masks_.price);
            l.mrka = l.mrka2;
        }
        if (family_ != Family::Plain)
            l.koef = core::ParseAmountDef(core::Trim(g.KoefText()), 0);
        if (Rich()) {
            l.otsGrp = core::Trim(g.OtsGrp());
            l.otsPrc = core::ParseAmountDef(core::Trim(g.OtsSumPrcText()), 0);
            l.ots = Amount(g.OtsStoinostText(), masks_.amount);
            l.zNum = core::Trim(g.NZ());
            l.danOsnova = Amount(g.DanOsnovaText(), masks_.amount);
            l.ddsPrc = core::ParseAmountDef(core::Trim(g.DDSPrcText()), 0);
        }
        // Other goods rows leave akciz at 0 and so add nothing to ObSum.
        if (r.TipRec == ir::kFixedScheme && family_ != Family::Plain)
            l.akciz = Amount(ir::FixedSchemeRow(r).AkcizText(), masks_.amount);
        // Must run before LegalBasis, which tests the rate: a row with VAT but no stated rate
        // would otherwise pass for a 0 % line.
        Complete(l);
        if (Rich() && g.HasValue(ir::GoodsRow::Field::DDSOsnovanie))
            l.osnovanie = LegalBasis(l, g.DDSOsnovanie());
        return l;
    }

    // Follows the same steps as Goods, but a service has no choice of unit, so Kol is the first
    // quantity. It reads no order number either, so service lines alone never bring in the UID
    // column.
    Line Service(const ledger::DocumentRow& r) {
        const ir::ServiceRow v(r);
        Line l;
        l.id = core::Trim(v.Mat_Usl());
        l.text = look_.Named("Usl", "Text_Text", "Text_TextGB", l.id, english_);
        l.mrka1 = Unit(v.Mrka1());
        l.mrka2 = Unit(v.Mrka2());
        l.mrka = l.mrka1;
        l.kol1 = Amount(v.Kol1Text(), masks_.quantity);
        l.kol2 = Amount(v.Kol2Text(), masks_.quantity);
        l.kol = l.kol1;
        l.edCena = Amount(v.EdCenaText(), masks_.price);
        l.suma = Amount(v.SumaText(), masks_.amount);
        l.dds = Amount(v.DDSText(), masks_.amount);
        l.no = core::TryStrToInt(core::Trim(v.Ordinal())).value_or(0);
        if (Rich()) {
            l.danOsnova = Amount(v.DanOsnovaText(), masks_.amount);
            l.ddsPrc = core::ParseAmountDef(core::Trim(v.DDSPrcText()), 0);
        }
        // Unlike on goods rows, the discount and Partida are read here for 789 only, not for the
        // proforma family.
        if (family_ == Family::Invoice) {
            l.partida = core::Trim(v.NoPart());
            l.otsPrc = core::ParseAmountDef(core::Trim(v.OtsSumPrcText()), 0);
            l.ots = Amount(v.OtsStoinostText(), masks_.amount);
        }
        Complete(l);
        if (Rich() && v.HasValue(ir::ServiceRow::Field::DDSOsnovanie))
            l.osnovanie = LegalBasis(l, v.DDSOsnovanie());
        return l;
    }

    // Quantities, price and sums stay 0, so Complete is not called: there is nothing to derive
    // from. Akciz is read for 787, 788 and 789.
    Line TextLine(const ledger::DocumentRow& r) {
        const ir::TextRow v(r);
        Line l;
        l.text = v.Text();
        l.no = core::TryStrToInt(core::Trim(v.Ordinal())).value_or(0);
        if (family_ == Family::Invoice || family_ == Family::SecondInvoice)
            l.akciz = Amount(v.AkcizText(), masks_.amount);
        return l;
    }

    // The legal basis of a line at 0 %: the text of its VAT basis in the catalogue.
    std::string LegalBasis(const Line& l, const std::string& basis) {
        if (l.ddsPrc != 0)
            return {};
        return core::Trim(look_.Text("DBKart", "DDSOsnovanie",
                                     "SELECT Osnowanie FROM DBKart.DDSOsnovanie WHERE Id = ?",
                                     basis));
    }

    // The tax base and rate a row does not state, from its amounts.
    void Complete(Line& l) const {
        // 0 stands for "not stated". Families that read no tax base get the line's sum here.
        if (l.danOsnova == 0)
            l.danOsnova = l.suma;
        // Suma 50.00 with DDS 10.00 gives 20. Both must differ from 0: this avoids a division by
        // zero and leaves a line without VAT at rate 0.
        if (l.ddsPrc == 0 && l.suma != 0 && l.dds != 0)
            l.ddsPrc = Rounded(l.dds / l.suma * 100, 2);
    }

    // Writes one line and repeats on it the head values that the cash receipt takes from the rows,
    // so the head must already hold its one row.
    void Append(data::MemTable& t, const Line& l, data::MemTable& head) {
        auto set = [&t](const char* f, const std::string& v) { t.FieldByName(f).SetValue(v); };
        auto num = [&t](const char* f, double v) { t.FieldByName(f).SetValue(v); };
        t.Append();
        t.FieldByName("No").SetValue(l.no);
        t.FieldByName("RowType").SetValue(l.rowType);
        set("Id", l.id);
        // The column exists only when some line has an order number, so it is looked for before it
        // is written.
        if (t.FindField("UID") != nullptr)
            set("UID", l.uid);
        set("ZNum", l.zNum);
        set("Text", l.text);
        set("Mrka", l.mrka);
        set("Mrka1", l.mrka1);
        set("Mrka2", l.mrka2);
        set("Partida", l.partida);
        set("DostKod", l.dostKod);
        set("SKod", l.sKod);
        set("OtsGrp", l.otsGrp);
        set("Osnovanie", l.osnovanie);
        num("Kol", l.kol);
        num("Kol1", l.kol1);
        num("Kol2", l.kol2);
        num("Koef", l.koef);
        num("EdCena", l.edCena);
        num("Suma", l.suma);
        num("SumBezDDS", l.suma);
        num("OtsPrcSum", l.otsPrc);
        num("OtsStoinost", l.ots);
        // Sum, VAT and Akciz together: 50.00 + 10.00 + 0 gives 60.00. Rounding again removes the
        // binary remainder that the addition can leave.
        num("ObSum", Rounded(l.suma + l.dds + l.akciz, masks_.amount));
        num("DanOsnova", l.danOsnova);
        num("DDSPrc", l.ddsPrc);
        num("DDSSum", l.dds);
        num("DDS", l.dds);
        num("Akciz", l.akciz);
        num("Razl", 0);
        // The row's field comes first and the head's second. Some differ in letter case, so each
        // is spelled as its own table defines it.
        const std::pair<const char*, const char*> copied[] = {{"BankCode2", "BankCode2"},
                                                              {"Bank2", "Bank2"},
                                                              {"DateDoc", "DateDoc"},
                                                              {"MiastoSD", "MiastoSd"},
                                                              {"DataDost", "DataDost"},
                                                              {"Creator", "Creator"},
                                                              {"Nm1", "Nm1"},
                                                              {"DanN1", "DanN1"},
                                                              {"BULSTAT1", "Bulstat1"},
                                                              {"Mol1", "MOL1"},
                                                              {"Slovom", "Slovom"}};
        for (const auto& [to, from] : copied)
            set(to, head.FieldByName(from).AsString());
        num("All", head.FieldByName("All").AsFloat());
        // OLDZDL is filled for 789 only; the empty text of other types becomes 0.
        num("OldZadulj", Amount(header_.OLDZDL, masks_.amount));
        t.Post();
    }

    data::Session& db_;
    Lookups look_;
    const ledger::PostedDocument& doc_;
    Family family_;
    SalesPrintRequest request_;
    bool english_;
    Masks masks_;
    SalesPrintHeader header_;
    // Empty when no goods row names a warehouse; the lookup of Predal then returns "" without a
    // query.
    std::string predalSt_;
};

// The issue request: the head values every warehouse's row shares, and the goods lines.
struct IssueHead {
    std::string order, place, number, date, custName, custMol, receiver, firma;
};

void MakeIssueHead(data::MemTable& h) {
    h.Close();
    h.FieldDefs().clear();
    for (const char* f : {"PrNoSkl", "PoZaiavka", "MiastoSD", "NomDoc", "Date", "PolNameZve",
                          "PolMol", "PrMol", "KrPol", "Firma"})
        h.AddFieldDef(f, data::FieldType::String, 255);
    h.CreateDataSet();
}

void MakeIssueRows(data::MemTable& r) {
    r.Close();
    r.FieldDefs().clear();
    // PrNoSkl stands in both tables and ties each goods row to the head row of its warehouse.
    r.AddFieldDef("PrNoSkl", data::FieldType::String, 255);
    r.AddFieldDef("SarN", data::FieldType::LargeInt);
    for (const char* f : {"NoMat", "NameMat", "Mesure"})
        r.AddFieldDef(f, data::FieldType::String, 255);
    for (const char* f : {"Amount", "Price", "Value"})
        r.AddFieldDef(f, data::FieldType::Float);
    for (const char* f : {"Res1", "Res2", "Res3", "Res4", "Res5"})
        r.AddFieldDef(f, data::FieldType::String, 255);
    r.CreateDataSet();
}

IssueHead IssueHeadOf(int ned, const ledger::DocumentRow& h) {
    const ir::HeaderRow v(h);
    IssueHead out;
    // The order number and the deal place stand only in the sales invoice's longer head.
    if (ned == 789) {
        out.order = core::Trim(v.SourceNumber());
        out.place = core::Trim(v.DealPlace());
    }
    out.number = core::Trim(v.ENDoc());
    out.date = core::Trim(v.DocDate());
    out.custName = core::Trim(v.CustName());
    out.custMol = core::Trim(v.CustMol());
    out.receiver = core::Trim(v.CustReceiver());
    const std::string custId = core::Trim(v.CustId());
    // The dash is put in only between two present parts: id "17" without a name gives "17".
    out.firma = custId.empty() || out.custName.empty() ? custId + out.custName
                                                       : custId + " - " + out.custName;
    return out;
}

void BuildIssueRequest(data::Session& db, int ned, const std::vector<ledger::DocumentRow>& rows,
                       data::MemTable& head, data::MemTable& out) {
    // Goods lines share the 789 positions of warehouse, article, unit, quantity, price and value
    // in all three types.
    Lookups look(db);
    Masks masks;
    // The same settings and fallbacks as in the sales print, so both show a line's figures with
    // the same decimals.
    masks.amount = look.Decimals(1, 2);
    masks.quantity = look.Decimals(2, 3);
    masks.price = look.Decimals(7, 4);
    static const ledger::DocumentRow kEmpty;
    const ledger::DocumentRow* h = &kEmpty;
    for (const auto& r : rows)
        if (r.TipRec == ir::kHeader) {
            h = &r;
            break;
        }
    // These belong to the document and not to a warehouse, so they are read once and repeated in
    // every head row.
    const IssueHead values = IssueHeadOf(ned, *h);
    MakeIssueHead(head);
    MakeIssueRows(out);
    std::vector<std::string> warehouses;
    for (const auto& r : rows) {
        if (!IsGoodsKind(r.TipRec))
            continue;
        const ir::GoodsRow g(r);
        const std::string skl = core::Trim(g.Skld());
        // Keeps the warehouses in the order the rows first name them: rows for A, B, A give heads
        // A, B. Goods rows that name no warehouse form a group of their own under the empty name.
        if (std::find(warehouses.begin(), warehouses.end(), skl) == warehouses.end())
            warehouses.push_back(skl);
        const std::string mat = core::Trim(g.Mat_Usl());
        const std::string unit = core::Trim(g.Mrka1());
        const std::string unitName =
            look.Text("DBKart", "Mrka", "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?", unit);
        out.Append();
        out.FieldByName("PrNoSkl").SetValue(skl);
        // Carries the No of the stored row, not a count of the goods lines.
        out.FieldByName("SarN").SetValue(r.No);
        out.FieldByName("NoMat").SetValue(mat);
        out.FieldByName("NameMat").SetValue(
            look.Text("DBKart", "Mat", "SELECT Text_Text FROM DBKart.Mat WHERE Id = ?", mat));
        out.FieldByName("Mesure").SetValue(core::Trim(unitName).empty() ? unit : unitName);
        // Quantity, unit and price are those of the first unit, even for a row whose flag makes
        // the sales print show the second.
        out.FieldByName("Amount").SetValue(Amount(g.Kol1Text(), masks.quantity));
        out.FieldByName("Price").SetValue(Amount(g.EdCenaText(), masks.price));
        out.FieldByName("Value").SetValue(Amount(g.SumaText(), masks.amount));
        for (const char* f : {"Res1", "Res2", "Res3", "Res4", "Res5"})
            out.FieldByName(f).SetValue(std::string());
        out.Post();
    }
    // Runs after all goods rows because only then is the list of warehouses complete. A document
    // without goods rows gets no head row.
    for (const std::string& skl : warehouses) {
        auto set = [&head](const char* f, const std::string& v) {
            head.FieldByName(f).SetValue(v);
        };
        head.Append();
        set("PrNoSkl", skl);
        set("PoZaiavka", values.order);
        set("MiastoSD", values.place);
        set("NomDoc", values.number);
        set("Date", values.date);
        set("PolNameZve", values.custName);
        set("PolMol", values.custMol);
        set("PrMol", look.Text("DBKart", "Skld", "SELECT MOL FROM DBKart.Skld WHERE Id = ?", skl));
        set("KrPol", values.receiver);
        set("Firma", values.firma);
        head.Post();
    }
}

} // namespace

// Opens the head layout to the Metro print, which adds its own fields to it.
void MakeSalesPrintHead(data::MemTable& head) {
    MakeHead(head);
}

bool IsPrintableSalesDocument(int ned) {
    return FamilyOf(ned).has_value();
}

// Returns false only while nothing has been filled: for no document or for a type without a
// family. A mayRead that is not set refuses, just like one that answers no. The header is assigned
// last, but the tables are filled directly, so an exception inside Build can leave them partly
// filled.
bool BuildSalesPrintData(data::Session& db, ledger::ArchiveNumbers arh,
                         const SalesPrintRequest& request, const DocumentTypeRight& mayRead,
                         SalesPrintHeader& header, data::MemTable& head, data::MemTable& rows) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find(arh, std::nullopt, 0, 0);
    if (!doc)
        return false;
    const auto family = FamilyOf(doc->Ned);
    if (!family)
        return false;
    // The archive numbers alone name the document: its type's right is checked once it is found.
    if (!mayRead || !mayRead(doc->Ned))
        throw core::Error("Нямате права за работа с документ тип " + std::to_string(doc->Ned));
    const data::Bytes stored = store.RecordSet(*doc, {}, false);
    const auto docRows = ledger::ReadRecordSet(stored, ledger::SudForm::LinesOrStored);
    // Checked before the build because each line can cost several catalogue queries. The count
    // covers stored rows of every kind, not just those that print.
    if (docRows.size() > kMaxPrintRows)
        throw core::Error("Документът има повече от " + std::to_string(kMaxPrintRows) + " реда");
    SalesPrintHeader h;
    Builder(db, *doc, *family, request).Build(docRows, h, head, rows);
    header = std::move(h);
    return true;
}

// The issue request reads goods rows of these three types through one view; a type added here must
// have the same goods positions.
bool IsIssueRequestDocument(int ned) {
    return ned == 789 || ned == 788 || ned == 729;
}

// Head and rows stay untouched until the last step, so a false answer leaves them as the caller
// passed them.
bool BuildSalesIssueRequestData(data::Session& db, int ned, ledger::ArchiveNumbers arh,
                                data::MemTable& head, data::MemTable& rows) {
    if (!IsIssueRequestDocument(ned))
        return false;
    ledger::DocumentStore store(db);
    const auto doc = store.Find(arh, ned, 0, 0);
    // The found document's type is compared as well, so archive numbers that belong to another
    // type give false.
    if (!doc || doc->Ned != ned)
        return false;
    const data::Bytes stored = store.RecordSet(*doc, {}, false);
    const auto docRows = ledger::ReadRecordSet(stored, ledger::SudForm::LinesOrStored);
    if (docRows.size() > kMaxPrintRows)
        throw core::Error("Документът има повече от " + std::to_string(kMaxPrintRows) + " реда");
    BuildIssueRequest(db, ned, docRows, head, rows);
    return true;
}

} // namespace printing
