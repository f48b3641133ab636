// The gross profit's steps, its two bound reads (revenue and cost of goods sold) and the print.
#include "reports/stock/GrossProfit.h"

#include <map>
#include <memory>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm717FULL.h"

namespace stock {

namespace gross_profit {

std::string Setting(int key, const char* fallback) {
    const std::string v = core::Trim(common::GetNastrLocal(3, 313, 3218, key));
    return v.empty() ? fallback : v;
}

struct Article {
    std::string Client, Name, Unit, Gr, GrCh, GrChCh, GrName, GrChName, GrChChName;
    double Revenue = 0, Cost = 0, Qty = 0;
};

// The lines of one account pair in both arrays, summed per article with its names; reversals
// count with their own sign.
bool ReadPair(const std::string& account, const std::string& counter, const std::string& from,
              const std::string& to, bool revenue, std::map<std::string, Article>& articles) {
    const std::string code = revenue ? "KorAn2" : "An2";
    std::string lines;
    for (const char* table : {"DBSysA.S_MST_A", "DBSysD.S_MST_D"})
        lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT " + code +
                 " AS Code, An1 AS Client, SumDt, KolDt FROM " + table +
                 " WHERE Smetka = :acc AND KorSm = :kor AND DataSch BETWEEN :from AND :to "
                 "AND BelK = 0";
    const std::string sql =
        "SELECT g.Code AS Code, g.S AS S, g.K AS K, g.Client AS Client, M.Text_Text AS Name, "
        "Mr.TextS_Text AS Unit, M.Gr AS Gr, M.GrCh AS GrCh, M.GrChCh AS GrChCh, "
        "G.Text_Text AS GrName, GC.Text_Text AS GrChName, GCC.Text_Text AS GrChChName FROM "
        "(SELECT Code, SUM(SumDt) AS S, SUM(KolDt) AS K, MIN(Client) AS Client FROM (" +
        lines +
        ") GROUP BY Code) g LEFT JOIN DBKart.Mat M ON M.Id = g.Code "
        "LEFT JOIN DBKart.Mrka Mr ON Mr.Id = M.FirstMr LEFT JOIN DBKart.MatGr G ON G.Id = M.Gr "
        "LEFT JOIN DBKart.MatGrCh GC ON GC.Id = M.Gr AND GC.Id1 = M.GrCh "
        "LEFT JOIN DBKart.MatGrChCh GCC ON GCC.Id = M.Gr AND GCC.Id1 = M.GrCh AND "
        "GCC.Id2 = M.GrChCh";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql,
                                {{"acc", data::Value(account)},
                                 {"kor", data::Value(counter)},
                                 {"from", data::Value(from)},
                                 {"to", data::Value(to)}},
                                1, rows) ||
        !rows)
        return false;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto text = [&](const char* f) {
            return core::Trim(rows->FieldByName(f).AsString());
        };
        Article& a = articles[text("Code")];
        if (revenue) {
            a.Revenue += rows->FieldByName("S").AsFloat();
            if (a.Client.empty())
                a.Client = text("Client");
        } else {
            a.Cost += rows->FieldByName("S").AsFloat();
            a.Qty += rows->FieldByName("K").AsFloat();
        }
        a.Name = text("Name");
        a.Unit = text("Unit");
        a.Gr = text("Gr");
        a.GrCh = text("GrCh");
        a.GrChCh = text("GrChCh");
        a.GrName = text("GrName");
        a.GrChName = text("GrChName");
        a.GrChChName = text("GrChChName");
    }
    return true;
}

enum Step { kPeriod, kLevels, kDone };

} // namespace gross_profit

