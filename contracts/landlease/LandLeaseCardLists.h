// The prints of the land-lease card files ("Справка"): the heirs by owner (TPrintNsl), the
// massifs by municipality (TPrnAreas), the localities by massif (TSprAgroMAsFrm) and the plots
// by locality (TSprAgroP), one grouped list layout each.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace contracts {

// What a list shows: its rows (a statement whose rows carry GroupKey and GroupText), the group
// heading, and the columns with their fields ("" in Mask: the text as stored).
struct CardListColumn {
    std::string Caption;
    std::string Field;
    int Width = 0;
    std::string Mask;
};
struct CardListPlan {
    std::string Name; // the layout's name: PrintNsl, PrnAreas, SprAgroMAsFrm, SprAgroP
    std::string Title;
    std::string Sql;
    std::vector<CardListColumn> Columns;
};

class TLandLeaseCardList : public report::TFormR_M {
public:
    TLandLeaseCardList(ui::Component* owner, const CardListPlan& plan);

    data::MemTable Rows;
    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Subtitle{this, "Subtitle", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup Group{this, "Group", &R833};
    report::QRLabel GroupText{this, "GroupText", &Group};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    CardListPlan plan_;
    std::vector<report::QRLabel*> cells_;
};

CardListPlan HeirsList();
CardListPlan MassifsList();
CardListPlan LocalitiesList();
CardListPlan PlotsList();

// Reads the rows and previews the list.
void PrintCardList(const CardListPlan& plan);

} // namespace contracts
