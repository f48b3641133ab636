// The transfer prints from the posted rows.
#include "printing/TransferPrints.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/CustomerPrintSlots.h"
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReceipt.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TemplatePrints.h"
#include "printing/TransferLayouts.h"
#include "printing/WarehouseLayouts.h"
#include "warehouse/posting/TransferRowViews.h"

namespace printing {

namespace {

namespace transfer_rows = warehouse::transfer_rows;

// The static is created on first use, so hooks can be set at any point of start-up without
// depending on the order in which globals are constructed.
TransferPrintHooks& TransferHooks() {
    static TransferPrintHooks hooks;
    return hooks;
}

void TrText(data::DataSet& ds, const char* field, const std::string& value) {
    // A field the table lacks is skipped silently. The head of the transfer may take a borrowed
    // structure, so its fields are not fixed here.
    if (data::Field* f = ds.FindField(field))
        f->SetAsString(value);
}
// A date line into a date field, or as text into a text field.
void TrDate(data::DataSet& ds, const char* field, const std::string& text) {
    data::Field* f = ds.FindField(field);
    if (!f)
        return;
    if (f->DataType() == data::FieldType::String) {
        f->SetAsString(text);
        return;
    }
    // Text that does not parse as a date leaves the field null, so the print shows no date instead
    // of a wrong one.
    if (const auto d = core::TryStrToDate(core::Trim(text)))
        f->SetAsDateTime(*d);
    else
        f->Clear();
}

std::string WriterName(int user) {
    // The catalogue is keyed by text, hence the conversion of the user number.
    return CatalogueName("Spotr", "SpotrNm_Text", std::to_string(user));
}

std::string TrFirmName() {
    return common::CurrentSession().FirmText("f_text");
}

// What the walk of a transfer's rows leaves for the print after it.
struct TransferValues {
    std::string Number; // the printed number
    // Only Head fills this; after a branch header it stays empty.
    std::string Transport;
    // The sum of the row values in money, with a missing value counted as 0. It becomes the amount
    // of the fiscal receipt.
    double Total = 0;
};

// Where a material row keeps the values the print reads.
struct MaterialPlaces {
    // Lets one Material method serve three row types that keep the same values in different
    // places. The two optional places are empty for row types without those quantities, and they
    // must be given or left out together, since Material tests QFull and then reads both.
    data::RowField MatNo, MatDesc, Mesure, Price, Amount, Value, IsPrice2, Price2;
    std::optional<data::RowField> QEmpty, QFull;
};
// The values are matched to the members by position. The first eight members share one type, so
// two swapped entries would still compile and print one value in the other's column.
constexpr MaterialPlaces kLinePlaces{
    transfer_rows::LineRow::Field::MatNo,    transfer_rows::LineRow::Field::MatDesc,
    transfer_rows::LineRow::Field::Mesure,   transfer_rows::LineRow::Field::Price,
    transfer_rows::LineRow::Field::Amount,   transfer_rows::LineRow::Field::Stoinost,
    transfer_rows::LineRow::Field::IsPrice2, transfer_rows::LineRow::Field::Price2,
    transfer_rows::LineRow::Field::QEmpty,   transfer_rows::LineRow::Field::QFull};
constexpr MaterialPlaces kLowValuePlaces{transfer_rows::LowValueLineRow::Field::MatNo,
                                         transfer_rows::LowValueLineRow::Field::MatDesc,
                                         transfer_rows::LowValueLineRow::Field::Mesure,
                                         transfer_rows::LowValueLineRow::Field::Price,
                                         transfer_rows::LowValueLineRow::Field::Amount,
                                         transfer_rows::LowValueLineRow::Field::Stoinost,
                                         transfer_rows::LowValueLineRow::Field::IsPrice2,
                                         transfer_rows::LowValueLineRow::Field::Price2,
                                         std::nullopt,
                                         std::nullopt};
// A branch line has no second price: its receiving levels 1 and 3 stand where the other lines
// keep the flag and the price, and are read there as such.
constexpr MaterialPlaces kBranchLinePlaces{transfer_rows::BranchLineRow::Field::MatNo,
                                           transfer_rows::BranchLineRow::Field::MatDesc,
                                           transfer_rows::BranchLineRow::Field::Mesure,
                                           transfer_rows::BranchLineRow::Field::Price,
                                           transfer_rows::BranchLineRow::Field::Amount,
                                           transfer_rows::BranchLineRow::Field::Stoinost,
                                           transfer_rows::BranchLineRow::Field::ToAN1,
                                           transfer_rows::BranchLineRow::Field::ToAN3,
                                           std::nullopt,
                                           std::nullopt};

// Turns posted rows into the head and material tables of the layout while adding up what the print
// needs afterwards. It holds references to the layout's tables and to the amount reader, so both
// must outlive it, and Values() is complete only after the last row has been passed to Row.
class TransferWriter {
public:
    TransferWriter(TFormPrintPrem& layout, bool secondMeasure, AmountLines& amounts)
        : h_(layout.DETTb), r_(layout.MATTb), secondMeasure_(secondMeasure), amounts_(amounts) {}

