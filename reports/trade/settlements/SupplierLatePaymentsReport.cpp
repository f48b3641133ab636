// The suppliers' late payments: the server's rows and their layout.
#include "reports/trade/settlements/SupplierLatePaymentsReport.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reports/trade/settlements/TPaymentFrm.h"
#include "reports/trade/settlements/TZUQLatePay.h"
#include "server/TServerMethods1Client.h"

namespace trade {

// The structure of `into` is built from the stream's own fields, so the caller passes a table
// without definitions. It is touched only after the stream has loaded in full.
bool LoadSettlementRows(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
                        data::MemTable& into) {
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    try {
        // The loader can report failure, leave no table or throw; all three end in the same
        // message below.
        loaded = data::StreamToClientDataSet(stream, rows, size, idx, true) && rows;
    } catch (const std::exception&) {
        loaded = false; // a stream cut short or garbled
    }
    if (!loaded) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return false;
    }
    // The definitions are added in the order of the source fields, which is what lets the values
    // below be copied by position instead of by name.
    for (int i = 0; i < rows->FieldCount(); ++i) {
        const data::Field& fd = rows->Fields(i);
        into.AddFieldDef(fd.FieldName(), fd.DataType(), fd.Size());
    }
    into.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        into.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            into.Fields(i).SetValue(rows->Fields(i).AsValue());
        into.Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back for the reader.
    into.First();
    return true;
}

// The rows are fetched and loaded first, and a form is made only once they are there. Each early
// return closes the progress window before a message of this method appears.
bool BuildSupplierLatePaymentsReport(const std::string& Supplier, int Kind, bool WithoutPaid,
                                     core::DateTime AtDate, int ValueKind, bool Summary) {
    const std::string dateText = core::DateToStr(AtDate);
    ui::ShowProgress("Подготовка на данните ...", 10);
    // Declared outside the try block because the layouts below copy from it after the stream is
    // gone.
    data::MemTable rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // The report number follows from the kind: 3354 + 1 = 3355 for the overdue invoices, 3354
        // + 2 = 3356 for the late payments.
        const bool ok =
            common::ConnectedServer().ZUQZadPoDati(dateText, Supplier, "", stream, size, idx,
                                                   3354 + Kind, WithoutPaid, ValueKind, Summary);
        ui::StepProgress(10, 5);
        if (!ok) {
            ui::CloseProgress();
            ui::ShowPlainMessage("Няма  данни");
            return false;
        }
        // Rows that cannot be loaded end the report: nothing is built from them.
        if (!LoadSettlementRows(stream, size, idx, rows)) {
            ui::CloseProgress();
            return false;
        }
    } catch (const std::exception& e) {
        // Covers the server call as well as the loading; the exception's own text is shown and the
        // caller gets false.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();

    const std::string inLeva = ValueKind == 1 ? " (стойности в лева)" : "";
    if (Kind == 1) {
        auto f = ui::MakeForm<TZUQLatePay>();
        f->QRLabel10.SetCaption("(3.330).3355 Просрочени задължения - по доставчици");
        f->QRLabel8.SetCaption("Доставчик №");
        f->QRLabel9.SetCaption("Общо за доставчик №");
        f->QRLabel15.SetCaption("Общо за доставчик №");
        // Left grows and width shrinks by the same 20, so the right edge stays put: a label at 100
        // with width 80 becomes 120 with width 60, and both end at 180.
        report::QRCustomLabel* moved[3] = {&f->QRExpr10, &f->QRExpr11, &f->QRDBText12};
        for (report::QRCustomLabel* l : moved)
            l->SetBounds(l->Left() + 20, l->Top(), l->Width() - 20, l->Height());
        f->Data.SetCaption("към дата " + dateText + inLeva);
        if (ValueKind == 2)
            f->GroupByCurrency();
        if (Summary)
            f->ShowSummaryOnly();
        // The date, the rows and the grouping all have to be in the form before Preview, which is
        // the last step.
        f->DoData = AtDate;
        f->CDS.CopyDataSet(rows, true);
        f->CDS.First();
        f->R833.Preview();
        return true;
    }
    // A kind other than 1 comes here. Summary has no effect on this layout; it only went to the
    // server with the request.
    auto f = ui::MakeForm<TPaymentFrm>();
    f->QRLabel11.SetCaption("(3.330).3356 Закъснели  плащания по доставчици ");
    f->QRLabel1.SetCaption("Доставчик №");
    f->QRLabel2.SetCaption("Доставчик - наименование");
    f->Data.SetCaption("към дата " + dateText + inLeva);
    if (ValueKind == 1)
        f->WithoutCurrencyGroup();
    f->CDS.CopyDataSet(rows, true);
    f->CDS.First();
    f->R833.Preview();
    return true;
}

} // namespace trade
