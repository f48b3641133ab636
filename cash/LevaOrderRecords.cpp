// The screen-document rows of the cash orders in leva and the reads of their registers.
#include "cash/LevaOrderRecords.h"

#include <memory>

#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/CashOrderRowViews.h"
#include "common/DocumentNumbers.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace cash {

namespace {

namespace co = cash_order_rows;

// The registers a window reads, each with its number field.
const char* NumberField(const std::string& masiv) {
    if (masiv == "PKOLv" || masiv == "S_ValPKO")
        return "NPKO";
    if (masiv == "RKOLv" || masiv == "PreRKOLv" || masiv == "S_ValRKO")
        return "NRKO";
    return nullptr;
}

// An empty date field still shows its mask's points.
bool HasDigit(const std::string& text) {
    return text.find_first_of("0123456789") != std::string::npos;
}

template <class Head> void FillCommonHead(const LevaOrderEntry& o, Head& h) {
    h.SetSchData(o.SchData)
        .SetNum_Doc(o.NumDoc)
        .SetDateDoc(o.DateDoc)
        .SetNIzp(o.NIzp)
        .SetIzp(o.Izp)
        .SetAddr(o.Addr)
        .SetPassp(o.Passp)
        .SetEGN(o.EGN)
        .SetText(o.Text)
        .SetKasier(o.Kasier)
        .SetKasier_Id(o.KasierId)
        .SetLPolu(o.LPolu);
}

} // namespace

int ReceiptLineKind(const std::string& vari) {
    return core::LowerCase(vari) == "red" ? co::kReceiptRedLine : co::kReceiptLine;
}

void AppendLevaOrderRecords(const LevaOrderEntry& o, const std::string& amountMask,
                            const std::string& quantityMask, data::DataSet& records) {
    std::int64_t no = 1;
    if (o.Payment) {
        co::PaymentHeadWriter h;
        FillCommonHead(o, h);
        h.SetSumaText(o.LSuma)
            .SetPMNum(o.PMNum)
            .SetPMDate(HasDigit(o.PMDate) ? o.PMDate : std::string())
            .SetPMOt(o.PMOt)
            .SetNaprL(o.NaprL)
            .SetMasiv(o.Masiv)
            .SetNapr(o.Napr)
            .SetEOSum(core::ParseAmountDef(o.EOSum, 0))
            .SetOldDoc(o.OldDoc);
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    } else {
        co::ReceiptHeadWriter h;
        FillCommonHead(o, h);
        h.SetSuma(core::ParseAmountDef(o.LSuma, 0))
            .SetNaprL(o.NaprL)
            .SetNapr(o.Napr)
            .SetAltSeries(o.AltSeries);
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    }
    int ordinal = 0;
    for (const LevaOrderLine& line : o.Lines) {
        ++ordinal;
        co::LineWriter w(o.Payment ? co::kReceiptLine : ReceiptLineKind(line.Vari));
        w.SetOrdinal(std::to_string(ordinal))
            .SetText(line.Text)
            .SetCashDt(!o.Payment)
            .SetVari(line.Vari)
            .SetSmM(line.SmM)
            .SetPoDocWid(line.PoDocWid)
            .SetPoDocNum(line.PoDocNum)
            .SetSmDtPath(SplitAccountPath(line.SmDt))
            .SetSmKtPath(SplitAccountPath(line.SmKt));
        if (o.Payment) {
            w.SetSumDt(line.Sum).SetKolDt(line.Kol).SetSumKt(line.Sum).SetKolKtText("0");
            co::PaymentLineWriter p(w);
            p.SetOsc(o.Osc ? "да" : "не").SetMS2(line.MS2);
            records.AppendRecord({no++, p.TipRec(), p.Sud()});
        } else {
            w.SetSumDtText(core::FormatFloat(amountMask, line.Sum))
                .SetKolDtText(core::FormatFloat(quantityMask, 0.0))
                .SetSumKtText(core::FormatFloat(amountMask, line.Sum))
                .SetKolKtText(core::FormatFloat(quantityMask, line.Kol));
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        }
    }
}

std::optional<bool> LevaOrderNumberUsed(const std::string& masiv, int year,
                                        const std::string& number) {
    const char* field = NumberField(masiv);
    if (field == nullptr)
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT 1 AS Found FROM DBSys." + masiv +
                                    " WHERE Godina = :g AND " + field + " = :n",
                                {{"g", year}, {"n", number}}, 0, rows) ||
        !rows)
        return std::nullopt;
    rows->First();
    return !rows->Eof();
}

std::optional<std::string> DrawLevaOrderNumber(const std::string& counter, bool alt,
                                               const std::string& masiv, int year) {
    for (int i = 0; i < common::kMaxTakenNumbers; ++i) {
        const std::string number = std::to_string(common::GetNextDocNumber(counter, alt));
        const auto used = LevaOrderNumberUsed(masiv, year, number);
        if (!used)
            return std::nullopt;
        if (!*used)
            return number;
    }
    ui::ShowMessageDialog("Не може да се получи свободен номер от брояча " + counter, ui::mtError,
                          "PELVA '98", {ui::mbOK});
    return std::nullopt;
}

std::optional<PreliminaryOrder> FindPreliminaryOrder(int year, const std::string& number) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Godina, Mesec, SAR1, SAR2, Osce FROM DBSys.PreRKOLv"
                                " WHERE Godina = :g AND NRKO = :n",
                                {{"g", year}, {"n", number}}, 0, rows) ||
        !rows)
        return std::nullopt;
    rows->First();
    if (rows->Eof())
        return std::nullopt;
    PreliminaryOrder p;
    p.Godina = static_cast<int>(rows->FieldByName("Godina").AsLargeInt());
    p.Mesec = static_cast<int>(rows->FieldByName("Mesec").AsLargeInt());
    p.Sar1 = rows->FieldByName("SAR1").AsLargeInt();
    p.Sar2 = rows->FieldByName("SAR2").AsLargeInt();
    p.Osce = rows->FieldByName("Osce").AsLargeInt() != 0;
    return p;
}

} // namespace cash
