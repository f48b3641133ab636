// The suppliers' late payments: the server's rows and their layout.
#include "reports/trade/SupplierLatePaymentsReport.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reports/trade/TPaymentFrm.h"
#include "reports/trade/TZUQLatePay.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// The rows into the layout's dataset, field by field.
void CopyLateRows(data::MemTable& rows, data::MemTable& cds) {
    // The layout's table takes its fields from the server's rows in the same order, so the copy
    // below can go by index. The definitions must be added before CreateDataSet.
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const data::Field& fd = rows.Fields(i);
        cds.AddFieldDef(fd.FieldName(), fd.DataType(), fd.Size());
    }
    cds.CreateDataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        cds.Append();
        for (int i = 0; i < rows.FieldCount(); ++i)
            cds.Fields(i).SetValue(rows.Fields(i).AsValue());
        cds.Post();
    }
    cds.First();
}

} // namespace

bool BuildSupplierLatePaymentsReport(const std::string& Supplier, int Kind, bool WithoutPaid,
                                     core::DateTime AtDate, int ValueKind, bool Summary) {
    // One text serves the server call and the captions, so both name the same date.
    const std::string dateText = core::DateToStr(AtDate);
    // Each return below closes the progress window before a message or a layout is shown.
    ui::ShowProgress("Подготовка на данните ...", 10);
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // The number sent follows Kind: 1 gives 3355 and 2 gives 3356, the same numbers the
        // captions print.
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
        if (!data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows) {
            ui::CloseProgress();
            ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
            return false;
        }
    } catch (const std::exception& e) {
        // A failure that throws, in the call or in the loading, is told with its own text instead
        // of the fixed messages above.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::CloseProgress();

    // Goes after the date in the caption of either layout; empty for any ValueKind but 1.
    const std::string inLeva = ValueKind == 1 ? " (стойности в лева)" : "";
    if (Kind == 1) {
        auto f = ui::MakeForm<TZUQLatePay>();
        f->QRLabel10.SetCaption("(3.330).3355 Просрочени задължения - по доставчици");
        f->QRLabel8.SetCaption("Доставчик №");
        f->QRLabel9.SetCaption("Общо за доставчик №");
        f->QRLabel15.SetCaption("Общо за доставчик №");
        report::QRCustomLabel* moved[3] = {&f->QRExpr10, &f->QRExpr11, &f->QRDBText12};
        // The left edge moves 20 to the right and the width shrinks by 20, so the right edge
        // stays: left 100 and width 80 become 120 and 60, both ending at 180.
        for (report::QRCustomLabel* l : moved)
            l->SetBounds(l->Left() + 20, l->Top(), l->Width() - 20, l->Height());
        f->Data.SetCaption("към дата " + dateText + inLeva);
        // The layouts are switched in opposite ways: this one is told to group by currency for
        // ValueKind 2, the one below to go without that group for ValueKind 1.
        if (ValueKind == 2)
            f->GroupByCurrency();
        if (Summary)
            f->ShowSummaryOnly();
        f->DoData = AtDate;
        CopyLateRows(*rows, f->CDS);
        f->R833.Preview();
        return true;
    }
    // Any Kind other than 1 ends here. Summary sets nothing on this layout and acts only through
    // the server call.
    auto f = ui::MakeForm<TPaymentFrm>();
    f->QRLabel11.SetCaption("(3.330).3356 Закъснели  плащания по доставчици ");
    f->QRLabel1.SetCaption("Доставчик №");
    f->QRLabel2.SetCaption("Доставчик - наименование");
    f->Data.SetCaption("към дата " + dateText + inLeva);
    if (ValueKind == 1)
        f->WithoutCurrencyGroup();
    // Captions and grouping are set and the rows copied before Preview, which works on the
    // layout's own table.
    CopyLateRows(*rows, f->CDS);
    f->R833.Preview();
    return true;
}

} // namespace trade
