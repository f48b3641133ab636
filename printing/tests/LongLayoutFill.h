// Long values for the layouts whose print procedures make their own data sets and write their
// captions: the data sets made as the procedures make them (left empty where the layout walker
// fills them by field name), the captions written as the procedures write them.
#pragma once
#include <memory>
#include <string>

#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "printing/BillaPrints.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/RetailChainLayouts.h"
#include "printing/TMag_DostPrint.h"
#include "printing/TfmSravnVedom.h"
#include "printing/posting/MetroPrintData.h"
#include "printing/tests/LayoutFixture.h"

namespace printing::layouttest {

const std::string kCity = Chars("Велико Търново", 30);
const std::string kPhone = "+359 888 123 456";
const std::string kVatNo = "BG123456789012";
const std::string kNumber = "0000000042";
const std::string kDate = "15.12.2026";
const std::string kBank = Chars("Обединена българска банка АД", 40);
const std::string kWords = Chars("девет милиона сто и четиридесет хиляди шестстотин", 100);

// The caption completed with the value, as the prints complete theirs.
inline void Complete(report::QRLabel& l, const std::string& value) {
    l.SetCaption(l.Caption() + value);
}

inline std::string Figure(MaskKind kind, double v) {
    return core::FormatFloat(SessionMask(kind), v);
}

// The Metro invoice: its print data's tables, the credit note's reference and the tax-event date
// on.
inline void LongMetroInvoice(TFmPrnFaktMetro& f) {
    MakeMetroPrintTables(f.tbPrintF, f.tbSUD);
    f.KrExpr.SetEnabled(true);
    f.DataDan.SetCaption("Дата на данъчното събитие: " + kDate);
    f.DataDan.SetEnabled(true);
}

// The Metro goods receipt: its print data's tables, the branch's captions.
inline void LongMetroReceipt(TPrnStokovaMetro& f) {
    MakeMetroPrintTables(f.tbPrintF, f.tbSUD);
    f.QRLabel8.SetCaption("БУЛСТАТ:");
    f.QRLabel16.SetCaption("БУЛСТАТ:");
}

// Three Billa rows: the numbers are texts already formatted with the session's masks.
inline void LongBillaRows(data::MemTable& rows) {
    MakeBillaRows(rows);
    for (int i = 1; i <= 3; ++i) {
        rows.Append();
        auto set = [&rows](const char* field, const std::string& v) {
            rows.FieldByName(field).SetValue(v);
        };
        rows.FieldByName("Nomer").SetValue(i);
        set("ID", std::to_string(100000 + i));
        set("Billa_id", "1234567890");
        set("text", Chars("Профилна стоманена тръба с квадратно сечение 40х40х2 мм", 60));
        set("Mrka", "кг");
        set("DE", Figure(MaskKind::Quantity, 123456));
        set("PE", Figure(MaskKind::Quantity, 123456));
        set("PE_DE", Figure(MaskKind::Quantity, 123456));
        set("EdCena", Figure(MaskKind::Price, 123456.78));
        set("Suma", Figure(MaskKind::Amount, 1523447.04));
        set("SKod", "3800000000001");
        set("Partida", Chars("П-2026-12-15-0042", 20));
        set("Proizhod", Chars("Обединено кралство Великобритания", 40));
        set("Godnost", kDate);
        rows.Post();
    }
    rows.First();
}

// The Billa invoice of 2007 and later with every caption long.
inline void LongBillaInvoice(TFmPrnFaktBilla& f) {
    LongBillaRows(f.RowCDS);
    f.BillaName.SetCaption(kName);
    f.BillaAddr.SetCaption(kAddress);
    f.BillaGrad.SetCaption(kCity);
    f.BillaTel.SetCaption("тел.:" + kPhone);
    f.BillaDanN.SetCaption("ДДС(VAT)№ " + kVatNo);
    Complete(f.BillaBulstat, "1234567890123");
    Complete(f.BillaMOL, kPerson);
    Complete(f.BillaFilNoL, kNumber);
    Complete(f.BillaFilUlNoL, kAddress);
    Complete(f.BillaFilPKNo, "5000");
    Complete(f.QRLabel13, kPhone);
    f.DostName.SetCaption(kName);
    f.DostAddr.SetCaption(kAddress);
    f.DostGrad.SetCaption(kCity);
    f.DostTel.SetCaption(kPhone);
    f.DostDanN.SetCaption("ДДС(VAT)№ " + kVatNo);
    Complete(f.DostBulstat, "1234567890123");
    Complete(f.DostMOL, kPerson);
    f.NachPl.SetCaption("По банков път");
    f.WidDocL.SetCaption("Ф А К Т У Р А");
    f.NDoc.SetCaption("Номер: " + kNumber);
    f.Data.SetCaption("Дата: " + kDate);
    f.SrokPl.SetCaption("15.01.2027");
    f.Neto.SetCaption(Figure(MaskKind::Amount, 7617235.20));
    f.DDS.SetCaption(Figure(MaskKind::Amount, 1523447.04));
    f.Obshto.SetCaption(Figure(MaskKind::Amount, 9140682.24));
    f.Slovom.SetCaption("Стойност на фактурата словом: " + kWords);
    f.creator.SetCaption(kPerson);
    f.NomerSR.SetCaption("Номер стокова разписка: " + kNumber + "/ Дата: " + kDate);
    f.DataDanS.SetCaption("Дата на данъчното събитие: " + kDate);
    f.DataDanS.SetEnabled(true);
    Complete(f.PorachkaL, kNumber + "/" + kNumber);
    Complete(f.DataL, kDate);
    Complete(f.BillaNL, kNumber);
    f.Info.SetCaption("ОРИГИНАЛ");
    f.ArhN.SetCaption("123456-123456");
    Complete(f.BankaL, kBank);
    f.BKodSmetkaL.SetCaption("BIC / IBAN : " + kIban);
}

// The Billa goods receipt with every caption long.
inline void LongBillaReceipt(TFmPrnSRBilla& f) {
    LongBillaRows(f.RowCDS);
    f.BillaName.SetCaption(kName);
    f.BillaAddr.SetCaption(kAddress);
    f.BillaGrad.SetCaption(kCity);
    f.BillaTel.SetCaption("тел.:" + kPhone);
    f.DostName.SetCaption(kName);
    f.DostAddr.SetCaption(kAddress);
    f.DostGrad.SetCaption(kCity);
    f.DostTel.SetCaption("тел.:" + kPhone);
    Complete(f.FilialNom, kNumber);
    Complete(f.FilialAdres, kAddress);
    Complete(f.FilialPK, "5000");
    f.NDoc.SetCaption("Номер: " + kNumber);
    f.Data.SetCaption("Дата: " + kDate);
    Complete(f.PorachkaL, kNumber + "/" + kNumber);
    Complete(f.DataL, kDate);
    Complete(f.BillaNL, kNumber);
    f.VetNom.SetCaption(Chars("BG 0412345 / 2026", 30));
    f.ArhN.SetCaption("123456-123456");
    f.ObshtoDEL.SetCaption(Figure(MaskKind::Quantity, 370368));
}

// The shop's goods-money report over its work table made from the print structure.
inline void LongShopTransfer(TMag_DostPrint& f) {
    MakeWorkTableFromStructure(common::WorkSession(), "Mag_Nal", "SMagPrint");
    f.OpenPrintTable("Mag_Nal");
    PrepareDocumentLayout(f, f.QuickRep1, &f.ARHLabel, 123456, 123456, nullptr);
    f.NumLabel.SetCaption("№" + kNumber);
    f.DataLabel.SetCaption(kDate);
    f.MAGlabel.SetCaption("1042 - " + kName);
    f.MOLLabel.SetCaption(kPerson);
    f.MAGPri.SetCaption("1043 - " + kName);
    f.MOLPri.SetCaption(kPerson);
    f.Slovom.SetCaption(kWords);
    f.SUMA.SetCaption(Figure(MaskKind::Amount, 4570341.12) + " лв.");
}

// The comparison sheet over its table made from the print structure.
inline void LongComparisonSheet(TfmSravnVedom& f) {
    std::unique_ptr<data::MemTable> structure;
    BorrowStructure("SprintIsk", structure, "");
    f.CreateTable(*structure);
    PrepareDocumentLayout(f, f.QuickRep1, &f.ArhNL, 123456, 123456, nullptr);
    f.QRLabel37.SetCaption("№" + kNumber + " от " + kDate);
    f.QRLabel3.SetCaption("1042 - " + kName);
    f.QRLabel5.SetCaption(kPerson);
}

} // namespace printing::layouttest
