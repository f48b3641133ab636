// The memorial order, the advance reports and the cash slip from their posted rows.
#include "printing/AccountingAndCashPrints.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cash/posting/AdvanceReportRowViews.h"
#include "cash/posting/CashSlipRowViews.h"
#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/CashLayouts.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/WarehouseLayouts.h"

namespace printing {

namespace accounting_cash_prints {

namespace mp = ledger::manual_posting_rows;
namespace ar = cash::advance_report_rows;
namespace cs = cash::cash_slip_rows;

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kMemorialTitle = "Счетоводна справка (Мемориален ордер)";
constexpr const char* kAdvanceTitle = "Aвансов отчет"; // with a Latin capital A
constexpr const char* kCurrencyAdvanceTitle = "Валутен авансов отчет";
constexpr const char* kSlipTitle = "Касова бележка";

// The fields of the print structure added to those the layout's table already has (a field of
// both kept as the structure gives it); the table is made anew without rows. When the structure
// cannot be had, failMessage (when given) is shown and the layout's fields alone are used.
void MergeStructure(data::MemTable& table, const std::string& structure,
                    const std::string& failMessage) {
    std::unique_ptr<data::MemTable> s;
    BorrowStructure(structure, s, failMessage);
    std::vector<data::FieldDef> defs = s->FieldDefs();
    for (const data::FieldDef& own : table.FieldDefs()) {
        bool has = false;
        for (const data::FieldDef& d : defs)
            has = has || core::SameText(d.Name, own.Name);
        if (!has)
            defs.push_back(own);
    }
    table.Close();
    table.FieldDefs() = std::move(defs);
    table.CreateDataSet();
}

std::optional<core::DateTime> DateOf(const std::string& text) {
    return core::TryStrToDate(core::Trim(text));
}

// "dd.MM.yyyy" of a date line; "" when it is not a date.
std::string DateText(const std::string& text) {
    const std::optional<core::DateTime> d = DateOf(text);
    return d ? DocumentDateText(*d) : std::string();
}

// The account followed by "/" and each of its analytic codes that is not empty.
std::string AccountWithCodes(const std::string& account, const std::array<std::string, 5>& codes) {
    std::string text = core::Trim(account);
    for (const std::string& c : codes) {
        const std::string code = core::Trim(c);
        if (!code.empty())
            text += "/" + code;
    }
    return text;
}

std::optional<double> Sum(std::optional<double> a, std::optional<double> b) {
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

std::string CurrencyName(const std::string& code) {
    return CatalogueName("Wid_Valuta", "SText", core::Trim(code));
}

// The header of an advance report.
struct AdvanceHead {
    std::string Number, Date, Person, AdvanceNo, AdvanceDate, Currency;
    double Advance = 0, Reported = 0;
};

// The labels of the advance reports that the header fills; amounts in mask.
void AdvanceLabels(TfmRepValOtchet& l, const AdvanceHead& h, bool always7,
                   const std::string& mask) {
    if (always7 || !h.AdvanceNo.empty())
        l.QRLabel7.SetCaption(l.QRLabel7.Caption() + h.AdvanceNo + " от " + h.AdvanceDate);
    l.QRLabel6.SetCaption(l.QRLabel6.Caption() + h.Person);
    l.AvansSumL.SetCaption(core::FormatFloat(mask, h.Advance));
    l.OtchetenoL.SetCaption(core::FormatFloat(mask, h.Reported));
    l.OstatakL.SetCaption(core::FormatFloat(mask, h.Advance - h.Reported));
    l.QRLabel26.SetCaption(h.Number);
    l.QRLabel27.SetCaption(h.Date);
}

std::string CurrencyAmountMask() {
    const std::string& m = common::CurrentSession().CurrencyAmountMask;
    return m.empty() ? SessionMask(MaskKind::Amount) : m;
}

} // namespace accounting_cash_prints

void PrintMemorialOrder(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2, int NED) {
    using namespace accounting_cash_prints;
    std::unique_ptr<data::MemTable> records;
    const int writer = FetchDocumentRows({Godina, Mesec, NED, Sar1, Sar2}, "", records);
    if (writer < 1 || !records) {
        ShowMissingDocument(MissingMessage::Plain);
        return;
    }
    auto layout = ui::MakeForm<TMOfm>();
    layout->CreateTables();
    MergeStructure(layout->SROTb, "SSklRazpOb", "Borrow error");
    MergeStructure(layout->SRTb, "SMODanni", "Borrow error");
    data::MemTable& head = layout->SROTb;
    data::MemTable& rows = layout->SRTb;
    AmountLines numbers("Мемориален ордер " + ArchiveLabel(Sar1, Sar2));
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        if (kind == mp::kHead) {
            const auto h = v.As<mp::HeadRow>(kind, place);
            head.Append();
            if (data::Field* f = head.FindField("data")) {
                if (const auto d = DateOf(h.DataDoc()))
                    f->SetAsDateTime(*d);
                else
                    f->Clear();
            }
            SetFieldText(head, "NDoc", h.NDoc());
            head.Post();
        } else if (kind == mp::kPosting) {
            using F = mp::PostingRow::Field;
            const auto p = v.As<mp::PostingRow>(kind, place);
            rows.Append();
            std::optional<double> amount = numbers.Read(p, F::DtSum);
            if (amount && *amount == 0)
                amount = numbers.Read(p, F::KtSum);
            SetFieldNumber(rows, "Suma", amount);
            SetFieldText(rows, "Debit",
                         AccountWithCodes(p.DtKSm(),
                                          {p.DtAN1(), p.DtAN2(), p.DtAN3(), p.DtAN4(), p.DtAN5()}));
            SetFieldText(rows, "Kredit",
                         AccountWithCodes(p.KtKSm(),
                                          {p.KtAN1(), p.KtAN2(), p.KtAN3(), p.KtAN4(), p.KtAN5()}));
            SetFieldText(rows, "Osnovanie", p.Text());
            rows.Post();
        }
    });
    numbers.WarnOnce();
    const common::ClientSession& s = common::CurrentSession();
    PrepareDocumentLayout(*layout, layout->MOQR, &layout->ArhCap, Sar1, Sar2, &layout->Detail);
    layout->FSchet.SetCaption(s.FirmText("fschet_text"));
    layout->SustavilCap.SetCaption(CatalogueName("SPotr", "SPotrNm_Text", std::to_string(writer)));
    head.First();
    rows.First();
    PreviewUnderTitle(*layout, layout->MOQR, kMemorialTitle);
}

