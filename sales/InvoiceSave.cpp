// The save of the sales invoice.
#include "sales/InvoiceSave.h"

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/FormatHelpers.h"
#include "common/KartLookup.h"
#include "common/LineVat.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/Settings.h"
#include "common/StockShortage.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/PostingVariants.h"
#include "documents/RoundingSpread.h"
#include "documents/SalesTotals.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceExitReads.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceRecordSet.h"
#include "sales/SaleSaveSteps.h"
#include "sales/SecondInvoiceRecordSet.h"
#include "sales/TNewOtsFAFakt.h"
#include "server/DataModuleSession.h"
#include "server/ReadAhead.h"
#include "server/TDataSnapClient_Frm.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace invoice_save {
namespace {

namespace rows = invoice_rows;

constexpr const char* kCaption = "PELVA '98";
// The same counter name is used for drawing a number, for holding it on the form and for removing
// a typed one from the counter's list, so all three refer to one sequence.
constexpr const char* kInvoiceCounter = "NumFakt_Prod";
constexpr const char* kProtocolCounter = "Num_ProtEuroDost";
constexpr const char* kRegister = "F_Prod";

void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// An untouched date mask still returns its dots or underscores, so testing for an empty string
// alone would take a blank field for a filled one.
bool DateEmpty(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return t.empty() || t == "__.__.____" || t == ".  ." || t == "  .  .    ";
}

// Empty and unreadable dates both give nullopt; a caller that has to tell them apart must ask
// DateEmpty as well. The value is a day number that compares directly with Day().
std::optional<double> DateOf(const ui::MaskEdit& e) {
    if (DateEmpty(e))
        return std::nullopt;
    if (auto d = core::TryStrToDate(core::Trim(e.Text()), core::DotFormatSettings()))
        return d->value;
    return std::nullopt;
}

double Day(int y, int m, int d) {
    return core::EncodeDate(y, m, d).value;
}

// One object carries out one save. The steps hand data on through the form and through the members
// below, so they depend on the order in Run: a later step reads what an earlier one has written.
class InvoiceSave {
public:
    explicit InvoiceSave(TNewOtsFAFakt& f) : f_(f), s_(common::CurrentSession()) {}

