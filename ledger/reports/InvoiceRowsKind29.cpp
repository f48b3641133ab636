// The kind-29 invoice check: the period asked, the head rows read in one bound statement over
// both arrays, each reduced to number, customer, date and total, and the layout previewed.
#include "ledger/reports/InvoiceRowsKind29.h"

#include <cmath>
#include <cstdint>
#include <exception>

#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/invoices/TErrorFakt.h"
#include "sales/posting/InvoiceRowViews.h"

namespace ledger {

namespace {

// The head rows of one array's invoices of the period that have a row of kind 29; the rows are
// matched to their invoice on both archive numbers.
std::string HeadRowsOf(const std::string& heads, const std::string& rows) {
    // EXISTS instead of a join keeps one result per head row: an invoice with three rows of kind
    // 29 still appears once. The column order matters, because the caller sorts the union by
    // positions 4 and 5, SAR1 and SAR2.
    return "SELECT R.Godina, R.Mesec, R.NED, R.SAR1, R.SAR2, R.SARN, R.BelR, R.SUD FROM " + rows +
           " R WHERE R.BelR = 20 AND EXISTS (SELECT 1 FROM " + heads +
           " D WHERE D.SAR1 = R.SAR1 AND D.SAR2 = R.SAR2 AND D.NED IN (788, 789) AND D.DataSch >= "
           ":OtData AND D.DataSch <= :DoData) AND EXISTS (SELECT 1 FROM " +
           rows + " K WHERE K.SAR1 = R.SAR1 AND K.SAR2 = R.SAR2 AND K.BelR = 29)";
}

// What is kept of one head row, with the total split in two whole numbers: 123.45 is Whole 123 and
// Hundredths 45.
struct HeadValues {
    std::int64_t Number = 0, Customer = 0, Whole = 0, Hundredths = 0;
    std::string Date;
};

// False for a head row to leave out: the sixth value 1, or a value that is no number.
bool ReadHead(std::int64_t rowNo, const std::string& sud, HeadValues& out) {
    using Header = sales::invoice_rows::HeaderRow;
    // A row that cannot be read is left out and the check goes on with the next one.
    try {
        const Header h = Header::FromSud(20, rowNo, sud);
        if (h.HasValue(Header::Field::NachPl) && core::Trim(h.NachPl()) == "1")
            return false;
        const auto number = core::TryStrToInt64(core::Trim(h.ENDoc()));
        const auto customer = core::TryStrToInt64(core::Trim(h.CustId()));
        if (!number || !customer)
            return false;
        // Rounding comes before the split because 19.99 * 100 is slightly below 1999 in floating
        // point and a plain cast would give 1998. A negative total has the sign in both parts:
        // -5.25 gives -5 and -25.
        const auto cents = static_cast<std::int64_t>(std::llround(h.SumDDS() * 100));
        out.Number = *number;
        out.Customer = *customer;
        out.Whole = cents / 100;
        out.Hundredths = cents % 100;
        out.Date = h.SchDate();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Field definitions must precede CreateDataSet. The LargeInt fields also take values other than
// their names suggest, as InvoicesWithRowsKind29 fills them.
std::unique_ptr<data::MemTable> EmptyFakt() {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("NED", data::FieldType::Integer);
    for (const char* f : {"Godina", "Mesec", "SAR1", "SAR2", "SARN", "BelR"})
        t->AddFieldDef(f, data::FieldType::LargeInt);
    t->AddFieldDef("SUD", data::FieldType::String, 250);
    t->CreateDataSet();
    return t;
}

void Analyse(const std::string& caption) {
    core::DateTime from = core::DateOf(core::Now()), to = from;
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    reporting::ReportInfoAdd("от дата:", core::DateToStr(from));
    reporting::ReportInfoAdd("до дата:", core::DateToStr(to));
    if (!reporting::ConfirmReportCreation())
        return;
    ui::ShowProgress("Подготовка на данните ...", 6);
    std::unique_ptr<data::MemTable> heads = InvoicesWithRowsKind29(from, to);
    // Closed before the result is examined, so neither early return below leaves the progress
    // window open.
    ui::CloseProgress();
    // Null means that the query failed and ends here without a message of its own; an empty table
    // means that no invoice qualified and is reported.
    if (!heads)
        return;
    if (heads->RecordCount() == 0) {
        ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    auto f = ui::MakeForm<trade::TErrorFakt>();
    f->PathL.SetCaption(f->PathL.Caption() + caption);
    const auto dot = caption.find('.');
    // The title is what follows the first dot: "12.Invoices" gives "Invoices", and a caption
    // without a dot is used whole.
    f->Titl.SetCaption(dot == std::string::npos ? caption : caption.substr(dot + 1));
    f->per.SetCaption("За периода: " + core::DateToStr(from) + "-" + core::DateToStr(to));
    f->PreviewCaption = f->Titl.Caption();
    // The rows must be set before the preview. heads is declared before f and so outlives the
    // form.
    f->SetRows(*heads);
    f->R833.Preview();
}

} // namespace

std::unique_ptr<data::MemTable> InvoicesWithRowsKind29(core::DateTime StartDate,
                                                       core::DateTime EndDate) {
    std::unique_ptr<data::MemTable> rows;
    // Each date is bound once by name and serves both halves of the union, and the ORDER BY sorts
    // the archive and daily rows together.
    if (!common::ServerSqlTable(HeadRowsOf("DbSysA.SYS_VD_A", "DbSysA.SYS_VR_A") + " UNION ALL " +
                                    HeadRowsOf("DbSysD.SYS_VD_D", "DbSysD.SYS_VR_D") +
                                    " ORDER BY 4, 5",
                                {{"OtData", data::Value(core::ToIsoDate(StartDate))},
                                 {"DoData", data::Value(core::ToIsoDate(EndDate))}},
                                1, rows) ||
        !rows)
        return nullptr;
    auto fakt = EmptyFakt();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        HeadValues v;
        // When every row is left out the table returned is empty, not null.
        if (!ReadHead(rows->FieldByName("SARN").AsLargeInt(), rows->FieldByName("SUD").AsString(),
                      v))
            continue;
        fakt->Append();
        // The fields are reused for the layout: a total of 123.45 for customer 57 puts 123 in
        // Godina, 45 in Mesec and 57 in BelR, while SARN takes the invoice number and SUD the
        // date. Only NED, SAR1 and SAR2 keep their own meaning.
        fakt->FieldByName("Godina").SetAsInteger(v.Whole);
        fakt->FieldByName("Mesec").SetAsInteger(v.Hundredths);
        fakt->FieldByName("NED").SetAsInteger(rows->FieldByName("NED").AsInteger());
        fakt->FieldByName("SAR1").SetAsInteger(rows->FieldByName("SAR1").AsLargeInt());
        fakt->FieldByName("SAR2").SetAsInteger(rows->FieldByName("SAR2").AsLargeInt());
        fakt->FieldByName("SARN").SetAsInteger(v.Number);
        fakt->FieldByName("BelR").SetAsInteger(v.Customer);
        fakt->FieldByName("SUD").SetAsString(v.Date);
        fakt->Post();
    }
    // Appending leaves the cursor at the last record; the caller gets the table at its first.
    fakt->First();
    return fakt;
}

void AnalyseInvoiceRowsKind29(const std::string& Caption) {
    reporting::ReportInfoOpen(Caption);
    // Analyse has several early returns, so the report info is opened and closed around it.
    Analyse(Caption);
    reporting::ReportInfoClose();
}

} // namespace ledger
