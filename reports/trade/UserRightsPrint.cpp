// The print of one user's rights (portrait).
#include "reports/trade/UserRightsPrint.h"

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// A null field, such as a menu text the left joins found no row for, prints as an empty string.
std::string RightField(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

// Joins a level's number and text for one caption: number 2 with text "Sales" gives "2. Sales",
// and a missing text leaves "2. ".
std::string Level(data::DataSet& ds, const char* number, const char* text) {
    return RightField(ds, number) + ". " + RightField(ds, text);
}

} // namespace

// The handlers set here read PravaTb at print time, so the form can be built while the table is
// still empty; PrintUserRights fills it before the preview.
TPrnPrava_Frm::TPrnPrava_Frm(ui::Component* owner) : report::TFormR_M(owner, "PrnPrava_Frm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    PravaTb.Name = "PravaTb";
    R833.SetDataSet(&PravaTb);
    // Read after the orientation is set, because every width below is derived from it.
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 10);
    PathL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(56);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    Title.SetFont(title);
    Title.SetCaption("Справка - разрешени права на потребител");
    for (report::QRLabel* l : {&Title, &Potrebitel}) {
        l->SetAutoSize(false);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetShrinkFloor(5);
    }
    // The left offset plus the width comes to w - 4 for each text, here 4 + (w - 8) and for
    // WorkText 48 + (w - 52), so the deeper levels are indented but share one right edge.
    Title.SetBounds(4, 4, w - 8, 24);
    Potrebitel.SetBounds(4, 32, w - 8, 17);

    ui::Font bold;
    bold.Bold = true;
    // A group starts when its expression changes, so the rows must arrive sorted by Spotr_L1 and
    // then Spotr_L2, as the query in ReadUserRights orders them.
    Section.SetExpression("PravaTb.Spotr_L1");
    Section.SetHeight(20);
    SectionText.SetFont(bold);
    SectionText.SetBounds(4, 2, w - 8, 16);
    Subsection.SetExpression("PravaTb.Spotr_L2");
    Subsection.SetHeight(18);
    SubsectionText.SetBounds(24, 1, w - 28, 16);
    Detail.SetHeight(18);
    WorkText.SetBounds(48, 1, w - 52, 16);
    for (report::QRLabel* l : {&SectionText, &SubsectionText, &WorkText})
        l->SetShrinkFloor(5);
    Section.BeforePrint = [this](report::QRBand&, bool&) {
        SectionText.SetCaption(Level(PravaTb, "Spotr_L1", "T1"));
    };
    Subsection.BeforePrint = [this](report::QRBand&, bool&) {
        SubsectionText.SetCaption(Level(PravaTb, "Spotr_L2", "T2"));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        WorkText.SetCaption(Level(PravaTb, "Spotr_L3", "T3"));
    };
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Справка - разрешени права на потребител");
    };
}

// Null stands both for an id that is not a whole number and for a failed read; a user without
// rights gives an empty table instead.
std::unique_ptr<data::MemTable> ReadUserRights(const std::string& userId) {
    const auto id = core::TryStrToInt(core::Trim(userId));
    if (!id)
        return nullptr;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT p.Spotr_L1, p.Spotr_L2, p.Spotr_L3, s1.SVIRAL1_Text AS T1, s2.SVIRAL2_Text AS "
            "T2, s3.SVIRAL3_Text AS T3 FROM DBPelva.Prava p LEFT JOIN DBPelva.SVIRAL1 s1 ON "
            "s1.SVIRAL1_id = p.Spotr_L1 LEFT JOIN DBPelva.SVIRAL2 s2 ON s2.SVIRAL1_id = p.Spotr_L1 "
            "AND s2.SVIRAL2_id = p.Spotr_L2 LEFT JOIN DBPelva.SVIRAL3 s3 ON s3.SVIRAL1_id = "
            "p.Spotr_L1 AND s3.SVIRAL2_id = p.Spotr_L2 AND s3.SVIRAL3_id = p.Spotr_L3 WHERE "
            "p.Spotr_Id = :u ORDER BY p.Spotr_L1, p.Spotr_L2, p.Spotr_L3",
            {{"u", data::Value(*id)}}, 1, rows))
        return nullptr;
    return rows;
}

void PrintUserRights(const std::string& userId) {
    std::string id = core::Trim(userId);
    // The question comes only for a blank id, and its answer is trimmed again below because the id
    // goes into both the query and the caption.
    if (id.empty() && !reporting::AskUser(id))
        return;
    id = core::Trim(id);
    const auto rows = ReadUserRights(id);
    if (!rows || rows->IsEmpty()) {
        ui::ShowMessageDialog("Няма  данни", ui::mtInformation, "PELVA '98", {ui::mbOK});
        return;
    }
    std::string name;
    common::KartNoToName("FBDATA", "Spotr", "SPOTRNM_Text", id, name, true);
    ui::Owned<TPrnPrava_Frm> layout(new TPrnPrava_Frm(nullptr));
    layout->Potrebitel.SetCaption("№" + id + " - " + name);
    // The layout prints from its own table, so the rows must be in PravaTb before Preview starts.
    layout->PravaTb.CopyDataSet(*rows, true);
    layout->PravaTb.First();
    layout->R833.Preview();
}

} // namespace trade
