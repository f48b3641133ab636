// The packaging production's print module: datasets, layouts and their outputs.
#include "warehouse/packaging/TDunovartaBBC_Frm.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "printing/LabelPrinters.h"
#include "printing/PackagingLabelTexts.h"
#include "reporting/TPreview_form.h"
#include "warehouse/packaging/PackagingLayouts.h"

namespace warehouse {

namespace {

// Owns the in-memory tables that the packaging layouts print from, and sends a layout to the
// preview, a PDF or XLSX file, or a label printer. The constructor creates the tables empty; they
// and PalCount have to be filled before an output method runs. Layout loads a layout on first
// request, binds it to the shared tables, attaches its computed texts and keeps it for later
// calls. Those texts are worked out from the current record while printing, so one loaded layout
// serves changing data.
constexpr std::string_view kFnc1 = "&FNC1;";

// One column of a table. Size matters for text and memo columns; the number and date columns below
// pass 0.
struct FieldSpec {
    const char* Name;
    data::FieldType Type;
    int Size;
};

// The name given here is the same one Layout binds the table under, so the two places must change
// together. The columns are added before CreateDataSet, which is given none itself.
void Define(data::MemTable& t, const char* name, std::initializer_list<FieldSpec> fields) {
    t.Name = name;
    for (const FieldSpec& f : fields)
        t.AddFieldDef(f.Name, f.Type, f.Size);
    t.CreateDataSet();
}

constexpr auto S = data::FieldType::String;

// Application identifiers of a fixed length: another identifier may follow without a mark.
int FixedLength(std::string_view ai) {
    // Lengths count the value without its identifier. An identifier missing from the table yields
    // 0, which tells Gs1ReadableText to read up to the next mark.
    static const std::pair<const char*, int> fixed[] = {
        {"00", 18}, {"01", 14}, {"02", 14}, {"11", 6}, {"12", 6},   {"13", 6},
        {"15", 6},  {"16", 6},  {"17", 6},  {"20", 2}, {"410", 13}, {"414", 13}};
    for (const auto& [id, length] : fixed)
        if (ai == id)
            return length;
    return 0;
}

// The length of the identifier a GS1 field begins with: 2 for 0x, 1x, 20-22, 30, 37 and 9x;
// 3 for the other 2xx and the 4xx; 4 for the other 3xxx and the 7xxx and 8xxx.
std::size_t IdentifierLength(std::string_view field) {
    const std::string_view two = field.substr(0, 2);
    // An empty field is treated like "0", which avoids reading a character that is not there.
    switch (field.empty() ? '0' : field[0]) {
    case '2':
        // "21" is complete with two characters, while "24" needs a third, as in "240".
        return two == "20" || two == "21" || two == "22" ? 2 : 3;
    case '3':
        return two == "30" || two == "37" ? 2 : 4;
    case '4':
        return 3;
    case '7':
    case '8':
        return 4;
    default:
        return 2;
    }
}

// A column the table does not have reads as empty text instead of stopping the print.
std::string CurrentText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f ? f->AsString() : std::string();
}

} // namespace

// Walks the text field by field, putting each identifier in parentheses before its value.
// "&FNC1;011234567890123110AB" becomes "(01)12345678901231(10)AB": the fixed length of 01 ends its
// value although no mark follows.
std::string Gs1ReadableText(const std::string& barcode) {
    std::string_view rest = barcode;
    // A text that does not open with the mark is not taken apart; only marks inside it are
    // removed.
    if (rest.substr(0, kFnc1.size()) != kFnc1)
        return core::StringReplace(barcode, std::string(kFnc1), "");
    std::string out;
    while (!rest.empty()) {
        if (rest.substr(0, kFnc1.size()) == kFnc1) {
            rest.remove_prefix(kFnc1.size());
            continue;
        }
        // A text cut off inside an identifier yields what is there. At least one character is
        // taken on each such pass, so the loop ends.
        const std::size_t idLength = std::min(IdentifierLength(rest), rest.size());
        const std::string_view ai = rest.substr(0, idLength);
        out += "(" + std::string(ai) + ")";
        rest.remove_prefix(idLength);
        const int fixed = FixedLength(ai);
        // With no further mark this is npos, which the later min turns into the rest of the text.
        std::size_t length = rest.find(kFnc1);
        // The fixed length can only shorten a value. One that meets a mark or the end of the text
        // earlier stops there, so the next field is still read from its start.
        if (fixed > 0 && static_cast<std::size_t>(fixed) < std::min(length, rest.size()))
            length = static_cast<std::size_t>(fixed);
        length = std::min(length, rest.size());
        out += rest.substr(0, length);
        rest.remove_prefix(length);
    }
    return out;
}

