// The layout of the recipe list: the material in the title, a line per recipe.
#include "production/recipes/RecipeListPrint.h"

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "printing/LayoutPatterns.h"

namespace production {

namespace {

// Builds the report's layout in code and shows it in a preview. The form's constructor defines an
// in-memory table, the page, and the title, column header and detail bands; the print function
// then fills the table, sets the material caption and starts the preview. The table's field names
// tie the parts together: each printed column is bound to one of them, and the rows are appended
// by position in the order they are defined.
constexpr const char* kRecipeListTitle = "Рецепти съдържащи материал:";

class TRecipeListRUF : public ui::Form {
public:
    explicit TRecipeListRUF(ui::Component* owner) : ui::Form(owner, "RecipeListRUF") {
        RecTB.Name = "RecTB";
        // PrintRecipeList appends its values by position, so a field added, removed or moved here
        // needs the same change there.
        RecTB.AddFieldDef("IzdelieID", data::FieldType::String, 40);
        RecTB.AddFieldDef("Izdelie", data::FieldType::String, 250);
        RecTB.AddFieldDef("ReceptaID", data::FieldType::String, 20);
        RecTB.AddFieldDef("Recepta", data::FieldType::String, 250);
        RecTB.AddFieldDef("Kol", data::FieldType::Float);
        RecTB.AddFieldDef("Mrka", data::FieldType::String, 20);
        // The fields must all be defined before the data set is created from them.
        RecTB.CreateDataSet();
        QRep.Page.Paper = report::PaperSize::A4;
        QRep.ReportUnits = report::Units::MM;
        QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
        QRep.Page.LeftMargin = QRep.Page.RightMargin = 10;
        QRep.SetDataSet(&RecTB);
        // Read after the paper, units and margins are set, because the columns share out the width
        // these leave.
        const int w = QRep.PrintableWidth();
        auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
        title.SetHeight(50);
        ui::Font big;
        big.Size = 14;
        big.Bold = true;
        auto& head = Make<report::QRLabel>("TitleL", &title);
        head.SetCaption(kRecipeListTitle);
        head.SetFont(big);
        head.SetBounds(0, 2, w, 22);
        MatL = &Make<report::QRLabel>("MatL", &title);
        MatL->SetBounds(0, 28, w, 18);
        MatL->SetShrinkFloor(5);

        // № Изделие, Наименование, Рецепта №, Рецепта - наименование, Кол-во, Мярка.
        const int code = 70, recipe = 50, kol = 60, unit = 40;
        // The two name columns split what the fixed columns, 220 in total, leave over. A width of
        // 721 gives each (721 - 220) / 2 = 250, and the odd unit stays unused.
        const int name = (w - code - recipe - kol - unit) / 2;
        struct Column {
            const char *field, *caption;
            int width;
        };
        const Column columns[] = {{"IzdelieID", "№ Изделие", code},
                                  {"Izdelie", "Наименование", name},
                                  {"ReceptaID", "Рецепта №", recipe},
                                  {"Recepta", "Рецепта - наименование", name},
                                  {"Kol", "Кол-во", kol},
                                  {"Mrka", "Мярка", unit}};
        auto& header = Make<report::QRBand>("ColumnHeader", &QRep, report::BandType::ColumnHeader);
        header.SetHeight(22);
        header.FrameRef().Bottom = true;
        auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
        detail.SetHeight(20);
        int left = 0;
        for (const Column& c : columns) {
            auto& cap = Make<report::QRLabel>(std::string(c.field) + "Cap", &header);
            cap.SetCaption(c.caption);
            // The text is 4 narrower than its column, while left moves by the full width, which
            // leaves a gap between neighbouring columns.
            cap.SetBounds(left, 2, c.width - 4, 18);
            cap.SetShrinkFloor(5);
            auto& t = Make<report::QRDBText>(c.field, &detail);
            t.SetDataSet(&RecTB);
            t.SetDataField(c.field);
            t.SetBounds(left, 1, c.width - 4, 18);
            // The quantity is the one numeric column; its caption is aligned right too, so that it
            // stands over the figures.
            if (std::string(c.field) == "Kol") {
                t.SetMask("0.000");
                t.SetAlignment(ui::TextAlignment::Right);
                cap.SetAlignment(ui::TextAlignment::Right);
            }
            left += c.width;
        }
    }

    // Declared before QRep so that it is destroyed after the report, which holds a pointer to it.
    data::MemTable RecTB;
    report::Report QRep{this, "QRep"};
    // Points to the title label made in the constructor, kept so that the material can be set once
    // it is known.
    report::QRLabel* MatL = nullptr;
};

} // namespace

void PrintRecipeList(const std::string& material, const std::string& materialName,
                     const std::vector<RecipeListRow>& rows) {
    if (rows.empty())
        return;
    auto layout = ui::MakeForm<TRecipeListRUF>();
    TRecipeListRUF& l = *layout;
    for (const RecipeListRow& r : rows)
        l.RecTB.AppendRecord({r.Product, r.ProductName, r.Recipe, r.RecipeName, r.Kol, r.Unit});
    l.MatL->SetCaption(material + " - " + materialName);
    // Returns the cursor to the first row after the appends.
    l.RecTB.First();
    // The handler must be set before Preview is called. It captures the form by reference, so it
    // is valid only while layout exists.
    l.QRep.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "", kRecipeListTitle);
    };
    l.QRep.Preview();
}

} // namespace production
