// The print of the acquisition protocol on the single-row invoice layout.
#include <map>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "printing/PrintTables.h"
#include "printing/SingleRowInvoices.h"
#include "server/TServerMethods1Client.h"
#include "vat/VatProtocolPrints.h"

namespace vat {

namespace {

std::string ProtocolAmountMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

std::string ProtocolHeadText(data::DataSet& head, const char* field) {
    data::Field* f = head.FindField(field);
    return f ? core::Trim(f->AsString()) : std::string();
}

// The layout's fields and totals over the protocol's head (HeadTb) and rows (RPrn); a field the
// protocol does not have prints nothing.
void BindProtocol(printing::TPrintOtsFaktSRow_2007& l, data::DataSet& head, data::DataSet& rows) {
    const std::map<report::QRDBText*, const char*> fields = {{&l.ARH, "ArhNom"},
                                                             {&l.DDSDoc, "DDSSuma"},
                                                             {&l.VS, "ObSuma"},
                                                             {&l.CuCountry, "DostStrana"},
                                                             {&l.DateDoc, "Data"},
                                                             {&l.PhdDateDoc, "Data"},
                                                             {&l.NoDoc, "NDoc"},
                                                             {&l.PhdNoDoc, "NDoc"},
                                                             {&l.Nm1, "DostName"},
                                                             {&l.Nm2, "FName"},
                                                             {&l.Addr1, "DostAddres"},
                                                             {&l.Addr2, "FAddres"},
                                                             {&l.DanN1, "DostDanNom"},
                                                             {&l.DanN2, "FDanN"},
                                                             {&l.BULSTAT1, "DostBulstat"},
                                                             {&l.BULSTAT2, "FBulstat"},
                                                             {&l.MOL1, "DostMol"},
                                                             {&l.MOL2, "FMol"},
                                                             {&l.No, "Nomer"},
                                                             {&l.Id, "NoMat"},
                                                             {&l.mrka, "Measure"},
                                                             {&l.kol, "AMount"},
                                                             {&l.edcena, "Price"},
                                                             {&l.suma, "Value"},
                                                             {&l.DanOsn, "DanOsn"},
                                                             {&l.DDSSuma, "DDS"}};
    for (report::QRBand* band : l.QRep.Bands())
        for (report::QRPrintable* p : band->Printables()) {
            auto* t = dynamic_cast<report::QRDBText*>(p);
            if (!t)
                continue;
            const auto it = fields.find(t);
            if (it != fields.end()) {
                t->SetDataField(it->second);
                continue;
            }
            data::DataSet* ds = t->DataSet() ? t->DataSet() : &rows;
            if (!t->DataField().empty() && !ds->FindField(t->DataField()))
                t->SetDataField("");
        }
    (void)head;
    l.Mat.SetExpression("RPrn.NameMat");
    l.SumKol.SetExpression("Sum(RPrn.Amount)");
    l.SumSuma.SetExpression("Sum(RPrn.Value)");
    l.sum.SetExpression("sum(rprn.danosn)");
    l.SumDanOsn.SetExpression("sum(rprn.danosn)");
    l.SumDDS.SetExpression("sum(rprn.dds)");
    l.SumOts.SetExpression("0");
    l.SumOts.SetEnabled(false);
    l.DanStav.SetExpression("''");
    l.DanStav.SetEnabled(false);
    l.DataDostExpr.SetExpression("'Дата на данъчното събитие: '+HeadTb.DataDanSab");
    l.PoluchilExpr.SetExpression("HeadTb.SklMol");
    for (report::QRDBText* t : {&l.OtsPrc, &l.OtsSum, &l.obsum})
        t->SetEnabled(false);
    // Neither a payment nor a place of the deal; no total with VAT.
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &l.NachPlCap, &l.NachPl, &l.SrokCap, &l.SrokPl, &l.MiastoCap, &l.MiastoSd, &l.VS,
             &l.AllCap, &l.VSS, &l.LevL, &l.VKursL, &l.ValutaTextL})
        p->SetEnabled(false);
    // The supplier performs, the own firm receives.
    l.PolHead.SetCaption("ИЗПЪЛНИТЕЛ");
    l.IzpCap.SetCaption("ПОЛУЧАТЕЛ");
    if (common::ReadBoolSetting(1, 973, 9713, 69))
        l.Id.FontRef().Size = 6;
}

} // namespace

void PrintVopProtocol(core::DateTime date, std::int64_t sar1, std::int64_t sar2) {
    std::unique_ptr<data::Stream> hs, bs;
    std::int64_t hSize = 0, bSize = 0, hIdx = 0, bIdx = 0;
    std::string number, invoiceDate;
    if (!common::ConnectedServer().PrnVOP_Protokol(core::FormatDateTime("dd.mm.yyyy", date),
                                                   static_cast<std::int32_t>(sar1),
                                                   static_cast<std::int32_t>(sar2), hs, bs, hSize,
                                                   bSize, hIdx, bIdx, number, invoiceDate)) {
        ui::ShowPlainMessage("Не съществува документ с този номер");
        return;
    }
    std::unique_ptr<data::MemTable> head, rows;
    if (!data::StreamToMemTable(hs, head, hSize, true) ||
        !data::StreamToMemTable(bs, rows, bSize, true) || !head || !rows) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    printing::PrintJobTables tables(common::WorkSession(), *head, *rows, false);
    auto layout = ui::MakeForm<printing::TPrintOtsFaktSRow_2007>();
    printing::TPrintOtsFaktSRow_2007& l = *layout;
    l.OpenPrintTables(tables.HeadTable(), tables.RowsTable());
    BindProtocol(l, l.HeadTb, l.RPrn);
    l.HeadTb.First();
    if (!number.empty()) {
        l.KrIzvBnd.SetEnabled(true);
        l.KrCap.SetCaption("По фактура № " + number + "  от дата " + invoiceDate);
    } else {
        l.KrIzvBnd.SetEnabled(false);
    }
    const std::string note = common::GetNastr(1, 973, 9713, 60);
    l.ProtoChild.SetEnabled(!core::Trim(note).empty());
    l.ProtoText.SetCaption(note);
    if (!l.ExitFl) {
        const std::string currency = ProtocolHeadText(l.HeadTb, "Valuta");
        if (currency != core::Trim(common::GetNastr(4, 802, 700, 5))) {
            std::string name;
            common::KartNoToName("FBDATA", "Wid_valuta", "stext", currency, name, true);
            l.ValutaTextL.SetEnabled(true);
            l.ValutaTextL.SetCaption("(във валута: " + name + ")");
            const double rate = l.HeadTb.FieldByName("VKurs").AsFloat();
            const double lev = common::RoundUpByMask(
                ProtocolAmountMask(), l.HeadTb.FieldByName("SumaBezDDS").AsFloat() * rate);
            const std::string& rateMask = common::CurrentSession().RateMask;
            l.LevL.SetEnabled(true);
            l.LevL.SetCaption(
                "Левова равностойност: " + core::FormatFloat(ProtocolAmountMask(), lev) + " лв.");
            l.VKursL.SetEnabled(true);
            l.VKursL.SetCaption("Валутен курс: " +
                                core::FormatFloat(rateMask.empty() ? "0.00000" : rateMask, rate));
        }
    }
    l.PreviewDocument();
    l.HeadTb.Close();
    l.RPrn.Close();
}

} // namespace vat
