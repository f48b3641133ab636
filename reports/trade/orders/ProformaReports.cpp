// The invoices issued against proformas: one bound read of the proformas, their invoices and the
// invoices' head rows, the head's date and total read by the invoice row views; TFSpr821.
#include "reports/trade/orders/ProformaReports.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TValProgress.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace proforma_reports {

// Prints two proforma reports, the proformas issued and the invoices that used them, and starts a
// server run that sets the proformas' currency kinds. Each report asks its steps through a
// ReportStepChain, reads its rows from the server and copies them into the layout's own table
// before the preview. While printing, the group band zeroes the running totals, the detail band
// adds to them and the footer shows them, so the rows must arrive sorted by the group key.
// Proforma amounts are divided by their rate in both reports, with a zero rate taken as 1.
std::string ProformaCell(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

// The mask is read from the session at each call, and an empty one means two decimals.
std::string ProformaAmount(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// Step numbers of the two chains; each chain uses only its own enum, so the overlapping values
// don't clash.
enum ProformaStep { kPfPeriod, kPfConfirm };
enum IssuedStep { kIpKind, kIpPeriod, kIpCustomer, kIpSort, kIpConfirm };

// Checked twice: the customer step asks again when the code is longer, and IssuedProformasRows
// returns null for it.
constexpr std::size_t kMaxProformaCode = 20;

// Copies the rows into the layout's table.
void CopyProformaRows(data::MemTable& from, data::MemTable& to) {
    // The structure has to be in place before the data set is created. It also gives both tables
    // the same field order, which the copy by position below relies on.
    to.CopyStructure(from);
    to.CreateDataSet();
    for (from.First(); !from.Eof(); from.Next()) {
        to.Append();
        for (int i = 0; i < from.FieldCount(); ++i)
            to.Fields(i).SetValue(from.Fields(i).AsValue());
        to.Post();
    }
    // Appending leaves the table on its last row, so it is set back to the first for printing.
    to.First();
}

void ProformaNoData() {
    ui::ShowMessageDialog("Няма  данни за справката!\r\n(отговарящи на посочените критерии)",
                          ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace proforma_reports

// The filters stay in the fixed query text and are switched by their values. With OnlyUnconfirmed
// set, :all is 0 and only rows with Used = 0 pass; otherwise :all is 1 and Used has no effect. A
// blank customer lets each customer through. An amount of 200 at rate 2 comes out as 100, and at
// rate 0 it stays 200. Null means a code that is too long or a refused read, while an empty table
// means that nothing matched.
std::unique_ptr<data::MemTable> IssuedProformasRows(const IssuedProformasQuery& q) {
    const std::string customer = core::Trim(q.Customer);
    if (customer.size() > proforma_reports::kMaxProformaCode)
        return nullptr;
    // The leading column must be the one that TFSpr820::SetSort groups by for the same number, or
    // a customer or currency would be split over several groups. Values other than 2 and 3 sort by
    // date.
    const char* order = q.Sort == 2   ? " ORDER BY p.NCust, p.Data, p.NDoc"
                        : q.Sort == 3 ? " ORDER BY p.VidVal, p.Data, p.NDoc"
                                      : " ORDER BY p.Data, p.NDoc";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            std::string("SELECT p.NDoc, p.Data AS DataDoc, p.NCust, COALESCE(kl.Text_Text, '')"
                        " AS ImeKl, p.VidVal, p.Suma / (CASE WHEN p.ValKurs = 0 THEN 1 ELSE"
                        " p.ValKurs END) AS Suma, COALESCE(w.SText, '') AS SText, p.UsedInFakt"
                        " FROM DBSys.F_Proformi p LEFT JOIN DBKart.Klienty kl ON kl.Id = p.NCust"
                        " LEFT JOIN DBKart.Wid_Valuta w ON CAST(w.Id AS TEXT) = p.VidVal"
                        " WHERE p.Data >= :d1 AND p.Data <= :d2 AND (:all = 1 OR p.Used = 0)"
                        " AND (:cust = '' OR p.NCust = :cust)") +
                order,
            {{"d1", core::ToIsoDate(q.From)},
             {"d2", core::ToIsoDate(q.To)},
             {"all", q.OnlyUnconfirmed ? 0 : 1},
             {"cust", customer}},
            1, rows) ||
        !rows)
        return nullptr;
    rows->First();
    return rows;
}

// The constructor only places the bands and sets the handlers; the rows are loaded afterwards by
// the caller. The handlers read whichever row of MemTb is current when their band prints.
TFSpr820::TFSpr820(ui::Component* owner) : report::TFormR_M(owner, "FSpr820") {
    namespace pr = proforma_reports;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    // The group expressions in SetSort refer to the table by this name, so the two must agree.
    MemTb.Name = "MemTb";
    R833.SetDataSet(&MemTb);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 230, Label3, "Издадени проформа-фактури", per2);
    PathL.SetCaption("(3-313)№820 Издадени проформа-фактури");
    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"№ проформа", 70},
                           {"От Дата", 70},
                           {"Номер и наименование на клиента", 0},
                           {"Сума по проф.", 90, true},
                           {"Валута", 50},
                           {"Издадени фактури:", 90}});
    GRBand.SetHeight(20);
    GRBand.SetFooterBand(&GrFooter);
    LVV.SetBounds(4, 2, 110, 16);
    GRExpr.SetAutoSize(false);
    GRExpr.SetShrinkFloor(5);
    GRExpr.SetBounds(120, 2, w - 124, 16);
    // Gives the group band a valid expression from the start; the caller sets the real sort before
    // the preview.
    SetSort(1);
    // Runs at the start of each group, so the caption comes from the group's first row and the
    // total starts again from 0.
    GRBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string code = pr::ProformaCell(MemTb, "NCust");
        GRExpr.SetCaption(sort_ == 2   ? code + " - " + pr::ProformaCell(MemTb, "ImeKl")
                          : sort_ == 3 ? pr::ProformaCell(MemTb, "SText")
                                       : core::DateToStr(core::DateOf(
                                             MemTb.FieldByName("DataDoc").AsDateTime())));
        total_ = 0;
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // The total adds the unrounded amount, not the printed text, so the footer is rounded
        // once. Rows of 100 and 50 leave 150 for the footer.
        const double sum = MemTb.FieldByName("Suma").AsFloat();
        total_ += sum;
        // The texts follow the order of the columns placed above. The loop below runs to the
        // number of cells, so a new column needs a text at the same position.
        const std::string texts[] = {
            pr::ProformaCell(MemTb, "NDoc"),
            core::DateToStr(core::DateOf(MemTb.FieldByName("DataDoc").AsDateTime())),
            pr::ProformaCell(MemTb, "NCust") + " - " + pr::ProformaCell(MemTb, "ImeKl"),
            pr::ProformaAmount(sum),
            pr::ProformaCell(MemTb, "SText"),
            pr::ProformaCell(MemTb, "UsedInFakt")};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(texts[i]);
    };
    GrFooter.SetHeight(20);
    auto& cap = Make<report::QRLabel>("TotalCap", &GrFooter);
    cap.SetCaption("Общо:");
    cap.SetBounds(4, 2, 60, 16);
    Total.SetAutoSize(false);
    Total.SetAlignment(ui::TextAlignment::Right);
    Total.SetShrinkFloor(5);
    // Takes its place from the fourth column, the amount, so the columns must be placed before
    // this line and the index changed if they are reordered.
    Total.SetBounds(cells_[3]->Left(), 2, cells_[3]->Width(), 16);
    GrFooter.BeforePrint = [this](report::QRBand&, bool&) {
        Total.SetCaption(proforma_reports::ProformaAmount(total_));
    };
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Издадени проформа-фактури");
    };
}

