// TRazrezRUF: the layout of the analytic reports and cuts (837, 838, 839): one head block per
// account and codes of the upper levels of the cut with its totals, the lines of the last level
// with the five column pairs, "ОБЩО:" of the block and the chief accountant's line. With both
// kinds (TRazrezRUSKF) every amount is printed as a quantity and as a value.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

// What a cut report shows besides its rows.
struct AnalyticReportView {
    std::vector<std::string> Levels; // the cut's levels in order ("An2", "An1")
    int Kind = 1;                    // 1 value, 2 quantity, 3 both
    int Filter = 1;
    int ReportType = 1; // 1 the cut reports, 2 the analytic report
    bool Period = false;
    int Year = 0, Month = 0, MonthTo = 0;
};

class TRazrezRUF : public report::TFormR_M {
public:
    explicit TRazrezRUF(ui::Component* owner, bool bothKinds = false,
                        std::string name = "RazrezRUF");

    // The lines (the report's dataset), named Body.
    data::MemTable Body;

    report::QRChildBand PageHeads{this, "PageHeads", &R833, &QRBand2};

    report::QRGroup HeadBand{this, "HeadBand", &R833};
    report::QRLabel YearL{this, "YearL", &HeadBand};
    report::QRLabel MonthL{this, "MonthL", &HeadBand};
    report::QRLabel KindCap{this, "KindCap", &HeadBand};
    report::QRLabel FilterCap{this, "FilterCap", &HeadBand};
    report::QRLabel LevelL{this, "LevelL", &HeadBand};
    report::QRLabel AccountL{this, "AccountL", &HeadBand};
    report::QRLabel UpperL{this, "UpperL", &HeadBand};
    report::QRLabel CutL{this, "CutL", &HeadBand};
    std::array<std::unique_ptr<report::QRLabel>, 4> TotalCaps;
    std::array<std::unique_ptr<report::QRLabel>, 8> Totals;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText Code{this, "Code", &Detail};
    report::QRDBText CodeText{this, "CodeText", &Detail};
    std::vector<std::unique_ptr<report::QRDBText>> Amounts;
    std::vector<std::unique_ptr<report::QRLabel>> KindLabels;

    report::QRBand Footer{this, "Footer", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &Footer};
    std::vector<std::unique_ptr<report::QRExpr>> Sums;
    report::QRChildBand ChiefBand{this, "ChiefBand", &R833, &Footer};
    report::QRLabel ChiefL{this, "ChiefL", &ChiefBand};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel SummaryChiefL{this, "SummaryChiefL", &Summary};

    std::string PreviewCaption;

    // Takes the lines and the heads and sets the captions, headings and masks of the view.
    void SetData(const data::DataSet& bodies, data::DataSet& heads, const AnalyticReportView& view);

private:
    struct Head {
        std::string Account, Upper;
        std::array<double, 8> Sums{}; // DtNach, KtNach, DtM2 .. KtM4 of the first kind
    };
    bool both_;
    AnalyticReportView view_;
    std::map<std::string, Head> heads_;
    std::vector<std::unique_ptr<report::QRLabel>> headings_;
    std::string HeadKey();
    void PlaceHeadings(report::QRBand& band, int top, const std::string& prefix);
};

// The caption of the level at a position of the cut: "I НИВО" .. "V НИВО".
std::string LevelCaption(int levels);

} // namespace ledger
