// The delivered goods and services: period, supplier, invoice and article asked, the lines of
// the purchase invoices from the document report tables, each article's name and unit.
#include "reports/trade/invoices/DeliveredGoodsReport.h"

#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/WorkSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/invoices/DocumentReportTables.h"
#include "reports/trade/invoices/TDostSt_DRF.h"

namespace trade {

namespace delivered_goods {

// Asks for a period and three optional filters, then builds the printed lines in stages that hand
// over through work tables in the session's Temp. Collecting the documents fills FVD, building the
// report tables reads FVD and writes FGRep and FTRep, and the last stage joins those two with
// catalogue names into the layout's own table. The stages must run in that order, since each reads
// what the one before has left. The asking function only gathers parameters and leaves all reading
// to the print function.
enum DeliveredGoodsStep { kDgPeriod, kDgSupplier, kDgInvoice, kDgArticle, kDgConfirm };

// The longest code or number accepted, in characters; a longer entry makes its step ask again.
constexpr int kMaxDeliveredCode = 30;
// Kept as text because the collecting function takes a comma-separated list of document kinds.
constexpr const char* kPurchaseInvoices = "725";
using CodeRows = std::map<std::string, std::vector<std::string>>;

// The name and unit of the codes of a catalogue (Mat or Usl).
CodeRows ArticlesOf(const char* table, const std::set<std::string>& codes) {
    // The select must end at the code column, because " IN (...)" is appended to it. The first
    // column becomes the map key, so the name lands at index 0 and the unit at index 1. The left
    // join keeps articles that have no unit.
    return CatalogRowsOfCodes(std::string("SELECT a.Id, a.Text_Text, m.Text_Text FROM DBKart.") +
                                  table +
                                  " a LEFT JOIN DBKart.Mrka m ON m.Id = a.FirstMr WHERE a.Id",
                              codes);
}

// Gives the name, or the unit when the flag is set. Kinds 1555 and 1556 have a fixed name and no
// unit whatever their code; other kinds are looked up in goods or services. A code missing from
// the catalogue gives an empty text, so its line is still printed.
std::string LineName(int kind, const CodeRows& goods, const CodeRows& services,
                     const std::string& code, bool unit) {
    if (kind == 1555)
        return unit ? "" : "Мито";
    if (kind == 1556)
        return unit ? "" : "ДДС от митническа декларация";
    const auto& names = kind == purchases::invoice_rows::kGoods ? goods : services;
    const auto it = names.find(code);
    const std::size_t at = unit ? 1 : 0;
    return it == names.end() || it->second.size() <= at ? "" : it->second[at];
}

// FTRep's lines with their invoice's supplier name and their article's name and unit.
void FillLines(data::MemTable& target) {
    namespace pr = purchases::invoice_rows;
    // Supplier names by number, taken from the heads. When a supplier has several invoices, the
    // name on the last one read is used for all of its lines.
    std::map<std::string, std::string> suppliers;
    data::Table heads(common::WorkSession(), "Temp", "FGRep");
    heads.Open();
    for (heads.First(); !heads.Eof(); heads.Next())
        suppliers[heads.FieldByName("NIzp").AsString()] = heads.FieldByName("Izp").AsString();
    heads.Close();
    data::Table lines(common::WorkSession(), "Temp", "FTRep");
    lines.Open();
    std::set<std::string> goodsCodes, serviceCodes;
    // This first pass only collects the distinct codes, so the names can be read in batches and
    // not line by line. Every kind other than goods goes to the services set, the same split that
    // LineName makes when it looks a code up.
    for (lines.First(); !lines.Eof(); lines.Next())
        (lines.FieldByName("Vid").AsInteger() == pr::kGoods ? goodsCodes : serviceCodes)
            .insert(lines.FieldByName("NMat").AsString());
    const auto goods = ArticlesOf("Mat", goodsCodes);
    const auto services = ArticlesOf("Usl", serviceCodes);
    // The second pass writes one target row per line, now that both catalogues are in memory.
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int kind = static_cast<int>(lines.FieldByName("Vid").AsInteger());
        const std::string code = lines.FieldByName("NMat").AsString();
        const std::string supplier = lines.FieldByName("NIzp").AsString();
        target.Append();
        target.FieldByName("NIzp").SetAsString(supplier);
        target.FieldByName("Izp").SetAsString(suppliers[supplier]);
        target.FieldByName("Vid").SetAsInteger(kind);
        target.FieldByName("Kind").SetAsString(kind == pr::kGoods ? "Стока" : "Услуга");
        target.FieldByName("NMat").SetAsString(code);
        target.FieldByName("MatName").SetAsString(LineName(kind, goods, services, code, false));
        target.FieldByName("Mrka").SetAsString(LineName(kind, goods, services, code, true));
        target.FieldByName("NDoc").SetAsString(lines.FieldByName("NDoc").AsString());
        // Copied as a value because a line's date is null when its invoice head has none.
        target.FieldByName("Data").SetValue(lines.FieldByName("Data").AsValue());
        for (const char* f : {"Kol", "EdCena", "Stojn"})
            target.FieldByName(f).SetAsFloat(lines.FieldByName(f).AsFloat());
        target.Post();
    }
    lines.Close();
}

} // namespace delivered_goods

