// The used services report's steps and its layout.
#include "production/reports/UsedServicesReport.h"

#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/sales/Tspr3139.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

// Collects the filters for services used in a period, has the server select the rows and previews
// them in the Tspr3139 layout. RunUsedServicesReport drives a step chain that fills one
// UsedServicesParams, and PrintUsedServices reads that structure after the confirmation. The
// catalogue and account steps share CodeStep, which checks the entered code and stores it only
// once the chain has accepted the answer. An empty code means no restriction and is shown as
// "Всички" in the summary.
enum UsedServicesStep {
    kUsPeriod,
    kUsSupplier,
    kUsAccount,
    kUsGroup,
    kUsSubgroup,
    kUsService,
    kUsKind,
    kUsConfirm
};

constexpr const char* kAll = "Всички";
constexpr int kUsCodeChars = 30;

// A code of a catalogue step; false (the step asked again) when it is longer than a code.
bool CodeStep(reporting::ReportStepChain& chain, int r, std::string& code, int next,
              std::string& into) {
    code = core::Trim(code);
    // The length counts only when the step was answered with OK; otherwise the result goes on to
    // the chain whatever the text. A code of 30 passes and one of 31 returns false with the chain
    // untouched, so its current step is asked again.
    if (r == reporting::kStepOk && core::Length(code) > kUsCodeChars)
        return false;
    if (!chain.Answer(r, next))
        return false;
    // Written last, so a step that is left without being accepted keeps the value stored before.
    into = code;
    return true;
}

} // namespace

// Returns true once the preview has been called, and false after a message when the server call
// fails, the stream cannot be loaded or there are no rows. The server's own message is preferred,
// and the general text is used when it is empty.
bool PrintUsedServices(const UsedServicesParams& p) {
    std::unique_ptr<data::MemTable> rows;
    std::string msg;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (!common::ConnectedServer().Prod_UsedServices(p.From, p.To, p.Supplier, p.Service, p.Group,
                                                     p.Subgroup, p.Account, stream, size, msg) ||
        !data::StreamToMemTable(stream, rows, size, true) || !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage(msg.empty() ? std::string("Няма  данни") : msg);
        return false;
    }
    auto f = ui::MakeForm<trade::Tspr3139>();
    f->TitleL.SetCaption("Ползвани услуги за период ");
    f->SecMrCap.SetEnabled(true);
    f->SecMrCap.SetCaption("(по групи и подгрупи)");
    f->peri.SetCaption("За периода: " + core::DateToStr(p.From) + " - " + core::DateToStr(p.To));
    f->Captions[2]->SetCaption("Услуга № - наименование");
    // Detailed is not sent to the server: both kinds of report get the same rows, and the summary
    // kind just switches the detail band off.
    f->DetailBand1.SetEnabled(p.Detailed);
    f->Query1.CopyDataSet(*rows, true);
    f->Query1.First();
    f->R833.Preview();
    return true;
}

void RunUsedServicesReport(const std::string& caption) {
    UsedServicesParams p;
    // From and To both start as today with the time cut off, so accepting the first step unchanged
    // gives a period of one day.
    p.From = p.To = core::DateOf(core::Now());
    reporting::ReportStepChain chain(caption);
    while (!chain.Done()) {
        // Made anew on each pass, so a step that is repeated or visited again starts empty and not
        // with its earlier code.
        std::string code;
        switch (chain.Current()) {
        case kUsPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""),
                             kUsSupplier)) {
                chain.Add("От дата", core::DateToStr(p.From));
                chain.Add("До дата", core::DateToStr(p.To));
            }
            break;
        case kUsSupplier:
            // The question is asked inside the argument list. This works because CodeStep takes
            // code by reference and reads it in its body, after the question has filled it.
            if (CodeStep(chain,
                         reporting::AskCatalogCodeStep(code, "Доставчик №", "DBKart", "Klienty",
                                                       "ID", "Text_Text", true, "", 999, 999, 999,
                                                       0, "", 0, nullptr),
                         code, kUsAccount, p.Supplier))
                chain.Add("За доставчик", p.Supplier.empty() ? kAll : p.Supplier);
            break;
        case kUsAccount: {
            const int r = reporting::AskAccountStep("Филтър за сметка", code, true);
            if (CodeStep(chain, r, code, kUsGroup, p.Account))
                chain.Add("За сметка", p.Account.empty() ? kAll : p.Account);
            break;
        }
        case kUsGroup: {
            // Asked in a statement of its own, unlike the supplier, because the next step depends
            // on the answer: any must be worked out after code is filled and before CodeStep is
            // called.
            const int r = reporting::AskCatalogCodeStep(code, "Група услуги ", "DBKart", "USL_Grp",
                                                        "Id", "Text_Text", true, "", 999, 999, 999,
                                                        0, "", 0, nullptr);
            const bool any = core::Trim(code).empty();
            if (CodeStep(chain, r, code, any ? kUsService : kUsSubgroup, p.Group)) {
                // A subgroup belongs to its group, so an accepted group drops the subgroup chosen
                // before. Without a group the subgroup step is skipped, and its summary line is
                // added here instead.
                p.Subgroup.clear();
                if (any) {
                    chain.Add("Група услуги", kAll);
                    chain.Add("Подгрупа услуги", kAll);
                } else {
                    chain.Add("Група услуги №", p.Group);
                }
            }
            break;
        }
        case kUsSubgroup: {
            // The filter limits the list to subgroups whose Id is the chosen group; the subgroup's
            // own code is in Id1. The group is never empty here, as an empty one leads straight to
            // the service step.
            const int r = reporting::AskCatalogCodeStep(
                code, "Подгрупа услуги ", "DBKart", "USL_SUBGr", "Id1", "Text_Text", true, "", 999,
                999, 999, 0, "Id=" + data::FilterLiteral(p.Group), 0, nullptr);
            if (CodeStep(chain, r, code, kUsService, p.Subgroup)) {
                if (p.Subgroup.empty())
                    chain.Add("Подгрупа услуги", kAll);
                else
                    chain.Add("Подгрупа услуги №", p.Subgroup);
            }
            break;
        }
        case kUsService:
            if (CodeStep(chain,
                         reporting::AskCatalogCodeStep(code, "Услуга №", "DBKart", "Usl", "Id",
                                                       "Text_Text", true, "", 999, 999, 999, 0, "",
                                                       0, nullptr),
                         code, kUsKind, p.Service)) {
                if (p.Service.empty())
                    chain.Add("За услуга", kAll);
                else
                    chain.Add("За услуга №", p.Service);
            }
            break;
        case kUsKind: {
            // Detailed goes in as position 0 and summary as 1, while the answers are 1 and 2. Any
            // answer other than 2 therefore means detailed.
            int choice = p.Detailed ? 0 : 1; // preset by position, answered from 1
            if (chain.Answer(reporting::AskTwoOptionsStep("Вид на справката", "Подробна",
                                                          "Обобщена", choice, true),
                             kUsConfirm)) {
                p.Detailed = choice != 2;
                chain.Add("Вид на справката", p.Detailed ? "Подробна" : "Обобщена");
            }
            break;
        }
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                PrintUsedServices(p);
            }
            break;
        }
    }
}

} // namespace production
