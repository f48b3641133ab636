// The report designer's formula work at the size of a large report: the check of 10,000
// typical formulas beside a bare loop that only splits the same texts into tokens, and the
// levels of 50,000 references of a report whose cells form long chains with fans of leaves.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "designer/posting/Analiz.h"
#include "designer/posting/FormulaLists.h"
#include "designer/posting/FormulaTerms.h"

namespace {

std::string Cell(int c, int r) {
    return std::to_string(c) + ":" + std::to_string(r);
}

std::vector<std::string> TypicalFormulas(int n) {
    std::vector<std::string> f;
    f.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int r = 1 + i % 400, c = 1 + i % 12;
        switch (i % 8) {
        case 0:
            f.push_back(Cell(c, r) + "+" + Cell(c + 1, r) + "*3;");
            break;
        case 1:
            f.push_back("SD" + std::to_string(400 + i % 300) + "-SK" +
                        std::to_string(400 + i % 300) + ";");
            break;
        case 2:
            f.push_back("SUM(" + Cell(c, 1) + "," + Cell(c, r) + ");");
            break;
        case 3:
            f.push_back("IF(" + Cell(c, r) + ">0," + Cell(c, r) + "\\" + Cell(c + 1, r) + ",0);");
            break;
        case 4:
            f.push_back("MAX(D411/" + std::to_string(i % 50) + ",K411/" + std::to_string(i % 50) +
                        ");");
            break;
        case 5:
            f.push_back("(" + Cell(c, r) + "-" + Cell(c, r + 1) + ")*-(" + Cell(c + 2, r) + "+1);");
            break;
        case 6:
            f.push_back("M[" + std::to_string(1 + i % 12) + "]D" + std::to_string(500 + i % 100) +
                        "/1:2*1.2;");
            break;
        default:
            f.push_back(":LABEL:ROW" + std::to_string(i) + ";");
            break;
        }
    }
    return f;
}

void BM_AnalizTypicalFormulas(benchmark::State& state) {
    const auto formulas = TypicalFormulas(10000);
    for (auto _ : state) {
        std::size_t tokens = 0;
        for (const auto& text : formulas) {
            designer::Analiz a;
            a.SetWhodStr(text);
            if (!a.OK)
                state.SkipWithError(("refused: " + text).c_str());
            tokens += a.OPZ.size();
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(formulas.size()));
}
BENCHMARK(BM_AnalizTypicalFormulas)->Unit(benchmark::kMillisecond);

// Only the tokens of the same texts, no class tests, no grammar, no postfix.
void BM_BareTokenizeSameFormulas(benchmark::State& state) {
    const auto formulas = TypicalFormulas(10000);
    for (auto _ : state) {
        std::size_t tokens = 0;
        for (const auto& text : formulas) {
            int position = 1;
            while (!designer::GetString(text, position).empty())
                ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(formulas.size()));
}
BENCHMARK(BM_BareTokenizeSameFormulas)->Unit(benchmark::kMillisecond);

// 10,000 formula cells in chains of 100 (each refers to the next), each with four leaves: 50,000
// references, the longest chain 100 levels deep.
void BM_PopylvaNivoChainAndFan(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> refs;
    for (int chain = 0; chain < 100; ++chain)
        for (int link = 0; link < 100; ++link) {
            const std::string cell = Cell(chain + 1, link + 1);
            if (link + 1 < 100)
                refs.push_back({cell, Cell(chain + 1, link + 2)});
            else
                refs.push_back({cell, Cell(200, chain + 1)});
            for (int leaf = 0; leaf < 4; ++leaf)
                refs.push_back({cell, Cell(101 + leaf, chain * 100 + link + 1)});
        }
    for (auto _ : state) {
        designer::TableKletka t;
        for (const auto& [l, r] : refs)
            t.AddList(l, r);
        if (!t.PopylvaNivo())
            state.SkipWithError(t.ErrStr.c_str());
        benchmark::DoNotOptimize(t.CellLevels().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(refs.size()));
}
BENCHMARK(BM_PopylvaNivoChainAndFan)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