// Values other than 2 and 3 become 1, which keeps the index into both arrays between 0 and 2. Sort
// 3, for example, takes entry 2 and groups by MemTb.VidVal.
void TFSpr820::SetSort(int sort) {
    sort_ = sort == 2 || sort == 3 ? sort : 1;
    const char* expr[] = {"MemTb.DataDoc", "MemTb.NCust", "MemTb.VidVal"};
    const char* label[] = {"Дата на издаване:", "Клиент:", "Вид валута:"};
    GRBand.SetExpression(expr[sort_ - 1]);
    LVV.SetCaption(label[sort_ - 1]);
}

void ReportClientOrders820(const std::string& Title) {
    namespace pr = proforma_reports;
    (void)Title;
    IssuedProformasQuery q;
    q.From = q.To = core::DateOf(core::Now());
    bool build = false;
    {
        // The chain lives in an inner block, so it is gone before the rows are read and the layout
        // is shown.
        reporting::ReportStepChain chain("Справка - Издадени проформа-фактури");
        while (!chain.Done()) {
            switch (chain.Current()) {
            case pr::kIpKind:
                // This question answers with a plain yes or no, so it is turned into the step
                // result that the chain expects.
                if (chain.Answer(reporting::AskUnconfirmedProformasOnly(q.OnlyUnconfirmed)
                                     ? reporting::kStepOk
                                     : reporting::kStepExit,
                                 pr::kIpPeriod))
                    chain.Add("За:", std::string(q.OnlyUnconfirmed ? "непотвърдени " : "всички ") +
                                         "проформа-фактури");
                break;
            case pr::kIpPeriod:
                if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, false, false, ""),
                                 pr::kIpCustomer)) {
                    chain.Add("от дата:", core::DateToStr(q.From));
                    chain.Add("до дата:", core::DateToStr(q.To));
                }
                break;
            case pr::kIpCustomer: {
                std::string code;
                const bool ok = reporting::AskContragent("Клиент №", code);
                code = core::Trim(code);
                // Leaves the switch without answering the chain, so the current step doesn't
                // change and the customer is asked for again.
                if (ok && code.size() > pr::kMaxProformaCode)
                    break;
                if (chain.Answer(ok ? reporting::kStepOk : reporting::kStepExit, pr::kIpSort)) {
                    q.Customer = code;
                    if (!code.empty())
                        chain.Add("Клиент", code);
                }
                break;
            }
            case pr::kIpSort: {
                int choice = 1;
                if (reporting::AskRadioChoiceStep("Сортиране ", "По дата на документа",
                                                  "По клиент, дата", "Вид валута, дата ", choice,
                                                  false, "") != reporting::kStepOk) {
                    // No sort chosen: by date, built without the confirmation.
                    q.Sort = 1;
                    build = true;
                    chain.Close();
                    chain.Answer(reporting::kStepExit, -1);
                    break;
                }
                q.Sort = choice >= 1 && choice <= 3 ? choice : 1;
                chain.Answer(reporting::kStepOk, pr::kIpConfirm);
                break;
            }
            case pr::kIpConfirm:
                if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                    build = true;
                    chain.Close();
                }
                break;
            }
        }
    }
    if (!build)
        return;
    std::unique_ptr<data::MemTable> rows;
    try {
        // The script error has its own handler ahead of the general one, since handlers are tried
        // in order, and is passed on to the caller. Other exceptions end as null rows and so in
        // the no-data message below.
        rows = IssuedProformasRows(q);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        rows.reset();
    }
    if (!rows || rows->RecordCount() == 0) {
        pr::ProformaNoData();
        return;
    }
    auto layout = ui::MakeForm<TFSpr820>();
    pr::CopyProformaRows(*rows, layout->MemTb);
    // Must be the same sort that the query used, because the group band relies on the order of the
    // rows.
    layout->SetSort(q.Sort);
    layout->per2.SetCaption("За периода: " + core::DateToStr(q.From) + " - " +
                            core::DateToStr(q.To));
    if (!q.OnlyUnconfirmed)
        layout->Label3.SetCaption(layout->Label3.Caption() + " - всички");
    layout->R833.Preview();
}

