// The transfers between warehouses: steps, build and print.
#include "reports/stock/WarehouseTransfers.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TPrnMoveSkl_Frm.h"
#include "reports/stock/TfmMovement.h"
#include "server/TServerMethods1Client.h"

namespace stock {

namespace {

struct TransferAccount {
    std::string Account;
    int WarehouseLevel = 1, ArticleLevel = 2;
};

std::string TransferIsoDate(core::DateTime d) {
    const auto p = core::DecodeDate(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buf;
}

// The accounts of the subject with their warehouse and article levels, and the inventory
// account of the settings on levels 1 and 2. False when the descriptions could not be read.
bool TransferAccounts(const TransfersParams& p, std::vector<TransferAccount>& out) {
    out.clear();
    const std::string code = StockSubjectCode(p.Subject, false);
    if (p.Subject >= 4) {
        if (!code.empty())
            out.push_back({code, 1, 2});
    } else {
        std::unique_ptr<data::MemTable> rows;
        if (!common::ServerSqlTable("SELECT trim(Smetka) AS Smetka, Sklad, Mat FROM "
                                    "DBKont.ForGroup30 WHERE Kind = :k ORDER BY 1",
                                    {{"k", code}}, 1, rows) ||
            !rows)
            return false;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const auto level = [&rows](const char* f) {
                const int v = static_cast<int>(rows->FieldByName(f).AsInteger());
                return v >= 1 && v <= 5 ? v : 0;
            };
            TransferAccount a{core::Trim(rows->FieldByName("Smetka").AsString()), level("Sklad"),
                              level("Mat")};
            if (!a.Account.empty() && a.WarehouseLevel != 0 && a.ArticleLevel != 0 &&
                a.WarehouseLevel != a.ArticleLevel)
                out.push_back(a);
        }
    }
    const std::string inventory = core::Trim(common::GetNastr(4, 702, 800, 4));
    bool listed = inventory.empty();
    for (const TransferAccount& a : out)
        listed = listed || a.Account == inventory;
    if (!listed)
        out.push_back({inventory, 1, 2});
    return true;
}

// The receiving lines of the transfers of both arrays, grouped by the pair of warehouses and the
// article (the lots cut off with :cut), with the names; every code and date bound.
std::string TransferRowsStatement(int docType, const std::vector<TransferAccount>& accounts,
                                  common::SqlValues& values) {
    // The register row of the line's document naming the receiving person.
    const std::string register_ =
        docType == 309 ? "SELECT 1 FROM DBSys.MPreVnos P WHERE P.ArhNo1 = L.SAR1 AND P.ArhNo2 = "
                         "L.SAR2 AND P.MOL2 = :mol"
                       : "SELECT 1 FROM DBSys.Prem_Skl P WHERE P.Sar1 = L.SAR1 AND P.Sar2 = "
                         "L.SAR2 AND P.MOL2 = :mol";
    std::string lines;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const TransferAccount& a = accounts[i];
        const std::string w = std::to_string(a.WarehouseLevel),
                          m = "L.An" + std::to_string(a.ArticleLevel),
                          account = "a" + std::to_string(i);
        values.emplace_back(account, a.Account);
        for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
            if (!lines.empty())
                lines += " UNION ALL ";
            lines += "SELECT L.KorAn" + w + " AS OtSklad, L.An" + w + " AS VSklad, " + m +
                     " AS Art, L.KolDt AS Kol, L.SumDt AS Stoin FROM " + table +
                     " L WHERE L.Smetka = :" + account +
                     " AND L.NED = :ned AND L.DataSch BETWEEN :from AND :to AND (L.KolDt <> 0 OR "
                     "L.SumDt <> 0) AND (:mat = '' OR " +
                     m + " = :mat) AND (:ot = '' OR L.KorAn" + w + " = :ot) AND (:v = '' OR L.An" +
                     w + " = :v) AND (:mol = '' OR EXISTS (" + register_ + "))";
        }
    }
    // The article before its last "." when the lots are merged.
    const std::string head = "rtrim(R.Art, replace(R.Art, '.', ''))";
    const std::string article = "CASE WHEN :cut = 1 AND instr(R.Art, '.') > 0 THEN substr(" + head +
                                ", 1, length(" + head + ") - 1) ELSE R.Art END";
    return "SELECT G.OtSklad, G.VSklad, G.MatN, G.Kol, G.Stoin, COALESCE(Mt.Text_Text, '') AS "
           "MatName, COALESCE(Mt.FirstMr, '') AS Miarka, COALESCE(Mr.TextS_Text, '') AS "
           "MiarkaName, COALESCE(Mt.Gr, '') AS Gr, COALESCE(Mt.GrCh, '') AS GrCh, "
           "COALESCE(Mt.GrChCh, '') AS GrChCh, COALESCE(S1.Text_Text, '') AS OtSkladName, "
           "COALESCE(S2.Text_Text, '') AS VSkladName FROM (SELECT T.OtSklad, T.VSklad, T.MatN, "
           "SUM(T.Kol) AS Kol, SUM(T.Stoin) AS Stoin FROM (SELECT COALESCE(R.OtSklad, '') AS "
           "OtSklad, COALESCE(R.VSklad, '') AS VSklad, " +
           article + " AS MatN, R.Kol, R.Stoin FROM (" + lines +
           ") R) T GROUP BY T.OtSklad, T.VSklad, T.MatN HAVING abs(SUM(T.Kol)) >= 0.00005 OR "
           "abs(SUM(T.Stoin)) >= 0.00005) G LEFT JOIN DBKart.Mat Mt ON Mt.Id = G.MatN LEFT "
           "JOIN DBKart.Mrka Mr ON Mr.Id = Mt.FirstMr LEFT JOIN DBKart.Skld S1 ON S1.Id = "
           "G.OtSklad LEFT JOIN DBKart.Skld S2 ON S2.Id = G.VSklad ORDER BY G.OtSklad, G.VSklad, "
           "G.MatN";
}

