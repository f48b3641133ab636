// The measurements document's print.
#include "vat/VatProtocolPrints.h"

#include <memory>

#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "printing/WarehouseReceiptPrints.h"
#include "reporting/TPreview_form.h"

namespace vat {

namespace {

// Shows the text of a posted measurements document as an A4 page and connects two document prints
// to the code that asks for them. The date and the two archive numbers select the document, its
// rows are unpacked from a stream, and one row supplies the text that the form lays out for a
// modal preview. The installer must run before a print is requested through the document kind.
constexpr int kMeasurementsNed = 347;
constexpr std::int64_t kMeasurementsTextRow = 3472;
constexpr std::size_t kMaxTextBytes = 256 * 1024;

} // namespace

TMeasurementsPrint::TMeasurementsPrint(ui::Component* owner)
    : ui::Form(owner, "MeasurementsPrint") {
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Portrait;
    ui::Font bold;
    bold.Size = 12;
    bold.Bold = true;
    FirmName.SetFont(bold);
    FirmName.SetAutoSize(false);
    FirmName.SetAlignment(ui::TextAlignment::Center);
    DocText.SetAutoSize(false);
    DocText.SetAlignment(ui::TextAlignment::Left);
    DocText.SetWordWrap(true);
    DocText.SetAutoStretch(true);
}

// The width follows from the page set up in the constructor, less 80 pixels. The text starts at 32
// and is 20 high, so it ends at 52 within the header's 56; longer text relies on the label's auto
// stretch.
void TMeasurementsPrint::SetText(const std::string& firm, const std::string& text) {
    const int width = static_cast<int>(QRep.PageWidthPx()) - 80;
    FirmName.SetCaption(firm);
    FirmName.SetBounds(0, 4, width, 22);
    DocText.SetCaption(text);
    DocText.SetBounds(0, 32, width, 20);
    Header.SetHeight(56);
}

void PrintMeasurementsDocument(core::DateTime date, std::int64_t sar1, std::int64_t sar2) {
    const auto parts = core::DecodeDate(date);
    documents::ExtractRequest request;
    request.Godina = parts.year;
    request.Mesec = parts.month;
    request.NED = kMeasurementsNed;
    request.STAR1 = sar1;
    request.STAR2 = sar2;
    request.UseNED = true;
    request.DataSch = core::FormatDateTime("dd.mm.yyyy", date);
    std::int32_t user = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    // The order matters: the extraction fills the stream, size and index that the unpacking reads.
    // A refused extraction, an unreadable stream and an empty row set all end in the same message.
    if (!documents::ExtractDocument(request, user, stream, size, idx) ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows || rows->IsEmpty()) {
        ui::ShowPlainMessage("Не съществува документ с номер " + std::to_string(sar1) + "-" +
                             std::to_string(sar2));
        return;
    }
    std::string text;
    bool found = false;
    // The first row of the text type wins; later ones are not read.
    for (rows->First(); !rows->Eof() && !found; rows->Next())
        if (rows->FieldByName("TipRec").AsLargeInt() == kMeasurementsTextRow) {
            text = rows->FieldByName("SUD").AsString();
            found = true;
        }
    // A document that exists but has no text row ends quietly, without the message above.
    if (!found)
        return;
    // The limit counts bytes of the stored text, before its line marks are replaced.
    if (text.size() > kMaxTextBytes)
        text.resize(kMaxTextBytes);
    data::ReplaceAtAtWithCRLF(text);
    auto f = ui::MakeForm<TMeasurementsPrint>();
    f->SetText(common::CurrentSession().FirmText("f_text"), text);
    reporting::ShowPreviewModal(f->QRep, "Документ за измервания");
}

void InstallVatProtocolPrints() {
    // Only the number and the print handler are given here; the acquisition protocol is hooked in
    // through the printing module's own setter instead.
    documents::RegisterDocumentKind(
        {.Ned = kMeasurementsNed, .Print = [](const documents::PostedDocument& d) {
             PrintMeasurementsDocument(d.Date, d.Sar1, d.Sar2);
         }});
    printing::SetVopProtocolPrint(
        [](const documents::PostedDocument& d) { PrintVopProtocol(d.Date, d.Sar1, d.Sar2); });
}

} // namespace vat
