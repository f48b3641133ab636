// The loading order's and the waybill's print: the document looked up with bound values, its
// rows read by name through the loading order's and the waybill's views, the customer's order
// numbers and the products' names from their cards, and the layout built on the report engine.
#include "custom/furniture/LoadingOrderPrint.h"

#include <algorithm>
#include <memory>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "custom/posting/LoadingOrderRowViews.h"
#include "custom/posting/WaybillRowViews.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "printing/CustomerPrintSlots.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"

namespace custom {

namespace {

namespace lo = loading_order_rows;
namespace wb = waybill_rows;

// Turns a posted document into a previewed A4 print in three steps. PrintLoadingOrder gets the
// document's key from FindPostedOrder, has its stored rows made into a sorted sheet by
// ReadLoadingOrderSheet, and lets the form's Fill copy that sheet into the table the report reads.
// The sheet's reader knows neither the server's cards nor the layout: both text lookups reach it
// as functions. Fill has to run before the preview, since the form's constructor leaves the table
// without rows and the captions empty.
constexpr int kLoadingOrder = 701, kWaybill = 3064;

// An ISO day (with or without its time) as "dd.mm.yyyy"; any other text as it is.
std::string PrintDay(const std::string& text) {
    const std::string t = core::Trim(text);
    // Only the first ten characters are parsed, so "2024-03-05 14:20" gives "05.03.2024". The
    // length is tested first; shorter text skips the parse and comes back trimmed.
    const auto day = t.size() >= 10 ? core::FromIso(t.substr(0, 10)) : std::nullopt;
    return day ? core::FormatDateTime("dd.mm.yyyy", *day) : t;
}

// "dd.mm.yyyy" as "yyyy-mm-dd" for the order of the lines.
std::string PrintSortDay(const std::string& day) {
    // The test is of shape alone: ten characters with dots at positions 2 and 5. "05.03.2024"
    // becomes "2024-03-05", so comparing as text follows the calendar; an empty day stays empty
    // and sorts before the others.
    if (day.size() == 10 && day[2] == '.' && day[5] == '.')
        return day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2);
    return day;
}

// Cuts at the last dot: "A.12.7" gives "A.12", and a code without a dot is returned whole.
std::string PrintedProductCode(const std::string& matId) {
    const std::size_t dot = matId.rfind('.');
    return dot == std::string::npos ? matId : matId.substr(0, dot);
}

// Fills the two members the callers leave empty, CustZNum and SortKey, then stores the line. An
// empty order number skips the lookup. The separator '\x1f' sorts below printable characters, so
// order "12" with any code comes before order "123"; joined without it, the code's first
// characters would decide.
void Add(LoadingOrderSheet& s, LoadingOrderLine line, const CodeText& customerOrder) {
    line.CustZNum = line.ZNum.empty() ? "" : customerOrder(line.ZNum);
    line.SortKey = PrintSortDay(line.ExpedDate) + '\x1f' + line.ZNum + '\x1f' + line.MatID;
    s.Lines.push_back(std::move(line));
}

// A template because the two header views are separate types that offer the same getters. Without
// a branch number the branch becomes a single space, and a branch name without its number is
// dropped.
template <class Head> void TakeDeliveryCustomer(LoadingOrderSheet& s, const Head& h) {
    s.CustId = core::Trim(h.DeliveryCust());
    s.CustName = core::Trim(h.DeliveryCustName());
    const std::string branch = core::Trim(h.BranchID());
    s.Branch = branch.empty() ? " " : branch + " - " + core::Trim(h.BranchName());
}

// Owns the printed table, the report over it and pointers to the parts whose text Fill sets. The
// constructor defines the fields and creates the table before Build binds the report to it; Build
// also sets those pointers, so Fill can use them without a test.
class TVuskelPrint_Un : public ui::Form {
public:
    explicit TVuskelPrint_Un(ui::Component* owner) : ui::Form(owner, "VuskelPrint_Un") {
        // The expression of the code column in Build refers to the table by this name, so the two
        // change together.
        PrnCDS.Name = "PrnCDS";
        for (const char* f : {"Sklad", "MatID"})
            PrnCDS.AddFieldDef(f, data::FieldType::String, 20);
        PrnCDS.AddFieldDef("NalKol", data::FieldType::Float);
        for (const char* f : {"KursNom", "CustID", "ZNum"})
            PrnCDS.AddFieldDef(f, data::FieldType::String, 20);
        PrnCDS.AddFieldDef("ZData", data::FieldType::String, 10);
        PrnCDS.AddFieldDef("RecID", data::FieldType::String, 20);
        PrnCDS.AddFieldDef("DostCity", data::FieldType::String, 50);
        PrnCDS.AddFieldDef("ExpedDate", data::FieldType::String, 10);
        PrnCDS.AddFieldDef("Packs", data::FieldType::Integer);
        PrnCDS.AddFieldDef("MatName", data::FieldType::String, 100);
        PrnCDS.AddFieldDef("CustZNum", data::FieldType::String, 20);
        PrnCDS.CreateDataSet();
        Build();
    }

