// TPartidiNal: the printed stock by lots: one line per lot, grouped by warehouse, group,
// subgroup and article, with the article's total.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Lays out the printed stock by lots as a tree of report items over one row table, Qr. Each band
// is tied to QRep when the form is constructed and each item to its band, so the members' own
// initializers build the structure. The groups nest from warehouse through group and subgroup to
// article, and Detail prints the lots inside the innermost one. Rows should therefore arrive in
// that same order, or a group would open again for a value already printed.
class TPartidiNal : public ui::Form {
public:
    explicit TPartidiNal(ui::Component* owner);

    // Sklad, SKLTXT, Grupa, GRTxt, Miasto (the subgroup), NoMat, MatTXT, NameMat, Mesure (the
    // lot number), MrName, Amount, Price, Value, SubGrTxt (the subgroup's name).
    data::MemTable Qr;

    // Declared ahead of every band because each band's initializer takes its address, and members
    // are constructed in declaration order.
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QRep, report::BandType::Title};
    report::QRLabel Cap{this, "Cap", &TitleBand};
    report::QRLabel GDL{this, "GDL", &TitleBand};
    report::QRLabel GD{this, "GD", &TitleBand};
    report::QRLabel MSL{this, "MSL", &TitleBand};
    report::QRLabel MS{this, "MS", &TitleBand};

    report::QRGroup SkladGroup{this, "SkladGroup", &QRep};
    report::QRLabel SkladL{this, "SkladL", &SkladGroup};
    report::QRDBText Sklad{this, "Sklad", &SkladGroup};
    report::QRDBText SKLTXT{this, "SKLTXT", &SkladGroup};
    // Takes SkladGroup as well as the report, so it hangs on the warehouse group and must stay
    // declared after it.
    report::QRChildBand SkladHead{this, "SkladHead", &QRep, &SkladGroup};
    report::QRGroup GrupaGroup{this, "GrupaGroup", &QRep};
    report::QRLabel GrupaL{this, "GrupaL", &GrupaGroup};
    report::QRDBText Grupa{this, "Grupa", &GrupaGroup};
    report::QRDBText GRTxt{this, "GRTxt", &GrupaGroup};
    report::QRGroup MiastoGroup{this, "MiastoGroup", &QRep};
    report::QRLabel SubGrL{this, "SubGrL", &MiastoGroup};
    // Qr has no column of this name: the subgroup is held in Miasto, so the item's name can't
    // serve as its data field.
    report::QRDBText SubGr{this, "SubGr", &MiastoGroup};
    report::QRDBText SubGrTxt{this, "SubGrTxt", &MiastoGroup};
    report::QRGroup NoMatGroup{this, "NoMatGroup", &QRep};
    report::QRDBText NoMat{this, "NoMat", &NoMatGroup};
    report::QRDBText MatTXT{this, "MatTXT", &NoMatGroup};

    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText NameMat{this, "NameMat", &Detail};
    report::QRDBText MrName{this, "MrName", &Detail};
    // KOL and SUMA also differ from the columns of Qr, which are Amount and Value; the field has
    // to be bound explicitly.
    report::QRDBText KOL{this, "KOL", &Detail};
    report::QRDBText Price{this, "Price", &Detail};
    report::QRDBText SUMA{this, "SUMA", &Detail};

    report::QRBand ArticleFooter{this, "ArticleFooter", &QRep, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &ArticleFooter};
    // An expression rather than a field item, since Qr has no column with an article total.
    report::QRExpr SKol{this, "SKol", &ArticleFooter};
    report::QRExpr SSum{this, "SSum", &ArticleFooter};

    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

    void HideValues();

private:
    // Owns the labels made at run time. As the last member it is destroyed first, while the bands
    // those labels were given to still exist.
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace stock
