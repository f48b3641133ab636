// The used areas by massifs and by localities.
#include "contracts/landlease/UsedAreasReport.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/TradeLayoutHeader.h"
#include "server/TServerMethods1Client.h"

namespace contracts {

namespace {

// Asks for a year, a municipality and, in the locality form, one massif, then reads the used areas
// from the server and previews them in portrait. ReportUsedAreasByMassif leads: its answers go to
// ReadUsedAreas, whose rows are copied into the layout's own Rows before the preview starts. The
// band handlers set the captions from the current row of Rows while the report prints. The choice
// of form must reach both sides alike: the reader infers it from a non-empty massif, the layout
// from its constructor flag.
constexpr const char* kAreasTitle = "Плзвани площи по масиви";
constexpr const char* kAreasWindowCaption = "Справка по масиви";

// An empty session mask falls back to two decimals.
std::string AreaQuantity(double v) {
    const std::string& mask = common::CurrentSession().QuantityMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

std::string AreaText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

// The name of a card row; "" when there is none.
std::string AreaCardName(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    // A failed query and a query without rows both end as "", so a missing name does not stop the
    // report.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows || rows->IsEmpty())
        return {};
    rows->First();
    return AreaText(*rows, "Name");
}

// Ties the summary window to a scope, so each early return after a declined question closes it as
// well.
struct AreaSummaryWindow {
    explicit AreaSummaryWindow(const std::string& title) { reporting::ReportInfoOpen(title); }
    ~AreaSummaryWindow() { reporting::ReportInfoClose(); }
};

} // namespace

TSprAgroMas_Frm::TSprAgroMas_Frm(ui::Component* owner, bool byLocality)
    : report::TFormR_M(owner, "SprAgroMas") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    // The group expression "Rows.GroupKey" refers to the data set by this name, so the two change
    // together.
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    trade::PlaceReportTitle(*this, 10, Title, kAreasTitle, SprCap);
    cells_ = trade::PlaceColumns(
        *this, ColumnHeader, Detail,
        {{byLocality ? "Местност №" : "Масив №", 70},
         {byLocality ? "Наименование на мастността" : "Наименование на масива", 0},
         {"Ползвана площ", 100, true}});
    const int width = R833.PrintableWidth();
    Group.SetEnabled(byLocality);
    GroupFooter.SetEnabled(byLocality);
    if (byLocality) {
        // A new group starts where GroupKey changes from one row to the next. The rows are not
        // sorted here, so those with the same key have to arrive together.
        Group.SetExpression("Rows.GroupKey");
        Group.SetHeight(20);
        GroupText.SetBounds(4, 2, width - 8, 16);
        Group.SetFooterBand(&GroupFooter);
        GroupFooter.SetHeight(20);
        GroupTotal.SetBounds(4, 2, width - 8, 16);
    }
    Summary.SetHeight(20);
    Total.SetBounds(4, 2, width - 8, 16);
    Group.BeforePrint = [this](report::QRBand&, bool&) {
        GroupText.SetCaption(AreaText(Rows, "GroupText"));
        // Restarts the sum the group footer prints; without this the second group's total would
        // include the first.
        groupSum_ = 0;
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double kol = Rows.FieldByName("Kol").AsFloat();
        groupSum_ += kol;
        cells_[0]->SetCaption(AreaText(Rows, "Code"));
        cells_[1]->SetCaption(AreaText(Rows, "Name"));
        cells_[2]->SetCaption(AreaQuantity(kol));
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        GroupTotal.SetCaption("Общo полвана площ от масива  " + AreaQuantity(groupSum_));
    };
    // groupSum_ restarts with each group, so the grand total walks all the rows again. The
    // bookmark puts the cursor back, since the report is reading the same Rows.
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        double sum = 0;
        const auto mark = Rows.GetBookmark();
        for (Rows.First(); !Rows.Eof(); Rows.Next())
            sum += Rows.FieldByName("Kol").AsFloat();
        Rows.GotoBookmark(mark);
        Total.SetCaption("Обща площ  " + AreaQuantity(sum));
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, kAreasWindowCaption); };
}