    void Fill(const LoadingOrderSheet& s) {
        // The values go in by position and must follow the order of the constructor's field
        // definitions. Fields this print has no value for (Sklad, NalKol, KursNom, CustID, ZData,
        // RecID) get an empty text or an empty value to keep the later ones in place.
        for (const LoadingOrderLine& l : s.Lines)
            PrnCDS.AppendRecord({"", l.MatID, data::Value(), "", "", l.ZNum, "", "", l.DostCity,
                                 l.ExpedDate, l.Packs, l.MatName, l.CustZNum});
        PrnCDS.First();
        TitleL->SetCaption(s.Title());
        ClientL->SetCaption("Клиент: " + s.CustId + " - " + s.CustName);
        BranchL->SetCaption("Поделение : " + s.Branch);
        Barcode->SetText(s.Barcode);
        // A waybill's sheet carries just a space as its barcode text, so the barcode is switched
        // off for it.
        Barcode->SetEnabled(s.Ned == kLoadingOrder);
        PiecesL->SetCaption("Общо изделия: " + std::to_string(s.Pieces()) + " бр.");
        PacksL->SetCaption("Общо пакети: " + std::to_string(s.Packs()) + " бр. ");
    }

    // Declared before the report, which keeps a pointer to it: members are destroyed in reverse
    // order, so the table outlives the report.
    data::MemTable PrnCDS;
    report::Report frxVuskelExped{this, "frxVuskelExped"};
    report::QRLabel *TitleL = nullptr, *ClientL = nullptr, *BranchL = nullptr, *PiecesL = nullptr,
                    *PacksL = nullptr;
    report::QRBarcode* Barcode = nullptr;

private:
    report::QRLabel& Label(const std::string& name, report::QRBand& band, const std::string& text,
                           int left, int top, int width) {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetCaption(text);
        l.SetBounds(left, top, width, 18);
        l.SetShrinkFloor(5);
        return l;
    }

