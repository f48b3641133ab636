// The prints of the annex settings: one layout per annex over the rows of its kind, each line
// with the indicator on silver, one framed memo per printed column (the items wrapped a given
// number to a line), the identifier and the sum frames; the receivables print joins its three
// parts.
#include <memory>

#include "ledger/reports/statements/DefinitionPrintLayout.h"
#include "ledger/reports/statements/StatementDefinitionPrints.h"
#include "platform/report/CompositeReport.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// One printed column. Neighbours with the same Group text share a heading above them; an empty
// Group lets the column's own heading take the full height.
struct AnnexColumnDef {
    const char* Field;
    const char* Heading;
    const char* Group = "";
};

// Everything that differs between the annex prints, so that one layout class serves them all.
// VidSp selects the rows of the definition table, and ItemsPerLine is how many items of an
// expression go on one line of a cell: few where columns are many and narrow.
struct AnnexMemberDef {
    const char* LayoutName;
    int VidSp;
    const char* Title;
    report::Orientation Page;
    const char* RowHeading;
    std::vector<AnnexColumnDef> Columns;
    int ItemsPerLine;
};

constexpr const char* kIndicators = "Показатели";
// Strip at the right edge for the identifier and sum frames; the column cells share the width left
// of it.
constexpr int kSideWidth = 110;
// The indicator field ends at 2 + 18 = 20, so the cells start just below it.
constexpr int kCellTop = 24;
constexpr int kIdentTop = 28;

// P4, P7 and P11 are not printed. The groups cover 3, 2, 3 and 2 columns, and with ten columns on
// the page each cell takes one item to a line.
const AnnexMemberDef kDa{"TPrnDaNastrFrm",
                         1,
                         "СПРАВКА за дълготрайните (дългосрочните) активи",
                         report::Orientation::Landscape,
                         kIndicators,
                         {{"P1", "в началото на периода", "Отчетна стойност"},
                          {"P2", "постъпили през периода", "Отчетна стойност"},
                          {"P3", "на изтекли през периода", "Отчетна стойност"},
                          {"P5", "увеличение", "Последваща оценка"},
                          {"P6", "намаление", "Последваща оценка"},
                          {"P8", "в началото на периода", "Амортизация"},
                          {"P9", "начислена през периода", "Амортизация"},
                          {"P10", "отписана през периода", "Амортизация"},
                          {"P12", "увеличение", "Разлика Последваща оценка"},
                          {"P13", "намаление", "Разлика Последваща оценка"}},
                         1};

// No column has a group, so each heading uses the full height, which its long text needs.
const AnnexMemberDef kKap{
    "TPrnKapNastrFrm",
    2,
    "СПРАВКА за участие в капиталите на други предприятия",
    report::Orientation::Portrait,
    "Наименование и седалище на предприятията, в които са съучастията",
    {{"P1", "Размер на съучастието"},
     {"P2", "процента на съучастието в капитала  на другото предприятие"},
     {"P3", "Съучастие в ценни книжа приети за  търговия на фондовата борса"},
     {"P4", "Съучастие в ценни книжа, неприети  за търговия на  фондовата борса"}},
    2};

// P1, P9 and P10 stand without a group, between or beside the grouped columns; grouping is decided
// column by column, so both sorts can be mixed.
const AnnexMemberDef kSKap{"TPrnSKapNastrFrm",
                           3,
                           "ОТЧЕТ за собствения капитал",
                           report::Orientation::Landscape,
                           kIndicators,
                           {{"P1", "Основен капитал"},
                            {"P2", "премии от емисия", "Резерви"},
                            {"P3", "резерв от поледващи оценки на активи и пасиви", "Резерви"},
                            {"P4", "общи", "целеви резерви"},
                            {"P5", "специали- зирани", "целеви резерви"},
                            {"P6", "други", "целеви резерви"},
                            {"P7", "печалба", "Финансов резултат"},
                            {"P8", "загуба", "Финансов резултат"},
                            {"P9", "резерв от преводи"},
                            {"P10", "Общо собствен капитал"}},
                           1};

// The groups cover P1 to P3, P4 alone and P5 with P6. A group of one column still gets its own
// heading line.
const AnnexMemberDef kCK{"TPrnCKNastrFrm",
                         4,
                         "СПРАВКА за ценните книжа",
                         report::Orientation::Landscape,
                         kIndicators,
                         {{"P1", "Обикновени", "Вид и брой на ценните книжа"},
                          {"P2", "привилегировани", "Вид и брой на ценните книжа"},
                          {"P3", "конвертируеми", "Вид и брой на ценните книжа"},
                          {"P4", "отчетна стойност", "Стойност на ценните книжа"},
                          {"P5", "увеличение", "преоценка"},
                          {"P6", "намаление", "преоценка"}},
                         2};

