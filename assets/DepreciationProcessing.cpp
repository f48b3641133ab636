// The monthly depreciation run on the workstation: the server computes the rows, the workstation
// shows them and resolves the posting variants of the month's entries.
#include "assets/DepreciationProcessing.h"

#include <cmath>
#include <fstream>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentRegister.h"
#include "documents/PostingVariants.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kEntryError = "Възникна грешка при  генериране на статия: ";

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

double Number(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

std::string Text(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The account and five levels of a "/" path; an empty level is "0".
struct Path {
    std::string Account;
    std::string Levels[5];
};

Path SplitPath(const std::string& path) {
    const auto parts = core::Split(path, '/');
    Path p;
    p.Account = parts.empty() ? std::string() : core::Trim(parts[0]);
    for (int i = 0; i < 5; ++i) {
        const std::string v =
            static_cast<std::size_t>(i + 1) < parts.size() ? core::Trim(parts[i + 1]) : "";
        p.Levels[i] = v.empty() ? "0" : v;
    }
    return p;
}

std::string JoinPath(const std::string& account, const std::string (&levels)[5]) {
    std::string out = account;
    for (const auto& l : levels)
        out += "/" + l;
    return out;
}

// The posting context as it was before the run, put back when it ends.
class KeptPostingContext {
public:
    KeptPostingContext() : kept_(common::CurrentPostingContext()) {}
    ~KeptPostingContext() { common::CurrentPostingContext() = kept_; }

private:
    common::PostingContext kept_;
};

void SetContext(const std::string& account, const std::string& a1, const std::string& a2,
                const std::string& a3, const std::string& a4, const std::string& a5) {
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    p.An1 = a1;
    p.An2 = a2;
    p.An3 = a3;
    p.An4 = a4;
    p.An5 = a5;
}

} // namespace

bool LoadMonthlyDepreciation(int year, int month, std::unique_ptr<data::MemTable>& rows,
                             std::string& why) {
    why.clear();
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!common::ConnectedServer().CalcAmortization(year, month, stream, size, idx))
            return false;
        std::unique_ptr<data::MemTable> table;
        if (!data::StreamToMemTable(stream, table, size, true) || !table)
            return false;
        table->First();
        rows = std::move(table);
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

bool NoAmountThisMonth(double Otch, double Mes_st, double Obsto) {
    return Otch > 0 && Mes_st == 0 && Obsto < Otch;
}

std::string AssetsToNote(data::DataSet& rows) {
    std::string out;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (NoAmountThisMonth(Number(rows, "Otch"), Number(rows, "Mes_st"),
                              Number(rows, "Obsto")) &&
            Number(rows, "Procent") > 0)
            out += core::Trim(Text(rows, "I_N")) + " - " + Text(rows, "Ime") + "\r\n";
    rows.First();
    return out;
}

std::string FirstAssetWithoutPosting(const std::vector<DepreciationRow>& rows,
                                     const std::string& amountMask) {
    for (const DepreciationRow& r : rows) {
        if (common::RoundUpByMask(amountMask, r.Mes_st) == 0)
            continue;
        for (const std::string* s :
             {&r.AmVari, &r.RazVari, &r.AmSmetka, &r.RazSmetka, &r.RazMSmetka, &r.Smetka})
            if (core::Trim(*s).empty())
                return core::Trim(r.I_N);
    }
    return "";
}

std::optional<std::vector<ledger::MonthPostingRecord>>
DepreciationRecords(const std::vector<DepreciationRow>& rows,
                    const DepreciationPostingSettings& settings, std::string& failure) {
    failure.clear();
    KeptPostingContext kept;
    std::vector<ledger::MonthPostingRecord> out;
    int n = 1;
    for (const DepreciationRow& r : rows) {
        const double amount = common::RoundUpByMask(settings.AmountMask, r.Mes_st);
        if (amount == 0)
            continue;
        const std::string inv = core::Trim(r.I_N);
        // The credit of the first entry: the depreciation account of the asset.
        SetContext(r.AmSmetka, r.Smetka, inv, r.Zveno, "0", "0");
        std::string resolved;
        common::ResolvePostingScheme(r.AmVari, resolved);
        const Path credit = SplitPath(resolved);
        if (resolved.empty()) {
            failure = kEntryError + JoinPath(r.AmSmetka, credit.Levels);
            return std::nullopt;
        }
        // The intermediate side.
        auto& p = common::CurrentPostingContext();
        p.An1 = settings.IntermediateLevel1;
        p.An2 = r.Zveno_raz;
        std::string middle;
        documents::ResolvePostingVariant(r.RazMSmetka, middle);
        const Path mid = SplitPath(middle);
        // The debit of the second entry: the expense.
        SetContext(r.AmSmetka, settings.IntermediateLevel1, r.Zveno_raz,
                   core::Trim(r.RazVari) == "614" ? inv : "0", "0", "0");
        std::string expense;
        common::ResolvePostingScheme(r.RazVari, expense);
        const Path debit = SplitPath(expense);

        ledger::MonthPostingRecord first;
        first.GroupInf = "1";
        first.NStat = n;
        first.TextInf = "От амортизации";
        first.TextGroup = "Първа статия";
        first.StopOp = "Начисляване на амортизация";
        first.SmDt = mid.Account;
        first.SmKt = r.AmSmetka;
        for (int i = 0; i < 5; ++i) {
            first.DtAn[i] = mid.Levels[i];
            first.KtAn[i] = credit.Levels[i];
        }
        first.SumDt = first.SumKt = amount;
        if (middle.empty()) {
            failure = kEntryError + JoinPath(r.AmSmetka, credit.Levels);
            return std::nullopt;
        }
        out.push_back(first);
        if (settings.SingleEntry) {
            n += 1;
            continue;
        }
        if (expense.empty()) {
            failure = kEntryError + JoinPath(r.RazSmetka, debit.Levels);
            return std::nullopt;
        }
        std::string general;
        ledger::GeneralizeAccountPath(middle, general);
        const Path back = SplitPath(general);
        ledger::MonthPostingRecord second = first;
        second.GroupInf = "2";
        second.NStat = n + 1;
        second.TextGroup = "Втора статия";
        second.SmDt = r.RazSmetka;
        second.SmKt = back.Account;
        for (int i = 0; i < 5; ++i) {
            second.DtAn[i] = debit.Levels[i];
            second.KtAn[i] = back.Levels[i];
        }
        out.push_back(second);
        n += 2;
    }
    return out;
}

bool GenerateDepreciationEntries(int Godina, int Mesec, const std::vector<DepreciationRow>& Rows) {
    const common::ClientSession& session = common::CurrentSession();
    const std::string missing = FirstAssetWithoutPosting(Rows, session.AmountMask);
    if (!missing.empty()) {
        Warn("На инвентарен номер " + missing +
             " не е зададен вариант или сметка!\n\rОбработката не може да продължи!");
        return false;
    }
    DepreciationPostingSettings settings;
    settings.SingleEntry = common::ReadBoolSetting(4, 901, 779, 1);
    settings.IntermediateLevel1 = core::Trim(common::GetNastr(4, 901, 779, 102));
    settings.AmountMask = session.AmountMask;
    if (!documents::AskMonthPostingReplacement(Godina, Mesec, kDepreciationKind))
        return false;
    std::string failure;
    ui::ShowProgress("Генериране на статиите", static_cast<int>(Rows.size()));
    const auto records = DepreciationRecords(Rows, settings, failure);
    ui::CloseProgress();
    if (!records) {
        Warn(failure);
        return false;
    }
    std::string why;
    if (!ledger::WriteMonthPosting(Godina, Mesec, kDepreciationKind, *records, why)) {
        Warn(kEntryError + why);
        return false;
    }
    ui::ShowPlainMessage("Генерирането на статиите завърши!");
    return true;
}

void ExportDepreciationRows(data::DataSet& rows, const std::string& path) {
    if (!core::LowerCase(path).ends_with(".csv")) {
        report::DataSetSheet sheet;
        report::SaveDataSetXlsx(rows, sheet, path);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw core::Error("Файлът не може да бъде записан: " + path);
    const auto quoted = [](const std::string& s) {
        if (s.find_first_of(";\"\r\n") == std::string::npos)
            return s;
        std::string q = "\"";
        for (char c : s)
            q += c == '"' ? std::string("\"\"") : std::string(1, c);
        return q + "\"";
    };
    const auto& defs = rows.FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i)
        out << (i ? ";" : "") << defs[i].Name;
    out << "\r\n";
    for (rows.First(); !rows.Eof(); rows.Next()) {
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const data::Field& f = rows.FieldByName(defs[i].Name);
            out << (i ? ";" : "") << (f.IsNull() ? std::string() : quoted(f.AsString()));
        }
        out << "\r\n";
    }
    rows.First();
    if (!out.flush())
        throw core::Error("Файлът не може да бъде записан: " + path);
}

void CalcMonthlyDepreciation() {
    if (ui::ShowMessageDialog("СТАРТ", ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) !=
        ui::mrYes)
        return;
    ui::ShowProgress("Изчислява се месечната амортизация", 3);
    std::string why;
    bool done = false;
    try {
        done = common::ConnectedServer().ConvertAssetTaxData2003(why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    ui::CloseProgress();
    if (!done) {
        Warn(why.empty() ? "Грешка при запис!" : why);
        return;
    }
    ui::ShowPlainMessage("Обработката завърши успешно!");
}

} // namespace assets
