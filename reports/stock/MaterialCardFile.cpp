// The card file of the articles: its steps, one bound read of the catalogue and its print.
#include "reports/stock/MaterialCardFile.h"

#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm700.h"

namespace stock {

// Asks for the language, the filters and the group of the article card file, then reads the
// matching articles in one query and previews them. The steps narrow in order: the subgroup is
// asked only within a group and the kind only within a subgroup, and what was not asked stays
// empty, which switches its filter off. Declining the language or the final confirmation ends the
// report before anything is read.
void ReportMaterialCardFile(const std::string& /*Title*/) {
    int language = 1;
    if (!AskStockLanguage("Избор на език", language))
        return;
    std::string ticked;
    reporting::AskCheckList("Филтриране", "Материали,Стоки,Продукция,Без Блокирани,Без Партиди",
                            ticked);
    // The items are numbered from 1 and the number is used as the index, so slot 0 stays unused:
    // "1,3" turns on Materials and Products. Text that is not a number becomes 0 and is passed
    // over.
    bool flags[6] = {false, false, false, false, false, false};
    for (const std::string& item : core::Split(ticked, ',')) {
        const int n = core::TryStrToInt(core::Trim(item)).value_or(0);
        if (n >= 1 && n <= 5)
            flags[n] = true;
    }
    std::string group, subgroup, kind;
    reporting::AskGroup("Филтриране по група", group, "mat");
    group = core::Trim(group);
    if (!group.empty()) {
        reporting::AskSubgroup("Филтриране по подгрупа", group, subgroup, "mat");
        subgroup = core::Trim(subgroup);
    }
    if (!subgroup.empty()) {
        reporting::AskSubgroupKindStep("филтриране по вид", group, subgroup, kind, false, "mat");
        kind = core::Trim(kind);
    }
    if (!reporting::ConfirmReportCreation())
        return;
    BuildMaterialCardFile(language, group, subgroup, kind, flags[1], flags[2], flags[3], flags[4],
                          flags[5]);
}

// One query text serves all combinations of filters. With only Goods ticked, kinds and s are 1
// while m and p are 0, so just the rows with FlStok = 1 pass; with no kind ticked, kinds is 0 and
// the test is skipped. A null flag counts as 0, a code with a dot such as "100.5" is a lot row,
// and the left join keeps articles whose measure is not in Mrka.
void BuildMaterialCardFile(int Language, const std::string& Group, const std::string& Subgroup,
                           const std::string& Kind, bool Materials, bool Goods, bool Products,
                           bool NoBlocked, bool NoLots) {
    auto f = ui::MakeForm<TS9SForm700>();
    // This is the only part joined into the SQL text, and it comes from these three literals. A
    // language other than 2 or 3 falls to Text_Text.
    const char* name = Language == 2   ? "Mt.Text_EngText"
                       : Language == 3 ? "Mt.Text_AltText"
                                       : "Mt.Text_Text";
    // Each filter is on only with its value bound; the kinds are any of those ticked.
    const std::string sql =
        std::string("SELECT Mt.Id, ") + name +
        " AS Name, Mt.FirstMr, Mr.TextS_Text AS MrName, Mt.Gr, Mt.GrCh AS SubGr, Mt.GrChCh AS Vid "
        "FROM DBKart.Mat Mt LEFT JOIN DBKart.Mrka Mr ON Mr.Id = Mt.FirstMr "
        "WHERE (:kinds = 0 OR (:m = 1 AND CAST(COALESCE(Mt.FLMat, 0) AS INTEGER) = 1) "
        "OR (:s = 1 AND CAST(COALESCE(Mt.FlStok, 0) AS INTEGER) = 1) "
        "OR (:p = 1 AND CAST(COALESCE(Mt.FLGp, 0) AS INTEGER) = 1)) "
        "AND (:noBlocked = 0 OR CAST(COALESCE(Mt.FLStop, 0) AS INTEGER) <> 1) "
        "AND (:noLots = 0 OR instr(Mt.Id, '.') = 0) "
        "AND (:gr = '' OR Mt.Gr = :gr) AND (:sg = '' OR Mt.GrCh = :sg) "
        "AND (:vid = '' OR Mt.GrChCh = :vid) ORDER BY Mt.Id";
    const auto flag = [](bool b) { return data::Value(b ? 1 : 0); };
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    try {
        loaded = common::ServerSqlTable(sql,
                                        {{"kinds", flag(Materials || Goods || Products)},
                                         {"m", flag(Materials)},
                                         {"s", flag(Goods)},
                                         {"p", flag(Products)},
                                         {"noBlocked", flag(NoBlocked)},
                                         {"noLots", flag(NoLots)},
                                         {"gr", data::Value(core::Trim(Group))},
                                         {"sg", data::Value(core::Trim(Subgroup))},
                                         {"vid", data::Value(core::Trim(Kind))}},
                                        1, rows);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
    if (loaded && rows) {
        f->MemTb.CopyDataSet(*rows, true);
        f->MemTb.Open();
        f->MemTb.First();
    }
    f->PathL.SetCaption("(3-312) № 700 Картотека на стоките и материалите");
    // Active is asked first because the form's table is opened only when rows were loaded.
    if (f->MemTb.Active() && !f->MemTb.IsEmpty())
        PreviewStockReport(f->QuickRep1, "КАРТОТЕКА НА СТОКИТЕ И МАТЕРИАЛИТЕ");
    else
        ui::ShowPlainMessage(kNoReportData);
}

} // namespace stock
