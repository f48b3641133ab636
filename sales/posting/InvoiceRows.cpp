/*
 * Keeps the values of one document row as a list of texts and converts it to and from the stored
 * SUD text. The row kind sets the length of the list through LayoutSize, and Set and Get then
 * address it by 1-based position. Sud and Parse are counterparts: the line break is the only
 * separator between values, so a value has to be a single line to come back as it went in.
 */
#include "sales/posting/InvoiceRows.h"

#include <stdexcept>

namespace sales::invoice_rows {

// The four goods kinds share one layout. An unknown kind gives 0, so its row holds no values and
// Set and Get throw for every position.
std::size_t LayoutSize(int tipRec) {
    switch (tipRec) {
    case kHeader:
        return Header::Size;
    case kGoods:
    case kGoodsFromProtocol:
    case kGoodsOther:
    case kGoodsExcise:
        return Goods::Size;
    case kService:
        return Service::Size;
    case kText:
        return Text::Size;
    case kConsignment:
        return Consignment::Size;
    case kFixedScheme:
        return FixedScheme::Size;
    case kWarranty:
        return Warranty::Size;
    case kVatLedger:
        return VatLedger::Size;
    case kCash:
        return Cash::Size;
    default:
        return 0;
    }
}

InvoiceRow::InvoiceRow(int tipRec) : tipRec_(tipRec), values_(LayoutSize(tipRec)) {}

InvoiceRow::InvoiceRow(int tipRec, std::size_t size) : tipRec_(tipRec), values_(size) {}

void InvoiceRow::Set(std::size_t pos, std::string value) {
    if (pos == 0 || pos > values_.size())
        throw std::out_of_range("invoice row " + std::to_string(tipRec_) + ": no value " +
                                std::to_string(pos));
    values_[pos - 1] = std::move(value);
}

const std::string& InvoiceRow::Get(std::size_t pos) const {
    if (pos == 0 || pos > values_.size())
        throw std::out_of_range("invoice row " + std::to_string(tipRec_) + ": no value " +
                                std::to_string(pos));
    return values_[pos - 1];
}

void InvoiceRow::AppendVatGroup(std::string value) {
    if (tipRec_ != kVatLedger)
        throw std::logic_error("only the VAT-ledger row carries VAT groups");
    // The layout's 31 values plus 1000 groups make 1031, the same limit Parse applies, so a row
    // filled here can be read back. The first group stands at position 32.
    if (values_.size() >= VatLedger::Size + kMaxVatGroups)
        throw std::length_error("too many VAT groups");
    values_.push_back(std::move(value));
}

std::string InvoiceRow::Sud() const {
    // A multi-line text: every value ends with CR LF, so an empty last value is kept.
    std::string out;
    for (const auto& v : values_) {
        out += v;
        out += "\r\n";
    }
    return out;
}

InvoiceRow InvoiceRow::Parse(int tipRec, std::string_view sud) {
    InvoiceRow row(tipRec);
    const std::size_t size = row.values_.size();
    const std::size_t limit = tipRec == kVatLedger ? size + kMaxVatGroups : size;
    // Read as a multi-line text: a line break ends a value, a last value needs none.
    std::vector<std::string> values;
    std::size_t start = 0;
    while (start < sud.size()) {
        // Checked before the value is taken, so an overlong text is refused at the first value
        // beyond the limit.
        if (values.size() >= limit)
            throw std::invalid_argument("invoice row " + std::to_string(tipRec) +
                                        ": too many values");
        std::size_t end = sud.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = sud.size();
        values.emplace_back(sud.substr(start, end - start));
        start = end;
        // CR LF, a lone CR and a lone LF each count as one break: "a", CR LF, CR LF, "b" reads as
        // "a", an empty value and "b".
        if (start < sud.size() && sud[start] == '\r')
            ++start;
        if (start < sud.size() && sud[start] == '\n')
            ++start;
    }
    if (values.size() < size)
        throw std::invalid_argument("invoice row " + std::to_string(tipRec) + ": " +
                                    std::to_string(values.size()) + " values, " +
                                    std::to_string(size) + " expected");
    row.values_ = std::move(values);
    return row;
}

} // namespace sales::invoice_rows
