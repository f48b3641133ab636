// The card tables of an XML import file of 100,000 articles and 20,000 clients: the file parsed,
// its items read into rows and the rows written as ImportXmlCardRows writes them, beside the bare
// prepared INSERTs of the same rows in one transaction. Each run starts without the rows. Prints
// the medians and their ratio.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchUtil.h"
#include "exchange/posting/XmlCardRows.h"
#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/XmlCardSender.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

// Both sides write the same rows: ReadRows turns one generated text into card rows, once before
// the clock for the bare INSERTs and again inside the timed import. Reset clears those rows by the
// first letter of their Id between runs. The printed row count is the sum of these two constants,
// 120,000, and is not counted in the database.
constexpr int kArticles = 100000;
constexpr int kClients = 20000;

std::string FileText() {
    std::string s = "<index-6_export_to_Pelva><masterdatatables><kartname_Mat>";
    for (int i = 0; i < kArticles; ++i)
        s += "<Article><id></id><ws_id>" + std::to_string(i) +
             "</ws_id><miarka>1</miarka><Oznachenie>M" + std::to_string(i % 50) +
             "</Oznachenie><Naimenovanie>Болт " + std::to_string(i) + "</Naimenovanie></Article>";
    s += "</kartname_Mat><kartname_Contragents>";
    // The K in front of the number is what Reset later deletes by. The bulstat stays ten digits
    // long and distinct: client 7 gets 1200000007.
    for (int i = 0; i < kClients; ++i)
        s += "<Contragent><KONTRAGENT_PELVA_NOMER>K" + std::to_string(i) +
             "</KONTRAGENT_PELVA_NOMER><id>" + std::to_string(i) + "</id><name>Фирма " +
             std::to_string(i) + "</name><bulstat>1" + std::to_string(200000000 + i) +
             "</bulstat><NatCode>BG</NatCode></Contragent>";
    return s + "</kartname_Contragents></masterdatatables><documents/></index-6_export_to_Pelva>";
}

// The rows of the file, read as the window reads them.
void ReadRows(const std::string& text, std::vector<exchange::XmlCardRow>& mat,
              std::vector<exchange::XmlCardRow>& klienty) {
    const exchange::ImportFileA file(exchange::ParseImportXml(text), ",");
    const auto tables = file.MasterTables();
    // Rows are appended and nothing is cleared, so the caller has to pass empty vectors.
    for (const auto& a : tables.Child("kartname_Mat").Items())
        mat.push_back(exchange::ArticleRow(a, exchange::ArticleKey(a), {}));
    for (const auto& c : tables.Child("kartname_Contragents").Items())
        klienty.push_back(exchange::ContragentRow(c, exchange::ContragentKey(c)));
}

void Bare(data::Database& db, const std::string& table,
          const std::vector<exchange::XmlCardRow>& rows) {
    // The column list comes from the first row alone: rows must not be empty, and every row needs
    // the same columns in the same order.
    const auto& first = rows.front().Values;
    std::string names, marks;
    // Two columns A and B give "A, B" and "?1, ?2".
    for (std::size_t i = 0; i < first.size(); ++i) {
        names += (i ? ", " : "") + first[i].first;
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    auto insert =
        db.Prepare("INSERT INTO DBKart." + table + " (" + names + ") VALUES (" + marks + ")");
    // One buffer serves all rows, so a row may not hold more values than the first one.
    std::vector<data::Value> values(first.size());
    for (const auto& r : rows) {
        for (std::size_t i = 0; i < r.Values.size(); ++i)
            values[i] = data::Value(r.Values[i].second);
        // The statement has run for the row before and must be reset before new values can be
        // bound.
        insert.Reset();
        insert.Bind(values);
        insert.Step();
    }
}

void Reset(data::Database& db) {
    data::Transaction t(db);
    // Only Ids with the generated prefixes go; other cards in both tables stay.
    db.Execute("DELETE FROM DBKart.Mat WHERE Id LIKE 'W%'");
    db.Execute("DELETE FROM DBKart.Klienty WHERE Id LIKE 'K%'");
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-exchange-xml-cards");
    auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    const std::string text = FileText();
    std::vector<exchange::XmlCardRow> mat, klienty;
    ReadRows(text, mat, klienty);
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            // Both tables share one transaction here, while the import side commits once per
            // table.
            data::Transaction t(db);
            Bare(db, "Mat", mat);
            Bare(db, "Klienty", klienty);
            t.Commit();
        },
        [&] {
            // Fresh vectors on each run, because ReadRows appends; the parsing is thus part of the
            // import's time.
            std::vector<exchange::XmlCardRow> m, k;
            ReadRows(text, m, k);
            // The pairs hold pointers, so the list copies no rows.
            for (const auto& [table, rows] : {std::pair{"Mat", &m}, std::pair{"Klienty", &k}}) {
                const auto set = exchange::XmlCardRowTable(*rows);
                data::Transaction t(db);
                exchange::WriteXmlCardRows(*firm, table, *set);
                t.Commit();
            }
        },
        [&] { Reset(db); });
    std::printf("%12s %12s %8s %8s\n", "bare ms", "import ms", "ratio", "rows");
    std::printf("%12.1f %12.1f %8.2f %8d\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                kArticles + kClients);
    return 0;
}