const AnnexMemberDef kLih{"TPrnLihNastrFrm",
                          5,
                          "СПРАВКА за приходите и разходите от лихви",
                          report::Orientation::Portrait,
                          kIndicators,
                          {{"P1", "начислени"}, {"P2", "платени / получени"}},
                          3};

// Serves two kinds: PrintFrSettings passes the kind and title to use in place of these. Its single
// column is wide enough for six items to a line.
const AnnexMemberDef kFr{"TPrnFrNastrFrm",
                         6,
                         "СПРАВКА за извънредните приходи и разходи",
                         report::Orientation::Portrait,
                         kIndicators,
                         {{"P1", "Сума"}},
                         6};

// VidSp goes from 6 to 8 because kind 7 prints through kFr.
const AnnexMemberDef kAp{"TPrnApNastrFrm",
                         8,
                         "СПРАВКА за активите и пасивите  по отсрочени данъци",
                         report::Orientation::Portrait,
                         "Видове временни разлики, данъчни загуби и кредити",
                         {{"P1", "Размер на временната разлика, данъчната загуба или  кредит"},
                          {"P2", "Актив по отсрочени данъци"},
                          {"P3", "Пасив по отсрочени данъци"}},
                         2};

// First of the three receivables parts. It carries the title of the whole print, while its own
// "А." heading is added in PrintWZPSettings. The parts share a LayoutName and are told apart by
// the suffix given at construction.
const AnnexMemberDef kWzpA{"TPrnWZPNastrFrm",
                           9,
                           "СПРАВКА за вземанията, задълженията и провизиите",
                           report::Orientation::Portrait,
                           kIndicators,
                           {{"P1", "Сума на вземанията"},
                            {"P2", "до една година", "Степен на ликвидност"},
                            {"P3", "над 1 година", "Степен на ликвидност"}},
                           2};

// Parts B and C have kinds of their own, 10 and 11, so one definition table can hold the rows of
// all three.
const AnnexMemberDef kWzpB{"TPrnWZPNastrFrm",
                           10,
                           "Б. ЗАДЪЛЖЕНИЯ",
                           report::Orientation::Portrait,
                           kIndicators,
                           {{"P1", "Сума на задължението"},
                            {"P2", "до 1 година", "Степент на изискуемост"},
                            {"P3", "над 1 година ", "Степент на изискуемост"},
                            {"P4", "Стоиност на обезпечението"}},
                           2};

const AnnexMemberDef kWzpC{"TPrnWZPNastrFrm",
                           11,
                           "В. ПРОВИЗИИ",
                           report::Orientation::Portrait,
                           kIndicators,
                           {{"P1", "В началото на годината"},
                            {"P2", "Увеличение"},
                            {"P3", "Намаление"},
                            {"P4", "В края на годината"}},
                           2};