    bool Run() {
        // The && chain stops at the first failing step. The header is checked before TakeNumber so
        // that a save refused for its header draws no number.
        if (!CheckHeader() || !TakeNumber() || !CheckAccounts())
            return false;
        // Must come before the records are built, because Header() writes Num_ProtEuro into the
        // header row.
        if (!TakeProtocolNumber())
            return false;
        PrepareLines();
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!BuildRecords(records, stream))
            return false;
        // The shortage check reads the finished records, so it cannot move before BuildRecords.
        // Credit notes skip it; nothing has been sent yet when it refuses.
        if (!f_.KreditnoIzv &&
            !common::CheckStockShortage(*records, "22,25", "10,11,12,13,14,15,5,999,24,1,36",
                                        f_.Tag(), core::DateTime(AccountingDate()))) {
            Box("Има недостиг на количество. Корегирайте някой от редовете.");
            return false;
        }
        return Send(records, *stream);
    }

private:
    // Steps of the header, each ending the save with its message.
    bool CheckHeader() {
        if (common::TrimmedText(f_.WidDoc).empty()) {
            Box("Попълнете полето \"Вид документ\" за да продължите!!!");
            f_.WidDoc.SetFocus();
            return false;
        }
        // Without lines there is no total to compare; the missing lines are reported further down.
        if (f_.LineCount() > 0) {
            // A kind that is not a number counts as 0 and passes the sign test, which looks at
            // kinds 1, 2, 3 and 6 alone.
            const int kind = core::TryStrToInt(common::TrimmedText(f_.WidDoc)).value_or(0);
            const double total = common::RoundUpByMask(s_.AmountMask, f_.TempCDS->Sum("SumaDDS"));
            // Kinds 3 and 6 must not total above zero, kinds 1 and 2 not below: kind 3 with 120 is
            // refused, kind 3 with -120 passes, and a zero total suits each of them. The kind is
            // cleared so the user has to choose it again.
            if (((kind == 3 || kind == 6) && total > 0) ||
                ((kind == 1 || kind == 2) && total < 0)) {
                ui::ShowPlainMessage(
                    "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\n"
                    "Открито е несъответствие м/у вида на документа и "
                    "стойността!");
                f_.WidDoc.Clear();
                f_.SetActiveControl(nullptr);
                return false;
            }
        }
        if (common::TrimmedText(f_.edID).empty()) {
            f_.edID.SetFocus();
            Box("Попълнете полето \"Клиент\" за да продължите!!!");
            return false;
        }
        // A date that cannot be read skips this test, because there is nothing to compare with 1
        // January 2014.
        const auto sch = DateOf(f_.SchDate);
        if (sch && *sch >= Day(2014, 1, 1) && common::TrimmedText(f_.DDSRejimEd).empty()) {
            if (f_.DDSRejimEd.Visible()) {
                f_.DDSRejimEd.SetFocus();
                Box("Не сте попълнили полето \"Режим на облагане\".\r\nМоля, попълнете полето "
                    "за да продължите!");
            } else {
                f_.DDSRejimEd.SetText("1");
            }
            return false;
        }
        // Runs the date field's exit handler by hand, since pressing the button need not have
        // triggered it. It may clear the date or the document kind, so both are tested again
        // although the kind was already checked at the top.
        f_.SchDateExit();
        // The date's handler has said why when it cleared the date or the kind.
        if (DateEmpty(f_.SchDate) || common::TrimmedText(f_.WidDoc).empty())
            return false;
        // Send sets this flag before it sends, so a second press asks even when the first attempt
        // failed. Any answer but Yes ends the save, including closing the dialog.
        if (f_.ZapisPressed &&
            ui::ShowMessageDialog("Бутона 'Запис' е вече натиснат веднъж! Сигурни ли сте?",
                                  ui::mtConfirmation, "Pelva'98",
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return false;
        if (common::TrimmedText(f_.Napr).empty()) {
            f_.ShowMessage789("Не е зададено счетоводно направление!");
            f_.Napr.SetFocus();
            return false;
        }
        // The dealer is required when its field is visible and the setting asks for it; a hidden
        // field never blocks the save.
        if (f_.EdDiler.Visible() && common::ReadBoolSetting(1, 703, 789, 3049) &&
            common::TrimmedText(f_.EdDiler).empty()) {
            Box("Попълнете полето \"Дилър\" зада продължите!!!");
            f_.EdDiler.SetFocus();
            return false;
        }
        if (f_.TransportPan.Visible() && common::TrimmedText(f_.EdTruck).empty()) {
            Box("Попълнете полето \"Транспортно с-во\" за да продължите!!!");
            f_.EdTruck.SetFocus();
            return false;
        }
        // Credit and debit notes are refused when the invoice they refer to has been reversed.
        // Focus moves to the reference field only if that control can take it.
        if ((f_.KreditnoIzv || f_.DebitnoIzv) && f_.ReferencedInvoiceReversed()) {
            Box(ReversedInvoiceText(f_.KrIzv));
            if (f_.PoFakt.CanFocus())
                f_.PoFakt.SetFocus();
            return false;
        }
        if (f_.LineCount() == 0) {
            f_.ShowMessage789("Няма въведени продажби!");
            if (f_.btnnew.Enabled())
                f_.btnnew.SetFocus();
            return false;
        }
        // With two counters in use one has to be picked here; otherwise Counter() would quietly
        // fall back to 0, the first one.
        if (s_.Nastr_1_703_789_723 && !f_.Cnt1.Checked() && !f_.Cnt2.Checked()) {
            Box("Изберете активен брояч!!!");
            f_.ENDoc.SetFocus();
            return false;
        }
        return true;
    }

    // Index of the counter, 0 or 1. The draw, the removal from the list and the header row all
    // take it from here, so the number and the stored counter cannot disagree. Without the
    // two-counter setting it is 0 even if Cnt2 is checked.
    int Counter() const { return s_.Nastr_1_703_789_723 && f_.Cnt2.Checked() ? 1 : 0; }

    bool TakeNumber() {
        const std::string prefix = InvoiceNumberPrefix();
        const std::string typed = common::TrimmedText(f_.ENDoc);
        // Two ways to a number: one already in the field is checked and kept, an empty field gets
        // the next one from the counter. Either way ENDoc holds the number when this returns true,
        // and Header() reads it from there.
        if (!typed.empty()) {
            if (!f_.ManualNumberAllowed()) {
                Box("Нямате необходимите права за ръчно въвеждане !!!");
                f_.ENDoc.Clear();
                f_.ENDoc.SetFocus();
                return false;
            }
            // A typed number takes the counter's spelling, as a drawn one has it.
            const auto number = TakeTypedInvoiceNumber(
                f_.ENDoc, "Съществуващ номер фактура за продажба!",
                {[this](const std::string& text) { f_.ShowMessage789(text); },
                 [](ui::Control& c) { c.SetFocus(); }},
                false);
            if (!number)
                return false;
            // An accepted typed number is removed from the counter's comma list under the same
            // counter index a draw would use.
            common::RemoveFromCommaListField(kInvoiceCounter, std::to_string(*number), Counter());
            return true;
        }
        // With the setting on, the draw gets a suffix made from the session's ArhCounter, such as
        // "#7" for 7; otherwise it gets an empty text.
        const std::string extra = common::ReadBoolSetting(1, 703, 789, 4019)
                                      ? "#" + std::to_string(s_.ArhCounter)
                                      : std::string();
        // The draw yields the number twice: as text in the form the document shows, and as the
        // plain integer here, which ShownNumber needs.
        std::int64_t drawn = 0;
        const auto number = DrawDocumentNumber(kInvoiceCounter, kRegister, prefix, Counter(),
                                               common::ReadBoolSetting(1, 703, 789, 927), extra,
                                               core::Trim(f_.MaskEditd.Text()), &drawn);
        if (!number)
            return false;
        // Pairs with ShownNumber.Stored() in Send, which is called once the records have been sent
        // successfully.
        f_.ShownNumber.Hold(kInvoiceCounter, drawn);
        f_.ENDoc.SetText(*number);
        return true;
    }

    bool CheckAccounts() {
        // The accounts are resolved again first, so the test below sees the values that Header()
        // will write and not those left from earlier editing.
        f_.ResolveAgainAtSave();
        // The second level may be neither empty nor "0"; for the account and the first level only
        // emptiness is refused.
        if (core::Trim(f_.GSmetka).empty() || core::Trim(f_.GAn1).empty() ||
            core::Trim(f_.GAn2).empty() || core::Trim(f_.GAn2) == "0") {
            ui::ShowPlainMessage("Некоректна настройка - липсва сметка или аналитични нива???");
            return false;
        }
        return true;
    }

    // A protocol number when the tax event falls on another day than the accounting date; a
    // repeated save keeps the one it drew. False when no free number was found.
    bool TakeProtocolNumber() {
        // A number already on the form is kept, which is how a repeated save avoids drawing
        // another one.
        if (common::ReadBoolSetting(1, 703, 789, 3018) || !f_.Num_ProtEuro.empty())
            return true;
        // Nothing is drawn without a readable accounting date or for dates up to and including 31
        // December 2006.
        const auto sch = DateOf(f_.SchDate);
        if (!sch || *sch <= Day(2006, 12, 31))
            return true;
        // An empty or unreadable tax-event date counts as another day and leads to a draw.
        // Accounting date 10 March with tax event 28 February draws a number; 10 March for both
        // does not.
        const auto tax = DateOf(f_.DataDanS);
        if (tax && *tax == *sch)
            return true;
        const auto n = DrawDocumentNumber(kProtocolCounter, kRegister, "", 0, false, "", "");
        if (!n)
            return false;
        f_.Num_ProtEuro = *n;
        return true;
    }

    // Falls back to day 0 when the date cannot be read; CheckHeader has only made sure that the
    // field is not empty.
    double AccountingDate() const { return DateOf(f_.SchDate).value_or(0); }

    // The lines the rows are built from: a copy of the form's lines with the eco-tax line and
    // the special scheme's discounts, and the totals the header carries.
    void PrepareLines() {
        // Lines added below go into this copy, so the form's own lines stay as the user entered
        // them and a repeated save does not add them twice.
        lines_ = std::make_unique<data::MemTable>();
        lines_->CloneFrom(*f_.TempCDS);
        lines_->SetFiltered(false); // every line goes, whatever the grid shows
        lines_->First();
        // Taken before eco-tax and discount lines are added, and after First(), so it is the text
        // of the first line in the form. Header() puts it into the description.
        firstLineText_ = lines_->IsEmpty() ? std::string() : lines_->FieldByName("Text").AsString();
        if (common::TrimmedText(f_.Sdel) != "2" && common::ReadBoolSetting(1, 703, 789, 918))
            f_.AddEkotaxa(*lines_);
        // The totals use the mask of the document's currency, whereas the discount lines below use
        // the session's amount mask.
        std::string mask;
        common::AmountMaskForCurrency(common::TrimmedText(f_.edValuta), mask);
        // Computed after the eco-tax line is in, so the totals include it, and before the discount
        // lines are appended, so those do not change them.
        const SaveTotals t = TotalsForSave(f_, *lines_, {mask, true, s_.Nastr_1_703_789_901});
        sum_ = t.Sum;
        dds_ = t.DDS;
        sumDDS_ = t.SumDDS;
        // In this mode the amounts stated on the form replace the computed totals. The VAT rate
        // for the discounts comes from the form's own lines, not from the copy that may hold an
        // eco-tax line.
        if (f_.YOSKFlag) {
            sum_ = StatedAmount(f_.Edit1);
            dds_ = StatedAmount(f_.edit2);
            sumDDS_ = StatedAmount(f_.Edit3);
            const double rate =
                documents::DocumentVatRate(documents::ComputeLineAggregates(*f_.TempCDS));
            const SchemeDiscount discounts[3] = {{"91", f_.PayDiscount, f_.PayOts.Caption()},
                                                 {"92", f_.RowDiscount, f_.RowOts.Caption()},
                                                 {"93", f_.ValDiscount, f_.ValOts.Caption()}};
            AppendSchemeDiscountLines(*lines_, discounts, rate, s_.AmountMask);
        }
    }

    // A box that is checked but hidden counts as off. The header account, the service rows and the
    // first VAT account all ask this one method.
    bool OffBalance() const { return f_.ConvertRuvix.Visible() && f_.ConvertRuvix.Checked(); }

    // Reads the form and the members as they are now, so the numbers must be taken and the lines
    // prepared first. The totals and the rounding difference are missing here on purpose: the
    // record builder writes them.
    rows::HeaderWriter Header() const {
        rows::HeaderWriter h;
        h.SetSchDate(f_.SchDate.Text()).SetSdel(f_.Sdel.Text()).SetWidDoc(f_.WidDoc.Text());
        h.SetENDoc(f_.ENDoc.Text()).SetDocDate(f_.MaskEditd.Text()).SetNachPl(f_.NachPl.Text());
        h.SetValuta(f_.edValuta.Text());
        h.SetRate(core::ParseAmount(common::TrimmedText(f_.LVal)));
        h.SetPriceList(f_.edprice.Text());
        h.SetGSmetkaPath({(OffBalance() ? "9" : "") + f_.GSmetka,
                          {f_.GAn1, f_.GAn2, f_.GAn3, f_.GAn4, f_.GAn5}});
        h.SetGVari(f_.GVari);
        h.SetCustId(f_.edID.Text()).SetCustName(f_.edNm.Text()).SetCustCity(f_.edCity.Text());
        h.SetCustAddr(f_.edAddr.Text()).SetCustPhone(f_.edPhon.Text());
        h.SetCustBank(f_.edBank.Text()).SetCustBankCode(f_.edBankS.Text());
        h.SetCustMol(f_.edMOL.Text()).SetCustReceiver(f_.edpolu.Text());
        h.SetCustVatNo(f_.edDanN.Text()).SetCustBulstat(f_.edBULStat.Text());
        h.SetDostBank(f_.Dost_bank).SetDostBankAccount(f_.Dost_bankA).SetDostMol(f_.Dost_Mol);
        h.SetDueDate(f_.SrokPL.Text());
        h.SetDescription("Продажба - " + firstLineText_);
        h.SetPoluAddr(f_.edpoluAddr.Text()).SetPoluPass(f_.edpoluPass.Text());
        h.SetPoluEGN(f_.edPoluEGN.Text());
        h.SetContractNom(f_.ContractNom).SetUnit(s_.CurrentUnit);
        h.SetSumAkciz(f_.SumAkciz);
        // The sign of Discount decides which of the two fields is filled. A Discount of -5 with
        // "5" in KlOts gives client "5" and document "0"; a Discount of 5 gives client "0" and
        // document "5". Both are "0" without DiscountFlg.
        h.SetClientDiscountText(
            f_.DiscountFlg && f_.Discount < 0 && !f_.KlOts.Text().empty() ? f_.KlOts.Text() : "0");
        h.SetDocDiscountText(f_.DiscountFlg && f_.Discount > 0 ? core::DotFloatToStr(f_.Discount)
                                                               : "0");
        // A note refers to its invoice only: an order or proforma pulled earlier in the window
        // is not its source.
        const bool note = f_.KreditnoIzv || f_.DebitnoIzv;
        if (note) {
            h.SetSourceKind("0").SetSourceNumber("0");
        } else if (f_.Zaiavka) {
            // An order takes precedence over the form's TG value, so TG is looked at only when
            // Zaiavka is not set.
            h.SetSourceKind("1").SetSourceNumber(f_.POr);
        } else if (f_.TG == 444 || f_.TG == 555) {
            h.SetSourceKind(std::to_string(f_.TG)).SetSourceNumber(f_.LPoProfN.Caption());
        } else {
            h.SetSourceKind("0").SetSourceNumber("0");
        }
        h.SetTaxEventDate(f_.DataDanS.Text()).SetSrNm(f_.SrNm);
        h.SetDealPlace(f_.SDMiasto.Text()).SetDDSBank(f_.DDSBank).SetDDSSM(f_.DDSSM);
        h.SetCounter(std::to_string(Counter()));
        // Invoices that are not notes write "#" in all four reference fields instead of leaving
        // them empty.
        h.SetRefInvoice(note ? f_.PoFakt.Text() : "#").SetRefDate(note ? f_.KRIzvData : "#");
        h.SetRefSar1(note ? f_.KrIzv_Sar1 : "#").SetRefSar2(note ? f_.KrIzv_Sar2 : "#");
        h.SetCustDebt(core::DotFloatToStr(f_.CustZadulj.ToDouble()));
        h.SetSetting815(s_.Nastr_4_802_880_815 ? "1" : "0");
        h.SetNoAutoSum(f_.NoAutoSum.Checked() ? "1" : "0");
        const std::string base = f_.DanOsnova.Text();
        h.SetStatedBase(base.empty() ? "0" : base);
        h.SetPodID(f_.PodID);
        h.SetSndCountry(f_.SndCountry).SetIntrSdelka(f_.IntrSdelka).SetIntrStatPrc(f_.IntrStatPrc);
        h.SetIntrUslDost(f_.IntrUslDost).SetIntrRegion(f_.IntrRegion).SetIntrTrans(f_.IntrTrans);
        h.SetIntrNacTr(f_.IntrNacTr);
        h.SetProtEuroNumber(f_.Num_ProtEuro).SetFiscalFakt(std::to_string(f_.FiscalFakt));
        h.SetDealer(f_.EdDiler.Text()).SetTruck(f_.EdTruck.Text());
        h.SetGrossWeight(f_.KolBrutto);
        // Fewer than one pallet gives an empty text, not "0"; two pallets give "2".
        h.SetPalletsText(f_.BrPaleti < 1 ? std::string() : std::to_string(f_.BrPaleti));
        h.SetMarjFL(f_.MarjFL ? "True" : "False").SetDDSRejim(f_.DDSRejimEd.Text());
        // The names are joined with semicolons, so lists 12 and 15 are written as "12;15". Without
        // the setting or without lists the field is left unset.
        if (common::ReadBoolSetting(1, 703, 615, 100) && f_.PacksList.Count() > 0) {
            std::string joined;
            for (const std::string& n : f_.PacksList.Strings())
                joined += (joined.empty() ? "" : ";") + n;
            h.SetPackLists(joined);
        }
        h.SetNetWeight(f_.KolNetto);
        h.SetFactoring(f_.FaktoringFL ? "True" : "False");
        h.SetVuskelFlag(f_.VuskelFlag ? "True" : "False");
        return h;
    }

    // Gathers all that the record builder needs, so the builder itself never touches the form. It
    // needs the totals from PrepareLines.
    InvoiceRecordInput RecordInput() const {
        InvoiceRecordInput in;
        in.Header = Header();
        in.Sum = sum_;
        in.DDS = dds_;
        in.SumDDS = sumDDS_;
        in.DocType = f_.Tag();
        in.NameDDS = f_.nameDDS;
        in.Period = std::to_string(f_.Period);
        in.Branch = std::to_string(s_.CurrentBranch);
        // Unless the consignment flag is on and the branch number is positive, the input keeps its
        // default "NoKlon".
        if (s_.ConsignmentFlag && s_.CurrentBranch > 0)
            in.ConsignmentBranch = std::to_string(s_.CurrentBranch);
        in.DiscountFlg = f_.DiscountFlg;
        in.VuskelFlag = f_.VuskelFlag;
        in.OffBalance = OffBalance();
        in.Setting880 = common::GetNastr(1, 703, 789, 880);
        in.DocOts = f_.DocOts;
        in.AllowZeroBookValue = common::ReadBoolSetting(1, 703, 789, 3013);
        // Set for form kind 787 alone. On other kinds a fixed-scheme line finds no resolver and
        // ends the building with an error.
        if (f_.Tag() == 787)
            in.FixedSchemePath = SchemePathResolver(common::GetNastr(1, 703, 787, 1),
                                                    common::GetNastr(1, 703, 787, 2));
        // Only a function is stored here; the number is drawn when the builder reaches the
        // warranty row, not when the input is put together.
        if (core::Trim(common::GetNastr(4, 802, 880, 853)) == "1")
            in.NextWarrantyNumber = [] { return common::GetNextDocNumber("GarKarti", false); };
        in.NoAutoSum = f_.NoAutoSum.Checked();
        in.StatedBase = f_.DanOsnova.Text();
        in.StatedVat = f_.DDSEx.Text();
        in.StatedTotal = f_.StojniDDSEx.Text();
        AccountParts first, second;
        // The first VAT account comes from parameter row 4500 when the regime field is visible and
        // holds "2", otherwise from row 1. The second one is read from row 2 in both cases.
        const int firstRow =
            f_.DDSRejimEd.Visible() && common::TrimmedText(f_.DDSRejimEd) == "2" ? 4500 : 1;
        documents::GetParamAccountParts(first[0], first[1], first[2], first[3], first[4], first[5],
                                        firstRow);
        documents::GetParamAccountParts(second[0], second[1], second[2], second[3], second[4],
                                        second[5], 2);
        // Of the first account only the account itself is passed on; its five levels are read but
        // not used. The second goes in whole, because its levels become part of the path.
        const VatAccountPaths paths =
            MakeVatAccountPaths(first[0], second, common::GetNastr(1, 703, 788, 45), in.Branch,
                                s_.CurrentUnit, OffBalance());
        in.VatAccount = paths.First;
        in.SecondVatAccount = paths.Second;
        in.MarjFL = f_.MarjFL;
        SetPostingPaths(f_, in);
        const std::string currency = common::TrimmedText(f_.edValuta);
        // An empty currency field counts as the home currency.
        in.ForeignCurrency = !currency.empty() && currency != core::Trim(s_.Nastr_4_802_700_5);
        const double rate = core::ParseAmount(common::TrimmedText(f_.LVal));
        // A rate that is missing, zero, negative or not a number becomes 1, so the cash amount
        // then equals the document total instead of vanishing.
        in.Rate = std::isfinite(rate) && rate > 0 && rate != core::kNotANumber ? rate : 1;
        in.AmountMask = s_.AmountMask;
        return in;
    }

    bool BuildRecords(std::unique_ptr<data::MemTable>& records,
                      std::unique_ptr<data::MemoryStream>& stream) {
        // The input is gathered inside the callback, at the moment the set is filled, and the
        // temporary lives until BuildInvoiceRecords returns.
        return BuildDocumentRecords(records, stream, [this](data::MemTable& set) {
            return BuildInvoiceRecords(RecordInput(), *lines_, set);
        });
    }

    bool Send(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream) {
        // Set before sending, so that after a failed attempt the next press asks for confirmation.
        f_.ZapisPressed = true;
        std::int64_t sar1 = 0, sar2 = 0;
        if (!SendDocumentRecords(records, stream, f_.Tag(), sar1, sar2))
            return false;
        f_.ShownNumber.Stored();
        // An unattended save closes the form and stops there: no follow-up steps, no packing lists
        // and no new window.
        if (f_.Unattended) {
            f_.CloseAfterSave();
            return true;
        }
        // Everything needed after the form closes is copied first. Below CloseAfterSave nothing
        // reads f_ any more; keep it that way, and copy any further form value up here.
        std::vector<std::string> packs;
        if (common::ReadBoolSetting(1, 703, 615, 100))
            packs = f_.PacksList.Strings();
        const int docType = f_.Tag();
        const int fiscal = f_.FiscalFakt;
        const core::DateTime date(AccountingDate());
        f_.CloseAfterSave();
        documents::AfterDocumentSaved(true, "", "", date, docType, sar1, sar2, "");
        for (const std::string& n : packs)
            if (!core::Trim(n).empty())
                documents::PrintPackingListAndLabels(core::Trim(n));
        if (s_.CustomerDisplayFlag)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Fiscal value 2 opens a window of another kind; otherwise the same kind of document
        // window opens again for the next invoice.
        if (fiscal == 2)
            ReopenDocumentWindow(705, 301);
        else
            ReopenDocumentWindow(703, docType);
        return true;
    }

    // Both are references, so the form and the session have to outlive this object; SaveInvoice
    // creates it as a temporary that ends with Run.
    TNewOtsFAFakt& f_;
    common::ClientSession& s_;
    // Null until PrepareLines has run; BuildRecords dereferences it without a test.
    std::unique_ptr<data::MemTable> lines_;
    std::string firstLineText_;
    core::Currency sum_, dds_, sumDDS_;
};

} // namespace
} // namespace invoice_save

