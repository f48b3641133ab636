// The steps, build and layout of the movement of goods by settlements.
#include "contracts/reports/SettlementMovementReport.h"

#include <exception>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TDvijMatRF.h"
#include "reports/stock/posting/MaterialMovementOperation.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

// The blank first entry lets the filter value index the table directly: 1 gives "Всички" and 3
// gives "Без нулеви салда".
constexpr const char* kSettlementBalanceFilters[] = {"", "Всички", "Без стари нулеви салда",
                                                     "Без нулеви салда"};
// Indexed by the kind answered less one, so the order here must match the order of the choices in
// the kind step: kind 2 takes 205.
constexpr int kSettlementCustomerCodes[] = {200, 205, 210}; // materials, goods, finished products

// The operation code alone decides the side of the report. Any code other than 20 is treated as a
// customer one, so a fourth customer code would need no change here.
bool SettlementForSuppliers(const SettlementMovementParams& p) {
    return p.OpCode == kSupplierSettlementCode;
}

std::string SettlementTitle(bool suppliers) {
    return std::string("Движение на ") +
           (suppliers ? "стоки по разчети с доставчици" : "стоки по разчети с клиенти");
}

// "Няма  данни за " + the month's long name with its first letter capital, the year, " година".
std::string SettlementNoMovement(int year, int month) {
    // LongMonthNames is indexed from 0, so month 3 reads names[2]. A month outside 1 to 12 leaves
    // the name empty instead of reading past the table, and the message then carries the year
    // alone.
    const auto& names = core::ProcessFormatSettings().LongMonthNames;
    const std::string name = month >= 1 && month <= 12 ? names[month - 1] : std::string();
    return "Няма  данни за " + core::UpperCase(core::Copy(name, 1, 1)) + core::CopyFrom(name, 2) +
           " " + std::to_string(year) + " година";
}

// The values are the positions handed to the chain as the next step. kSmKind is visited for
// customers alone, and kSmConfirm has no case of its own: it lands in the default branch of the
// switch.
enum SettlementStep { kSmYear, kSmMonth, kSmKind, kSmPartner, kSmFilter, kSmConfirm };

// The steps of both reports on one chain; true when the report was confirmed.
bool AskSettlementSteps(bool suppliers, SettlementMovementParams& p) {
    // The steps start from the work year and month of the session. For customers the code is
    // preset to materials (200) until the kind step replaces it.
    const auto& s = common::CurrentSession();
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    p.OpCode = suppliers ? kSupplierSettlementCode : kSettlementCustomerCodes[0];
    reporting::ReportStepChain chain(SettlementTitle(suppliers));
    int kind = 1;
    // Each pass runs the dialog of the current step and lets the chain decide where to go next, so
    // stepping back simply asks an earlier step again with the values already in p.
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kSmYear: {
            const int r = reporting::AskYearStep(p.Year, false);
            // The range is checked for a confirmed answer alone, so that backing out with a bad
            // year still reaches the chain. The break skips the chain's Answer, which leaves the
            // current step as it is: after 1850 the message appears and the year is asked again.
            if (r == reporting::kStepOk && (p.Year < 1900 || p.Year > 9999)) {
                stock::ShowStockError("Невалидна година!");
                break;
            }
            if (chain.Answer(r, kSmMonth))
                chain.Add("Година", std::to_string(p.Year));
            break;
        }
        case kSmMonth: {
            const int r = reporting::AskMonthStep(p.Month, true);
            if (r == reporting::kStepOk && (p.Month < 1 || p.Month > 12)) {
                stock::ShowStockError("Невалиден месец!");
                break;
            }
            // Suppliers have one operation code and go straight to the partner, while customers
            // first choose the kind of goods.
            if (chain.Answer(r, suppliers ? kSmPartner : kSmKind))
                chain.Add("Месец", std::to_string(p.Month));
            break;
        }
        case kSmKind: {
            std::string text;
            // The answer is counted from 1. A confirmed value outside 1 to 3 falls back to 1,
            // because kind - 1 indexes the code table below.
            const int r = reporting::AskMatOrGoodsStep(kind, text, true);
            if (r == reporting::kStepOk && (kind < 1 || kind > 3))
                kind = 1;
            if (chain.Answer(r, kSmPartner)) {
                p.OpCode = kSettlementCustomerCodes[kind - 1];
                chain.Add("Справката е за", text);
            }
            break;
        }
        case kSmPartner: {
            // One field serves both reports: it holds a supplier number for suppliers and a
            // warehouse number for customers.
            int r = 0;
            if (suppliers)
                r = reporting::AskContragentStep("N Доставчик", p.Partner, true, "", false);
            else
                r = reporting::AskWarehouseStep(p.Partner, true, "N склад");
            // Trimming comes before the emptiness test below, so an entry of blanks counts as no
            // number and the report covers all partners.
            p.Partner = core::Trim(p.Partner);
            if (chain.Answer(r, kSmFilter)) {
                chain.Add(suppliers ? "N Доставчик" : "N склад", p.Partner);
                chain.Add(suppliers ? "Доставчик" : "Клиент", !p.Partner.empty() ? p.Partner
                                                              : suppliers
                                                                  ? "Общо за всички доставчици"
                                                                  : "Общо за всички клиенти");
            }
            break;
        }
        case kSmFilter: {
            // The dialog takes its preset from 0 but answers from 1. A stored filter of 2 is
            // passed in as 1 and, if left alone, comes back as 2, so the value is converted on the
            // way in and stored unshifted on the way out.
            int filter = p.BalanceFilter - 1; // preset from 0, answer from 1
            const int r = reporting::AskBalanceFilterStep(filter, true);
            // Without a confirmed answer the earlier filter stays. A confirmed one outside 1 to 3
            // becomes 1, which keeps the index into the filter names within the table.
            if (r == reporting::kStepOk)
                p.BalanceFilter = filter >= 1 && filter <= 3 ? filter : 1;
            if (chain.Answer(r, kSmConfirm))
                chain.Add("Ограничение", kSettlementBalanceFilters[p.BalanceFilter]);
            break;
        }
        // The confirmation is the last step, so -1 stands in place of a next one. A refusal leaves
        // the loop to carry on from wherever the chain now points.
        default: {
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                return true;
            }
            break;
        }
        }
    }
    // The chain ended without a confirmation, and the callers then build nothing.
    return false;
}

} // namespace

