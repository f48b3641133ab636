// The stock of goods received on consignment at a date.
#include "reports/trade/consignment/ConsignedGoodsStock.h"

#include <exception>
#include <map>
#include <memory>
#include <tuple>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/consignment/TConsiNal.h"

namespace trade {

namespace consigned_goods_stock {

// The order must match the Key tuple in FillConsignedGoodsBalances, whose parts are written to
// these fields by index.
constexpr const char* kKey[] = {"Smetka", "An1", "An2", "An3", "An4", "An5", "KorSm"};

// Reads the account of one consignment setting; the result is trimmed so that a blank setting
// compares as empty.
std::string Account(const char* code) {
    std::string account;
    common::KartNoToName("DBSys", "ConsiNastr", "Smetka", code, account, true);
    return core::Trim(account);
}

// The values serve both as the cases of the dialog loop and as the next step handed to the chain.
enum Step { kDate, kArticle, kConfirm };

} // namespace consigned_goods_stock

void FillConsignedGoodsBalances(core::DateTime Date) {
    namespace cg = consigned_goods_stock;
    std::unique_ptr<data::Table> t;
    // Created before the accounts are checked, so with neither account set the caller still finds
    // a CNal, only without rows.
    common::CreateTempTable(t, "CNal", "CNal", false);
    if (!t)
        throw core::Error("Неуспешно създаване на работната таблица");
    const std::string a1 = cg::Account("1"), a2 = cg::Account("2");
    if (a1.empty() && a2.empty())
        return;
    // The date limits the postings of both accounts.
    const std::string select =
        "SELECT Smetka, An1, An2, An3, An4, An5, KorSm, SUM(SumDt) AS SDT, SUM(SumKt) AS SKT,"
        " SUM(KolDt) AS KDT, SUM(KolKt) AS KKT FROM ";
    // Postings dated on the day itself are included. The grouping sums within one array only; the
    // map below joins the two arrays.
    const std::string where = " WHERE Smetka IN (:a1, :a2) AND DataSch <= :d GROUP BY Smetka,"
                              " An1, An2, An3, An4, An5, KorSm";
    using Key = std::tuple<std::string, std::string, std::string, std::string, std::string,
                           std::string, std::string>;
    // A new key starts with four zeros, so rows can be added straight away: a debit value of 100
    // in one array and 20 in the other for the same key give 120.
    std::map<Key, std::array<double, 4>> sums;
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        std::unique_ptr<data::MemTable> rows;
        // A failed read of either array stops the work with an error, since totals from one array
        // alone would look complete.
        if (!common::ServerSqlTable(select + table + where,
                                    {{"a1", a1}, {"a2", a2}, {"d", core::ToIsoDate(Date)}}, 1,
                                    rows) ||
            !rows)
            throw core::Error("Неуспешно четене на движенията");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Trimming lets keys that differ only in padding fall into one sum.
            const auto s = [&](const char* n) {
                return core::Trim(rows->FieldByName(n).AsString());
            };
            auto& v =
                sums[{s("Smetka"), s("An1"), s("An2"), s("An3"), s("An4"), s("An5"), s("KorSm")}];
            v[0] += masks::Number(*rows, "SDT");
            v[1] += masks::Number(*rows, "SKT");
            v[2] += masks::Number(*rows, "KDT");
            v[3] += masks::Number(*rows, "KKT");
        }
    }
    for (const auto& [k, v] : sums) {
        t->Append();
        const std::string key[7] = {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k),
                                    std::get<4>(k), std::get<5>(k), std::get<6>(k)};
        for (int i = 0; i < 7; ++i)
            t->FieldByName(cg::kKey[i]).SetAsString(key[i]);
        t->FieldByName("SUMDT").SetAsFloat(v[0]);
        t->FieldByName("SUMKT").SetAsFloat(v[1]);
        t->FieldByName("KolDT").SetAsFloat(v[2]);
        t->FieldByName("KolKT").SetAsFloat(v[3]);
        t->Post();
    }
}

