// The proforma, offer and order window filled from another document.
#include "sales/ProformaPull.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "common/TFormNumber.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "documents/SourcePulls.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/PulledLines.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {

namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kReconfirm = "Препотвърдете документа поради открити грешки!";

namespace prows = proforma_rows;
using source::FieldOf;
using source::Number;

// The header of a source's stored values.
prows::HeaderRow HeaderOf(const std::vector<std::string>& values) {
    return prows::HeaderRow(prows::kHeader, 1, values);
}

std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
std::string AmountMask() {
    return MaskOr(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string QuantityMask() {
    return MaskOr(common::CurrentSession().QuantityMask, "#,##0.000");
}
// X as the amount mask shows it.
double InAmountMask(double x) {
    return core::ParseAmountDef(core::FormatFloat(AmountMask(), x), x);
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// The article's row of Mat: its name and VAT rate.
struct Article {
    bool Found = false;
    std::string Code, Name;
    double VatRate = 0;
};

Article ReadArticle(const std::string& code) {
    Article a;
    std::string res;
    if (common::ServerSqlFields("SELECT Id, Text_Text, PrDDS FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(code)}}, "Id,Text_Text,PrDDS", res) &&
        !res.empty()) {
        a.Found = true;
        a.Code = FieldOf(res, 0);
        a.Name = FieldOf(res, 1);
        a.VatRate = Number(FieldOf(res, 2));
    }
    return a;
}

// With batches, the row nearest to the code without its batch plus "." when that row is of the
// same article; otherwise the row of the exact code.
Article ReadArticleOfBatch(const std::string& code) {
    const std::string base = common::StripAfterLastDot(code);
    std::string res;
    if (common::ServerSqlFields(
            "SELECT Id, Text_Text, PrDDS FROM DBKart.Mat WHERE Id >= :k ORDER BY Id LIMIT 1",
            {{"k", data::Value(base + ".")}}, "Id,Text_Text,PrDDS", res) &&
        !res.empty() && common::StripAfterLastDot(FieldOf(res, 0)) == base) {
        Article a;
        a.Found = true;
        a.Code = FieldOf(res, 0);
        a.Name = FieldOf(res, 1);
        a.VatRate = Number(FieldOf(res, 2));
        return a;
    }
    return ReadArticle(code);
}

// The line's discount for the new amount u (the line is in edit); returns the amount less the
// discount.
double RediscountLine(data::DataSet& lines, double u, double quantity) {
    data::Field& grpField = lines.FieldByName("OtsGrp");
    data::Field& prcField = lines.FieldByName("OtsSumPrc");
    data::Field& valueField = lines.FieldByName("OtsStoinost");
    const std::string grpText = core::Trim(grpField.AsString());
    const std::string prcText = core::Trim(prcField.AsString());
    const double grp = Number(grpText);
    if (grpText.empty() || grp == 0 || (grp < 0 && Number(prcText) != 0)) {
        if (prcText.empty())
            return u;
        const double ots = InAmountMask(Number(prcText) * u / 100);
        valueField.SetAsFloat(ots);
        return u - ots;
    }
    // A discount group: the last tier the quantity (Vid 1) or the value (Vid 2) reaches.
    const std::string article = lines.FieldByName("Mat_Usl").AsString();
    std::string head, tiers;
    const bool hasHead = common::ServerSqlFields(
        "SELECT Vid, Kod FROM DBKart.GrpOtstupki WHERE GRP = :g",
        {{"g", data::Value(static_cast<std::int64_t>(grp))}}, "Vid,Kod", head);
    std::string fields;
    for (int i = 1; i <= 10; ++i)
        fields += (i > 1 ? ",Ot" : "Ot") + std::to_string(i) + ",Prc" + std::to_string(i);
    if (!common::ServerSqlFields(
            "SELECT " + fields + " FROM DBKart.Otstupki WHERE Grp = :g AND " + "Mat = :m",
            {{"g", data::Value(static_cast<std::int64_t>(grp))}, {"m", data::Value(article)}},
            fields, tiers) ||
        tiers.empty()) {
        valueField.Clear();
        return u;
    }
    const int vid = hasHead && !head.empty() ? static_cast<int>(Number(FieldOf(head, 0))) : 1;
    const int kod = hasHead && !head.empty() ? static_cast<int>(Number(FieldOf(head, 1))) : 2;
    const double reach = vid == 2 ? quantity * lines.FieldByName("EdCena").AsFloat() : quantity;
    const auto t = core::Split(tiers, '\0');
    std::optional<double> tier;
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        const double threshold = Number(t[i]);
        if (threshold != 0 && threshold <= reach && (vid != 2 || threshold > 0))
            tier = Number(t[i + 1]);
    }
    if (!tier) {
        prcField.SetAsString("0");
        valueField.SetAsFloat(0);
        return u;
    }
    prcField.SetAsString(core::FloatToStr(*tier));
    double ots = 0;
    if (*tier > 0)
        ots = InAmountMask(kod == 1 ? *tier : *tier / 100 * u);
    valueField.SetAsFloat(ots);
    return u - ots;
}

// Kinds and sources whose quantities are not cut to the stock.
bool KeepsQuantities(int kind, int tag) {
    return kind == kProformaDoc || tag == kPullFromOffer || tag == kPullFromInquiry;
}

// The stock limit of the goods lines (every kind but the customer order).
void LimitLinesToStock(TProforma& f) {
    data::DataSet& lines = *f.TempCDS;
    const int kind = f.Tag();
    const std::string qtyMask = QuantityMask(), amtMask = AmountMask();
    core::DateTime date = core::Date();
    if (const auto d = core::TryStrToDate(core::Trim(f.SchDate.Text())))
        date = *d;
    lines.First();
    while (!lines.Eof()) {
        if (lines.FieldByName("Sign").AsInteger() != 22) {
            lines.Next();
            continue;
        }
        std::string path = core::Trim(lines.FieldByName("Smetka").AsString());
        for (const char* an : {"An1", "An2", "An3", "An4", "An5"}) {
            const std::string level = core::Trim(lines.FieldByName(an).AsString());
            if (!level.empty())
                path += "/" + level;
        }
        double stockQty = 0, stockValue = 0, avg = 0;
        ledger::GetAccountQtyValuePrice(path, stockQty, stockValue, date, avg, false, false);
        const double q = common::RoundUpByMask(qtyMask, lines.FieldByName("Kol1").AsFloat());
        lines.Edit();
        lines.FieldByName("CenaSch").SetAsFloat(common::RoundUpByMask(amtMask, q * avg));
        lines.Post();
        const double a = KeepsQuantities(kind, f.BtnTAG) ? q : stockQty;
        const std::string code = lines.FieldByName("Mat_Usl").AsString();
        if (a <= 0) {
            const Article art = ReadArticle(code);
            Warn(StockZeroMessage(code, art.Name));
            lines.Delete();
            continue;
        }
        if (common::RoundUpByMask(qtyMask, a) < q) {
            double u = common::RoundUpByMask(amtMask, lines.FieldByName("EdCena").AsFloat() * a);
            double rate = 0;
            std::string description = code + " - ";
            lines.Edit();
            if (f.Fl_DDS) {
                const bool batches = common::CurrentSession().Nastr_1_703_789_999;
                const Article art = batches ? ReadArticleOfBatch(code) : ReadArticle(code);
                if (art.Found) {
                    if (batches && art.Code != code)
                        lines.FieldByName("Text").SetAsString(art.Name);
                    description += art.Name;
                    if (common::IsFirmVatRegistered())
                        rate = art.VatRate;
                }
            } else {
                description += ReadArticle(code).Name;
            }
            lines.FieldByName("Kol1").SetAsFloat(a);
            u = RediscountLine(lines, u, a);
            const double vat = common::RoundUpByMask(amtMask, rate / 100 * u);
            lines.FieldByName("Suma").SetAsFloat(u);
            lines.FieldByName("DDS").SetAsFloat(vat);
            lines.FieldByName("SumaDDS").SetAsFloat(u + vat);
            lines.FieldByName("CenaSch").SetAsFloat(common::RoundUpByMask(amtMask, a * avg));
            lines.Post();
            Warn(StockCutMessage(description, q, a));
        }
        lines.Next();
    }
}

// The totals of the pulled lines and the base totals routine.
void PullTotals(TProforma& f) {
    if (!f.TempCDS)
        return;
    data::DataSet& lines = *f.TempCDS;
    double sum = 0, dds = 0, total = 0;
    lines.First();
    for (; !lines.Eof(); lines.Next()) {
        const int sign = lines.FieldByName("Sign").AsInteger();
        if (sign != 22 && sign != 23 && sign != 25 && sign != 27)
            continue;
        sum += lines.FieldByName("Suma").AsFloat();
        dds += lines.FieldByName("DDS").AsFloat();
        total += lines.FieldByName("SumaDDS").AsFloat();
    }
    f.Sum = core::Currency::FromRaw(std::llround(sum * 10000));
    f.DDS = core::Currency::FromRaw(std::llround(dds * 10000));
    f.SumDDS = core::Currency::FromRaw(std::llround(total * 10000));
    f.CalcSum(f.YOSKFlag);
    lines.EnableControls();
}

// The order's delivery state: false when the progress could not be read.
struct OrderProgress {
    bool Read = false;
    bool Fulfilled = false;
    std::string Currency;
};

OrderProgress ReadOrderProgress(const std::string& number) {
    OrderProgress p;
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT God, Mes, FZ.VidVal AS VidVal, SUM(ZK.ZKol) AS ZKol, SUM(ZK.ZSt) AS ZSt, "
            "SUM(ZK.DKol) AS DKol, SUM(ZK.DSt) AS DSt FROM ZAIAVENIKOL ZK LEFT JOIN F_Zaiavki FZ "
            "ON (FZ.NDoc = ZK.NDoc) WHERE ZK.NDoc = :n GROUP BY God, Mes, FZ.VidVal",
            {{"n", data::Value(number)}}, "ZKol,DKol,God,Mes,VidVal", res) ||
        res.empty())
        return p;
    p.Read = true;
    p.Fulfilled = Number(FieldOf(res, 0)) == Number(FieldOf(res, 1));
    p.Currency = FieldOf(res, 4);
    return p;
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// "dd.MM.yyyy" of a DDMMYYYY text; other texts as they are.
std::string DottedDate(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.size() == 8 && t.find_first_not_of("0123456789") == std::string::npos)
        return t.substr(0, 2) + "." + t.substr(2, 2) + "." + t.substr(4);
    return t;
}

// The header of the source into the window; the number stays empty.
void FillHeader(documents::TFmCust_M& f, ui::Edit& kind, const std::function<void()>& kindExit,
                const std::vector<std::string>& h, const std::string& date) {
    for (ui::Edit* e :
         {&f.edID,  &f.edNm,   &f.edCity,     &f.edAddr,     &f.edPhon,    &f.edBank, &f.edBankS,
          &f.edMOL, &f.edpolu, &f.edpoluPass, &f.edpoluAddr, &f.edPoluEGN, &f.edDanN, &f.edBULStat,
          &f.ENDoc, &f.Sdel,   &kind,         &f.NachPl,     &f.edValuta,  &f.LVal,   &f.edprice})
        e->Clear();
    for (ui::MaskEdit* d : {&f.SchDate, &f.MaskEditd, &f.SrokPL})
        d->Clear();
    f.SchDate.SetText(date);
    f.MaskEditd.SetText(date);
    const prows::HeaderRow hv = HeaderOf(h);
    f.edNm.SetText(hv.CustName());
    f.edCity.SetText(hv.CustCity());
    f.edAddr.SetText(hv.CustAddr());
    f.edPhon.SetText(hv.CustPhone());
    f.edMOL.SetText(hv.CustMol());
    f.edpolu.SetText(hv.CustReceiver());
    f.edDanN.SetText(hv.CustVatNo());
    f.edBULStat.SetText(hv.CustBulstat());
    f.edID.SetText(hv.CustId());
    f.edIDExit(&f.edID);
    f.SchDateExit();
    f.MaskEditdExit();
    if (!core::Trim(hv.Sdel()).empty()) {
        f.Sdel.SetText(hv.Sdel());
        f.SdelExit();
    }
    if (!core::Trim(hv.WidDoc()).empty()) {
        kind.SetText(hv.WidDoc());
        kindExit();
    }
    if (!core::Trim(hv.NachPl()).empty()) {
        f.NachPl.SetText(hv.NachPl());
        f.NachPlExit();
    }
    source::FillCurrencyAndPriceList(f, hv);
}

} // namespace

