// The packaging prints: the stored rows read through their views into the label module's
// datasets, the catalogue texts beside them, and the layouts shown in the preview.
#include "custom/packaging/PackagingPrints.h"

#include <memory>
#include <set>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "custom/packaging/InvoiceTextExport.h"
#include "custom/packaging/SsccCode.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/CustomerPrintSlots.h"
#include "printing/PostedDocumentPrint.h"
#include "production/posting/PackingOrderRowViews.h"
#include "production/posting/QualityCheckRowViews.h"
#include "production/posting/QualityMarksRowViews.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace custom {

namespace {

namespace pl = warehouse::packing_list_rows;
namespace po = production::packing_order_rows;
namespace qm = production::quality_mark_rows;
namespace qc = production::quality_check_rows;

constexpr const char* kNoData = "Няма  данни за справката!";

// The catalogue texts and settings as the server gives them. FillPackingList, FillQualityMarks and
// FillMaterialLabels take the interface as an argument, so they can be run with another source.
class ServerSources : public PackagingSources {
public:
    std::vector<std::string> Card(const std::string& table, const std::string& fields,
                                  const std::string& key) override {
        std::string res;
        if (!common::KartNoToName("FBDATA", table, fields, core::Trim(key), res, true))
            return {};
        std::vector<std::string> out;
        // Several fields come back as one text with a zero character between them: "A", zero, "B"
        // gives two items. A successful lookup therefore gives at least one item, perhaps an empty
        // one, while a failed one gives an empty vector.
        std::size_t start = 0;
        for (std::size_t at; (at = res.find('\0', start)) != std::string::npos; start = at + 1)
            out.push_back(res.substr(start, at - start));
        out.push_back(res.substr(start));
        return out;
    }
    std::string Setting(int menu1, int menu2, int feature, int kind) override {
        return common::GetNastr(menu1, menu2, feature, kind);
    }
    std::string FirmEnglishAddress() override {
        return common::CurrentSession().FirmText("faddr_textgb");
    }
};

std::string CardText(PackagingSources& s, const std::string& table, const std::string& field,
                     const std::string& key) {
    const auto v = s.Card(table, field, key);
    return v.empty() ? std::string() : v[0];
}

std::string Item(const std::vector<std::string>& v, std::size_t i) {
    // A card that was not found, or that has fewer fields than asked for, reads as empty texts, so
    // callers need no test of the size.
    return i < v.size() ? v[i] : std::string();
}

std::string WithBreaks(const std::string& text) {
    // The stored texts mark a line break with two carets: "A^^B" is printed on two lines.
    return core::StringReplace(text, "^^", "\r\n");
}

double Number(const std::string& text) {
    // A text that is not a number counts as 0, so one bad value does not stop the print.
    return core::ParseAmountDef(core::Trim(text), 0);
}

std::int64_t Whole(const std::string& text, std::int64_t def) {
    // The caller picks what a missing or unreadable number means: with def 1 an empty text gives
    // 1, while " 12 " gives 12.
    return core::TryStrToInt64(core::Trim(text)).value_or(def);
}

void SetDate(data::Field& f, const std::string& text) {
    // A text that is not a date leaves the field without a value.
    if (const auto d = core::TryStrToDate(core::Trim(text)))
        f.SetAsDateTime(*d);
}

// Adds zeros in front up to the width: "1234" in width 10 becomes "0000001234". A longer text is
// returned whole and is never cut.
std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t n = core::Length(text);
    return n >= width ? text : std::string(width - n, '0') + text;
}

void SetOn(warehouse::TDunovartaBBC_Frm& m, std::initializer_list<const char*> layouts,
           const std::string& name, const std::string& value) {
    for (const char* l : layouts)
        m.Layout(l).SetVariable(name, value);
}

// The head's variables go to all three layouts, because the layout to show is chosen later, from
// the kind of the product that only the pallet rows lead to.
constexpr std::initializer_list<const char*> kPackingLayouts = {"frxPalet", "frxPackingList",
                                                                "frxNonPMI_Packing"};