// Start asks the kind (periodic) or the year.
enum class TransferStep {
    Start,
    Period,
    Month,
    Subject,
    FromWarehouse,
    ToWarehouse,
    Mol,
    Material,
    Valuation,
    Lots,
    Confirm,
    Done
};

bool AsksTransferLots() {
    return common::ReadBoolSetting(1, 380, 3712, 14);
}

TransferStep NextTransferStep(TransferStep s, const TransfersParams& p, bool periodic) {
    const auto lotsOrConfirm = [] {
        return AsksTransferLots() ? TransferStep::Lots : TransferStep::Confirm;
    };
    switch (s) {
    case TransferStep::Start:
        return periodic ? TransferStep::Period : TransferStep::Month;
    case TransferStep::Period:
    case TransferStep::Month:
        return TransferStep::Subject;
    case TransferStep::Subject:
        return TransferStep::FromWarehouse;
    case TransferStep::FromWarehouse:
        return TransferStep::ToWarehouse;
    case TransferStep::ToWarehouse:
        return TransferStep::Mol;
    case TransferStep::Mol:
        return p.Documents ? TransferStep::Confirm : TransferStep::Material;
    case TransferStep::Material:
        return TransferStep::Valuation;
    case TransferStep::Valuation:
        return lotsOrConfirm();
    case TransferStep::Lots:
        return TransferStep::Confirm;
    default:
        return TransferStep::Done;
    }
}