std::string ProformaSourceRegister(int kind, int tag) {
    switch (tag) {
    case kPullFromOffer:
        return "F_Oferti";
    case kPullFromInquiry:
        return "F_DostOferti";
    default:
        return kind == kProformaDoc ? "F_Zaiavki" : "F_Proformi";
    }
}

int ProformaSourceDocType(const std::string& registerName) {
    if (core::SameText(registerName, "F_Proformi"))
        return kProformaDoc;
    if (core::SameText(registerName, "F_Zaiavki"))
        return kCustomerOrderDoc;
    if (core::SameText(registerName, "F_Oferti"))
        return kOfferDoc;
    if (core::SameText(registerName, "F_DostOferti"))
        return kSupplierOfferDoc;
    return 0;
}

std::string ProformaReferenceText(int kind, int tag, const std::string& number,
                                  const std::string& ppcNom) {
    if (kind == kProformaDoc)
        return "По заявка №:" + number + " / " + ppcNom;
    if (tag == kPullFromOffer)
        return "По Оферта N:" + number;
    if (tag == kPullFromInquiry)
        return "По Запитване N:" + number;
    return "По проформа-фактура N:" + number;
}

std::string StockCutMessage(const std::string& description, double oldQty, double newQty) {
    return "Няма достатъчна складова наличност!\r\nза : " + description +
           "\r\nколичество по проформа-фактура:" + core::FloatToStr(oldQty) +
           "\r\nколичество в склада:" + core::FloatToStr(newQty) +
           "\r\nКоличеството е намалено до това в склада!";
}