void AppendSchemeDiscountLines(data::DataSet& lines, const SchemeDiscount (&discounts)[3],
                               double vatRate, const std::string& amountMask) {
    for (const SchemeDiscount& d : discounts) {
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // amounts.
        if (!(d.Amount > 0))
            continue;
        const auto colon = d.Caption.find(':');
        // The discount is given as a positive amount and booked as a negative line. An amount of
        // 10 at rate 0.2 gives Suma -10, DDS -2 and SumaDDS -12; each part is rounded first, so
        // the line's total is the sum of what it shows.
        const double suma = documents::RoundByMask(amountMask, -d.Amount);
        const double vat = documents::RoundByMask(amountMask, -vatRate * d.Amount);
        lines.Append();
        lines.FieldByName("Skld").SetAsString("");
        lines.FieldByName("Mat_Usl").SetAsString(d.Code);
        // Keeps the caption up to and including the colon, dropping the amount after it:
        // "Отстъпка: 10" becomes "Отстъпка:". A caption without a colon is used whole.
        lines.FieldByName("Text").SetAsString(
            colon == std::string::npos ? d.Caption : d.Caption.substr(0, colon + 1));
        lines.FieldByName("NoPart").SetAsString("OTS");
        lines.FieldByName("Suma").SetAsFloat(suma);
        lines.FieldByName("DDS").SetAsFloat(vat);
        lines.FieldByName("SumaDDS").SetAsFloat(suma + vat);
        lines.FieldByName("Smetka").SetAsString("702");
        lines.FieldByName("An1").SetAsString(d.Code);
        lines.FieldByName("Sign").SetAsInteger(23);
        lines.FieldByName("Wath").SetAsInteger(300);
        lines.FieldByName("DanOsnova").SetAsFloat(suma);
        lines.Post();
    }
}

