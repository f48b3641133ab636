// The save of the transfer from code to code: its checks, number, rows, stock check and the post
// through the server, then the print and the next document.
#include "warehouse/transfers/CodeTransferSave.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/StockShortage.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TPremCode_form.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

// Saves the window in one pass: it checks the dates and rows, makes sure there is a number, turns
// the rows into records, checks the stock and posts the records as a stream. The order matters,
// because the records repeat the number and dates shown in the window, and the stock check reads
// the finished records. Until the server accepts the document, a failure leaves the window open
// with its rows. Only after that are the session numbers set, the window closed and a new one
// opened.
constexpr const char* kCodeTransferCounter = "MPreCodeCount";
constexpr const char* kCodeTransferDrawnRegister = "MpreCode";
// The positions (from 0) of the incoming path, the quantity, one the document lacks, the unit
// price, the name and the empty last value.
constexpr const char* kCodeTransferStockPositions = "13,14,15,16,17,18,9,999,31,6,32";

std::string CodeRowText(data::DataSet& r, const char* field) {
    return r.FieldByName(field).AsString();
}

// Goes through the number and not the field's own text, so amounts are all written in the one form
// FloatToStr gives.
std::string CodeRowNumber(data::DataSet& r, const char* field) {
    return core::FloatToStr(r.FieldByName(field).AsFloat());
}

} // namespace

// Walks DocCDS itself and so moves its cursor, which stays on the refused row. Records of earlier
// rows are already appended at a refusal, so the caller must drop the whole set, as SaveBtnClick
// does.
std::optional<std::string> AppendCodeTransferRecords(const TPremCode_form& f,
                                                     data::DataSet& records, bool red) {
    const auto& session = common::CurrentSession();
    data::DataSet& r = *f.DocCDS;
    std::int64_t no = 1;
    for (r.First(); !r.Eof(); r.Next()) {
        // The kind is chosen once for the whole document by `red`, so one document does not mix
        // the two.
        tr::CodeToCodeWriter w(red ? tr::kRedCodeToCode : tr::kCodeToCode);
        w.SetDataSch(f.DataSch.Text()).SetNumDoc(f.NumDoc.Text()).SetDataDoc(f.DataDoc.Text());
        w.SetOtSklad(CodeRowText(r, "OtSklad")).SetOtSkladName(CodeRowText(r, "OtSkladName"));
        w.SetOtMat(CodeRowText(r, "OtMat")).SetOtMatName(CodeRowText(r, "OtMatName"));
        w.SetKumMat(CodeRowText(r, "KumMat")).SetKumMatName(CodeRowText(r, "KumMatName"));
        w.SetOtKolText(CodeRowNumber(r, "OtKol")).SetSumaText(CodeRowNumber(r, "Suma"));
        w.SetNalKolText(CodeRowNumber(r, "NalKol")).SetNalSumText(CodeRowNumber(r, "NalSum"));
        w.SetSMDt(CodeRowText(r, "SMDt"))
            .SetDtAn1(CodeRowText(r, "DtAn1"))
            .SetDtAn2(CodeRowText(r, "DtAn2"));
        w.SetDtAn3(CodeRowText(r, "DtAn3"))
            .SetDtAn4(CodeRowText(r, "DtAn4"))
            .SetDtAn5(CodeRowText(r, "DtAn5"));
        w.SetSmKt(CodeRowText(r, "SmKt"))
            .SetKtAn1(CodeRowText(r, "KtAn1"))
            .SetKtAn2(CodeRowText(r, "KtAn2"));
        w.SetKtAn3(CodeRowText(r, "KtAn3"))
            .SetKtAn4(CodeRowText(r, "KtAn4"))
            .SetKtAn5(CodeRowText(r, "KtAn5"));
        w.SetKumKolText(CodeRowNumber(r, "KumKol")).SetKumSklad(CodeRowText(r, "KumSklad"));
        w.SetKumSkladName(CodeRowText(r, "KumSkladName"));
        w.SetNewPart(r.FieldByName("NewPart").AsBoolean() ? "True" : "False");
        w.SetDostID(CodeRowText(r, "DostID")).SetDostPart(CodeRowText(r, "DostPart"));
        // A row of no incoming quantity has no unit price.
        const double quantity = r.FieldByName("OtKol").AsFloat();
        // An amount of 10 for a quantity of 4 gives 2.5. A quantity of 0 gives 0 and avoids the
        // division.
        const double price = quantity == 0 ? 0 : r.FieldByName("Suma").AsFloat() / quantity;
        w.SetEdCena(core::FormatFloat(session.PriceMask, price)).SetEmpty33("");
        // Checked before the append, so a row without one of its accounts never enters the
        // records. An account made only of blanks counts as missing.
        if (core::Trim(CodeRowText(r, "SmKt")).empty() ||
            core::Trim(CodeRowText(r, "SMDt")).empty())
            return std::string("Не е въведена сметка ");
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
    return std::nullopt;
}

void TPremCode_form::SaveBtnClick() {
    // The button is off while a document is being posted, so a call that arrives by another way
    // cannot start a second save.
    if (!SaveBtn.Enabled())
        return;
    // The dates: one the checks refuse stops the save with their message.
    DataSchExit();
    // The exit check returns no result, so the text is parsed again here. The posting date further
    // down is dereferenced without a test and relies on this check.
    if (!core::TryStrToDate(core::Trim(DataSch.Text()))) {
        SetActiveControl(&DataSch);
        return;
    }
    DataDocExit();
    if (!core::TryStrToDate(core::Trim(DataDoc.Text()))) {
        SetActiveControl(&DataDoc);
        return;
    }
    // The data set may not exist yet; that counts as having no rows.
    if (!DocCDS || DocCDS->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&NewRowBtn);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        // A number is drawn only when the window has none. It is put in NumDoc before the records
        // are built, because each record copies the number from there.
        if (StoredDocumentNumber(NumDoc.Text()).empty()) {
            const auto drawn = common::DrawDocumentNumber(
                kCodeTransferCounter, kCodeTransferDrawnRegister, "", 0, false, "", "");
            if (!drawn)
                return;
            NumDoc.SetText(*drawn);
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // This flag alone decides whether the rows are written as red.
        const bool red = Flag(1, 705, 304, 102);
        if (const auto refusal = AppendCodeTransferRecords(*this, *records, red)) {
            Warn(*refusal);
            return;
        }
        const core::DateTime date = *core::TryStrToDate(core::Trim(DataSch.Text()));
        // Both kinds of row are named, so the check works whichever one the flag chose.
        if (!common::CheckStockShortage(*records, "3041,3042", kCodeTransferStockPositions, Tag(),
                                        date)) {
            ui::ShowPlainMessage("Има недостиг на количество. Корегирайте някой от редовете.");
            return;
        }
        // Switched off only after all the checks, so their early returns leave the button usable.
        // A refused post and an exception both switch it on again.
        SaveBtn.SetEnabled(false);
        // The stream has to be filled first, since its size goes to the server along with it.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            SaveBtn.SetEnabled(true);
            return;
        }
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        ForgetTypedWork();
        documents::AfterDocumentSaved(true, "", "", date, Tag(), sar1, sar2, "");
        // The old window is closed before the next one opens. Tag() is still read after Close, so
        // the form object must outlive that call.
        Close();
        ReopenDocumentWindow(Tag());
    } catch (const std::exception& e) {
        // A failing server call: the window keeps its header and rows.
        SaveBtn.SetEnabled(true);
        Warn(e.what());
    }
}

} // namespace warehouse