// Works in two passes: the query narrows by whole months, and the loop then keeps the exact days,
// because the invoice date is only known once the head row has been decoded from SUD. The inner
// joins leave out a proforma without a matching invoice of the same customer. The order starts
// with the currency, by which TFSpr821 groups.
std::unique_ptr<data::MemTable> InvoicesFromProformasRows(core::DateTime from, core::DateTime to) {
    std::unique_ptr<data::MemTable> rows;
    const core::DateParts a = core::DecodeDate(from), b = core::DecodeDate(to);
    // Year and month become one number that compares in calendar order: March 2024 is 202403, and
    // December 2023 as 202312 comes before January 2024 as 202401.
    const int ym1 = a.year * 100 + a.month, ym2 = b.year * 100 + b.month;
    if (!common::ServerSqlTable(
            "SELECT p.NDoc AS ndoc, f.NCust AS fcust, COALESCE(kl.Text_Text, '') AS ImeKl,"
            " p.VidVal AS vidval, COALESCE(w.Text_Text, '') AS ValName, p.Suma, p.ValKurs,"
            " f.NDoc AS fdoc, s.BelR, s.SARN, s.SUD"
            " FROM DBSys.F_Proformi p JOIN DBSys.F_PROD f ON f.NDoc = p.UsedInFakt"
            " AND f.NCust = p.NCust LEFT JOIN DBKart.Klienty kl ON kl.Id = p.NCust"
            " LEFT JOIN DBKart.Wid_Valuta w ON CAST(w.Id AS TEXT) = p.VidVal"
            " JOIN (" +
                ledger::BothArraysSelect("Godina, Mesec, SAR1, SAR2, SARN, BelR, SUD", "SYS_VR",
                                         "BelR = 20") +
                ") s ON s.Godina = f.Godina AND s.Mesec = f.Mesec AND s.SAR1 = f.SAR1"
                " AND s.SAR2 = f.SAR2"
                " WHERE p.Used > 0 AND f.Godina * 100 + f.Mesec >= :ym1"
                " AND f.Godina * 100 + f.Mesec <= :ym2 ORDER BY p.VidVal, f.NCust, f.NDoc",
            {{"ym1", ym1}, {"ym2", ym2}}, 1, rows) ||
        !rows)
        return nullptr;
    // A new table is needed because the invoice's date and total are not columns of the query;
    // they are decoded row by row. The date is kept as text, ready for printing.
    auto out = std::make_unique<data::MemTable>();
    for (const char* f : {"ndoc", "fcust", "ImeKl", "vidval", "ValName"})
        out->AddFieldDef(f, data::FieldType::String, 120);
    out->AddFieldDef("SumaProf", data::FieldType::Float);
    out->AddFieldDef("fdoc", data::FieldType::String, 20);
    out->AddFieldDef("DataFakt", data::FieldType::String, 10);
    out->AddFieldDef("SumaFakt", data::FieldType::Float);
    out->CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto head = sales::invoice_rows::HeaderRow::FromSud(
            rows->FieldByName("BelR").AsLargeInt(), rows->FieldByName("SARN").AsLargeInt(),
            rows->FieldByName("SUD").AsString());
        const core::DateTime day = core::StrToDate(core::Trim(head.DocDate()));
        // Drops the days that the month filter let in. For 10 March to 5 April the query brings
        // both months whole, and an invoice of 8 March or 20 April is skipped here. Both end days
        // are kept.
        if (day < from || day > to)
            continue;
        const double rate = rows->FieldByName("ValKurs").AsFloat();
        out->Append();
        for (const char* f : {"ndoc", "fcust", "ImeKl", "vidval", "ValName", "fdoc"})
            out->FieldByName(f).SetAsString(rows->FieldByName(f).AsString());
        // The same conversion as in the issued list, done here in code: 200 at rate 2 gives 100,
        // and a rate of 0 divides by 1.
        out->FieldByName("SumaProf")
            .SetAsFloat(rows->FieldByName("Suma").AsFloat() / (rate == 0 ? 1.0 : rate));
        out->FieldByName("DataFakt").SetAsString(core::DateToStr(day));
        out->FieldByName("SumaFakt").SetAsFloat(core::ParseAmount(core::Trim(head.SumDDSText())));
        out->Post();
    }
    out->First();
    return out;
}

