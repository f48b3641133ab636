// The save of the proforma window's documents.
#include "sales/ProformaSave.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/KartLookup.h"
#include "common/KeyedWrites.h"
#include "common/LineVat.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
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
#include "sales/ProformaRecordSet.h"
#include "sales/SaleSaveSteps.h"
#include "sales/TProforma.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace proforma_save {
namespace {

namespace prows = proforma_rows;

constexpr const char* kCaption = "PELVA '98";
// The table name as the write in RaiseOrderCounter uses it; the SELECT there spells the name
// itself, so a rename has to touch both.
constexpr const char* kOrderCounter = "Num_Zaiavki";
// The source button whose pull names a proforma (an order on kind 628).
constexpr int kProformaSourceTag = 200;

void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// An untouched date mask still yields its separators, so "__.__.____" and, after the trim, ".  ."
// count as no date. A half-typed date does not count as empty and is left to the parse in DateOf.
bool DateEmpty(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return t.empty() || t == "__.__.____" || t == ".  ." || t == "  .  .    ";
}

// Gives nothing both for an empty field and for text that does not parse, so a caller that must
// tell the two apart asks DateEmpty first, as Check does for the second date.
std::optional<core::DateTime> DateOf(const ui::MaskEdit& e) {
    if (DateEmpty(e))
        return std::nullopt;
    return core::TryStrToDate(core::Trim(e.Text()), core::DotFormatSettings());
}

// The orders' counter raised to the month's base when it still holds an earlier month's number.
// Nothing is raised when the counter cannot be read.
void RaiseOrderCounter(core::DateTime accountingDate) {
    std::unique_ptr<data::MemTable> rows;
    // The first row by rowid is taken as the counter's row and its first column as the counter's
    // value; the write below names that same column.
    if (!common::ServerSqlTable("SELECT * FROM DBSys.Num_Zaiavki ORDER BY rowid LIMIT 1", {}, 1,
                                rows) ||
        !rows || rows->IsEmpty() || rows->FieldCount() == 0)
        return;
    rows->First();
    const std::string base = OrderCounterBase(accountingDate);
    // For a date in March 2024 the base is 202403000: a stored 202402057 is raised to it, a stored
    // 202403017 stays.
    const auto raised = RaisedOrderCounter(core::Trim(rows->Fields(0).AsString()), base);
    if (!raised)
        return;
    std::vector<common::KeyValue> key;
    // The row is keyed by Nom when the table has that column; otherwise the key stays empty. The
    // result of the write is not looked at, so the draw of the number goes on either way.
    if (const data::Field* nom = rows->FindField("Nom"))
        key.push_back(common::KeyValue::Int64(nom->AsLargeInt()));
    common::WriteTableFields("DBSys", kOrderCounter, key, rows->Fields(0).FieldName(), *raised,
                             false, ",", ",");
}

// One save of one window: the checks, the number, the posting, the totals on a copy of the lines,
// the records and the send. Later steps lean on earlier ones: the header takes the number from
// ENDoc, and the records take lines_ and the three totals that PrepareLines fills, so the order in
// Run has to be kept. The window is held by reference and must outlive the run.
class ProformaSaveRun {
public:
    explicit ProformaSaveRun(TProforma& f) : f_(f), s_(common::CurrentSession()) {}