std::string StockZeroMessage(const std::string& code, const std::string& name) {
    return "Наличното количество за " + code + " - \"" + name +
           "\" е 0!\r\nРедът ще бъде изтрит от фактурата!";
}

void PullProformaSourceLines(documents::TFmCust_M& form, const std::string& number,
                             data::DataSet& lines, const std::string& dateText,
                             std::string& currency, int sourceKind, bool) {
    auto* f = dynamic_cast<TProforma*>(&form);
    if (f == nullptr)
        return;
    const std::string reg = ProformaSourceRegister(f->Tag(), sourceKind);
    SourceRows rows;
    if (!ReadSourceRows(reg, number, rows)) {
        f->ReportOrCollect("Не е намерена информация за проформа-фактура " + number);
        return;
    }
    if (const auto* h = SourceHeader(rows)) {
        FillHeader(
            *f, f->WidDoc, [f] { f->WidDocExit(); }, *h, DottedDate(dateText));
        currency = HeaderOf(*h).Valuta();
    }
    AppendSourceLines(lines, rows);
}

bool ReadSourceRows(const std::string& registerName, const std::string& number, SourceRows& rows) {
    rows.clear();
    std::string res;
    if (!common::ServerSqlFields("SELECT Godina, Mesec, Sar1, Sar2, Used, NDoc, Data FROM " +
                                     registerName + " WHERE NDoc = :n",
                                 {{"n", data::Value(core::Trim(number))}},
                                 "Godina,Mesec,Sar1,Sar2,Used,NDoc,Data", res) ||
        res.empty())
        return false;
    const int year = static_cast<int>(Number(FieldOf(res, 0)));
    const int month = static_cast<int>(Number(FieldOf(res, 1)));
    const auto sar1 = core::TryStrToInt64(core::Trim(FieldOf(res, 2)));
    const auto sar2 = core::TryStrToInt64(core::Trim(FieldOf(res, 3)));
    std::unique_ptr<data::MemTable> records;
    if (!sar1 || !sar2 ||
        data::ExtractDocumentRecords(
            &documents::PostedDocumentExtractor(), year, month, ProformaSourceDocType(registerName),
            *sar1, *sar2, true, &records, "", "", common::CurrentSession().CurrentUserNo, {}) < 1 ||
        !records)
        return false;
    for (records->First(); !records->Eof(); records->Next())
        rows.emplace_back(static_cast<int>(records->FieldByName("TipRec").AsLargeInt()),
                          SourceRowValues(records->FieldByName("SUD").AsString()));
    return true;
}