// The steps on one chain under the summary window; true when the report was confirmed.
bool AskTransfersParams(const std::string& title, bool periodic, TransfersParams& p) {
    reporting::ReportStepChain chain(title);
    int year = core::DecodeDate(p.From).year, month = core::DecodeDate(p.From).month;
    const auto answer = [&](int r, TransferStep step,
                            std::initializer_list<std::pair<std::string, std::string>> rows) {
        const TransferStep next = NextTransferStep(step, p, periodic);
        if (chain.Answer(r, next == TransferStep::Done ? -1 : static_cast<int>(next)))
            for (const auto& [caption, value] : rows)
                chain.Add(caption, value);
    };
    const auto warehouse = [&](TransferStep step, std::string& code, const char* caption,
                               const char* row) {
        const int r = reporting::AskWarehouseStep(code, true, caption);
        code = core::Trim(code);
        if (r == reporting::kStepOk && !KnownStockCode("Skld", code)) {
            ShowStockError("Няма такъв склад в картотеката!");
            return;
        }
        answer(r, step, {{row, code.empty() ? "Всички складове" : code}});
    };
    while (!chain.Done()) {
        const auto step = static_cast<TransferStep>(chain.Current());
        switch (step) {
        case TransferStep::Start: {
            if (!periodic) {
                const int r = reporting::AskYearStep(year, false);
                if (r == reporting::kStepOk && (year < 1900 || year > 9999)) {
                    ShowStockError("Невалидна година!");
                    break;
                }
                answer(r, step, {});
                break;
            }
            int choice = p.Documents ? 1 : 0;
            const int r = reporting::AskTwoOptionsStep("Вид на справката", "Подробна", "Обобщена",
                                                       choice, false);
            if (r == reporting::kStepOk)
                p.Documents = choice == 2;
            answer(r, step, {});
            break;
        }
        case TransferStep::Period: {
            const int r = reporting::AskPeriodStep(p.From, p.To, true, false, "");
            answer(r, step, {{"От ", core::DateToStr(p.From)}, {"До ", core::DateToStr(p.To)}});
            break;
        }
        case TransferStep::Month: {
            const int r = reporting::AskMonthStep(month, true);
            if (r == reporting::kStepOk && (month < 1 || month > 12)) {
                ShowStockError("Невалиден месец!");
                break;
            }
            if (r == reporting::kStepOk) {
                p.From = core::EncodeDate(year, month, 1);
                p.To = core::EncodeDate(year, month, core::DaysInMonth(year, month));
            }
            answer(r, step, {{"От ", core::DateToStr(p.From)}, {"До ", core::DateToStr(p.To)}});
            break;
        }
        case TransferStep::Subject: {
            int choice = p.Subject - 1;
            std::string text;
            const int r = reporting::AskReportSubjectStep(choice, text, true);
            if (r == reporting::kStepOk) {
                p.Subject = choice;
                p.SubjectText = text;
            }
            answer(r, step, {{"Справката е за", core::LowerCase(p.SubjectText)}});
            break;
        }
        case TransferStep::FromWarehouse:
            warehouse(step, p.FromWarehouse, "От склад №", "От склад");
            break;
        case TransferStep::ToWarehouse:
            warehouse(step, p.ToWarehouse, "В склад №", "Към склад");
            break;
        case TransferStep::Mol: {
            int choice = p.Mol.empty() ? 0 : 1;
            const int r = reporting::AskTwoOptionsStep("Филтриране по МОЛ", "Без филтриране",
                                                       "Избор на МОЛ", choice, true);
            if (r == reporting::kStepOk) {
                p.Mol.clear();
                if (choice == 2) {
                    std::string mol;
                    if (!reporting::AskMol(mol) || core::Trim(mol).empty())
                        break; // asked again
                    p.Mol = core::Trim(mol);
                }
            }
            answer(r, step, {});
            break;
        }
        case TransferStep::Material: {
            const int r = reporting::AskMaterialStep(p.Material, true, p.SubjectText);
            p.Material = core::Trim(p.Material);
            if (r == reporting::kStepOk && !KnownStockCode("Mat", p.Material)) {
                ShowStockError("Няма такъв материал в картотеката!");
                break;
            }
            answer(r, step, {});
            break;
        }
        case TransferStep::Valuation: {
            int choice = p.PriceList.empty() ? 0 : 1;
            const int r = reporting::AskTwoOptionsStep("Остойностяване по ", "Счетоводна стойност",
                                                       "По продажни цени", choice, true);
            if (r == reporting::kStepOk) {
                p.PriceList.clear();
                if (choice == 2) {
                    std::string list;
                    if (!reporting::AskPriceKind("Ценова листа", list) || core::Trim(list).empty())
                        break; // asked again
                    p.PriceList = core::Trim(list);
                }
            }
            answer(r, step, {});
            break;
        }
        case TransferStep::Lots: {
            int choice = p.WithLots ? 1 : 0;
            const int r =
                reporting::AskTwoOptionsStep("Партиди", "Без партиди", "С партиди", choice, true);
            if (r == reporting::kStepOk)
                p.WithLots = choice == 2;
            answer(r, step, {{"Партиди", p.WithLots ? "С партиди" : "Без партиди"}});
            break;
        }
        case TransferStep::Confirm: {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk) {
                chain.Answer(r, -1);
                return true;
            }
            answer(r, step, {});
            break;
        }
        case TransferStep::Done:
            return true;
        }
    }
    return false;
}

} // namespace

