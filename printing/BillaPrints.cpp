// The Billa invoice and goods-receipt prints, their posted rows read through the views of the
// second sales invoice, whose form the chain's invoice and receipt are built on.
#include "printing/BillaPrints.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "printing/ChainPrints.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/RetailChainLayouts.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace printing {

namespace billa_prints {

namespace second_invoice_rows = sales::second_invoice_rows;

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kTextRowId = "99999999";
constexpr const char* kBillaIdentity = "130007884";

void SetText(data::DataSet& ds, const char* field, const std::string& value) {
    if (data::Field* f = ds.FindField(field))
        f->SetValue(value);
}

std::string Pad10(const std::string& number) {
    std::string out;
    common::PadStr(number, "0", 10, true, out);
    return out;
}

// A date value of the records ("dd.MM.yyyy", or ISO).
std::optional<core::DateTime> DateOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (const auto d = core::TryStrToDate(t))
        return d;
    return core::FromIso(t);
}

// Dated after 31.12.2006: the forms of 2007 (VAT numbers, tax-event date).
bool After2006(const std::string& dateText, core::DateTime fallback) {
    const core::DateTime d = DateOf(dateText).value_or(fallback);
    return d.value > core::EncodeDate(2006, 12, 31).value;
}

// Order-data row key of tbBilla.
std::string OrderRow(const char* key) {
    return CatalogueName("tbBilla", "Zip", key, "DBKart");
}

std::string Format(const std::string& mask, double value) {
    return core::FormatFloat(mask, value);
}

std::string Words(double amount) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", amount);
    const std::string base = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    std::string words;
    try {
        common::AmountInWords(buf, base.empty() ? "1" : base, words);
    } catch (const std::exception&) {
        return {};
    }
    return words;
}

std::string UserName() {
    const common::ClientSession& s = common::CurrentSession();
    const std::string name =
        CatalogueName("SPOTR", "SPOtrNm_text", std::to_string(s.CurrentUserNo));
    return name.empty() ? s.CurrentUserName : name;
}