// The packing list's head as the pallets need it.
struct PackHead {
    std::string Number, Date, PackNumAndDate;
    // True when the customer's card names a consignee whose card was found. The two texts below
    // are filled only then, and they replace the vendor and receiver of every pallet.
    bool Consignee = false;
    std::string VendorText, ReceiverText;
};

PackHead ReadPackHead(warehouse::TDunovartaBBC_Frm& m, const pl::HeaderRow& h,
                      PackagingSources& src) {
    PackHead head;
    head.Number = core::Trim(h.Endoc());
    head.Date = core::Trim(h.DocDate());
    head.PackNumAndDate = head.Number + " / " + head.Date;
    SetOn(m, kPackingLayouts, "ZOVazuved", src.FirmEnglishAddress() + ", BULGARIA");
    const auto customer = src.Card("Klienty", "Text_Text,Consignee,Strana", h.DFCust());
    // The items follow the order of the field list in the call: 0 is the name, 1 the consignee's
    // code, 2 the country. A change of that list has to be carried into the indexes here and
    // below.
    const std::string consigneeId = core::Trim(Item(customer, 1));
    const auto consignee =
        consigneeId.empty()
            ? std::vector<std::string>{}
            : src.Card("Klienty", "Text_Text,PolFaktAddr,Strana,DostGrad", consigneeId);
    if (!consignee.empty()) {
        head.Consignee = true;
        // With a consignee the customer itself is printed as the vendor and the consignee as the
        // receiver, each with the English name of its country on a second line.
        head.VendorText =
            Item(customer, 0) + "\r\n" + CardText(src, "Strana", "Eng_Text", Item(customer, 2));
        head.ReceiverText =
            Item(consignee, 0) + "\r\n" + CardText(src, "Strana", "Eng_Text", Item(consignee, 2));
        // The consignee's address goes before the one stored in the document. When there is
        // neither, the variable is not set here.
        SetOn(m, kPackingLayouts, "ReceiverAddr", Item(consignee, 1));
    } else if (h.HasValue(pl::HeaderRow::Field::CustAddr)) {
        SetOn(m, kPackingLayouts, "ReceiverAddr", h.CustAddr());
    }
    // The number kept in the F_PackList card goes before the one in the posted header, which is
    // used only when the card has none.
    std::string invoice = core::Trim(CardText(src, "F_PackList", "InvoiceNum", head.Number));
    if (invoice.empty())
        invoice = core::Trim(h.InvNum());
    SetOn(m, kPackingLayouts, "InvoiceNum", PadLeft(invoice.empty() ? " " : invoice, 10));
    SetOn(m, kPackingLayouts, "NoteTxt",
          h.HasValue(pl::HeaderRow::Field::Note) ? h.Note() : std::string("_"));
    SetOn(m, kPackingLayouts, "PackNumAndDate", head.PackNumAndDate);
    return head;
}

// The pallet's SSCC of kind 1505 (BC_I) or 1525 (BC_Q); the line as it is for other kinds or
// when the code cannot be made (the error is kept).
std::string PalletCode(const std::string& line, bool build, const std::string& number,
                       PackagingSources& src, PackingListFill& fill) {
    // The stored line is returned for the kinds that need no code of their own.
    if (!build)
        return line;
    const SsccCode code = MakeSscc(line, src.Setting(1, 703, 615, 105), number);
    if (!code.Error.empty()) {
        // The error is collected and not shown here, so that the filling goes on through the
        // remaining pallets and the caller decides what to show and print.
        fill.CodeErrors.push_back(code.Error);
        return line;
    }
    return code.Code;
}

struct ProductCard {
    // Set after the first lookup even when the card was not found, so that the catalogue is asked
    // once for a list and not for each pallet.
    bool Read = false;
    std::string Name, Kind, FirstMr;
};

