// The save of the purchase invoice window ("ЗАПИС"): the rows' save-time steps on a copy of the
// rows, the balance check with the header, the screen document and its post through the server;
// a refused attempt leaves the window as the user left it.
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/PurchaseInvoiceRecords.h"
#include "purchases/PurchaseSaveSteps.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/TDostForm.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace {

// Reads a field of the window as an amount; text that is not a number counts as 0.
double Amount(const ui::Edit& e) {
    const double v = core::ParseAmount(core::Trim(e.Text()));
    return v == core::kNotANumber ? 0 : v;
}

// Looks up the VAT rate on the card of a service or, for every other kind, of a material. The
// result of the lookup is not passed on: a rate that was not filled comes back as empty text.
std::string CardRate(InvoiceRowKind kind, const std::string& code) {
    std::string rate;
    common::KartNoToName("FBDATA", kind == InvoiceRowKind::Service ? "Usl" : "Mat", "PrDDs", code,
                         rate, true);
    return rate;
}

// The book value of a quantity on a protocol path at the date.
double BookValue(const std::string& path, double quantity, core::DateTime date) {
    // The balance's average price times the quantity: a balance of 10 worth 50 makes a quantity of
    // 3 worth 15. A balance without quantity gives 0, which also avoids the division by zero.
    const double q = ledger::GetAccountQtyAtDate(path, false, false, date);
    if (q == 0)
        return 0;
    return quantity * (ledger::GetAccountValueAtDate(path, false, date) / q);
}

} // namespace

// Takes a snapshot of the window, so the later steps work on plain values. Codes, dates and
// numbers are trimmed; the supplier's names and address data are kept as typed.
PurchaseSaveHeader TDostForm::SaveHeader() const {
    PurchaseSaveHeader h;
    h.SchDate = core::Trim(SchDataE.Text());
    h.NDoc = core::Trim(NDocE.Text());
    h.DocDate = core::Trim(DataDocE.Text());
    h.Valuta = core::Trim(VVE.Text());
    h.Rate = Amount(VKursE);
    // An empty, unreadable or zero rate counts as 1, so the document is always stored with a
    // usable rate.
    if (h.Rate == 0)
        h.Rate = 1;
    h.VidDoc = core::Trim(VidDocE.Text());
    h.Deal = core::Trim(VidSdelkaE.Text());
    h.NDost = core::Trim(NIzpE.Text());
    h.DostName = IzpE.Text();
    h.DostCity = GradE.Text();
    h.DostAddr = AddrE.Text();
    h.DostPhone = TelE.Text();
    h.DostBank = BankaE.Text();
    h.DostBankCode = BKodE.Text();
    h.DostMol = MolE.Text();
    h.DostVatNo = DanNE.Text();
    h.DostBulstat = BulstatE.Text();
    h.KodPrid = core::Trim(KodPridE.Text());
    h.Sum = Amount(StojnE);
    h.DDS = Amount(DDSE);
    h.SumDDS = Amount(VsichkoE);
    // From here to the Intrastat flag most values have no field of their own in this snapshot;
    // they are the form's members, set before the save.
    h.GSmetka = GSmetka;
    h.GAn1 = GAn1;
    h.GAn2 = GAn2;
    h.GAn3 = GAn3;
    h.GAn4 = GAn4;
    h.GAn5 = GAn5;
    h.GMSmetka = GMSmetka;
    h.SrokPl = core::Trim(SrokPlE.Text());
    h.IntrSdelka = IntrSdelka;
    h.IntrUslDost = IntrUslDost;
    h.IntrRegion = IntrRegion;
    h.IntrTrans = IntrTrans;
    h.IntrNacTr = IntrNacTr;
    h.IntrastatFL = IntrastatFL;
    h.DanData = core::Trim(DanData.Text());
    h.VidPL = core::Trim(VidPL.Text());
    h.DDSRejim = core::Trim(DDSRejimEd.Text());
    h.RegimeShown = DDSRejimEd.Visible();
    h.ByProtocol = ProtFakt.Checked();
    // The protocol's data comes from the form, which is how a number drawn in an earlier attempt
    // gets back into the header. The self-assessed sum is not carried along.
    h.VopProtN = VopProtN;
    h.VopProtData = VopProtData;
    h.VopProtSdel = VopProtSdel;
    return h;
}

