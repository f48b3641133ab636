// The save of the second sales invoice.
#include "sales/SecondInvoiceSave.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/Settings.h"
#include "common/StockShortage.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentDateCheck.h"
#include "documents/PostingVariants.h"
#include "documents/RoundingSpread.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceCounters.h"
#include "sales/ProformaSave.h"
#include "sales/SaleSaveSteps.h"
#include "sales/SecondInvoiceRecordSet.h"
#include "sales/TFAFakt.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace second_invoice_save {
namespace {

namespace sr = second_invoice_rows;

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kInvoiceCounter = "NumFakt_Prod";
constexpr const char* kRegister = "F_Prod";

void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

std::optional<core::DateTime> DateOf(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    if (t.empty() || t == "__.__.____" || t == ".  ." || t == "  .  .    ")
        return std::nullopt;
    return core::TryStrToDate(t, core::DotFormatSettings());
}

class Save {
public:
    explicit Save(TFAFakt& f) : f_(f), s_(common::CurrentSession()) {}

    bool Run() {
        if (!Check() || !TakeNumber())
            return false;
        PrepareLines();
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!BuildRecords(records, stream))
            return false;
        if (!common::CheckStockShortage(*records, "22,25", "10,11,12,13,14,15,5,999,24,1", 0,
                                        *date_)) {
            Box("Има недостиг на количество. Корегирайте някой от редовете.");
            return false;
        }
        return Send(records, *stream);
    }

private:
    bool Check() {
        const bool hadDate = DateOf(f_.SchDate).has_value();
        f_.SchDateExit();
        date_ = DateOf(f_.SchDate);
        if (!date_) {
            // A date the check refused and cleared was reported there.
            if (!hadDate)
                f_.ReportOrCollect(documents::kMissingAccountingDate);
            f_.SchDate.SetFocus();
            return false;
        }
        if (f_.ZapisPressed &&
            ui::ShowMessageDialog("Бутона 'Запис' е вече натиснат веднъж! Сигурни ли сте",
                                  ui::mtConfirmation, "Pelva'98",
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return false;
        if (common::TrimmedText(f_.Napr).empty()) {
            f_.ReportOrCollect("Не е зададено счетоводно направление!");
            f_.Napr.SetFocus();
            return false;
        }
        if (f_.LineCount() == 0) {
            f_.ReportOrCollect("Няма въведени продажби!");
            if (f_.btnnew.Enabled())
                f_.btnnew.SetFocus();
            return false;
        }
        return true;
    }

    // A typed number that the register holds is cleared by its check; an empty one is drawn. A
    // text that is no number, or a check that got no answer, stops the save.
    bool TakeNumber() {
        if (f_.TakeTypedNumber() && !common::TrimmedText(f_.ENDoc).empty())
            return true;
        if (!common::TrimmedText(f_.ENDoc).empty())
            return false;
        const std::string selector = common::ReadBoolSetting(1, 703, 789, 4019)
                                         ? "#" + std::to_string(s_.ArhCounter)
                                         : std::string();
        std::int64_t drawn = 0;
        const auto number = DrawDocumentNumber(kInvoiceCounter, kRegister, "", 0,
                                               common::ReadBoolSetting(1, 703, 789, 927), selector,
                                               core::Trim(f_.MaskEditd.Text()), &drawn);
        if (!number)
            return false;
        f_.ShownNumber.Hold(kInvoiceCounter, drawn);
        f_.ENDoc.SetText(*number);
        if (!f_.GVari.empty() && f_.GVari != "401A")
            ResolveWithNumber();
        return true;
    }

    // The sale's path again, now with the number; the cash side chosen with the direction stays.
    void ResolveWithNumber() {
        const bool cash = f_.fl501;
        const std::string variant = f_.GVari_501;
        const AccountParts path{f_.GSmetka_501, f_.GAn1_501, f_.GAn2_501,
                                f_.GAn3_501,    f_.GAn4_501, f_.GAn5_501};
        f_.ResolveSalesPosting();
        if (!cash)
            return;
        f_.fl501 = true;
        f_.GVari_501 = variant;
        std::string* cashPath[] = {&f_.GSmetka_501, &f_.GAn1_501, &f_.GAn2_501,
                                   &f_.GAn3_501,    &f_.GAn4_501, &f_.GAn5_501};
        for (std::size_t i = 0; i < path.size(); ++i)
            *cashPath[i] = path[i];
    }

    // The lines the rows are built from: a copy of the form's lines, so that the eco-tax line
    // and a spread difference never reach the form, and the totals the header carries.
    void PrepareLines() {
        lines_ = std::make_unique<data::MemTable>();
        lines_->CloneFrom(*f_.TempCDS);
        lines_->SetFiltered(false);
        const SaveTotals t = TotalsForSave(f_, *lines_, {s_.AmountMask, false, false});
        sum_ = t.Sum;
        dds_ = t.DDS;
        sumDDS_ = t.SumDDS;
        if (common::ReadBoolSetting(1, 703, 789, 918))
            f_.AddEkotaxa(*lines_);
    }

    sr::HeaderWriter Header() const {
        sr::HeaderWriter h;
        h.SetSchDate(f_.SchDate.Text()).SetSdel(f_.Sdel.Text()).SetWidDoc(f_.WidDoc.Text());
        h.SetENDoc(f_.ENDoc.Text()).SetDocDate(f_.MaskEditd.Text()).SetNachPl(f_.NachPl.Text());
        h.SetValuta(f_.edValuta.Text());
        h.SetRate(core::ParseAmount(common::TrimmedText(f_.LVal)));
        h.SetPriceKind(f_.edprice.Text());
        h.SetGSmetkaPath({f_.GSmetka, {f_.GAn1, f_.GAn2, f_.GAn3, f_.GAn4, f_.GAn5}});
        h.SetGVari(f_.GVari);
        h.SetCustId(f_.edID.Text()).SetCustName(f_.edNm.Text()).SetCustCity(f_.edCity.Text());
        h.SetCustAddr(f_.edAddr.Text()).SetCustPhone(f_.edPhon.Text());
        h.SetCustBank(f_.edBank.Text()).SetCustBankAccount(f_.edBankS.Text());
        h.SetCustMol(f_.edMOL.Text()).SetCustReceiver(f_.edpolu.Text());
        h.SetCustVatNo(f_.edDanN.Text()).SetCustBulstat(f_.edBULStat.Text());
        h.SetDostBank(f_.Dost_bank).SetDostBankAccount(f_.Dost_bankA).SetDostMol(f_.Dost_Mol);
        h.SetDueDate(f_.SrokPL.Text()).SetPoluAddr(f_.edpoluAddr.Text());
        h.SetPoluPass(f_.edpoluPass.Text()).SetPoluEGN(f_.edPoluEGN.Text());
        h.SetContractNom(core::Trim(s_.CurrentContract).empty() ? "0"
                                                                : core::Trim(s_.CurrentContract));
        h.SetUnit(s_.CurrentUnit).SetSetting815(s_.Nastr_4_802_880_815 ? "1" : "0");
        return h;
    }

    SecondInvoiceRecordInput RecordInput() const {
        SecondInvoiceRecordInput in;
        in.Header = Header();
        in.Sum = sum_;
        in.DDS = dds_;
        in.SumDDS = sumDDS_;
        in.SumAkciz = f_.SumAkciz;
        in.DocType = f_.Tag();
        in.NameDDS = f_.nameDDS;
        in.Period = std::to_string(f_.Period);
        in.Branch = std::to_string(s_.CurrentBranch);
        AccountParts first;
        documents::GetParamAccountParts(first[0], first[1], first[2], first[3], first[4], first[5],
                                        1);
        in.VatAccount =
            MakeVatAccountPaths(first[0], AccountParts{}, common::GetNastr(1, 703, 788, 45),
                                in.Branch, s_.CurrentUnit, false)
                .First;
        if (f_.Tag() == 787)
            in.ExcisePath = SchemePathResolver(common::GetNastr(1, 703, 787, 1),
                                               common::GetNastr(1, 703, 787, 2));
        SetPostingPaths(f_, in);
        return in;
    }

    bool BuildRecords(std::unique_ptr<data::MemTable>& records,
                      std::unique_ptr<data::MemoryStream>& stream) {
        return BuildDocumentRecords(records, stream, [this](data::MemTable& set) {
            return BuildSecondInvoiceRecords(RecordInput(), *lines_, set);
        });
    }

    bool Send(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream) {
        f_.ZapisPressed = true;
        const int docType = f_.Tag();
        std::int64_t sar1 = 0, sar2 = 0;
        if (!SendDocumentRecords(records, stream, docType, sar1, sar2))
            return false;
        f_.ShownNumber.Stored();
        // The source proforma is marked once, now that the invoice is stored.
        const std::string proforma = common::TrimmedText(f_.LPoProfN);
        if (!proforma.empty()) {
            if (!MarkProformaUsed(proforma, common::TrimmedText(f_.ENDoc)))
                ui::ShowPlainMessage("Post Error");
            f_.LPoProfN.SetCaption("");
        }
        const core::DateTime date = *date_;
        f_.CloseAfterSave();
        documents::AfterDocumentSaved(true, "", "", date, docType, sar1, sar2, "");
        ReopenDocumentWindow(703, docType);
        return true;
    }

    TFAFakt& f_;
    common::ClientSession& s_;
    std::optional<core::DateTime> date_;
    std::unique_ptr<data::MemTable> lines_;
    core::Currency sum_, dds_, sumDDS_;
};

} // namespace
} // namespace second_invoice_save

bool SaveSecondInvoice(TFAFakt& form) {
    return RunDocumentSave([&form] { return second_invoice_save::Save(form).Run(); });
}

void TFAFakt::OkBtnClick() {
    SaveSecondInvoice(*this);
}

} // namespace sales
