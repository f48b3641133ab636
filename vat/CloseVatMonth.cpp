// The VAT month closing and the list of closed months.
#include "vat/CloseVatMonth.h"

#include <cmath>
#include <memory>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentKinds.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormNomFakt.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "vat/TPrnDDSSpr_Frm.h"
#include "vat/posting/VatMonthClosing.h"

namespace vat {

namespace {

namespace vc = vat_closing_rows;

// Closes a VAT month with one document that clears the sales and purchases balances against each
// other and moves the difference to the account to pay or to refund. AskCloseVatMonth gets the
// date and the confirmation, and CloseVatMonth checks, reads balances, asks and saves; the amounts
// themselves are worked out in VatClosingPostings and VatClosingRemainder, which use no dialog or
// server. ReportClosedVatPeriods is separate and lists the closed months from DBSys.DDSFINISH.
constexpr const char* kClosingText = "Приключване на ДДС";
constexpr const char* kAnalyticsLabel = "ДДС сметка за възстановяване";

// Gives the session's amount mask, or two decimals when it is empty. Display and rounding share
// it, so the user compares amounts as the code does.
std::string ClosingMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

std::string ClosingMoney(double v) {
    return core::FormatFloat(ClosingMask(), v);
}

// A month counts as closed when its row gives a non-empty Data. CloseVatMonth hands this function
// to VatClosingRefusal as a callback.
bool ClosedOnServer(int year, int month) {
    std::string res;
    return common::ServerSqlFields(
               "SELECT Data FROM DBSys.DDSFINISH WHERE God = :god AND Mes = :mes",
               {{"god", data::Value(year)}, {"mes", data::Value(month)}}, "Data", res) &&
           !res.empty();
}

bool AnyClosedOnServer() {
    std::string res;
    return common::ServerSqlFields("SELECT God FROM DBSys.DDSFINISH ORDER BY God, Mes LIMIT 1", {},
                                   "God", res) &&
           !res.empty();
}

// The analytic codes of a parameter account: asked, the account fixed, until confirmed, when the
// chart gives it levels; otherwise all "0".
VatClosingSide ClosingAnalytics(const std::string& account, core::DateTime date) {
    VatClosingSide side{account, {"0", "0", "0", "0", "0"}};
    // An account without analytic levels needs no question and keeps the five "0" codes.
    if (common::AccountLevelCount(account) < 1)
        return side;
    for (;;) {
        // The dialog gets a fresh copy of the account each time, so whatever it does to the text,
        // the side keeps the parameter account.
        std::string acc = account;
        reporting::Analytics an;
        int levels = 0;
        if (reporting::AskAccountAnalyticsEx(kAnalyticsLabel, acc, an, levels, true, date, false,
                                             true)) {
            for (int i = 0; i < 5; ++i)
                side.An[i] = core::Trim(an[i]).empty() ? "0" : core::Trim(an[i]);
            return side;
        }
    }
}

// The offset against the refund balance R of account2000, preset to R and asked again while it
// is no amount, below 0 or above R; false on Exit.
bool AskClosingOffset(const std::string& account2000, double P, double S, double R,
                      double& offset) {
    const std::string title = "Прихващане \r\r\nСалдо по " + account2000 + " = " + ClosingMoney(R);
    const std::string text = "ДДС на покупките:   " + ClosingMoney(P) +
                             "\r\nДДС на продажби:   " + ClosingMoney(std::fabs(S)) +
                             "\r\nСума за внасяне:     " + ClosingMoney(std::fabs(P + S));
    // The preset is rounded by the mask, so confirming it unchanged passes the comparison with R
    // below. The text is kept outside the loop, and after a refusal the new form shows what the
    // user typed.
    std::string entry = core::FloatToStr(common::RoundUpByMask(ClosingMask(), R));
    for (;;) {
        auto f = ui::MakeForm<reporting::TFormNomFakt>();
        f->Bevel1.SetHeight(175);
        f->Label11.SetBounds(8, 8, 200, 120);
        f->Label11.SetWordWrap(true);
        f->Label11.SetCaption(title + "\r\n" + text);
        f->NomT.SetTop(140);
        f->SetClientHeight(185);
        f->NomT.SetText(entry);
        if (f->ShowModal() != reporting::kStepOk)
            return false;
        entry = f->NomT.Text();
        const auto value = core::TryStrToFloat(core::Trim(entry));
        if (!value || *value < 0) {
            ui::ShowPlainMessage("Невалидна сума!");
            continue;
        }
        // Both amounts are rounded before comparing, so decimals of R that the mask hides cannot
        // refuse an entry equal to the amount shown.
        if (common::RoundUpByMask(ClosingMask(), R) < common::RoundUpByMask(ClosingMask(), *value))
            continue;
        // Kept as typed; VatClosingPostings rounds it by the mask when it posts it.
        offset = *value;
        return true;
    }
}

// One amount goes to both sides, with zero quantities, so the row balances.
vc::PostingWriter ClosingPostingRow(const VatClosingPosting& p) {
    vc::PostingWriter w;
    w.SetDtKSm(p.Dt.Account).SetDtKol(0).SetDtSum(p.Amount);
    w.SetDtAN1(p.Dt.An[0]).SetDtAN2(p.Dt.An[1]).SetDtAN3(p.Dt.An[2]);
    w.SetDtAN4(p.Dt.An[3]).SetDtAN5(p.Dt.An[4]);
    w.SetKtKSm(p.Kt.Account).SetKtKol(0).SetKtSum(p.Amount);
    w.SetKtAN1(p.Kt.An[0]).SetKtAN2(p.Kt.An[1]).SetKtAN3(p.Kt.An[2]);
    w.SetKtAN4(p.Kt.An[3]).SetKtAN5(p.Kt.An[4]);
    w.SetText(kClosingText);
    return w;
}

} // namespace

// S is normally a credit balance and so negative. With P = 300, S = -500 and Offset = 150: sales
// to purchases 300, sales to the account to pay 200, then the account to pay to the refund account
// 150. With P = 500 and S = -300: sales to purchases 300, then the refund account to purchases
// 200. In each posting the first account is the debit.
std::vector<VatClosingPosting> VatClosingPostings(const VatClosingBalances& b,
                                                  const VatClosingAccounts& a,
                                                  const std::string& amountMask) {
    std::vector<VatClosingPosting> out;
    if (b.S == 0 && b.P == 0)
        return out;
    // The smaller balance is what the two accounts can clear between them; the rest is left in
    // diff.
    const double first = std::fabs(b.S) < std::fabs(b.P) ? std::fabs(b.S) : std::fabs(b.P);
    out.push_back({a.Sales, a.Purchases, first});
    const double diff = b.P + b.S;
    // Tax to refund, or nothing left over. Offset plays no part here, as it reduces only tax to be
    // paid.
    if (diff >= 0) {
        out.push_back(
            {a.ToRefund, a.Purchases, common::RoundUpByMask(amountMask, std::fabs(diff))});
    } else {
        out.push_back({a.Sales, a.ToPay, std::fabs(diff)});
        if (b.Offset > 0)
            out.push_back({a.ToPay, a.ToRefund, common::RoundUpByMask(amountMask, b.Offset)});
    }
    return out;
}

// What remains on the refund account after the closing. With R = 150, Offset = 150 and P + S =
// -200 it is 0; with R = 50, no offset and P + S = 200 it is 250. Tax due does not lower it, only
// the offset does.
double VatClosingRemainder(const VatClosingBalances& b, const std::string& amountMask) {
    const double t = common::RoundUpByMask(amountMask, b.P + b.S);
    return b.R - b.Offset + (t > 0 ? t : 0);
}

// Every return before the save leaves nothing stored, so the user can leave a question and start
// again. The month comes from D, while the balances are those at D itself: a date of 15.03 closes
// March with the balances of the 15th.
void CloseVatMonth(core::DateTime D) {
    const auto parts = core::DecodeDate(D);
    const int year = parts.year, month = parts.month;
    ClosedMonths months;
    months.IsClosed = &ClosedOnServer;
    months.AnyClosed = &AnyClosedOnServer;
    // An empty text means the month may be closed; otherwise the text is the reason shown.
    if (const std::string refusal = VatClosingRefusal(months, year, month); !refusal.empty()) {
        ui::ShowPlainMessage(refusal);
        return;
    }
    std::string acc1, acc3, acc1000, acc2000;
    ledger::GetParamAccount(1, false, acc1);
    ledger::GetParamAccount(3, false, acc3);
    ledger::GetParamAccount(1000, false, acc1000);
    ledger::GetParamAccount(2000, false, acc2000);
    for (std::string* a : {&acc1, &acc3, &acc1000, &acc2000})
        *a = core::Trim(*a);
    // All four accounts are required, though a given month may not post to each of them.
    if (acc1.empty() || acc3.empty() || acc1000.empty() || acc2000.empty()) {
        ui::ShowPlainMessage("Липсва (или не пълна) настроика на модула!!! (Настройки: 4/802/881 "
                             "Настройка на системата, страница \"За ДДС и акцизи\")");
        return;
    }
    VatClosingBalances b;
    // Rounded at once, so the tests for zero here and in VatClosingPostings work on amounts as the
    // mask shows them.
    b.S = common::RoundUpByMask(ClosingMask(), ledger::GetAccountValueAtDate(acc1, false, D));
    b.P = common::RoundUpByMask(ClosingMask(), ledger::GetAccountValueAtDate(acc3, false, D));
    // Only a message: the closing goes on, and the document saved has its head and no postings.
    if (b.S == 0 && b.P == 0)
        ui::ShowPlainMessage("Няма салада за приключване!!!");
    b.R = ledger::GetAccountValueAtDate(acc2000, false, D);
    const double t = common::RoundUpByMask(ClosingMask(), b.P + b.S);
    // An offset makes sense only when tax is due and the refund account has a balance to cover it.
    // Leaving the dialog ends the closing.
    if (t < 0 && b.R > 0 && !AskClosingOffset(acc2000, b.P, b.S, b.R, b.Offset))
        return;
    const VatClosingSide zeros{"", {"0", "0", "0", "0", "0"}};
    // All sides start with "0" codes. Sales and Purchases keep them; only the other two accounts
    // may get codes from the user.
    VatClosingAccounts a{zeros, zeros, zeros, zeros};
    a.Sales.Account = acc1;
    a.Purchases.Account = acc3;
    a.ToPay.Account = acc1000;
    a.ToRefund.Account = acc2000;
    // Nothing is posted when both balances are zero, so nothing is asked.
    if (b.S != 0 || b.P != 0) {
        // The refund account serves both a refund and an offset, so it is asked in either case;
        // the account to pay only when tax is due.
        a.ToRefund = ClosingAnalytics(acc2000, D);
        if (b.P + b.S < 0)
            a.ToPay = ClosingAnalytics(acc1000, D);
    }

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    const std::string date = core::FormatDateTime("dd.mm.yyyy", D);
    vc::HeadWriter head;
    head.SetDataSch(date).SetKStopOp("999").SetStopOp("Приключване на ДДС ").SetKWidDoc("999");
    head.SetNDoc(core::FormatDateTime("mmyyyy", D)).SetDataDoc(date);
    // Sales are written without their sign, while the purchases keep theirs.
    head.SetMes(month).SetGod(year).SetPokupki(b.P).SetProdajbi(std::fabs(b.S));
    head.SetPrSum(b.Offset).SetOstSum(VatClosingRemainder(b, ClosingMask())).SetSL4538(b.R);
    // The head takes number 1 and the postings continue from 2, in the order VatClosingPostings
    // returns them.
    std::int64_t no = 1;
    records->AppendRecord({data::Value(no), data::Value(head.TipRec()), data::Value(head.Sud())});
    for (const auto& p : VatClosingPostings(b, a, ClosingMask())) {
        const vc::PostingWriter w = ClosingPostingRow(p);
        records->AppendRecord({data::Value(++no), data::Value(w.TipRec()), data::Value(w.Sud())});
    }
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo,
                                          kVatClosingNed, size, sar1, sar2, 0, core::DateTime(), 0,
                                          0, nullptr, 0, false, 0, core::DateTime()))
        return; // the refusal was shown
    // The archive numbers sar1 and sar2 are set by the save, so this step must follow it.
    documents::AfterDocumentSaved(true, "", "", D, kVatClosingNed, sar1, sar2, "");
}