// Writes one pallet row into PallCDS. It relies on the head having been read already: the document
// number goes into the SSCC and into Remark, and the consignee decides Vendor and Receiver.
void AddPallet(warehouse::TDunovartaBBC_Frm& m, const pl::PalletRow& p, const PackHead& head,
               ProductCard& product, PackagingSources& src, PackingListFill& fill) {
    using F = pl::PalletRow::Field;
    // The first pallet's material gives the name, the kind and the first unit for the whole list;
    // later pallets reuse them. The kind is trimmed because it is compared as an exact text
    // further on.
    if (!product.Read) {
        const auto card = src.Card("Mat", "Text_Text,Partida,FirstMR", p.MatId());
        product = {true, Item(card, 0), core::Trim(Item(card, 1)), Item(card, 2)};
        fill.PackKind = product.Kind;
        SetOn(m, kPackingLayouts, "ProductName", product.Name);
    }
    data::MemTable& t = m.PallCDS;
    t.Append();
    const auto text = [&t](const char* field, const std::string& value) {
        t.FieldByName(field).SetAsString(value);
    };
    t.FieldByName("PID").SetAsInteger(static_cast<int>(Whole(p.PID(), 0)));
    text("PStatus", p.PStatus());
    t.FieldByName("Neto").SetAsFloat(Number(p.NetoText()));
    t.FieldByName("Bruto").SetAsFloat(Number(p.BrutoText()));
    text("Note", p.Note());
    text("PMICode", p.PMICode());
    SetDate(t.FieldByName("PDate"), p.PDate());
    t.FieldByName("Kol").SetAsFloat(Number(p.KolText()));
    text("MatID", p.MatId());
    text("CallOff", p.CallOff());
    // With a consignee the pallet's own vendor is passed over; otherwise its stored text is used
    // with the line breaks restored.
    text("Vendor", head.Consignee ? head.VendorText : WithBreaks(p.Vendor()));
    text("MF_Id", WithBreaks(p.MF_ID()));
    text("Receiver", head.Consignee ? head.ReceiverText : WithBreaks(p.Receiver()));
    text("PMIOrder", p.PMIOrder());
    // Kind has a single value, so at most one of BC_I and BC_Q is made into an SSCC and the other
    // keeps its stored line.
    text("BC_I", PalletCode(p.BC_I(), product.Kind == "1505", head.Number, src, fill));
    text("BC_H", p.BC_H());
    text("BC_Q", PalletCode(p.BC_Q(), product.Kind == "1525", head.Number, src, fill));
    text("PDescr", p.PDescr());
    text("CFOAnalysis", p.CFOAnalysis());
    text("Remark", p.Remark() + " / " + head.PackNumAndDate);
    text("MFBatchID", p.MFBatchID());
    text("ReceiverID", p.ReceiverID());
    text("BBlist", WithBreaks(p.BBList()));
    text("Samples", WithBreaks(p.Samples()));
    t.FieldByName("PaletWeight").SetAsFloat(Number(p.PaletWeight()));
    text("PaletSize", p.PaletSize());
    // A missing count is taken as one pallet, not as none.
    t.FieldByName("PaletsCount").SetAsInteger(Whole(p.PaletsCount(), 1));
    // Zero stands unless the row carries its own count, which is written further down.
    t.FieldByName("BBCount").SetAsInteger(0);
    if (p.HasValue(F::BWSplices))
        text("BWSplices", WithBreaks(p.BWSplices()));
    if (p.HasValue(F::PaletHeight))
        t.FieldByName("PaletHeight").SetAsInteger(static_cast<int>(Whole(p.PaletHeight(), 0)));
    // The name stored with the pallet wins over the one from the catalogue, which fills in for
    // rows without it.
    text("MatName", p.HasValue(F::MatName) ? p.MatName() : product.Name);
    if (p.HasValue(F::BBDimension))
        text("BBDimension", p.BBDimension());
    if (p.HasValue(F::PerfoInfo))
        text("PerfoInfo", p.PerfoInfo());
    if (p.HasValue(F::BBCount))
        t.FieldByName("BBCount").SetAsInteger(static_cast<int>(Whole(p.BBCount(), 0)));
    // The kind is stored in every row, so that PrintPackingListAndLabels can choose the layout
    // from rows handed to it ready made.
    text("PackType", product.Kind);
    // Only material codes that begin with T or V get FirstMR. The empty test comes first because
    // mat[0] is read after it.
    const std::string mat = core::Trim(p.MatId());
    if (!mat.empty() && (mat[0] == 'T' || mat[0] == 'V'))
        text("FirstMR", product.FirstMr);
    t.Post();
}