void ReportGrossProfit(const std::string& Title) {
    using namespace gross_profit;
    core::DateTime from = core::Date(), to = core::Date();
    std::vector<std::string> levels{"Група"};
    {
        reporting::ReportStepChain chain(Title);
        while (!chain.Done() && chain.Current() != kDone) {
            switch (chain.Current()) {
            case kPeriod: {
                const int r = reporting::AskPeriodStep(from, to, false, false, "");
                if (r == reporting::kStepOk &&
                    core::DecodeDate(from).year != core::DecodeDate(to).year) {
                    ShowStockError("Периодът трябва да е в рамките на една година.");
                    break;
                }
                if (chain.Answer(r, kLevels)) {
                    chain.Add("От", core::DateToStr(from));
                    chain.Add("До", core::DateToStr(to));
                }
                break;
            }
            case kLevels: {
                std::vector<std::string> chosen = levels;
                if (!reporting::AskListSelection("Изберете начин на групиране", {"Подгрупа", "Вид"},
                                                 chosen, "", ""))
                    return;
                levels = chosen;
                chain.Answer(reporting::kStepOk, kDone);
                for (std::size_t i = 0; i < levels.size(); ++i)
                    chain.Add("Ниво " + std::to_string(i + 1), levels[i]);
                break;
            }
            default:
                return;
            }
        }
        if (chain.Current() != kDone)
            return;
    }
    const auto chosen = [&](const char* level) {
        for (const auto& l : levels)
            if (l == level)
                return true;
        return false;
    };
    std::map<std::string, Article> articles;
    const std::string isoFrom = core::ToIsoDate(from), isoTo = core::ToIsoDate(to);
    if (!ReadPair(Setting(1, "411"), Setting(2, "7021"), isoFrom, isoTo, true, articles) ||
        !ReadPair(Setting(2, "7021"), Setting(3, "6061"), isoFrom, isoTo, false, articles))
        return;
    if (articles.empty()) {
        ShowStockMessageBox(kNoReportData);
        return;
    }

    auto f = ui::MakeForm<TS9SForm717Profit>();
    data::MemTable& t = f->CDS_Qr;
    for (const char* name : {"Sklad", "NoMat", "Mat_Name", "Measurename", "Grupa", "PodGrupa",
                             "PodPodGrupa", "MatGrupaName", "MatPodGrupaName", "MatPodPodGrupaName",
                             "Miasto", "KL_NAME", "SKLD_Name"})
        t.AddFieldDef(name, data::FieldType::String, 120);
    for (const char* name : {"Amount", "Value", "Price"})
        t.AddFieldDef(name, data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& [code, a] : articles)
        t.AppendRecord({data::Value("1"), data::Value(code), data::Value(a.Name),
                        data::Value(a.Unit), data::Value(a.Gr), data::Value(a.GrCh),
                        data::Value(a.GrChCh), data::Value(a.GrName), data::Value(a.GrChName),
                        data::Value(a.GrChChName), data::Value(a.Client), data::Value(),
                        data::Value(), data::Value(a.Qty), data::Value(a.Cost),
                        data::Value(a.Revenue)});
    std::string order = "Sklad";
    if (!chosen("Група"))
        TS9SForm717FULL::RemoveGroup(f->Grupa, f->FGrupa);
    else
        order += ";Grupa";
    if (!chosen("Подгрупа"))
        TS9SForm717FULL::RemoveGroup(f->PodGrupa, f->FPodGrupa);
    else
        order += ";PodGrupa";
    if (!chosen("Вид"))
        TS9SForm717FULL::RemoveGroup(f->Vid, f->FVid);
    else
        order += ";PodPodGrupa";
    TS9SForm717FULL::RemoveGroup(f->QRGroup1, f->QRBand6);
    t.SetIndexFieldNames(order + ";NoMat");
    t.First();
    f->QRLabel1.SetCaption(core::UpperCase("Брутна печалба"));
    f->QRLabel17.SetCaption("(3-313)." + Title);
    f->QRLabel3.SetCaption("от " + core::DateToStr(from) + " до " + core::DateToStr(to));
    ApplyStockMasks(*f);
    PreviewStockReport(f->QuickRep1, core::UpperCase("Брутна печалба"));
}

} // namespace stock