// Lays out the invoices grouped by currency, with separate running totals for the proformas and
// the invoices. As in TFSpr820, the handlers run only at print time, on the current row of Query1,
// whose name the group expression uses.
TFSpr821::TFSpr821(ui::Component* owner) : report::TFormR_M(owner, "FSpr821") {
    namespace pr = proforma_reports;
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 300, Title, "Издадени фактури по проформа-фактури", per2);
    PathL.SetCaption("(3-313)№821 Издадени фактури по проформа-фактури");

    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"№ клиент:", 70},
                           {"Клиент:", 0},
                           {"№ проформа", 80},
                           {"Сума по проформата:", 110, true},
                           {"№ фактура:", 80},
                           {"Дата на ф-ра:", 80},
                           {"Сума по фактурата:", 110, true},
                           {"Разлика:", 90, true}});
    ValBnd.SetExpression("Query1.vidval");
    ValBnd.SetHeight(20);
    ValBnd.SetFooterBand(&ValFooter);
    ValText.SetAutoSize(false);
    ValText.SetBounds(4, 2, w - 8, 16);
    ValBnd.BeforePrint = [this](report::QRBand&, bool&) {
        ValText.SetCaption("Вид валута: " + proforma_reports::ProformaCell(Query1, "vidval") +
                           " - " + proforma_reports::ProformaCell(Query1, "ValName"));
        // Both totals restart with each currency, so amounts in different currencies are never
        // added together.
        prof_ = fakt_ = 0;
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double prof = Query1.FieldByName("SumaProf").AsFloat();
        const double fakt = Query1.FieldByName("SumaFakt").AsFloat();
        prof_ += prof;
        fakt_ += fakt;
        // The last text is the invoice less the proforma: 120 against 100 prints 20, and an
        // invoice below its proforma prints a negative difference. The order must match the eight
        // columns above.
        const std::string texts[] = {
            pr::ProformaCell(Query1, "fcust"), pr::ProformaCell(Query1, "ImeKl"),
            pr::ProformaCell(Query1, "ndoc"),  pr::ProformaAmount(prof),
            pr::ProformaCell(Query1, "fdoc"),  pr::ProformaCell(Query1, "DataFakt"),
            pr::ProformaAmount(fakt),          pr::ProformaAmount(fakt - prof)};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(texts[i]);
    };
    ValFooter.SetHeight(20);
    auto& total = Make<report::QRLabel>("TotalCap", &ValFooter);
    total.SetCaption("Общо:");
    // Cells 3 and 6 are the two amount columns, counted from 0; the footer totals copy their
    // position and width, so these indexes must follow any change to the column list.
    const report::QRLabel& profCol = *cells_[3];
    const report::QRLabel& faktCol = *cells_[6];
    total.SetBounds(4, 2, 60, 16);
    for (report::QRLabel* l : {&TotalProf, &TotalFakt}) {
        l->SetAutoSize(false);
        l->SetAlignment(ui::TextAlignment::Right);
        l->SetShrinkFloor(5);
    }
    TotalProf.SetBounds(profCol.Left(), 2, profCol.Width(), 16);
    TotalFakt.SetBounds(faktCol.Left(), 2, faktCol.Width(), 16);
    ValFooter.BeforePrint = [this](report::QRBand&, bool&) {
        TotalProf.SetCaption(proforma_reports::ProformaAmount(prof_));
        TotalFakt.SetCaption(proforma_reports::ProformaAmount(fakt_));
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
}

