// The list of entered accounting documents: the period, the date it selects by, the kind and
// the user, then the server's rows under their layout.
#include "analysis/trade/AccountingDocumentList.h"

#include <exception>
#include <memory>
#include <string>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/sales/SalesAnalysisLayouts.h"
#include "reports/trade/settlements/SupplierLatePaymentsReport.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

std::string CatalogName(const char* table, const char* field, const std::string& code) {
    std::string name;
    if (!code.empty())
        common::KartNoToName("FBDATA", table, field, code, name, true);
    return core::Trim(name);
}

struct DocumentListAnswers {
    core::DateTime From{}, To{};
    bool ByEntryDate = true;
    std::string Kind, User;
};

bool AskDocumentList(DocumentListAnswers& a) {
    a.From = a.To = core::DateOf(core::Now());
    if (!reporting::AskPeriod(a.From, a.To, false, ""))
        return false;
    reporting::ReportInfoAdd("от дата:", core::DateToStr(a.From));
    reporting::ReportInfoAdd("до дата:", core::DateToStr(a.To));
    if (!reporting::AskDateGrouping(a.ByEntryDate))
        return false;
    if (!reporting::AskCatalogCodeEx(a.Kind, "Вид документ", "FBDATA", "MD", "MD_ID", "MD_Text", "",
                                     "", "", 999, 999, 999))
        return false;
    a.Kind = core::Trim(a.Kind);
    reporting::ReportInfoAdd("Вид документ:", CatalogName("MD", "MD_text", a.Kind));
    if (!reporting::AskCatalogCodeEx(a.User, "Потребител №", "FBDATA", "Spotr", "Spotr_ID",
                                     "SpotrNm_Text", "", "", "", 999, 999, 999))
        return false;
    a.User = core::Trim(a.User);
    return reporting::ConfirmReportCreation();
}

void PreviewDocumentList(const std::string& Title, const DocumentListAnswers& a) {
    const std::string from = core::DateToStr(a.From), to = core::DateToStr(a.To);
    data::MemTable rows;
    ui::ShowProgress("Подготовка на данните ...", 6);
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok = common::ConnectedServer().OpisNaDocumenti(
            a.ByEntryDate ? "DataW" : "DataSch", from, to, a.Kind, a.User, stream, size, idx);
        ui::StepProgress(6, 3);
        if (!ok) {
            ui::CloseProgress();
            ui::ShowPlainMessage("Няма  данни");
            return;
        }
        if (!trade::LoadSettlementRows(stream, size, idx, rows)) {
            ui::CloseProgress();
            return;
        }
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return;
    }
    ui::CloseProgress();
    auto f = ui::MakeForm<trade::TDocOpisFrm>();
    f->DocCap.SetCaption(a.Kind.empty() ? std::string()
                                        : "Вид документ " + a.Kind + " - " +
                                              CatalogName("MD", "MD_text", a.Kind));
    f->UsrNam.SetCaption(a.User.empty() ? std::string()
                                        : "Потребител " + a.User + " - " +
                                              CatalogName("Spotr", "SpotrNm_Text", a.User));
    f->SprNum.SetCaption("3.308." + Title);
    f->Period.SetCaption("За периода " + from + " - " + to);
    f->Cnt.SetCaption(std::to_string(rows.RecordCount()));
    f->SetRows(rows);
    f->R833.Preview();
}

} // namespace

void ReportAccountingDocumentList(const std::string& Title) {
    reporting::ReportInfoOpen(Title);
    DocumentListAnswers a;
    const bool asked = AskDocumentList(a);
    if (asked)
        PreviewDocumentList(Title, a);
    reporting::ReportInfoClose();
}

void InstallAccountingDocumentList() {
    features::RegisterFeatureProcedure(
        "ReportAccountingDocumentList",
        [](features::FeatureCall& c) { ReportAccountingDocumentList(c.Caption); });
}

} // namespace analysis