// ExtendMat's fields of the material: its rows are found by the code (ID), not by the card's
// row number.
std::string Extended(const std::string& code, const std::string& fields) {
    std::string res;
    try {
        if (core::Trim(code).empty() ||
            !common::KartFind("FBDATA", "ExtendMat", "ID", core::Trim(code), fields, res))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return res;
}

// The article name cut before the marker of setting 1/703/789/445 when 444 is on.
struct NameCut {
    bool On = Flag(1, 703, 789, 444);
    std::string Marker = FirmSettingText(1, 703, 789, 445);

    std::string Apply(const std::string& name) const {
        if (!On || Marker.empty())
            return name;
        const int at = core::Pos(Marker, name);
        return at > 1 ? core::Copy(name, 1, at - 1) : name;
    }
};

// What the two prints share: the masks, the amount reader and the conversion of goods rows.
class RowWriter {
public:
    RowWriter(data::MemTable& rows, std::string document)
        : rows_(rows), amounts_(std::move(document)), quantity_(SessionMask(MaskKind::Quantity)),
          amount_(SessionMask(MaskKind::Amount)), price_(SessionMask(MaskKind::Price)),
          stekMr_(Flag(1, 703, 789, 4053)) {}

    AmountLines& Amounts() { return amounts_; }
    const std::string& QuantityMask() const { return quantity_; }
    const std::string& AmountMask() const { return amount_; }
    const std::string& PriceMask() const { return price_; }

    // The material's catalogue values read for a goods row of kind 22.
    struct Material {
        std::string Name, ChainUnit, ExpiryKind, Batch, ShelfDays, FixedExpiry;
    };

    // The conversion shared by both prints; the receipt also writes SKod and Proizhod. Returns
    // the dispatch quantity and fills mat.
    double Convert(const second_invoice_rows::GoodsRow& g, bool receipt, Material& mat) {
        using G = second_invoice_rows::GoodsRow;
        const std::string& code = g.Mat_Usl();
        const std::string unitKey = stekMr_ ? common::StripAfterLastDot(code) : code;
        const char* unitField = stekMr_ ? "StekMr" : "Plus2";
        const std::string ext = Extended(unitKey, receipt ? "E1,E2,Cntr" : "E1");
        SetText(rows_, "Billa_id", NulPart(ext, 0));
        if (receipt) {
            SetText(rows_, "SKod", NulPart(ext, 1));
            SetText(rows_, "Proizhod", NulPart(ext, 2));
        }
        const std::string m = CatalogueName(
            "MAT", "text_text,GodnostTP,Partida,ProdGodnost,FixGodnost," + std::string(unitField),
            code);
        mat.Name = cut_.Apply(NulPart(m, 0));
        mat.ExpiryKind = NulPart(m, 1);
        mat.Batch = NulPart(m, 2);
        mat.ShelfDays = NulPart(m, 3);
        mat.FixedExpiry = NulPart(m, 4);
        mat.ChainUnit = unitKey == code ? NulPart(m, 5) : CatalogueName("MAT", unitField, unitKey);
        SetText(rows_, "text", mat.Name);
        const double qty = amounts_.ReadOr0(g, G::Field::FirstKol);
        const double price = amounts_.ReadOr0(g, G::Field::FirstEdCena);
        double chainQty = 0, chainPrice = 0;
        ChainUnitFactor(g.Mrka1(), mat.ChainUnit, qty, price, chainQty, chainPrice);
        SetText(rows_, "PE_DE", Format(quantity_, chainQty == 0 ? 0.0 : qty / chainQty));
        SetText(rows_, "DE", Format(quantity_, chainQty));
        SetText(rows_, "PE", Format(quantity_, qty));
        SetText(rows_, "EdCena", Format(receipt ? amount_ : price_, price));
        SetText(rows_, "Suma", Format(amount_, amounts_.ReadOr0(g, G::Field::Suma)));
        SetText(rows_, "Mrka", UnitName(g.Mrka1()));
        return chainQty;
    }

    // The values of a row of kind 49 that carries its own consumer and dispatch quantities.
    double CarriedQuantities(const second_invoice_rows::BillaGoodsRow& g, bool receipt) {
        using G = second_invoice_rows::BillaGoodsRow;
        SetText(rows_, "Mrka", UnitName(g.Mrka1()));
        const double de = amounts_.ReadOr0(g, G::Field::DE);
        SetText(rows_, "PE_DE", Format(quantity_, amounts_.ReadOr0(g, G::Field::PE_DE)));
        SetText(rows_, "DE", Format(quantity_, de));
        SetText(rows_, "PE", Format(quantity_, amounts_.ReadOr0(g, G::Field::FirstKol)));
        SetText(rows_, "EdCena",
                Format(receipt ? amount_ : price_, amounts_.ReadOr0(g, G::Field::FirstEdCena)));
        SetText(rows_, "Suma", Format(amount_, amounts_.ReadOr0(g, G::Field::Suma)));
        return de;
    }

    static std::string UnitName(const std::string& unit) {
        return CatalogueName("Mrka", "textS_text", core::Trim(unit));
    }

    // The row's own number (0 when it has none) plus add.
    static void Number(data::DataSet& rows, const std::string& ordinal, int add) {
        const auto n = core::TryStrToInt(core::Trim(ordinal));
        if (data::Field* f = rows.FindField("Nomer"))
            f->SetValue(static_cast<std::int64_t>(n.value_or(0)) + add);
    }

private:
    data::MemTable& rows_;
    AmountLines amounts_;
    std::string quantity_, amount_, price_;
    bool stekMr_;
    NameCut cut_;
};

std::unique_ptr<data::MemTable> FetchRecords(std::int64_t sar1, std::int64_t sar2, int ned,
                                             core::DateTime date) {
    const core::DateParts p = core::DecodeDate(date);
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({p.year, p.month, ned, sar1, sar2}, DocumentDateText(date), records) <
            1 ||
        !records || records->IsEmpty())
        return nullptr;
    return records;
}

