// The sales price reports of 3/313: the non-zero prices of PricesMat by price kind with the
// price list's currency (3140, TQSprPrices), and one price kind's list by material group (3141,
// TCanorazpis).
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// Rows Id, IdMat, Price, Text_Text, Val, SText, PrcName by kind and material; empty filters:
// all. Null when the server refused the read.
std::unique_ptr<data::MemTable> SalesPriceRows(const std::string& kind,
                                               const std::string& material);

struct PriceGroupFilter {
    std::string Kind; // required
    std::string Group, Subgroup, GroupKind;
};
// Rows idmat, id, price, Text_text, gr, grch, GrChCh, GrName, SGRName by group.
std::unique_ptr<data::MemTable> PriceListGroupRows(const PriceGroupFilter& f);

class TQSprPrices : public report::TFormR_M {
public:
    explicit TQSprPrices(ui::Component* owner);

    data::MemTable RCDS;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Subtitle{this, "Subtitle", &QRBand1};
    report::QRGroup KindBnd{this, "KindBnd", &R833};
    report::QRLabel Cena{this, "cena", &KindBnd};
    report::QRLabel Valuta{this, "Valuta", &KindBnd};
    report::QRChildBand Captions{this, "Captions", &R833, &KindBnd};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    std::vector<report::QRLabel*> cells_;
};

class TCanorazpis : public report::TFormR_M {
public:
    explicit TCanorazpis(ui::Component* owner);

    data::MemTable RCDS;
    // The price kind of the list.
    std::string Price;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel PriceList{this, "PriceList", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup GrBnd{this, "GrBnd", &R833};
    report::QRLabel GrText{this, "GrText", &GrBnd};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    std::vector<report::QRLabel*> cells_;
};

void PrintSalesPricesByPriceList(const std::string& Title);
void PrintPriceListByGroups(const std::string& Title);

} // namespace trade
