// The cash book of account 501: the opening from the month before and the month's lines before
// the day, the day's lines of both arrays read with every value bound, and the work table KasKn.
#include "cash/AccountCashBook.h"

#include <memory>
#include <vector>

#include "cash/TKasKnRF.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"

namespace cash {

namespace {

// Builds a one-day cash book for account 501 and previews it. AskCashBook collects the account
// path and the day and hands them to BuildCashBook. There the opening is the previous month's
// balance plus the debits less the credits of the month's earlier days. The day's own lines are
// then read from both arrays into an in-memory table while receipts and payments are totalled.
// That table is written out as KasKn and also fills the preview form, so the opening, the lines
// and the totals must be complete before the form is made.
constexpr int kNumberWidth = 20;

void AccountBookMessage(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

// The number right-aligned in 20 characters; a longer one as it is.
std::string PaddedNumber(const std::string& ndoc) {
    const int length = core::Length(ndoc);
    // "1234" gets 16 spaces in front. The length test also keeps the space count from going
    // negative, which the string constructor would take as a huge size.
    return length >= kNumberWidth ? ndoc : std::string(kNumberWidth - length, ' ') + ndoc;
}

// The fields stand in the order in which BuildCashBook lists its values for AppendRecord; a field
// added or moved here must be added or moved there too.
void MakeKasKn(data::MemTable& t) {
    t.AddFieldDef("MDS_Text", data::FieldType::String, 100);
    t.AddFieldDef("NDoc", data::FieldType::String, 40);
    t.AddFieldDef("Data", data::FieldType::Date);
    t.AddFieldDef("StopText", data::FieldType::String, 510);
    t.AddFieldDef("Prihod", data::FieldType::Float);
    t.AddFieldDef("Razhod", data::FieldType::Float);
    t.AddFieldDef("Smetka", data::FieldType::String, 200);
    t.AddFieldDef("KWidDoc", data::FieldType::Integer);
    t.CreateDataSet();
}

// A missing column and a null both read as an empty string, so the texts of a line can be joined
// without further tests.
std::string LineText(data::MemTable& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// Null counts as 0. The opening needs this: SUM over no rows still returns one row, with nulls in
// it.
double LineNumber(data::MemTable& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

} // namespace

// Cancelling the account, the date or the confirmation ends the request before anything is built.
// The summary is filled along the way with what was chosen.
void AskCashBook() {
    common::ReportSummary summary("Касова книга");
    std::string account;
    reporting::Analytics an{};
    int levels = 0;
    if (!reporting::AskAccountAnalytics("Касова книга за:", account, an, levels))
        return;
    account = core::Trim(account);
    summary.Add("Сметка", account);
    std::string path = account;
    // Only the first analytic level is used: code 7 gives the path "501/7", an empty one plain
    // "501".
    const std::string code = core::Trim(an[0]);
    if (!code.empty()) {
        summary.Add("За АН.НИВО1 =", code);
        path += "/" + code;
    }
    core::DateTime date = core::Date();
    if (!reporting::AskDate(date))
        return;
    summary.Add("за дата", core::DateToStr(date));
    if (!reporting::ConfirmReportCreation())
        return;
    BuildCashBook(path, date);
}

bool BuildCashBook(const std::string& AccountPath, core::DateTime Date) {
    // Eight steps: the path, the opening, its two sums and the four row reads; the window closes
    // before any message and before the preview.
    ui::ShowProgress("Изготвя се КАСОВА КНИГА ", 8);
    // Positions count from 1 and 0 means no slash. In "501/7" the slash is at 4, so the account is
    // the first 3 characters and the code starts at 5.
    const int slash = core::Pos("/", AccountPath);
    const std::string account =
        core::Trim(slash > 0 ? core::Copy(AccountPath, 1, slash - 1) : AccountPath);
    if (account != "501") {
        ui::CloseProgress();
        AccountBookMessage("Справка КАСОВА КНИГА може да се иска само за 501 сметка.", ui::mtError);
        return false;
    }
    std::string code;
    if (slash > 0) {
        code = core::CopyFrom(AccountPath, slash + 1);
        // A second slash means a second level: "501/7/2" leaves "7/2" here and is refused. "501/"
        // leaves an empty code and gives the book of the whole account.
        if (core::Pos("/", code) > 0) {
            ui::CloseProgress();
            AccountBookMessage("Не може да се иска касова книга за повече от две нива или е "
                               "въведен некоректен израз за сметка.",
                               ui::mtError);
            return false;
        }
        code = core::Trim(code);
    }
    ui::StepProgress(8, 1);
    const core::DateParts p = core::DecodeDate(Date);
    // Rebuilt from the trimmed parts, so "501/ 7" asks for the same balance as "501/7".
    const std::string path = code.empty() ? account : account + "/" + code;
    // For 15 March this takes the balance for month 2; the sums below add 1 to 14 March, and the
    // lines of the 15th are listed. No day is counted twice.
    double opening = ledger::AccountBalanceForMonth(path, p.year, p.month - 1, false, false, false);
    ui::StepProgress(8, 1);

    // The same bound condition over each array: account, year, month, the level-1 code.
    common::SqlValues values = {
        {"s", account}, {"y", p.year}, {"m", p.month}, {"d", core::ToIsoDate(Date)}};
    // The same text serves the plain sums and the joined line query, so its column names carry no
    // alias and must stay unambiguous in both.
    std::string where = " WHERE Smetka = :s AND Godina = :y AND Mesec = :m";
    if (!code.empty()) {
        where += " AND AN1 = :a";
        // Bound only together with the condition that uses it.
        values.push_back({"a", code});
    }
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        ui::StepProgress(8, 1);
        std::unique_ptr<data::MemTable> sums;
        // DataSch is compared with "less than", which leaves the day itself to the line queries.
        // An array that gives no result adds nothing to the opening.
        if (!common::ServerSqlTable("SELECT SUM(SumDt) AS Prihod, SUM(SumKt) AS Razhod FROM " +
                                        std::string(table) + where + " AND DataSch < :d",
                                    values, 1, sums) ||
            !sums)
            continue;
        sums->Open();
        sums->First();
        if (!sums->Eof())
            opening += LineNumber(*sums, "Prihod") - LineNumber(*sums, "Razhod");
    }
    // The opening is shown on one side only: 120 is a receipt balance of 120, while -120 becomes a
    // payment balance of 120 with a warning, and the book is still built.
    double saldoPrihod = opening, saldoRazhod = 0;
    if (opening < 0) {
        ui::CloseProgress();
        AccountBookMessage("Касата е с отрицателно салдо?!?", ui::mtWarning);
        saldoRazhod = -opening;
        saldoPrihod = 0;
    }

    data::MemTable kasKn;
    MakeKasKn(kasKn);
    double prihod = 0, razhod = 0;
    // Receipts are the lines with a debit, payments every other line, so that each line is
    // listed once.
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"}) {
        for (const char* side : {" AND SumDt <> 0", " AND SumDt = 0"}) {
            ui::StepProgress(8, 1);
            std::unique_ptr<data::MemTable> lines;
            // The left join keeps a line whose document kind is not in the catalogue; its kind
            // text is then empty. The ordering holds within one query, so the book runs as
            // receipts then payments of the first array, then the same for the second.
            if (!common::ServerSqlTable(
                    "SELECT DISTINCT L.Smetka, L.AN1, L.Godina, L.Mesec, L.\"No\", L.KWidDoc, "
                    "L.DataSch, L.DataDoc, L.StopOp, L.TextSt, L.SumDt, L.SumKt, L.KorSm, "
                    "L.KorAN1, L.KorAN2, L.KorAN3, L.KorAN4, L.KorAN5, L.NDoc, M.MD_Text AS "
                    "MDS_Text FROM " +
                        std::string(table) + " L LEFT JOIN DBKart.MD M ON M.MD_id = L.KWidDoc" +
                        where + side + " AND DataSch = :d ORDER BY L.KWidDoc, L.NDoc",
                    values, 1, lines) ||
                !lines)
                continue;
            lines->Open();
            for (lines->First(); !lines->Eof(); lines->Next()) {
                const double dt = LineNumber(*lines, "SumDt"), kt = LineNumber(*lines, "SumKt");
                // The debit decides the side: debit 50 adds 50 to the receipts, debit 0 with
                // credit 30 adds 30 to the payments. It matches the split made by the two queries.
                const bool receipt = dt != 0;
                (receipt ? prihod : razhod) += receipt ? dt : kt;
                std::string stop = LineText(*lines, "StopOp");
                if (!core::Trim(LineText(*lines, "TextSt")).empty())
                    stop += " - " + LineText(*lines, "TextSt");
                // Empty levels keep their slashes, so 702 with only the first level 1 reads
                // "702/1////" and a level's place stays recognisable.
                std::string correspondent = LineText(*lines, "KorSm");
                for (const char* level : {"KorAN1", "KorAN2", "KorAN3", "KorAN4", "KorAN5"})
                    correspondent += "/" + LineText(*lines, level);
                // A document date that cannot be read as ISO text is stored as null rather than
                // dropping the line.
                const auto day = core::FromIso(LineText(*lines, "DataDoc"));
                kasKn.AppendRecord({LineText(*lines, "MDS_Text"),
                                    PaddedNumber(LineText(*lines, "NDoc")),
                                    day ? data::Value(*day) : data::Value(), stop,
                                    receipt ? dt : 0.0, receipt ? 0.0 : kt, correspondent,
                                    static_cast<int>(LineNumber(*lines, "KWidDoc"))});
            }
        }
    }
    // KasKn stays the session's work table of the book.
    std::unique_ptr<data::Table> work;
    data::CreateTableFromClientDataSet(common::WorkSession(), work, "KasKn", kasKn, false, "", true,
                                       false);

    ui::CloseProgress();
    auto f = ui::MakeOwned<TKasKnRF>();
    f->KasKnTb.CopyDataSet(kasKn, true);
    f->KasKnTb.First();
    // The opening and the day's totals are passed separately; no closing balance is worked out
    // here.
    f->SetFigures(saldoPrihod, saldoRazhod, prihod, razhod);
    f->MesGodL.SetCaption(core::DateToStr(Date));
    if (!code.empty()) {
        std::string name;
        common::GetAnalyticText(account, 1, code, 0, "", name);
        f->KasierL.SetCaption("Касиер: " + code + "-" + name);
    }
    // A day without lines shows a message instead of the preview and still returns true, since
    // false stands for a refused path.
    if (f->KasKnTb.IsEmpty())
        ui::ShowMessageDialog("Няма  данни", ui::mtInformation, "PELVA '98", {ui::mbOK});
    else
        f->KasKnQR.Preview();
    return true;
}

} // namespace cash