const std::vector<std::string>* SourceHeader(const SourceRows& rows) {
    for (const auto& [tipRec, values] : rows)
        if (tipRec == prows::kHeader)
            return &values;
    return nullptr;
}

void FillSourceHeader(documents::TFmCust_M& form, ui::Edit& kind,
                      const std::function<void()>& kindExit, const std::vector<std::string>& values,
                      const std::string& dateText) {
    FillHeader(form, kind, kindExit, values, DottedDate(dateText));
}

std::string SourceCurrency(const std::vector<std::string>& values) {
    return HeaderOf(values).Valuta();
}

void AppendSourceLines(data::DataSet& lines, const SourceRows& rows) {
    for (const auto& [tipRec, values] : rows)
        if (prows::GoodsRow::IsKind(tipRec) || tipRec == prows::kService ||
            tipRec == prows::kText || tipRec == prows::kConsignment || tipRec == prows::kExcise)
            AppendPulledLine(lines, tipRec, values, {});
}

void RegisterProformaPulls() {
    documents::RegisterSourcePull("TProforma", &PullProformaSourceLines,
                                  [](const documents::TFmCust_M& form) {
                                      return dynamic_cast<const TProforma*>(&form) != nullptr;
                                  });
}

void TProforma::PoProformaBtnClick(ui::Component& Sender) {
    BtnTAG = Sender.Tag();
    const bool hideUsed = core::Trim(common::GetNastr(1, 703, 788, 100)) != "1";
    const int kind = Tag();
    const bool fromOrder = kind == kProformaDoc && BtnTAG == kPullFromProforma;
    std::string number, orderCurrency, ppcNom;
    bool accepted = false;
    if (fromOrder) {
        for (;;) {
            auto prompt = ui::MakeForm<common::TFormNumber>();
            prompt->RetFlds = "NDoc,PPC_Nom";
            prompt->TableName = "F_Zaiavki";
            prompt->ZHLPFL = true;
            prompt->CustFlt = core::Trim(edID.Text());
            prompt->HLPInd = 1;
            prompt->TopL.SetCaption(LPoProf.Caption());
            const int r = prompt->ShowModal();
            const std::string typed = core::Trim(prompt->NomT.Text());
            if (r != ui::mrOk)
                break;
            if (typed.empty()) {
                ui::ShowPlainMessage("Не е въведен номер " + LPoProf.Caption());
                continue;
            }
            ppcNom = FieldOf(prompt->RetStr, 1);
            if (ppcNom.empty())
                common::KartNoToName("FBDATA", "F_Zaiavki", "PPC_Nom", typed, ppcNom, true);
            const OrderProgress progress = ReadOrderProgress(typed);
            if (progress.Fulfilled) {
                ui::ShowMessageDialog("Тази заявка вече е изпълнена !!!", ui::mtError, "",
                                      {ui::mbNo});
                return;
            }
            orderCurrency = progress.Currency;
            number = typed;
            accepted = true;
            break;
        }
    }
    if (!accepted) {
        std::string table = ProformaSourceRegister(kind, BtnTAG);
        if (table == "F_Proformi")
            table.clear(); // the pick list's own register
        if (!documents::PickProformaOrPackList(number, hideUsed, table, "") ||
            core::Trim(number).empty())
            return;
        number = core::Trim(number);
    }
    if (!TempCDS)
        return;

    try {
        {
            SilentScope silent(*this);
            TempCDS->EmptyTable();
            SLErr.Clear();
            const auto& session = common::CurrentSession();
            const core::DateTime today = core::Date();
            const auto ymd = core::DecodeDate(today);
            const int month = session.WorkMonth > 0 ? session.WorkMonth : ymd.month;
            const int year = session.WorkYear > 0 ? session.WorkYear : ymd.year;
            const std::string dateText =
                TwoDigits(ymd.day) + TwoDigits(month) + std::to_string(year);
            std::string currency = orderCurrency;
            documents::PullLinesFromSourceDocument(*this, number, *TempCDS, dateText, currency,
                                                   BtnTAG, true);
            if (SLErr.Count() > 0)
                SLErr.Add(kReconfirm);
        }
        Edit1.Clear();
        edit2.Clear();
        Edit3.Clear();
        TempCDS->DisableControls();
        if (kind != kCustomerOrderDoc)
            LimitLinesToStock(*this);
    } catch (...) {
        PullTotals(*this);
        throw;
    }
    PullTotals(*this);

    if (LineCount() > 0) {
        TempCDS->Append();
        TempCDS->FieldByName("Sign").SetAsInteger(prows::kText);
        TempCDS->FieldByName("Wath").SetAsInteger(400);
        TempCDS->FieldByName("Text").SetAsString(
            ProformaReferenceText(kind, BtnTAG, number, ppcNom));
        TempCDS->Post();
        LPoProfN.SetCaption(number);
    }

    if (SLErr.Count() > 0) {
        std::string text;
        for (int i = 0; i < SLErr.Count(); ++i)
            text += (i > 0 ? "\r\n" : "") + SLErr[i];
        Warn(text);
        if (edID.CanFocus())
            edID.SetFocus();
        return;
    }
    if (CheckHeaderCodes() != 0) {
        Warn(kReconfirm);
        if (edID.CanFocus())
            edID.SetFocus();
    }
}

} // namespace sales
