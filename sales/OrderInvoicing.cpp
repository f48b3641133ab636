// The sales invoice of a customer's order, made by the invoice window's own road.
#include "sales/OrderInvoicing.h"

#include <exception>

#include "common/EditHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/UnattendedRun.h"
#include "sales/InvoiceSave.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace order_invoicing {
namespace {

constexpr int kInvoiceDocType = 789;

std::string Said(const ui::UnattendedRun& run) {
    std::string text;
    for (const std::string& s : run.Shown())
        if (!core::Trim(s).empty())
            text += (text.empty() ? "" : " ") + core::Trim(s);
    return text;
}

OrderInvoiced Refused(std::string reason) {
    OrderInvoiced out;
    out.Reason = std::move(reason);
    return out;
}

} // namespace
} // namespace order_invoicing

OrderInvoiced InvoiceOrder(const std::string& order) {
    using namespace order_invoicing;
    ui::UnattendedRun run;
    try {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(kInvoiceDocType);
        f->FormShow();
        f->Unattended = true;
        f->Nom = order;
        f->SpeedButton3.Click();
        // The window asks for the pull to be checked again, or it refused the order.
        if (!run.Shown().empty())
            return Refused(Said(run));
        if (f->LineCount() == 0)
            return Refused("Заявката няма редове за фактуриране.");
        // The tax regime the window gives itself when its field is hidden.
        if (!f->DDSRejimEd.Visible() && common::TrimmedText(f->DDSRejimEd).empty())
            f->DDSRejimEd.SetText("1");
        if (!SaveInvoice(*f)) {
            const std::string said = Said(run);
            return Refused(said.empty() ? "Фактурата не е записана." : said);
        }
        OrderInvoiced out;
        out.Stored = true;
        out.Invoice = common::TrimmedText(f->ENDoc);
        return out;
    } catch (const std::exception& e) {
        const std::string said = Said(run);
        return Refused(said.empty() ? std::string(e.what()) : said + " " + e.what());
    }
}

} // namespace sales
