// Extraction of the proforma window's documents.
#include "sales/ProformaExtraction.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/KartLookup.h"
#include "documents/ExtractedDocuments.h"
#include "ledger/DocumentRows.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "sales/TProforma.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace proforma_extraction {
namespace {

namespace prows = proforma_rows;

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
    std::size_t Pos;
    const char* Field;
};

void Put(data::DataSet& lines, const prows::ProformaRow& r, const FieldAt& f, bool number) {
    data::Field* field = lines.FindField(f.Field);
    if (field == nullptr)
        return;
    const std::string& v = r.Get(f.Pos);
    if (number || data::IsNumericFieldType(field->DataType()))
        field->SetAsFloat(Number(v));
    else
        field->SetAsString(v);
}

// Values 1-25 of the goods, consignment and excise rows.
void PutGoodsStart(data::DataSet& lines, const prows::ProformaRow& r) {
    namespace G = prows::Goods;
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
    lines.FieldByName("SumaDDS").SetAsFloat(Number(r.Get(G::Suma)) + Number(r.Get(G::DDS)));
}

void PutGoods(data::DataSet& lines, const prows::ProformaRow& r) {
    namespace G = prows::Goods;
    PutGoodsStart(lines, r);
    lines.FieldByName("SecMqrkaFlag").SetAsString(Flag(r.Get(G::SecMqrkaFlag)) ? "True" : "");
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

void PutService(data::DataSet& lines, const prows::ProformaRow& r) {
    namespace S = prows::Service;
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
    lines.FieldByName("SumaDDS").SetAsFloat(Number(r.Get(S::Suma)) + Number(r.Get(S::DDS)));
    lines.FieldByName("Wath").SetAsInteger(300);
}

void PutConsignment(data::DataSet& lines, const prows::ProformaRow& r) {
    namespace C = prows::Consignment;
    PutGoodsStart(lines, r);
    lines.FieldByName("SecMqrkaFlag").SetAsString(Flag(r.Get(C::SecMqrkaFlag)) ? "True" : "");
    const FieldAt texts[] = {{C::Koef, "Koef"},     {C::CStSm, "CStSm"},
                             {C::CKlSm, "CKlSm"},   {C::Cd1, "D1"},
                             {C::Cd2, "D2"},        {C::Cd3, "D3"},
                             {C::Cd4, "D4"},        {C::Cd5, "D5"},
                             {C::MSSm, "MSSm"},     {C::ConsiVid, "ConsiVid"},
                             {C::OtDost, "OtDost"}, {C::Protocol, "Protocol"}};
    for (const auto& f : texts)
        Put(lines, r, f, false);
}

void PutLine(data::DataSet& lines, const prows::ProformaRow& r) {
    lines.Append();
    lines.FieldByName("Sign").SetAsInteger(r.TipRec());
    if (prows::IsGoodsKind(r.TipRec())) {
        PutGoods(lines, r);
    } else if (r.TipRec() == prows::kService) {
        PutService(lines, r);
    } else if (r.TipRec() == prows::kText) {
        lines.FieldByName("Text").SetAsString(r.Get(prows::Text::Text));
        lines.FieldByName("Wath").SetAsInteger(400);
    } else if (r.TipRec() == prows::kConsignment) {
        PutConsignment(lines, r);
    } else if (r.TipRec() == prows::kExcise) {
        PutGoodsStart(lines, r);
        Put(lines, r, {prows::Excise::Akciz, "Akciz"}, true);
    }
    lines.Post();
}

bool IsLine(int tipRec) {
    return tipRec != prows::kHeader && tipRec != prows::kClosing && tipRec != prows::kCash;
}

void FillHeader(TProforma& f, const prows::ProformaRow& h) {
    namespace H = prows::Header;
    const std::pair<ui::Edit*, std::size_t> edits[] = {
        {&f.SchDate, H::SchDate},     {&f.Sdel, H::Sdel},           {&f.WidDoc, H::WidDoc},
        {&f.ENDoc, H::ENDoc},         {&f.MaskEditd, H::DocDate},   {&f.NachPl, H::NachPl},
        {&f.edValuta, H::Valuta},     {&f.LVal, H::Rate},           {&f.edprice, H::PriceList},
        {&f.edID, H::CustId},         {&f.edNm, H::CustName},       {&f.edCity, H::CustCity},
        {&f.edAddr, H::CustAddr},     {&f.edPhon, H::CustPhone},    {&f.edMOL, H::CustMol},
        {&f.edpolu, H::CustReceiver}, {&f.edDanN, H::CustVatNo},    {&f.edBULStat, H::CustBulstat},
        {&f.SrokPL, H::DueDate},      {&f.edpoluAddr, H::PoluAddr}, {&f.edpoluPass, H::PoluPass},
        {&f.edPoluEGN, H::PoluEGN},   {&f.SDMiasto, H::DealPlace},  {&f.DataDanS, H::SecondDate}};
    for (const auto& [edit, pos] : edits)
        edit->SetText(h.Get(pos));
    f.GSmetka = h.Get(H::GSmetka);
    std::string* levels[] = {&f.GAn1, &f.GAn2, &f.GAn3, &f.GAn4, &f.GAn5};
    for (std::size_t i = 0; i < 5; ++i)
        *levels[i] = h.Get(H::GAn1 + i);
    f.GVari = h.Get(H::GVari);
    f.Dost_bank = h.Get(H::DostBank);
    f.Dost_bankA = h.Get(H::DostBankAccount);
    f.Dost_Mol = h.Get(H::DostMol);
    f.Sum = core::Currency::FromDouble(Number(h.Get(H::Sum)));
    f.DDS = core::Currency::FromDouble(Number(h.Get(H::DDS)));
    f.SumDDS = core::Currency::FromDouble(Number(h.Get(H::SumDDS)));
    const std::string contract = h.Get(H::ContractNom);
    f.ContractNom = contract == "0" ? std::string() : contract;
    f.SumAkciz = Number(h.Get(H::SumAkciz));
    const double client = Number(h.Get(H::ClientDiscount));
    const double document = Number(h.Get(H::DocDiscount));
    f.DiscountFlg = client != 0 || document != 0;
    f.Discount = client != 0 ? -client : document;
    if (f.CustOrder.Visible()) {
        f.CustOrder.SetText(h.Get(H::OrderNumber));
        f.CustODate.SetText(h.Get(H::OrderDate));
    } else {
        f.Zaiavka = Flag(h.Get(H::OrderShown));
        f.POr = h.Get(H::OrderNumber);
        f.PorData = h.Get(H::OrderDate);
        f.SrNm = h.Get(H::SrNm);
    }
    f.DDSBank = h.Get(H::DDSBank);
    f.DDSSM = h.Get(H::DDSSM);
    f.SumNotUsedZaiavki = Number(h.Get(H::OpenOrders));
    f.NoAutoSum.SetChecked(Flag(h.Get(H::NoAutoSum)));
    const std::string base = h.Get(H::StatedBase);
    f.DanOsnova.SetText(base == "0" ? std::string() : base);
    f.PodID = h.Get(H::PodID);
    f.IntrUslDost = h.Get(H::IntrUslDost);
    if (f.DeliveryConditions.Visible())
        f.DeliveryConditions.SetText(f.IntrUslDost);
    f.FiscalFakt = core::TryStrToInt(core::Trim(h.Get(H::FiscalFakt))).value_or(0);
    f.KolBrutto = Number(h.Get(H::GrossWeight));
    f.BrPaleti = core::TryStrToInt(core::Trim(h.Get(H::Pallets))).value_or(0);
    f.KolNetto = Number(h.Get(H::NetWeight));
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

std::vector<proforma_rows::ProformaRow> ReadProformaRows(data::DataSet& records) {
    std::vector<proforma_rows::ProformaRow> out;
    for (records.First(); !records.Eof(); records.Next()) {
        const int tipRec = records.FieldByName("TipRec").AsInteger();
        out.push_back(proforma_rows::ProformaRow::FromValues(
            tipRec, ledger::SplitStoredValues(records.FieldByName("SUD").AsString())));
    }
    return out;
}

void FillProformaFromRows(TProforma& form, const std::vector<proforma_rows::ProformaRow>& rows) {
    using namespace proforma_extraction;
    for (const auto& r : rows)
        if (r.TipRec() == proforma_rows::kHeader)
            FillHeader(form, r);
    auto& lines = *form.TempCDS;
    for (const auto& r : rows) {
        if (!IsLine(r.TipRec()))
            continue;
        PutLine(lines, r);
        if (!proforma_rows::IsGoodsKind(r.TipRec()) && r.TipRec() != proforma_rows::kExcise &&
            r.TipRec() != proforma_rows::kConsignment)
            continue;
        // The goods rows do not carry the line's text: the article's name.
        std::string name;
        try {
            if (common::KartNoToName("DBKart", "Mat", "Text_Text",
                                     core::Trim(r.Get(proforma_rows::Goods::Mat_Usl)), name,
                                     true)) {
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
