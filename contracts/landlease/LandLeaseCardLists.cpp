// The prints of the land-lease card files.
#include "contracts/landlease/LandLeaseCardLists.h"

#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace contracts {

namespace {

constexpr const char* kPlotsTitle = "Картотека на земеделските масиви(по месности)";

std::string CellText(data::DataSet& ds, const CardListColumn& c) {
    const data::Field* f = ds.FindField(c.Field);
    if (f == nullptr || f->IsNull())
        return {};
    if (!c.Mask.empty()) {
        try {
            return core::FormatFloat(c.Mask, f->AsFloat());
        } catch (const core::Error&) {
        }
    }
    return core::Trim(f->AsString());
}

} // namespace

TLandLeaseCardList::TLandLeaseCardList(ui::Component* owner, const CardListPlan& plan)
    : report::TFormR_M(owner, plan.Name), plan_(plan) {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    trade::PlaceReportTitle(*this, 10, Title, plan_.Title, Subtitle);
    Group.SetExpression("Rows.GroupKey");
    Group.SetHeight(20);
    GroupText.SetBounds(4, 2, R833.PrintableWidth() - 8, 16);
    Group.BeforePrint = [this](report::QRBand&, bool&) {
        GroupText.SetCaption(core::Trim(Rows.FieldByName("GroupText").AsString()));
    };
    std::vector<trade::LayoutColumn> columns;
    for (const auto& c : plan_.Columns)
        columns.push_back({c.Caption, c.Width, !c.Mask.empty()});
    cells_ = trade::PlaceColumns(*this, ColumnHeader, Detail, columns);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(CellText(Rows, plan_.Columns[i]));
    };
    const std::string title = plan_.Title;
    R833.OnPreview = [title](report::Report& r) { reporting::ShowPreviewModal(r, title); };
}

CardListPlan HeirsList() {
    return {"PrintNsl",
            "Картотека на наследниците(по собственици)",
            "SELECT N.*, O.Ime, N.Owner AS GroupKey, 'Собственик № ' || N.Owner || ' - ' || "
            "COALESCE(O.Ime, '') AS GroupText FROM DBKart.Naslednici N JOIN DBKart.Owners O ON "
            "O.Num = N.Owner ORDER BY O.Ime, N.Owner, N.Name",
            {{"Код", "Num", 50, ""},
             {"Име на наследника", "Name", 0, ""},
             {"ЕГН", "EGN", 80, ""},
             {"Адрес", "Adress", 150, ""},
             {"Процент", "Procent", 70, "##0.00 %"}}};
}

CardListPlan MassifsList() {
    return {"PrnAreas",
            "Картотека на местностите",
            "SELECT A.*, A.ObN AS GroupKey, 'Община ' || COALESCE(B.name, '') AS GroupText FROM "
            "DBKart.Areas A LEFT JOIN DBKart.ob6tini B ON B.num = A.ObN ORDER BY A.ObN, A.Akod",
            {{"Код", "Akod", 60, ""}, {"Наименование на местност", "Area", 0, ""}}};
}

CardListPlan LocalitiesList() {
    return {"SprAgroMAsFrm",
            kPlotsTitle,
            "SELECT M.*, M.ObNum || '-' || M.Area AS GroupKey, 'Месност ' || COALESCE(A.Area, "
            "'') AS GroupText FROM DBKart.agromas M LEFT JOIN DBKart.Areas A ON A.ObN = M.ObNum "
            "AND A.Akod = M.Area ORDER BY M.ObNum, M.Area, M.MasNum",
            {{"Код", "MasNum", 50, ""},
             {"Наименование на земеделския масив", "MasName", 0, ""},
             {"Идентификатор", "Ident", 80, ""},
             {"Предназначение", "Use", 90, ""},
             {"Квадратура", "Plo6t", 70, "##0.00"},
             {"Рента", "Renta", 60, "##0.00"}}};
}

CardListPlan PlotsList() {
    return {"SprAgroP",
            kPlotsTitle,
            "SELECT P.*, P.ObNum || '-' || P.Area || '-' || P.MasNum AS GroupKey, 'Месност ' || "
            "COALESCE(A.Area, '') || '   Масив: ' || COALESCE(M.MasName, '') AS GroupText FROM "
            "DBKart.agroareas P LEFT JOIN DBKart.Areas A ON A.ObN = P.ObNum AND A.Akod = P.Area "
            "LEFT JOIN DBKart.agromas M ON M.ObNum = P.ObNum AND M.Area = P.Area AND M.MasNum = "
            "P.MasNum ORDER BY P.ObNum, P.Area, P.MasNum, P.Num",
            {{"Код", "Num", 60, ""},
             {"Наименование на земеделския площ(парцел)", "Name", 0, ""},
             {"Квадратура", "Plo6t", 80, "##0.00"}}};
}

void PrintCardList(const CardListPlan& plan) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(plan.Sql, {}, 1, rows) || !rows)
        rows = std::make_unique<data::MemTable>();
    ui::Owned<TLandLeaseCardList> layout(new TLandLeaseCardList(nullptr, plan));
    layout->Rows.CopyDataSet(*rows, true);
    layout->Rows.First();
    layout->R833.Preview();
}

} // namespace contracts
