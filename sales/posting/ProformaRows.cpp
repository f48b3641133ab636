/*
 * Keeps a screen-document row as a list of text values whose length is fixed by the row kind.
 * LayoutSize gives that length, the constructor allocates it, and Set and Get then work by 1-based
 * position without ever resizing. Sud joins the values into one text, and FromValues takes a list
 * of separate values back into a row of the same fixed length.
 */
#include "sales/posting/ProformaRows.h"

#include <stdexcept>

namespace sales::proforma_rows {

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
    case kExcise:
        return Excise::Size;
    case kClosing:
        return Closing::Size;
    case kCash:
        return Cash::Size;
    default:
        return 0;
    }
}

bool IsGoodsKind(int tipRec) {
    return tipRec == kGoods || tipRec == kGoodsFromProtocol || tipRec == kGoodsOther ||
           tipRec == kGoodsExcise;
}

// A kind without a layout gives a row of zero values, on which every Set and Get throws.
ProformaRow::ProformaRow(int tipRec) : tipRec_(tipRec), values_(LayoutSize(tipRec)) {}

void ProformaRow::Set(std::size_t pos, std::string value) {
    if (pos == 0 || pos > values_.size())
        throw std::out_of_range("row " + std::to_string(tipRec_) + ": no value " +
                                std::to_string(pos));
    values_[pos - 1] = std::move(value);
}

const std::string& ProformaRow::Get(std::size_t pos) const {
    if (pos == 0 || pos > values_.size())
        throw std::out_of_range("row " + std::to_string(tipRec_) + ": no value " +
                                std::to_string(pos));
    return values_[pos - 1];
}

std::string ProformaRow::Sud() const {
    std::string out;
    // Empty values still get their separator, so position n stays on line n of the text; nothing
    // follows the last value.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += values_[i];
    }
    return out;
}

ProformaRow ProformaRow::FromValues(int tipRec, std::vector<std::string> values) {
    ProformaRow row(tipRec);
    // The stored form keeps no empty values at the end: a row without a layout reads back as
    // one empty value, and the missing values of a shorter row are empty.
    while (!values.empty() && values.size() > row.values_.size() && values.back().empty())
        values.pop_back();
    // Row 24 holds two values: "a", "1", "" loses its empty end and fits, while "a", "1", "x" is
    // refused.
    if (values.size() > row.values_.size())
        throw std::invalid_argument("row " + std::to_string(tipRec) + ": " +
                                    std::to_string(values.size()) + " values, " +
                                    std::to_string(row.values_.size()) + " expected");
    values.resize(row.values_.size());
    row.values_ = std::move(values);
    return row;
}

} // namespace sales::proforma_rows