std::string TransfersTitle(const TransfersParams& p) {
    if (p.DocType == 309)
        return "Преместване на временен внос";
    return "Премествания на " + core::LowerCase(p.SubjectText) + " по складове";
}

std::unique_ptr<data::MemTable> BuildTransferRows(const TransfersParams& p) {
    std::vector<TransferAccount> accounts;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!TransferAccounts(p, accounts)) {
            ShowStockMessageBox(kNoData);
            return nullptr;
        }
        if (accounts.empty())
            return std::make_unique<data::MemTable>();
        common::SqlValues values{{"ned", p.DocType},
                                 {"from", TransferIsoDate(p.From)},
                                 {"to", TransferIsoDate(p.To)},
                                 {"mat", p.Material},
                                 {"ot", p.FromWarehouse},
                                 {"v", p.ToWarehouse},
                                 {"mol", p.Mol},
                                 {"cut", p.WithLots || !AsksTransferLots() ? 0 : 1}};
        const std::string sql = TransferRowsStatement(p.DocType, accounts, values);
        if (!common::ServerSqlTable(sql, values, 1, rows) || !rows) {
            ShowStockMessageBox(kNoData);
            return nullptr;
        }
        if (!p.PriceList.empty()) {
            const std::string day = core::DateToStr(p.To);
            const std::string& mask = common::CurrentSession().AmountMask;
            for (rows->First(); !rows->Eof(); rows->Next()) {
                bool promo = false;
                double discount = 0;
                const double price = common::ConnectedServer().GetPrice_Stoka(
                    day, rows->FieldByName("MatN").AsString(), p.PriceList, promo, discount, "", "",
                    "", "");
                // An article the list does not price (-1) is valued at nothing.
                const double unit = price > 0 ? price : 0;
                rows->Edit();
                rows->FieldByName("Stoin").SetAsFloat(
                    common::RoundUpByMask(mask, unit * rows->FieldByName("Kol").AsFloat()));
                rows->Post();
            }
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    rows->First();
    return rows;
}