    bool Run() {
        // The checks come first so that a document they refuse uses up no number from the counter.
        if (!Check() || !TakeNumber())
            return false;
        // Placed before the build, because GVari goes into the header and the posting paths into
        // the record input.
        if (!f_.GVari.empty() && f_.GVari != "401A")
            f_.ResolveSalesPosting();
        PrepareLines();
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!BuildRecords(records, stream))
            return false;
        return Send(records, *stream);
    }

private:
    // Ends at the first check that refuses, so their order decides which complaint the user meets
    // first. The customer's order number and the delivery conditions are required only while their
    // fields are shown.
    bool Check() {
        // The exit handler of the accounting date runs first because the counter base, the header
        // and the step after the save read SchDate later.
        f_.SchDateExit();
        // Send raises this flag before it sends and nothing in this class lowers it, so a new try
        // in the same window after a refused send asks first.
        if (f_.ZapisPressed &&
            ui::ShowMessageDialog("Бутона 'Запис' е вече натиснат веднъж! Сигурни ли сте?",
                                  ui::mtConfirmation, "Pelva'98",
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return false;
        if (common::TrimmedText(f_.Napr).empty()) {
            f_.ReportOrCollect("Не е зададено счетоводно направление!");
            f_.Napr.SetFocus();
            return false;
        }
        if (f_.CustOrder.Visible() && common::TrimmedText(f_.CustOrder).empty()) {
            Box("Не сте попълнили полето: Номер поръчка");
            f_.CustOrder.SetFocus();
            return false;
        }
        if (f_.DeliveryConditions.Visible() && common::TrimmedText(f_.DeliveryConditions).empty()) {
            Box("Не сте попълнили полето: Усл. на доставка");
            f_.DeliveryConditions.SetFocus();
            return false;
        }
        if (common::ReadBoolSetting(1, 703, 789, 4036)) {
            if (DateEmpty(f_.DataDanS)) {
                Box("Не сте попълнили полето: " + f_.DanL.Caption());
                f_.DataDanS.SetFocus();
                return false;
            }
            const auto second = DateOf(f_.DataDanS);
            const auto due = DateOf(f_.SrokPL);
            if (second && due && second->value < due->value) {
                Box("Некоректно въведена дата");
                f_.DataDanS.SetFocus();
            }
        }
        if (f_.LineCount() == 0) {
            f_.ReportOrCollect("Няма въведени продажби!");
            if (f_.btnnew.Enabled())
                f_.btnnew.SetFocus();
            return false;
        }
        // The choice of a counter is demanded even when a number was typed, since this check does
        // not look at ENDoc.
        if (s_.Nastr_1_703_789_723 && !f_.Cnt1.Checked() && !f_.Cnt2.Checked()) {
            Box("Изберете активен брояч!!!");
            f_.ENDoc.SetFocus();
            return false;
        }
        return true;
    }

    // A typed number was checked when it was entered; an empty one is drawn from the kind's
    // counter until the register does not know it.
    bool TakeNumber() {
        if (!common::TrimmedText(f_.ENDoc).empty())
            return true;
        const int kind = f_.Tag();
        const ProformaKindTables tables = ProformaTablesOf(kind);
        int counter = 0;
        std::string extra;
        if (kind == kCustomerOrderDoc) {
            // The raise has to come before the draw below to count for this document.
            if (common::ReadBoolSetting(1, 703, 789, 3043))
                RaiseOrderCounter(core::DateTime(AccountingDate()));
            // A selection other than 1 falls back to counter 0. With the next setting on, an
            // ArhCounter of 3 adds the text "#3" to the draw.
            counter = s_.InvoiceCounterSelection == 1 ? 1 : 0;
            if (common::ReadBoolSetting(1, 703, 789, 4019))
                extra = "#" + std::to_string(s_.ArhCounter);
        }
        const auto number =
            DrawDocumentNumber(tables.Counters, tables.Register, "", counter, false, extra, "");
        if (!number)
            return false;
        // Kept in the window so that a retry after a refused build or send takes the early return
        // above instead of drawing a second number.
        f_.ENDoc.SetText(*number);
        return true;
    }

    // 0 stands for an empty or unreadable date; the callers get no other sign of it.
    double AccountingDate() const {
        const auto d = DateOf(f_.SchDate);
        return d ? d->value : 0;
    }

    // The lines the rows are built from: a copy of the window's lines, so that a refused save
    // leaves them as they were, and the totals the header carries.
    void PrepareLines() {
        lines_ = std::make_unique<data::MemTable>();
        lines_->CloneFrom(*f_.TempCDS);
        const SaveTotals t =
            TotalsForSave(f_, *lines_, {s_.AmountMask, false, s_.Nastr_1_703_789_901});
        sum_ = t.Sum;
        dds_ = t.DDS;
        sumDDS_ = t.SumDDS;
    }

    prows::HeaderWriter Header() const {
        prows::HeaderWriter h;
        h.SetSchDate(f_.SchDate.Text()).SetSdel(f_.Sdel.Text()).SetWidDoc(f_.WidDoc.Text());
        h.SetENDoc(f_.ENDoc.Text()).SetDocDate(f_.MaskEditd.Text()).SetNachPl(f_.NachPl.Text());
        h.SetValuta(f_.edValuta.Text());
        h.SetRate(core::ParseAmount(common::TrimmedText(f_.LVal)));
        h.SetPriceList(f_.edprice.Text());
        h.SetGSmetkaPath({f_.GSmetka, {f_.GAn1, f_.GAn2, f_.GAn3, f_.GAn4, f_.GAn5}});
        h.SetGVari(f_.GVari);
        h.SetCustId(f_.edID.Text()).SetCustName(f_.edNm.Text()).SetCustCity(f_.edCity.Text());
        h.SetCustAddr(f_.edAddr.Text()).SetCustPhone(f_.edPhon.Text());
        h.SetCustMol(f_.edMOL.Text()).SetCustReceiver(f_.edpolu.Text());
        h.SetCustVatNo(f_.edDanN.Text()).SetCustBulstat(f_.edBULStat.Text());
        h.SetDostBank(f_.Dost_bank).SetDostBankAccount(f_.Dost_bankA).SetDostMol(f_.Dost_Mol);
        h.SetDueDate(f_.SrokPL.Text());
        h.SetPoluAddr(f_.edpoluAddr.Text()).SetPoluPass(f_.edpoluPass.Text());
        h.SetPoluEGN(f_.edPoluEGN.Text());
        // The window's own contract number wins when it is filled, and also when it is empty but
        // edPoluEGN carries the tag 1000. Otherwise the session's contract is used, with "0" for a
        // blank one.
        if (f_.edPoluEGN.Tag() == 1000 || !f_.ContractNom.empty())
            h.SetContractNom(f_.ContractNom);
        else
            h.SetContractNom(core::Trim(s_.CurrentContract).empty() ? "0" : s_.CurrentContract);
        h.SetUnit(s_.CurrentUnit);
        h.SetSumAkciz(f_.SumAkciz);
        // The sign of Discount tells the two discounts apart and both are stored without it: -5
        // gives "5" here and "0" for the document discount, 5 gives the reverse. With DiscountFlg
        // off both are "0".
        h.SetClientDiscountText(
            f_.DiscountFlg && f_.Discount < 0 ? core::DotFloatToStr(-f_.Discount) : "0");
        h.SetDocDiscountText(f_.DiscountFlg && f_.Discount > 0 ? core::DotFloatToStr(f_.Discount)
                                                               : "0");
        // The order reference has two sources: the fields typed in the window when CustOrder is
        // shown, else the values the window holds in POr, PorData and SrNm.
        if (f_.CustOrder.Visible()) {
            h.SetOrderShown("1").SetOrderNumber(f_.CustOrder.Text());
            h.SetOrderDate(f_.CustODate.Text()).SetSrNm("");
        } else {
            h.SetOrderShown(f_.Zaiavka ? "1" : "0").SetOrderNumber(f_.POr);
            h.SetOrderDate(f_.PorData).SetSrNm(f_.SrNm);
        }
        h.SetDealPlace(f_.SDMiasto.Text()).SetDDSBank(f_.DDSBank).SetDDSSM(f_.DDSSM);
        h.SetZero52("0").SetHash53("#").SetHash54("#").SetHash55("#").SetHash56("#");
        h.SetOpenOrders(core::DotFloatToStr(f_.SumNotUsedZaiavki));
        h.SetSetting815(s_.Nastr_4_802_880_815 ? "1" : "0");
        h.SetNoAutoSum(f_.NoAutoSum.Checked() ? "1" : "0");
        const std::string base = f_.DanOsnova.Text();
        h.SetStatedBase(base.empty() ? "0" : base);
        h.SetPodID(f_.PodID).SetIntrUslDost(f_.IntrUslDost);
        h.SetFiscalFakt(std::to_string(f_.FiscalFakt));
        h.SetGrossWeight(f_.KolBrutto);
        // A count below 1 is stored as an empty text, not as "0".
        h.SetPalletsText(f_.BrPaleti < 1 ? std::string() : std::to_string(f_.BrPaleti));
        h.SetSecondDate(f_.DataDanS.Text()).SetZero77("0");
        h.SetNetWeight(f_.KolNetto);
        return h;
    }

    ProformaRecordInput RecordInput() const {
        ProformaRecordInput in;
        in.Header = Header();
        in.Sum = sum_;
        in.DDS = dds_;
        in.SumDDS = sumDDS_;
        in.Kind = f_.Tag();
        in.Period = std::to_string(f_.Period);
        // The five analytic parts are outputs the call demands; the path below is built from the
        // account alone, joined with a setting, the branch and the unit.
        std::string account, a1, a2, a3, a4, a5;
        documents::GetParamAccountParts(account, a1, a2, a3, a4, a5, 1);
        in.AccountPath = ProformaAccountPath(account, common::GetNastr(1, 703, 788, 45),
                                             std::to_string(s_.CurrentBranch), s_.CurrentUnit);
        // Left unset unless the consignment flag is on and a branch above 0 is current.
        if (s_.ConsignmentFlag && s_.CurrentBranch > 0)
            in.ConsignmentBranch = std::to_string(s_.CurrentBranch);
        in.DiscountFlg = f_.DiscountFlg;
        in.Setting880 = common::GetNastr(1, 703, 789, 880);
        in.DocOts = f_.DocOts;
        SetPostingPaths(f_, in);
        return in;
    }

    bool BuildRecords(std::unique_ptr<data::MemTable>& records,
                      std::unique_ptr<data::MemoryStream>& stream) {
        // The callback fills the set it is given. It reads the window only when it is called and
        // dereferences lines_, so PrepareLines must have run before.
        return BuildDocumentRecords(records, stream, [this](data::MemTable& set) {
            return BuildProformaRecords(RecordInput(), *lines_, set);
        });
    }

    bool Send(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream) {
        // Set before the send, so that the button cannot start a second save while this one is
        // under way.
        f_.ZapisPressed = true;
        f_.OkBtn.SetEnabled(false);
        std::int64_t sar1 = 0, sar2 = 0;
        const int kind = f_.Tag();
        if (!SendDocumentRecords(records, stream, kind, sar1, sar2))
            return false;
        // The source proforma is marked once the document is stored; an order pulled into a
        // proforma (kind 628) marks none.
        const std::string source = common::TrimmedText(f_.LPoProfN);
        // A failed mark is only reported: the document is already stored, so the save still goes
        // on and counts as done.
        if (f_.BtnTAG == kProformaSourceTag && kind != kProformaDoc && !source.empty() &&
            !MarkProformaUsed(source, common::TrimmedText(f_.ENDoc)))
            ui::ShowPlainMessage("Post Error");
        // Read before the window is closed; after CloseAfterSave this method works with its local
        // copies and no longer touches f_.
        const core::DateTime date(AccountingDate());
        f_.CloseAfterSave();
        documents::AfterDocumentSaved(true, "", "", date, kind, sar1, sar2, "");
        // The supplier documents are features of group 704.
        const int group = kind == kSupplierOfferDoc || kind == kSupplierOrderDoc ? 704 : 703;
        ReopenDocumentWindow(group, kind);
        return true;
    }

    TProforma& f_;
    common::ClientSession& s_;
    // Null until PrepareLines; the totals below come from the same step.
    std::unique_ptr<data::MemTable> lines_;
    core::Currency sum_, dds_, sumDDS_;
};

} // namespace
} // namespace proforma_save

