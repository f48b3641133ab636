// The dataset XML writer: the Intrastat declaration in the INSTAT message structure (mode 1) and
// any table as plain elements (mode 0), saved without an XML declaration, in UTF-8 without a
// byte-order mark and without whitespace between the elements.
#pragma once
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataForward.h"

namespace vat {

inline constexpr int kXmlGenericMode = 0;
inline constexpr int kXmlInstatMode = 1;

// What the INSTAT envelope carries besides the rows.
struct IntrastatEnvelope {
    std::string PartyId, PartyIdType; // the declaring party and the kind of its number
    std::string FirmBulstat;          // the firm's company number (PSIId)
    std::string Street, City, Phone, Fax, Email;
    std::string ContactName, ContactStreet, ContactCity, ContactPostCode;
    core::DateTime Now{};
};

// The declaration's own values.
struct IntrastatDeclarationHead {
    std::string KindLetter; // O regular, K corrective
    int Flow = 1;           // 1 arrivals, 2 dispatches
    int Year = 0, Month = 0;
    std::string DeclarationId;
};

// A row of the declaration that cannot be written; the message names its Nom.
class IntrastatRowError : public core::Error {
public:
    using core::Error::Error;
};

// The description of a commodity code ("" when unknown).
using GoodsDescriptionLookup = std::function<std::string(const std::string& code)>;

// The INSTAT document of the rows (fields of INTRASTAT, walked from the first): an Item for each
// row with a commodity code, in the rows' order; the totals are those of the items as written.
// Throws IntrastatRowError for a goods row whose nature of transaction is not two characters.
std::string IntrastatXmlText(data::DataSet& rows, const IntrastatEnvelope& envelope,
                             const IntrastatDeclarationHead& head,
                             const GoodsDescriptionLookup& goodsDescription);

// The plain document: RootName, an element RowName per row, in it an element per field.
std::string TableXmlText(data::DataSet& rows, const std::string& RootName,
                         const std::string& RowName);

// The envelope of the logged-in firm: its data, its third declaring party and the clock.
IntrastatEnvelope CurrentIntrastatEnvelope();

// Writes FileName + ".xml" under a temporary name renamed when complete: 1 on success, -1 when
// anything failed (Refusal, when given, gets the message of a refused row, else stays empty).
// Mode 1 writes the INSTAT items (the envelope when RootName is "INSTAT"), mode 0 the fields.
int WriteDataSetXml(const std::string& FileName, data::DataSet& DataSet, int Mode,
                    const std::string& RootName, const std::string& RowName,
                    const std::string& KindLetter, int Flow, int Year, int Month,
                    const std::string& DeclarationId = {}, std::string* Refusal = nullptr);

} // namespace vat