void TDostForm::Zapis() {
    const auto date = core::TryStrToDate(AccountingDate());
    // An accounting date that cannot be read ends the save without a message, before anything is
    // copied or disabled.
    if (!date)
        return;
    // Two masks are in use: this one, the window's own, goes to the balance check and its message.
    // The session's mask below goes to the VAT and cost steps as well as the check.
    const std::string aMask = MaskaValuta.empty() ? std::string("0.00") : MaskaValuta;
    const std::string amountMask = common::CurrentSession().AmountMask.empty()
                                       ? std::string("0.00")
                                       : common::CurrentSession().AmountMask;
    // 1-3 on a copy: the window keeps its rows until the post succeeds.
    SaveRows rows;
    for (int i = 0; i < Rows.Count(); ++i)
        rows.push_back(Rows.At(i));
    // Needs both the visible panel and the setting. It runs before the VAT step because it changes
    // the rows that step reads. The date is captured by value for the valuation of each path.
    if (ProtPanel.Visible() && core::Trim(SettingText(1, 973, 725, 10)) == "True")
        Convert11To97151(rows, documents::GetParamAccLevel(20, 0),
                         [d = *date](const std::string& path, double quantity) {
                             return BookValue(path, quantity, d);
                         });
    VatRecalcInput in;
    in.SchDate = *date;
    in.VidDoc = core::Trim(VidDocE.Text());
    in.Deal = core::Trim(VidSdelkaE.Text());
    in.AmountMask = amountMask;
    in.CardRate = &CardRate;
    CalcDDSRedove(rows, in);
    // Comes after the VAT step, so the header is compared with the recalculated rows and not with
    // those on the screen.
    const BalanceCheck check = CheckEQ(rows, Amount(StojnE), Amount(DDSE), aMask, amountMask);
    if (!check.HasValue) {
        ui::ShowPlainMessage("Няма въведени стоки или услуги");
        return;
    }
    if (check.Differs) {
        // Any answer but yes stops here, and the recalculated copy is dropped with the window
        // still as it was.
        if (ui::AskYesNo(check.Question) != ui::mrYes)
            return;
        int line = 0;
        // Only Booked goes on to the post. The other two results explain why the difference has no
        // place and return while the button is still enabled.
        switch (BookDifference(rows, check, &line)) {
        case DifferenceBooking::Booked:
            break;
        case DifferenceBooking::NoRow:
            ui::ShowPlainMessage("Разликата не може да бъде отнесена към ред от документа!");
            return;
        case DifferenceBooking::EmptiesRow:
            ui::ShowPlainMessage(
                "Разликата в полето \"Стойност\" (" + core::FormatFloat(aMask, check.D) +
                ") е колкото стойността на ред " + std::to_string(line) +
                " или по-голяма и редът би останал без стойност. Въведете стойността и ДДС на "
                "документа (\"+\" в полето \"Стойност\" взема сумите от редовете).");
            Focus(StojnE);
            return;
        }
    }
    // 4-10.
    OkBtn.SetEnabled(false);
    // The button is off from here on, so each way out without a save has to switch it on again:
    // the refusals one by one, an exception in the handler below.
    try {
        PutStOtzad(rows, Amount(VKursE) == 0 ? 1 : Amount(VKursE), amountMask);
        RazpredStojn(rows);
        PurchaseSaveHeader head = SaveHeader();
        // The sum belongs to one attempt. NumberVopProtocol sets it and the protocol rows add to
        // it in WriteSM725, so it has to start from 0.
        head.SelfAssessed = 0;
        // An invoice by protocol draws no number here, because its rows bring the protocol's data.
        if (!ProtFakt.Checked() && SelfAssessedInvoice(head)) {
            if (!NumberVopProtocol(head)) {
                OkBtn.SetEnabled(true);
                return;
            }
            // The number drawn is the form's: a second attempt takes it again.
            VopProtN = head.VopProtN;
        }
        // Has to come before WriteSM725, which writes the rows' items into the records.
        TakeConsignmentAccounts(rows);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        // The || lets WriteSM725 run only when the record set exists. It writes the receipt
        // numbers into the copy of the rows, not into the window.
        if (!data::CreateDocumentRecordSet(records, stream) || !WriteSM725(head, rows, *records)) {
            OkBtn.SetEnabled(true);
            return;
        }
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        auto& session = common::CurrentSession();
        // The server gets the stream together with its size and fills sar1 and sar2. They reach
        // the session only after it has accepted the document.
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            OkBtn.SetEnabled(true);
            return;
        }
        // Set only once the server has accepted the document. The steps that follow a save come
        // after it, and the button is not switched on again on this path.
        saved_ = true;
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        documents::AfterDocumentSaved(true, "", "", *date, Tag(), sar1, sar2, "");
        AfterSaved();
    } catch (const std::exception& e) {
        // The button comes back before the message is shown, so the user can try again after
        // closing it.
        OkBtn.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, kBoxCaption, {ui::mbOK});
    }
}

void TDostForm::TakeConsignmentAccounts(SaveRows& rows) {
    if (!TempCDS)
        return;
    namespace ir = invoice_rows;
    for (InvoiceRow& r : rows) {
        // The order of the tests matters: the bookmark is read only when the row has one. Rows
        // without a valid link to the work table keep the account they have.
        if (r.Kind != InvoiceRowKind::Consignment || !r.WorkRecord ||
            !TempCDS->BookmarkValid(*r.WorkRecord))
            continue;
        TempCDS->GotoBookmark(*r.WorkRecord);
        if (data::Field* f = TempCDS->FindField("Smetka_pr")) {
            // Pos counts from 1 and Items from 0, hence the minus one. A row too short to hold the
            // account is left as it is rather than extended.
            const std::size_t at = ir::ConsignmentRow::Field::Smetka_Pr.Pos - 1;
            if (r.Items.size() > at)
                r.Items[at] = f->AsString();
        }
    }
}

} // namespace purchases