void InvoiceHead(TFmPrnFaktBilla& l, const second_invoice_rows::HeaderRow& h, bool original,
                 std::int64_t sar1, std::int64_t sar2, core::DateTime docDate, const RowWriter& w) {
    const common::ClientSession& s = common::CurrentSession();
    const bool y2007 = After2006(h.SchDate(), docDate);
    const auto vat = [&](report::QRLabel& label, const std::string& number) {
        label.SetCaption((y2007 ? std::string("ДДС(VAT)№ ") : label.Caption()) + number);
    };
    const auto append = [](report::QRLabel& label, const std::string& value) {
        label.SetCaption(label.Caption() + value);
    };
    l.BillaName.SetCaption(h.CustName());
    l.BillaAddr.SetCaption(h.CustAddr());
    l.BillaGrad.SetCaption(h.CustCity());
    l.BillaTel.SetCaption("тел.:" + h.CustPhone());
    vat(l.BillaDanN, h.CustVatNo());
    append(l.BillaBulstat, h.CustBulstat());
    append(l.BillaMOL, h.CustMol());
    // The receiver's values carry the chain's branch: number, street, postal code.
    append(l.BillaFilNoL, h.PoluAddr());
    append(l.BillaFilUlNoL, h.PoluPass());
    append(l.BillaFilPKNo, h.PoluEGN());
    append(l.QRLabel13, h.CustPhone());
    l.DostName.SetCaption(s.FirmText("f_text"));
    l.DostAddr.SetCaption(s.FirmText("faddr_text"));
    l.DostGrad.SetCaption(s.FirmText("city"));
    l.DostTel.SetCaption(s.FirmText("f_tel"));
    vat(l.DostDanN, s.FirmText("f_dn"));
    append(l.DostBulstat, s.FirmText("f_bulstat"));
    append(l.DostMOL, h.DostMol());
    l.NachPl.SetCaption(CatalogueName("NachPl", "Text" + s.LanguageSuffix, h.NachPl()));
    const std::string kind = CatalogueName("MD", "MD" + s.LanguageSuffix, h.WidDoc());
    l.WidDocL.SetCaption(y2007 && kind.find("фактура") != std::string::npos
                             ? std::string("Ф А К Т У Р А")
                             : core::UpperCase(kind));
    l.NDoc.SetCaption("Номер: " + Pad10(h.ENDoc()));
    l.Data.SetCaption("Дата: " + h.DocDate());
    l.SrokPl.SetCaption(h.DueDate());
    const double total = core::ParseAmountDef(core::Trim(h.SumDDSText()), 0);
    const auto amount = [&](const std::string& text) {
        return Format(w.AmountMask(), core::ParseAmountDef(core::Trim(text), 0));
    };
    l.Neto.SetCaption(amount(h.SumText()));
    l.DDS.SetCaption(amount(h.DDSText()));
    l.Obshto.SetCaption(amount(h.SumDDSText()));
    l.Slovom.SetCaption("Стойност на фактурата словом: " + Words(total));
    l.creator.SetCaption(UserName());
    const std::string row2 = OrderRow("2");
    l.NomerSR.SetCaption("Номер стокова разписка: " + OrderRow("1") + "/ Дата: " + row2);
    if (y2007) {
        l.DataDanS.SetCaption("Дата на данъчното събитие: " + row2);
        l.DataDanS.SetEnabled(true);
    }
    append(l.PorachkaL, OrderRow("3") + "/" + OrderRow("4"));
    append(l.DataL, OrderRow("5"));
    append(l.BillaNL, OrderRow("6"));
    l.Info.SetCaption(original ? "ОРИГИНАЛ" : "КОПИЕ");
    l.ArhN.SetCaption(std::to_string(sar1) + "-" + std::to_string(sar2));
    append(l.BankaL, h.DostBank());
    // Setting 815: the bank accounts were kept as IBAN when the invoice was saved.
    if (h.Setting815() == "1")
        l.BKodSmetkaL.SetCaption("BIC / IBAN : " + h.DostBankAccount());
    else
        append(l.BKodSmetkaL, h.DostBankAccount());
}

