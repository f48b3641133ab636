// The production reports of the XML import: the production settings 6/30/311 checked first, the
// stored report of the production account and number read with bound values, the expense kind of
// each material's group asked quietly and its notice shown outside quiet mode and always logged.
#include "exchange/xmlimport/XmlProductionImport.h"

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "production/Launchers.h"
#include "production/posting/ProductionReportRowViews.h"

namespace exchange {

namespace {

namespace rpr = production::report_rows;

// The document numbers a report is saved or reversed under: ImportReport picks the first for the
// kind flag "0" and the second for "1", and hands the same choice to TakeUpReport and to Save.
constexpr int kMainReportNed = 3911;
constexpr int kOtherReportNed = 3912;

// The settings 6/30/311 kinds 11, 12, 13 and 611.
struct ProductionSettings {
    // S12 is both the production account written to the header and half of the key StoredReport
    // searches by; S611 is the account of the materials whose selector asks for neither account of
    // the article card.
    std::string S11, S12, S13, S611;
    // A setting made of blanks counts as missing, and one missing setting is enough to refuse the
    // report.
    bool Complete() const {
        return !core::Trim(S11).empty() && !core::Trim(S12).empty() && !core::Trim(S13).empty() &&
               !core::Trim(S611).empty();
    }
};

ProductionSettings ReadProductionSettings() {
    // The values are matched to the fields by position, so their order must stay that of the
    // declaration; a swap would compile and put amounts on the wrong accounts.
    return {common::GetNastr(6, 30, 311, 11), core::Trim(common::GetNastr(6, 30, 311, 12)),
            common::GetNastr(6, 30, 311, 13), core::Trim(common::GetNastr(6, 30, 311, 611))};
}

// A production report as either file gives it.
struct Report {
    // Both references are borrowed: the run and the document must live as long as the report,
    // which is why ImportXmlProductionA keeps its changed copy in a local variable.
    XmlDocumentRun& Run;
    const XmlTabularDocument& Doc;
    bool SecondFile = false;
    std::string Flag;
    // Empty when the report is created. ImportReport fills the settings before StoredReport needs
    // S12, and the date before the reversal and the book prices need it.
    ProductionSettings S;
    core::DateTime Date;