// The caller owns the returned form and must keep it for as long as its report is in use.
ui::Owned<stock::TDvijMatRF> MakeSettlementMovementLayout(const SettlementMovementParams& p,
                                                          const data::MemTable& rows) {
    auto f = ui::MakeForm<stock::TDvijMatRF>();
    f->JoinWarehouseNumberAndName();
    f->MesGodL.SetCaption("Година: " + std::to_string(p.Year) +
                          "  Месец: " + std::to_string(p.Month));
    const std::string title = SettlementTitle(SettlementForSuppliers(p));
    // The font is read, changed and set back, so the size changes and the other properties stay as
    // the layout has them.
    ui::Font font = f->QRMemo1.GetFont();
    font.Size = 16;
    f->QRMemo1.SetFont(font);
    f->QRMemo1.SetCaption(title);
    f->PathL.SetCaption((SettlementForSuppliers(p) ? "(3-410)№401" : "(3-400)№410") + title);
    // The layout's own warehouse captions are kept for customers, whose partner is a warehouse.
    if (SettlementForSuppliers(p)) {
        f->SkladNoL.SetCaption("Доставчик. №");
        f->SkladTotalL.SetCaption("Общо (за доставчика)");
    }
    f->ReceiptsCaption.SetCaption("Протоколирано");
    f->IssuesCaption.SetCaption("Фактурирано");
    f->ClosingCaption.SetCaption("Остатък");
    f->Arrange(true, true, false, true, false, false);
    f->ChildBand2.SetEnabled(false);
    f->REPCDS.CopyDataSet(rows, true);
    f->REPCDS.First();
    stock::ApplyStockMasks(*f);
    return f;
}

void BuildSettlementMovementReport(const SettlementMovementParams& p) {
    std::string account;
    // The account follows from the operation code. An empty one short-circuits the condition in
    // the try block, so the server is not called and the message after it is shown.
    ledger::GetParamAccount(p.OpCode, false, account);
    account = core::Trim(account);
    std::string sid;
    common::NewSessionId("", sid);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool answered = false;
    try {
        // The group of the call is left empty: here it would filter the articles by group.
        answered = !account.empty() &&
                   common::ConnectedServer().DvijMat(
                       p.Year, p.Month, p.BalanceFilter, p.Partner, account, sid,
                       static_cast<std::int32_t>(stock::MovementOrder::WarehouseGroupArticle),
                       p.OpCode, stream, size, idx, false, p.Group, true, "", "", -1);
    } catch (const std::exception&) {
        // An exception from the call ends in the same short message as a missing account, without
        // its own text.
        stock::ShowStockMessageBox("Няма  данни");
        return;
    }
    if (account.empty()) {
        stock::ShowStockMessageBox("Няма  данни");
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    // The server answers false for a month without movement.
    if (answered &&
        (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows))
        return;
    // Two cases meet here: the server answered false, so rows was never filled, or it sent a table
    // without records. Both name the month and year asked for.
    if (!rows || rows->IsEmpty()) {
        stock::ShowStockMessageBox(SettlementNoMovement(p.Year, p.Month));
        return;
    }
    // f stays in scope until the preview call returns, since the preview works on a report that
    // belongs to the form.
    auto f = MakeSettlementMovementLayout(p, *rows);
    stock::PreviewStockReport(f->DvijMatQR, f->QRMemo1.Caption());
}

// The parameters start afresh on each call, so the partner and filter of an earlier run are not
// carried over.
void ReportSupplierSettlementMovement() {
    SettlementMovementParams p;
    if (AskSettlementSteps(true, p))
        BuildSettlementMovementReport(p);
}

void ReportClientSettlementMovement() {
    SettlementMovementParams p;
    if (AskSettlementSteps(false, p))
        BuildSettlementMovementReport(p);
}

} // namespace contracts
