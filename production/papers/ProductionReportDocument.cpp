// The production report's lines, records, stock check and numbering.
#include "production/papers/ProductionReportDocument.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "production/posting/ProductionReportRowViews.h"
#include "production/recipes/RecipeLines.h"

namespace production {

namespace {

namespace rpr = report_rows;

// Builds and edits a production report in memory and prepares it for storing. Lines are plain
// vectors of strings, and a material belongs to a product line through the line number it carries
// in value 1, so grouping, deletion and writing all compare that number trimmed. Erase keeps the
// numbers running from 1, and AppendRecords relies on the link to put the materials after their
// product. The free functions work apart from the document: one compares summed needs with the
// ledger, one scales a stored recipe, and one draws a free document number.
constexpr int kMaxReportNumberDraws = 50;

// A value past the end of a short line reads as empty, so callers can ask for a position without
// checking the size. The shared static string lets the result be a reference in that case too; a
// reference into the line lasts only as long as the line is unchanged.
const std::string& ReportValue(const std::vector<std::string>& line, std::size_t k) {
    static const std::string empty;
    return k < line.size() ? line[k] : empty;
}

} // namespace

std::vector<MaterialLine> ProductionReportDocument::MaterialsOf(const std::string& no) const {
    std::vector<MaterialLine> out;
    for (const auto& m : Materiali)
        if (core::Trim(ReportValue(m, 1)) == core::Trim(no))
            out.push_back(m);
    return out;
}

void ProductionReportDocument::Erase(std::size_t index) {
    if (index >= Izdelia.size())
        return;
    // Taken as a copy, because the line that holds the number is erased below.
    const std::string gone = core::Trim(ReportValue(Izdelia[index], 0));
    std::erase_if(Materiali,
                  [&gone](const MaterialLine& m) { return core::Trim(ReportValue(m, 1)) == gone; });
    Izdelia.erase(Izdelia.begin() + static_cast<std::ptrdiff_t>(index));
    // Renumbered in one pass: each material follows its line's old number to the new one.
    std::map<std::string, std::string> renumbered;
    for (std::size_t i = 0; i < Izdelia.size(); ++i) {
        // A line without values gets one, so that it has a place for its number.
        if (Izdelia[i].empty())
            Izdelia[i].resize(1);
        // The old number is recorded before it is overwritten. Changing materials only after the
        // whole map is built keeps one that was just moved from 3 to 2 from being moved again.
        renumbered[core::Trim(Izdelia[i][0])] = std::to_string(i + 1);
        Izdelia[i][0] = std::to_string(i + 1);
    }
    // Materials too short to hold a line number, or with a number no product line had, stay as
    // they are.
    for (auto& m : Materiali)
        if (m.size() > 1)
            if (const auto it = renumbered.find(core::Trim(m[1])); it != renumbered.end())
                m[1] = it->second;
}

// The records share one running number: the head is 1, the first product 2, its materials 3 and
// on, then the next product. The document itself is not changed, since the rows are filled out on
// copies.
void ProductionReportDocument::AppendRecords(data::DataSet& records) const {
    std::string opisanie, first;
    // The head carries a description made from the first product line only: its product and order,
    // and value 19 when the line is long enough to have it. With no lines both texts stay empty.
    if (!Izdelia.empty()) {
        const ReportLine& l = Izdelia.front();
        first = ReportValue(l, 1);
        opisanie = first + " / " + ReportValue(l, 16);
        if (l.size() > 19)
            opisanie += " / " + ReportValue(l, 19);
    }
    rpr::HeaderWriter h;
    h.SetData(Head.Data).SetNDoc(Head.NDoc).SetVid(Head.Vid).SetSmIzp(Head.SmIzp);
    h.SetSmPro(Head.SmPro).SetSmZapr(Head.SmZapr).SetSkladMat(Head.SkladMat);
    h.SetMolMat(Head.MolMat).SetZveno(Head.Zveno).SetMolZveno(Head.MolZveno);
    h.SetSkladIzd(Head.SkladIzd).SetMolIzd(Head.MolIzd);
    h.SetKlon(Head.Klon);
    h.SetOpisanie(opisanie).SetFirstIzdelie(first);
    std::int64_t no = 1;
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    for (const ReportLine& l : Izdelia) {
        ReportLine values(l);
        // Product lines are only ever lengthened to the row size, so longer ones keep their extra
        // values; the material lines below are set to exactly the row size.
        values.resize(std::max(values.size(), rpr::ProductRow::kSize));
        // The row is built with the current number and the record appended with the same one, as
        // the increment gives back the old value.
        const rpr::ProductWriter w(rpr::ProductRow(rpr::kProduct, no, std::move(values)));
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
        for (MaterialLine m : MaterialsOf(ReportValue(l, 0))) {
            m.resize(rpr::MaterialRow::kSize);
            const rpr::MaterialWriter mw(rpr::MaterialRow(rpr::kMaterial, no, std::move(m)));
            records.AppendRecord({no++, mw.TipRec(), mw.Sud()});
        }
    }
}

// Needs are summed before comparing, because two lines can draw on one position: with 5 in stock,
// lines of 3 and 4 would each pass alone but together need 7. The loop goes on after a shortage so
// that the user sees each short position. No lines at all gives true.
bool CheckMaterialStock(const std::vector<MaterialLine>& lines, core::DateTime date) {
    struct Need {
        double qty = 0;
        std::string name;
    };
    std::map<std::tuple<std::string, std::string, std::string>, Need> needs;
    // The map sorts its keys, so the order of first appearance is kept apart for the messages.
    std::vector<std::tuple<std::string, std::string, std::string>> order;
    for (const auto& m : lines) {
        const auto key =
            std::make_tuple(core::Trim(ReportValue(m, 15)), core::Trim(ReportValue(m, 17)),
                            core::Trim(ReportValue(m, 3)));
        auto [it, added] = needs.try_emplace(key);
        if (added) {
            it->second.name = ReportValue(m, 8);
            order.push_back(key);
        }
        // A quantity that can't be read counts as 0.
        it->second.qty += core::ParseAmountDef(core::Trim(ReportValue(m, 12)), 0);
    }
    const auto& s = common::CurrentSession();
    bool enough = true;
    for (const auto& key : order) {
        const auto& [account, warehouse, material] = key;
        const Need& need = needs[key];
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountQtyValuePrice(account + "/" + warehouse + "/" + material + "/" +
                                            std::to_string(s.CurrentBranch),
                                        qty, value, date, price, false, false);
        // Both sides are rounded by the same mask, and near-equal values pass, so digits beyond
        // the session's precision don't raise a shortage.
        const double have = common::RoundUpByMask(s.QuantityMask, qty);
        const double needed = common::RoundUpByMask(s.QuantityMask, need.qty);
        if (have >= needed || common::FloatEquals(have, needed))
            continue;
        enough = false;
        ui::ShowPlainMessage(
            "Недостиг на материали(стока):\r\n" + material + "-" + need.name +
            "\r\nНеобходимо количество: " + core::FormatFloat(s.QuantityMask, need.qty) +
            "\r\nНалично количество: " + core::FormatFloat(s.QuantityMask, qty));
    }
    return enough;
}

// An empty list and no value differ: the list is empty when the recipe exists but none of its
// lines is of a taken kind, while no value means the user has already been told why.
std::optional<std::vector<RecipeNeed>> ExplodeRecipe(const std::string& product,
                                                     const std::string& recipe, double quantity) {
    LoadedRecipe loaded = LoadStoredRecipe(core::Trim(product), core::Trim(recipe));
    if (!loaded.Head) {
        const std::string plain = common::StripAfterLastDot(core::Trim(product));
        // The second load is tried only when the product code really had a suffix to remove.
        if (plain != core::Trim(product))
            loaded = LoadStoredRecipe(plain, core::Trim(recipe));
    }
    if (!loaded.Head) {
        ui::ShowPlainMessage("Не съществува N рецепта " + core::Trim(recipe));
        return std::nullopt;
    }
    // The ratio is never taken over a recipe for nothing.
    if (common::FloatEquals(loaded.Head->Kol, 0)) {
        ui::ShowPlainMessage("Рецептата има количество 0!");
        return std::nullopt;
    }
    std::unique_ptr<data::MemTable> kinds;
    common::ServerSqlTable("SELECT Id FROM DBProd.Needs WHERE InOtchPro = 1", {}, 1, kinds);
    std::vector<std::string> taken;
    if (kinds)
        for (kinds->First(); !kinds->Eof(); kinds->Next())
            taken.push_back(core::Trim(kinds->FieldByName("Id").AsString()));
    // For a recipe of 100 and a quantity of 250 the ratio is 2.5, so a recipe line of 4 gives a
    // need of 10.
    const double ratio = quantity / loaded.Head->Kol;
    std::vector<RecipeNeed> out;
    for (const RecipeLine& l : loaded.Lines) {
        if (std::find(taken.begin(), taken.end(), core::Trim(l.Kind)) == taken.end())
            continue;
        // The need's own text is preferred as the name; the line's name stands in when it is
        // empty.
        out.push_back({core::Trim(l.NeedID), l.NeedText.empty() ? l.Name : l.NeedText, l.MrId,
                       l.MrName, l.Kol, l.Kol * ratio, core::Trim(l.Kind), l.PartFl, l.Tochki});
    }
    return out;
}

std::optional<std::string> DrawReportNumber(const std::string& account) {
    for (int i = 0; i < kMaxReportNumberDraws; ++i) {
        const std::int64_t n = common::GetDocNumber("Num_OProizv", 0, false, account, "");
        // A number of 0 or less ends the draws at once and leads to the same message as running
        // out of them.
        if (n <= 0)
            break;
        const std::string number = std::to_string(n);
        if (!common::DocNumberExists("OP", number, "DBProd", account))
            return number;
    }
    ui::ShowPlainMessage("Неправилно зададен стартов номер!!!!\r\nСистемата не може да определи "
                         "номер на документа, попълнете полето ръчно!!!");
    return std::nullopt;
}

} // namespace production
