// The recipe preview's table and layout, and its two ways in.
#include "production/recipes/TPrnRecepta.h"

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "production/recipes/RecipeResources.h"
#include "production/recipes/TResourcesForm.h"

namespace production {

// Builds the in-memory table of recipe lines, lays out an A4 report over it and runs the preview.
// One way in takes a table the caller has filled; the other loads a stored recipe, fills a table
// of its own and then goes the first way. Table, rows, report columns, total and sort keys meet
// only by field name, so a renamed field has to change in all of them.
void MakeNeedsTable(data::MemTable& t) {
    using data::FieldType;
    t.Close();
    t.FieldDefs().clear();
    t.AddFieldDef("RNom", FieldType::Integer);
    t.AddFieldDef("GroupId", FieldType::Integer);
    t.AddFieldDef("NeedID", FieldType::String, 20);
    t.AddFieldDef("Need_Name", FieldType::String, 100);
    t.AddFieldDef("MrId", FieldType::String, 10);
    t.AddFieldDef("MrName", FieldType::String, 50);
    t.AddFieldDef("Kol", FieldType::Float);
    t.AddFieldDef("Waste", FieldType::Float);
    t.AddFieldDef("Tochki", FieldType::Float);
    t.AddFieldDef("SpecSklad", FieldType::String, 20);
    t.AddFieldDef("Reserva", FieldType::String, 20);
    t.AddFieldDef("Partida", FieldType::Boolean);
    t.AddFieldDef("GroupName", FieldType::String, 50);
    t.AddFieldDef("Descr", FieldType::Memo);
    t.AddFieldDef("IzdelieID", FieldType::String, 20);
    t.AddFieldDef("RecNom", FieldType::String, 20);
    t.AddFieldDef("EdCena", FieldType::Float);
    t.AddFieldDef("Suma", FieldType::Float);
    t.AddFieldDef("GRID", FieldType::String, 20);
    t.AddFieldDef("SGRID", FieldType::String, 20);
    t.AddFieldDef("VIDID", FieldType::String, 20);
    t.CreateDataSet();
}

// Kol, Waste and Tochki go in just as the line holds them, so a caller that wants a price and a
// value printed puts them into Waste and Tochki beforehand, as the recipe window's valuation does.
void AppendNeedsRow(data::MemTable& t, const RecipeLine& l) {
    t.Append();
    t.FieldByName("RNom").SetValue(data::Value(l.No));
    // The kind is text in the line but a number in the table: "3" gives 3, while an empty or
    // non-numeric kind gives 1.
    t.FieldByName("GroupId").SetValue(data::Value(core::TryStrToInt(l.Kind).value_or(1)));
    t.FieldByName("NeedID").SetValue(data::Value(l.NeedID));
    t.FieldByName("Need_Name").SetValue(data::Value(l.Name));
    t.FieldByName("MrId").SetValue(data::Value(l.MrId));
    t.FieldByName("MrName").SetValue(data::Value(l.MrName));
    t.FieldByName("Kol").SetValue(data::Value(l.Kol));
    t.FieldByName("Waste").SetValue(data::Value(l.Waste));
    t.FieldByName("Tochki").SetValue(data::Value(l.Tochki));
    t.FieldByName("GroupName").SetValue(data::Value(l.NeedText));
    t.FieldByName("SpecSklad").SetValue(data::Value(l.SpecSklad));
    t.FieldByName("Reserva").SetValue(data::Value(l.Plus));
    t.FieldByName("IzdelieID").SetValue(data::Value(l.IzdelieID));
    t.FieldByName("RecNom").SetValue(data::Value(l.RecNom));
    t.FieldByName("Partida").SetValue(data::Value(l.PartFl));
    t.FieldByName("Descr").SetValue(data::Value(l.Descr));
    t.FieldByName("GRID").SetValue(data::Value(l.GrID));
    t.FieldByName("SGRID").SetValue(data::Value(l.SGrID));
    t.FieldByName("VIDID").SetValue(data::Value(l.VidID));
    t.Post();
}

TPrnRecepta::TPrnRecepta(ui::Component* owner) : ui::Form(owner, "PrnRecepta") {
    MakeNeedsTable(NeedsTB);
    // The total's expression addresses the table by this name, so the two change together.
    NeedsTB.Name = "NeedsTB";
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
    QRep.Page.LeftMargin = QRep.Page.RightMargin = 10;
    QRep.SetDataSet(&NeedsTB);
    const int w = QRep.PrintableWidth();
    // Title lines and column captions share one height, wrapping and shrink limit; the pointer
    // returned lets the constructor restyle a label or keep it for PreviewRecipe to fill.
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, width, 18);
        l.SetWordWrap(true);
        l.SetShrinkFloor(5);
        return &l;
    };
    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(74);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    auto* head = label("TitleL", title, "Преглед на рецепта", 0, 2, w);
    head->SetFont(big);
    head->SetAlignment(ui::TextAlignment::Center);
    ProductL = label("ProductL", title, "", 0, 30, w);
    ReceptaL = label("ReceptaL", title, "", 0, 50, w);

    // №, kind, code, name, quantity, unit price, value, unit.
    const int widths[] = {40, 50, 110, 0, 90, 80, 80, 50};
    // The 0 in the fourth place stands for the name column, which takes what the others leave.
    // They add up to 500, so a printable width of 700 gives the name 200.
    int fixed = 0;
    for (int x : widths)
        fixed += x;
    const int nameWidth = w - fixed;
    int x[8];
    // Left edges are running sums: 0, 40, 90, 200, and with a name width of 200 then 400, 490, 570
    // and 650, the last column ending at 700.
    for (int i = 0, left = 0; i < 8; ++i) {
        x[i] = left;
        left += i == 3 ? nameWidth : widths[i];
    }
    const auto width = [&](int i) { return i == 3 ? nameWidth : widths[i]; };
    auto& cols = Make<report::QRBand>("ColumnHeader", &QRep, report::BandType::ColumnHeader);
    cols.SetHeight(24);
    cols.FrameRef().Top = cols.FrameRef().Bottom = true;
    const char* captions[] = {"№ ред",      "№ група", "Код   Означение", "Наименование",
                              "Количество", "Ед.Цена", "Стойност",        "Мярка"};
    for (int i = 0; i < 8; ++i)
        label("Cap" + std::to_string(i), cols, captions[i], x[i], 3, width(i) - 4);

    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(22);
    // Fields, masks, captions and widths are matched by position, so a new column needs an entry
    // in all four and a new bound in the loops. The price and value columns read Waste and Tochki.
    const char* fields[] = {"RNom", "GroupId", "NeedID", "Need_Name",
                            "Kol",  "Waste",   "Tochki", "MrName"};
    const char* masks[] = {"", "", "", "", "# ##0.00000", "# ##0.00000", "# ##0.00", ""};
    for (int i = 0; i < 8; ++i) {
        auto& t = Make<report::QRDBText>(std::string(fields[i]) + "Fld", &detail);
        t.SetDataSet(&NeedsTB);
        t.SetDataField(fields[i]);
        t.SetBounds(x[i], 2, width(i) - 4, 18);
        // A mask also marks the column as a decimal one to be right-aligned; line number and kind
        // have none and keep the default alignment.
        if (*masks[i] != 0) {
            t.SetMask(masks[i]);
            t.SetAlignment(ui::TextAlignment::Right);
        }
    }
    auto& summary = Make<report::QRBand>("Summary", &QRep, report::BandType::Summary);
    summary.SetHeight(24);
    summary.FrameRef().Top = true;
    auto& total = Make<report::QRExpr>("TotalFld", &summary);
    total.SetExpression("SUM(NeedsTB.Tochki)");
    total.SetMask("# ##0.00");
    total.SetAlignment(ui::TextAlignment::Right);
    // Placed at the seventh column's edge and width, so the sum stands under the values it adds.
    total.SetBounds(x[6], 3, width(6) - 4, 18);
}

