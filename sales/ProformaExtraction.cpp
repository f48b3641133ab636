// Extraction of the proforma window's documents.
#include "sales/ProformaExtraction.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/KartLookup.h"
#include "documents/ExtractedDocuments.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {

namespace prows = proforma_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace proforma_extraction {
namespace {

double Number(const std::string& text) {
    const double v = core::ParseAmountDef(core::Trim(text), 0);
    return std::isfinite(v) && v != core::kNotANumber ? v : 0;
}

bool Flag(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    return t == "1" || t == "TRUE" || t == "T";
}

// The line fields that take a row value as text or as a number.
struct FieldAt {
    data::RowField Value;
    const char* Field;
};

void Put(data::DataSet& lines, const data::RowView& r, const FieldAt& f, bool number) {
    data::Field* field = lines.FindField(f.Field);
    if (field == nullptr)
        return;
    const std::string& v = r.ValueText(f.Value);
    if (number || data::IsNumericFieldType(field->DataType()))
        field->SetAsFloat(Number(v));
    else
        field->SetAsString(v);
}

// Values 1-25 of the goods, consignment and excise rows.
void PutGoodsStart(data::DataSet& lines, const prows::GoodsRow& r) {
    using G = prows::GoodsRow::Field;
    const FieldAt texts[] = {{G::Skld, "Skld"},
                             {G::Mat_Usl, "Mat_Usl"},
                             {G::NoPart, "NoPart"},
                             {G::Mrka1, "mrka1"},
                             {G::Mrka2, "mrka2"},
                             {G::Smetka, "Smetka"},
                             {G::An1, "An1"},
                             {G::An2, "An2"},
                             {G::An3, "An3"},
                             {G::An4, "An4"},
                             {G::An5, "An5"},
                             {G::MSmetka, "MSmetka"},
                             {G::Smetka_Pr, "Smetka_Pr"},
                             {G::An1_Pr, "An1_Pr"},
                             {G::An2_Pr, "An2_Pr"},
                             {G::An3_Pr, "An3_Pr"},
                             {G::An4_Pr, "An4_Pr"},
                             {G::An5_Pr, "An5_Pr"},
                             {G::MSmetka_Pr, "MSmetka_Pr"}};
    for (const auto& f : texts)
        Put(lines, r, f, false);
    const FieldAt numbers[] = {{G::Kol1, "Kol1"}, {G::Kol2, "Kol2"}, {G::EdCena, "EdCena"},
                               {G::Suma, "Suma"}, {G::DDS, "DDS"},   {G::CenaSch, "CenaSch"}};
    for (const auto& f : numbers)
        Put(lines, r, f, true);
    lines.FieldByName("SumaDDS").SetAsFloat(Number(r.SumaText()) + Number(r.DDSText()));
}

void PutGoods(data::DataSet& lines, const prows::GoodsRow& r) {
    using G = prows::GoodsRow::Field;
    PutGoodsStart(lines, r);
    lines.FieldByName("SecMqrkaFlag").SetAsString(Flag(r.SecMqrkaFlagText()) ? "True" : "");
    const FieldAt texts[] = {{G::Koef, "Koef"},
                             {G::OtsGrp, "OtsGrp"},
                             {G::OtsSumPrc, "OtsSumPrc"},
                             {G::OtsStoinost, "OtsStoinost"},
                             {G::ConsiFL, "ConsiFL"},
                             {G::D5, "D5"},
                             {G::Wath, "Wath"},
                             {G::NZ, "NZ"},
                             {G::ZGod, "ZGod"},
                             {G::ZMes, "ZMes"},
                             {G::IntraReg, "IntraReg"},
                             {G::IntraStatPrc, "IntraStatPrc"},
                             {G::IntraStojn, "IntraStojn"},
                             {G::IntraCode, "IntraCode"},
                             {G::DanOsnova, "DanOsnova"},
                             {G::DDSPrc, "DDSPrc"},
                             {G::DDSOsnovanie, "DDSOsnovanie"},
                             {G::DDSFull, "DDSFull"},
                             {G::D3, "D3"},
                             {G::D4, "D4"}};
    for (const auto& f : texts)
        Put(lines, r, f, false);
    if (r.TipRec() == prows::kGoodsExcise) {
        Put(lines, r, {G::PE_DE, "PE_DE"}, true);
        Put(lines, r, {G::DE, "DE"}, true);
    }
}

void PutService(data::DataSet& lines, const prows::ServiceRow& r) {
    using S = prows::ServiceRow::Field;
    const FieldAt texts[] = {{S::Mat_Usl, "Mat_Usl"}, {S::Mrka1, "mrka1"},
                             {S::Mrka2, "mrka2"},     {S::Smetka, "Smetka"},
                             {S::An1, "An1"},         {S::An2, "An2"},
                             {S::An3, "An3"},         {S::An4, "An4"},
                             {S::An5, "An5"},         {S::MSmetka, "MSmetka"},
                             {S::RS, "RS"},           {S::DanOsnova, "DanOsnova"},
                             {S::DDSPrc, "DDSPrc"},   {S::DDSOsnovanie, "DDSOsnovanie"},
                             {S::DDSFull, "DDSFull"}};
    for (const auto& f : texts)
        Put(lines, r, f, false);
    const FieldAt numbers[] = {{S::Kol1, "Kol1"},
                               {S::Kol2, "Kol2"},
                               {S::EdCena, "EdCena"},
                               {S::Suma, "Suma"},
                               {S::DDS, "DDS"}};
    for (const auto& f : numbers)
        Put(lines, r, f, true);
    lines.FieldByName("SumaDDS").SetAsFloat(Number(r.SumaText()) + Number(r.DDSText()));
    lines.FieldByName("Wath").SetAsInteger(300);
}

void PutConsignment(data::DataSet& lines, const prows::ConsignmentRow& r) {
    using C = prows::ConsignmentRow::Field;
    PutGoodsStart(lines, prows::GoodsRow(r.TipRec(), r.RowNo(), r.Values()));
    lines.FieldByName("SecMqrkaFlag").SetAsString(Flag(r.SecMqrkaFlagText()) ? "True" : "");
    const FieldAt texts[] = {{C::Koef, "Koef"},     {C::CStSm, "CStSm"},
                             {C::CKlSm, "CKlSm"},   {C::Cd1, "D1"},
                             {C::Cd2, "D2"},        {C::Cd3, "D3"},
                             {C::Cd4, "D4"},        {C::Cd5, "D5"},
                             {C::MSSm, "MSSm"},     {C::ConsiVid, "ConsiVid"},
                             {C::OtDost, "OtDost"}, {C::Protocol, "Protocol"}};
    for (const auto& f : texts)
        Put(lines, r, f, false);
}

void PutLine(data::DataSet& lines, const ledger::DocumentRow& r) {
    lines.Append();
    lines.FieldByName("Sign").SetAsInteger(r.TipRec);
    if (prows::GoodsRow::IsKind(r.TipRec)) {
        PutGoods(lines, prows::GoodsRow(r));
    } else if (r.TipRec == prows::kService) {
        PutService(lines, prows::ServiceRow(r));
    } else if (r.TipRec == prows::kText) {
        lines.FieldByName("Text").SetAsString(prows::TextRow(r).Text());
        lines.FieldByName("Wath").SetAsInteger(400);
    } else if (r.TipRec == prows::kConsignment) {
        PutConsignment(lines, prows::ConsignmentRow(r));
    } else if (r.TipRec == prows::kExcise) {
        PutGoodsStart(lines, prows::GoodsRow(r));
        Put(lines, prows::ExciseRow(r), {prows::ExciseRow::Field::Akciz, "Akciz"}, true);
    }
    lines.Post();
}

bool IsLine(std::int64_t tipRec) {
    return tipRec != prows::kHeader && tipRec != prows::kClosing && tipRec != prows::kCash;
}

void FillHeader(TProforma& f, const prows::HeaderRow& h) {
    using H = prows::HeaderRow::Field;
    const std::pair<ui::Edit*, data::RowField> edits[] = {
        {&f.SchDate, H::SchDate},     {&f.Sdel, H::Sdel},           {&f.WidDoc, H::WidDoc},
        {&f.ENDoc, H::ENDoc},         {&f.MaskEditd, H::DocDate},   {&f.NachPl, H::NachPl},
        {&f.edValuta, H::Valuta},     {&f.LVal, H::Rate},           {&f.edprice, H::PriceList},
        {&f.edID, H::CustId},         {&f.edNm, H::CustName},       {&f.edCity, H::CustCity},
        {&f.edAddr, H::CustAddr},     {&f.edPhon, H::CustPhone},    {&f.edMOL, H::CustMol},
        {&f.edpolu, H::CustReceiver}, {&f.edDanN, H::CustVatNo},    {&f.edBULStat, H::CustBulstat},
        {&f.SrokPL, H::DueDate},      {&f.edpoluAddr, H::PoluAddr}, {&f.edpoluPass, H::PoluPass},
        {&f.edPoluEGN, H::PoluEGN},   {&f.SDMiasto, H::DealPlace},  {&f.DataDanS, H::SecondDate}};
    for (const auto& [edit, value] : edits)
        edit->SetText(h.ValueText(value));
    f.GSmetka = h.GSmetka();
    f.GAn1 = h.GAn1();
    f.GAn2 = h.GAn2();
    f.GAn3 = h.GAn3();
    f.GAn4 = h.GAn4();
    f.GAn5 = h.GAn5();
    f.GVari = h.GVari();
    f.Dost_bank = h.DostBank();
    f.Dost_bankA = h.DostBankAccount();
    f.Dost_Mol = h.DostMol();
    f.Sum = core::Currency::FromDouble(Number(h.SumText()));
    f.DDS = core::Currency::FromDouble(Number(h.DDSText()));
    f.SumDDS = core::Currency::FromDouble(Number(h.SumDDSText()));
    const std::string contract = h.ContractNom();
    f.ContractNom = contract == "0" ? std::string() : contract;
    f.SumAkciz = Number(h.SumAkcizText());
    const double client = Number(h.ClientDiscountText());
    const double document = Number(h.DocDiscountText());
    f.DiscountFlg = client != 0 || document != 0;
    f.Discount = client != 0 ? -client : document;
    if (f.CustOrder.Visible()) {
        f.CustOrder.SetText(h.OrderNumber());
        f.CustODate.SetText(h.OrderDate());
    } else {
        f.Zaiavka = Flag(h.OrderShown());
        f.POr = h.OrderNumber();
        f.PorData = h.OrderDate();
        f.SrNm = h.SrNm();
    }
    f.DDSBank = h.DDSBank();
    f.DDSSM = h.DDSSM();
    f.SumNotUsedZaiavki = Number(h.OpenOrders());
    f.NoAutoSum.SetChecked(Flag(h.NoAutoSum()));
    const std::string base = h.StatedBase();
    f.DanOsnova.SetText(base == "0" ? std::string() : base);
    f.PodID = h.PodID();
    f.IntrUslDost = h.IntrUslDost();
    if (f.DeliveryConditions.Visible())
        f.DeliveryConditions.SetText(f.IntrUslDost);
    f.FiscalFakt = core::TryStrToInt(core::Trim(h.FiscalFakt())).value_or(0);
    f.KolBrutto = Number(h.GrossWeightText());
    f.BrPaleti = core::TryStrToInt(core::Trim(h.PalletsText())).value_or(0);
    f.KolNetto = Number(h.NetWeightText());
}

// The number of values a row kind has; kinds without a layout have none.
std::size_t KindSize(std::int64_t tipRec) {
    if (prows::HeaderRow::IsKind(tipRec))
        return prows::HeaderRow::kSize;
    if (prows::GoodsRow::IsKind(tipRec))
        return prows::GoodsRow::kSize;
    if (prows::ServiceRow::IsKind(tipRec))
        return prows::ServiceRow::kSize;
    if (prows::TextRow::IsKind(tipRec))
        return prows::TextRow::kSize;
    if (prows::ConsignmentRow::IsKind(tipRec))
        return prows::ConsignmentRow::kSize;
    if (prows::ExciseRow::IsKind(tipRec))
        return prows::ExciseRow::kSize;
    if (prows::ClosingRow::IsKind(tipRec))
        return prows::ClosingRow::kSize;
    if (prows::CashRow::IsKind(tipRec))
        return prows::CashRow::kSize;
    return 0;
}

bool LoadProforma(int kind, const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr)
        return false;
    const auto stored = ReadProformaRows(*doc.Records);
    TProforma* f = nullptr;
    if (ui::Form* main = ui::App().MainForm()) {
        f = &ui::CreateForm<TProforma>(*main, kind);
        f->SetFormStyle(ui::FormStyle::MDIChild);
    } else {
        f = ui::MakeForm<TProforma>(kind).release();
    }
    {
        const documents::TFmCust_M::SilentScope silent(*f);
        FillProformaFromRows(*f, stored);
        f->Show();
    }
    return true;
}

} // namespace
} // namespace proforma_extraction

