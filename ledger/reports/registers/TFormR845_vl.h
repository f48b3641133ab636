// TFormR845_vl: the portrait layout of the journal of a period (855, 833) and of the documents by
// folder (856): grouped by year and month (and folder), day of entry and document, one line per
// posting, the sums of each document and the declaration band of the firm's setting.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TFormR845_vl : public report::TFormR_M {
public:
    explicit TFormR845_vl(ui::Component* owner);

    // The journal rows, named tbDVD.
    data::MemTable TbDVD;

    report::QRGroup MainGroup{this, "MainGroup", &R833};
    report::QRLabel TitleL{this, "TitleL", &MainGroup};
    report::QRLabel GodinaL{this, "GodinaL", &MainGroup};
    report::QRDBText Godina{this, "Godina", &MainGroup};
    report::QRLabel MesecL{this, "MesecL", &MainGroup};
    report::QRDBText Mesec{this, "Mesec", &MainGroup};
    report::QRLabel NPapkaL{this, "NPapkaL", &MainGroup};
    report::QRDBText NPapka{this, "NPapka", &MainGroup};
    report::QRLabel PCap{this, "PCap", &MainGroup};

    report::QRGroup DateGroup{this, "DateGroup", &R833};
    report::QRLabel DateL{this, "DateL", &DateGroup};

    report::QRGroup DocGroup{this, "DocGroup", &R833};
    report::QRDBText StOper{this, "StOper", &DocGroup};
    report::QRLabel UserL{this, "UserL", &DocGroup};
    report::QRLabel ArhL{this, "ArhL", &DocGroup};
    report::QRLabel NedL{this, "NedL", &DocGroup};

    report::QRBand DTBand{this, "DTBand", &R833, report::BandType::Detail};
    report::QRDBText NDocR{this, "NDocR", &DTBand};
    report::QRDBText NStat{this, "NStat", &DTBand};
    report::QRDBText Text{this, "Text", &DTBand};
    report::QRLabel DtPath{this, "DtPath", &DTBand};
    report::QRDBText DtKol{this, "DtKol", &DTBand};
    report::QRDBText DtSum{this, "DtSum", &DTBand};
    report::QRLabel KtPath{this, "KtPath", &DTBand};
    report::QRDBText KtKol{this, "KtKol", &DTBand};
    report::QRDBText KtSum{this, "KtSum", &DTBand};

    report::QRBand DocFooter{this, "DocFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr SumDtKol{this, "SumDtKol", &DocFooter};
    report::QRExpr SumDtSum{this, "SumDtSum", &DocFooter};
    report::QRExpr SumKtKol{this, "SumKtKol", &DocFooter};
    report::QRExpr SumKtSum{this, "SumKtSum", &DocFooter};

    report::QRBand DeclarBnd{this, "DeclarBnd", &R833, report::BandType::Summary};
    report::QRLabel DeclarText{this, "DeclarText", &DeclarBnd};
    report::QRLabel SignL{this, "SignL", &DeclarBnd};
    report::QRLabel MOLName{this, "MOLName", &DeclarBnd};
    report::QRLabel SpotName{this, "SpotName", &DeclarBnd};

    // The names shown beside the user numbers.
    std::map<std::string, std::string> UserNames;
    std::string PreviewCaption;

    // Takes the rows and applies the session's number masks.
    void SetRows(const data::DataSet& rows);
    // The year, month and folder group (856) instead of year and month.
    void GroupByFolder();
    // The period caption in place of the year and month.
    void ShowPeriod(const std::string& from, const std::string& to);

private:
    void BuildMainGroup(int w);
    void BuildDocumentGroups(int w);
    void BuildPostingRows();
    void BuildDeclaration(int w);

    bool byFolder_ = false;
    std::array<std::unique_ptr<report::QRLabel>, 11> heads_;
};

} // namespace ledger
