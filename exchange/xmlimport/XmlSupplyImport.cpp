// The deliveries of the XML import: the stored protocol of the supplier and number read with
// bound values, the rows written through the protocol's views and saved under the logged-in
// user (the file's user number is only recorded).
#include "exchange/xmlimport/XmlSupplyImport.h"

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/PostingVariants.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "purchases/posting/PurchaseProtocolPosting.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "sales/ProformaRecordSet.h"

namespace exchange {

namespace {

namespace ptl = purchases::protocol_rows;

constexpr const char* kDescription = "Стоки получени с протокол";

struct Supplier {
    // The order is that of the columns asked for in FindSupplier, and SetSupplier reads the fields
    // by the same positions; all three must change together.
    std::string Fields[7]; // Text_Text, Sity, Addr, Banka, BCode, DanN, Bulstat
};

// One lookup returns the columns joined in a single text, which is then split by position. No
// result means the supplier is not in the catalogue, and both files refuse such a delivery with
// 540.
std::optional<Supplier> FindSupplier(XmlDocumentRun& run, const std::string& code) {
    std::string found;
    if (!run.Lookup("FBDATA", "Klienty", "Text_Text,Sity,Addr,Banka,BCode,DanN,Bulstat", code,
                    found))
        return std::nullopt;
    Supplier s;
    for (std::size_t i = 0; i < 7; ++i)
        s.Fields[i] = common::LookupToken(found, i);
    return s;
}

// The archive numbers of the supplier's stored protocol under the key; none when there is none.
std::optional<std::pair<std::int64_t, std::int64_t>>
StoredProtocol(const std::string& supplier, const std::string& column, const std::string& key) {
    // A column name cannot be a bound value, so it is joined into the text; it must stay a fixed
    // name written in the code, as "FKInfo" and "NDoc" are. The supplier and the key come from the
    // file and are bound.
    return XmlStoredArchive("SELECT Sar1, Sar2 FROM DBSys.PrtDost WHERE NDost = :s AND " + column +
                                " = :n",
                            {{"s", supplier}, {"n", key}}, "Sar1,Sar2");
}

// The compact form differs by the missing space after "док." and opens the messages about an
// unknown supplier and an empty document.
std::string Opening(const std::string& number, const std::string& date, bool compact = false) {
    return std::string(compact ? "Грешка при имортиране на док.доставка номер: "
                               : "Грешка при имортиране на док. доставка номер: ") +
           number + " от дата " + date + " за склад:";
}

void RejectSupply(XmlDocumentRun& run, const XmlTabularDocument& log, int code,
                  const std::string& opening, const std::string& reason) {
    run.Reject(log, code, DocumentMessage(opening, reason), reason);
}

// Whether the document is to be built after its number is checked: a stored one is reversed
// (storno 9) or refused, a reversal of none or an unknown storno flag refused.
bool TakeUpSupplyNumber(XmlDocumentRun& run, const XmlTabularDocument& log,
                        const std::optional<std::pair<std::int64_t, std::int64_t>>& stored,
                        int storno, const std::string& opening, const std::string& dateText) {
    // The order of the tests decides the answer: for a stored number 9 reverses and any other flag
    // gives 100; for a new number 9 gives 200, 0 goes on, and the rest give 250. A reversal also
    // returns false, as there is nothing left to build.
    if (stored && storno == 9) {
        run.Reverse(log, purchases::kReceivedProtocolNed, stored->first, stored->second, dateText);
        return false;
    }
    if (stored) {
        RejectSupply(run, log, 100, opening, "(Документ с този номер вече съществува!)");
        return false;
    }
    if (storno == 9) {
        RejectSupply(run, log, 200, opening, "(СТОРНО!Не е открит оригинала за сторниране!)");
        return false;
    }
    if (storno != 0) {
        RejectSupply(run, log, 250, opening, "(СТОРНО!Невалиден код сторно флаг (1)!)");
        return false;
    }
    return true;
}

void SetSupplier(ptl::HeaderWriter& h, const Supplier& s) {
    h.SetDostName(s.Fields[0]).SetDostCity(s.Fields[1]).SetDostAddr(s.Fields[2]);
    h.SetDostBank(s.Fields[3]).SetDostBankAccount(s.Fields[4]).SetDostVatNo(s.Fields[5]);
    h.SetDostBulstat(s.Fields[6]);
}

std::string Branch() {
    return std::to_string(common::CurrentSession().CurrentBranch);
}

// The writers take texts, so the setting becomes "True" or "False". It is read again for each
// goods line.
std::string Setting58() {
    return common::ReadBoolSetting(1, 973, purchases::kReceivedProtocolNed, 58) ? "True" : "False";
}

void Append(data::MemTable& records, std::int64_t& no, const data::RowWriter& w) {
    records.AppendRecord({++no, w.TipRec(), w.Sud()});
}

// ---- the first file ----

bool TrueText(const std::string& text) {
    const std::string t = core::Trim(text);
    return core::SameText(t, "true") || t == "1";
}

// A delivery of the first file as its header gives it.
struct SupplyA {
    // Carries the number and date of this delivery in the tabular form that Reject, Reverse and
    // Save take, since the first file itself is read as a structured document.
    XmlTabularDocument Log;
    // The amounts stay texts and go to the rows as the file gives them, without being parsed or
    // rounded here.
    std::string Number, Supplier, DocDate, Currency, Rate, Value, Vat, WithVat, IsCoopText;
    std::string Invoice, InvoiceDate, VedNum, VidDoc, Protocol;
    core::DateTime Date;
    // Code is the error number to report if something fails: it is set ahead of a stage for the
    // note in ImportXmlSupplyA, and by LineFault for the refusal after the lines.
    int Storno = 0, Code = 0;
    // Ok turns false at the first faulty line and is not set back, so later good lines cannot save
    // the delivery.
    bool Vop = false, IsCoop = false, Ok = true;
};

std::string DateText(core::DateTime d) {
    return core::DateToStr(d);
}

void ReadSupplyHead(XmlDocumentRun& run, const XmlStructuredDocument& d, SupplyA& s) {
    // Read before the other items, so that an error raised by a later one can still be logged with
    // the number of its delivery.
    s.Number = d.Head("DocNum");
    s.Log.Number = s.Number;
    s.Supplier = d.Head("KONTRAGENT_PELVA_NOMER");
    const std::string accounting = d.Head("schetovodna_data");
    s.Date = XmlImportDate(accounting);
    s.Log.Head = {DateText(s.Date)};
    s.DocDate = DateText(XmlImportDate(d.Head("DocDate")));
    s.Currency = d.Head("CurrCode");
    s.Rate = d.Head("CurrRate");
    s.Value = d.Head("Value");
    s.Vat = d.Head("VatValue");
    s.WithVat = d.Head("ValueWithVat");
    const std::string storno = d.Head("ElementStorno");
    // A blank flag quietly counts as 0, an ordinary delivery; a text that is not a number counts
    // as 0 too but leaves a note in the log.
    const auto n = core::TryStrToInt(core::Trim(storno));
    if (!n && !core::Trim(storno).empty())
        run.Note("ElementStorno не е число: " + storno);
    s.Storno = n.value_or(0);
    s.IsCoopText = d.Head("IsCoop");
    s.IsCoop = TrueText(s.IsCoopText);
    d.Head("UserName");
    s.Invoice = d.Head("FacturaNomer");
    s.InvoiceDate = d.Head("faktura_data");
    s.VedNum = core::Trim(d.Head("VedNum"));
    s.VidDoc = d.Head("vid_doc");
    s.Vop = core::TryStrToInt(core::Trim(d.Head("VOP"))).value_or(0) == 1;
    // An intra-Community acquisition is dated by its invoice instead of the accounting date. This
    // must follow the reading of the invoice date, and the date in Log is replaced as well so that
    // messages and saving agree with the rows.
    if (s.Vop) {
        s.Date = XmlImportDate(s.InvoiceDate);
        s.Log.Head = {DateText(s.Date)};
    }
}

// The catalogue's currency of the file's code: the firm's own for "BGN"; none when the
// catalogue has no currency of that short name.
std::optional<std::string> CurrencyOf(const std::string& code) {
    const std::string c = core::Trim(code);
    // Answered from the session without asking the catalogue; when the firm's own currency is not
    // set there, "1" is taken.
    if (c == "BGN") {
        const std::string base = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
        return base.empty() ? std::string("1") : base;
    }
    std::string found;
    // A blank code is not even asked for, and a catalogue row with a blank Id counts as not found.
    if (c.empty() ||
        !common::ServerSqlFields("SELECT Id FROM DBKart.Wid_Valuta WHERE SText = :c",
                                 {{"c", data::Value(c)}}, "Id", found) ||
        core::Trim(common::LookupToken(found, 0)).empty())
        return std::nullopt;
    return core::Trim(common::LookupToken(found, 0));
}

// The next protocol number of the intra-Community acquisitions that no protocol holds.
std::string DrawVopProtocol() {
    // Each pass draws a new number and keeps the first that no protocol holds. If 41 and 42 are
    // taken and 43 is free, the third pass returns "43". The limit ends the search when too many
    // in a row are taken.
    for (int taken = 0; taken <= common::kMaxTakenNumbers; ++taken) {
        const std::int64_t n = common::GetDocNumber("NumVOP_Prot", 0, false, "", "");
        // Zero or less means no number was given, and trying again is skipped.
        if (n <= 0)
            break;
        const std::string number = std::to_string(n);
        if (!common::DocNumberExists("PrtDost", number, "FBDATA", "@VOP"))
            return number;
    }
    // Caught in ImportXmlSupplyA, which logs it and returns false; the gathering of records has
    // not begun by then.
    throw core::Error("Не може да бъде получен номер на протокол за ВОП доставка.");
}

void AppendHeaderA(data::MemTable& records, std::int64_t& no, const SupplyA& s,
                   const Supplier& supplier) {
    ptl::HeaderWriter h;
    // An acquisition is entered under the protocol number drawn for it, and the file's own number
    // is kept in PIS_Num below; for other deliveries the file's number stands here and PIS_Num is
    // empty.
    h.SetSchDate(DateText(s.Date)).SetSdel(s.VidDoc).SetENDoc(s.Vop ? s.Protocol : s.Number);
    h.SetDocDate(s.DocDate).SetSrokPL(s.DocDate).SetNachPl("2").SetValuta(s.Currency);
    h.SetRateText(s.Rate).SetNDost(s.Supplier);
    SetSupplier(h, supplier);
    h.SetSumText(s.Value).SetDDSText(s.Vat).SetSumDDSText(s.WithVat).SetDescription(kDescription);
    h.SetKlon(Branch()).SetVOPFL(s.Vop ? "True" : "False").SetDanakSumText(s.Vat);
    h.SetBSkl(s.IsCoopText).SetVopNFakt(s.Invoice).SetVopFaktData(s.InvoiceDate);
    h.SetPIS_Num(s.Vop ? s.Number : std::string());
    if (!s.VedNum.empty())
        h.SetRemarke("Приел: " + s.VedNum);
    Append(records, no, h);
}

void LineFault(XmlDocumentRun& run, SupplyA& s, int code, const std::string& message,
               const std::string& logged) {
    // Marks the delivery as faulty without refusing it; BuildSupplyA refuses it once after the
    // lines. The last fault gives the code: a line with 560 followed by one with 570 ends in 570.
    s.Ok = false;
    s.Code = code;
    run.Show(message);
    // An empty text means the fault is shown but not logged, as for a material that is not in the
    // catalogue.
    if (!logged.empty())
        run.Note("Supply(9713) DocNom:" + s.Number + run.Separator() + logged);
}

// The line's account by its article type: 1 or 6 Smetka, 999 Smetka304; none for another type.
std::optional<std::string> SupplyAccount(const XmlArticleCard& card, const std::string& type) {
    // No value means the article type is unknown, while an empty text means the card lacks the
    // account; AppendLineA words the two differently under the same code 570.
    const auto n = core::TryStrToInt(core::Trim(type));
    if (n && (*n == 1 || *n == 6))
        return core::Trim(card.Accounts[0]);
    if (n && *n == 999)
        return core::Trim(card.Accounts[1]);
    return std::nullopt;
}

// One line: false when the lines end.
bool AppendLineA(XmlDocumentRun& run, SupplyA& s, const XmlNode& row, data::MemTable& records,
                 std::int64_t& no) {
    using D = XmlStructuredDocument;
    const std::string& sep = run.Separator();
    const std::string obekt = D::Value(row, "pelva_obekt"), mat = D::Value(row, "matID");
    const std::string unit = core::Trim(D::Optional(row, "mrkID"));
    const std::string where = "Документ: " + s.Number + " от " + DateText(s.Date) + "\r\n";
    // The one fault that ends the reading of lines. After the others below the function returns
    // true, so the following rows are still checked and their faults shown in the same run.
    if (unit.empty()) {
        LineFault(run, s, 350, "Липсва сметка \r\n" + where + "Артикул:" + mat + " - Липсва мярка",
                  "MatId:" + mat + sep + "ErrCode:350 - Липсва мярка");
        return false;
    }
    // On a cooperative delivery a line without a true FirstKoop is entered with quantity "0" but
    // keeps its price and amounts; other lines take the quantity of the file.
    std::string quantity = "0";
    if (!s.IsCoop || TrueText(D::Optional(row, "FirstKoop")))
        quantity = D::Value(row, "kol");
    const std::string price = D::Value(row, "ed_cena"), sum = D::Value(row, "stoinost_bez_dds");
    const std::string vat = D::Value(row, "vatValue");
    const std::string leva = D::Value(row, "stoinost_bez_dds_BGN");
    const auto card = run.Article(mat);
    if (!card) {
        LineFault(run, s, 560, "Няма такъв материал в картотеката!\r\n" + mat, "");
        return true;
    }
    const std::string type = D::Value(row, "ArticleType");
    const auto account = SupplyAccount(*card, type);
    if (!account || account->empty()) {
        const std::string why = account ? " - Липсва сметка" : " - Невалидна сметка за арт.";
        LineFault(run, s, 570,
                  "Липсва сметка \r\n" + where + "Артикул:" + mat + sep + "ErrCode:570" + why,
                  "MatId:" + mat + sep + "ErrCode:570" + why);
        return true;
    }
    // Both the accounting value and the tax base come from the amount in BGN, while the unit
    // price, sum and VAT are the document's own figures.
    ptl::GoodsWriter g(ptl::kReceived);
    g.SetSkld(obekt).SetMat_Usl(mat).SetMrka1(unit).SetKol1Text(quantity).SetKol2Text("0");
    g.SetEdCenaText(price).SetSumaText(sum).SetDDSText(vat).SetCenaSchText(leva);
    g.SetSmetka(*account).SetAn1(obekt).SetAn2(mat).SetDanOsnovaText(leva).SetDDSPrc("20");
    g.SetSetting58(Setting58()).SetWath("200");
    Append(records, no, g);
    return true;
}

// The VAT account of the purchase ledger: parameter 1 extended by setting 1/703/788/45.
std::string VatAccount() {
    std::string sm, a1, a2, a3, a4, a5;
    // Fills all six texts, but just the account itself is used; the analytic parts come from the
    // setting, the branch and the unit.
    documents::GetParamAccountParts(sm, a1, a2, a3, a4, a5, 1);
    const auto& session = common::CurrentSession();
    return sales::ProformaAccountPath(core::Trim(sm), common::GetNastr(1, 703, 788, 45), Branch(),
                                      session.CurrentUnit);
}

void AppendVatRowA(data::MemTable& records, std::int64_t& no, const SupplyA& s,
                   const Supplier& supplier) {
    // The ledger and the group below depend on the deal as a number, so a text that is not one
    // raises an error. The delivery is then logged by ImportXmlSupplyA and not saved, though its
    // lines were gathered.
    const auto deal = core::TryStrToInt(core::Trim(s.VidDoc));
    if (!deal)
        throw core::Error("Невалиден вид сделка \"" + s.VidDoc + "\" на доставка " + s.Number);
    ptl::VatLedgerWriter v;
    v.SetSchDate(DateText(s.Date)).SetRegime("1").SetDescription(*deal == 15 ? "ВОП:" : "");
    v.SetVidDoc("9").SetNDoc(s.Number).SetDocDate(s.DocDate);
    v.SetPeriod(std::to_string(core::DecodeDate(s.Date).month)).SetLedger(*deal == 23 ? "3" : "1");
    v.SetDeal("0").SetNDost(s.Supplier).SetDostName(supplier.Fields[0]);
    v.SetDostCityAddr(supplier.Fields[1] + "," + supplier.Fields[2]);
    v.SetDostVatNo(supplier.Fields[5]).SetBaseText(s.Value).SetVATText(s.Vat);
    v.SetTotalText(s.WithVat).SetAccount17(VatAccount());
    // The setters are called through pointers to members, so one loop writes "0" to all the listed
    // fields. Another field can join the list if its setter has the same signature.
    for (auto set : {&ptl::VatLedgerWriter::SetEmpty18, &ptl::VatLedgerWriter::SetEmpty19,
                     &ptl::VatLedgerWriter::SetEmpty20, &ptl::VatLedgerWriter::SetEmpty21,
                     &ptl::VatLedgerWriter::SetEmpty22, &ptl::VatLedgerWriter::SetEmpty23,
                     &ptl::VatLedgerWriter::SetEmpty24, &ptl::VatLedgerWriter::SetEmpty25,
                     &ptl::VatLedgerWriter::SetItem28, &ptl::VatLedgerWriter::SetItem29,
                     &ptl::VatLedgerWriter::SetItem30, &ptl::VatLedgerWriter::SetItem31})
        (v.*set)("0");
    v.SetBranch(Branch());
    // The analytic path ends with the supplier and the file's number, for example "/120/55" for
    // supplier 120 and delivery 55.
    v.SetAccount27(documents::GetParamAccLevel(3000, 0) + "/" + s.Supplier + "/" + s.Number);
    std::string group;
    // The group holds its code, the value and the VAT: deal 15 with 100 and 20 gives "1#100#20",
    // deal 21 gives "121#100#20". Other deals get no group.
    if (*deal == 15 || *deal == 23)
        group = "1#";
    else if (*deal == 21 || *deal == 22 || *deal == 24)
        group = "121#";
    else if (*deal == 25 || *deal == 26)
        group = "8#";
    if (!group.empty())
        v.AddGroup(group + s.Value + "#" + s.Vat);
    Append(records, no, v);
}

// The delivery once its header is read.
void BuildSupplyA(XmlDocumentRun& run, const XmlStructuredDocument& d, SupplyA& s) {
    // Order matters here: the stored number is settled first, then the protocol number is drawn,
    // the currency and supplier are resolved, and the header, lines and VAT row are gathered in
    // that order. Each refusal returns before Save, so a delivery is stored with all its rows or
    // not at all.
    const std::string opening = Opening(s.Number, DateText(s.Date));
    // An acquisition is recognised by the supplier's invoice, because its protocol number is new
    // on every draw and would not reveal a second import; other deliveries are recognised by their
    // own number.
    const auto stored = s.Vop ? StoredProtocol(s.Supplier, "FKInfo", s.Invoice)
                              : StoredProtocol(s.Supplier, "NDoc", s.Number);
    if (!TakeUpSupplyNumber(run, s.Log, stored, s.Storno, opening, DateText(s.Date)))
        return;
    // Drawn after the check above, so a delivery that is already stored, or a reversal, uses up no
    // protocol number.
    if (s.Vop)
        s.Protocol = DrawVopProtocol();
    data::MemTable& records = run.Begin();
    // Not yet a refusal: should the currency lookup raise an error, the note in ImportXmlSupplyA
    // carries this code. From the header on it is 270.
    s.Code = 260;
    const auto currency = CurrencyOf(s.Currency);
    if (!currency) {
        RejectSupply(run, s.Log, 260, opening, "(Непозната валута: " + s.Currency + ")");
        return;
    }
    // The file's code gives way to the catalogue's Id before the header is written, as the header
    // takes its currency from this field.
    s.Currency = *currency;
    const auto supplier = FindSupplier(run, s.Supplier);
    const std::string compact = Opening(s.Number, DateText(s.Date), true);
    if (!supplier) {
        RejectSupply(run, s.Log, 540, compact, "(Доставчика не фигурира в картотеката!)");
        return;
    }
    s.Code = 270;
    std::int64_t no = 0;
    AppendHeaderA(records, no, s, *supplier);
    if (d.Rows().empty()) {
        RejectSupply(run, s.Log, 300, compact + "(" + run.Caption + ")",
                     "(Документа е празен - не съдържа редове)");
        return;
    }
    for (const XmlNode& row : d.Rows())
        if (!AppendLineA(run, s, row, records, no))
            break;
    // The faults were shown line by line already, so the closing refusal has an empty message and
    // carries the code of the last one.
    if (!s.Ok) {
        run.Reject(s.Log, s.Code, "", "(Документът съдържа невалидни редове)");
        return;
    }
    // The VAT row belongs to acquisitions alone and comes after the goods, taking the next record
    // number.
    if (s.Vop)
        AppendVatRowA(records, no, s, *supplier);
    if (!s.VedNum.empty())
        run.Note("Supply(9713) DocNom:" + s.Number + run.Separator() + "Приел: " + s.VedNum);
    run.Save(s.Log, purchases::kReceivedProtocolNed);
}

// ---- the second file ----

// A delivery of the second file: its kind code and cooperative warehouse.
struct SupplyB {
    // Coop is filled just when the kind code marks a cooperative delivery; otherwise it stays
    // empty and goes empty into the header.
    std::string Kind, Coop;
    bool IsCoop = false;
};

std::optional<SupplyB> ReadKindB(const XmlTabularDocument& doc) {
    SupplyB b;
    b.Kind = doc.Named("VID_DOC");
    // A code above 100 means a cooperative delivery of the kind left after taking 100 away: "115"
    // becomes kind "15" with the warehouse from SKLAD_KOOP. "100" and "15" stay as they are, and
    // so does text that is not a number. "115.5" is above 100 but not whole, so there is no result
    // and the document is refused.
    const double n = core::ParseAmount(core::Trim(b.Kind));
    if (n != core::kNotANumber && n > 100) {
        const auto whole = core::TryStrToInt(core::Trim(b.Kind));
        if (!whole)
            return std::nullopt;
        b.Kind = std::to_string(*whole - 100);
        b.Coop = doc.Named("SKLAD_KOOP");
        b.IsCoop = true;
    }
    return b;
}

void AppendHeaderB(data::MemTable& records, std::int64_t& no, const XmlTabularDocument& doc,
                   const SupplyB& b, const Supplier& supplier) {
    ptl::HeaderWriter h;
    h.SetSchDate(doc.Item(0)).SetSdel(b.Kind).SetENDoc(doc.Item(2)).SetDocDate(doc.Item(3));
    h.SetSrokPL(doc.Item(3)).SetNachPl("2").SetValuta(doc.Item(4));
    // A rate that cannot be read is written as 0 and does not refuse the document.
    const double rate = core::ParseAmount(core::Trim(doc.Item(5)));
    h.SetRateText(core::FloatToStr(rate == core::kNotANumber ? 0 : rate)).SetNDost(doc.Item(6));
    // With item 7 blank the supplier's details come from the catalogue, otherwise from the file.
    // The supplier must be in the catalogue either way, as ImportXmlSupplyB looks it up first.
    if (core::Trim(doc.Item(7)).empty()) {
        SetSupplier(h, supplier);
    } else {
        h.SetDostName(doc.Item(7)).SetDostCity(doc.Item(7)).SetDostAddr(doc.Item(7));
        h.SetDostBank(doc.Item(7)).SetDostBankAccount(doc.Item(7)).SetDostVatNo(doc.Item(8));
        h.SetDostBulstat(doc.Item(9));
    }
    h.SetSumText(doc.Item(10)).SetDDSText(doc.Item(11)).SetSumDDSText(doc.Item(12));
    h.SetDescription(kDescription).SetKlon(Branch()).SetVOPFL("False").SetDanakSumText("0");
    h.SetBSkl(b.Coop).SetVopNFakt(doc.Named("KUM_FACTURA"));
    Append(records, no, h);
}

// Adds one goods record, and for a cooperative delivery a second one right after it, so the record
// numbers can run ahead of the file's rows.
void AppendLinesB(data::MemTable& records, std::int64_t& no, const std::vector<std::string>& row,
                  const SupplyB& b, const std::string& account, core::DateTime date) {
    ptl::GoodsWriter g(ptl::kReceived);
    g.SetSkld(RowItem(row, 1)).SetMat_Usl(RowItem(row, 2)).SetMrka1(RowItem(row, 3));
    g.SetMrka2(RowItem(row, 4)).SetKol1Text(RowItem(row, 5)).SetKol2Text(RowItem(row, 6));
    g.SetEdCenaText(RowItem(row, 7)).SetSumaText(RowItem(row, 8)).SetDDSText(RowItem(row, 9));
    g.SetCenaSchText(RowItem(row, 8)).SetSmetka(account).SetAn1(RowItem(row, 1));
    g.SetAn2(RowItem(row, 2)).SetDanOsnovaText(RowItem(row, 8)).SetDDSPrc("20");
    g.SetSetting58(Setting58()).SetWath("200").SetEmpty31(b.IsCoop ? "True" : "False");
    Append(records, no, g);
    if (!b.IsCoop)
        return;
    // The cooperative record is valued at the book price in the cooperative's warehouse at the
    // document's date, not at the file's price: 4 pieces at a book price of 2.50 give 10.00. A
    // quantity that cannot be read gives an amount of 0.
    const double price = XmlBookAt(account, b.Coop, RowItem(row, 2), date).Price;
    const double quantity = core::ParseAmount(core::Trim(RowItem(row, 5)));
    const auto& session = common::CurrentSession();
    ptl::CoopWriter c;
    c.SetSmetka(account).SetSklad(b.Coop).SetObekt(RowItem(row, 1)).SetMatId(RowItem(row, 2));
    c.SetKolText(RowItem(row, 5));
    c.SetStoinostText(core::FormatFloat(session.AmountMask,
                                        quantity == core::kNotANumber ? 0 : quantity * price));
    Append(records, no, c);
}

} // namespace

// False means an error was raised and logged. A delivery that was refused or reversed in the
// ordinary way still returns true, so the result does not tell whether anything was saved.
bool ImportXmlSupplyA(XmlDocumentRun& run, const XmlNode& item) {
    // Declared outside the try so that the handler can quote the number and code reached before
    // the error.
    SupplyA s;
    try {
        const XmlStructuredDocument d(item);
        ReadSupplyHead(run, d, s);
        BuildSupplyA(run, d, s);
    } catch (const core::Error& e) {
        const std::string& sep = run.Separator();
        run.Note("DocNom:" + s.Number + sep + "DocId:" + s.Log.DocId + sep + sep +
                 " Error:" + std::to_string(s.Code) + " - " + e.what());
        return false;
    }
    return true;
}

void ImportXmlSupplyB(XmlDocumentRun& run, const XmlTabularDocument& file) {
    XmlTabularDocument doc = file;
    // The document's number is header item 2 in this file; it is set on a copy, which every later
    // call for logging and saving receives.
    doc.Number = doc.Item(2);
    const std::string opening = Opening(doc.Item(2), doc.Item(0)) + doc.Item(2);
    const std::string compact = Opening(doc.Item(2), doc.Item(0), true) + doc.Item(2);
    const auto kind = ReadKindB(doc);
    if (!kind) {
        RejectSupply(run, doc, 250, opening,
                     "(Невалиден вид документ: " + doc.Named("VID_DOC") + ")");
        return;
    }
    const core::DateTime date = XmlImportDate(doc.Item(0));
    const std::string storno = core::Copy(doc.Storno, 1, 1);
    // Anything but "0" or "9", a blank included, becomes 1 and so ends as an invalid flag for a
    // new number. In the first file a blank flag means an ordinary delivery.
    const int flag = storno == "0" ? 0 : storno == "9" ? 9 : 1;
    if (!TakeUpSupplyNumber(run, doc, StoredProtocol(doc.Item(6), "NDoc", doc.Item(2)), flag,
                            opening, DateText(date)))
        return;
    data::MemTable& records = run.Begin();
    const auto supplier = FindSupplier(run, doc.Item(6));
    if (!supplier) {
        RejectSupply(run, doc, 540, compact, "(Доставчика не фигурира в картотеката!)");
        return;
    }
    std::int64_t no = 0;
    AppendHeaderB(records, no, doc, *kind, *supplier);
    if (doc.Rows.empty()) {
        RejectSupply(run, doc, 300, compact + "(" + run.Caption + ")",
                     "(Документа е празен - не съдържа редове)");
        return;
    }
    bool ok = true;
    for (const auto& row : doc.Rows) {
        const auto card = run.Article(RowItem(row, 2));
        const std::string selector = core::Copy(RowItem(row, 0), 1, 1);
        std::string account;
        // A missing article, another selector and a blank account all leave the account empty and
        // are treated as one fault.
        if (card && (selector == "0" || selector == "1"))
            account = core::Trim(card->Accounts[selector == "0" ? 0 : 1]);
        if (account.empty()) {
            run.Show("Niama smetka");
            ok = false;
            // The remaining rows are still checked, so one run shows a message for each faulty
            // row; the delivery is refused after the loop even if the other rows were gathered.
            continue;
        }
        AppendLinesB(records, no, row, *kind, account, date);
    }
    if (!ok) {
        run.Reject(doc, 570, "", "(Niama smetka)");
        return;
    }
    run.Save(doc, purchases::kReceivedProtocolNed);
}

} // namespace exchange