void PreviewRecipe(const data::MemTable& needs, bool byGroup, const std::string& product,
                   const std::string& recepta) {
    auto layout = ui::MakeForm<TPrnRecepta>();
    TPrnRecepta& l = *layout;
    // The form works on its own copy, so the sort order set next does not disturb the caller's
    // table.
    l.NeedsTB.CopyDataSet(needs, true);
    l.NeedsTB.SetIndexFieldNames(byGroup ? "GRID;SGRID;VIDID" : "RNom");
    l.Product = product;
    l.Recepta = recepta;
    l.ProductL->SetCaption("За изделие: " + product);
    l.ReceptaL->SetCaption("Рецепта №: " + recepta);
    l.NeedsTB.First();
    // The handler holds a reference to the form, so it may run only while this form exists.
    l.QRep.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created);
    };
    l.QRep.Preview();
}

void PreviewStoredRecipe(const std::string& product, const std::string& recipe) {
    LoadedRecipe r;
    // Only a core::Error from the loading ends in a message; other exceptions, and errors from the
    // steps below, go on to the caller.
    try {
        r = LoadStoredRecipe(product, recipe);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.Message());
        return;
    }
    data::MemTable needs;
    MakeNeedsTable(needs);
    for (RecipeLine& l : r.Lines) {
        // The refresh comes before the append because the row copies the line's values and would
        // not follow a later change.
        RefreshRecipeLine(l.No, l);
        AppendNeedsRow(needs, l);
    }
    std::string name;
    // A product without a card leaves the name empty, and the title then shows the code and the
    // dash alone.
    if (const auto card = FindProduct(product))
        name = card->Name;
    PreviewRecipe(needs, false, product + " - " + name,
                  recipe + " - " + (r.Head ? r.Head->RecName : std::string()));
}

} // namespace production