    void Build() {
        report::Report& r = frxVuskelExped;
        r.Page.Paper = report::PaperSize::A4;
        r.ReportUnits = report::Units::MM;
        r.SetDataSet(&PrnCDS);
        r.Options.LastPageFooter = false; // the page numbers on every page but the last
        const int w = r.PrintableWidth();
        auto& title = Make<report::QRBand>("TitleBand", &r, report::BandType::Title);
        title.SetHeight(110);
        TitleL = &Label("TitleL", title, "", 0, 2, w);
        ui::Font big;
        big.Size = 14;
        big.Bold = true;
        TitleL->SetFont(big);
        // Replaces the height of 18 given by Label with 24, to suit the larger type.
        TitleL->SetBounds(0, 2, w, 24);
        ClientL = &Label("ClientL", title, "", 0, 30, w / 2);
        BranchL = &Label("BranchL", title, "", 0, 52, w / 2);
        Barcode = &Make<report::QRBarcode>("Barcode", &title);
        Barcode->SetType(report::BarcodeType::GS1_128);
        Barcode->SetShowText(false);
        Barcode->SetBounds(w / 2 + 10, 30, w / 2 - 10, 60);
        struct Column {
            const char *Field, *Caption;
            int Width;
        };
        // The code column takes what the four fixed columns leave: at a printable width of 700 it
        // gets 700 - 330 = 370. The widths then add up to the page, so a width changed in the
        // table below must change here too.
        const int code = w - 90 - 70 - 80 - 90;
        const Column columns[] = {{"ZNum", "Заявка №", 90},
                                  {"MatID", "Код и наименование", code},
                                  {"Packs", "Брой пакети", 70},
                                  {"ExpedDate", "Срок", 80},
                                  {"CustZNum", "Клиентска заявка", 90}};
        auto& head = Make<report::QRBand>("ColumnHeader", &r, report::BandType::ColumnHeader);
        head.SetHeight(24);
        head.FrameRef().Bottom = true;
        auto& detail = Make<report::QRBand>("MasterData1", &r, report::BandType::Detail);
        detail.SetHeight(20);
        int left = 0;
        for (const Column& c : columns) {
            Label(std::string(c.Field) + "Cap", head, c.Caption, left, 2, c.Width - 4);
            // This column joins two fields, code and name, so it needs an expression; the others
            // show one field each. Caption and cell share the same left edge and width, 4 units
            // short of the next column.
            if (std::string(c.Field) == "MatID") {
                auto& e = Make<report::QRExpr>("MatIDText", &detail);
                e.SetExpression("PrnCDS.MatID + ' - ' + PrnCDS.MatName");
                e.SetBounds(left, 1, c.Width - 4, 18);
                e.SetShrinkFloor(5);
            } else {
                auto& t = Make<report::QRDBText>(std::string(c.Field) + "Text", &detail);
                t.SetDataSet(&PrnCDS);
                t.SetDataField(c.Field);
                t.SetBounds(left, 1, c.Width - 4, 18);
                t.SetShrinkFloor(5);
            }
            left += c.Width;
        }
        auto& summary = Make<report::QRBand>("Summary", &r, report::BandType::Summary);
        summary.SetHeight(44);
        PiecesL = &Label("PiecesL", summary, "", 0, 4, w / 2);
        PacksL = &Label("PacksL", summary, "", 0, 24, w / 2);
        auto& footer = Make<report::QRBand>("PageFooter", &r, report::BandType::PageFooter);
        footer.SetHeight(20);
        // The four parts run up to the right edge without overlapping: the caption ends at w - 80,
        // the page number spans w - 78 to w - 48, the slash w - 46 to w - 36, and the count w - 34
        // to w.
        Label("PageCap", footer, "Страница:", w - 150, 2, 70);
        auto& page = Make<report::QRSysData>("PageNo", &footer);
        page.SetData(report::SysDataKind::PageNumber);
        page.SetBounds(w - 78, 2, 30, 18);
        Label("PageSep", footer, "/", w - 46, 2, 10);
        auto& pages = Make<report::QRSysData>("PageCount", &footer);
        pages.SetData(report::SysDataKind::PageCount);
        pages.SetBounds(w - 34, 2, 34, 18);
    }
};

struct PostedOrder {
    printing::PostedDocumentKey Key;
    std::string DataSch;
};

// The document in the day's array, then in the archive; a reversed one is not found.
bool FindPostedOrder(int ned, const std::string& nDoc, PostedOrder& out) {
    // The first table with a usable row wins, so a document present in both is taken from the
    // day's array. A failed query and an empty answer both lead on to the next table, and the
    // caller can't tell them apart.
    for (const char* table : {"DbSysD.SYS_VD_D", "DbSysA.SYS_VD_A"}) {
        std::string res;
        // Should several rows carry the number, the one with the highest SAR1, then the highest
        // SAR2, is taken.
        if (!common::ServerSqlFields(
                std::string("SELECT Godina, Mesec, DataSch, SAR1, SAR2 FROM ") + table +
                    " WHERE NED = :ned AND NDoc = :nDoc AND BelStorno = 0 "
                    "ORDER BY SAR1 DESC, SAR2 DESC LIMIT 1",
                {{"ned", data::Value(ned)}, {"nDoc", data::Value(nDoc)}},
                "Godina,Mesec,DataSch,SAR1,SAR2", res) ||
            res.empty())
            continue;
        const auto g = core::TryStrToInt(common::Qstr(res, 0, U'\0'));
        const auto m = core::TryStrToInt(common::Qstr(res, 1, U'\0'));
        const auto s1 = core::TryStrToInt64(common::Qstr(res, 3, U'\0'));
        const auto s2 = core::TryStrToInt64(common::Qstr(res, 4, U'\0'));
        // A row with an unreadable number is passed over. The result is written only after all
        // four have parsed, so on false the caller's PostedOrder is unchanged.
        if (!g || !m || !s1 || !s2)
            continue;
        out.Key = {*g, *m, ned, *s1, *s2};
        out.DataSch = common::Qstr(res, 2, U'\0');
        return true;
    }
    return false;
}

std::string PrintCardText(const std::string& table, const std::string& field,
                          const std::string& key) {
    std::string res;
    // An empty key never reaches the lookup, and a failed lookup gives empty text: a missing card
    // leaves a blank in the print and doesn't stop it.
    if (key.empty() || !common::KartNoToName("FBDATA", table, field, key, res, true))
        return "";
    return core::Trim(res);
}

} // namespace