// The stored rows of the posted document; the author's number, below 1 when none was read.
int FetchRows(int ned, std::int64_t sar1, std::int64_t sar2, core::DateTime date,
              std::unique_ptr<data::MemTable>& rows) {
    // Only the year and month of the date go into the key, beside the document kind and the two
    // numbers, so the day makes no difference to what is found.
    const core::DateParts p = core::DecodeDate(date);
    return printing::FetchDocumentRows({p.year, p.month, ned, sar1, sar2}, "", rows);
}

std::string AuthorName(PackagingSources& src, int author) {
    return CardText(src, "Spotr", "SpotrNm_Text", std::to_string(author));
}

void ShowCodeErrors(const std::vector<std::string>& errors) {
    std::set<std::string> shown;
    // The same error can come from many pallets; the set lets each different text be shown once.
    for (const std::string& e : errors)
        if (shown.insert(e).second)
            ui::ShowMessageDialog(e, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

void CopyPallets(data::DataSet& from, data::MemTable& to) {
    for (from.First(); !from.Eof(); from.Next()) {
        to.Append();
        // The fields are matched by name and not by position, so the source may have other columns
        // or another order. A field the source lacks is not written. The source's cursor is left
        // at its end.
        for (int i = 0; i < to.FieldCount(); ++i) {
            data::Field& f = to.Fields(i);
            if (const data::Field* src = from.FindField(f.FieldName()))
                f.SetValue(src->AsValue());
        }
        to.Post();
    }
}

} // namespace

PackagingSources& ServerPackagingSources() {
    // Made on the first call and kept until the program ends. The object holds no data of its own,
    // and callers must not delete it.
    static ServerSources sources;
    return sources;
}

PackingListFill FillPackingList(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows,
                                PackagingSources& sources) {
    PackingListFill fill;
    PackHead head;
    ProductCard product;
    // The header has to come before the pallets in the stored rows, because each pallet uses the
    // head read up to then. Rows of other kinds are passed over.
    printing::WalkDocumentRows(rows, [&](int kind, const printing::ValueList& v, std::int64_t row) {
        if (kind == pl::kHeader)
            head = ReadPackHead(m, v.As<pl::HeaderRow>(kind, row), sources);
        else if (kind == pl::kPallet)
            AddPallet(m, v.As<pl::PalletRow>(kind, row), head, product, sources, fill);
    });
    // The cursor stands on the last row added, so it is put back to the start for the report.
    m.PallCDS.First();
    return fill;
}

const char* PackingListLayout(const std::string& packKind) {
    // The kind must match exactly. 1505 gives frxPackingList; 1525, and also an empty kind, give
    // frxNonPMI_Packing.
    return packKind == "1124" || packKind == "1301" || packKind == "1505" ? "frxPackingList"
                                                                          : "frxNonPMI_Packing";
}

void PrintPackingListAndLabels(std::int64_t Sar1, std::int64_t Sar2, bool WithPalletLabels,
                               data::DataSet* Rows, core::DateTime Date) {
    PackagingSources& src = ServerPackagingSources();
    warehouse::TDunovartaBBC_Frm m(nullptr);
    PackingListFill fill;
    // Rows given by the caller are taken as finished pallets: they are copied as they are, no
    // header is read, no SSCC is made, and Sar1, Sar2 and Date are not used. Without them the
    // posted document is fetched and filled by FillPackingList.
    if (Rows) {
        CopyPallets(*Rows, m.PallCDS);
        m.PallCDS.First();
        if (!m.PallCDS.IsEmpty())
            fill.PackKind = core::Trim(m.PallCDS.FieldByName("PackType").AsString());
    } else {
        std::unique_ptr<data::MemTable> rows;
        if (FetchRows(615, Sar1, Sar2, Date, rows) < 1 || !rows)
            ui::ShowPlainMessage(kNoData);
        else
            fill = FillPackingList(m, *rows, src);
    }
    // The errors are shown before any report. A single one holds back the frxPalet labels of the
    // whole list, while the packing list itself is still shown.
    ShowCodeErrors(fill.CodeErrors);
    const std::string name1452 = CardText(src, "Klienty", "Text_Text", "1078");
    SetOn(m, kPackingLayouts, "Name_1452", name1452);
    // A pallet whose SSCC could not be made gets no label.
    if (WithPalletLabels && fill.CodeErrors.empty())
        m.ShowReport("frxPalet");
    const char* layout = PackingListLayout(fill.PackKind);
    if (std::string(layout) == "frxNonPMI_Packing")
        m.Layout(layout).SetVariable("RowNum", "0");
    m.ShowReport(layout);
}

void FillPackingOrder(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows,
                      const std::string& author) {
    // Both tables are emptied first, so the form can be filled again without the rows of an
    // earlier order.
    m.PallCDS.EmptyDataSet();
    m.MatLB_CDS.EmptyDataSet();
    report::LoadedLayout& l = m.Layout("frxPackOreder");
    l.SetVariable("Creator", author);
    printing::WalkDocumentRows(rows, [&](int kind, const printing::ValueList& v, std::int64_t row) {
        if (kind == po::kHeader) {
            const auto h = v.As<po::HeaderRow>(kind, row);
            l.SetVariable("OrderNum", h.NDoc());
            l.SetVariable("OrderDate", h.SchData());
        } else if (kind == po::kLine) {
            const auto r = v.As<po::LineRow>(kind, row);
            data::MemTable& t = m.PallCDS;
            t.Append();
            t.FieldByName("PID").SetAsInteger(t.RecordCount() + 1);
            // The layout reads the pallet table, so the order's values are put into fields with
            // other names: Vendor holds the customer's code, Receiver its name, Kol the BBCount
            // and Neto the largest pallet. Renaming or swapping them here would change the printed
            // columns.
            t.FieldByName("Vendor").SetAsString(r.CustID());
            t.FieldByName("Receiver").SetAsString(r.CustName());
            t.FieldByName("PMIOrder").SetAsString(r.ZNum());
            SetDate(t.FieldByName("PDate"), r.ZDate());
            t.FieldByName("MatID").SetAsString(r.MatID());
            t.FieldByName("MatName").SetAsString(r.MatName());
            t.FieldByName("Kol").SetAsFloat(Number(r.BBCountText()));
            t.FieldByName("Neto").SetAsFloat(Number(r.PaletMaxText()));
            t.FieldByName("PaletsCount").SetAsInteger(Whole(r.PaletCountText(), 0));
            t.FieldByName("PMICode").SetAsString(r.PackID());
            t.FieldByName("CallOff").SetAsString(r.RecID());
            t.Post();
            // Each line overwrites PalCount, so after the walk it holds the count of the last
            // line. An unreadable count gives 1 here but 0 in PaletsCount.
            m.PalCount = static_cast<int>(Whole(r.PaletCountText(), 1));
        } else if (kind == po::kMaterial) {
            const auto r = v.As<po::MaterialRow>(kind, row);
            // The materials go to a table of their own, again in borrowed fields: MatThickness
            // holds the quantity and DostPart the unit.
            m.MatLB_CDS.Append();
            m.MatLB_CDS.FieldByName("MatID").SetAsString(r.MatID());
            m.MatLB_CDS.FieldByName("MatName").SetAsString(r.MatName());
            m.MatLB_CDS.FieldByName("MatThickness").SetAsString(r.KolText());
            m.MatLB_CDS.FieldByName("DostPart").SetAsString(r.Mrka());
            m.MatLB_CDS.Post();
        }
    });
    m.PallCDS.First();
    m.MatLB_CDS.First();
}

void PrintPackingOrder(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date) {
    std::unique_ptr<data::MemTable> rows;
    const int author = FetchRows(346, Sar1, Sar2, Date, rows);
    // An author below 1 means that no document was read. This print then ends without a message,
    // unlike PrintMaterialLabels.
    if (author < 1 || !rows)
        return;
    warehouse::TDunovartaBBC_Frm m(nullptr);
    FillPackingOrder(m, *rows, AuthorName(ServerPackagingSources(), author));
    m.ShowReport("frxPackOreder");
}

void FillQualityMarks(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows, int authorNo,
                      const std::string& author, PackagingSources& sources) {
    m.CDS_BC.EmptyDataSet();
    report::LoadedLayout& l = m.Layout("frxQualityMark");
    l.SetVariable("UserID", std::to_string(authorNo));
    l.SetVariable("UserName", author);
    printing::WalkDocumentRows(rows, [&](int kind, const printing::ValueList& v, std::int64_t row) {
        if (kind == qm::kHeader) {
            const auto h = v.As<qm::HeaderRow>(kind, row);
            l.SetVariable("DocDate", h.DataDoc());
            l.SetVariable("DocNum", h.NDoc());
            // A header without an action word is printed with the type 1212.
            l.SetVariable("DocType", h.HasValue(qm::HeaderRow::Field::ActionWord)
                                         ? h.ActionWord()
                                         : std::string("1212"));
        } else if (kind == qm::kReel) {
            const auto r = v.As<qm::ReelRow>(kind, row);
            // The name stored in the row is used first; the catalogue is asked only when it is
            // blank.
            std::string name = r.MatName();
            if (core::Trim(name).empty())
                name = CardText(sources, "Mat", "Text_Text", r.MatID());
            m.CDS_BC.Append();
            m.CDS_BC.FieldByName("PMICode").SetAsString(r.RNom());
            // The reel's material code travels in RURedu and its quantity, as text, in Direction,
            // since those are the fields this table offers.
            m.CDS_BC.FieldByName("RURedu").SetAsString(r.MatID());
            m.CDS_BC.FieldByName("MatName").SetAsString(name);
            m.CDS_BC.FieldByName("Direction").SetAsString(r.KolText());
            m.CDS_BC.Post();
        }
    });
    m.CDS_BC.First();
}

void PrintQualityMarkDocument(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date) {
    std::unique_ptr<data::MemTable> rows;
    const int author = FetchRows(3063, Sar1, Sar2, Date, rows);
    if (author < 1 || !rows)
        return;
    PackagingSources& src = ServerPackagingSources();
    warehouse::TDunovartaBBC_Frm m(nullptr);
    FillQualityMarks(m, *rows, author, AuthorName(src, author), src);
    m.ShowReport("frxQualityMark");
}

void FillMaterialLabels(warehouse::TDunovartaBBC_Frm& m, data::DataSet& rows,
                        const std::string& author, PackagingSources& sources) {
    m.MatLB_CDS.EmptyDataSet();
    report::LoadedLayout& l = m.Layout("frxQualityCheck");
    l.SetVariable("PUser", author);
    printing::WalkDocumentRows(rows, [&](int kind, const printing::ValueList& v, std::int64_t row) {
        if (kind == qc::kHeader) {
            const auto h = v.As<qc::HeaderRow>(kind, row);
            l.SetVariable("PNom", h.NDoc());
            l.SetVariable("PDate", h.DataSch());
            l.SetVariable("PSklad",
                          h.Sklad() + " - " + CardText(sources, "Skld", "Text_Text", h.Sklad()));
        } else if (kind == qc::kChange || kind == qc::kScrap) {
            const auto r = v.As<qc::LineRow>(kind, row);
            // One lookup brings two values: item 0 is the material's name, item 1 the code of its
            // first unit, which is turned into the unit's short text below.
            const auto card = sources.Card("Mat", "Text_Text,FirstMr", r.MatID());
            data::MemTable& t = m.MatLB_CDS;
            t.Append();
            t.FieldByName("BrPisti").SetAsInteger(static_cast<int>(Whole(r.RNum(), 0)));
            // Borrowed fields again: PacksNum holds the warehouse, Step the quantity, MatLength
            // and MatThickness the old and new state, Barcode the note and MatWeight the unit.
            // Changed and scrapped lines share this one table in the order they were stored.
            t.FieldByName("PacksNum").SetAsString(r.Sklad());
            t.FieldByName("MatID").SetAsString(r.MatID());
            t.FieldByName("Step").SetAsFloat(Number(r.KolText()));
            t.FieldByName("DostID").SetAsString(r.DostId());
            t.FieldByName("DostPart").SetAsString(r.DostPart());
            t.FieldByName("MatLength").SetAsString(r.DefState());
            t.FieldByName("MatThickness").SetAsString(r.NewState());
            t.FieldByName("Barcode").SetAsString(r.Note());
            t.FieldByName("MatName").SetAsString(Item(card, 0));
            t.FieldByName("MatWeight")
                .SetAsString(CardText(sources, "Mrka", "TextS_Text", Item(card, 1)));
            t.Post();
        }
    });
    m.MatLB_CDS.First();
}

void PrintMaterialLabels(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date) {
    std::unique_ptr<data::MemTable> rows;
    const int author = FetchRows(317, Sar1, Sar2, Date, rows);
    // Nothing has been created yet when the document is not found, so the message is the only
    // effect.
    if (author < 1 || !rows) {
        ui::ShowPlainMessage("Документът не е намерен в SYS_VR!!!");
        return;
    }
    PackagingSources& src = ServerPackagingSources();
    warehouse::TDunovartaBBC_Frm m(nullptr);
    FillMaterialLabels(m, *rows, std::to_string(author) + " - " + AuthorName(src, author), src);
    m.ShowReport("frxQualityCheck");
}

namespace {

// The packing list of that number as the invoice names it, printed without pallet labels.
void PrintAttachedPackingList(const std::string& number) {
    // The card gives the key of the posted document: its date and the two numbers. An unknown
    // number prints nothing and shows no message.
    const auto row = ServerPackagingSources().Card("F_PackList", "DData,Sar1,Sar2", number);
    if (row.empty())
        return;
    core::DateTime date;
    // The date is tried first in the usual date form and then as ISO text. It matters because
    // FetchRows takes the year and month from it.
    if (const auto d = core::TryStrToDate(core::Trim(row[0])))
        date = *d;
    else if (const auto iso = core::FromIso(core::Trim(row[0])))
        date = *iso;
    // Without a Rows argument the list is read from the posted document, and the false keeps the
    // pallet labels out.
    PrintPackingListAndLabels(Whole(Item(row, 1), 0), Whole(Item(row, 2), 0), false, nullptr, date);
}

} // namespace

void InstallPackagingPrints() {
    using documents::PostedDocument;
    // The other modules reach these prints only through the slots set here, so this has to run
    // before the first print is asked for. The lambdas capture nothing and take all they need from
    // the posted document.
    printing::SetPackagingPrints(
        {.PackingList =
             [](const PostedDocument& d) {
                 PrintPackingListAndLabels(d.Sar1, d.Sar2, true, nullptr, d.Date);
             },
         .PackingOrder = [](const PostedDocument& d) { PrintPackingOrder(d.Sar1, d.Sar2, d.Date); },
         .QualityMarks =
             [](const PostedDocument& d) { PrintQualityMarkDocument(d.Sar1, d.Sar2, d.Date); },
         .MaterialLabels =
             [](const PostedDocument& d) { PrintMaterialLabels(d.Sar1, d.Sar2, d.Date); }});
    documents::Services().PrintPackingListAndLabels = &PrintAttachedPackingList;
    printing::SetInvoiceTextExport(&ExportInvoiceToTextFile);
}

} // namespace custom