    // The kind decides which typed view the raw values are read through. A kind not listed here is
    // passed over without an error, so a new row kind prints nothing until it gets a case.
    void Row(int kind, const ValueList& v, std::int64_t place) {
        switch (kind) {
        case transfer_rows::kHeader:
            Head(v.As<transfer_rows::HeaderRow>(kind, place));
            break;
        case transfer_rows::kBranchHeader:
            BranchHead(v.As<transfer_rows::BranchHeaderRow>(kind, place));
            break;
        case transfer_rows::kRedLine:
        case transfer_rows::kLine:
            Material(v.As<transfer_rows::LineRow>(kind, place), kLinePlaces);
            break;
        case transfer_rows::kLowValueLine:
            Material(v.As<transfer_rows::LowValueLineRow>(kind, place), kLowValuePlaces);
            break;
        case transfer_rows::kBranchLine:
            Material(v.As<transfer_rows::BranchLineRow>(kind, place), kBranchLinePlaces);
            break;
        case transfer_rows::kText:
            // A text row becomes a material row with just a name. Its numbers stay null, so it
            // adds nothing to the total, and PrintMatrix has to carry the nulls over.
            r_.Append();
            TrText(r_, "NameMat", v.As<transfer_rows::TextRow>(kind, place).MatDesc());
            r_.Post();
            break;
        default:
            break;
        }
    }
    const TransferValues& Values() const { return values_; }

private:
    void Head(const transfer_rows::HeaderRow& h) {
        h_.Append();
        TrDate(h_, "date", h.DataDoc());
        // The number is kept aside as well as printed, because the fiscal receipt compares it with
        // the one on the entry form.
        values_.Number = h.NomDoc();
        TrText(h_, "NomDoc", values_.Number);
        TrText(h_, "PrNoSkl", h.FromSKL());
        TrText(h_, "PrMol", h.FromSKLMOLName());
        TrText(h_, "PolNoZve", h.ToSKL());
        TrText(h_, "PolMol", h.ToSKLMOLName());
        TrText(h_, "PrNameSkl", h.FromSKLName());
        TrText(h_, "PolNameZve", h.ToSKLName());
        // Without a request the field is left null and not filled with an empty text.
        if (h.HasValue(transfer_rows::HeaderRow::Field::PoZaiavki))
            TrText(h_, "PoZaiavka", h.PoZaiavki());
        h_.Post();
        values_.Transport = h.PrevozName();
    }

    void BranchHead(const transfer_rows::BranchHeaderRow& h) {
        h_.Append();
        TrDate(h_, "date", h.DataDoc());
        values_.Number = h.NomDoc();
        TrText(h_, "NomDoc", values_.Number);
        TrText(h_, "PrNoSkl", h.FromSKL());
        TrText(h_, "PrMol", h.FromSKLMOLName());
        TrText(h_, "PolNoZve", h.ToSKL());
        TrText(h_, "PolMol", h.ToSKLMOLName());
        // The branch is joined to the warehouse name, since the layout has no field of its own for
        // it: warehouse "A" of branch "2" prints as "A Клон 2".
        TrText(h_, "PrNameSkl", h.FromSKLName() + " Клон " + h.FromKlon());
        TrText(h_, "PolNameZve", h.ToSKLName() + " Клон " + h.ToKlon());
        h_.Post();
    }

