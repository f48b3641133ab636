// Tspr3139, Tspr3139poskl and Tspr3139_ExtAn: the sales by groups and subgroups, landscape. One
// layout with the article lines under their subgroup and group and the totals of each; the
// warehouse and the analytic layouts put their own group (warehouse, analytic code) around them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class Tspr3139 : public report::TFormR_M {
public:
    explicit Tspr3139(ui::Component* owner);

    // The rows of the report's query over WS3139_2.
    data::MemTable Query1;

    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel peri{this, "peri", &QRBand1};
    report::QRLabel zaklient{this, "zaklient", &QRBand1};
    report::QRLabel SecMrCap{this, "SecMrCap", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRExpr OuterL{this, "OuterL", &QRGroup1};
    report::QRGroup QRGroup2{this, "QRGroup2", &R833};
    report::QRExpr GroupL{this, "GroupL", &QRGroup2};
    report::QRGroup QRGroup3{this, "QRGroup3", &R833};
    report::QRExpr SubgroupL{this, "SubgroupL", &QRGroup3};
    report::QRBand DetailBand1{this, "DetailBand1", &R833, report::BandType::Detail};
    report::QRExpr NFakt1{this, "NFakt1", &DetailBand1};
    report::QRExpr Klient1{this, "Klient1", &DetailBand1};
    report::QRExpr MatExpr{this, "MatExpr", &DetailBand1};
    report::QRExpr Mrka_Name{this, "Mrka_Name", &DetailBand1};
    report::QRBand footer3{this, "footer3", &R833, report::BandType::GroupFooter};
    report::QRExpr Footer3L{this, "Footer3L", &footer3};
    report::QRBand footer2{this, "footer2", &R833, report::BandType::GroupFooter};
    report::QRExpr Footer2L{this, "Footer2L", &footer2};
    report::QRBand QRBand1Ft{this, "QRBand1Ft", &R833, report::BandType::GroupFooter};
    report::QRExpr OuterFtL{this, "OuterFtL", &QRBand1Ft};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};

    // The column headings: "N фактура:", "Клиент:", "Материал:", "Мярка:", "Количество:",
    // "Ед.цена:", "Сума:", DDSCap "ДДС:", SUMDDSCap "Сума с ДДС:".
    std::vector<std::unique_ptr<report::QRLabel>> Captions;
    report::QRLabel* DDSCap = nullptr;
    report::QRLabel* SUMDDSCap = nullptr;
    // Per band (detail, subgroup, group, outer, summary) the numbers: quantity, unit price (the
    // detail only), amount, VAT, amount with VAT.
    std::vector<std::unique_ptr<report::QRExpr>> Numbers;
    report::QRExpr* EdCena = nullptr;
    report::QRExpr* DDS1 = nullptr;
    report::QRExpr* SUMDDS1 = nullptr;
    report::QRExpr* SubGrSum = nullptr;
    report::QRExpr* GrSum = nullptr;
    report::QRExpr* AllSum = nullptr;
    report::QRExpr* OuterSum = nullptr;

    // The quantity totals as the article's second unit (Kol × Koef) and no detail lines.
    void SetSecondUnit();
    // The customer column hidden and the article's text over its room.
    void HideCustomer(const std::string& caption);
    // The invoice and customer columns hidden, the article's text over their room.
    void HideInvoiceAndCustomer();
    // The currency in the VAT column and the rate in the next (the VAT sums switched off).
    void SetCurrencyColumns();
    // The outer group on the expression, its heading and its footer's caption.
    void SetOuterGroup(const std::string& field, const std::string& heading,
                       const std::string& footer);

protected:
    Tspr3139(ui::Component* owner, const std::string& name);

private:
    void Build();
    std::vector<int> cols_;
};

// The warehouses (3154, 3155) and the total of the period (3156).
class Tspr3139poskl : public Tspr3139 {
public:
    explicit Tspr3139poskl(ui::Component* owner);
};

// The analytic code around the groups (3157).
class Tspr3139_ExtAn : public Tspr3139 {
public:
    explicit Tspr3139_ExtAn(ui::Component* owner);
};

} // namespace trade