void ReceiptHead(TFmPrnSRBilla& l, const second_invoice_rows::ReceiptHeaderRow& h, int ned,
                 std::int64_t sar1, std::int64_t sar2) {
    const common::ClientSession& s = common::CurrentSession();
    const auto append = [](report::QRLabel& label, const std::string& value) {
        label.SetCaption(label.Caption() + value);
    };
    if (Flag(1, 703, 789, 4054) && core::Trim(h.CustId()) == kBillaIdentity) {
        l.BillaName.SetCaption("БИЛЛА БЪЛГАРИЯ ЕООД");
        l.BillaAddr.SetCaption("УЛ.\"СОФИЙСКИ ГЕРОЙ\" №4");
        l.BillaGrad.SetCaption("гр.София");
        l.DostName.SetCaption(h.CustName());
        l.DostAddr.SetCaption(h.CustAddr());
        l.DostGrad.SetCaption(h.CustCity());
        l.DostTel.SetCaption("тел.:");
    } else {
        l.BillaName.SetCaption(h.CustName());
        l.BillaAddr.SetCaption(h.CustAddr());
        l.BillaGrad.SetCaption(h.CustCity());
        l.DostName.SetCaption(s.FirmText("f_text"));
        l.DostAddr.SetCaption(s.FirmText("faddr_text"));
        l.DostGrad.SetCaption(s.FirmText("city"));
        l.DostTel.SetCaption("тел.:" + s.FirmText("f_tel"));
    }
    l.BillaTel.SetCaption("тел.:" + h.CustPhone());
    append(l.FilialNom, h.PoluAddr());
    append(l.FilialAdres, h.PoluPass());
    append(l.FilialPK, h.PoluEGN());
    const bool own = ned == 3039;
    l.NDoc.SetCaption("Номер: " + Pad10(own ? h.ENDoc() : OrderRow("1")));
    l.Data.SetCaption("Дата: " + (own ? h.SchDate() : OrderRow("2")));
    append(l.PorachkaL, OrderRow("3") + "/" + OrderRow("4"));
    append(l.DataL, OrderRow("5"));
    append(l.BillaNL, OrderRow("6"));
    l.VetNom.SetCaption(s.FirmText("vetnom"));
    l.ArhN.SetCaption(std::to_string(sar1) + "-" + std::to_string(sar2));
}

std::string BillaExpiry(int kind, const std::string& batch, const std::string& fallbackDate,
                        const std::string& shelfDays, const std::string& fixedExpiry) {
    if (kind == 1) {
        const std::string d = core::Trim(shelfDays);
        const auto days = d.empty() ? std::optional<int>(0) : core::TryStrToInt(d);
        if (!days)
            return {};
        std::optional<core::DateTime> made;
        const std::string b = core::Trim(batch);
        if (b.size() == 6 && b.find_first_not_of("0123456789") == std::string::npos)
            made = core::TryStrToDate(b.substr(0, 2) + "." + b.substr(2, 2) + "." + b.substr(4));
        if (!made)
            made = DateOf(fallbackDate);
        if (!made)
            return {};
        const core::DateTime expiry{made->value + *days};
        if (expiry < core::EncodeDate(1, 1, 1) || expiry > core::EncodeDate(9999, 12, 31))
            return {};
        return DocumentDateText(expiry);
    }
    if (kind == 2) {
        const std::string f = core::Trim(fixedExpiry);
        if (core::Length(f) != 7 || f[2] != '.')
            return f;
        const auto month = core::TryStrToInt(f.substr(0, 2));
        const auto year = core::TryStrToInt(f.substr(3));
        if (!month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999)
            return f;
        char day[8];
        std::snprintf(day, sizeof day, "%02d", core::DaysInMonth(*year, *month));
        return std::string(day) + "." + f;
    }
    return {};
}

void RenumberByBillaId(data::DataSet& rows) {
    data::Field* nomer = rows.FindField("Nomer");
    if (!nomer || !rows.FindField("Billa_id") || rows.IsEmpty())
        return;
    rows.SetIndexFieldNames("Billa_id");
    const int count = rows.RecordCount();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int at = rows.RecNo();
        rows.Edit();
        nomer->SetValue(count + at + 1);
        rows.Post();
    }
    int n = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        nomer->SetValue(++n);
        rows.Post();
    }
    rows.First();
}

