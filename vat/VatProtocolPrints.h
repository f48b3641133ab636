// The prints of posted documents that live beside the VAT procedures: the text of a measurements
// document (347) and the protocol of an intra-Community acquisition (9713).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace vat {

// The page of the measurements document built at run time: the firm name bold 12 pt centred,
// the document text below it word-wrapped.
class TMeasurementsPrint : public ui::Form {
public:
    explicit TMeasurementsPrint(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    report::QRBand Header{this, "Header", &QRep, report::BandType::PageHeader};
    report::QRLabel FirmName{this, "FirmName", &Header};
    report::QRLabel DocText{this, "DocText", &Header};

    // The text placed, the header as high as it needs.
    void SetText(const std::string& firm, const std::string& text);
};

// The measurements document 347 of the date and archive numbers, previewed; "Не съществува
// документ с номер " when there is none.
void PrintMeasurementsDocument(core::DateTime date, std::int64_t sar1, std::int64_t sar2);

// Installs the prints above into the document kinds' print router.
void InstallVatProtocolPrints();

} // namespace vat

namespace vat {

// The VAT protocol of the acquisition posted as the purchase protocol with the date and archive
// numbers, on the landscape single-row invoice layout with the parties swapped; "Не съществува
// документ с този номер" when the server has no such protocol.
void PrintVopProtocol(core::DateTime date, std::int64_t sar1, std::int64_t sar2);

} // namespace vat
