// Sales invoices for the e-invoice export, written as a save leaves them.
#include "testing/EInvoices.h"

#include <cmath>
#include <cstdint>

#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "sales/posting/InvoiceRowViews.h"

namespace testkit {

namespace rows = sales::invoice_rows;

// Each insert is an INSERT OR REPLACE, so a row already holding the same key is overwritten
// instead of failing the call. A replaced row is written anew: columns not named here go back to
// their defaults.
void PrepareEInvoiceFirm(data::Database& db) {
    db.Execute("INSERT OR REPLACE INTO DBPelva.Firma (ST_Name, ST_Value) VALUES ('f_dn', "
               "'BG123456789'), ('f_bulstat', '123456789'), ('f_text', 'Фирма Тест ЕООД'), "
               "('city', 'София'), ('faddr_text', 'ул. Първа 1'), ('fboss_text', 'Иван Иванов')");
    db.Execute("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('M1', "
               "'Стока едно', '1'), ('M2', 'Стока две', '1')");
    db.Execute("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, ExpToEFakt, EMail, telefon) "
               "VALUES ('K1', 'Клиент Едно ООД', 1, 'k1@example.bg', '02 111'), ('K2', "
               "'Клиент Две', 0, '', '')");
}

// Collects the document's rows in `stored` while adding up base and VAT, then writes the posted
// head, the rows and the register row, all tied together by the same sar1 and a second number of
// 1. The day has to parse with the dotted format, since year, month and the ISO dates come from
// it.
std::int64_t AddEInvoice(data::Database& db, const EInvoiceSample& sample) {
    const core::DateTime day = core::StrToDate(sample.Day, core::DotFormatSettings());
    const core::DateParts d = core::DecodeDate(day);
    std::int64_t sar1 = sample.Sar1;
    // With no posted document the maximum is NULL, so COALESCE gives 900 and the first number is
    // 901.
    if (sar1 == 0)
        sar1 =
            db.QueryValue("SELECT COALESCE(MAX(SAR1), 900) + 1 FROM DbSysD.SYS_VD_D").AsLargeInt();
    // A credit note carries its minus in price and amount, while the quantity stays positive: 2 at
    // 50 with 20% gives price -50, amount -100 and VAT -20.
    const double sign = sample.WidDoc == 3 ? -1 : 1;
    double base = 0, vat = 0;
    std::vector<std::pair<std::int64_t, std::string>> stored;
    rows::HeaderWriter head;
    head.SetDocDate(sample.Day)
        .SetTaxEventDate(sample.Day)
        .SetWidDoc(std::to_string(sample.WidDoc))
        .SetNachPl(sample.NachPl)
        .SetValuta("1")
        .SetCustId(sample.Client)
        .SetCustName(sample.Client == "K1" ? "Клиент Едно ООД" : "Клиент Две")
        .SetCustCity("Пловдив")
        .SetCustAddr("ул. Втора 2")
        .SetCustVatNo("BG999999999")
        .SetDostBank("УниКредит Булбанк")
        .SetDostBankAccount(sample.BankAccount)
        .SetDueDate(sample.Day)
        .SetRefDate(sample.WidDoc == 3 ? "10.02.2014" : "");
    stored.push_back({20, head.Sud()});
    for (const EInvoiceLineSample& l : sample.Lines) {
        const double amount = sign * l.Quantity * l.Price, lineVat = amount * l.VatPercent / 100;
        base += amount;
        vat += lineVat;
        rows::GoodsWriter g;
        g.SetSkld("1")
            .SetMat_Usl(l.Article)
            .SetKol1(l.Quantity)
            .SetEdCena(sign * l.Price)
            .SetSuma(amount)
            .SetDDS(lineVat)
            .SetOtsSumPrc(0)
            .SetOtsStoinost(0)
            .SetDanOsnova(amount)
            .SetDDSPrcText(core::DotFloatToStr(l.VatPercent))
            .SetDDSOsnovanie(l.BasisCode);
        stored.push_back({22, g.Sud()});
    }
    rows::VatLedgerWriter v;
    v.SetBase(base).SetVAT(vat).SetTotal(base + vat);
    // The VAT of all lines goes into this one group, whatever their percents. The sample's default
    // lines give base 100 + 100 = 200 and VAT 20 + 20 = 40.
    v.AddVatGroup("1#" + core::DotFloatToStr(base) + "#" + core::DotFloatToStr(vat));
    v.AddVatGroup("#0#0");
    stored.push_back({3, v.Sud()});

    db.Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, SPOT) "
               "VALUES (?, ?, 789, ?, 1, ?, ?, 1)",
               {d.year, d.month, sar1, sample.NDoc, core::ToIsoDate(day)});
    int n = 0;
    // SARN follows the order of `stored`, from 1: with two lines the header is 1, the goods 2 and
    // 3, the VAT row 4.
    for (const auto& [kind, sud] : stored)
        db.Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
                   "VALUES (?, ?, 789, ?, 1, ?, ?, ?)",
                   {d.year, d.month, sar1, ++n, kind, sud});
    // Only -1 asks for the computed total, so an ObSuma of 0 is stored as 0. The computed one is
    // rounded to two decimals, 240 for the default lines.
    const double total = sample.ObSuma == -1 ? std::round((base + vat) * 100) / 100 : sample.ObSuma;
    db.Execute("INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, Godina, Mesec, OtData, Sar1, Sar2, "
               "ObSuma, Ned) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 789)",
               {sample.NDoc, sample.Client, sample.WidDoc, d.year, d.month, core::ToIsoDate(day),
                sar1, total});
    return sar1;
}

} // namespace testkit
