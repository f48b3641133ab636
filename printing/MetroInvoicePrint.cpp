// The Metro invoice and goods receipt from the server's print data, and their reprint.
#include "printing/MetroInvoicePrint.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/FieldReads.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "printing/ChainPrints.h"
#include "printing/LayoutBuild.h"
#include "printing/RetailChainLayouts.h"
#include "printing/SalesPrintCommon.h"
#include "server/TServerMethods1Client.h"

namespace printing {

namespace {

constexpr const char* kMetroCaption = "PELVA '98";
constexpr const char* kNoInvoice = "Няма такъв номер фактура!";

// A head without the field is passed over. Where the field exists, the row has to be in edit
// before the call.
void SetHeadText(data::DataSet& ds, const char* field, const std::string& v) {
    if (data::Field* f = ds.FindField(field))
        f->SetValue(v);
}

bool LoadMetroStream(std::unique_ptr<data::Stream>& s, std::unique_ptr<data::MemTable>& t,
                     std::int64_t size) {
    // A null stream, a refused load and a throwing load all end as false; after an exception the
    // half-built table is dropped as well.
    try {
        return s && data::StreamToClientDataSet(s, t, size, 0, true) && t;
    } catch (const std::exception&) {
        t.reset();
        return false;
    }
}

void PreviewInvoice(data::MemTable& head, data::MemTable& body, int choice) {
    auto form = ui::MakeForm<TFmPrnFaktMetro>();
    // The form works on its own copy, so the changes of Info below do not reach the head that
    // PreviewReceipt uses next.
    form->tbPrintF.CopyDataSet(head, true);
    form->tbPrintF.First();
    if (!data::TextOrEmpty(form->tbPrintF, "KR_PoFakt").empty())
        form->KrExpr.SetEnabled(true);
    const std::string taxDate = data::TextOrEmpty(form->tbPrintF, "DataDanS");
    // Without a tax date the layout's own captions stay and DataDan is not switched on. The
    // percent is read from the settings here, not from the invoice.
    if (!taxDate.empty()) {
        form->ddscap.SetCaption("Размер на ДДС " + common::GetNastr(4, 802, 880, 506) + "%");
        form->DataDan.SetCaption("Дата на данъчното събитие: " + taxDate);
        form->DataDan.SetEnabled(true);
    }
    form->tbSUD.CopyDataSet(body, true);
    form->tbSUD.First();
    // No rows give up this preview alone; PrintMetroInvoice still goes on to the receipt.
    if (form->tbSUD.IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    form->PreviewDocument();
    // The first preview shows Info as the server wrote it, which is "ОРИГИНАЛ" for choice 2. The
    // second runs on the same form with "КОПИЕ", and the row is then put back to "ОРИГИНАЛ". A
    // head without Info gets one preview.
    if (choice == 2 && form->tbPrintF.FindField("Info") != nullptr) {
        form->tbPrintF.Edit();
        SetHeadText(form->tbPrintF, "Info", "КОПИЕ");
        form->tbPrintF.Post();
        form->PreviewDocument();
        form->tbPrintF.Edit();
        SetHeadText(form->tbPrintF, "Info", "ОРИГИНАЛ");
        form->tbPrintF.Post();
    }
}

void PreviewReceipt(data::MemTable& head, data::MemTable& body) {
    auto form = ui::MakeForm<TPrnStokovaMetro>();
    form->tbSUD.CopyDataSet(body, true);
    form->tbSUD.First();
    form->tbPrintF.CopyDataSet(head, true);
    form->tbPrintF.First();
    // Needs the head row copied and current, since it edits that row and sets captions that the
    // preview prints.
    PrepareMetroGoodsReceipt(*form);
    form->PreviewDocument();
}

} // namespace

void PrepareMetroGoodsReceipt(TPrnStokovaMetro& receipt) {
    data::MemTable& h = receipt.tbPrintF;
    if (h.IsEmpty())
        return;
    h.Edit();
    const std::string zip4 = data::TextOrEmpty(h, "Zip4");
    // Zip1 "12", Zip4 "3" and Zip3 "456" give "12/3.456". Zip3 is both source and target, so a
    // second call on the same row would join it again.
    SetHeadText(h, "Zip3",
                data::TextOrEmpty(h, "Zip1") + "/" + zip4 + "." + data::TextOrEmpty(h, "Zip3"));
    std::unique_ptr<data::MemTable> branch;
    // The comma opens the table before IsEmpty is asked. A failed query, no table and no rows all
    // count as no branch.
    const bool found = common::ServerSqlTable(
                           "SELECT City, Addr, Tel FROM Podelenia WHERE CuId = :CuId AND "
                           "Id = :Id",
                           {{"CuId", data::TextOrEmpty(h, "NoCustK")}, {"Id", zip4}}, 1, branch) &&
                       branch && (branch->Open(), !branch->IsEmpty());
    if (found) {
        branch->First();
        receipt.QRLabel8.SetCaption("БУЛСТАТ:");
    }
    receipt.QRLabel16.SetCaption("БУЛСТАТ:");
    // Without a branch these are written empty, so what the server sent in City1, Addr1 and
    // Bulstat1 does not print.
    SetHeadText(h, "City1", found ? data::TextOrEmpty(*branch, "City") : std::string());
    SetHeadText(h, "Addr1", found ? data::TextOrEmpty(*branch, "Addr") : std::string());
    SetHeadText(h, "Bulstat1", found ? data::TextOrEmpty(*branch, "Tel") : std::string());
    if (common::ReadBoolSetting(1, 703, 789, 4054)) {
        // Party 1 is copied into party 2 before the lines below overwrite it, so the copy carries
        // the branch's address and Tel set just above. In the other order both parties would show
        // the head office.
        for (const auto& [from, to] : {std::pair{"NM1", "NM2"},
                                       {"Addr1", "Addr2"},
                                       {"Bulstat1", "Bulstat2"},
                                       {"DanN1", "DanN2"},
                                       {"MOL1", "MOL2"}})
            SetHeadText(h, to, data::TextOrEmpty(h, from));
        SetHeadText(h, "NM1", "МЕТРО КЕШ ЕНД КЕРИ БЪЛГАРИЯ ЕООД");
        SetHeadText(h, "Addr1", "БУЛ.\"ЦАРИГРАДСКО ШОСЕ 7-11КМ\"");
        SetHeadText(h, "Bulstat1", "121644736");
        SetHeadText(h, "DanN1", "BG121644736");
        SetHeadText(h, "MOL1", "");
    }
    h.Post();
}

void PrintMetroInvoice(std::int64_t Sar1, std::int64_t Sar2, int choice, core::DateTime docDate,
                       int printKind) {
    std::unique_ptr<data::Stream> hs, bs;
    std::int64_t hSize = 0, bSize = 0;
    // A copy asks for the copy's head: the server writes "ОРИГИНАЛ" or "КОПИЕ" by it.
    if (!common::ConnectedServer().print_Fakt_Metro(core::DateToStr(docDate), Sar1, Sar2,
                                                    choice != 0, printKind, hs, bs, hSize, bSize)) {
        ui::ShowMessageDialog(kNoInvoice, ui::mtWarning, kMetroCaption, {ui::mbOK});
        return;
    }
    std::unique_ptr<data::MemTable> head, body;
    if (!LoadMetroStream(hs, head, hSize) || !LoadMetroStream(bs, body, bSize)) {
        ui::ShowPlainMessage("Данните за печат не са получени от сървъра");
        return;
    }
    // The server call and the loading have run by now, so their failures are reported for such a
    // kind too.
    if (printKind != 0)
        return;
    const std::string base = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    // The layout has its own "Словом" caption.
    FillAmountInWords(*head, base.empty() ? "1" : base, "");
    // The amount in words is already in head, so the copies that both forms take of it have the
    // words.
    PreviewInvoice(*head, *body, choice);
    PreviewReceipt(*head, *body);
}

void ReprintInvoiceMetro(const std::string& Title) {
    const common::ReportStepHooks& steps = common::GetReportStepHooks();
    using common::RequireHook;
    common::ReportSummary summary(Title);
    auto add = [&](const std::string& caption, const std::string& value) {
        summary.Add(caption, value);
    };
    std::string number;
    int choice = 0;
    // Going back from the second question returns here; number keeps the earlier answer and is
    // passed in again.
    for (;;) {
        if (!RequireHook(steps.AskDocumentNumber,
                         "AskDocumentNumber")("F_Prod", "Фактура за продажба", number, true))
            return;
        add("Фактура - номер", number);
        int r = 0;
        bool neither = false;
        if (common::ReadBoolSetting(1, 703, 789, 3017)) {
            // 1 original, 2 copy, 3 neither.
            int answer = 1;
            r = RequireHook(steps.AskOriginalCopyOrNoneStep, "AskOriginalCopyOrNoneStep")(answer,
                                                                                          true);
            // Answer 1 gives the original and 2 the copy. Answer 3 leaves choice at 0 as well,
            // which is why neither is kept apart to stop the print.
            choice = answer == 1 ? 1 : 0;
            neither = answer != 1 && answer != 2;
        } else {
            choice = 0; // the copy ticked, the original not
            r = RequireHook(steps.AskOriginalAndCopyStep, "AskOriginalAndCopyStep")(choice, true);
        }
        if (r == common::srBack) {
            // Takes the number's row off the summary again, as the next pass adds it anew.
            RequireHook(steps.ReportInfoRemoveRows, "ReportInfoRemoveRows")(1);
            continue;
        }
        if (r != common::srOk || neither)
            return;
        break;
    }
    add("Отпечатване на", choice == 0 ? "КОПИЕ" : choice == 1 ? "ОРИГИНАЛ" : "Оригинал и Копие");
    std::unique_ptr<data::MemTable> orderData;
    if (!AskChainOrderData(orderData, "tbMetro", "Metro") ||
        !RequireHook(steps.ConfirmReportCreation, "ConfirmReportCreation")())
        return;
    std::unique_ptr<data::MemTable> row;
    if (!common::ServerSqlTable("SELECT OtData, Sar1, Sar2 FROM F_PROD WHERE NDoc = :NDoc",
                                {{"NDoc", number}}, 1, row) ||
        !row || (row->Open(), row->IsEmpty())) {
        ui::ShowPlainMessage(kNoInvoice);
        return;
    }
    row->First();
    // Null, blank or non-numeric text gives 0, so the conversion does not stop the reprint here.
    const auto whole = [](data::Field& f) {
        return f.IsNull() ? 0 : core::TryStrToInt64(core::Trim(f.AsString())).value_or(0);
    };
    const std::string date = core::Trim(row->FieldByName("OtData").AsString());
    core::DateTime day;
    // The text of OtData is tried with TryStrToDate, then as ISO; text that neither can read
    // leaves the date to the field's own conversion.
    if (const auto d = core::TryStrToDate(date))
        day = *d;
    else if (const auto iso = core::FromIso(date))
        day = *iso;
    else
        day = row->FieldByName("OtData").AsDateTime();
    PrintMetroInvoice(whole(row->FieldByName("Sar1")), whole(row->FieldByName("Sar2")), choice, day,
                      0);
}

void InstallMetroInvoicePrint() {
    features::RegisterFeatureProcedure("ReprintInvoiceMetro", [](features::FeatureCall& call) {
        ReprintInvoiceMetro(features::TextArg(call, 0));
    });
}

} // namespace printing
