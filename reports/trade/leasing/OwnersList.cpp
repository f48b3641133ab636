// The list of registered land owners and its layout (portrait).
#include "reports/trade/leasing/OwnersList.h"

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Prints the owners list in one pass: PrintOwnersList asks for the order and perhaps a
// municipality, ReadOwners fetches the rows through the server, and the layout previews its own
// copy of them in SortName. The bands fill their labels from the current SortName row just before
// printing, so the rows must be copied in before Preview. The null check here makes an empty
// database field print as blank text.
std::string OwnerField(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

} // namespace

TSprOwnersFrm::TSprOwnersFrm(ui::Component* owner) : report::TFormR_M(owner, "SprOwnersFrm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    SortName.Name = "SortName";
    R833.SetDataSet(&SortName);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 10);
    PathL.SetEnabled(false);
    F_Text.SetWidth(w / 2 - 8);
    Description.SetBounds(w / 2, 10, w / 2 - 78, 17);
    Description.SetCaption("(4.560).561 Картотека - собственици");
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);

    QRBand1.SetHeight(36);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    Title.SetFont(title);
    Title.SetCaption("Картотекирани собственици");
    Title.SetAutoSize(false);
    Title.SetAlignment(ui::TextAlignment::Center);
    Title.SetBounds(4, 6, w - 8, 24);

    // The group starts a new heading when ObsId changes, so the rows must arrive sorted by ObsId
    // or one municipality would get several headings.
    ObsBnd.SetExpression("SortName.ObsId");
    ObsBnd.SetHeight(20);
    ObsCap.SetCaption("Община №");
    ObsCap.SetBounds(4, 2, 70, 16);
    ObsText.SetBounds(78, 2, w - 82, 16);
    ObsBnd.BeforePrint = [this](report::QRBand&, bool&) {
        ObsText.SetCaption(OwnerField(SortName, "ObsId") + " - " + OwnerField(SortName, "ObsName"));
    };

    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Код", 60}, {"Име и фамилия", 0}, {"ЕГН", 90}, {"Адрес", 200}});
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // These names pair by position with the captions given to PlaceColumns above. The loop
        // runs over the cells, so a new column needs its field here too.
        const char* fields[] = {"Num", "Ime", "EGN", "Adres"};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(OwnerField(SortName, fields[i]));
    };
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Картотекирани собственици");
    };
}

// The left join keeps owners whose ObsId has no row in ob6tini; their heading then prints as "12 -
// " with no name after it.
std::unique_ptr<data::MemTable> ReadOwners(bool byMunicipality, const std::string& municipality) {
    common::SqlValues values;
    std::string where;
    // A blank code adds neither the condition nor the bound value, so the text and its parameters
    // stay in step.
    if (!core::Trim(municipality).empty()) {
        where = " WHERE o.ObsId = :obs";
        values.emplace_back("obs", data::Value(core::Trim(municipality)));
    }
    // A failed read ends as an empty table and not as null, because PrintOwnersList dereferences
    // the result without a check.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT o.Num, o.Ime, o.EGN, o.Adres, o.ObsId, b.name AS ObsName FROM DBKart.Owners o "
            "LEFT JOIN DBKart.ob6tini b ON b.num = o.ObsId" +
                where + " ORDER BY " + (byMunicipality ? "o.ObsId, o.Ime" : "o.Ime"),
            values, 1, rows) ||
        !rows)
        return std::make_unique<data::MemTable>();
    return rows;
}

void PrintOwnersList(const std::string& description) {
    int choice = 0;
    if (!reporting::AskTwoOptions("Сортиране по ", "Община,собственик", "Само по собственик",
                                  choice))
        return;
    // Only the answer 2 means by name alone; the other answers take the municipality order.
    const bool byMunicipality = choice != 2;
    std::string municipality;
    if (byMunicipality &&
        !reporting::AskCatalogCodeEx(municipality, "За община №", "DBKart", "ob6tini", "num",
                                     "name", "", "Номер@Наименование", "", 0, 0, 0))
        return;
    ui::Owned<TSprOwnersFrm> layout(new TSprOwnersFrm(nullptr));
    if (!description.empty())
        layout->Description.SetCaption(description);
    // By name alone, equal ObsId values are scattered over the list, so the group heading is
    // switched off.
    layout->ObsBnd.SetEnabled(byMunicipality);
    const auto rows = ReadOwners(byMunicipality, municipality);
    layout->SortName.CopyDataSet(*rows, true);
    layout->SortName.First();
    layout->R833.Preview();
}

} // namespace trade
