// PickOpenItem, PickOpenItemKey, PickOpenItemWithAccount, PickUnpaidInvoice and
// PickUnpaidCustomerInvoice.
#include "cash/OpenItemPicks.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "cash/TFormSprrazchet.h"
#include "cash/TFormSprrazchet_1.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace cash {

namespace {

std::string FieldText(data::DataSet& ds, const char* name) {
    const auto* f = ds.FindField(name);
    return f ? f->AsString() : std::string();
}

std::string FirstFieldText(data::DataSet& ds) {
    return ds.FieldCount() > 0 && !ds.IsEmpty() ? ds.Fields(0).AsString() : std::string();
}

// Shows the window over ds or RForF9F; true on OK with a row to read.
bool ShowOpenItems(TFormSprrazchet& w, data::DataSet* ds, int datedWidth) {
    if (ds)
        w.ShowDataSet(*ds);
    else
        w.OpenTbRazch();
    if (datedWidth > 0)
        w.AddDateColumns(datedWidth);
    return w.ShowModal() == ui::mrOk && !w.DSrc().IsEmpty();
}

const char* const kNoData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

} // namespace

void PickOpenItem(double& Remainder, data::DataSet* ds, std::string& Key) {
    TFormSprrazchet w(nullptr);
    if (ShowOpenItems(w, ds, 810)) {
        Key = FirstFieldText(w.DSrc());
        Remainder = core::ParseAmount(FieldText(w.DSrc(), "Ost"));
    } else {
        Key.clear();
        Remainder = 0;
    }
}

void PickOpenItemKey(data::DataSet* ds, std::string& Key) {
    TFormSprrazchet w(nullptr);
    Key = ShowOpenItems(w, ds, 0) ? FirstFieldText(w.DSrc()) : std::string();
}

void PickOpenItemWithAccount(double& Remainder, std::string& Account, std::string& Id) {
    TFormSprrazchet w(nullptr);
    w.HelpTP = true;
    if (ShowOpenItems(w, nullptr, 790)) {
        Account = FieldText(w.DSrc(), "Smetka");
        Id = FieldText(w.DSrc(), "Id");
        Remainder = core::ParseAmountDef(FieldText(w.DSrc(), "Ost"), 0);
    } else {
        Id.clear();
        Remainder = 0;
    }
}

bool PickUnpaidInvoice(const std::string& Counterparty, int Kind, core::DateTime Date,
                       std::string& Remainder, std::string& Invoice, std::string& Code) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool answered = false;
    try {
        answered = common::ConnectedServer().AInfoForPKO_1(core::DateToStr(Date), Counterparty,
                                                           Kind, stream, size, idx);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        answered = false;
    }
    if (!answered || size == 0 || !stream) {
        ui::ShowMessageDialog(kNoData, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    TFormSprrazchet_1 w(nullptr);
    std::unique_ptr<data::MemTable> rows;
    try {
        if (data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) && rows)
            w.CDS.CopyDataSet(*rows, true);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        // A failed load leaves the grid empty.
    }
    w.ShowRows();
    if (w.ShowModal() != ui::mrOk || !w.CDS.Active() || w.CDS.IsEmpty())
        return false;
    Remainder = FieldText(w.CDS, "Ost");
    Invoice = FieldText(w.CDS, "NFakt");
    Code = FieldText(w.CDS, "Id");
    return true;
}

bool PickUnpaidCustomerInvoice(std::string& Invoice, std::string& Remainder, core::DateTime Date) {
    std::string code;
    return PickUnpaidInvoice("", 4, Date, Remainder, Invoice, code);
}

} // namespace cash