// CNal is filled first, then summed by article, then joined with the catalogue texts and
// previewed. Errors raised while the data is prepared are shown to the user and turned into false.
bool BuildConsignedGoodsStock(core::DateTime Date, const std::string& Article, int Mode) {
    auto rows = std::make_unique<data::MemTable>();
    try {
        ui::ShowProgress("Подготовка на данните ...", 7);
        // The table object used for filling is gone when this returns, so CNal can be opened here
        // by a separate one.
        FillConsignedGoodsBalances(Date);
        data::Table t(common::WorkSession(), "Temp", "CNal");
        t.Open();
        // Per group (or cell) and article: the quantity and the average price.
        struct Sum {
            double Dt = 0, Kt = 0, KolDt = 0, KolKt = 0;
        };
        // An1 is the article on these accounts. Its rows from both accounts, all deeper levels and
        // all correspondent accounts fall into one sum.
        std::map<std::string, Sum> articles;
        for (t.First(); !t.Eof(); t.Next()) {
            const std::string an1 = core::Trim(t.FieldByName("An1").AsString());
            // The comparison is exact against a trimmed An1, so Article has to arrive trimmed, as
            // ReportConsignedGoodsStock passes it.
            if (!Article.empty() && an1 != Article)
                continue;
            Sum& s = articles[an1];
            s.Dt += masks::Number(t, "SUMDT");
            s.Kt += masks::Number(t, "SUMKT");
            s.KolDt += masks::Number(t, "KolDT");
            s.KolKt += masks::Number(t, "KolKT");
        }
        t.Close();
        for (const char* n : {"GR", "GRName", "An1", "Name"})
            rows->AddFieldDef(n, data::FieldType::String, 120);
        rows->AddFieldDef("valcena", data::FieldType::Float);
        rows->AddFieldDef("Nal", data::FieldType::Float);
        rows->CreateDataSet();
        for (const auto& [an1, s] : articles) {
            // Debits are receipts and credits are issues: 10 received for 50 and 4 issued for 20
            // leave 6 at an average price of (50 - 20) / 6 = 5.
            const double nal = s.KolDt - s.KolKt;
            if (nal == 0)
                continue; // nothing held: no price needed
            std::string group, groupName, name;
            if (!common::KartNoToName("DBKart", "Mat", "Text_Text", an1, name, true))
                continue; // not an article of the catalogue
            // In mode 2 the group is the storage cell from ExtendMat and has no name; otherwise it
            // is the article's group code, which the second lookup turns into a name.
            if (Mode == 2)
                common::KartNoToName("DBKart", "ExtendMat", "E3", an1, group, true);
            else {
                common::KartNoToName("DBKart", "Mat", "GR", an1, group, true);
                common::KartNoToName("DBKart", "MatGr", "Text_Text", group, groupName, true);
            }
            // The values go in by position and must follow the order of the field definitions
            // above.
            rows->AppendRecord({group, groupName, an1, name, (s.Dt - s.Kt) / nal, nal});
        }
    } catch (const std::exception& e) {
        // The progress window is closed before the message, because the normal close below is not
        // reached on this path.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    if (rows->RecordCount() == 0) {
        ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    auto f = ui::MakeForm<TConsiNal>();
    // Mode 1 keeps the captions the layout was built with; only the cell listing replaces them.
    if (Mode == 2) {
        f->CAP.SetCaption("Инвентаризационен опис - стоки получени на консигнация");
        f->GRNM.SetCaption("Клетка");
        f->SprName.FontRef().Size = 8;
        // Built from the caption of CAP, so that caption has to be set first.
        f->SprName.SetCaption("(3.500).509 " + f->CAP.Caption());
    }
    f->period.SetCaption("Към дата " + core::DateToStr(Date));
    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    f->SetRows(*rows);
    f->R833.Preview();
    return true;
}

// Runs the questions as a loop over the chain's current step. The answers live outside the loop,
// so they survive moving from one step to another.
void ReportConsignedGoodsStock(const std::string& Title, int Mode) {
    namespace cg = consigned_goods_stock;
    std::string dateText, article;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case cg::kDate: {
            // The dialog edits a copy, so a cancelled or unreadable entry leaves the last accepted
            // date in place.
            std::string typed = dateText;
            const bool ok = reporting::AskDateTextLabeled(typed, "Наличност \nкъм");
            if (ok && !reporting::FieldDate(typed))
                break; // not a date: the step again
            if (chain.Answer(ok ? reporting::kStepOk : reporting::kStepExit, cg::kArticle)) {
                dateText = core::Trim(typed);
                chain.Add("Към Дата", dateText);
            }
            break;
        }
        case cg::kArticle: {
            // Cancel leaves every article.
            if (reporting::AskMaterialEx(article, "Стока", false)) {
                article = core::Trim(article);
                chain.Answer(reporting::kStepOk, cg::kConfirm);
                chain.Add("За стока", article);
            } else {
                // Clears whatever an earlier pass or the dialog left in the variable, since an
                // empty article is what selects all of them.
                article.clear();
                chain.Answer(reporting::kStepOk, cg::kConfirm);
            }
            break;
        }
        case cg::kConfirm:
            // There is no step after this one, hence -1. Once confirmed, the chain closes whether
            // or not the report had anything to show.
            if (chain.Answer(reporting::ConfirmReportCreationStep(false), -1)) {
                if (const auto date = reporting::FieldDate(dateText))
                    BuildConsignedGoodsStock(*date, article, Mode);
                chain.Close();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace trade