void PrintBillaSalesInvoice(std::int64_t Sar1, std::int64_t Sar2, bool Original,
                            core::DateTime DocDate) {
    const int ned = Flag(1, 703, 789, 4048) ? 789 : 799;
    const std::unique_ptr<data::MemTable> records = FetchRecords(Sar1, Sar2, ned, DocDate);
    if (!records) {
        ui::ShowPlainMessage("Няма  данни за справката!");
        return;
    }
    std::unique_ptr<data::MemTable> orderData;
    if (!AskChainOrderData(orderData, "tbBilla", "Billa"))
        return;
    {
        PrintProgress progress("Отпечатване на ФАКТУРА ЗА ПРОДАЖБА BILLA");
        auto l = ui::MakeForm<TFmPrnFaktBilla>();
        MakeBillaRows(l->RowCDS);
        data::MemTable& rows = l->RowCDS;
        RowWriter w(rows, "ФАКТУРА ЗА ПРОДАЖБА BILLA");
        ui::StepProgress(5, 1);
        WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
            switch (kind) {
            case 20:
                InvoiceHead(*l, v.As<second_invoice_rows::HeaderRow>(kind, place), Original, Sar1,
                            Sar2, DocDate, w);
                break;
            case 22: {
                const auto g = v.As<second_invoice_rows::GoodsRow>(kind, place);
                rows.Append();
                RowWriter::Number(rows, g.Ordinal(), 0);
                SetText(rows, "ID", common::StripAfterLastDot(g.Mat_Usl()));
                RowWriter::Material mat;
                w.Convert(g, false, mat);
                rows.Post();
                break;
            }
            case 23: {
                using U = second_invoice_rows::ServiceRow;
                const auto u = v.As<U>(kind, place);
                rows.Append();
                RowWriter::Number(rows, u.Ordinal(), 0);
                SetText(rows, "ID", u.Mat_Usl());
                SetText(rows, "text", CatalogueName("Usl", "text_text", u.Mat_Usl()));
                SetText(rows, "Mrka", RowWriter::UnitName(u.Mrka1()));
                SetText(rows, "PE",
                        Format(w.QuantityMask(), w.Amounts().ReadOr0(u, U::Field::Kol1)));
                SetText(rows, "EdCena",
                        Format(w.AmountMask(), w.Amounts().ReadOr0(u, U::Field::EdCena)));
                SetText(rows, "Suma",
                        Format(w.AmountMask(), w.Amounts().ReadOr0(u, U::Field::Suma)));
                rows.Post();
                break;
            }
            case 24: {
                const auto t = v.As<second_invoice_rows::TextRow>(kind, place);
                rows.Append();
                RowWriter::Number(rows, t.Ordinal(), 0);
                SetText(rows, "ID", "");
                SetText(rows, "Billa_id", kTextRowId);
                SetText(rows, "text", t.Text());
                rows.Post();
                break;
            }
            case 49: {
                const auto g = v.As<second_invoice_rows::BillaGoodsRow>(kind, place);
                rows.Append();
                RowWriter::Number(rows, g.Ordinal(), 0);
                SetText(rows, "Billa_id", NulPart(Extended(g.Mat_Usl(), "E1"), 0));
                SetText(rows, "text", CatalogueName("MAT", "text_text", g.Mat_Usl()));
                SetText(rows, "ID", g.Mat_Usl());
                w.CarriedQuantities(g, false);
                rows.Post();
                break;
            }
            default:
                break;
            }
        });
        ui::StepProgress(5, 4);
        w.Amounts().WarnOnce();
        if (!rows.IsEmpty())
            RenumberByBillaId(rows);
        ui::StepProgress(5, 5);
        l->PreviewDocument();
    }
    if (Flag(1, 703, 799, 1))
        PrintBillaGoodsReceipt(Sar1, Sar2, Original, DocDate, records.get(), ned);
}

