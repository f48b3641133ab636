// The sales export to Ajur, the expense turnover file and the sales register's repair pass:
// their questions on the workstation, the files built by the server or from its rows.
#include "reports/trade/exports/TextExports.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/CodePages.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace text_exports {

// Serves three tasks that share the dialogs and the error box. The sales export lets the server
// build the file and only stores the stream it returns; the register pass asks for consent, starts
// one server call and shows its outcome. The expense export does the most here: a step chain
// collects year, month and accounts, the accounts are checked against the chart, SQL sums the
// turnovers, and ExpenseTurnoverLines formats them for a Windows-1251 file. An empty account list
// after the chain means that the user gave up.
constexpr const char* kCaption = "PELVA '98";
// Each account becomes a bound parameter of its own, so this also limits the query to a0 to a49.
constexpr std::size_t kMaxAccounts = 50;
constexpr int kMaxAccountLength = 20; // MS.Ms_id

bool AskTextFile(std::string& fileName) {
    ui::SaveFileRequest request;
    request.Title = "Запис на справката";
    request.Filter = "Text files (*.txt)|*.TXT";
    request.DefaultExt = "txt";
    request.FileName = fileName;
    if (!ui::SaveFileDialog(request))
        return false;
    fileName = request.FileName;
    return true;
}

void ShowError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kCaption, {ui::mbOK});
}

// Writes the bytes as they are, so the caller converts the code page first. The stream is closed
// before the test, so that an error at the final flush is noticed too.
bool WriteFileBytes(const std::string& fileName, const std::string& bytes) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        ShowError("Файлът " + fileName + " не може да бъде записан!");
        return false;
    }
    return true;
}

// The first account of the list that is not in the chart; empty when all are.
std::string MissingAccount(const std::vector<std::string>& accounts) {
    // One query per account, stopping at the first that fails. An account that is too long is
    // reported as missing without asking the server.
    for (const std::string& a : accounts) {
        // Declared inside the loop, so the value found for one account cannot pass for the next.
        std::string found;
        if (core::Length(a) > kMaxAccountLength ||
            !common::ServerSqlFields("SELECT Ms_id FROM DBPelva.MS WHERE Ms_id = :a", {{"a", a}},
                                     "Ms_id", found) ||
            found.empty())
            return a;
    }
    return {};
}

// Debit and credit of the month per account and first two analytics, both arrays summed.
std::vector<ExpenseTurnover> MonthTurnovers(int year, int month,
                                            const std::vector<std::string>& accounts) {
    common::SqlValues values;
    std::string in;
    // The placeholder and its value are made in the same pass and share the name: two accounts
    // give ":a0, :a1" with the values a0 and a1. The list must not be empty, as IN () is not valid
    // SQL.
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string name = "a" + std::to_string(i);
        in += (i ? ", :" : ":") + name;
        values.push_back({name, data::Value(accounts[i])});
    }
    // Both days belong to the period: February 2024 gives 2024-02-01 and 2024-02-29.
    values.push_back({"d1", data::Value(core::ToIsoDate(core::EncodeDate(year, month, 1)))});
    values.push_back({"d2", data::Value(core::ToIsoDate(
                                core::EncodeDate(year, month, core::DaysInMonth(year, month))))});
    // Each table is summed by itself and the outer query adds the two results, because the same
    // account and analytics can occur in both: a debit of 100 in one and 40 in the other gives one
    // row with 140.
    std::string inner;
    for (const char* table : {"DBSysA.S_MST_A", "DBSysD.S_MST_D"})
        inner += std::string(inner.empty() ? "" : " UNION ALL ") +
                 "SELECT Smetka, An1, An2, SUM(SumDt) AS Dt, SUM(SumKt) AS Kt FROM " + table +
                 " WHERE Smetka IN (" + in +
                 ") AND DataSch >= :d1 AND DataSch <= :d2 AND BelK = 0 GROUP BY Smetka, An1, An2";
    const std::string sql = "SELECT Smetka, An1, An2, SUM(Dt) AS DtNach, SUM(Kt) AS KtNach FROM (" +
                            inner + ") GROUP BY Smetka, An1, An2 ORDER BY Smetka, An1, An2";
    std::unique_ptr<data::MemTable> rows;
    // A failed read is thrown, so the caller can tell it from a month without turnovers, which
    // returns an empty vector.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Неуспешно четене на оборотите!");
    std::vector<ExpenseTurnover> out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        ExpenseTurnover t;
        t.Account = rows->FieldByName("Smetka").AsString();
        t.An1 = rows->FieldByName("An1").AsString();
        t.An2 = rows->FieldByName("An2").AsString();
        t.Debit = rows->FieldByName("DtNach").AsFloat();
        t.Credit = rows->FieldByName("KtNach").AsFloat();
        out.push_back(std::move(t));
    }
    return out;
}