// The result is never null: when the call or the loading fails, the caller gets the empty table
// with its columns, the same as when the server has no rows.
std::unique_ptr<data::MemTable> ReadUsedAreas(int year, const std::string& municipality,
                                              const std::string& massif) {
    auto out = std::make_unique<data::MemTable>();
    // AppendRecord below fills by position, so this order, with Kol last, has to match its value
    // lists.
    for (const char* f : {"Code", "Name", "GroupKey", "GroupText"})
        out->AddFieldDef(f, data::FieldType::String, 100);
    out->AddFieldDef("Kol", data::FieldType::Float);
    out->CreateDataSet();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().LandLeaseUsedAreas(year, municipality, massif, stream, size) ||
        !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        return out;
    const bool byLocality = !core::Trim(massif).empty();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string an3 = AreaText(*rows, "An3");
        // An3 is cut at its first dash: "12-345" has it at position 3, giving ob "12" and code
        // "345". Without a dash the whole text serves as both.
        const int dash = core::Pos("-", an3);
        const std::string ob = dash > 0 ? core::Trim(core::Copy(an3, 1, dash - 1)) : an3;
        const std::string code = dash > 0 ? core::Trim(core::CopyFrom(an3, dash + 1)) : an3;
        // Costs one server query for each row, and the locality form adds a second one below.
        const std::string massifName =
            AreaCardName("SELECT Area AS Name FROM DBKart.Areas WHERE ObN = :o AND Akod = :a",
                         {{"o", data::Value(ob)}, {"a", data::Value(code)}});
        const double kol = rows->FieldByName("Kol").AsFloat();
        if (!byLocality) {
            out->AppendRecord({code, massifName, an3, std::string(), kol});
            continue;
        }
        const std::string locality = AreaText(*rows, "An4");
        const std::string name = AreaCardName(
            "SELECT MasName AS Name FROM DBKart.agromas WHERE ObNum = :o AND Area = :a "
            "AND MasNum = :m",
            {{"o", data::Value(ob)}, {"a", data::Value(code)}, {"m", data::Value(locality)}});
        // With code "345" and no name found the heading is "Масив № 345"; a name that is found
        // follows after " - ".
        const std::string heading =
            "Масив № " + (massifName.empty() ? code : code + " - " + massifName);
        out->AppendRecord({locality, name, an3, heading, kol});
    }
    out->First();
    return out;
}

void ReportUsedAreasByMassif(const std::string& caption, bool byLocality) {
    int year = 0;
    std::string municipality, massif;
    {
        // The block ends before the reading and the preview, so the summary window is already
        // closed when those start.
        AreaSummaryWindow summary(caption);
        if (!reporting::AskYear(year))
            return;
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (!reporting::AskCatalogCodeEx(municipality, "Община", "DBKart", "ob6tini", "num", "name",
                                         "", "Номер@Наименование ", "", 0, 0, 0))
            return;
        reporting::ReportInfoAdd("Община", municipality);
        if (byLocality) {
            if (!reporting::AskCatalogCodeEx(massif, "Масив", "DBKart", "Areas", "Akod", "Area", "",
                                             "Номер@Наименование ", "", 0, 0, 0))
                return;
            reporting::ReportInfoAdd("Масив", massif);
        }
        if (!reporting::ConfirmReportCreation())
            return;
    }
    // The empty text is what makes ReadUsedAreas fill massif rows instead of locality rows.
    const auto rows = ReadUsedAreas(year, municipality, byLocality ? massif : std::string());
    ui::Owned<TSprAgroMas_Frm> layout(new TSprAgroMas_Frm(nullptr, byLocality));
    const std::string name = AreaCardName("SELECT name AS Name FROM DBKart.ob6tini WHERE num = :n",
                                          {{"n", data::Value(municipality)}});
    layout->SprCap.SetCaption("За " + std::to_string(year) + " година - " + name +
                              (byLocality ? " (по местности)" : ""));
    layout->Rows.CopyDataSet(*rows, true);
    layout->Rows.First();
    layout->R833.Preview();
}

} // namespace contracts