    void Material(const data::RowView& g, const MaterialPlaces& at) {
        // The second price replaces the row's price when its flag is "1".
        const bool override = g.HasValue(at.IsPrice2) && g.HasValue(at.Price2) &&
                              core::Trim(g.ValueText(at.IsPrice2)) == "1";
        // Read only when the flag applies, so an unreadable second price on a row that does not
        // use it never reaches the amount reader.
        const double overridePrice = override ? amounts_.ReadOr0(g, at.Price2) : 0;
        const std::string& code = g.ValueText(at.MatNo);
        const std::string mat = CatalogueName("Mat", "Text_Text,Koef,SecondMr", code);
        const bool known = !mat.empty();
        r_.Append();
        TrText(r_, "NoMat", code);
        // The name in the catalogue wins over the one posted with the row, which is the fallback
        // when the code is not found. An article renamed since posting therefore prints under its
        // present name.
        TrText(r_, "NameMat", known ? NulPart(mat, 0) : g.ValueText(at.MatDesc));
        const std::optional<double> amount = amounts_.Read(g, at.Amount);
        SetFieldNumber(r_, "Amount", amount);
        TrText(r_, "Mesure", g.ValueText(at.Mesure));
        std::optional<double> value;
        // With the second price the value is worked out again; without it the posted value is
        // printed as it stands. For a quantity of 3 posted at price 10 and value 30, a second
        // price of 12 gives Price 12 and Value 36. A missing quantity counts as 0.
        if (override) {
            SetFieldNumber(r_, "Price", overridePrice);
            value = amount.value_or(0) * overridePrice;
        } else {
            SetFieldNumber(r_, "Price", amounts_.Read(g, at.Price));
            value = amounts_.Read(g, at.Value);
        }
        SetFieldNumber(r_, "Value", value);
        // Must come before the second measure below, which puts a quantity into the Value field.
        // The total is taken from the local value and so stays in money.
        values_.Total += value.value_or(0);
        if (secondMeasure_ && known) {
            // The factor is the second part of the catalogue text. When it is missing, unreadable
            // or 0, the row keeps its money value and gets no second measure.
            const double factor = core::ParseAmountDef(core::Trim(NulPart(mat, 1)), 0);
            if (factor != 0) {
                // From here on Value holds the quantity in the second measure: 5 pieces with a
                // factor of 2.4 give 12, then rounded up by the quantity mask.
                // PrintWarehouseTransfer changes the column captions to match.
                SetFieldNumber(r_, "Value",
                               common::RoundUpByMask(SessionMask(MaskKind::Quantity),
                                                     factor * amount.value_or(0)));
                // The third part is the code of the measure, so its printed name takes a second
                // lookup. If none is found, Res1 stays null while the converted quantity remains.
                const std::string measure = CatalogueName("Mrka", "TextS_Text", NulPart(mat, 2));
                if (!measure.empty())
                    TrText(r_, "Res1", measure);
            }
        }
        // QFull decides for both quantities; a row that has only QEmpty prints neither.
        if (at.QFull && g.HasValue(*at.QFull)) {
            SetFieldNumber(r_, "QEmpty", amounts_.Read(g, *at.QEmpty));
            SetFieldNumber(r_, "QFull", amounts_.Read(g, *at.QFull));
        }
        r_.Post();
    }