    std::string Values() const {
        return Doc.Item(1) + " от дата " + Doc.Item(0) + " за склад:" + Doc.Item(2);
    }
    void Refuse(int code, const std::string& reason) const {
        Run.Reject(Doc, code,
                   DocumentMessage("Грешка при имортиране на док. ОП номер: " + Values(), reason),
                   reason);
    }
    // Used once the rows are being gathered; its message also carries the run's caption. Like
    // Refuse it just reports, so the caller must still return by itself.
    void RefuseLine(int code, const std::string& reason) const {
        Run.Reject(Doc, code,
                   DocumentMessage("Грешка при имортиране на документ ОП номер: " + Values() + "(" +
                                       Run.Caption + ")",
                                   reason),
                   reason);
    }
};

// The stored report of the production account and number: its archive numbers.
std::optional<std::pair<std::int64_t, std::int64_t>> StoredReport(const Report& r) {
    // The key is account and number together: the same number under another production account is
    // no duplicate. The pair keeps the order sar1, sar2, in which TakeUpReport passes it to
    // Reverse.
    return XmlStoredArchive("SELECT sar1, sar2 FROM DBProd.OP WHERE Smetka = :s AND NDoc = :n",
                            {{"s", r.S.S12}, {"n", r.Doc.Item(1)}}, "sar1,sar2");
}

// What a material line is posted through, by its selector.
struct MaterialAccount {
    // Flag is "0" for the account from the settings and "1" for an account of the article card;
    // with "1" AppendMaterial also looks Analytic up among the accounts.
    std::string Account, Kind, Analytic, Flag;
};

// Selector "0" takes the card's first account with an expense kind, "1" its second account without
// one. The setting 611 is chosen by "2" in the second file but by "3" in the first, so "3" in the
// second file gives no account and the line is refused.
std::optional<MaterialAccount> AccountOf(const Report& r, const XmlArticleCard& card,
                                         const std::string& group, const std::string& selector) {
    MaterialAccount a;
    a.Flag = "1";
    if (selector == "0") {
        a.Account = core::Trim(card.Accounts[0]);
        std::string notice;
        a.Kind = std::to_string(production::GetExpenseKindOfMatGroup(group, notice));
        // A notice does not stop the line: it is shown and logged, and the kind that came with it
        // is still used below.
        if (!notice.empty()) {
            r.Run.Show(notice);
            r.Run.Note("DocNom:" + r.Doc.Number + r.Run.Separator() + notice);
        }
        // The kind found above is the key here, so it has to be known first; the account read from
        // its row goes into Analytic.
        production::LookupWithDefault("DBProd", "Ukaz60MSM", "VidRazhod", a.Analytic,
                                      r.Run.Run().Messages(), a.Kind, "MSmetka");
    } else if (selector == "1") {
        a.Account = core::Trim(card.Accounts[1]);
    } else if (selector == (r.SecondFile ? "2" : "3")) {
        a.Account = r.S.S611;
        a.Analytic = "0";
        a.Flag = "0";
    }
    // Catches both an unknown selector and an article card whose chosen account is blank.
    if (a.Account.empty())
        return std::nullopt;
    return a;
}

void AppendReportHeader(data::MemTable& records, const Report& r) {
    rpr::HeaderWriter h;
    h.SetData(r.Doc.Item(0)).SetNDoc(r.Doc.Item(1)).SetVid("11").SetSmIzp(r.S.S11);
    h.SetSmPro(r.S.S12).SetSmZapr(r.S.S13).SetSkladMat(r.Doc.Item(2)).SetMolMat("1");
    h.SetZveno(r.Doc.Item(3)).SetMolZveno("1").SetSkladIzd(r.Doc.Item(4)).SetMolIzd("1");
    h.SetKlon("0");
    records.AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
}

// One material: its amount added to total; false when the report is refused.
bool AppendMaterial(const Report& r, data::MemTable& records, std::size_t i,
                    core::Currency& total) {
    const auto& s = common::CurrentSession();
    const auto& row = r.Doc.Rows[i];
    const std::string& material = RowItem(row, 2);
    const auto card = r.Run.Article(material);
    if (!card) {
        r.RefuseLine(550, "Липсващ арт. код:" + material + ")");
        return false;
    }
    std::string groups;
    // A material without a group record is not refused; its line goes on with the group texts
    // empty.
    if (!r.Run.Lookup("FBDATA", "Mat", "Gr,GrCh,GrChCh", material, groups))
        groups.clear();
    const std::string group = common::LookupToken(groups, 0);
    // Just the first character of the selector counts, so "0 " and "01" both read as "0".
    const auto account = AccountOf(r, *card, group, core::Copy(RowItem(row, 0), 1, 1));
    if (!account) {
        r.RefuseLine(510, "Невалидна сметка за арт." + material + ")");
        return false;
    }
    // An expense kind without its row of accounts gets the default "2", which is no account.
    const std::string between = core::Trim(account->Analytic);
    std::string chartName;
    // A blank or "0" account means there is none between, as with selector "1", and needs no
    // check. Any other must exist among the accounts, or the whole report is refused with the
    // expense kind named.
    if (account->Flag == "1" && !between.empty() && between != "0" &&
        !r.Run.Lookup("FBDATA", "MS", "MS_Text", between, chartName)) {
        r.RefuseLine(510, "Няма сметка за вид разход " + account->Kind +
                              " (4/337/3363 Сметки по видове разходи) за арт." + material + ")");
        return false;
    }
    // A quantity that cannot be read counts as 0.
    const double quantity = core::ParseAmountDef(core::Trim(RowItem(row, 5)), 0);
    const XmlBookPrice book = XmlBookAt(account->Account, RowItem(row, 1), material, r.Date);
    const double bookQty = book.Quantity, price = book.Price;
    // The small tolerance keeps a rounding error in the book quantity from refusing a line that
    // takes the whole stock: 4.9999999999 in the books still covers 5, while 4.99 does not. A
    // price of zero or less refuses the line too, as it could not be valued.
    if (bookQty <= 0 || price <= 0 || bookQty + 1e-9 < quantity) {
        r.RefuseLine(560, "Недостатъчна наличност за арт." + material + ")");
        return false;
    }
    // Rounded before it is added, so the product's amount equals the sum of the amounts written on
    // the lines; rounding just the final sum could differ from them.
    const core::Currency amount =
        core::Currency::FromDouble(common::RoundUpByMask(s.AmountMask, quantity * price));
    total += amount;
    rpr::MaterialWriter m;
    m.SetIzdelieID(r.Doc.Item(5)).SetNoRedIzd(std::to_string(i + 1)).SetNoRed("*");
    m.SetMatID(material).SetGrMat(group).SetPodGr(common::LookupToken(groups, 1));
    m.SetPodPodGr(common::LookupToken(groups, 2)).SetVidRazhod(account->Kind);
    m.SetMatText(card->Name).SetMqrkaID(card->Unit).SetMqrkaText(r.Run.UnitName(card->Unit));
    m.SetKolRecepta(core::FloatToStr(quantity)).SetKolText(core::FloatToStr(quantity));
    m.SetStojnText(core::FloatToStr(amount.ToDouble())).SetEdCena(core::FloatToStr(price));
    m.SetSmIzp(account->Account).SetSmMej(account->Analytic).SetSkladIzp(RowItem(row, 1));
    m.SetVidIzp(account->Flag).SetSmNastr(r.S.S13).SetSmZapr(r.S.S13);
    // Records 1 and 2 belong to the header and the product, so the first material (i = 0) is
    // record 4, while its own row number in the report is 1.
    records.AppendRecord({static_cast<std::int64_t>(i) + 4, m.TipRec(), m.Sud()});
    return true;
}

void AppendProduct(data::MemTable& records, const Report& r, const XmlArticleCard& product,
                   core::Currency total) {
    // The total is formatted once and written to both amount fields, so the two cannot differ.
    const std::string amount =
        core::FormatFloat(common::CurrentSession().AmountMask, total.ToDouble());
    rpr::ProductWriter p;
    p.SetNoRed("1").SetIzdelieID(r.Doc.Item(5)).SetIzdelieText(product.Name).SetReceptaID("1");
    p.SetMqrkaID(product.Unit).SetMqrkaText(r.Run.UnitName(product.Unit));
    p.SetKolText(r.Doc.Item(7)).SetStojnText(amount).SetNula("0").SetSmetka(r.S.S13);
    p.SetKol2("0").SetKolVaved(r.Doc.Item(7)).SetStojnMat(amount).SetNewPartida("False");
    // Numbered 2 although it is appended after the materials, because its amount is known only
    // when they have all been valued.
    records.AppendRecord({std::int64_t{2}, p.TipRec(), p.Sud()});
}

// Whether the report is to be built after its number is checked (the second file reverses a
// stored one on storno 9).
bool TakeUpReport(const Report& r, int ned) {
    const auto stored = StoredReport(r);
    // In the first file the storno flag plays no part here: a stored number is refused and a new
    // one is built.
    if (!r.SecondFile) {
        if (stored)
            r.Refuse(100, "(Документ с този номер вече съществува!)");
        return !stored;
    }
    const std::string storno = core::Copy(r.Doc.Storno, 1, 1);
    // The reversal is complete with this call, so false tells ImportReport to build nothing more.
    if (stored && r.Doc.Storno == "9") {
        r.Run.Reverse(r.Doc, ned, stored->first, stored->second, core::DateToStr(r.Date));
        return false;
    }
    if (stored)
        r.Refuse(100, "(Документ с този номер вече съществува!)");
    else if (storno == "9")
        r.Refuse(200, "(СТОРНО!Не е открит оригинала за сторниране!)");
    else if (storno != "0")
        r.Refuse(250, "(СТОРНО!Невалиден код сторно флаг (1)!)");
    // True just for a new number with flag "0"; the other cases have been reported above. A new
    // number with flag "9" gets 200, with "5" it gets 250.
    return !stored && storno == "0";
}

// The checks that need no rows come first: settings, kind flag, product quantity, stored number.
// Then the header, materials and product are gathered, and the single Save is the last step, so a
// refusal on any line leaves the report unsaved.
void ImportReport(Report& r) {
    r.S = ReadProductionSettings();
    if (!r.S.Complete()) {
        r.Refuse(0, "(Липсват настройки за модул производство!)");
        return;
    }
    const std::string flag = core::Copy(r.Flag, 1, 1);
    if (flag != "0" && flag != "1") {
        r.Refuse(0, "(Невалиден вид документ: " + r.Flag + ")");
        return;
    }
    const int ned = flag == "0" ? kMainReportNed : kOtherReportNed;
    r.Date = XmlImportDate(r.Doc.Item(0));
    // Text that is not a number becomes 0 and is refused together with zero and negative
    // quantities.
    const double made = core::ParseAmountDef(core::Trim(r.Doc.Item(7)), 0);
    if (made <= 0) {
        r.Refuse(0, "(Невалидно количество на изделие: " + r.Doc.Item(7) + ")");
        return;
    }
    if (!TakeUpReport(r, ned))
        return;
    data::MemTable& records = r.Run.Begin();
    AppendReportHeader(records, r);
    const auto product = r.Run.Article(r.Doc.Item(5));
    if (!product) {
        r.RefuseLine(550, "Липсващ арт. код:" + r.Doc.Item(5) + ")");
        return;
    }
    if (r.Doc.Rows.empty()) {
        r.RefuseLine(300, "(Документа е празен - не съдържа редове)");
        return;
    }
    core::Currency total;
    for (std::size_t i = 0; i < r.Doc.Rows.size(); ++i)
        if (!AppendMaterial(r, records, i, total))
            return;
    AppendProduct(records, r, *product, total);
    r.Run.Save(r.Doc, ned);
}

} // namespace

void ImportXmlProductionA(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    // Copied because the document identifier has to be set and the caller's document is constant;
    // it is the first header item, or empty when there is no header.
    XmlTabularDocument d = doc;
    d.DocId = doc.Head.empty() ? std::string() : doc.Head[0];
    const std::string flag = core::Trim(doc.Named("KIND_FLAG"));
    Report r{run, d, false, flag.empty() ? std::string("0") : flag, {}, {}};
    ImportReport(r);
}

void ImportXmlProductionB(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    // A blank flag means "0", as in the first file. The true below marks the second file, which
    // changes the selector of the setting 611 and allows reversals.
    const std::string kind = core::Trim(doc.Named("VID_DOC"));
    Report r{run, doc, true, kind.empty() ? std::string("0") : kind, {}, {}};
    ImportReport(r);
}

} // namespace exchange