// The column names are a contract with the literals used in Layout, such as "BarCode", "PackType"
// and "PDate". Renaming a column read through CurrentText raises no error; the printed text just
// turns empty.
TDunovartaBBC_Frm::TDunovartaBBC_Frm(ui::Component* owner)
    : ui::Component(owner, "DunovartaBBC_Frm") {
    Define(CDS_BC, "FRCds",
           {{"PMICode", S, 100},
            {"RURedu", S, 100},
            {"BarCode", S, 200},
            {"PDate", S, 20},
            {"Vendor", S, 100},
            {"LotNum", S, 100},
            {"Direction", S, 5},
            {"Dimention", S, 100},
            {"Perforacia", S, 100},
            {"MatName", S, 100},
            {"PONUM", S, 30}});
    Define(MatLB_CDS, "FRMatCDS",
           {{"MatID", S, 50},
            {"MatName", S, 100},
            {"MatLength", S, 20},
            {"MatThickness", S, 20},
            {"MatWeight", S, 20},
            {"Supplier", S, 100},
            {"DostID", S, 50},
            {"DostPart", S, 50},
            {"Barcode", S, 100},
            {"PacksNum", S, 20},
            {"BrPisti", data::FieldType::Integer, 0},
            {"Step", data::FieldType::Float, 0}});
    // One record describes one pallet. PackType holds the buyer's number and decides how the date
    // and the barcode texts are printed, and BC_I, BC_H and BC_Q keep the barcodes with their
    // "&FNC1;" marks.
    Define(PallCDS, "frxPaletiCDS",
           {{"PID", data::FieldType::Integer, 0},
            {"PStatus", S, 2},
            {"Neto", data::FieldType::Float, 0},
            {"Bruto", data::FieldType::Float, 0},
            {"Note", S, 200},
            {"PMICode", S, 20},
            {"PDate", data::FieldType::Date, 0},
            {"Kol", data::FieldType::Float, 0},
            {"MatID", S, 20},
            {"CallOff", S, 2},
            {"Vendor", S, 100},
            {"MF_Id", S, 200},
            {"Receiver", S, 200},
            {"PMIOrder", S, 50},
            {"BC_I", S, 100},
            {"BC_H", S, 100},
            {"BC_Q", S, 100},
            {"PDescr", S, 200},
            {"CFOAnalysis", S, 100},
            {"Remark", S, 100},
            {"MFBatchID", S, 100},
            {"ReceiverID", S, 20},
            {"BBlist", data::FieldType::Memo, 5000},
            {"Samples", data::FieldType::Memo, 5000},
            {"BWSplices", data::FieldType::Memo, 5000},
            {"PaletWeight", data::FieldType::Float, 0},
            {"PaletSize", S, 35},
            {"PaletsCount", data::FieldType::LargeInt, 0},
            {"PaletHeight", data::FieldType::Integer, 0},
            {"MatName", S, 100},
            {"BBDimension", S, 50},
            {"PerfoInfo", S, 100},
            {"PackType", S, 20},
            {"FirstMR", S, 10},
            {"BBCount", data::FieldType::Integer, 0}});
    // Pallet numbers are kept as text so that the right-hand cell can be blank.
    Define(CrossTab, "frxCrossTab", {{"Pallet1", S, 10}, {"Pallet2", S, 10}});
}

TDunovartaBBC_Frm::~TDunovartaBBC_Frm() = default;

