// The Metro invoice's head and body: the sales print data of the invoice, its order data and
// the lines in the chain's units (Mrka_metro).
#include "printing/posting/MetroPrintData.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "printing/posting/SalesPrintData.h"

namespace printing {

namespace {

// Turns the sales print data of a stored invoice into the chain's head and body tables. The sales
// builder finds the document, checks the reader's right and fills scratch tables. The head copies
// that row field by field and adds the order data and the city; each kept line then gets its
// quantity and price converted by the factor between its two units. Catalogue texts come through a
// reader that gives an empty text on failure, so a missing table leaves blanks instead of stopping
// the print.
bool IsMetroInvoiceType(int ned) {
    return ned == 787 || ned == 788 || ned == 789 || ned == 799;
}

// The first value of a read; "" for no row, a null or a table the firm does not have.
std::string MetroText(data::Session& db, const std::string& sql,
                      const std::vector<data::Value>& args) {
    try {
        const data::Value v = db.Db().QueryValue(sql, args);
        return v.IsNull() ? std::string() : v.AsString();
    } catch (const std::exception&) {
        // Callers can't tell a failed query from an empty value; both mean that nothing is printed
        // there.
        return {};
    }
}

int MetroQuantityDecimals(data::Session& db) {
    const std::string v =
        MetroText(db,
                  "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND "
                  "Nomer = 700 AND VidNastr = 2",
                  {});
    const auto d = core::TryStrToInt(core::Trim(v));
    // Only 0 to 8 is taken, so "9", "abc" or an empty setting gives 3 decimals.
    return d && *d >= 0 && *d <= 8 ? *d : 3;
}

// K of Mrka_metro: a number with "." or ",", else 1.
double MetroFactor(std::string text) {
    text = core::Trim(text);
    for (char& c : text)
        if (c == ',')
            c = '.';
    double v = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and stops at the first character it can't use, so the test
    // against end refuses a partly read text: "1,5" gives 1.5, "12x" gives 1. A stored "0" stays
    // 0.
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    return text.empty() || ec != std::errc() || ptr != end ? 1.0 : v;
}

// Rounded towards plus infinity to the decimals.
double MetroRoundUp(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    // The small subtraction keeps binary noise from adding a whole step. At 3 decimals 1.1 * 3,
    // held as 3.3000000000000003, stays 3.3, while 2.0001 becomes 2.001.
    const double r = std::ceil(v * f - 1e-9) / f;
    // Turns the negative zero that ceil gives for -0.0004 at 3 decimals into a plain 0.
    return r == 0 ? 0.0 : r;
}

const char* const kMetroHeadExtra[] = {
    "Kr_PoFakt", "Kr_Data", "DataDanS", "City1", "City2", "Text1", "Text2", "Text3", "Text4",
    "Text5",     "Zip1",    "Zip2",     "Zip3",  "Zip4",  "Zip5",  "Zip6",  "Zip7",  "Zip8"};

void MakeMetroBody(data::MemTable& b) {
    b.Close();
    b.FieldDefs().clear();
    b.AddFieldDef("Nomer", data::FieldType::Integer);
    for (const char* f :
         {"Code_Metro", "Id", "Text", "ENG_Text", "ME", "TipOp", "Partida", "Godnost"})
        b.AddFieldDef(f, data::FieldType::String, 255);
    for (const char* f : {"Kol", "Kol_Metro", "EdCena", "EdCena_Metro", "Suma", "K"})
        b.AddFieldDef(f, data::FieldType::Float);
    b.CreateDataSet();
}

} // namespace

void MakeMetroPrintTables(data::MemTable& head, data::MemTable& body) {
    MakeSalesPrintHead(head);
    // The sales head comes back already created; it is closed so that the extra fields join its
    // definitions before it is created again.
    head.Close();
    for (const char* f : kMetroHeadExtra)
        head.AddFieldDef(f, data::FieldType::String, 255);
    head.CreateDataSet();
    MakeMetroBody(body);
}

bool BuildMetroPrintData(data::Session& db, ledger::ArchiveNumbers arh, bool original,
                         const DocumentTypeRight& mayRead, data::MemTable& head,
                         data::MemTable& body) {
    SalesPrintRequest request;
    request.PrnType = original ? 1 : 0;
    SalesPrintHeader h;
    data::MemTable salesHead, salesRows;
    // The type is known only once the sales header is built, so the data goes to scratch tables
    // and a refused type leaves the caller's tables as they were.
    if (!BuildSalesPrintData(db, arh, request, mayRead, h, salesHead, salesRows) ||
        !IsMetroInvoiceType(h.NoEkrD))
        return false;

    MakeMetroPrintTables(head, body);
    salesHead.First();
    head.Append();
    // Copying by name works because both heads start from the same sales field list.
    for (int i = 0; i < salesHead.FieldCount(); ++i) {
        const data::Field& from = salesHead.Fields(i);
        head.FieldByName(from.FieldName()).SetValue(from.AsValue());
    }
    auto set = [&head](const char* f, const std::string& v) { head.FieldByName(f).SetValue(v); };
    // The sales header fills PoFakt for 789 only. A lone "#" counts as no reference, so the number
    // and its date stay unset.
    const std::string poFakt = core::Trim(h.PoFakt);
    if (!poFakt.empty() && poFakt != "#") {
        set("Kr_PoFakt", poFakt);
        set("Kr_Data", h.FData);
    }
    // The sales head repeats DateDoc in DataDost when the invoice states no tax date of its own,
    // so an equal value is not printed again.
    const std::string taxDate = core::Trim(salesHead.FieldByName("DataDost").AsString());
    if (!taxDate.empty() && taxDate != core::Trim(salesHead.FieldByName("DateDoc").AsString()))
        set("DataDanS", taxDate);
    // The order data, by key "1" to "8".
    for (int i = 1; i <= 8; ++i) {
        const std::string key = std::to_string(i);
        const std::string zip = "Zip" + key;
        set(zip.c_str(), MetroText(db, "SELECT Zip FROM DBKart.tbMetro WHERE Id = ?", {key}));
        // The head has Text1 to Text5 but Zip1 to Zip8.
        if (i <= 5) {
            const std::string text = "Text" + key;
            set(text.c_str(), MetroText(db, "SELECT Text FROM DBKart.tbMetro WHERE Id = ?", {key}));
        }
    }
    const std::string cust = salesHead.FieldByName("NoCustK").AsString();
    set("City1", MetroText(db, "SELECT Sity FROM DBKart.Klienty WHERE Id = ?", {cust}));
    head.Post();

    const int decimals = MetroQuantityDecimals(db);
    int nomer = 0;
    for (salesRows.First(); !salesRows.Eof(); salesRows.Next()) {
        // Text rows of kind 24 are dropped before the counter rises, so Nomer runs 1, 2, 3 without
        // gaps.
        if (salesRows.FieldByName("RowType").AsInteger() == 24)
            continue;
        const std::string id = core::Trim(salesRows.FieldByName("Id").AsString());
        const std::string unit = MetroText(db, "SELECT FirstMr FROM DBKart.Mat WHERE Id = ?", {id});
        std::string chainUnit = MetroText(db, "SELECT StekMr FROM DBKart.Mat WHERE Id = ?", {id});
        if (core::Trim(chainUnit).empty())
            chainUnit = MetroText(db, "SELECT Plus2 FROM DBKart.Mat WHERE Id = ?", {id});
        double k = 1;
        // Stays false unless Mrka_metro gives a K for this pair of units; the line then keeps the
        // invoice's unit and price, with factor 1.
        bool converted = false;
        if (!core::Trim(unit).empty() && !core::Trim(chainUnit).empty()) {
            // This read bypasses the text reader because that one returns the same "" for a
            // missing row and an empty K, and only a K that was found may switch the unit.
            try {
                const data::Value v = db.Db().QueryValue(
                    "SELECT K FROM DBKart.Mrka_metro WHERE \"From\" = ? AND \"To\" = ?",
                    {core::Trim(unit), core::Trim(chainUnit)});
                if (!v.IsNull()) {
                    k = MetroFactor(v.AsString());
                    converted = true;
                }
            } catch (const std::exception&) {
            }
        }
        const double kol = salesRows.FieldByName("Kol1").AsFloat();
        const double price = salesRows.FieldByName("EdCena").AsFloat();
        std::string me = salesRows.FieldByName("Mrka1").AsString();
        if (converted) {
            const std::string name = MetroText(
                db, "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?", {core::Trim(chainUnit)});
            me = core::Trim(name).empty() ? core::Trim(chainUnit) : name;
        }
        body.Append();
        body.FieldByName("Nomer").SetValue(++nomer);
        body.FieldByName("Code_Metro").SetValue(salesRows.FieldByName("DostKod").AsString());
        body.FieldByName("Id").SetValue(id);
        body.FieldByName("Text").SetValue(salesRows.FieldByName("Text").AsString());
        body.FieldByName("ENG_Text")
            .SetValue(MetroText(db, "SELECT Text_EngText FROM DBKart.Mat WHERE Id = ?", {id}));
        body.FieldByName("ME").SetValue(me);
        body.FieldByName("Partida").SetValue(salesRows.FieldByName("Partida").AsString());
        body.FieldByName("Kol").SetValue(kol);
        body.FieldByName("Kol_Metro").SetValue(MetroRoundUp(kol * k, decimals));
        body.FieldByName("EdCena").SetValue(price);
        // The price is divided by the factor that multiplies the quantity: 25 at 1.20 with K 0.5
        // gives 12.5 at 2.40. Suma stays the invoice's, and a factor of 0 gives price 0 instead of
        // a division by zero.
        body.FieldByName("EdCena_Metro").SetValue(k != 0 ? price / k : 0.0);
        body.FieldByName("Suma").SetValue(salesRows.FieldByName("Suma").AsFloat());
        body.FieldByName("K").SetValue(k);
        body.Post();
    }
    head.First();
    body.First();
    return true;
}

} // namespace printing