    data::MemTable& h_;
    data::MemTable& r_;
    bool secondMeasure_;
    AmountLines& amounts_;
    TransferValues values_;
};

// The fiscal receipt of a transfer whose entry form still shows its number. Its errors are
// shown; the print of the transfer goes on.
void OfferFiscalReceipt(data::MemTable& rows, const TransferValues& v, int ned,
                        const std::string& fiscalText) {
    try {
        const auto& open = TransferHooks().OpenTransferNumber;
        // Only the plain warehouse transfer qualifies, and only when the hook that reads the entry
        // form is installed.
        if (ned != 301 || !open)
            return;
        const std::optional<std::string> number = open();
        // Both numbers are trimmed, so "15 " and "15" match. If no form is open or it shows
        // another document, no receipt is offered, which keeps a later reprint from asking for
        // one.
        if (!number || core::Trim(*number) != core::Trim(v.Number))
            return;
        // The setting is tested first, so the user is asked nothing where the receipt is switched
        // off.
        if (!Flag(1, 703, 800, 9) || !AskPrintFiscalReceipt(0, v.Total))
            return;
        // The walk left the table on its last appended row.
        rows.First();
        PrintFiscalReceipt(&rows, "", v.Number, v.Total, 0, false, ned, fiscalText, 0, "", 0);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(std::string("Касовата бележка не е отпечатана: ") + e.what(),
                              ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

// The dot-matrix form over the transfer's own head and rows.
void PrintMatrix(TFormPrintPrem& prem, std::int64_t sar1, std::int64_t sar2) {
    // The matrix form has tables of its own, so the rows are copied over from the layout the
    // writer filled. Whatever the writer decided about names, prices and values therefore holds
    // here too.
    auto m = ui::MakeForm<TPrnMatrixSklRazp_Frm>();
    m->CreateTables();
    data::MemTable& h = prem.DETTb;
    // With no head row posted, Head stays empty and the rows are still printed.
    if (h.RecordCount() > 0) {
        h.First();
        m->Head.Append();
        // The head is searched for each field because its structure may have been borrowed; one
        // that is absent stays null in the copy.
        for (const char* f : {"NomDoc", "Date", "PrNoSkl", "PrNameSkl", "PrMol", "PolNoZve",
                              "PolNameZve", "PolMol"})
            if (const data::Field* src = h.FindField(f))
                TrText(m->Head, f, src->AsString());
        m->Head.Post();
    }
    data::MemTable& r = prem.MATTb;
    for (r.First(); !r.Eof(); r.Next()) {
        m->RowTb.Append();
        for (const char* f : {"NoMat", "NameMat", "Mesure"})
            TrText(m->RowTb, f, r.FieldByName(f).AsString());
        for (const char* f : {"Amount", "Price", "Value"}) {
            // A null is passed on as null. AsFloat alone would lose the difference between a text
            // row without a quantity and a real quantity of 0.
            const data::Field& src = r.FieldByName(f);
            SetFieldNumber(m->RowTb, f,
                           src.IsNull() ? std::nullopt : std::optional<double>(src.AsFloat()));
        }
        m->RowTb.Post();
    }
    m->Firma.Append();
    TrText(m->Firma, "F_text", TrFirmName());
    TrText(m->Firma, "City", common::CurrentSession().FirmText("city"));
    m->Firma.Post();
    PrepareDocumentLayout(*m, m->QRep, nullptr, sar1, sar2, nullptr);
    // The firm's own title, if set, replaces the default one. PrintWarehouseTransfer reads the
    // same setting for the other layout.
    const std::string title = FirmSettingText(1, 705, 303, 62);
    m->DocType.SetCaption(title.empty() ? "Протокол за преместване" : title);
    // PreviewDocument would show the head and summary over no rows too, so the check for an empty
    // transfer has to be made here.
    if (m->RowTb.RecordCount() > 0)
        m->PreviewDocument();
}

} // namespace

void SetTransferPrintHooks(TransferPrintHooks hooks) {
    // Replaces the whole set, so a caller that wants to change one hook has to pass the others
    // along.
    TransferHooks() = std::move(hooks);
}
const TransferPrintHooks& GetTransferPrintHooks() {
    return TransferHooks();
}

// Fetches the posted rows, lets TransferWriter fill the layout's tables, offers the fiscal
// receipt, and then prints through either the dot-matrix form or the ordinary layout. The steps
// after the walk depend on its results, so their order matters.
void PrintWarehouseTransfer(std::int32_t Sar1, std::int32_t Sar2, bool BranchIssue,
                            core::DateTime DocDate, const std::string& FiscalText) {
    const int ned = BranchIssue ? 305 : 301;
    // The rows are looked up by year and month along with the document kind and the two numbers,
    // so a wrong date misses the document even when the numbers are right.
    const core::DateParts d = core::DecodeDate(DocDate);
    std::unique_ptr<data::MemTable> records;
    const int user =
        FetchDocumentRows({d.year, d.month, ned, Sar1, Sar2}, DocumentDateText(DocDate), records);
    // Both a user below 1 and an absent table count as not found; past this point `records` can be
    // dereferenced.
    if (user < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    // Read once and used twice: the writer fills the rows by it and the captions below follow it.
    // The two must agree, or quantities would stand under a money caption.
    const bool secondMeasure = Flag(1, 705, 301, 311);
    auto layout = ui::MakeForm<TFormPrintPrem>();
    layout->CreateTables();
    std::unique_ptr<data::MemTable> head;
    // When a structure can be borrowed, it replaces the head fields made by CreateTables.
    // Otherwise those stay in use. It has to happen before the walk, which appends to the head.
    if (BorrowStructure("SPrintIskOb", head, "")) {
        layout->DETTb.CopyStructure(*head);
        layout->DETTb.CreateDataSet();
    }
    AmountLines amounts("Складова разписка " + ArchiveLabel(Sar1, Sar2));
    TransferWriter writer(*layout, secondMeasure, amounts);
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        writer.Row(kind, v, place);
    });
    // Called after the whole walk, so that it covers the amounts of every row read.
    amounts.WarnOnce();
    const TransferValues& values = writer.Values();
    // Stands before the choice of layout, so the receipt is offered for both forms of the print.
    OfferFiscalReceipt(layout->MATTb, values, ned, FiscalText);
    // All that is still needed now lies in the layout's tables and in `values`, so the fetched
    // rows can go before the preview opens.
    records.reset();

    if (Flag(1, 705, 303, 68)) {
        // The matrix form sets its own title and firm texts, so none of the captions below apply
        // to it.
        PrintMatrix(*layout, Sar1, Sar2);
        return;
    }
    TFormPrintPrem& l = *layout;
    PrepareDocumentLayout(l, l.QuickRep1, &l.QRL_ARH, Sar1, Sar2, &l.DetailBand1);
    // The signature line shows either the name from the firm's settings or, under a changed
    // caption, the user who came with the fetched document.
    if (Flag(4, 802, 880, 819)) {
        l.F_GlavSchet.SetCaption(common::CurrentSession().FirmText("fschet_text"));
    } else {
        l.QRLabel43.SetCaption("Съставил:");
        l.F_GlavSchet.SetCaption(WriterName(user));
    }
    if (secondMeasure) {
        // The price column turns into the name of the second measure and the value column into its
        // quantity, which the writer has already put into Value.
        l.EdCena.SetExpression("MATTb.Res1");
        l.QRLabel10.SetCaption("Втора мярка");
        l.QRLabel17.SetCaption("Количество");
    }
    const std::string title = FirmSettingText(1, 705, 303, 62);
    if (!title.empty()) {
        // Automatic sizing is switched off first, so that the fixed height is kept when the
        // caption changes. QRLabel3 is hidden along with the default title.
        l.QRLabel1.SetAutoSize(false);
        l.QRLabel1.FontRef().Size = 12;
        l.QRLabel1.SetHeight(43);
        l.QRLabel1.SetCaption(title);
        l.QRLabel3.SetEnabled(false);
    }
    l.DetailBand1.FrameRef().Top = Flag(1, 705, 301, 329);
    // The setting hides prices, hence the negation. It switches off the same columns that carry
    // the second measure, so with both settings on neither prices nor second quantities appear.
    const bool prices = !Flag(1, 703, 789, 302);
    for (report::QRExpr* e : {&l.EdCena, &l.Stoinost, &l.SumStoinost})
        e->SetEnabled(prices);
    l.F_Text1.SetCaption(TrFirmName());
    l.F_text2.SetCaption(TrFirmName());
    // Empty for a branch issue, since a branch header leaves no transport.
    l.Prevoz.SetCaption(values.Transport);
    PreviewUnderTitle(l, l.QuickRep1, "Складова разписка");
}

void PrintCodeToCodeTransfer(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2,
                             const std::string& DocDate) {
    std::unique_ptr<data::MemTable> records;
    // Here the caller gives year, month and date text separately, where the warehouse transfer
    // derives them all from one date.
    const int user = FetchDocumentRows({Godina, Mesec, 304, Sar1, Sar2}, DocDate, records);
    if (user < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TPremCodePfm>();
    data::MemTable& r = layout->PrnCDS;
    AmountLines amounts("Протокол " + ArchiveLabel(Sar1, Sar2));
    std::string number, date;
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        // Every row is read as the same type, with no choice by kind. Each one holds both sides of
        // the move, the code it leaves and the code it goes to, so one printed row shows the two
        // together.
        const auto c = v.As<transfer_rows::CodeToCodeRow>(kind, place);
        r.Append();
        TrText(r, "OtSklad", c.OtSklad());
        TrText(r, "OtKod", c.OtMat());
        TrText(r, "OtName", c.OtMatName());
        TrText(r, "KumSklad", c.KumSklad());
        TrText(r, "KumKod", c.KumMat());
        TrText(r, "KumName", c.KumMatName());
        SetFieldNumber(r, "OtKol", amounts.Read(c, transfer_rows::CodeToCodeRow::Field::OtKol));
        SetFieldNumber(r, "KumKol", amounts.Read(c, transfer_rows::CodeToCodeRow::Field::KumKol));
        SetFieldNumber(r, "Suma", amounts.Read(c, transfer_rows::CodeToCodeRow::Field::Suma));
        r.Post();
        // Number and date are repeated on the rows, and those of the last row stand. Over no rows
        // both stay empty and the label shows just "№".
        number = c.NumDoc();
        date = c.DataSch();
    });
    records.reset();
    amounts.WarnOnce();
    PrepareDocumentLayout(*layout, layout->QuickRep1, &layout->ARHLabel, Sar1, Sar2, nullptr);
    layout->NumLabel.SetCaption("№" + number);
    layout->dataLabel.SetCaption(date);
    layout->UserName.SetCaption(WriterName(user));
    layout->PreviewDocument();
}

bool TransferIsWeighbridgeNote(const documents::PostedDocument& doc) {
    // The table is searched by both numbers and the date in ISO form. These are the document's
    // full numbers, while the prints take the values of Sar1Low and Sar2Low. Any DocType other
    // than "1" means an ordinary transfer.
    return LookUpFields(
               "Select * from PREM_SKL Where (Sar1 = :Sar1) And (Sar2 = :Sar2) And (Data = :Data)",
               {{"Sar1", data::Value(doc.Sar1)},
                {"Sar2", data::Value(doc.Sar2)},
                {"Data", data::Value(core::ToIsoDate(doc.Date))}},
               "DocType") == "1";
}

void InstallTransferPrints() {
    using documents::PostedDocument;
    // One document kind covers two papers, so the choice is made at each print by looking the
    // document up. The document number is passed as the fiscal text.
    documents::RegisterDocumentKind(
        {.Ned = 301, .Name = "прехвърляне между складове", .Print = [](const PostedDocument& d) {
             if (TransferIsWeighbridgeNote(d))
                 PrintWeighbridgeNote(301, d.Date, d.Sar1, d.Sar2);
             else
                 PrintWarehouseTransfer(d.Sar1Low(), d.Sar2Low(), false, d.Date, d.Number);
         }});
    documents::RegisterDocumentKind(
        {.Ned = 304, .Name = "прехвърляне от код в код", .Print = [](const PostedDocument& d) {
             PrintCodeToCodeTransfer(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), d.DateText);
         }});
    // The same print as for 301 with the branch flag set. No fiscal text is needed, because
    // OfferFiscalReceipt turns away any kind but 301.
    documents::RegisterDocumentKind(
        {.Ned = 305, .Name = "прехвърляне между складове", .Print = [](const PostedDocument& d) {
             PrintWarehouseTransfer(d.Sar1Low(), d.Sar2Low(), true, d.Date, std::string());
         }});
    // The loading order and the waybill print through the furniture maker's installed print;
    // without a number nothing is printed.
    for (const int ned : {701, 3064})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Name = "нареждане за товарене", .Print = [](const PostedDocument& d) {
                 if (d.Number.empty())
                     return;
                 // The installed print is asked for at the moment of printing and not at
                 // registration, so it may be installed after this function has run. Without one
                 // the user gets a message.
                 if (const auto& print = InstalledLoadingOrderPrint())
                     print(d.Ned, d.Number);
                 else
                     SayPrintNotAvailable(d.Ned);
             }});
}

} // namespace printing