void PrintBillaGoodsReceipt(std::int64_t Sar1, std::int64_t Sar2, bool /*Unused*/,
                            core::DateTime DocDate, data::MemTable* Records, int Ned) {
    std::unique_ptr<data::MemTable> fetched;
    if (!Records) {
        fetched = FetchRecords(Sar1, Sar2, Ned, DocDate);
        Records = fetched.get();
    }
    if (!Records || Records->IsEmpty()) {
        ui::ShowMessageDialog("Няма такъв номер фактура!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    if (Ned == 3039) {
        std::unique_ptr<data::MemTable> orderData;
        AskChainOrderData(orderData, "tbBilla", "Billa");
    }
    PrintProgress progress("Отпечатване на Стокова разписка за BILLA");
    auto l = ui::MakeForm<TFmPrnSRBilla>();
    MakeBillaRows(l->RowCDS);
    data::MemTable& rows = l->RowCDS;
    RowWriter w(rows, "Стокова разписка за BILLA");
    ui::StepProgress(5, 1);
    std::string produced;
    double dispatch = 0;
    WalkDocumentRows(*Records, [&](int kind, const ValueList& v, std::int64_t place) {
        switch (kind) {
        case 20:
        case 303920: {
            const auto h = v.As<second_invoice_rows::ReceiptHeaderRow>(kind, place);
            produced = h.DocDate();
            ReceiptHead(*l, h, Ned, Sar1, Sar2);
            break;
        }
        case 22: {
            const auto g = v.As<second_invoice_rows::GoodsRow>(kind, place);
            rows.Append();
            RowWriter::Number(rows, g.Ordinal(), 10000);
            const std::string& code = g.Mat_Usl();
            SetText(rows, "ID", common::StripAfterLastDot(code));
            const std::string batch = common::TextAfterLastSeparator(code, ".");
            SetText(rows, "Partida", batch.empty() ? g.NoPart() : batch);
            RowWriter::Material mat;
            dispatch += w.Convert(g, true, mat);
            const double kindNo = core::ParseAmountDef(core::Trim(mat.ExpiryKind), 0);
            SetText(rows, "Godnost",
                    BillaExpiry(static_cast<int>(std::trunc(kindNo)), mat.Batch, produced,
                                mat.ShelfDays, mat.FixedExpiry));
            rows.Post();
            break;
        }
        case 49:
        case 303949: {
            const auto g = v.As<second_invoice_rows::BillaGoodsRow>(kind, place);
            rows.Append();
            RowWriter::Number(rows, g.Ordinal(), 0);
            const std::string ext = Extended(g.Mat_Usl(), "E1,E2");
            SetText(rows, "Billa_id", NulPart(ext, 0));
            SetText(rows, "SKod", NulPart(ext, 1));
            SetText(rows, "text", CatalogueName("MAT", "text_text", g.Mat_Usl()));
            SetText(rows, "ID", g.Mat_Usl());
            SetText(rows, "Partida", g.NoPart());
            dispatch += w.CarriedQuantities(g, true);
            rows.Post();
            break;
        }
        default:
            break;
        }
    });
    ui::StepProgress(5, 4);
    w.Amounts().WarnOnce();
    RenumberByBillaId(rows);
    l->ObshtoDEL.SetCaption(Format(w.QuantityMask(), dispatch));
    ui::StepProgress(5, 5);
    l->PreviewDocument();
}

} // namespace billa_prints

std::string BillaExpiry(int kind, const std::string& batch, const std::string& fallbackDate,
                        const std::string& shelfDays, const std::string& fixedExpiry) {
    return billa_prints::BillaExpiry(kind, batch, fallbackDate, shelfDays, fixedExpiry);
}

void RenumberByBillaId(data::DataSet& rows) {
    billa_prints::RenumberByBillaId(rows);
}

void MakeBillaRows(data::MemTable& rows) {
    std::unique_ptr<data::MemTable> ds;
    BorrowStructure("SPrnFaktP_Billa", ds, "TABLE BORROW ERROR");
    rows.CopyStructure(*ds);
    rows.CreateDataSet();
}

void PrintBillaSalesInvoice(std::int64_t Sar1, std::int64_t Sar2, bool Original,
                            core::DateTime DocDate) {
    billa_prints::PrintBillaSalesInvoice(Sar1, Sar2, Original, DocDate);
}

void PrintBillaGoodsReceipt(std::int64_t Sar1, std::int64_t Sar2, bool Unused,
                            core::DateTime DocDate, data::MemTable* Records, int Ned) {
    billa_prints::PrintBillaGoodsReceipt(Sar1, Sar2, Unused, DocDate, Records, Ned);
}

void InstallBillaPrints() {
    using documents::PostedDocument;
    documents::RegisterDocumentKind(
        {.Ned = 799, .Name = "фактура за продажба на Билла", .Print = [](const PostedDocument& d) {
             PrintBillaSalesInvoice(d.Sar1Low(), d.Sar2Low(), true, d.Date);
         }});
    documents::RegisterDocumentKind(
        {.Ned = 3039, .Name = "стокова разписка на Билла", .Print = [](const PostedDocument& d) {
             PrintBillaGoodsReceipt(d.Sar1Low(), d.Sar2Low(), false, d.Date, nullptr, 3039);
         }});
}

} // namespace printing