// Only the period is asked for, then a confirmation. Without the confirmation, build stays false
// and nothing is read.
void ReportInvoicesFromProformas(const std::string& Title) {
    namespace pr = proforma_reports;
    core::DateTime from = core::DateOf(core::Now()), to = from;
    bool build = false;
    {
        reporting::ReportStepChain chain("Справка за издадени фактури по проформа-фактури");
        while (!chain.Done()) {
            switch (chain.Current()) {
            case pr::kPfPeriod:
                if (chain.Answer(reporting::AskPeriodStep(from, to, false, false, ""),
                                 pr::kPfConfirm)) {
                    chain.Add("от дата:", core::DateToStr(from));
                    chain.Add("до дата:", core::DateToStr(to));
                }
                break;
            case pr::kPfConfirm:
                if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                    build = true;
                    chain.Close();
                }
                break;
            }
        }
    }
    (void)Title;
    if (!build)
        return;
    ui::ShowValProgress("Подготовка на справка - издадени фактури по проформа-фактури", 5, 0,
                        false);
    std::unique_ptr<data::MemTable> rows;
    try {
        rows = InvoicesFromProformasRows(from, to);
    } catch (const ui::ScriptError&) {
        // The progress window is closed on each way out of the read: here, in the general handler
        // before its message, and after a normal return. A path added later has to do the same, or
        // the window would stay open.
        ui::CloseValProgress();
        throw;
    } catch (const std::exception& e) {
        ui::CloseValProgress();
        ui::ShowPlainMessage(e.what());
        return;
    }
    ui::CloseValProgress();
    // A refused read and an empty result both end in the no-data message; only an exception shows
    // its own text.
    if (!rows || rows->RecordCount() == 0) {
        pr::ProformaNoData();
        return;
    }
    auto layout = ui::MakeForm<TFSpr821>();
    pr::CopyProformaRows(*rows, layout->Query1);
    layout->per2.SetCaption("За периода: " + core::DateToStr(from) + " - " + core::DateToStr(to));
    layout->Query1.First();
    layout->R833.Preview();
}

// The text in failed has two meanings, told apart by done. When done is false it is the reason for
// the failure, or empty for the general message. When done is true it names the proformas left
// without a currency, and empty means that none were.
void SetProformaCurrencyKinds() {
    std::string failed;
    bool done = false;
    try {
        done = common::ConnectedServer().SetProformaCurrencyKinds(failed);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        // An exception leaves done false, so its text is shown through the error branch below.
        failed = e.what();
    }
    if (!done) {
        ui::ShowMessageDialog(failed.empty() ? std::string("Обработката не е извършена!") : failed,
                              ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    if (!failed.empty()) {
        ui::ShowMessageDialog("Не е зададен вид валута на проформа-фактури № " + failed +
                                  "\r\n(документът им не съдържа вид валута)",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    ui::ShowMessageDialog("Обработка завърши УСПЕШНО!", ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace trade
