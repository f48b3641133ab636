// The save of the consignment protocol (9750): the number checked again, the header record and
// one record per line, and the post through the server that opens the window again.
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseProtocolWindow.h"
#include "purchases/posting/ConsignmentDeliveryRowViews.h"

namespace purchases {

namespace {

namespace cdr = consignment_rows;

constexpr int kConsignmentReopen = 2015;
constexpr int kConsignmentMenuGroup = 975;
constexpr const char* kProtocolText = "Стоки получени с протокол";
// A line the goods dialog took while the consignment settings named no account.
constexpr const char* kMissingConsignmentAccount =
    "Липсва сметка за стоки на консигнация\r\n(4-570).571 Настройка - получени стоки на "
    "консигнация";

} // namespace

void PurchaseProtocolWindow::writeSM9750(data::DataSet& records) {
    std::int64_t no = 1;
    cdr::HeaderWriter h;
    h.SetSchDate(SchDate.Text()).SetSdel(Sdel.Text()).SetENDoc(ENDoc.Text());
    h.SetDocDate(MaskEditd.Text()).SetDueDate(SrokPL.Text()).SetNachPl(NachPl.Text());
    h.SetValuta(edValuta.Text()).SetRateText(core::DotFloatToStr(AmountOf(edvalK.Text())));
    h.SetNDost(edID.Text()).SetDostName(edNm.Text()).SetDostCity(edCity.Text());
    h.SetDostAddr(edAddr.Text()).SetDostBank(edBank.Text()).SetDostBankAccount(edBankS.Text());
    h.SetDostVatNo(edDanN.Text()).SetDostBulstat(edBULStat.Text());
    h.SetSumText(core::DotFloatToStr(Sum)).SetDDSText(core::DotFloatToStr(DDS));
    h.SetSumDDSText(core::DotFloatToStr(SumDDS)).SetDescription(kProtocolText);
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    const std::string priceMask = common::CurrentSession().PriceMask;
    for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
        auto& l = *TempCDS;
        const std::int64_t sign =
            core::TryStrToInt(core::Trim(FieldText(l, "Sign"))).value_or(cdr::kGoods);
        if (sign != cdr::kGoods) {
            records.AppendRecord({no++, sign, std::string()});
            continue;
        }
        const auto plain = [&l](const char* name) {
            return core::DotFloatToStr(AmountOf(FieldText(l, name)));
        };
        // The book price goes through the unit-price mask before it is stored.
        const std::string price = core::DotFloatToStr(
            AmountOf(core::FormatFloat(priceMask, AmountOf(FieldText(l, "CenaSch")))));
        cdr::GoodsWriter w;
        w.SetSkld(FieldText(l, "Skld")).SetMat_Usl(FieldText(l, "Mat_Usl"));
        w.SetNoPart(FieldText(l, "NoPart")).SetMrka1(FieldText(l, "mrka1"));
        w.SetMrka2(FieldText(l, "mrka2")).SetKol1Text(plain("Kol1")).SetKol2Text(plain("Kol2"));
        w.SetEdCenaText(plain("edcena")).SetSumaText(plain("Suma")).SetDDSText(plain("DDS"));
        w.SetCenaSchText(price);
        w.SetSmetkaPath({FieldText(l, "Smetka"),
                         {FieldText(l, "An1"), FieldText(l, "An2"), FieldText(l, "An3"),
                          FieldText(l, "An4"), FieldText(l, "An5")}});
        w.SetSmetka_PrPath({FieldText(l, "Smetka_Pr"),
                            {FieldText(l, "An1_Pr"), FieldText(l, "An2_Pr"), FieldText(l, "An3_Pr"),
                             FieldText(l, "An4_Pr"), FieldText(l, "An5_Pr")}});
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

void PurchaseProtocolWindow::SaveConsignment() {
    // The number is checked again: a number the field would refuse is not saved.
    const std::string number = core::Trim(ENDoc.Text());
    if (number.empty() || ForbiddenProtocolNumber(number)) {
        ui::ShowPlainMessage(kConsignmentNumberRefused);
        Focus(ENDoc);
        return;
    }
    const auto date = FieldDate(SchDate);
    if (!date) {
        ui::ShowPlainMessage(documents::kMissingAccountingDate);
        Focus(SchDate);
        return;
    }
    for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next())
        if (core::TryStrToInt(core::Trim(FieldText(*TempCDS, "Sign"))).value_or(cdr::kGoods) ==
                cdr::kGoods &&
            (core::Trim(FieldText(*TempCDS, "Smetka")).empty() ||
             core::Trim(FieldText(*TempCDS, "Smetka_Pr")).empty())) {
            ui::ShowPlainMessage(kMissingConsignmentAccount);
            return;
        }
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        SumLines();
        writeSM9750(*records);
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kConsignmentReopen,
                                         kConsignmentMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

} // namespace purchases
