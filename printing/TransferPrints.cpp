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
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReceipt.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TemplatePrints.h"
#include "printing/TransferLayouts.h"
#include "printing/WarehouseLayouts.h"

namespace printing {

namespace {

TransferPrintHooks& TransferHooks() {
    static TransferPrintHooks hooks;
    return hooks;
}

void TrText(data::DataSet& ds, const char* field, const std::string& value) {
    if (data::Field* f = ds.FindField(field))
        f->SetAsString(value);
}
void TrNumber(data::DataSet& ds, const char* field, std::optional<double> v) {
    data::Field* f = ds.FindField(field);
    if (!f)
        return;
    if (v)
        f->SetAsFloat(*v);
    else
        f->Clear();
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
    if (const auto d = core::TryStrToDate(core::Trim(text)))
        f->SetAsDateTime(*d);
    else
        f->Clear();
}

std::string WriterName(int user) {
    return CatalogueName("Spotr", "SpotrNm_Text", std::to_string(user));
}

std::string TrFirmName() {
    return common::CurrentSession().FirmText("f_text");
}

// What the walk of a transfer's rows leaves for the print after it.
struct TransferValues {
    std::string Number; // the printed number
    std::string Transport;
    double Total = 0;
};

class TransferWriter {
public:
    TransferWriter(TFormPrintPrem& layout, bool secondMeasure, AmountLines& amounts)
        : h_(layout.DETTb), r_(layout.MATTb), secondMeasure_(secondMeasure), amounts_(amounts) {}

    void Row(int kind, const ValueList& v, std::int64_t place) {
        switch (kind) {
        case 3011:
        case 3051:
            Head(kind == 3051, v);
            break;
        case 3012:
        case 3014:
        case 3015:
        case 3052:
            Material(v, place);
            break;
        case 3013:
            r_.Append();
            TrText(r_, "NameMat", v.LineOr(0));
            r_.Post();
            break;
        default:
            break;
        }
    }
    const TransferValues& Values() const { return values_; }

private:
    void Head(bool branch, const ValueList& v) {
        h_.Append();
        TrDate(h_, "date", v.LineOr(2));
        values_.Number = v.LineOr(1);
        TrText(h_, "NomDoc", values_.Number);
        TrText(h_, "PrNoSkl", v.LineOr(3));
        TrText(h_, "PrMol", v.LineOr(8));
        TrText(h_, "PolNoZve", v.LineOr(5));
        TrText(h_, "PolMol", v.LineOr(10));
        if (branch) {
            TrText(h_, "PrNameSkl", v.LineOr(4) + " Клон " + v.LineOr(11));
            TrText(h_, "PolNameZve", v.LineOr(6) + " Клон " + v.LineOr(13));
        } else {
            TrText(h_, "PrNameSkl", v.LineOr(4));
            TrText(h_, "PolNameZve", v.LineOr(6));
            if (v.Count() > 21)
                TrText(h_, "PoZaiavka", v.Line(21));
        }
        h_.Post();
        if (!branch)
            values_.Transport = v.LineOr(12);
    }