// 15 March 2024 gives "202403000". The remainder holds the year to four digits, so the text fits
// the buffer.
std::string OrderCounterBase(core::DateTime accountingDate) {
    const auto p = core::DecodeDate(accountingDate);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d000", p.year % 10000, p.month);
    return text;
}

std::optional<std::string> RaisedOrderCounter(const std::string& counter, const std::string& base) {
    // Catches a counter text that holds the base among other characters, such as "A202403000",
    // which the numeric comparison below could not read.
    if (counter.find(base) != std::string::npos)
        return std::nullopt;
    const auto c = core::TryStrToInt64(counter);
    const auto m = core::TryStrToInt64(base);
    // A counter that is not a number and does not hold the base is raised like a smaller one. A
    // base that is not a number raises nothing.
    if (!m || (c && *c >= *m))
        return std::nullopt;
    return base;
}

bool MarkProformaUsed(const std::string& proforma, const std::string& usedIn) {
    // The values are split by a control character, not by the comma that splits the field names,
    // so a document number with a comma stays one value.
    constexpr const char* kSep = "\x1f";
    if (usedIn.find(kSep) != std::string::npos)
        return false;
    try {
        std::string used;
        if (!common::KartNoToName("DBSys", "F_Proformi", "Used", proforma, used, true))
            return false;
        // A blank or unreadable Used counts as 0, so the first mark writes 1; a stored 2 becomes
        // 3.
        const int n = core::TryStrToInt(core::Trim(used)).value_or(0);
        return common::WriteTableFields("DBSys", "F_Proformi",
                                        {common::KeyValue::Unicode(proforma)}, "Used,UsedInFakt",
                                        std::to_string(n + 1) + kSep + usedIn, false, ",", kSep);
    } catch (const std::exception&) {
        // A throw is turned into False because Send calls this after the document is stored and
        // must still finish its closing steps.
        return false;
    }
}

bool SaveProforma(TProforma& form) {
    return RunDocumentSave([&form] { return proforma_save::ProformaSaveRun(form).Run(); });
}

void TProforma::OkBtnClick() {
    SaveProforma(*this);
}

} // namespace sales
