// The cost calculation report's pages and its run from the menu.
#include "production/costs/TCS1RUF.h"

#include <array>
#include <memory>
#include <tuple>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

// Prints the cost calculation with products down and calculation items across, split over several
// layouts when the items do not fit on one. RunCostPriceCalculationReport asks for the parameters;
// BuildCostCalculationReport loads the rows once, has CostCalculationPages divide the items, then
// makes and previews a TCS1RUF per part. The constructor creates the item columns unbound and
// SetItems ties them to data fields, so it must be called before the preview. Item number 0 stands
// for an unused column throughout.
constexpr const char* kCostCalcTitle = "КАЛКУЛАЦИЯ НА СЕБЕСТОЙНОСТТА";
// Indexed with month - 1, so the month must be checked for 1 to 12 first.
const std::array<const char*, 12> kCostCalcMonths{"Януари",    "Февруари", "Март",    "Април",
                                                  "Май",       "Юни",      "Юли",     "Август",
                                                  "Септември", "Октомври", "Ноември", "Декември"};

// The product's line height and the fixed columns of the first page.
constexpr int kCsRow = 18;

// Item 7 with "Ed" gives "St7Ed". The name must match a column of the rows loaded from the server.
std::string CsItemField(int item, const char* tail) {
    return "St" + std::to_string(item) + tail;
}

} // namespace

