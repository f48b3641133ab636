#include "sales/posting/InvoiceRows.h"

#include <stdexcept>

namespace sales::invoice_rows {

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
    if (values_.size() >= VatLedger::Size + kMaxVatGroups)
        throw std::length_error("too many VAT groups");
    values_.push_back(std::move(value));
}

std::string InvoiceRow::Sud() const {
    std::string out;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += values_[i];
    }
    return out;
}

InvoiceRow InvoiceRow::Parse(int tipRec, std::string_view sud) {
    InvoiceRow row(tipRec);
    const std::size_t size = row.values_.size();
    std::vector<std::string> values;
    if (size > 0 || !sud.empty()) {
        const std::size_t limit = tipRec == kVatLedger ? size + kMaxVatGroups : size;
        std::size_t start = 0;
        while (true) {
            if (values.size() >= limit)
                throw std::invalid_argument("invoice row " + std::to_string(tipRec) +
                                            ": too many values");
            const std::size_t end = sud.find("\r\n", start);
            values.emplace_back(sud.substr(
                start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 2;
        }
    }
    if (values.size() < size)
        throw std::invalid_argument("invoice row " + std::to_string(tipRec) + ": " +
                                    std::to_string(values.size()) + " values, " +
                                    std::to_string(size) + " expected");
    row.values_ = std::move(values);
    return row;
}

} // namespace sales::invoice_rows
