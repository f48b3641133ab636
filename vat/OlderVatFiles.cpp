// Records and writing of the older VAT files.
#include "vat/OlderVatFiles.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "vat/VatFileFields.h"
#include "vat/VatFileSet.h"

namespace vat {

namespace {

using A = VatRecord::Align;

constexpr const char* kSalesWhere = "ПРОДАЖБИ";
constexpr const char* kPurchasesWhere = "ПОКУПКИ";

core::DateTime FirmDate(const std::string& key, const char* name) {
    const std::string text = core::Trim(common::FirmText(key));
    if (text.empty() || core::Trim(core::StringReplace(text, ".", "")).empty())
        return core::DateTime();
    const auto d = core::TryStrToDate(text);
    if (!d)
        throw VatFileError(std::string("Данни на фирмата: ") + name + " '" + text + "' не е дата");
    return *d;
}

// Rounded as the amount mask shows it and read back.
double MaskRound(const std::string& mask, double v) {
    return mask.empty() ? v : core::ParseAmountDef(core::FormatFloat(mask, v), 0);
}

std::string RowWhere(const char* ledger, data::DataSet& t) {
    return std::string(ledger) + ", ред " + t.FieldByName("No").AsString();
}

void FirmId(VatRecord& r, const OlderVatFirm& f, const OlderVatFileModes& m) {
    if (m.Bulstat)
        r.Value(f.F_BULSTAT, 10, A::Left, "БУЛСТАТ на фирмата");
    else
        r.Value(f.F_DN, 10, A::Right, "Данъчен номер на фирмата");
}

// The counterparty's BULSTAT without blanks (and with digits only under setting 503).
std::string CleanBulstat(const std::string& text, bool digitsOnly) {
    std::string out;
    for (char c : text)
        if (c != ' ' && (!digitsOnly || (c >= '0' && c <= '9')))
            out += c;
    return out;
}

void CounterpartyFields(VatRecord& r, data::DataSet& t, const OlderVatFileModes& m) {
    const std::string dno = t.FieldByName("DNo").AsString();
    if (m.Bulstat)
        r.Value(CleanBulstat(dno, m.DigitsOnly), 10, A::Left, "БУЛСТАТ");
    else
        r.Value(dno, 10, A::Right, "ДДС номер");
}

core::DateTime RowDate(data::DataSet& t) {
    data::Field& f = t.FieldByName("Data");
    return f.IsNull() ? core::DateTime() : f.AsDateTime();
}

// The columns 1 to 9 of a detail record; RowNo writes column 3.
template <class RowNo>
void DetailHead(VatRecord& r, data::DataSet& t, const OlderVatFirm& f, const OlderVatFileModes& m,
                RowNo rowNo) {
    FirmId(r, f, m);
    r.Value(std::to_string(f.FNoKlon), 4, A::Right, "Номер на клон");
    rowNo(r);
    r.Kind(t.FieldByName("KWidDoc").AsInteger(), "Вид документ");
    r.Value(ZeroPadding(t.FieldByName("NDoc").AsString(), 10), 10, A::Right, "Номер на документ");
    r.Date(RowDate(t));
    CounterpartyFields(r, t, m);
    r.Text(t.FieldByName("Klient").AsString(), 50, A::Left, "Контрагент");
    r.Text(t.FieldByName("PredmSd").AsString(), 30, A::Left, "Предмет на сделката");
}

// The totals record: the firm, the row number of nines and the seven totals.
std::string TotalsLine(const char* ledger, const OlderVatFirm& f, const OlderVatFileModes& m,
                       const double (&totals)[7], const char* const (&names)[7]) {
    VatRecord r(std::string(ledger) + ", общо");
    if (m.Bulstat)
        r.Value(f.F_BULSTAT, 10, A::Left, "БУЛСТАТ на фирмата");
    else
        r.Value(f.F_DN, 10, A::Right, "Данъчен номер на фирмата");
    r.Blanks(4).Free(m.Bulstat ? "9999999" : "999999", "").Blanks(2 + 10 + 10 + 10 + 50 + 30);
    for (int i = 0; i < 7; ++i)
        r.Amount(totals[i], names[i]);
    return r.Line();
}

template <class Columns>
std::string LedgerText(data::DataSet& t, const char* ledger, const OlderVatFirm& f,
                       const OlderVatFileModes& m, const char* const (&names)[7], Columns columns) {
    std::string out;
    double totals[7] = {};
    for (t.First(); !t.Eof(); t.Next()) {
        VatRecord r(RowWhere(ledger, t));
        double values[7];
        columns(r, values);
        for (int i = 0; i < 7; ++i) {
            r.Amount(values[i], names[i]);
            totals[i] += values[i];
        }
        out += r.Line();
    }
    return out + TotalsLine(ledger, f, m, totals, names);
}

std::string PaymentDate(const std::string& date) {
    return core::StringReplace(core::Trim(date), ".", "/");
}

} // namespace

OlderVatFirm ReadOlderVatFirm() {
    const common::ClientSession& s = common::CurrentSession();
    bool any = false;
    for (const auto& [key, value] : s.FirmData)
        any = any || !core::Trim(value).empty();
    if (!any)
        throw VatFileError("Липсват данните на фирмата (Firma)!");
    OlderVatFirm f;
    auto text = [](const char* key) { return core::Trim(common::FirmText(key)); };
    f.F_DN = text("f_dn");
    f.F_BULSTAT = text("f_bulstat");
    f.F_Text = text("f_text");
    f.FUpaln_lice = text("fupaln_lice");
    f.F_Tel = text("f_tel");
    f.FBoss_Text = text("fboss_text");
    f.FBoss_Prof = text("fboss_prof");
    f.FAddr_Text = text("faddr_text");
    f.FDDSPoslReg = FirmDate("fddsposlreg", "Дата на последна регистрация по ДДС");
    f.FDDSPoslPrekr = FirmDate("fddsposlprekr", "Дата на последна дерегистрация по ДДС");
    const std::string branch = text("fnoklon");
    if (!branch.empty()) {
        const auto n = core::TryStrToInt(branch);
        if (!n)
            throw VatFileError("Данни на фирмата: Номер на клон '" + branch + "' не е число");
        f.FNoKlon = *n;
    }
    return f;
}

std::string VatLabelFileText(const OlderVatFirm& f, const OlderVatFileModes& m, int Year,
                             int Month) {
    VatRecord r("ЕТИКЕТ");
    const A a = m.Bulstat ? A::Left : A::Right;
    FirmId(r, f, m);
    r.Text(f.F_Text, 50, a, "Име на фирмата")
        .Text(f.FUpaln_lice, 50, a, "Упълномощено лице")
        .Text(f.F_Tel, 25, a, "Телефон")
        .Date(f.FDDSPoslReg)
        .Date(f.FDDSPoslPrekr)
        .Value(std::to_string(Year) + ZeroPadding(std::to_string(Month), 2), 6, A::Right, "Период");
    if (!m.Bulstat)
        r.Value(f.F_BULSTAT, 9, A::Right, "БУЛСТАТ на фирмата");
    return r.Line();
}

std::string SalesLedgerFileText(data::DataSet& t, const OlderVatFirm& f,
                                const OlderVatFileModes& m) {
    static const char* const names[7] = {"Обща стойност", "Данъчна основа", "Начислен данък",
                                         "Износ",         "Освободени",     "Данък в други случаи",
                                         "Акциз"};
    static const char* const fields[7] = {"AllSum",  "Prod_s1", "Prod_s1DDS", "Prod_s2",
                                          "Prod_s3", "Prod_s5", "Akciz"};
    return LedgerText(t, kSalesWhere, f, m, names, [&](VatRecord& r, double(&v)[7]) {
        DetailHead(r, t, f, m, [&](VatRecord& rr) {
            rr.Value(t.FieldByName("No").AsString(), m.Bulstat ? 7 : 6, A::Right, "Номер на ред");
        });
        for (int i = 0; i < 7; ++i)
            v[i] = MaskRound(m.AmountMask, t.FieldByName(fields[i]).AsFloat());
    });
}

std::string PurchaseLedgerFileText(data::DataSet& t, const OlderVatFirm& f,
                                   const OlderVatFileModes& m) {
    static const char* const names[7] = {"Обща стойност",
                                         "Без данък или без право на ДК",
                                         "Основа с право на пълен ДК",
                                         "Данък с право на пълен ДК",
                                         "Основа с право на частичен ДК",
                                         "Данък с право на частичен ДК",
                                         "Акциз"};
    static const std::vector<std::vector<const char*>> parts = {
        {"AllSum"},
        {"Dost_s11", "Dost_s19", "Dost_s20", "Dost_s1214", "Dost_s1214dds"},
        {"Dost_s13", "Dost_s15"},
        {"Dost_s13dds", "Dost_s15dds"},
        {"Dost_s17", "Dost_s18"},
        {"Dost_s17dds", "Dost_s18dds"},
        {"Akciz"}};
    return LedgerText(t, kPurchasesWhere, f, m, names, [&](VatRecord& r, double(&v)[7]) {
        const int kind = t.FieldByName("KWidDoc").AsInteger();
        if (kind > 20)
            throw VatFileError("Неразрешен код на Вид документ - " + std::to_string(kind) + "-" +
                               t.FieldByName("WidDoc").AsString());
        DetailHead(r, t, f, m, [&](VatRecord& rr) {
            const std::string no = t.FieldByName("No").AsString();
            if (m.Bulstat)
                rr.Value(ZeroPadding(no, 7), 7, A::Right, "Номер на ред");
            else
                rr.Value(no, 6, A::Right, "Номер на ред");
        });
        // A composite column is the sum of its rounded parts, in the row as in the totals.
        for (int i = 0; i < 7; ++i) {
            v[i] = 0;
            for (const char* p : parts[i])
                v[i] += MaskRound(m.AmountMask, t.FieldByName(p).AsFloat());
        }
    });
}

std::string OlderDeclarationFileText(const OlderVatFirm& f, const OlderDeclaration& d) {
    VatRecord r("ДЕКЛАРАЦИЯ");
    const A a = d.Annual ? A::Right : A::Left;
    const std::string payment = d.Annual
                                    ? core::Trim(d.PaymentNumber) + " " + PaymentDate(d.PaymentDate)
                                    : core::Trim(d.PaymentNumber) + PaymentDate(d.PaymentDate);
    r.Value(f.F_DN, 10, A::Right, "Данъчен номер на фирмата")
        .Amount(d.Due, d.Annual ? "K_51" : "K_71")
        .Amount(d.Refund, d.Annual ? "K_61" : "K_72")
        .Value(payment, 30, a, "Платежен документ")
        .Amount(d.Paid, d.Annual ? "K_52" : "K_80")
        .Text(f.FBoss_Text, 50, a, "Управител")
        .Text(f.FBoss_Prof, 50, a, "Длъжност на управителя")
        .Text(f.FAddr_Text, 50, a, "Адрес")
        .Value("1.0", 7, A::Right, "Версия")
        .Value(f.F_BULSTAT, 9, A::Right, "БУЛСТАТ на фирмата");
    return r.Line();
}

void CheckVatFilesDirectory(const std::string& Directory) {
    VatFileSet probe(Directory);
}

void WriteVatFilesTogether(const std::string& Directory,
                           const std::vector<std::pair<std::string, std::string>>& Files) {
    VatFileSet set(Directory);
    for (const auto& [name, bytes] : Files)
        set.Append(name, bytes);
    set.Commit();
}

void ShowVatFileError(const std::string& Text) {
    ui::ShowMessageDialog(Text, ui::mtError, "", {ui::mbOK});
}

namespace {

// Builds the text and writes the one file; a refusal or an error is shown.
template <class Build> bool WriteOne(const std::string& directory, const char* name, Build build) {
    try {
        WriteVatFilesTogether(directory, {{name, build()}});
        return true;
    } catch (const VatFileError& e) {
        ShowVatFileError(e.what());
        return false;
    }
}

template <class Text>
bool WriteLedger(const std::string& directory, const char* table, const char* name, Text text) {
    return WriteOne(directory, name, [&] {
        std::unique_ptr<data::Table> t;
        common::OpenTable(t, "Temp", table);
        return text(*t, ReadOlderVatFirm(), ReadOlderVatFileModes());
    });
}

} // namespace

bool WriteVatLabelFile(int Year, int Month, const std::string& Directory) {
    return WriteOne(Directory, "ETIKET.TXT", [&] {
        return VatLabelFileText(ReadOlderVatFirm(), ReadOlderVatFileModes(), Year, Month);
    });
}

bool WriteSalesLedgerFile(const std::string& Directory) {
    return WriteLedger(Directory, "DnProd", "PRODAGBI.TXT", SalesLedgerFileText);
}

bool WritePurchaseLedgerFile(const std::string& Directory) {
    return WriteLedger(Directory, "DnPok", "POKUPKI.TXT", PurchaseLedgerFileText);
}

bool WriteOlderDeclarationFile(const OlderDeclaration& D, const std::string& Directory) {
    return WriteOne(Directory, "DEKLAR.TXT",
                    [&] { return OlderDeclarationFileText(ReadOlderVatFirm(), D); });
}

} // namespace vat