// The first layout has the product columns, the later ones give that room to more items. Item
// columns stay empty until SetItems, and the captions for year, month and account until the caller
// sets them.
TCS1RUF::TCS1RUF(ui::Component* owner, bool firstPage)
    : ui::Form(owner, firstPage ? "CS1RUF" : "CS2RUF") {
    // The group and sum expressions below use this name as their prefix.
    CS1Tb.Name = "CS1Tb";
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Landscape;
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
    QRep.Page.LeftMargin = QRep.Page.RightMargin = 10;
    QRep.SetDataSet(&CS1Tb);
    const int w = QRep.PrintableWidth();
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, width, kCsRow);
        l.SetShrinkFloor(5);
        return &l;
    };
    // The component name and the data field are separate here, because an item column is named by
    // its position and gets its field later. An empty field name leaves it unbound.
    const auto field = [this](const std::string& name, const std::string& fieldName,
                              report::QRBand& band, int left, int width, int tag) {
        auto& t = Make<report::QRDBText>(name, &band);
        t.SetDataSet(&CS1Tb);
        t.SetDataField(fieldName);
        t.SetBounds(left, 2, width, kCsRow);
        if (tag != 0) {
            t.SetTag(tag);
            t.SetAlignment(ui::TextAlignment::Right);
        }
        return &t;
    };
    // An empty column name gives an empty expression, to be filled in later. With reset true the
    // sum starts again after each printing, as a department total needs; with false it runs on to
    // the end of the report.
    const auto sum = [this](const std::string& name, report::QRBand& band, const std::string& of,
                            int left, int width, int tag, bool reset) {
        auto& e = Make<report::QRExpr>(name, &band);
        e.SetExpression(of.empty() ? std::string() : "SUM(CS1Tb." + of + ")");
        e.SetTag(tag);
        e.SetResetAfterPrint(reset);
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetBounds(left, 3, width, kCsRow);
        return &e;
    };

    auto& header = Make<report::QRBand>("PageHeader", &QRep, report::BandType::PageHeader);
    header.SetHeight(24);
    label("F_Text", header, "", 0, 2, w / 2);
    label("HeadL", header,
          firstPage ? "(3-338)№3850. Калкулация на себестойността"
                    : "(3-330-3510). Калкулация на себестойността",
          w / 2, 2, w / 2 - 80);
    label("PageCap", header, "Стр.", w - 70, 2, 30);
    auto& pageNo = Make<report::QRSysData>("PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 40, 2, 40, kCsRow);

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(54);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    // Kept as a member because its caption is also used as the title of the preview.
    TitleL = label("TitleL", title, kCostCalcTitle, 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    label("GodCap", title, "Година:", 0, 30, 60);
    GodL = label("GodL", title, "", 64, 30, 60);
    label("MesCap", title, "Месец:", 140, 30, 60);
    MesL = label("MesL", title, "", 204, 30, 60);
    SmetkaL = label("SmetkaL", title, "", 300, 30, 200);

    // №, then on the first page the product, its unit and quantity.
    const int no = 30, fixed = firstPage ? no + 70 + 160 + 40 + 80 : no;
    const int items = firstPage ? kFirstItems : kNextItems;
    // Each item takes two halves, unit cost and total. The division rounds down: with w = 1000,
    // fixed = 380 and 4 items, 620 / 8 gives 77, and 4 units stay free at the right edge.
    const int half = (w - fixed) / (2 * items);
    auto& heads = Make<report::QRGroup>("ColumnGroup", &QRep);
    heads.SetHeight(3 * kCsRow + 6);
    label("NoCap", heads, "№", 0, 2, no);
    auto& group = Make<report::QRGroup>("ZvenoGroup", &QRep);
    // Starts a new group when the department changes, which works because the caller sorts the
    // rows by ZvenoID first.
    group.SetExpression("CS1Tb.ZvenoID");
    group.SetHeight(kCsRow + 4);
    label("ZvenoCap", group, "Звено:", 0, 2, 60);
    auto& zveno = Make<report::QRExpr>("ZvenoE", &group);
    zveno.SetExpression("CS1Tb.ZvenoID+' - '+CS1Tb.ZvenoName");
    zveno.SetBounds(64, 2, w - 64, kCsRow);

    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kCsRow + 4);
    auto& lineNo = Make<report::QRExpr>("LineNo", &detail);
    lineNo.SetExpression("COUNT");
    lineNo.SetBounds(0, 2, no - 4, kCsRow);

    auto& footer = Make<report::QRBand>("ZvenoFooter", &QRep, report::BandType::GroupFooter);
    footer.SetHeight(kCsRow + 6);
    footer.FrameRef().Top = true;
    // Ties the footer to the department group, so its sums are printed when the department ends.
    group.SetFooterBand(&footer);
    label("ZvenoTotalCap", footer, "Общо за звеното:", 0, 3, fixed - 84);
    auto& summary = Make<report::QRBand>("Summary", &QRep, report::BandType::Summary);
    summary.SetHeight(kCsRow + 6);
    summary.FrameRef().Top = true;
    label("FirmTotalCap", summary, "Общо за фирмата:", 0, 3, fixed - 84);

    if (firstPage) {
        // Runs from the end of the number column through the four widths and ends at fixed, where
        // the items begin.
        int x = no;
        for (const auto& [cap, fld, width, tag] :
             std::array<std::tuple<const char*, const char*, int, int>, 4>{
                 std::tuple{"N изделие", "IzdelieID", 70, 0},
                 {"Наименование", "IzdelieText", 160, 0},
                 {"М-ка", "IzdelieMqrkaText", 40, 0},
                 {"Произведено количество", "Kol", 80, 99}}) {
            label(std::string(fld) + "Cap", heads, cap, x, 2, width - 4);
            field(fld, fld, detail, x, width - 4, tag);
            x += width;
        }
        // Placed to end level with its column: Kol starts at 300 and is 76 wide, this sum starts
        // at 296 and is 80 wide, so both end at 376.
        sum("KolS", footer, "Kol", fixed - 84, 80, 77, true);
        sum("KolSF", summary, "Kol", fixed - 84, 80, 77, false);
    }
    // Component names count positions from 1 and say nothing of the item shown there, which is
    // known only to SetItems.
    for (int k = 0; k < items; ++k) {
        // With fixed = 380 and half = 77 the second item starts at 380 + 154 = 534 and its total
        // column at 611.
        const int x = fixed + 2 * k * half;
        const std::string n = std::to_string(k + 1);
        ItemColumn c;
        c.Heading = label("Stat" + n + "L", heads, "", x, 2, 2 * half - 4);
        c.Heading->SetAlignment(ui::TextAlignment::Center);
        label("Stat" + n + "EdCap", heads, "За единица", x, 2 + kCsRow, half - 4);
        label("Stat" + n + "ObCap", heads, "Общо", x + half, 2 + kCsRow, half - 4);
        c.Ed = field("Stat" + n + "Ed", "", detail, x, half - 4, 9);
        c.Ob = field("Stat" + n + "Ob", "", detail, x + half, half - 4, 999);
        // Totals exist for the "Общо" half only; the unit costs are not summed.
        c.Sum = sum("S" + n + "S", footer, "", x + half, half - 4, 777, true);
        c.FirmSum = sum("S" + n + "SF", summary, "", x + half, half - 4, 777, false);
        // The vector keeps the order on paper, which SetItems relies on when it matches items to
        // columns by index.
        columns_.push_back(c);
    }

    auto& pageFooter = Make<report::QRBand>("PageFooter", &QRep, report::BandType::PageFooter);
    pageFooter.SetHeight(20);
    label("PrintedCap", pageFooter, "Печат", 0, 2, 50);
    auto& printed = Make<report::QRSysData>("Printed", &pageFooter);
    printed.SetData(report::SysDataKind::DateTime);
    printed.SetBounds(50, 2, 150, 16);
    label("PelvaLogo", pageFooter, " Pelva v.98W ", 300, 2, 80);
    label("Telefon", pageFooter, "", 440, 2, w - 440);
    // Both take the whole report, so they are called after its bands and labels exist.
    printing::SetFirmCaptions(QRep);
    printing::SetProductLabels(QRep);
}