std::vector<ledger::DocumentRow> ReadProformaRows(data::DataSet& records) {
    std::vector<ledger::DocumentRow> out;
    for (records.First(); !records.Eof(); records.Next()) {
        ledger::DocumentRow row;
        row.No = static_cast<std::int64_t>(out.size() + 1);
        row.TipRec = records.FieldByName("TipRec").AsInteger();
        row.Values = ledger::SplitStoredValues(records.FieldByName("SUD").AsString());
        // The stored form keeps no empty values at the end: a row without a layout reads back
        // as one empty value.
        const std::size_t size = proforma_extraction::KindSize(row.TipRec);
        while (!row.Values.empty() && row.Values.size() > size && row.Values.back().empty())
            row.Values.pop_back();
        if (row.Values.size() > size)
            throw std::invalid_argument("row " + std::to_string(row.TipRec) + ": " +
                                        std::to_string(row.Values.size()) + " values, " +
                                        std::to_string(size) + " expected");
        out.push_back(std::move(row));
    }
    return out;
}

void FillProformaFromRows(TProforma& form, const std::vector<ledger::DocumentRow>& rows) {
    using namespace proforma_extraction;
    for (const auto& r : rows)
        if (r.TipRec == prows::kHeader)
            FillHeader(form, prows::HeaderRow(r));
    auto& lines = *form.TempCDS;
    for (const auto& r : rows) {
        if (!IsLine(r.TipRec))
            continue;
        PutLine(lines, r);
        if (!prows::GoodsRow::IsKind(r.TipRec) && r.TipRec != prows::kExcise &&
            r.TipRec != prows::kConsignment)
            continue;
        // The goods rows do not carry the line's text: the article's name.
        std::string name;
        try {
            if (common::KartNoToName("DBKart", "Mat", "Text_Text",
                                     core::Trim(prows::GoodsRow(r).Mat_Usl()), name, true)) {
                lines.Edit();
                lines.FieldByName("Text").SetAsString(name);
                lines.Post();
            }
        } catch (const std::exception&) {
        }
    }
}

void RegisterProformaExtraction() {
    for (const int kind : {kOfferDoc, kCustomerOrderDoc, kExportNoteDoc, kProformaDoc,
                           kSupplierOfferDoc, kSupplierOrderDoc}) {
        documents::ExtractionLoader loader;
        loader.Menu1 = 1;
        loader.Menu2 = kind == kSupplierOfferDoc || kind == kSupplierOrderDoc ? 704 : 703;
        loader.Feature = kind;
        loader.Load = [kind](const documents::ExtractedDocument& doc) {
            return proforma_extraction::LoadProforma(kind, doc);
        };
        documents::RegisterDocumentKind({.Ned = kind, .Extraction = std::move(loader)});
    }
}

} // namespace sales