void PrintAdvanceReport(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    using namespace accounting_cash_prints;
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, 7079, Sar1, Sar2}, "", records) < 1 || !records) {
        ShowMissingDocument(MissingMessage::Box);
        return;
    }
    auto layout = ui::MakeForm<TfmRepAVOtchet>();
    MergeStructure(layout->RowsCDS, "SAVOtchet", "");
    data::MemTable& rows = layout->RowsCDS;
    AmountLines numbers(std::string(kAdvanceTitle) + " " + ArchiveLabel(Sar1, Sar2));
    AdvanceHead h;
    int napravl = 0;
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        if (kind == ar::kHead) {
            using F = ar::HeadRow::Field;
            const auto r = v.As<ar::HeadRow>(kind, place);
            h.Number = r.NumDoc();
            h.Date = DateText(r.DateDoc());
            h.Person = r.NIzp() + "-" + r.Izp();
            h.AdvanceNo = r.AvansN();
            h.AdvanceDate = DateText(r.AvansDate());
            h.Advance = numbers.ReadOr0(r, F::SumAvans);
            h.Reported = numbers.ReadOr0(r, F::Ostat) + numbers.ReadOr0(r, F::SumMoment);
        } else if (kind == ar::kLine) {
            const auto r = v.As<ar::LineRow>(kind, place);
            rows.Append();
            SetFieldText(rows, "Napravl", std::to_string(++napravl));
            SetFieldText(rows, "Dop", r.Dop());
            const std::string client = core::Trim(r.Kontrag());
            if (!client.empty()) {
                SetFieldText(rows, "Kontrag", r.Kontrag());
                const std::string name = CatalogueName("Klienty", "Text_Text", client);
                if (!name.empty())
                    SetFieldText(rows, "KontragName", r.Dop() + " №" + r.NomDoc() + " от " + name);
            } else {
                SetFieldText(rows, "KontragName", r.Dop());
            }
            SetFieldText(rows, "NomDoc", r.NomDoc());
            SetFieldNumber(rows, "Stoin", numbers.Read(r, ar::LineRow::Field::Stoin));
            rows.Post();
        }
    });
    numbers.WarnOnce();
    PrepareDocumentLayout(*layout, layout->QuickRep1, &layout->ARHNL, Sar1, Sar2,
                          &layout->DetailBand1);
    layout->BulSt.SetCaption(common::CurrentSession().FirmText("f_bulstat"));
    AdvanceLabels(*layout, h, false, SessionMask(MaskKind::Amount));
    rows.First();
    PreviewUnderTitle(*layout, layout->QuickRep1, kAdvanceTitle);
}