void TCS1RUF::SetItems(const std::vector<int>& items, const std::vector<std::string>& headings) {
    // Goes over the columns, not the items: items beyond the last column are ignored, and columns
    // without an item are cleared. With four columns and items 3 and 7, the first two get St3 and
    // St7 fields and the other two go blank.
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const int n = k < items.size() ? items[k] : 0;
        ItemColumn& c = columns_[k];
        // The headings list may be shorter than the items; a missing heading prints as empty.
        c.Heading->SetCaption(n != 0 && k < headings.size() ? headings[k] : std::string());
        c.Ed->SetDataField(n != 0 ? CsItemField(n, "Ed") : std::string());
        c.Ob->SetDataField(n != 0 ? CsItemField(n, "Ob") : std::string());
        c.Sum->SetExpression(n != 0 ? "SUM(CS1Tb." + CsItemField(n, "Ob") + ")" : std::string());
        // The same expression as the department total; the two differ in the reset flag given at
        // creation.
        c.FirmSum->SetExpression(c.Sum->ExpressionText());
    }
}

// Splits the items into pages of kFirstItems, then kNextItems, filling the last with zeros. If
// these were 4 and 6, 12 items would make pages of 4, 6 and 2 with four zeros, while 10 items
// would make just two.
std::vector<std::vector<int>> CostCalculationPages(const std::vector<int>& items) {
    std::vector<std::vector<int>> pages;
    std::size_t start = 0;
    std::size_t size = TCS1RUF::kFirstItems;
    // The test comes at the end so that an empty list still gives one page, with zeros in it.
    do {
        std::vector<int> page;
        for (std::size_t k = 0; k < size; ++k)
            page.push_back(start + k < items.size() ? items[start + k] : 0);
        pages.push_back(std::move(page));
        // start must move by the size of the page just made, before size changes to that of the
        // later pages.
        start += size;
        size = TCS1RUF::kNextItems;
    } while (start < items.size());
    return pages;
}