// Step numbers for the chain, in the order of the questions.
enum ExpenseStep { kExYear, kExMonth, kExAccounts };

} // namespace text_exports

std::vector<std::string> SplitAccountList(const std::string& list) {
    using namespace text_exports;
    std::vector<std::string> accounts;
    // Only detects repeats; the vector keeps the accounts in the order typed, which the set would
    // lose. "611, 612,,611" gives 611 and 612.
    std::set<std::string> seen;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string a = core::Trim(list.substr(start, end - start));
        if (!a.empty() && seen.insert(a).second)
            accounts.push_back(a);
        start = end + 1;
    }
    return accounts;
}

std::string ExpenseTurnoverLines(int Year, int Month, const std::vector<ExpenseTurnover>& Rows,
                                 const std::string& AmountMask) {
    using namespace text_exports;
    // The month is padded to two digits: month 3 of 2024 gives "03/2024".
    std::string period = std::to_string(Month);
    if (period.size() < 2)
        period = "0" + period;
    period += "/" + std::to_string(Year);
    std::string text;
    for (const ExpenseTurnover& r : Rows) {
        // Debit less credit, so a surplus of credit comes out negative: 40 against 100 gives -60.
        // Rows that balance are left out, and the text can be empty even when there are rows.
        const double net = r.Debit - r.Credit;
        if (common::IsZeroFloat(net))
            continue;
        // Rounded by the caller's amount mask while still a number; only then is the decimal dot
        // changed to a comma.
        std::string amount = core::DotFloatToStr(common::RoundUpByMask(AmountMask, net));
        for (char& c : amount)
            if (c == '.')
                c = ',';
        text += period + ";" + r.Account + ";" + r.An1 + ";" + r.An2 + ";" + amount + "\r\n";
    }
    return text;
}