int LoadingOrderSheet::Packs() const {
    int n = 0;
    for (const LoadingOrderLine& l : Lines)
        n += l.Packs;
    return n;
}

std::string LoadingOrderSheet::Title() const {
    return std::string(Ned == kLoadingOrder ? "Заповед за товарене № " : "Товарителница № ") +
           ScanNom + " от " + ScanData + " г.";
}

// Makes one pass over the records and then a correction. Header records give number, customer and
// day, piece or item records become lines, and other kinds are ignored. The head's day is applied
// after the loop, so the header needn't come first; without a header the number and day stay
// empty.
LoadingOrderSheet ReadLoadingOrderSheet(int ned, data::DataSet& records,
                                        const CodeText& customerOrder, const CodeText& product) {
    LoadingOrderSheet s;
    s.Ned = ned;
    std::string headDay;
    std::vector<std::size_t> shortItems;
    // The count is stored as text and cut toward zero, so 2.7 packs count as 2; unreadable text
    // counts as 0.
    const auto packs = [](const std::string& t) {
        return static_cast<int>(core::TryStrToFloat(core::Trim(t)).value_or(0));
    };
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t tip = records.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = records.FieldByName("No").AsLargeInt();
        const std::string sud = records.FieldByName("SUD").AsString();
        if (ned == kLoadingOrder && tip == lo::kHeader) {
            const auto h = lo::HeaderRow::FromSud(tip, no, sud);
            s.ScanNom = core::Trim(h.NDoc());
            TakeDeliveryCustomer(s, h);
            headDay = PrintDay(h.Data());
        } else if (ned == kWaybill && tip == wb::kHeader) {
            const auto h = wb::HeaderRow::FromSud(tip, no, sud);
            s.ScanNom = core::Trim(h.ScanDoc());
            TakeDeliveryCustomer(s, h);
            headDay = PrintDay(h.ScanDate());
        } else if (ned == kLoadingOrder && tip == lo::kPiece) {
            const auto p = lo::PieceRow::FromSud(tip, no, sud);
            // The braces follow the member order of LoadingOrderLine; the empty CustZNum and
            // SortKey are filled by Add. The name comes from the row itself here, while a
            // waybill's item has it looked up by product code.
            Add(s,
                {core::Trim(p.KursZNum()), core::Trim(p.An2()), core::Trim(p.Mat()),
                 core::Trim(p.DostCity()), PrintDay(p.Exped_Date()), "", packs(p.Packs()), ""},
                customerOrder);
        } else if (ned == kWaybill && tip == wb::kItem) {
            const auto i = wb::ItemRow::FromSud(tip, no, sud);
            // Skipped before a line is made, so such an item counts neither as a piece nor in the
            // packs.
            if (core::Trim(i.RowState()) != "100")
                continue;
            const std::string code = core::Trim(i.MatId());
            const std::string day =
                i.HasValue(wb::ItemRow::Field::ExpedDate) ? PrintDay(i.ExpedDate()) : "";
            // Taken before Add, so the size is the index the new line will get. An index is kept
            // and not a pointer, because growing the vector can move its lines.
            if (day.empty())
                shortItems.push_back(s.Lines.size());
            Add(s,
                {core::Trim(i.ZNum()), code, product(PrintedProductCode(code)), "", day, "",
                 packs(i.Packs()), ""},
                customerOrder);
        }
    }
    s.ScanData = headDay;
    for (const std::size_t i : shortItems) { // the waybill's items without their day
        LoadingOrderLine& l = s.Lines[i];
        l.ExpedDate = headDay;
        // Add built this key with an empty day, which would sort the line to the top. The key is
        // rebuilt in the same form and has to be ready before the sort below.
        l.SortKey = PrintSortDay(headDay) + '\x1f' + l.ZNum + '\x1f' + l.MatID;
    }
    // Stable, so lines with the same day, order and code keep the order of the stored rows.
    std::stable_sort(s.Lines.begin(), s.Lines.end(),
                     [](const auto& a, const auto& b) { return a.SortKey < b.SortKey; });
    // For order 15 of 05.03.2024 and customer C7 the barcode reads "15/05.03.2024/C7/"; each part
    // ends with a slash, the last one too.
    s.Barcode = ned == kLoadingOrder ? s.ScanNom + "/" + s.ScanData + "/" + s.CustId + "/" : " ";
    return s;
}

