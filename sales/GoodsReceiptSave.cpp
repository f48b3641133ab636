// The save of the retail-chain goods receipt, and the window's "Запис" that runs it.
#include "sales/GoodsReceiptSave.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceCounters.h"
#include "sales/SecondInvoiceRecordSet.h"
#include "sales/TfmStok_BILLA.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace goods_receipt_save {
namespace {

namespace sr = second_invoice_rows;

// Saves a goods receipt from its window: checks that there are lines, settles the document number,
// turns the header and lines into numbered records, sends them, closes the window and asks for a
// new one. The button handler guards this run against repeated clicks and against the window
// disappearing under it. The record builder works only on the header and data sets it is given,
// while the rest reads or changes the form.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kCounter = "BILLA_STOK";
constexpr int kGroup = 705;

// A refusal of the build with the message to show.
using Refused = LineValueRefused;

// A text field of the current line as stored; "" when the lines lack it or it is null.
std::string LineText(data::DataSet& lines, const char* name) {
    const data::Field* f = lines.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// Holds just the text and the ordinal, since a text line has no quantities, amounts or accounts.
sr::ReceiptTextWriter TextRow(data::DataSet& lines, int ordinal) {
    sr::ReceiptTextWriter r;
    r.SetText(LineText(lines, "Text")).SetOrdinal(std::to_string(ordinal));
    return r;
}

bool DateEmpty(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return t.empty() || t == "__.__.____" || t == "  .  .    ";
}

// The header's first 40 values as the window holds them; the description is the builder's.
sr::ReceiptHeaderWriter HeaderOf(const TfmStok_BILLA& f, const common::ClientSession& s) {
    sr::ReceiptHeaderWriter h;
    h.SetSchDate(f.SchDate.Text()).SetSdel(f.Sdel.Text()).SetWidDoc(f.WidDoc.Text());
    h.SetENDoc(f.ENDoc.Text());
    h.SetDocDate(DateEmpty(f.MaskEditd) ? std::string() : f.MaskEditd.Text());
    h.SetNachPl(f.NachPl.Text()).SetValuta(f.edValuta.Text());
    const double rate = core::ParseAmount(core::Trim(f.LVal.Text()));
    h.SetRate(rate == core::kNotANumber ? 0 : rate);
    h.SetPriceKind(f.edprice.Text());
    h.SetGSmetkaPath({f.GSmetka, {f.GAn1, f.GAn2, f.GAn3, f.GAn4, f.GAn5}}).SetGVari(f.GVari);
    h.SetCustId(f.edID.Text()).SetCustName(f.edNm.Text()).SetCustCity(f.edCity.Text());
    h.SetCustAddr(f.edAddr.Text()).SetCustPhone(f.edPhon.Text()).SetCustBank(f.edBank.Text());
    h.SetCustBankAccount(f.edBankS.Text()).SetCustMol(f.edMOL.Text());
    h.SetCustReceiver(f.edpolu.Text()).SetCustVatNo(f.edDanN.Text());
    h.SetCustBulstat(f.edBULStat.Text());
    h.SetDostBank(f.Dost_bank).SetDostBankAccount(f.Dost_bankA).SetDostMol(f.Dost_Mol);
    h.SetSum(f.Sum.ToDouble()).SetDDS(f.DDS.ToDouble()).SetSumDDS(f.SumDDS.ToDouble());
    h.SetDueDate(DateEmpty(f.SrokPL) ? std::string() : f.SrokPL.Text());
    h.SetPoluAddr(f.edpoluAddr.Text()).SetPoluPass(f.edpoluPass.Text());
    h.SetPoluEGN(f.edPoluEGN.Text());
    // An empty contract is written as "0", so the field is never blank.
    const std::string contract = core::Trim(s.CurrentContract);
    h.SetContractNom(contract.empty() ? "0" : contract).SetUnit(s.CurrentUnit);
    return h;
}

// One pass of the save. It keeps references to the form and the session, so it must not outlive
// either and must leave the form alone once it has been closed.
class ReceiptSaveRun {
public:
    explicit ReceiptSaveRun(TfmStok_BILLA& f) : f_(f), s_(common::CurrentSession()) {}

    bool Run() {
        // Checked before a number is drawn, so an empty receipt does not use one up.
        if (f_.LineCount() == 0) {
            ui::ShowMessageDialog("Няма въведени редове!", ui::mtWarning, kCaption, {ui::mbOK});
            if (f_.btnnew.Enabled() && f_.btnnew.Visible())
                f_.btnnew.SetFocus();
            return false;
        }
        // A number already in the field is kept. As a drawn number is written back to the field, a
        // second attempt after a failed build or send reuses it instead of drawing another. This
        // must come before HeaderOf, which reads the field.
        if (core::Trim(f_.ENDoc.Text()).empty()) {
            const auto number = DrawGoodsReceiptNumber();
            if (!number)
                return false;
            f_.ENDoc.SetText(*number);
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream)) {
            ui::ShowMessageDialog("Грешка при подготовка на SM_ !", ui::mtWarning, kCaption,
                                  {ui::mbOK});
            return false;
        }
        // Built from a copy, so that the window's current line stays where it is.
        data::MemTable lines;
        lines.CloneFrom(*f_.TempCDS);
        const InvoiceRecordResult built =
            BuildGoodsReceiptRecords(HeaderOf(f_, s_), lines, *records);
        // A refused line shows its own message; other failures come with an empty one and get the
        // general text. Nothing has been sent yet, so the user can correct the line and save
        // again.
        if (!built.Ok) {
            ui::ShowMessageDialog(built.LineMessage.empty() ? "Грешка при подготовка на SM_ !"
                                                            : built.LineMessage,
                                  ui::mtError, kCaption, {ui::mbOK});
            return false;
        }
        std::int64_t sar1 = 0, sar2 = 0;
        // Shows no message of its own, because the send reports its refusal. The window stays open
        // with its data.
        if (!SendDocumentRecords(records, *stream, TfmStok_BILLA::kDocType, sar1, sar2))
            return false;
        // Read before the window closes, since the form may be gone afterwards. From
        // CloseAfterSave on, only local values and constants are used.
        const auto date = core::TryStrToDate(core::Trim(f_.SchDate.Text()));
        f_.CloseAfterSave();
        // A date that cannot be read is passed on as a default DateTime; the receipt is already
        // stored at this point, so it no longer stops the save.
        documents::AfterDocumentSaved(true, "", "", date.value_or(core::DateTime()),
                                      TfmStok_BILLA::kDocType, sar1, sar2, "");
        ReopenDocumentWindow(kGroup, TfmStok_BILLA::kDocType);
        return true;
    }

private:
    TfmStok_BILLA& f_;
    common::ClientSession& s_;
};

} // namespace
} // namespace goods_receipt_save

