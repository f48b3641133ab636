// The build of the VAT return: the working record and the period's sums, the editor, then the
// print of what the editor left.
#include <memory>

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"
#include "vat/TNewSprDDS_Frm.h"
#include "vat/TPrnNewSprDDS_Frm.h"
#include "vat/VatReturn.h"

namespace vat {

namespace {

// Runs the return from reading to print: borrow a record, read the sums and the carried
// coefficient, fill and post the row, let the user edit it, then print the same record. Each step
// needs the one before it, and a failed read ends the run with a message before any window opens.
// The mask chosen here rounds the amounts, with two decimals when the session has none.
std::string Mask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

} // namespace

void PrepareVatReturnPrint(TPrnNewSprDDS_Frm& prn, data::DataSet& TB, int Year, int Period,
                           const std::string& FromDate, const std::string& ToDate) {
    const common::ClientSession& cs = common::CurrentSession();
    const core::DisplayMasks masks{cs.AmountMask, cs.QuantityMask, cs.PriceMask, cs.RateMask,
                                   cs.CurrencyAmountMask};
    report::ApplyReportNumberMasks(prn, masks, cs.LongCodesInReports);
    prn.LoadRecord(TB);
    prn.ApplyYearTexts(Year);
    prn.QRLN.SetCaption(VatReturnPeriodLabel(Year, Period, FromDate, ToDate));
}

void BuildVatReturn(int Year, int Period, const std::string& FromDate, const std::string& ToDate,
                    bool OnlyCounter1) {
    std::unique_ptr<data::MemTable> tb;
    if (!BorrowVatReturnRecord(tb)) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    std::unique_ptr<data::MemTable> sums;
    std::string reason;
    double coefficient = 0;
    bool read = ReadVatReturnSums(Year, Period, OnlyCounter1, sums, reason);
    // The coefficient is read only once the sums have arrived; a core::Error from it is reported
    // through the same message as a refused sum.
    if (read) {
        try {
            coefficient = CarriedVatCoefficient(Year, Period);
        } catch (const core::Error& e) {
            read = false;
            reason = e.what();
        }
    }
    if (!read) {
        ui::ShowPlainMessage("Грешка при изчисляването на декларацията: " + reason);
        return;
    }
    // The row is still in insert state from the borrowing, which the filling needs; posting it
    // gives the editor a finished row.
    FillVatReturn(*tb, *sums, Year, coefficient, Mask());
    tb->Post();

    {
        auto editor = ui::MakeForm<TNewSprDDS_Frm>();
        editor->SetCaption(VatReturnCaption(Year, Period));
        // The editor works on this record through a plain pointer, so the record must outlive it.
        editor->TB = tb.get();
        editor->PGod = Year;
        editor->Pper = Period;
        editor->ShowModal();
        // Changes still pending when the window closes are posted here, so the print shows them.
        if (tb->State() != data::DataSetState::Browse)
            tb->Post();
    }

    auto prn = ui::MakeForm<TPrnNewSprDDS_Frm>();
    PrepareVatReturnPrint(*prn, *tb, Year, Period, FromDate, ToDate);
    // Set before Preview is called, so the report opens in the modal preview window.
    prn->R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Справка - декларация за ДДС");
    };
    prn->R833.Preview();
}

} // namespace vat