    void Material(const ValueList& v, std::int64_t place) {
        // The second price replaces the row's price when its flag (line 13) is "1".
        const bool override = v.Has(13) && v.Has(15) && core::Trim(v.Line(13)) == "1";
        const double overridePrice = override ? amounts_.ReadOr0(v, 15, place) : 0;
        const std::string code = v.LineOr(0);
        const std::string mat = CatalogueName("Mat", "Text_Text,Koef,SecondMr", code);
        const bool known = !mat.empty();
        r_.Append();
        TrText(r_, "NoMat", code);
        TrText(r_, "NameMat", known ? NulPart(mat, 0) : v.LineOr(1));
        const std::optional<double> amount = amounts_.Read(v, 4, place);
        TrNumber(r_, "Amount", amount);
        TrText(r_, "Mesure", v.LineOr(2));
        std::optional<double> value;
        if (override) {
            TrNumber(r_, "Price", overridePrice);
            value = amount.value_or(0) * overridePrice;
        } else {
            TrNumber(r_, "Price", amounts_.Read(v, 3, place));
            value = amounts_.Read(v, 5, place);
        }
        TrNumber(r_, "Value", value);
        values_.Total += value.value_or(0);
        if (secondMeasure_ && known) {
            const double factor = core::ParseAmountDef(core::Trim(NulPart(mat, 1)), 0);
            if (factor != 0) {
                TrNumber(r_, "Value",
                         common::RoundUpByMask(SessionMask(MaskKind::Quantity),
                                               factor * amount.value_or(0)));
                const std::string measure = CatalogueName("Mrka", "TextS_Text", NulPart(mat, 2));
                if (!measure.empty())
                    TrText(r_, "Res1", measure);
            }
        }
        if (v.Count() > 29) {
            TrNumber(r_, "QEmpty", amounts_.Read(v, 28, place));
            TrNumber(r_, "QFull", amounts_.Read(v, 29, place));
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
        if (ned != 301 || !open)
            return;
        const std::optional<std::string> number = open();
        if (!number || core::Trim(*number) != core::Trim(v.Number))
            return;
        if (!Flag(1, 703, 800, 9) || !AskPrintFiscalReceipt(0, v.Total))
            return;
        rows.First();
        PrintFiscalReceipt(&rows, "", v.Number, v.Total, 0, false, ned, fiscalText, 0, "", 0);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(std::string("Касовата бележка не е отпечатана: ") + e.what(),
                              ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

// The dot-matrix form over the transfer's own head and rows.
void PrintMatrix(TFormPrintPrem& prem, std::int64_t sar1, std::int64_t sar2) {
    auto m = ui::MakeForm<TPrnMatrixSklRazp_Frm>();
    m->CreateTables();
    data::MemTable& h = prem.DETTb;
    if (h.RecordCount() > 0) {
        h.First();
        m->Head.Append();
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
            const data::Field& src = r.FieldByName(f);
            TrNumber(m->RowTb, f,
                     src.IsNull() ? std::nullopt : std::optional<double>(src.AsFloat()));
        }
        m->RowTb.Post();
    }
    m->Firma.Append();
    TrText(m->Firma, "F_text", TrFirmName());
    TrText(m->Firma, "City", common::CurrentSession().FirmText("city"));
    m->Firma.Post();
    PrepareDocumentLayout(*m, m->QRep, nullptr, sar1, sar2, nullptr);
    const std::string title = FirmSettingText(1, 705, 303, 62);
    m->DocType.SetCaption(title.empty() ? "Протокол за преместване" : title);
    if (m->RowTb.RecordCount() > 0)
        m->PreviewDocument();
}

} // namespace

void SetTransferPrintHooks(TransferPrintHooks hooks) {
    TransferHooks() = std::move(hooks);
}
const TransferPrintHooks& GetTransferPrintHooks() {
    return TransferHooks();
}

void PrintWarehouseTransfer(std::int32_t Sar1, std::int32_t Sar2, bool BranchIssue,
                            core::DateTime DocDate, const std::string& FiscalText) {
    const int ned = BranchIssue ? 305 : 301;
    const core::DateParts d = core::DecodeDate(DocDate);
    std::unique_ptr<data::MemTable> records;
    const int user =
        FetchDocumentRows({d.year, d.month, ned, Sar1, Sar2}, DocumentDateText(DocDate), records);
    if (user < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    const bool secondMeasure = Flag(1, 705, 301, 311);
    auto layout = ui::MakeForm<TFormPrintPrem>();
    layout->CreateTables();
    std::unique_ptr<data::MemTable> head;
    if (BorrowStructure("SPrintIskOb", head, "")) {
        layout->DETTb.CopyStructure(*head);
        layout->DETTb.CreateDataSet();
    }
    AmountLines amounts("Складова разписка " + ArchiveLabel(Sar1, Sar2));
    TransferWriter writer(*layout, secondMeasure, amounts);
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        writer.Row(kind, v, place);
    });
    amounts.WarnOnce();
    const TransferValues& values = writer.Values();
    OfferFiscalReceipt(layout->MATTb, values, ned, FiscalText);
    records.reset();

    if (Flag(1, 705, 303, 68)) {
        PrintMatrix(*layout, Sar1, Sar2);
        return;
    }
    TFormPrintPrem& l = *layout;
    PrepareDocumentLayout(l, l.QuickRep1, &l.QRL_ARH, Sar1, Sar2, &l.DetailBand1);
    if (Flag(4, 802, 880, 819)) {
        l.F_GlavSchet.SetCaption(common::CurrentSession().FirmText("fschet_text"));
    } else {
        l.QRLabel43.SetCaption("Съставил:");
        l.F_GlavSchet.SetCaption(WriterName(user));
    }
    if (secondMeasure) {
        l.EdCena.SetExpression("MATTb.Res1");
        l.QRLabel10.SetCaption("Втора мярка");
        l.QRLabel17.SetCaption("Количество");
    }
    const std::string title = FirmSettingText(1, 705, 303, 62);
    if (!title.empty()) {
        l.QRLabel1.SetAutoSize(false);
        l.QRLabel1.FontRef().Size = 12;
        l.QRLabel1.SetHeight(43);
        l.QRLabel1.SetCaption(title);
        l.QRLabel3.SetEnabled(false);
    }
    l.DetailBand1.FrameRef().Top = Flag(1, 705, 301, 329);
    const bool prices = !Flag(1, 703, 789, 302);
    for (report::QRExpr* e : {&l.EdCena, &l.Stoinost, &l.SumStoinost})
        e->SetEnabled(prices);
    l.F_Text1.SetCaption(TrFirmName());
    l.F_text2.SetCaption(TrFirmName());
    l.Prevoz.SetCaption(values.Transport);
    PreviewUnderTitle(l, l.QuickRep1, "Складова разписка");
}

void PrintCodeToCodeTransfer(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2,
                             const std::string& DocDate) {
    std::unique_ptr<data::MemTable> records;
    const int user = FetchDocumentRows({Godina, Mesec, 304, Sar1, Sar2}, DocDate, records);
    if (user < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TPremCodePfm>();
    data::MemTable& r = layout->PrnCDS;
    AmountLines amounts("Протокол " + ArchiveLabel(Sar1, Sar2));
    std::string number, date;
    WalkDocumentRows(*records, [&](int, const ValueList& v, std::int64_t place) {
        r.Append();
        TrText(r, "OtSklad", v.LineOr(3));
        TrText(r, "OtKod", v.LineOr(5));
        TrText(r, "OtName", v.LineOr(6));
        TrText(r, "KumSklad", v.LineOr(26));
        TrText(r, "KumKod", v.LineOr(7));
        TrText(r, "KumName", v.LineOr(8));
        TrNumber(r, "OtKol", amounts.Read(v, 9, place));
        TrNumber(r, "KumKol", amounts.Read(v, 25, place));
        TrNumber(r, "Suma", amounts.Read(v, 10, place));
        r.Post();
        number = v.LineOr(1);
        date = v.LineOr(0);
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
    return LookUpFields(
               "Select * from PREM_SKL Where (Sar1 = :Sar1) And (Sar2 = :Sar2) And (Data = :Data)",
               {{"Sar1", data::Value(doc.Sar1)},
                {"Sar2", data::Value(doc.Sar2)},
                {"Data", data::Value(core::ToIsoDate(doc.Date))}},
               "DocType") == "1";
}

void InstallTransferPrints() {
    using documents::PostedDocument;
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
    documents::RegisterDocumentKind(
        {.Ned = 305, .Name = "прехвърляне между складове", .Print = [](const PostedDocument& d) {
             PrintWarehouseTransfer(d.Sar1Low(), d.Sar2Low(), true, d.Date, std::string());
         }});
    // The loading order is not built yet; without a number nothing is printed.
    for (const int ned : {701, 3064})
        documents::RegisterDocumentKind(
            {.Ned = ned, .Name = "нареждане за товарене", .Print = [](const PostedDocument& d) {
                 if (!d.Number.empty())
                     SayPrintNotAvailable(d.Ned);
             }});
}

} // namespace printing