// One annex's settings layout (or one part of the receivables print).
class AnnexSettingsLayout : public DefinitionPrintLayout {
public:
    // Builds headings and cells from the definition. Only positions and widths are final here;
    // BRowBeforePrint sets the heights again for each row. Table1 is not read here, so the caller
    // fills it and turns its filter on.
    AnnexSettingsLayout(ui::Component* owner, const AnnexMemberDef& def,
                        const std::string& reportName, const std::string& detailName,
                        const std::string& suffix)
        : DefinitionPrintLayout(owner, def.LayoutName + suffix, reportName, detailName, suffix,
                                def.Page),
          VidSp(def.VidSp), itemsPerLine_(def.ItemsPerLine) {
        QRLabel1.SetCaption(def.Title);
        const int width = QRep.PrintableWidth();
        const int cellsWidth = width - kSideWidth - 4;
        const int n = static_cast<int>(def.Columns.size());
        // With a printable width of 714, the cells get 714 - 110 - 4 = 600, or 60 each for ten
        // columns. The max avoids dividing by zero for an empty column list.
        const int cellWidth = cellsWidth / std::max(1, n);

        ColumnHeader.SetHeight(66);
        // The header is stacked: the row heading at 0 to 16, group headings at 16 to 32, column
        // headings at 32 to 66. A column without a group uses 16 to 66.
        AddLabel(ColumnHeader, def.RowHeading, 0, 0, cellsWidth, 16, true);
        for (int i = 0; i < n; ++i) {
            const auto& c = def.Columns[static_cast<std::size_t>(i)];
            const int left = i * cellWidth;
            if (*c.Group != '\0') {
                // A group heading spans its neighbouring columns once.
                if (i == 0 ||
                    std::string(def.Columns[static_cast<std::size_t>(i - 1)].Group) != c.Group) {
                    // Counts the neighbours to the right with the same group text. In kDa, i = 0
                    // finds i = 1 and 2 equal and 3 different, so the span is 3 and the label 3 *
                    // cellWidth wide; i = 1 and 2 then add no group label because their left
                    // neighbour matches. Equal groups that are not adjacent would each get a
                    // heading.
                    int span = 1;
                    while (i + span < n &&
                           std::string(def.Columns[static_cast<std::size_t>(i + span)].Group) ==
                               c.Group)
                        ++span;
                    AddLabel(ColumnHeader, c.Group, left, 16, span * cellWidth, 16, true);
                }
                AddLabel(ColumnHeader, c.Heading, left, 32, cellWidth, 34);
            } else {
                AddLabel(ColumnHeader, c.Heading, left, 16, cellWidth, 50);
            }
        }
        AddLabel(ColumnHeader, "идентификатор", width - kSideWidth, 16, kSideWidth, 24);
        AddLabel(ColumnHeader, "участващ в сума", width - kSideWidth, 40, kSideWidth, 24);

        // Starting height only, replaced before each row is printed.
        BRow.SetHeight(73);
        auto& pok = AddField("Pok", 0, 2, width, 18);
        pok.SetColor(ui::clSilver);
        // The cells start at a fixed kCellTop, so the indicator has to stay on one line or it
        // would run into them.
        pok.SetWordWrap(false);
        for (int i = 0; i < n; ++i) {
            const auto& c = def.Columns[static_cast<std::size_t>(i)];
            const int left = i * cellWidth;
            Cell cell;
            cell.Field = c.Field;
            cell.Frame = &AddFrame("F" + std::string(c.Field), left, kCellTop, cellWidth, 37);
            // Inset by 2 on each side so that the text does not touch the frame.
            cell.Memo =
                &AddMemo("M" + std::string(c.Field), left + 2, kCellTop + 2, cellWidth - 4, 15);
            cells_.push_back(cell);
        }
        // Kept as pointers because the side frames and their fields are resized with every row.
        LIdent = &AddFrame("LIdent", width - kSideWidth, kIdentTop, kSideWidth, 18);
        RIDText = &AddField("RID", width - kSideWidth + 2, kIdentTop + 1, kSideWidth - 4, 16);
        LSum = &AddFrame("LSum", width - kSideWidth, kIdentTop + 19, kSideWidth, 18);
        LSumTxt = &AddField("RInSum", width - kSideWidth + 2, kIdentTop + 20, kSideWidth - 4, 16);

        // Keeps the rows of this layout's kind and drops those with a null VidSp. The member is
        // read through this when a row is tested, so a kind changed after construction counts,
        // provided it is changed before the filter is turned on.
        Table1.OnFilterRecord = [this](data::DataSet& ds) {
            const data::Field& f = ds.FieldByName("VidSp");
            return !f.IsNull() && f.AsInteger() == VidSp;
        };
        BRow.BeforePrint = [this](report::QRBand&, bool&) { BRowBeforePrint(); };
        QRep.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
    }

    // The annex kind of the rows printed.
    int VidSp;

    // Fits the row to its longest cell in two passes: the first fills every memo and finds the
    // greatest line count, the second gives all frames that height. The second cannot be merged
    // into the first, because the greatest count is known only after the last cell.
    void BRowBeforePrint() {
        // Starting from 1 keeps a row with only empty cells one line high.
        int lines = 1;
        for (auto& cell : cells_) {
            // A column the table does not have prints as an empty cell.
            const data::Field* f = Table1.FindField(cell.Field);
            const auto text =
                WrappedExpressionLines(f != nullptr ? f->AsString() : std::string(), itemsPerLine_);
            // With two items to a line, a cell of five items needs three lines, and the whole row
            // is then sized for at least three.
            lines = std::max(lines, static_cast<int>(text.size()));
            cell.Memo->SetLines(text);
        }
        // One line count yields all the heights, which keeps band, frames and memos in step.
        const AnnexRowHeights h = AnnexRowSize(lines);
        BRow.SetHeight(h.Band);
        for (auto& cell : cells_) {
            cell.Frame->SetHeight(h.Cell);
            cell.Memo->SetHeight(h.Memo);
        }
        LIdent->SetHeight(h.Ident);
        RIDText->SetHeight(h.Ident - 2);
        // Placed from the height just given to LIdent, so that must be set first. With an
        // identifier height of 18 the top is 28 + 18 + 1 = 47, the same as the starting position,
        // kIdentTop + 19.
        LSum->SetTop(LIdent->Top() + LIdent->Height() + 1);
        LSum->SetHeight(h.Ident);
        LSumTxt->SetTop(LSum->Top() + 1);
        LSumTxt->SetHeight(h.Ident - 2);
    }

private:
    // A printed column's field with its frame and memo; the pointers refer to components created
    // through AddFrame and AddMemo and do not own them.
    struct Cell {
        std::string Field;
        report::QRShape* Frame = nullptr;
        report::QRMemo* Memo = nullptr;
    };