// Returns false only after a failure whose message has been shown; a period without matching lines
// still previews an empty report. The layout exists before the build because its table receives
// the lines.
bool PrintDeliveredGoods(const DeliveredGoodsParams& P) {
    namespace dg = delivered_goods;
    auto layout = ui::MakeForm<TDostSt_DRF>();
    if (P.ByGoods)
        layout->ByGoods();
    try {
        ui::ShowProgress(P.ByGoods ? "Справка за доставени стоки (услуги)"
                                   : "Справка за доставени стоки (услуги) по доставчици",
                         3);
        // The end of the period is passed before its start.
        CollectDocumentsOfKinds(dg::kPurchaseInvoices, P.To, P.From);
        ui::StepProgress(3, 1);
        DocumentReportFilters filters;
        // An empty filter lets everything through, while a filled one must equal the stored text
        // exactly: "12" does not match "0012".
        filters.Counterparty = P.Supplier;
        filters.DocumentNumber = P.InvoiceNumber;
        filters.Article = P.Article;
        // Without this only the heads would be built, and FTRep would stay empty.
        filters.WithLines = true;
        BuildDocumentReportTables(filters);
        ui::StepProgress(3, 2);
        dg::FillLines(layout->FTTb);
        ui::StepProgress(3, 3);
    } catch (const std::exception& e) {
        // The progress window is closed on this path too, before the message is shown.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();
    layout->MesGodL.SetCaption("Период: " + core::DateToStr(P.From) + " - " +
                               core::DateToStr(P.To));
    layout->PreviewCaption =
        P.ByGoods ? "Доставени стоки (услуги)" : "Доставени стоки(услуги) по доставчици";
    // Filling leaves the table on the last row added, so it is moved back to the start for the
    // preview.
    layout->FTTb.First();
    layout->R833.Preview();
    return true;
}

// Runs one step per turn until the chain is done. A step's value is stored only when the chain
// accepts its answer, so an abandoned step does not change the parameters.
void ReportDeliveredGoods(bool ByGoods) {
    namespace dg = delivered_goods;
    DeliveredGoodsParams p;
    p.ByGoods = ByGoods;
    // The period starts as today alone, with the time of day removed.
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(ByGoods ? "Справка - доставени стоки(услуги)"
                                             : "Справка - доставени стоки (услуги) по доставчици");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case dg::kDgPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""),
                             dg::kDgSupplier))
                chain.Add("Период", core::DateToStr(p.From) + " - " + core::DateToStr(p.To));
            break;
        case dg::kDgSupplier: {
            std::string code;
            const int r = reporting::AskContragentStep("N Доставчик", code, true, "", false);
            code = core::Trim(code);
            // Leaving the switch without giving the chain an answer keeps the current step, so an
            // entry of 31 characters is asked for again. The invoice and article steps work the
            // same way.
            if (r == reporting::kStepOk && core::Length(code) > dg::kMaxDeliveredCode)
                break;
            if (chain.Answer(r, dg::kDgInvoice)) {
                p.Supplier = code;
                chain.Add("N Доставчик", code);
            }
            break;
        }
        case dg::kDgInvoice: {
            std::string number;
            const int r = reporting::AskProtocolNumberStep("N фактура", number, true);
            number = core::Trim(number);
            if (r == reporting::kStepOk && core::Length(number) > dg::kMaxDeliveredCode)
                break;
            if (chain.Answer(r, dg::kDgArticle)) {
                p.InvoiceNumber = number;
                chain.Add("N фактура", number);
            }
            break;
        }
        case dg::kDgArticle: {
            std::string code;
            // The choice is offered from the goods catalogue, but the filter compares only the
            // code, so a service line with an equal code passes as well.
            const int r =
                reporting::AskCatalogCodeStep(code, "N Стока", "DBKart", "Mat", "Id", "Text_text",
                                              true, "", 999, 999, 999, 0, "", 0, nullptr);
            code = core::Trim(code);
            if (r == reporting::kStepOk && core::Length(code) > dg::kMaxDeliveredCode)
                break;
            if (chain.Answer(r, dg::kDgConfirm)) {
                p.Article = code;
                chain.Add("N стока", code);
            }
            break;
        }
        case dg::kDgConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The chain is closed before the report is built, so its window is gone when the
                // progress and the preview appear. The result needs no check here, as a failure
                // has already shown its message.
                chain.Close();
                PrintDeliveredGoods(p);
            }
            break;
        }
    }
}

} // namespace trade