void BuildCostCalculationReport(int year, int month, const std::string& account, int kind) {
    std::string itemText;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // The month is tested first, so the server is not called with a month outside 1 to 12.
    if (month < 1 || month > 12 ||
        !common::ConnectedServer().StartCSR(year, month, account, itemText, stream, size, idx,
                                            kind)) {
        // The same message covers a bad month and a refused call; the range is tested again so
        // that the name table is not read outside its bounds, and the name is then left out.
        ui::ShowPlainMessage(std::string("Няма  данни за ") +
                             (month >= 1 && month <= 12 ? kCostCalcMonths[month - 1] : "") + " " +
                             std::to_string(year) + " година");
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    // A std::exception while the stream is read leads to the same message as a false result or a
    // missing table.
    try {
        loaded = data::StreamToClientDataSet(stream, rows, size, idx, true) && rows;
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    std::vector<int> items;
    // One item number per line, blank lines skipped. "3", an empty line and "7" give two items; a
    // line that is not a number becomes 0 and prints as an empty column.
    for (const auto& line : core::SplitLines(itemText)) {
        const std::string t = core::Trim(line);
        if (!t.empty())
            items.push_back(core::TryStrToInt(t).value_or(0));
    }
    // A pointer that may be null: without an installed session the masks are not applied.
    const auto* s = common::InstalledSession();
    const auto pages = CostCalculationPages(items);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> headings;
        // Adds an entry for the zeros too, so that headings and items keep the same index for
        // SetItems. Each real item costs one query, and its heading stays empty if none is found.
        for (const int n : pages[p]) {
            std::string heading;
            if (n != 0)
                common::ServerSqlFields("SELECT AntetText FROM DBProd.SmStatCalc WHERE Smetka = :S"
                                        " AND Stat_ID = :N",
                                        {{"S", data::Value(account)}, {"N", data::Value(n)}},
                                        "AntetText", heading);
            headings.push_back(heading);
        }
        auto layout = ui::MakeForm<TCS1RUF>(p == 0);
        TCS1RUF& l = *layout;
        // Each layout gets its own copy of all the rows, since every part lists the same products
        // with other items.
        l.CS1Tb.CopyDataSet(*rows, true);
        l.CS1Tb.SetIndexFieldNames("ZvenoID;IzdelieID");
        l.SetItems(pages[p], headings);
        l.GodL->SetCaption(std::to_string(year));
        l.MesL->SetCaption(std::to_string(month));
        l.SmetkaL->SetCaption("Сметка: " + account);
        if (s) {
            const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask,
                                           s->RateMask, s->CurrencyAmountMask};
            report::ApplyReportNumberMasks(l, masks, s->LongCodesInReports);
        }
        l.CS1Tb.First();
        // Refers to the layout of this pass, which is destroyed at the end of the loop body; the
        // handler must not be used after that.
        l.QRep.OnPreview = [&l](report::Report&) {
            printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "",
                                  l.TitleL->Caption());
        };
        l.QRep.Preview();
    }
}

void RunCostPriceCalculationReport(int kind) {
    reporting::ReportInfoOpen(kCostCalcTitle);
    const auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    std::string account;
    // Once a step is left, asked stays false and the later questions are skipped by short-circuit,
    // while the code still runs through to the closing of the window. An early return would leave
    // it open.
    bool asked = reporting::AskCatalogCode(account, "Сметка за производство:", "DBProd", "SmOsnPro",
                                           "Smetka", "Text1", "Сметка@Наименование", 999, 999, 999,
                                           0, "", 0);
    if (asked)
        reporting::ReportInfoAdd("Сметка за производство:", core::Trim(account));
    asked = asked && reporting::AskYear(year);
    if (asked)
        reporting::ReportInfoAdd("Година", std::to_string(year));
    asked = asked && reporting::AskMonth(month);
    if (asked)
        reporting::ReportInfoAdd("Месец", std::to_string(month));
    asked = asked && reporting::AskConfirmation("Старт на справката");
    // Closed before the report is built, so the previews do not open with the summary window still
    // up.
    reporting::ReportInfoClose();
    if (asked)
        BuildCostCalculationReport(year, month, core::Trim(account), kind);
}

void RegisterCostCalculationReport() {
    features::RegisterFeatureProcedure("RunCostPriceCalculationReport",
                                       [](features::FeatureCall& call) {
                                           // Without an argument the kind is 0. Any value other
                                           // than 1 is also turned into 0 below, so 5 runs as 0.
                                           int kind = 0;
                                           if (call.Args.size() > 0)
                                               kind = static_cast<int>(call.Args[0].AsInteger());
                                           RunCostPriceCalculationReport(kind == 1 ? 1 : 0);
                                       });
}

} // namespace production