    std::vector<Cell> cells_;
    report::QRShape* LIdent = nullptr;
    report::QRShape* LSum = nullptr;
    report::QRDBText* RIDText = nullptr;
    report::QRDBText* LSumTxt = nullptr;
    int itemsPerLine_;
};

// The print of one annex: its rows, or "Няма  данни".
void PrintMember(const AnnexMemberDef& def, const std::string& table, int vidSp = 0,
                 const char* title = nullptr) {
    auto layout = ui::MakeForm<AnnexSettingsLayout>(def, "QRep", "BRow", "");
    layout->SetFirmName(DefinitionFirmName());
    // Without rows read there is nothing to preview, so the function ends without a message of its
    // own.
    if (!ReadDefinitionRows(table, layout->Table1))
        return;
    // 0 means keep the definition's kind. The change has to come before SetFiltered, because the
    // filter compares against it.
    if (vidSp != 0)
        layout->VidSp = vidSp;
    if (title != nullptr)
        layout->QRLabel1.SetCaption(title);
    // The filter is on before the emptiness test, so a table holding only rows of other kinds also
    // counts as having no data.
    layout->Table1.SetFiltered(true);
    layout->Table1.First();
    if (layout->Table1.IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    layout->QRep.Preview();
}

} // namespace

void PrintDaSettings(const std::string& TableName) {
    PrintMember(kDa, TableName);
}

void PrintKapSettings(const std::string& TableName) {
    PrintMember(kKap, TableName);
}

void PrintSKapSettings(const std::string& TableName) {
    PrintMember(kSKap, TableName);
}

void PrintCKSettings(const std::string& TableName) {
    PrintMember(kCK, TableName);
}

void PrintLihSettings(const std::string& TableName) {
    PrintMember(kLih, TableName);
}

void PrintFrSettings(const std::string& TableName, int VidSp) {
    // Another kind keeps the first title.
    const char* title = VidSp == 7 ? "СПРАВКА за финансовите резултати"
                                   : "СПРАВКА за извънредните приходи и разходи";
    // Passing 0 as VidSp would select kind 6, the one in kFr.
    PrintMember(kFr, TableName, VidSp, title);
}

void PrintApSettings(const std::string& TableName) {
    PrintMember(kAp, TableName);
}

void PrintWZPSettings(const std::string& TableName) {
    // The report names, band names and suffixes differ so that the three parts keep separate
    // component names.
    auto a = ui::MakeForm<AnnexSettingsLayout>(kWzpA, "QRep", "BRow", "");
    auto b = ui::MakeForm<AnnexSettingsLayout>(kWzpB, "QRepB", "QRBand8", "B");
    auto c = ui::MakeForm<AnnexSettingsLayout>(kWzpC, "QRepC", "QRBand13", "C");
    const std::string firm = DefinitionFirmName();
    // Each part reads the table into its own Table1, since each needs its own filter and current
    // row. One failed read gives up the whole print, not just that part.
    for (AnnexSettingsLayout* part : {a.get(), b.get(), c.get()}) {
        part->SetFirmName(firm);
        if (!ReadDefinitionRows(TableName, part->Table1))
            return;
        part->Table1.SetFiltered(true);
        part->Table1.First();
        // An empty part prints its title and headings.
        part->QRep.PrintIfEmpty = true;
    }
    // The heading ends at 64 + 18 = 82, so the title band is set to 84 to hold it.
    a->AddLabel(a->TitleBand, "А. ВЗЕМАНИЯ", 0, 64, a->QRep.PrintableWidth(), 18, true);
    a->TitleBand.SetHeight(84);
    // The later parts continue the first, so they drop these title lines, move their own title to
    // the top and shrink the band to fit it.
    for (AnnexSettingsLayout* part : {b.get(), c.get()}) {
        part->NastrL.SetEnabled(false);
        part->ZaL.SetEnabled(false);
        part->Frm.SetEnabled(false);
        part->QRLabel1.SetTop(4);
        part->TitleBand.SetHeight(28);
    }
    // The composite holds only pointers to the three reports. The layouts are locals of this
    // function and so stay alive until the modal preview has closed.
    report::QRCompositeReport composite(nullptr, "QRCompositeReport1");
    composite.OnAddReports = [&](report::QRCompositeReport& r) {
        // This order is the print order: receivables, liabilities, provisions.
        r.Reports = {&a->QRep, &b->QRep, &c->QRep};
    };
    // Prepared before the preview, which is given the joined report as a whole.
    composite.Prepare();
    reporting::ShowPreviewModal(composite, "");
}

} // namespace ledger