std::unique_ptr<data::MemTable> BuildTransferDocuments(const TransfersParams& p) {
    // The value of a document: its receiving lines in both arrays.
    std::string value;
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        if (!value.empty())
            value += " + ";
        value += std::string("(SELECT COALESCE(SUM(L.SumDt), 0) FROM ") + table +
                 " L WHERE L.Godina = MPR.Year AND L.Mesec = MPR.Month AND L.SAR1 = MPR.Sar1 AND "
                 "L.SAR2 = MPR.Sar2 AND L.NED = :ned AND L.KolDt <> 0)";
    }
    const std::string sql =
        "SELECT MPR.Data, MPR.NoIsk, MPR.Otskl AS OtSkl, COALESCE(OtS.Text_Text, '') AS "
        "OtSklName, MPR.ToSkl, COALESCE(ToS.Text_Text, '') AS ToSklName, MPR.SumKol, " +
        value +
        " AS SumST FROM DBSys.Prem_Skl MPR LEFT JOIN DBKart.Skld OtS ON OtS.Id = MPR.Otskl LEFT "
        "JOIN DBKart.Skld ToS ON ToS.Id = MPR.ToSkl WHERE MPR.Data IS NOT NULL AND MPR.Data "
        "BETWEEN :from AND :to AND (:ot = '' OR MPR.Otskl = :ot) AND (:v = '' OR MPR.ToSkl = "
        ":v) ORDER BY MPR.Data, MPR.NoIsk";
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ServerSqlTable(sql,
                                    {{"ned", p.DocType},
                                     {"from", TransferIsoDate(p.From)},
                                     {"to", TransferIsoDate(p.To)},
                                     {"ot", p.FromWarehouse},
                                     {"v", p.ToWarehouse}},
                                    1, rows) ||
            !rows) {
            ShowStockMessageBox(kNoData);
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    rows->First();
    return rows;
}

ui::Owned<TfmMovement> MakeTransfersLayout(const std::string& title, const TransfersParams& p,
                                           const data::MemTable& rows) {
    auto f = ui::MakeForm<TfmMovement>();
    f->RepCDS.CopyDataSet(rows, true);
    f->RepCDS.First();
    ApplyStockMasks(*f);
    f->QRLabel1.SetCaption(TransfersTitle(p));
    f->PathL.SetCaption("(3-312) №" + title);
    f->PeriodL.SetCaption("От " + core::DateToStr(p.From) + " до " + core::DateToStr(p.To));
    if (!p.Mol.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "MOL", "Text_Text", p.Mol, name, true);
        f->MOLFilt.SetCaption("За МОЛ: " + p.Mol + " - " + name);
        f->MOLFilt.SetEnabled(true);
    }
    return f;
}

ui::Owned<TPrnMoveSkl_Frm> MakeTransferDocumentsLayout(const std::string& title,
                                                       const TransfersParams& p,
                                                       const data::MemTable& rows) {
    auto f = ui::MakeForm<TPrnMoveSkl_Frm>();
    ApplyStockMasks(*f);
    f->Arh.SetCaption("(3-312)" + title);
    f->Per.SetCaption("от " + core::DateToStr(p.From) + "г. до " + core::DateToStr(p.To) + "г.");
    f->RepCDS.CopyDataSet(rows, true);
    f->RepCDS.First();
    return f;
}

void BuildWarehouseTransfers(const std::string& title, const TransfersParams& p) {
    if (p.Documents) {
        const auto rows = BuildTransferDocuments(p);
        if (!rows)
            return;
        if (rows->IsEmpty()) {
            ShowStockMessageBox(kNoData);
            return;
        }
        auto f = MakeTransferDocumentsLayout(title, p, *rows);
        PreviewStockReport(f->QuickRep1, title);
        return;
    }
    const std::string text = TransfersTitle(p);
    ui::ShowProgress("Създаване на справка - " + core::UpperCase(text), 4);
    const auto rows = BuildTransferRows(p);
    ui::CloseProgress();
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        ShowStockMessageBox(kNoReportData);
        return;
    }
    auto f = MakeTransfersLayout(title, p, *rows);
    PreviewStockReport(f->QuickRep1, core::UpperCase(text));
}

void ReportWarehouseTransfers(const std::string& Title, int DocType, bool Periodic) {
    TransfersParams p;
    p.DocType = DocType == 309 ? 309 : 301;
    const auto& s = common::CurrentSession();
    p.From = p.To = core::Date();
    if (!Periodic && s.WorkYear > 0 && s.WorkMonth >= 1 && s.WorkMonth <= 12)
        p.From = p.To = core::EncodeDate(s.WorkYear, s.WorkMonth, 1);
    if (!AskTransfersParams(Title, Periodic, p))
        return;
    BuildWarehouseTransfers(Title, p);
}

} // namespace stock