// Stops without a message of its own at a cancelled date, an unreadable one, or a refused
// confirmation.
void AskCloseVatMonth() {
    std::string dateText;
    if (!reporting::AskAccountingDate(dateText, kVatClosingNed))
        return;
    const auto date = core::TryStrToDate(core::Trim(dateText));
    if (!date)
        return;
    if (!reporting::AskConfirmation("Приключване на ДДС " + core::FormatDateTime("mm.yyyy", *date) +
                                    " г."))
        return;
    CloseVatMonth(*date);
}

void ReportClosedVatPeriods(const std::string& caption) {
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ui::ShowPlainMessage("Фирмата не е регистрирана по ДДС!");
        return;
    }
    core::DateTime from{}, to{};
    if (reporting::AskPeriodStep(from, to, false, false, "") != reporting::kStepOk)
        return;
    std::unique_ptr<data::MemTable> rows;
    // The period is compared with the row's Data, both ends included, not with its God and Mes,
    // which only order the list.
    if (!common::ServerSqlTable(
            "SELECT * FROM DBSys.DDSFINISH WHERE Data BETWEEN :d1 AND :d2 "
            "ORDER BY God, Mes",
            {{"d1", data::Value(core::ToIsoDate(from))}, {"d2", data::Value(core::ToIsoDate(to))}},
            1, rows) ||
        !rows) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    // A query that fails and one that finds no rows are reported with different texts.
    if (rows->IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    auto prn = ui::MakeForm<TPrnDDSSpr_Frm>();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const data::Field& data = rows->FieldByName("Data");
        // The column may arrive as a date or as ISO text, and both are turned into a date. A null
        // leaves the cell empty.
        std::optional<core::DateTime> day;
        if (!data.IsNull())
            day = data.DataType() == data::FieldType::Date ||
                          data.DataType() == data::FieldType::DateTime
                      ? std::optional<core::DateTime>(data.AsDateTime())
                      : core::FromIso(data.AsString());
        // Values are given by position, so they must stay in the order of the form's QR columns.
        prn->QR.AppendRecord({day ? data::Value(*day) : data::Value(),
                              data::Value(rows->FieldByName("NDoc").AsString()),
                              data::Value(rows->FieldByName("Pokupki").AsFloat()),
                              data::Value(rows->FieldByName("Prodajbi").AsFloat()),
                              data::Value(rows->FieldByName("SL4538").AsFloat()),
                              data::Value(rows->FieldByName("PrSum").AsFloat()),
                              data::Value(rows->FieldByName("OSTSUM").AsFloat())});
    }
    // Cuts the caption after its first dot: "2.Name" gives the title "Name", while the path below
    // keeps it whole as "3.308.2.Name". A caption without a dot is used unchanged.
    const auto dot = caption.find('.');
    prn->Title.SetCaption(dot == std::string::npos ? caption : caption.substr(dot + 1));
    prn->Period.SetCaption("За периода " + core::FormatDateTime("dd.mm.yyyy", from) + " - " +
                           core::FormatDateTime("dd.mm.yyyy", to));
    prn->PathL.SetCaption("3.308." + caption);
    // The handler must be set before Preview is called. It holds its own copy of the title, so it
    // does not depend on the label.
    prn->R833.OnPreview = [title = prn->Title.Caption()](report::Report& r) {
        reporting::ShowPreviewModal(r, title);
    };
    prn->R833.Preview();
}

} // namespace vat