bool PrintLoadingOrder(int ned, const std::string& nDoc) {
    PostedOrder doc;
    if (core::Trim(nDoc).empty() || !FindPostedOrder(ned, core::Trim(nDoc), doc))
        return false;
    std::unique_ptr<data::MemTable> rows;
    // A count below 1 covers a document without rows as well, so no empty sheet is previewed.
    if (printing::FetchDocumentRows(doc.Key, doc.DataSch, rows, true, false) < 1 || !rows)
        return false;
    const LoadingOrderSheet sheet = ReadLoadingOrderSheet(
        ned, *rows,
        [](const std::string& order) { return PrintCardText("F_Zaiavki", "PPC_Nom", order); },
        [](const std::string& code) { return PrintCardText("Mat", "Text_Text", code); });
    auto layout = ui::MakeForm<TVuskelPrint_Un>();
    TVuskelPrint_Un& l = *layout;
    l.Fill(sheet);
    // The handler refers to the layout and the sheet, both local to this function, so it may run
    // only while Preview below is at work and not after the return.
    l.frxVuskelExped.OnPreview = [&l, &sheet](report::Report&) {
        printing::ShowPreview(l, l.frxVuskelExped, printing::PreviewForm::Created, "",
                              sheet.Title());
    };
    l.frxVuskelExped.Preview();
    return true;
}

// Hands over a plain function pointer, so PrintLoadingOrder must keep the signature that printing
// expects.
void InstallLoadingOrderPrints() {
    printing::SetLoadingOrderPrint(&PrintLoadingOrder);
}

} // namespace custom