namespace {

// Describes a setting read without making it, so that it can be put in the read-ahead list; the
// four numbers are the setting's key in order.
net::BatchedCall SettingRead(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return {"GetNastrX",
            {net::WireValue(a), net::WireValue(b), net::WireValue(c), net::WireValue(d)}};
}

net::BatchedCall ParamAccountRead(int no) {
    return common::KartNoToNameRead("DBSys", "ParamAcc", "Sm,An1,An2,An3,An4,An5",
                                    std::to_string(no));
}

// The reads an invoice save of the form's kind makes whatever its rows: its settings and the
// header's deal and document kind with its first read, the VAT accounts after its number is
// taken.
server::ReadAheadList SaveReads(const TNewOtsFAFakt& form) {
    const std::int32_t kind = form.Tag();
    server::ReadAheadList list;
    list.Stretches.push_back({"", false, InvoiceDealReads(form)});
    // First starts as a copy of the deal reads, and the settings below are added to First alone,
    // leaving the stretch as it was.
    list.First = list.Stretches.front().Reads;
    // These settings are keyed by the form's own kind, so another kind of invoice asks for its own
    // values.
    for (const std::int32_t no : {3019, 4019, 927, 3018, 918, 880, 3013, 737})
        list.First.push_back(SettingRead(1, 703, kind, no));
    for (const auto& key : std::vector<std::array<std::int32_t, 4>>{{4, 802, 880, 853},
                                                                    {1, 703, 788, 45},
                                                                    {1, 703, 800, 11},
                                                                    {1, 805, 848, 515},
                                                                    {1, 805, 848, 514}})
        list.First.push_back(SettingRead(key[0], key[1], key[2], key[3]));
    list.Stretches.push_back({"GetNumDoc", false, {ParamAccountRead(1), ParamAccountRead(2)}});
    // The unit's own account for the sale's account, asked again when the posting is resolved.
    if (auto read = UnitAccountRead(form.GSmetka))
        list.Stretches.back().Reads.push_back(std::move(*read));
    return list;
}

} // namespace

bool SaveInvoice(TNewOtsFAFakt& form) {
    return RunDocumentSave([&form] {
        // The reads of the save are asked ahead as the last save of the kind made them.
        std::optional<server::ReadAhead> ahead;
        // Without a data module the save simply runs with no reads asked ahead. The optional is
        // declared outside the if so that the read-ahead stays alive until Run has returned.
        if (DataModule())
            ahead.emplace(DataModule()->ClientSQLCon.DBXConnection(),
                          "sales-invoice-" + std::to_string(form.Tag()),
                          DataModule()->DSCCBManager.LiveSettings(), SaveReads(form));
        return invoice_save::InvoiceSave(form).Run();
    });
}

void TNewOtsFAFakt::OkBtnClick() {
    SaveInvoice(*this);
}

} // namespace sales