// Collects all line rows before writing anything, so a refused line leaves records without rows.
// For three lines the header gets No 1 and the lines No 2, 3 and 4 with ordinals 1, 2 and 3.
InvoiceRecordResult BuildGoodsReceiptRecords(const second_invoice_rows::ReceiptHeaderWriter& header,
                                             data::DataSet& lines, data::DataSet& records) {
    namespace rs = goods_receipt_save;
    namespace sr = second_invoice_rows;
    InvoiceRecordResult result;
    try {
        // A copy, because the description is added to it and the caller's header is const.
        second_invoice_rows::ReceiptHeaderWriter h = header;
        std::vector<data::RowWriter> rows;
        int ordinal = 0;
        lines.First();
        while (!lines.Eof()) {
            ++ordinal;
            // Only the first line gives the description; without lines the header keeps whatever
            // description it came with.
            if (ordinal == 1)
                h.SetDescription("Продажба - " + rs::LineText(lines, "Text"));
            // Only goods and text lines are accepted. Any other sign refuses the whole receipt,
            // and the message includes that sign.
            const int sign = lines.FieldByName("Sign").AsInteger();
            if (sign == sr::kGoodsBilla)
                rows.push_back(SecondInvoiceGoodsRow(sr::kReceiptGoods, lines, ordinal));
            else if (sign == sr::kText)
                rows.push_back(rs::TextRow(lines, ordinal));
            else
                throw rs::Refused("Недопустим тип запис 3039" + std::to_string(sign) +
                                  " при обработка на екранен документ 3039!");
            lines.Next();
        }
        std::int64_t no = 1;
        // The header goes in first although it was finished last: its description was known only
        // once the lines had been read.
        records.AppendRecord({no, std::int64_t{h.TipRec()}, h.Sud()});
        for (const auto& r : rows)
            records.AppendRecord({++no, std::int64_t{r.TipRec()}, r.Sud()});
        result.Ok = true;
    } catch (const rs::Refused& e) {
        // The text of the refusal is kept for the user; the general handler below clears it, which
        // tells the caller to show the general message.
        result.LineMessage = e.what();
    } catch (const std::exception&) {
        result.LineMessage.clear();
    }
    return result;
}

// Draws from the counter until a number is not yet in F_StokBilla. If 41 is taken and 42 is free,
// the result is "42". It gives up after kMaxTakenNumbers taken numbers, or at once when the
// counter returns 0 or less, and shows an error in both cases.
std::optional<std::string> DrawGoodsReceiptNumber() {
    for (int i = 0; i < kMaxTakenNumbers; ++i) {
        const std::int64_t n = common::GetNextDocNumber(goods_receipt_save::kCounter, false);
        if (n <= 0)
            break;
        const std::string number = std::to_string(n);
        if (!common::DocNumberExists("F_StokBilla", number, "DBSys"))
            return number;
    }
    ui::ShowMessageDialog(std::string("Не може да се получи свободен номер от брояча ") +
                              goods_receipt_save::kCounter,
                          ui::mtError, goods_receipt_save::kCaption, {ui::mbOK});
    return std::nullopt;
}

bool SaveGoodsReceipt(TfmStok_BILLA& form) {
    // Run clones this data set without checking it, so a form without one is turned away here,
    // with no message.
    if (!form.TempCDS)
        return false;
    return goods_receipt_save::ReceiptSaveRun(form).Run();
}

void TfmStok_BILLA::OkBtnClick() {
    // One receipt per window: a click while the send runs or after it stored the receipt
    // stores nothing more.
    if (saving_ || saved_)
        return;
    saving_ = true;
    // Disabled for the length of the send; each way out below decides whether it comes back.
    OkBtn.SetEnabled(false);
    // A stored receipt closes the window, which may be freed before the save returns.
    const ui::Ref<TfmStok_BILLA> self(this);
    bool stored = false;
    try {
        stored = SaveGoodsReceipt(*this);
    } catch (...) {
        // The exception may arrive after the window was freed, so the members are touched only
        // while self still refers to it.
        if (self) {
            saving_ = false;
            OkBtn.SetEnabled(true);
        }
        throw;
    }
    // A successful save may have freed this object, and then even setting a flag would write to
    // released memory.
    if (!self)
        return;
    saving_ = false;
    // After a refusal saved_ stays false and the button is enabled again for another try; after a
    // stored receipt both the flag and the disabled button block a second one.
    saved_ = stored;
    OkBtn.SetEnabled(!stored);
}

} // namespace sales
