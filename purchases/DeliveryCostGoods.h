// The deliveries and goods of the additional costs on a delivery (730): the two in-memory tables,
// the value of a posted delivery from its stored rows, the goods taken from its postings, and
// the spreading of the amount over the goods.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace purchases {

// The kinds of delivery the costs are spread over.
inline constexpr int kDeliveryInvoice = 725;
inline constexpr int kDeliveryProtocol = 9713;
inline constexpr int kDeliveryTransfer = 301;

// The added deliveries: NDOC, NDost, SUMA (value in leva), VID (document type); open and empty.
std::unique_ptr<data::MemTable> NewDeliveryDocuments();
// The goods of the deliveries: the source document, the posting line's archive and posting
// numbers, both sides with values and quantities, the share (Mito), the duty group and its rate,
// the name; open and empty.
std::unique_ptr<data::MemTable> NewDeliveryGoods();

// One stored row of a posted document: its kind and its values.
struct StoredDeliveryRow {
    std::int64_t TipRec = 0;
    std::vector<std::string> Values;
};

// The value in leva of a delivery from its stored rows: the goods values (invoice 11, transfer
// 3012 and 3014, protocol 97132) summed to four decimals, times the header's rate (invoice 10,
// protocol 97131; 1 when zero; a transfer 3011 is in leva). Values that do not read count 0.
double DeliveryValue(const std::vector<StoredDeliveryRow>& rows);

// The source of a delivery's goods rows.
struct DeliverySource {
    int Type = 0;
    std::string Supplier, Number;
    std::int64_t Sar2 = 0;
};

// Whether a posting line of the delivery gives a goods row: never with a negative debit
// quantity; an invoice's lines on accounts 30x other than its own posting number Sar2; a
// protocol's lines except empty accounts, 6xx, 301, 453 and the excluded accounts; every line
// of a transfer.
bool TakesPostingLine(int type, std::int64_t sar2, const std::vector<std::string>& excluded,
                      const std::string& dtSm, std::int64_t sarn, double kolDt);

// The accounts of a comma list (setting 1/973/9713/61), trimmed, empty entries left out.
std::vector<std::string> ExcludedAccounts(const std::string& list);

// Appends a goods row for every line of the postings the delivery gives (TakesPostingLine): the
// source document, the material's name, duty group and the group's rate from the catalogues,
// then every field of the posting line that the goods have.
void FillDeliveryGoods(const DeliverySource& source, data::DataSet& postings, data::DataSet& goods,
                       const std::vector<std::string>& excluded);

// The basis of the spreading.
enum class SpreadBasis { Value, Quantity };

// Spreads the amount over all goods rows into Mito in proportion to SumDt or KolDt, rounded with
// the amount mask, the rounding difference on the row of the largest basis.
void SpreadOverGoods(data::DataSet& goods, SpreadBasis basis, double amount);

} // namespace purchases
