// The report viewer's calculation of a report of 500 formula cells on 8 levels over the 300
// account terms of a year of 100,000 and of 1,000,000 journal lines, on the local road: the terms
// through GS_CALCSM, the values table, the cells without references and then those with
// references by level into the three grids; beside the two bare grouped statements that give the
// same 300 terms. Prints, for each size, the medians, their ratio and the sum of the last level's
// values.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "bench/TermsFill.h"
#include "designer/DefinitionLoad.h"
#include "designer/TSpravka_GS.h"
#include "designer/posting/Analiz.h"
#include "designer/posting/FormulaTerms.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/report/GridFile.h"
#include "platform/ui/TestDriver.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace {

constexpr int kCells = 500;
constexpr int kLevels = 8;
constexpr int kCols = 63; // cells a level; the last level holds the rest

// Level 1 adds an account's three terms; each higher level adds two cells of the level below,
// the second doubled.
void StoreReport(data::Session& firm) {
    report::Grid shown, tokens;
    shown.Cols = tokens.Cols = kCols + 1;
    shown.Rows = tokens.Rows = kLevels + 1;
    data::Database& db = firm.Db();
    data::Transaction t(db);
    auto kletka =
        db.Prepare("INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (?, ?, ?, ?)");
    auto operand =
        db.Prepare("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (?, ?, 'Kletka')");
    for (int i = 0; i < kCells; ++i) {
        const int col = 1 + i % kCols, row = 1 + i / kCols;
        std::string formula;
        if (row == 1) {
            const std::string a = gsbench::Account(i % gsbench::kAccounts);
            formula = "D" + a + "+K" + a + "+SD" + a + ";";
        } else {
            const std::string left = designer::CellName(col, row - 1);
            const std::string right = designer::CellName(1 + col % kCols, row - 1);
            formula = left + "+" + right + "*2;";
            for (const std::string& ref : {left, right}) {
                kletka.Bind({data::Value(gsbench::kReport),
                             data::Value(designer::CellName(col, row)), data::Value(ref),
                             data::Value(row - 1)});
                kletka.Run();
                kletka.Reset();
            }
        }
        if (row < kLevels) {
            operand.Bind(
                {data::Value(gsbench::kReport), data::Value(designer::CellName(col, row))});
            operand.Run();
            operand.Reset();
        }
        designer::Analiz a;
        a.SetWhodStr(formula);
        if (!a.OK) {
            std::fprintf(stderr, "%s: %s\n", formula.c_str(), a.ErrStr.c_str());
            std::exit(1);
        }
        std::string opz;
        for (const std::string& token : a.OPZ)
            opz += token + "\n";
        shown.Cells[{col, row}].Text = formula;
        tokens.Cells[{col, row}].Text = opz;
    }
    db.Execute("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (?, '2', "
               "'NumberLiteral')",
               {data::Value(gsbench::kReport)});
    db.Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ) "
               "VALUES (?, 'Bench', 1, ?, ?, ?, ?)",
               {data::Value(gsbench::kReport), data::Value(report::WriteGrid(shown)),
                data::Value(report::WriteGrid(shown)), data::Value(report::WriteGrid(shown)),
                data::Value(report::WriteGrid(tokens))});
    t.Commit();
}

// One size: a firm of its own, the viewer and the grouped statements timed in turns.
void RunSize(int lines) {
    testkit::TestServer server("bench-gs-viewer-" + std::to_string(lines));
    {
        auto firm = server.OpenFirm();
        gsbench::Fill(*firm, lines);
        StoreReport(*firm);
    }
    testkit::Workstation ws(server, testkit::Mode::Local);
    auto firm = server.OpenFirm();
    const designer::ReportDefinition definition = designer::LoadReportDefinition(gsbench::kReport);
    double check = 0;
    const auto pair = benchutil::PairedMedians(
        5, [&] { gsbench::RunGroupedTerms(firm->Db(), "2026-03-01", "2026-09-30"); },
        [&] {
            auto viewer = ui::MakeForm<designer::TSpravka_GS>();
            viewer->SetDefinition(definition);
            viewer->DataB = core::EncodeDate(2026, 3, 1);
            viewer->DataE = core::EncodeDate(2026, 9, 30);
            if (!viewer->Popylva_TB_Stoin()) {
                std::fprintf(stderr, "the report was not calculated\n");
                std::exit(1);
            }
            check = 0;
            for (int c = 1; c <= kCells - (kLevels - 1) * kCols; ++c)
                check += designer::NumberOf(viewer->AdvStringGrid1.Cells(c, kLevels)).value_or(0);
        });
    std::printf("%10d %12.1f %12.1f %8.2f %8d %20.2f\n", lines, pair.Bare * 1000, pair.Ours * 1000,
                pair.Ratio, kCells, check);
}

} // namespace

int main() {
    ui::TestDriver driver;
    std::printf("%10s %12s %12s %8s %8s %20s\n", "lines", "grouped ms", "viewer ms", "ratio",
                "cells", "last level");
    for (const int lines : gsbench::kSizes)
        RunSize(lines);
    return 0;
}