void ExportSalesToAjurText() {
    using namespace text_exports;
    const core::DateTime today = core::DateOf(core::Now());
    core::DateTime from = today, to = today;
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    // Zero stands for no filter. Cancelling one of these two questions falls back to it and the
    // export goes on; only the period and the file name can stop it.
    int counter = 0, correspondence = 0;
    if (!reporting::AskTwoOptions("Филтър ", "Всички", "Само брояч 1", counter))
        counter = 0;
    if (!reporting::AskTwoOptions("Филтър коерспонденции", "Всички", "Без 70x/30x", correspondence))
        correspondence = 0;
    std::string fileName;
    if (!AskTextFile(fileName))
        return;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // When the server returns false the export ends here, before a file is touched.
        if (!common::ConnectedServer().Export_Ajur(core::DateToStr(from), core::DateToStr(to),
                                                   counter, correspondence, stream, size))
            return;
        // Success is reported only once the stream has been stored under the chosen name.
        if (data::StreamToFile(stream, fileName, false, size))
            ui::ShowMessageDialog("Експортирането на данните завърши успешно!", ui::mtInformation,
                                  kCaption, {ui::mbOK});
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

void ExportExpenseTurnovers() {
    using namespace text_exports;
    const auto& session = common::CurrentSession();
    // The session's working year and month are the presets of the first two questions.
    int year = session.WorkYear, month = session.WorkMonth;
    std::vector<std::string> accounts;
    // Kept outside the loop, so after a rejected entry the prompt shows what the user typed and it
    // can be corrected.
    std::string list = "611,612";
    reporting::ReportStepChain chain("Изход разходи");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kExYear:
            if (chain.Answer(reporting::AskYearStep(year, false), kExMonth))
                chain.Add("Година", std::to_string(year));
            break;
        case kExMonth:
            if (chain.Answer(reporting::AskMonthToStep(month, true), kExAccounts))
                chain.Add("За месец", std::to_string(month));
            break;
        case kExAccounts: {
            if (!ui::InputQuery("Въведете сметки", "Въведете сметките разделени с , ", list) ||
                core::Trim(list).empty()) {
                // A list rejected earlier may still be in accounts; it has to be emptied, since
                // the code after the loop takes a filled one as consent.
                accounts.clear();
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            accounts = SplitAccountList(list);
            // An entry of commas and blanks passes the test above but yields no account, and ends
            // the chain as well.
            if (accounts.empty()) {
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            // No Answer is given here, so the prompt returns with the same text.
            if (accounts.size() > kMaxAccounts) {
                ShowError("Въведете най-много " + std::to_string(kMaxAccounts) + " сметки!");
                break;
            }
            std::string missing;
            try {
                missing = MissingAccount(accounts);
            } catch (const ui::ScriptError&) {
                throw;
            } catch (const std::exception& e) {
                // When the check itself fails, the chain ends; only an account that is really
                // absent brings the prompt back.
                ShowError(e.what());
                accounts.clear();
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            if (!missing.empty()) {
                ShowError("Сметка " + missing + " не съществува!");
                break; // the prompt again
            }
            if (chain.Answer(reporting::kStepOk, -1))
                chain.Add("За сметка", list);
            break;
        }
        }
    }
    // Leaving at the year or month step shows as an empty account list. The ranges keep invalid
    // values away from the date functions in MonthTurnovers.
    if (accounts.empty() || year < 1900 || month < 1 || month > 12)
        return;
    std::string fileName;
    if (!AskTextFile(fileName)) {
        chain.Close();
        return;
    }
    ui::ShowProgress("Експортира данни", 3);
    ui::StepProgress(3, 1);
    std::vector<ExpenseTurnover> rows;
    try {
        rows = MonthTurnovers(year, month, accounts);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        ui::CloseProgress();
        chain.Close();
        ShowError(e.what());
        return;
    }
    ui::CloseProgress();
    chain.Close();
    // No turnovers at all: the export ends without a message and without a file.
    if (rows.empty())
        return;
    const std::string text = ExpenseTurnoverLines(year, month, rows, session.AmountMask);
    if (WriteFileBytes(fileName, common::ToAnsiCodePage(text)))
        ui::ShowMessageDialog("Експортирането на данните завърши успешно. ", ui::mtInformation,
                              kCaption, {ui::mbOK});
}

void FillSalesNedAndPayment() {
    using namespace text_exports;
    // Asked first because the call changes stored sales data; an answer other than yes leaves it
    // untouched.
    if (ui::AskYesNo("Справката ще попълни полетата НЕД и Нач. на плащане в F_Prod. Желаете ли "
                     "да продължите?") != ui::mrYes)
        return;
    ui::ShowProgress("Изготвя анализа", 1);
    std::int32_t count = 0;
    std::string msg;
    // Stays false when the call throws, so an exception and a refusal by the server share the
    // error branch below, with the reason in msg.
    bool done = false;
    try {
        done = common::ConnectedServer().SetSalesNedAndPayment(count, msg);
    } catch (const ui::ScriptError&) {
        // Closed here because a rethrow skips the closing after the try; the other handler goes on
        // to that line.
        ui::CloseProgress();
        throw;
    } catch (const std::exception& e) {
        msg = e.what();
    }
    ui::CloseProgress();
    if (!done) {
        // A failure without a text of its own still gets a general message.
        ShowError(msg.empty() ? std::string("Обработката не е извършена!") : msg);
        return;
    }
    ui::ShowMessageDialog("Обработката завърши", ui::mtInformation, kCaption, {ui::mbOK});
}

} // namespace trade
