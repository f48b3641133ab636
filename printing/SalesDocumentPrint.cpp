// The print job of a saved sales document.
#include "printing/SalesDocumentPrint.h"

#include <cstdio>
#include <functional>
#include <limits>
#include <utility>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "printing/ChainGoodsReceipt.h"
#include "printing/CustomerPrintSlots.h"
#include "printing/EnglishDocuments.h"
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReceipt.h"
#include "printing/IssueRequestPrints.h"
#include "printing/LayoutBuild.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/PrintTables.h"
#include "printing/SalesPrintPreparation.h"
#include "printing/TemplatePrints.h"
#include "printing/VatSummaryRows.h"
#include "reporting/PrintHistory.h"
#include "server/TServerMethods1Client.h"

namespace printing {

namespace {

// Carries a saved document from its server record to paper. PrintSalesDocument loads the header
// values and two datasets, then runs a job that copies them into work tables, offers the fiscal
// receipt and the exports, prints the chosen layout and offers the follow-up prints. The steps
// share the job's header values, flags and work tables, so Run prepares these before anything that
// reads them. Some prints are reached through functions installed from elsewhere, and the user is
// told by name when one is absent. InstallSalesDocumentPrint ties the document kinds to this path,
// both after a save and for a reprint.
void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// A follow-up print that is not built yet says so by name; the job goes on.
void SayNotAvailable(const char* name) {
    Say(std::string("Не е налично: ") + name);
}

// The static is created on first use, so the setter may run at any point of start-up. Setter and
// FollowUps share this one object, which stays empty until a report is installed.
std::function<void(const std::string&, core::DateTime)>& LatePaymentsReport() {
    static std::function<void(const std::string&, core::DateTime)> report;
    return report;
}

bool FitsInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

void SetSalesInvoiceLatePaymentsReport(
    std::function<void(const std::string& customer, core::DateTime date)> report) {
    // A later call replaces the earlier report, and an empty function brings back the "not
    // available" message.
    LatePaymentsReport() = std::move(report);
}

SalesPrintLoad LoadSalesPrintData(TServerMethods1Client& server, core::DateTime docDate,
                                  std::int64_t arh1, std::int64_t arh2, int prnType,
                                  const std::string& lang, int prnKnd, SalesPrintData& out) {
    // The server call takes 32-bit numbers. Without this test a number such as 4294967297 would be
    // cut to 1 and could fetch another document.
    if (!FitsInt32(arh1) || !FitsInt32(arh2))
        return SalesPrintLoad::NotFound;
    SalesPrintHeader& h = out.Header;
    std::int32_t ned = 0, vBroi = 0;
    std::unique_ptr<data::Stream> rpf, rpfp;
    std::int64_t rpfSize = 0, rpfpSize = 0, rpfIdx = 0, rpfpIdx = 0;
    const bool ok = server.Print_OtsFakt(
        core::DateToStr(docDate), static_cast<std::int32_t>(arh1), static_cast<std::int32_t>(arh2),
        prnType, ned, h.UsrNom, h.SendMailAddres, h.SendMailSubject, h.SData, h.PfVidVal,
        h.DocCounter, h.PoFakt, h.FData, h.OLDZDL, h.CustCountry, h.HoldHeadSt, h.DDSRejim,
        h.PredalSt, h.CustInvoiceFL, h.VKurs, h.ObSum1, vBroi, lang, prnKnd, rpf, rpfp, rpfSize,
        rpfpSize, rpfIdx, rpfpIdx);
    // The header values are filled even when the call reports failure, so the contents of out
    // count only when the result is Loaded.
    h.NoEkrD = ned;
    h.VBroi = vBroi;
    if (!ok)
        return SalesPrintLoad::NotFound;
    // A stream that cannot be read is a failed transfer, whatever the reason.
    auto load = [](std::unique_ptr<data::Stream>& s, std::unique_ptr<data::MemTable>& t,
                   std::int64_t size, std::int64_t idx) {
        try {
            // A null stream, a failed conversion and a missing table all count as the same
            // failure; the order of the tests keeps a null stream from being dereferenced.
            return s && data::StreamToClientDataSet(s, t, size, idx, true) && t;
        } catch (const std::exception&) {
            // Drops a table that was only partly built, so a failed load leaves none behind.
            t.reset();
            return false;
        }
    };
    // The head is loaded first, so when both streams are bad the head is the one reported.
    if (!load(rpf, out.Head, rpfSize, rpfIdx))
        return SalesPrintLoad::HeadStreamFailed;
    if (!load(rpfp, out.Rows, rpfpSize, rpfpIdx))
        return SalesPrintLoad::RowsStreamFailed;
    // Done while the head is still in memory, so the words are already in it when MakeTables
    // builds the work tables.
    FillAmountInWords(*out.Head, h.PfVidVal);
    return SalesPrintLoad::Loaded;
}

// ---------------------------------------------------------------- the job

SalesPrintJob::SalesPrintJob(const SalesPrintArgs& args, SalesPrintData& data)
    : args_(args), data_(data), h_(data.Header) {}

// Destroying tables_ needs the complete type PrintJobTables, which is available here.
SalesPrintJob::~SalesPrintJob() = default;

// Gives the caller a history line whether or not a row is written: with history off, or after a
// failed write has been reported, the line is put together locally. Kind 789 with numbers 12 and 3
// and user 5 starts "789,12,3,5,0,", followed by the time and the document number. That number is
// read in MakeTables, which must therefore run first.
std::string SalesPrintJob::HistoryLine() {
    if (args_.WriteHistory) {
        try {
            return reporting::AppendPrintHistory(h_.NoEkrD, args_.Arh1, args_.Arh2, noDoc_, "",
                                                 h_.SData);
        } catch (const std::exception& e) {
            Say(e.what());
        }
    }
    return std::to_string(h_.NoEkrD) + "," + std::to_string(args_.Arh1) + "," +
           std::to_string(args_.Arh2) + "," +
           std::to_string(common::CurrentSession().CurrentUserNo) + ",0," +
           core::DateTimeToStr(core::Now()) + "," + noDoc_ + ",," + h_.SData;
}

bool SalesPrintJob::MakeTables() {
    // Everything later steps need from the head dataset is read now, because it is released at the
    // end of this method. First() is called before reading since a field shows the value of the
    // current record.
    if (data::Field* f = data_.Head->FindField("NoDoc")) {
        data_.Head->First();
        noDoc_ = f->AsString();
    }
    data::Field* base = data_.Head->FindField("DanOsnLv");
    data::Field* vat = data_.Head->FindField("DDSLv");
    // The pair is set only when both fields exist and there is a record to read.
    if (base && vat && !data_.Head->IsEmpty()) {
        data_.Head->First();
        leva_ = std::make_pair(base->AsFloat(), vat->AsFloat());
    }
    try {
        tables_ = std::make_unique<PrintJobTables>(common::WorkSession(), *data_.Head, *data_.Rows,
                                                   PrintRowsOrderedById());
    } catch (const core::Error&) {
        // The exception does not tell which dataset was at fault, so a head without columns is
        // blamed on the head stream and anything else on the rows.
        Say(data_.Head->FieldCount() == 0 ? "Error transfering - RPF Stream"
                                          : "Error transfering - RPFP Stream");
        return false;
    }
    // From here on both pointers are null; later steps must read from tables_.
    data_.Head.reset();
    data_.Rows.reset();
    return true;
}

void SalesPrintJob::FiscalReceipt() {
    const int ned = h_.NoEkrD;
    // Kinds 789 and 788 qualify by themselves, an order 610 only when its setting is on.
    if (!(ned == 789 || ned == 788 || (ned == 610 && Flag(1, 703, 789, 959))))
        return;
    // Print type 0, a plain copy, gets no receipt.
    if (args_.PrnType <= 0)
        return;
    // Only the values 1 and 10 to 13 go on; 2 or 14, for example, ends the step here.
    if (!(h_.VBroi == 1 || (h_.VBroi >= 10 && h_.VBroi <= 13)))
        return;
    const int printerKind = common::CurrentSession().CashPrinterOn ? 1 : 0;
    // With the session's cash printer on, a further setting must allow the receipt; with it off,
    // no setting is consulted.
    if (!(printerKind == 0 || (printerKind == 1 && Flag(1, 703, 800, 13))))
        return;
    // The user is asked last, when every other condition already holds.
    if (!AskPrintFiscalReceipt(fiscalKind_, h_.ObSum1.ToDouble()))
        return;
    data::Table rows(common::WorkSession());
    rows.SetDatabaseName("Temp");
    rows.SetTableName(tables_->RowsTable());
    rows.Open();
    PrintFiscalReceipt(&rows, "", noDoc_, h_.ObSum1.ToDouble(), 0, false, ned, "", fiscalKind_,
                       tables_->HeadTable(), h_.VBroi);
    rows.Close();
}

void SalesPrintJob::DotMatrixAndTextExport() {
    if (h_.NoEkrD != 789)
        return;
    // The setting is tested before the question, so users without it are not asked. This offer and
    // the text export below are independent: both, one or neither may run.
    if (Flag(1, 703, 789, 3053) && ui::AskYesNo("Отпечатване в/у матричен притер?") == ui::mrYes) {
        if (const auto& print = DotMatrixPrinter())
            print(tables_->Suffix(), h_.PoFakt, h_.FData, creditRef_, "LPT1");
        else
            SayNotAvailable("PrintInvoiceDotMatrix");
    }
    if (Flag(1, 703, 789, 4042) &&
        ui::ShowMessageDialog("Желаете ли експорт в текстов формат?", ui::mtConfirmation,
                              "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes) {
        if (const auto& exporter = InstalledInvoiceTextExport())
            exporter(tables_->Suffix(), args_.DocDate);
        else
            SayNotAvailable("ExportPrintedInvoiceToTextFile");
    }
}

bool SalesPrintJob::Ask(const std::string& question) {
    // Any answer other than yes counts as a refusal.
    return ui::AskYesNo(question) == ui::mrYes;
}

void SalesPrintJob::FollowUps() {
    const int ned = h_.NoEkrD;
    // Empty when the header list has too few items.
    const std::string customer = HeaderItem(h_.HoldHeadSt, 16);
    // Set only for a proforma 628 whose currency differs from the firm's own, with the setting on
    // and no English invoice tried yet in this job.
    bool englishPending =
        ned == 628 && !englishRan_ && Flag(1, 703, 789, 960) &&
        core::Trim(h_.PfVidVal) != core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    bool restart = true;
    // Runs at most twice. A pass that reaches the English invoice clears englishPending and asks
    // for another pass; that one makes the offers at the top again and then ends.
    while (restart) {
        restart = false;
        if ((ned == 789 || ned == 729) && Flag(4, 802, 880, 788)) {
            // With the second setting off, the issue request prints without a question; with it
            // on, the user decides.
            if (!Flag(4, 802, 880, 789) || Ask("Желаете ли отпечатване на 'Искане за разход'?"))
                PrintSalesIssueRequest(args_.DocDate, ned, args_.Arh1, args_.Arh2);
        }
        if (((args_.PrnKnd >= 2 && args_.PrnKnd <= 10) ||
             (ned == 610 && Flag(1, 703, 789, 3029))) &&
            Ask("Желаете ли отпечатване на 'Складова разписка'?"))
            PrintChainGoodsReceipt(tables_->Suffix(), args_.PrnKnd, h_);
        if (englishPending) {
            englishPending = false;
            englishRan_ = true;
            if (EnglishInvoiceWanted()) {
                // A true result ends all follow-ups, including the two offers after the loop.
                if (EnglishInvoiceCheck(tables_->Suffix(), h_))
                    return;
            }
            restart = true;
            continue;
        }
    }
    if (Flag(1, 703, 789, 4032) &&
        Ask("Желаете ли отпечатване на справка за просрочените фактури?")) {
        if (LatePaymentsReport())
            LatePaymentsReport()(core::Trim(customer), args_.DocDate);
        else
            SayNotAvailable("BuildCustomerLatePaymentsReport");
    }
    if (Flag(1, 703, 789, 942) && Ask("Желаете ли отпечатване на 'Амбалажен лист'?"))
        PrintPackagingSheet(customer);
}

bool SalesPrintJob::EnglishInvoiceWanted() const {
    const std::string country = core::Trim(h_.CustCountry);
    // The customer's own flag is enough. Otherwise the setting must be on and the country known
    // and foreign: "DE" qualifies, while "BG" or an empty country does not.
    return h_.CustInvoiceFL || (Flag(1, 703, 789, 960) && !country.empty() && country != "BG");
}

void SalesPrintJob::EnglishInvoice() {
    if (englishRan_)
        return;
    // Set before the test and shared with FollowUps, so the English invoice is tried at most once
    // per job, even if it turns out not to be wanted or throws.
    englishRan_ = true;
    if (EnglishInvoiceWanted())
        EnglishInvoiceCheck(tables_->Suffix(), h_);
}

bool SalesPrintJob::Run() {
    fiscalKind_ = FiscalKindOf(h_.HoldHeadSt);
    creditRef_ = HasCreditReference(h_.PoFakt);
    const std::string& mask = common::CurrentSession().AmountMask;
    // An empty session mask falls back to two decimals.
    oldDebt_ = common::RoundUpByMask(mask.empty() ? "#,##0.00" : mask,
                                     core::ParseAmount(core::Trim(h_.OLDZDL)));
    // Must precede the receipt, the exports and the layout, which all use the work tables or the
    // document number read here.
    if (!MakeTables())
        return false;
    common::ClientSession& session = common::CurrentSession();
    // Stored in the session, so the address and subject remain available after this job has gone.
    session.LastDocMailAddress = h_.SendMailAddres;
    session.LastDocMailSuffix = h_.SendMailSubject;
    FiscalReceipt();
    DotMatrixAndTextExport();
    // Cleared before the layout runs; the follow-ups are offered only if it is still false
    // afterwards.
    ended_ = false;
    const SalesLayout layout = ChooseSalesLayout(h_, args_.PrnKnd);
    // Only the layouts of 2007 and 2014 print the VAT summary rows.
    if (layout != SalesLayout::Row2007 && layout != SalesLayout::Row2014)
        RemoveVatSummaryRows(tables_->Work(), tables_->RowsTable());
    switch (layout) {
    case SalesLayout::Order:
        OrderLayouts();
        break;
    case SalesLayout::PackList:
        PackList();
        break;
    case SalesLayout::Excise:
        ExciseInvoice();
        break;
    case SalesLayout::OtsFakt:
    case SalesLayout::OtsFaktLogo:
    case SalesLayout::Nusk:
        CustomerInvoice(layout);
        break;
    case SalesLayout::SingleRow:
    case SalesLayout::SingleRowBar:
        // The same test by which ChooseSalesLayout picks SingleRowBar over SingleRow.
        OldSingleRow(args_.PrnKnd >= 1);
        break;
    case SalesLayout::Row2007:
    case SalesLayout::Row2014:
        // The same value that made ChooseSalesLayout return Row2014, so the flag and the layout
        // agree.
        Row2007(h_.DDSRejim == "2");
        break;
    }
    if (!ended_)
        FollowUps();
    return true;
}

// ---------------------------------------------------------------- the road in

bool PrintSalesDocument(std::int64_t pArh1, std::int64_t PArh2, int PrnType, core::DateTime DocDate,
                        bool WriteHistory, int RowOrder, int PrnKnd, bool UseServerType10,
                        std::string Lang, int OutputMode) {
    if (Lang.empty())
        Lang = "1";
    common::ReopenNastrTable();
    TServerMethods1Client* server = nullptr;
    try {
        // Without a connection the call ends with false and shows no message of its own.
        server = &common::ConnectedServer();
    } catch (const core::Error&) {
        return false;
    }
    SalesPrintData data;
    // Only the server is asked for type 10; the job keeps the caller's PrnType, on which the
    // fiscal receipt depends.
    const int asked = UseServerType10 ? 10 : PrnType;
    SalesPrintLoad load = SalesPrintLoad::NotFound;
    try {
        load = LoadSalesPrintData(*server, DocDate, pArh1, PArh2, asked, Lang, PrnKnd, data);
    } catch (const std::exception& e) {
        Say(e.what());
        return false;
    }
    // A document that is not found is left to the caller to report through the false result, while
    // a broken stream is named to the user.
    switch (load) {
    case SalesPrintLoad::NotFound:
        return false;
    case SalesPrintLoad::HeadStreamFailed:
        Say("Error transfering - RPF Stream");
        return false;
    case SalesPrintLoad::RowsStreamFailed:
        Say("Error transfering - RPFP Stream");
        return false;
    case SalesPrintLoad::Loaded:
        break;
    }
    SalesPrintArgs args;
    args.Arh1 = pArh1;
    args.Arh2 = PArh2;
    args.PrnType = PrnType;
    args.DocDate = DocDate;
    args.WriteHistory = WriteHistory;
    args.RowOrder = RowOrder;
    args.PrnKnd = PrnKnd;
    args.OutputMode = OutputMode;
    // The job works on data by reference and empties its datasets, so data has to outlive it and
    // cannot serve a second job.
    SalesPrintJob job(args, data);
    try {
        return job.Run();
    } catch (const std::exception& e) {
        // A layout or a follow-up that fails ends the job with its message; the data was had.
        Say(e.what());
        return true;
    }
}

void InstallSalesDocumentPrint() {
    using documents::PostedDocument;
    // After a save: the print mode as the print type (the invoice 789 always both), with history,
    // in the output the caller asked for.
    const auto print = [](int prnType) {
        // A negative type stands for the document's own print mode: the kinds in the table below
        // pass -1, while the invoice passes 2. The value is captured by copy because the returned
        // function outlives this call.
        return [prnType](const PostedDocument& d) {
            PrintSalesDocument(d.Sar1Low(), d.Sar2Low(), prnType < 0 ? d.PrintMode : prnType,
                               d.Date, true, 0, 0, false, std::string(), d.OutputMode);
        };
    };
    const auto reprint = [](const PostedDocument& d) {
        // Copies serves as the print type and output mode 0 gives a preview. The full document
        // numbers go in, and LoadSalesPrintData rejects those beyond 32 bits.
        return PrintSalesDocument(d.Sar1, d.Sar2, d.Copies, d.Date, true, d.RowOrder, d.PrintKind,
                                  d.NoOriginalOrCopy, d.Language, 0);
    };
    const std::pair<int, const char*> kinds[] = {{609, "оферта към клиент"},
                                                 {610, "поръчка от клиент"},
                                                 {628, "проформа фактура"},
                                                 {709, "запитване за оферта към доставчик"},
                                                 {710, "поръчка към доставчик"}};
    for (const auto& [ned, name] : kinds)
        documents::RegisterDocumentKind(
            {.Ned = ned, .Name = name, .Print = print(-1), .Reprint = reprint});
    documents::RegisterDocumentKind(
        {.Ned = 789, .Name = "фактура за продажба", .Print = print(2), .Reprint = reprint});
    // The packing list prints with its labels by setting 1/703/615/100, as installed.
    documents::RegisterDocumentKind(
        {.Ned = 615,
         .Name = "пакетажен лист",
         .Print =
             [](const PostedDocument& d) {
                 const auto& packing = InstalledPackagingPrints().PackingList;
                 if (common::ReadBoolSetting(1, 703, 615, 100)) {
                     if (packing)
                         packing(d);
                     else
                         SayPrintNotAvailable(d.Ned);
                 } else
                     PrintSalesDocument(d.Sar1Low(), d.Sar2Low(), d.PrintMode, d.Date, true, 0, 0,
                                        false, std::string(), 0);
             },
         .Reprint = reprint});
}

} // namespace printing
