// The designer's save of a report of 2,000 formula cells with 20,000 references (10 a cell, to
// 2,000 distinct plain cells): the operands and levels derived from the token grid, the four
// tables sent through Import_GS_Spravka on the local road, derived again on the server and
// written in one transaction, beside the bare inserts of the same rows in one transaction.
// Prints the medians, their ratio and the rows written.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "designer/DefinitionLoad.h"
#include "designer/posting/DefinitionRows.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/report/GridFile.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kCells = 2000;
constexpr int kRefs = 10;
constexpr int kReport = 400;

// Builds the token grid with formulas in columns 1 to 50 and their operands in columns 51 to 60.
// As the two ranges never meet, no formula refers to another one and no cycle can arise.
report::Grid Tokens() {
    report::Grid g;
    g.Cols = 61;
    g.Rows = 201;
    for (int i = 0; i < kCells; ++i) {
        // Row numbers repeat after 200 cells, so i = 0 and i = 200 use the same ten operands. That
        // is how 20,000 references come down to 2,000 distinct cells.
        const int row = 1 + i % 200;
        std::string text;
        for (int k = 0; k < kRefs; ++k) {
            text += std::to_string(51 + k) + ":" + std::to_string(row) + "\n";
            // Tokens are in postfix order: a plus can follow only once two operands are there, so
            // the first gets none. Row 1 starts 51:1, 52:1, +, 53:1, + and ends with nine pluses
            // for ten operands.
            if (k > 0)
                text += "+\n";
        }
        g.Cells[{1 + i % 50, 1 + i / 50}].Text = text + ";\n";
    }
    return g;
}

} // namespace

int main() {
    testkit::TestServer server("bench-gs-save");
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    const report::Grid tokens = Tokens();
    const std::string opz = report::WriteGrid(tokens);
    // An empty grid of the same size stands for the three layout grids, so the formulas' weight is
    // in the token grid alone.
    report::Grid lang;
    lang.Cols = tokens.Cols;
    lang.Rows = tokens.Rows;
    const std::string spr = report::WriteGrid(lang);

    designer::DefinitionRows rows;
    std::string ring;
    const auto pair = benchutil::PairedMedians(
        5,
        [&] {
            data::Database& db = firm->Db();
            data::Transaction t(db);
            // The bare side writes under number 401, which keeps its rows apart from those of the
            // measured save and out of the final counts.
            const data::Value id(kReport + 1);
            // The block runs repeatedly, so the previous round's rows are removed first; otherwise
            // they would pile up under the same number.
            for (const char* sql : {"DELETE FROM DBStruct.GS_Kletka WHERE ID_Spr = ?1",
                                    "DELETE FROM DBStruct.GS_Poleta WHERE ID_Spr = ?1"})
                db.Execute(sql, {id});
            db.Execute("INSERT OR REPLACE INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, "
                       "Spr_GB, Spr_Alt, OPZ) VALUES (?1, 'Bare', 0, ?2, ?2, ?2, ?3)",
                       {id, data::Value(spr), data::Value(opz)});
            auto cell = db.Prepare("INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) "
                                   "VALUES (?1, ?2, '', 1)");
            for (const auto& [at, c] : tokens.Cells) {
                cell.Bind(
                    {id, data::Value(std::to_string(at.first) + ":" + std::to_string(at.second))});
                cell.Step();
                cell.Reset();
            }
            auto operand = db.Prepare(
                "INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (?1, ?2, 'Kletka')");
            // Lists each distinct operand once, 10 columns by 200 rows, matching the cells that
            // Tokens refers to.
            for (int k = 0; k < kRefs; ++k)
                for (int r = 1; r <= 200; ++r) {
                    operand.Bind(
                        {id, data::Value(std::to_string(51 + k) + ":" + std::to_string(r))});
                    operand.Step();
                    operand.Reset();
                }
            t.Commit();
        },
        [&] {
            // Deriving the rows is inside the timed block, so its cost counts towards the save. A
            // refusal ends the program before any figures are printed.
            if (!designer::CollectDefinitionRows(tokens, rows, ring)) {
                std::fprintf(stderr, "%s\n", ring.c_str());
                std::exit(1);
            }
            designer::SaveReportDefinition(kReport, "Справка", 0, spr, spr, spr, opz, {}, rows);
        });
    const auto count = [&](const char* table) {
        // A table name cannot be a bound parameter, so it is joined into the text; the callers
        // pass literals only.
        auto st = firm->Db().Prepare(std::string("SELECT COUNT(*) FROM DBStruct.") + table +
                                     " WHERE ID_Spr = ?1");
        st.Bind({data::Value(kReport)});
        st.Step();
        return st.ColumnInt(0);
    };
    std::printf("%12s %12s %8s %10s %10s\n", "bare ms", "save ms", "ratio", "GS_Kletka",
                "GS_Poleta");
    std::printf("%12.1f %12.1f %8.2f %10lld %10lld\n", pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, static_cast<long long>(count("GS_Kletka")),
                static_cast<long long>(count("GS_Poleta")));
    return 0;
}