// The first call for a name builds the layout and later calls return the same object, so changes
// made to its report persist between outputs.
report::LoadedLayout& TDunovartaBBC_Frm::Layout(std::string_view name) {
    if (auto it = layouts_.find(name); it != layouts_.end())
        return *it->second;
    const std::string_view text = PackagingLayoutText(name);
    // An empty text means the name is unknown. The throw comes before anything is stored, so a
    // later call tries again.
    if (text.empty())
        throw core::Error("Няма шаблон за печат \"" + std::string(name) + "\"");
    // The layouts receive addresses of this module's own tables, so they all see the same data and
    // must not be used after the module is gone.
    auto layout = report::LoadLayout(text,
                                     {{"FRCds", &CDS_BC},
                                      {"FRMatCDS", &MatLB_CDS},
                                      {"frxPaletiCDS", &PallCDS},
                                      {"frxCrossTab", &CrossTab}},
                                     name);
    // Refers to the layout itself, not to the pointer that is moved into layouts_ at the end. The
    // RowNumber function keeps this reference and relies on it staying valid.
    report::LoadedLayout& l = *layout;
    // The texts the layouts print that are computed from the record being printed.
    l.SetComputedVariable("BarcodeLine", [this] {
        return printing::ReelBarcodeLine(CurrentText(CDS_BC, "BarCode"),
                                         CurrentText(CDS_BC, "PMICode"),
                                         CurrentText(CDS_BC, "Vendor"));
    });
    l.SetComputedVariable("PalletDate", [this] {
        const data::Field& f = PallCDS.FieldByName("PDate");
        // A pallet without a date prints an empty text and never reaches the formatting.
        if (f.IsNull())
            return std::string();
        const std::string date = core::FormatDateTime("dd.mm.yy", f.AsDateTime());
        return CurrentText(PallCDS, "PackType") == "1505" ? printing::DateWithLastDigitRaised(date)
                                                          : date;
    });
    // Buyers 1301 and 1525 read the pallet barcodes with their identifiers in parentheses.
    for (const char* field : {"BC_I", "BC_H", "BC_Q"})
        l.SetComputedVariable(std::string(field) + "Text", [this, field] {
            // Yields the variables "BC_IText", "BC_HText" and "BC_QText". The field pointer is
            // captured by value because the loop variable changes; it points to a literal, which
            // outlives the loop.
            const std::string text = CurrentText(PallCDS, field);
            const std::string type = CurrentText(PallCDS, "PackType");
            // Buyer 1505's SSCC reads "(00) " and its 18 digits.
            const std::string sscc = std::string(kFnc1) + "00";
            // rfind with position 0 tests only the beginning of the text. "&FNC1;00" followed by
            // the digits prints as "(00) " and the digits; a BC_I without that beginning falls
            // through to the plain removal of marks.
            if (type == "1505" && std::string_view(field) == "BC_I" && text.rfind(sscc, 0) == 0)
                return "(00) " + text.substr(sscc.size());
            return type == "1301" || type == "1525"
                       ? Gs1ReadableText(text)
                       : core::StringReplace(text, std::string(kFnc1), "");
        });
    l.SetComputedVariable("ReceiverFirstLine", [this] {
        const std::string r = CurrentText(PallCDS, "Receiver");
        // Without a line break the search gives npos and the whole receiver is returned.
        return r.substr(0, r.find_first_of("\r\n"));
    });
    l.SetComputedVariable("RowNumber", [this, &l] {
        // RowNum is read again for each record, and a blank or non-numeric value counts as 0.
        // RowNum 10 on record 3 prints 13.
        const int base = core::TryStrToInt(core::Trim(l.Variable("RowNum"))).value_or(0);
        return std::to_string(base + PallCDS.RecNo());
    });
    // Only this layout prints the pallet grid, and its rows are built just before printing, so
    // they follow the PalCount of that moment.
    if (name == "frxPackOreder")
        l.GetReport().BeforePrint = [this](report::Report&, bool&) { PackOrderBeforePrint(); };
    // Stored only once fully set up; an exception in the steps above leaves no half-prepared
    // layout behind for the next call.
    return *layouts_.emplace(std::string(name), std::move(layout)).first->second;
}

void TDunovartaBBC_Frm::PackOrderBeforePrint() {
    // The handler runs again with each print, and without emptying the table the rows would pile
    // up.
    CrossTab.EmptyDataSet();
    // A right-hand number of 0 means the row has no second pallet, and its cell is left blank.
    for (const auto& [left, right] : printing::PackingOrderPalletRows(PalCount))
        CrossTab.AppendRecord({data::Value(std::to_string(left)),
                               data::Value(right > 0 ? std::to_string(right) : std::string())});
    // Appending leaves the table on its last row, so it is moved back for the print to begin at
    // the first.
    CrossTab.First();
}

// An empty caption falls back to the report's own title.
void TDunovartaBBC_Frm::ShowReport(std::string_view name, const std::string& caption) {
    report::Report& r = ReportOf(name);
    reporting::ShowPreviewModal(r, caption.empty() ? r.ReportTitle : caption);
}

// The report is prepared anew on every call, so the file reflects the tables as they stand now.
void TDunovartaBBC_Frm::ExportPdf(std::string_view name, const std::string& path) {
    report::SavePdf(*ReportOf(name).Prepare(), path);
}

void TDunovartaBBC_Frm::ExportXlsx(std::string_view name, const std::string& path) {
    report::SaveXlsx(*ReportOf(name).Prepare(), path);
}

void TDunovartaBBC_Frm::PrintToLabelPrinter(std::string_view name, const std::string& printer,
                                            int copies) {
    // The printer is resolved before the report is touched, so an unknown name throws with nothing
    // prepared or sent.
    const std::string queue = printing::FindLabelPrinterQueue(printer);
    if (queue.empty())
        throw core::Error("Не е открит принтер " + printer);
    report::PrintOptions options;
    options.Queue = queue;
    // Zero or a negative count still prints one copy.
    options.Copies = copies < 1 ? 1 : copies;
    report::Report& r = ReportOf(name);
    options.Title = r.ReportTitle;
    r.Print(options);
}

} // namespace warehouse