void PrintCurrencyAdvanceReport(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    using namespace accounting_cash_prints;
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, 7078, Sar1, Sar2}, "", records) < 1 || !records) {
        ShowMissingDocument(MissingMessage::Box);
        return;
    }
    auto layout = ui::MakeForm<TfmRepValOtchet>();
    MergeStructure(layout->RowsCDS, "SValOtchet", "");
    data::MemTable& rows = layout->RowsCDS;
    AmountLines numbers(std::string(kCurrencyAdvanceTitle) + " " + ArchiveLabel(Sar1, Sar2));
    AdvanceHead h;
    int napravl = 0;
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t place) {
        if (kind == ar::kCurrencyHead) {
            using F = ar::CurrencyHeadRow::Field;
            const auto r = v.As<ar::CurrencyHeadRow>(kind, place);
            h.Number = r.NumDoc();
            h.Date = DateText(r.DateDoc());
            h.AdvanceDate = DateText(r.AvansDate());
            h.Person = r.NIzp() + "-" + r.Izp();
            h.AdvanceNo = r.AvansN();
            h.Currency = r.VidVal();
            h.Advance = numbers.ReadOr0(r, F::KolAvans);
            h.Reported = numbers.ReadOr0(r, F::Ostat) + numbers.ReadOr0(r, F::KolMoment);
        } else if (kind == ar::kCurrencyLine) {
            using F = ar::CurrencyLineRow::Field;
            const auto r = v.As<ar::CurrencyLineRow>(kind, place);
            rows.Append();
            SetFieldText(rows, "Napravl", std::to_string(++napravl));
            SetFieldText(rows, "VidDoc", r.VidDoc());
            SetFieldText(rows, "An5", CatalogueName("MD", "MD_Text", core::Trim(r.VidDoc())));
            SetFieldText(rows, "NomDoc", r.NomDoc());
            SetFieldText(rows, "DataDoc", r.DataDoc());
            SetFieldText(rows, "Dop", r.Dop());
            SetFieldText(rows, "VidValuta", r.VidValuta() + " " + CurrencyName(r.VidValuta()));
            SetFieldNumber(rows, "KolValuta", numbers.Read(r, F::KolValuta));
            SetFieldNumber(rows, "KolRealValuta", numbers.Read(r, F::KolRealValuta));
            SetFieldNumber(rows, "Kurs", numbers.Read(r, F::Kurs));
            SetFieldNumber(rows, "Stoin", numbers.Read(r, F::Stoin));
            rows.Post();
        }
    });
    numbers.WarnOnce();
    PrepareDocumentLayout(*layout, layout->QuickRep1, &layout->ARHNL, Sar1, Sar2,
                          &layout->DetailBand1);
    AdvanceLabels(*layout, h, true, CurrencyAmountMask());
    layout->QRLabel8.SetCaption(CurrencyName(h.Currency));
    rows.First();
    PreviewUnderTitle(*layout, layout->QuickRep1, kCurrencyAdvanceTitle);
}

