// The product sheet: the model's sizes and steps, the recipe's needs per size, the template.
#include "reports/trade/production/ProductSheet.h"

#include <cstdint>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/ReportRowsPreview.h"

namespace trade {

namespace {

// Prints a model's sheet of material needs by size. PrintProductSheet cuts the model and the size
// out of the article code, reads the picture, the model's sizes and the needs of one recipe, and
// puts them in the two tables of the preview form. ProductSheetSteps turns the size list into
// signed distances from the article's own size, and FillProductSheetSizes moves the needs by them,
// so sizes and steps must keep the same order.
constexpr const char* kNoSheetData = "Няма  данни";
constexpr const char* kSheetRecipe = "999";
constexpr std::size_t kModelLength = 7;
// Limits the sizes and the needs separately; the filled table holds one row for each pair of them.
constexpr std::size_t kMaxSheetRows = 10000;

// The product whose recipe 999 the sheet shows: the article's own, else the model's first.
std::string SheetProduct(const std::string& article, const std::string& model) {
    auto own = ReadServerRows(
        "SELECT IzdelieID FROM DBProd.Recepti WHERE IzdelieID = :a AND ReceptaID = :r",
        {{"a", article}, {"r", std::string(kSheetRecipe)}});
    if (own && own->RecordCount() > 0)
        return article;
    // The ordering makes the choice repeatable: the lowest article code of the model that has the
    // recipe. An empty result tells the caller there is none.
    auto first =
        ReadServerRows("SELECT IzdelieID FROM DBProd.Recepti WHERE substr(IzdelieID, 1, :n) = :m "
                       "AND ReceptaID = :r ORDER BY IzdelieID",
                       {{"n", static_cast<std::int64_t>(core::Length(model))},
                        {"m", model},
                        {"r", std::string(kSheetRecipe)}});
    return first && first->RecordCount() > 0 ? first->Fields(0).AsString() : std::string();
}

} // namespace

// Steps count positions in the list, not differences between size numbers. Sizes 36, 38, 40 with
// own size 38 give -1, 0, 1; with an own size not in the list they give -3, -2, -1.
std::vector<int> ProductSheetSteps(const std::vector<std::string>& sizes, const std::string& own) {
    int before = 0;
    while (before < static_cast<int>(sizes.size()) && sizes[before] != own)
        ++before;
    std::vector<int> steps;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
        steps.push_back(i - before);
    return steps;
}

void FillProductSheetSizes(const std::vector<std::string>& sizes, const std::vector<int>& steps,
                           const std::vector<ProductSheetNeed>& needs, data::MemTable& out) {
    out.Close();
    out.AddFieldDef("IDN", data::FieldType::String, 20);
    out.AddFieldDef("TextN", data::FieldType::String, 90);
    out.AddFieldDef("Nomer", data::FieldType::String, 10);
    out.AddFieldDef("Kol", data::FieldType::Float);
    out.AddFieldDef("Razl", data::FieldType::Float);
    out.CreateDataSet();
    // The second test keeps steps[i] in range if the caller passes fewer steps than sizes; the
    // sizes left over get no rows.
    for (std::size_t i = 0; i < sizes.size() && i < steps.size(); ++i)
        for (const auto& n : needs) {
            const int step = steps[i];
            // For a need of 10 with a change of 0.5, step -1 gives Kol 9.5 and Razl -0.5, step 2
            // gives 11 and 0.5, and the own size gives 10 and 0.
            const double razl = step == 0 ? 0.0 : (step < 0 ? -n.Tocki : n.Tocki);
            out.AppendRecord({data::Value(n.Id), data::Value(n.Text), data::Value(sizes[i]),
                              data::Value(n.KolBrutto + step * n.Tocki), data::Value(razl)});
        }
    out.First();
}

void PrintProductSheet(const std::string& Material, const std::string& PicNum) {
    const std::string article = core::Trim(Material);
    const std::string model = core::Copy(article, 1, static_cast<int>(kModelLength));
    // A code shorter than twelve characters has no full size part, so the own size stays empty.
    const std::string ownSize = core::Length(article) >= 12 ? core::Copy(article, 11, 2) : "";
    auto picture =
        ReadServerRows("SELECT Id, PNum, DESCR, PIC FROM DBKart.Mat_Pics WHERE Id = :id AND "
                       "PNum = :p",
                       {{"id", article}, {"p", core::TryStrToInt(core::Trim(PicNum)).value_or(0)}});
    // The sort by Nom fixes the order from which the steps are counted. Codes with a dot are left
    // out.
    auto sizeRows =
        ReadServerRows("SELECT DISTINCT substr(Id, 11, 2) AS Nom, Text_Text AS Name FROM "
                       "DBKart.Mat WHERE substr(Id, 1, :n) = :m AND instr(Id, '.') = 0 "
                       "ORDER BY Nom",
                       {{"n", static_cast<std::int64_t>(core::Length(model))}, {"m", model}});
    // A null result or an empty model stops the sheet. A result without rows passes and leaves the
    // table of sizes empty.
    if (!sizeRows || model.empty()) {
        ui::ShowPlainMessage(kNoSheetData);
        return;
    }
    std::vector<std::string> sizes, names;
    for (sizeRows->First(); !sizeRows->Eof() && sizes.size() < kMaxSheetRows; sizeRows->Next()) {
        sizes.push_back(sizeRows->FieldByName("Nom").AsString());
        names.push_back(sizeRows->FieldByName("Name").AsString());
    }
    std::vector<ProductSheetNeed> needs;
    const std::string product = SheetProduct(article, model);
    // Without a recipe the needs stay empty and the form is still opened, so the picture can be
    // shown alone.
    if (!product.empty()) {
        auto rows = ReadServerRows(
            "SELECT NeedId, Need_Text, Need_KolBrutto, Need_Tocki FROM DBProd.RECNEEDS "
            "WHERE IzdelieID = :p AND ReceptaID = :r ORDER BY NoRed",
            {{"p", product}, {"r", std::string(kSheetRecipe)}});
        for (; rows && !rows->Eof() && needs.size() < kMaxSheetRows; rows->Next())
            needs.push_back({rows->Fields(0).AsString(), rows->Fields(1).AsString(),
                             rows->Fields(2).AsFloat(), rows->Fields(3).AsFloat()});
    }
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    FillProductSheetSizes(sizes, ProductSheetSteps(sizes, ownSize), needs, w->MemTable1);
    w->DataSource1 = &w->MemTable1;
    // The picture is optional: if its read gives null, the second data source is simply not set.
    if (picture) {
        w->MemTable2.CopyDataSet(*picture, true);
        w->MemTable2.First();
        w->DataSource2 = &w->MemTable2;
    }
    // A false from Inicial or ShowReport ends the method before the window is shown.
    if (!w->Inicial(4, 702, 7551, "Разпечатка ОСКЕВ", "3", 3, 0, "0", "0"))
        return;
    w->SetVariable("Kod", model);
    // The name printed is that of the last size in the list, and it stays blank when there are no
    // needs.
    w->SetVariable("Name_Mat", needs.empty() || names.empty() ? std::string() : names.back());
    if (!w->ShowReport())
        return;
    w->ShowModal();
}

} // namespace trade
