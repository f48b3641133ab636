// TFormR845: the landscape layout of the journal of entered documents (845, 813) and of the
// postings of one document (850): grouped by document kind and document, one line per posting
// with its debit and credit paths, and the sums of each document.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TFormR845 : public report::TFormR_M {
public:
    explicit TFormR845(ui::Component* owner);

    // The journal rows, named RCDS.
    data::MemTable RCDS;

    report::QRLabel DataL{this, "DataL", &QRBand1};
    report::QRChildBand Antet{this, "Antet", &R833, &QRBand2};

    report::QRGroup KindGroup{this, "KindGroup", &R833};
    report::QRLabel KindL{this, "KindL", &KindGroup};
    report::QRLabel WidDocCap{this, "WidDocCap", &KindGroup};

    report::QRGroup DocGroup{this, "DocGroup", &R833};
    report::QRLabel NDocL{this, "NDocL", &DocGroup};
    report::QRDBText NDoc{this, "NDoc", &DocGroup};
    report::QRLabel StOperL{this, "StOperL", &DocGroup};
    report::QRDBText StOper{this, "StOper", &DocGroup};
    report::QRLabel UsrL{this, "UsrL", &DocGroup};
    report::QRLabel UsrNomAndName{this, "UsrNomAndName", &DocGroup};
    report::QRLabel PapkaL{this, "PapkaL", &DocGroup};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel ArhNom{this, "ArhNom", &Detail};
    report::QRDBText NDocR{this, "NDocR", &Detail};
    report::QRDBText NStat{this, "NStat", &Detail};
    report::QRLabel DTSMAn{this, "DTSMAn", &Detail};
    report::QRDBText DtKol{this, "DtKol", &Detail};
    report::QRDBText DtSum{this, "DtSum", &Detail};
    report::QRLabel KtSmAn{this, "KtSmAn", &Detail};
    report::QRDBText KtKol{this, "KtKol", &Detail};
    report::QRDBText KtSum{this, "KtSum", &Detail};
    report::QRDBText Text{this, "Text", &Detail};

    report::QRBand DocFooter{this, "DocFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr SumDtKol{this, "SumDtKol", &DocFooter};
    report::QRExpr SumDtSum{this, "SumDtSum", &DocFooter};
    report::QRExpr SumKtKol{this, "SumKtKol", &DocFooter};
    report::QRExpr SumKtSum{this, "SumKtSum", &DocFooter};

    // The names shown beside the kind and user numbers (none: the number alone).
    std::map<std::string, std::string> KindNames, UserNames;
    // The folder printed with every document (-1: the document's own).
    int Folder = -1;
    std::string PreviewCaption = "СЧЕТОВОДНИ СТАТИИ ПО АРХИВЕН НОМЕР ДОКУМЕНТ";

    // Takes the rows and applies the session's number masks.
    void SetRows(const data::DataSet& rows);

private:
    std::array<std::unique_ptr<report::QRLabel>, 12> titleHeads_, antetHeads_;
    void PlaceHeadings(report::QRBand& band, int top,
                       std::array<std::unique_ptr<report::QRLabel>, 12>& heads,
                       const std::string& prefix);
};

// The text of a field of the current row ("" when the rows have no such field).
std::string RowText(data::DataSet& row, const std::string& name);

// The account path "Sm/An1/An2/An3/An4/An5" of the debit ("Dt") or credit ("Kt") side of the
// current row, every level written even when empty.
std::string PostingPath(data::DataSet& row, const std::string& side);

} // namespace ledger