void PrintCashReceiptSlip(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2) {
    using namespace accounting_cash_prints;
    DocumentWorkTable stored;
    if (stored.Fetch({Godina, Mesec, 800, Sar1, Sar2}, "") < 1) {
        ShowMissingDocument(MissingMessage::Box);
        return;
    }
    auto layout = ui::MakeForm<TPrnCashFrm>();
    MergeStructure(layout->Table1, "SPrintKasBel", "");
    data::MemTable& rows = layout->Table1;
    AmountLines numbers(std::string(kSlipTitle) + " " + ArchiveLabel(Sar1, Sar2));
    std::string number, date;
    int no = 0;
    WalkDocumentRows(stored.Rows(), [&](int kind, const ValueList& v, std::int64_t place) {
        if (kind == cs::kHead) {
            const auto h = v.As<cs::HeadRow>(kind, place);
            number = h.ENDoc();
            date = h.DocDate();
        } else if (kind == cs::kGoods) {
            using F = cs::GoodsRow::Field;
            const auto g = v.As<cs::GoodsRow>(kind, place);
            rows.Append();
            rows.FieldByName("No").SetAsInteger(++no);
            SetFieldText(rows, "id", g.Mat_Usl());
            SetFieldText(rows, "Mrka1", g.Mrka1());
            SetFieldNumber(rows, "Kol1", numbers.Read(g, F::Kol1));
            SetFieldNumber(rows, "EdCena", numbers.Read(g, F::EdCena));
            const std::optional<double> sum = numbers.Read(g, F::Suma);
            const std::optional<double> vat = numbers.Read(g, F::DDS);
            SetFieldNumber(rows, "Suma", sum);
            SetFieldNumber(rows, "SumbezDDS", sum);
            SetFieldNumber(rows, "DDSSum", vat);
            SetFieldNumber(rows, "ObSum", Sum(sum, vat));
            rows.Post();
        }
    });
    numbers.WarnOnce();
    std::string title = core::Trim(LocalText(1, 703, 800, 6));
    if (title.empty())
        title = kSlipTitle;
    layout->LookUpNames();
    PrepareDocumentLayout(*layout, layout->QuickRep1, &layout->ArhLabel, Sar1, Sar2, nullptr);
    layout->Cap.SetCaption(core::UpperCase(title) + " №" + number);
    layout->Dat.SetCaption(layout->Dat.Caption() + date);
    layout->QRLabel1.SetCaption(layout->QRLabel1.Caption() + title);
    if (rows.IsEmpty()) {
        ui::ShowMessageDialog("Няма  данни за справката!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    rows.First();
    PreviewUnderTitle(*layout, layout->QuickRep1, title);
}

void InstallAccountingAndCashPrints() {
    using documents::PostedDocument;
    using documents::RegisterDocumentKind;
    for (const int ned : {888, 889, 999})
        RegisterDocumentKind(
            {.Ned = ned, .Name = "мемориален ордер", .Print = [](const PostedDocument& d) {
                 PrintMemorialOrder(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), d.Ned);
             }});
    RegisterDocumentKind(
        {.Ned = 7079, .Name = "авансов отчет", .Print = [](const PostedDocument& d) {
             PrintAdvanceReport(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    RegisterDocumentKind(
        {.Ned = 7078, .Name = "валутен авансов отчет", .Print = [](const PostedDocument& d) {
             PrintCurrencyAdvanceReport(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    RegisterDocumentKind(
        {.Ned = 800, .Name = "касова бележка", .Print = [](const PostedDocument& d) {
             PrintCashReceiptSlip(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    RegisterDocumentKind({.Ned = 713, .Name = "акт за въвеждане в експлоатация"});
    RegisterDocumentKind({.Ned = 715, .Name = "протокол за бракуване на дълготраен актив"});
    RegisterDocumentKind({.Ned = 717, .Name = "протокол за прехвърляне на дълготраен актив"});
    RegisterDocumentKind({.Ned = 881, .Name = "протокол за промяна на настройки"});
}

} // namespace printing
