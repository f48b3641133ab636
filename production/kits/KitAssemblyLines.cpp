// The kit's batch codes, the scanned order, the recipe's needs, the fill from stock and the rows
// of the save.
#include "production/kits/KitAssemblyLines.h"

#include <cstdio>
#include <memory>
#include <set>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "production/recipes/RecipeLines.h"
#include "warehouse/breakdown/BreakdownScanCodes.h"
#include "warehouse/posting/KitAssemblyRowViews.h"

namespace production {

namespace {

namespace kr = warehouse::kit_rows;

// An absent column and a null both read as empty text, so callers can pass row sets that lack some
// columns.
std::string KitFieldText(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// Absent or null becomes "0" rather than empty text, so the number fields of the save records
// always hold a number.
std::string KitFieldNumber(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f == nullptr || f->IsNull() ? std::string("0") : core::FloatToStr(f->AsFloat());
}

double KitMaskRounded(const std::string& mask, double v) {
    return common::RoundUpByMask(mask, v);
}

} // namespace

// Appends the separator and the date as yymmdd, taken by position from dd.mm.yyyy, so codes of one
// kit sort by day. A date that does not parse leaves the code without a suffix.
std::string KitBatchCode(const std::string& code, const std::string& separator,
                         const std::string& docDate) {
    const std::string d = core::Trim(docDate);
    // The length test protects the fixed offsets below: a valid date written shorter would give
    // wrong digits or make substr throw.
    if (!core::TryStrToDate(d) || d.size() != 10)
        return code;
    return code + separator + d.substr(8, 2) + d.substr(3, 2) + d.substr(0, 2);
}

// The sequence is padded to three digits and always comes last; machine 4 with sequence 7 ends in
// "Y4007". NextKitScanBatch relies on this when it cuts the last three characters off.
std::string KitScanBatchSuffix(core::DateTime date, int machine, int sequence) {
    char seq[8];
    std::snprintf(seq, sizeof seq, "%03d", sequence);
    return warehouse::BatchDateCharacters(date) + "Y" + std::to_string(machine) + seq;
}

namespace {

// The codes of the catalogue that begin with stem.
std::set<std::string> KitCodesFrom(const std::string& stem) {
    // One query fetches all codes with this prefix, so callers test candidates in memory. If no
    // table comes back the set is empty and they start from their first number.
    std::unique_ptr<data::MemTable> rows;
    common::ServerSqlTable("SELECT Id FROM DBKart.Mat WHERE substr(Id, 1, :n) = :stem",
                           {{"n", data::Value(static_cast<std::int64_t>(core::Length(stem)))},
                            {"stem", data::Value(stem)}},
                           1, rows);
    std::set<std::string> used;
    if (rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            used.insert(KitFieldText(*rows, "Id"));
    return used;
}

} // namespace

// Takes the lowest free number from 0, filling gaps: with 0 and 2 in use, the result ends in 1.
std::string FirstFreeKitCode(const std::string& code) {
    const std::set<std::string> used = KitCodesFrom(code);
    int n = 0;
    while (used.count(code + std::to_string(n)))
        ++n;
    return code + std::to_string(n);
}

// Builds the suffix with sequence 0 only to get its constant part. For machine 4 the stem ends in
// "Y4", and the loop adds 001, 002 and so on until a code is unused.
KitScanBatch NextKitScanBatch(const std::string& reelCode, const std::string& separator,
                              core::DateTime date, int machine) {
    const std::string suffix = KitScanBatchSuffix(date, machine, 0);
    const std::string stem =
        common::StripAfterLastDot(reelCode) + separator + suffix.substr(0, suffix.size() - 3);
    const std::set<std::string> used = KitCodesFrom(stem);
    // The second returned value is true when 999, the last number, is handed out, and also when
    // none is free; in that case the code is the bare stem. Stopping at 999 keeps the sequence at
    // three digits, which the fixed cut needs.
    for (int n = 1; n <= 999; ++n) {
        const std::string code =
            stem + KitScanBatchSuffix(date, machine, n).substr(suffix.size() - 3);
        if (!used.count(code))
            return {code, n == 999};
    }
    return {stem, true};
}

// Fills either Refusal or Order, never both. The order of tests matters: format first, then the
// plan lookup, then the product, so the server is asked only about well-formed cards.
KitOrderCheck CheckKitOrderBarcode(const std::string& text, bool anyOperation) {
    KitOrderCheck out;
    const std::string t = core::Trim(text);
    // Text over the limit is not parsed at all and gets the same refusal as a malformed card.
    const auto card = t.size() > kMaxKitBarcodeChars ? std::nullopt : warehouse::ParseOrderCard(t);
    const auto tooLong = [](const std::string& s) { return s.size() > kMaxKitTokenChars; };
    // SL is matched as a prefix and LZ as a whole: "SL2" passes, "LZ2" is refused unless
    // anyOperation is set.
    if (!card || tooLong(card->OPCode) || tooLong(card->CardItemID) || tooLong(card->CardOrder) ||
        !(anyOperation || card->OPCode.rfind("SL", 0) == 0 || card->OPCode == "LZ")) {
        out.Refusal = "Невалиден формат!";
        return out;
    }
    std::unique_ptr<data::MemTable> rows;
    // An empty order number is refused without a query. A failed query and an unknown order give
    // the same message.
    if (card->CardOrder.empty() ||
        !common::ServerSqlTable(
            "SELECT IzdelieID, ZNum, Perfo FROM DBProd.Prod_Plan WHERE NDoc = :ndoc",
            {{"ndoc", card->CardOrder}}, 1, rows) ||
        !rows || rows->IsEmpty()) {
        out.Refusal = "Не е намерена заповед с този номер!";
        return out;
    }
    rows->First();
    // The order number alone is not enough: the card must also name the product that the plan
    // holds for that order.
    if (KitFieldText(*rows, "IzdelieID") != card->CardItemID) {
        out.Refusal = "Не съответстващ код на изделие!";
        return out;
    }
    out.Order = KitOrder{card->OPCode, card->CardItemID, card->CardOrder,
                         KitFieldText(*rows, "ZNum"), KitFieldText(*rows, "Perfo")};
    return out;
}

// Scales the stored recipe to kitQty. When no recipe is stored, Found stays as constructed and
// Needs is empty.
KitRecipe ReadKitRecipe(const std::string& product, const std::string& recipe, double kitQty) {
    KitRecipe out;
    const LoadedRecipe stored = LoadStoredRecipe(product, recipe);
    if (!stored.Head)
        return out;
    out.Found = true;
    out.Name = stored.Head->RecName;
    out.UnitId = stored.Head->MrId;
    out.Kol = stored.Head->Kol;
    // Line quantities are for Kol units of product, so they are divided by it: 2.5 in a recipe for
    // 10, with 4 kits, needs 2.5 * 4 / 10 = 1. A Kol of zero or less counts as 1, which avoids
    // dividing by zero.
    const double per = out.Kol > 0 ? out.Kol : 1;
    const std::string& mask = common::CurrentSession().QuantityMask;
    for (const RecipeLine& l : stored.Lines)
        out.Needs.push_back({l.NeedID, KitMaskRounded(mask, l.Kol * kitQty / per), l.PartFl});
    return out;
}

// The result is joined into the SQL text of FillKitFromStock as a column name, so it must remain
// one of these fixed names and never come from input.
std::string KitAccountField(int kind) {
    switch (kind) {
    case 205:
        return "Smetka304";
    case 210:
        return "Smetka303";
    default:
        return "Smetka";
    }
}

// Handles each need separately, appending one complete row or, when stock is short, warning and
// going on to the next. The returned count can therefore be lower than the number of needs.
int FillKitFromStock(data::DataSet& lines, const KitFill& fill, const std::vector<KitNeed>& needs) {
    const auto& s = common::CurrentSession();
    const std::string field = KitAccountField(fill.Kind);
    int appended = 0;
    for (const KitNeed& need : needs) {
        std::unique_ptr<data::MemTable> card;
        // A column name cannot be a bound parameter, so it is concatenated; the code itself is
        // bound.
        common::ServerSqlTable("SELECT Id, Text_Text, FirstMr, SecondMr, " + field +
                                   " AS Acc FROM DBKart.Mat WHERE Id = :id",
                               {{"id", need.Code}}, 1, card);
        std::string name, first, second, account;
        if (card && !card->IsEmpty()) {
            card->First();
            name = KitFieldText(*card, "Text_Text");
            first = KitFieldText(*card, "FirstMr");
            second = KitFieldText(*card, "SecondMr");
            account = KitFieldText(*card, "Acc");
        }
        if (account.empty())
            ui::ShowMessageDialog("Позиция " + need.Code + " - " + name +
                                      "\r\nЛипсва в картотеката или не е зададена сметка!",
                                  ui::mtWarning, "PELVA '98", {ui::mbOK});
        double qty = 0, value = 0, price = 0;
        ledger::GetAccountQtyValuePrice(account + "/" + fill.FromSkl + "/" + need.Code + "/*/*/*",
                                        qty, value, fill.Date, price, false, false);
        // The small tolerance absorbs floating-point noise: a balance of 0.29999999999 still
        // covers a need of 0.3.
        if (qty + 1e-9 < need.Qty) {
            ui::ShowMessageDialog(
                "За позишия " + need.Code + " - " + name +
                    "\r\nНяма необходимата наличност в избрания склад\r\nНеобходимо " +
                    core::FormatFloat(s.QuantityMask, need.Qty) + "\r\nНалично    " +
                    core::FormatFloat(s.QuantityMask, qty),
                ui::mtWarning, "PELVA '98", {ui::mbOK});
            continue;
        }
        // Uses the unrounded price. With two-place masks, 100 pieces at 1.006 make 100.6, not the
        // 101 that the rounded 1.01 would give, so Suma can differ from Kol1 times EdCena.
        const double suma = KitMaskRounded(s.AmountMask, need.Qty * price);
        lines.Append();
        lines.FieldByName("Skld").SetAsString(fill.FromSkl);
        lines.FieldByName("Mat_Usl").SetAsString(need.Code);
        lines.FieldByName("Text").SetAsString(name);
        lines.FieldByName("Mrka1").SetAsString(first);
        lines.FieldByName("Mrka2").SetAsString(second);
        lines.FieldByName("Kol1").SetAsFloat(need.Qty);
        lines.FieldByName("EdCena").SetAsFloat(KitMaskRounded(s.PriceMask, price));
        lines.FieldByName("Suma").SetAsFloat(suma);
        lines.FieldByName("CenaSch").SetAsFloat(suma);
        lines.FieldByName("Smetka").SetAsString(account);
        // An1 and An2 repeat the store and code of the balance key above, so the row points to the
        // same stock whose quantity and price were read. The _Pr fields name the kit's side.
        lines.FieldByName("An1").SetAsString(fill.FromSkl);
        lines.FieldByName("An2").SetAsString(need.Code);
        lines.FieldByName("Smetka_Pr").SetAsString(fill.KitAccount);
        lines.FieldByName("An1_Pr").SetAsString(fill.ToSkl);
        lines.FieldByName("An2_Pr").SetAsString(fill.Kit);
        // Tests the count of appended rows, not the position in needs, so the kit quantity still
        // lands on the first real row when earlier needs were skipped.
        lines.FieldByName("FirstKol").SetAsFloat(appended == 0 ? fill.KitQty : 0);
        lines.Post();
        ++appended;
    }
    return appended;
}

// Writes one header record and then one record per line, numbered from 1 without gaps. Nothing is
// checked here; the values go out as the header and lines hold them.
void AppendKitRecords(data::DataSet& records, const KitHeader& h, data::DataSet& lines, bool red) {
    kr::HeaderWriter w;
    w.SetSchData(h.SchData).SetNDoc(h.NDoc).SetDocData(h.DocData);
    w.SetSkl(h.Skl).SetMol(h.Mol).SetKitMat(h.Komp).SetKol(h.KolE).SetSuma(h.SumAll);
    w.SetFSkl(h.FSkl).SetItem10("").SetKND("-1").SetRCNum(h.RCP).SetFromSklCaption("Склад");
    w.SetProdOperation(std::to_string(h.ProdOperation)).SetCustMatCode(h.CustMatCode);
    // The line count must equal the number of component records written below, so a filter or skip
    // added to the loop has to be reflected here too.
    w.SetLineCount(std::to_string(lines.RecordCount())).SetZNum(h.ZNum).SetOPCode(h.OPCode);
    w.SetCardItemID(h.CardItemID).SetCardOrder(h.CardOrder).SetPerfo(h.Perfo);
    w.SetGenLot(h.GenLot ? "True" : "False");
    std::int64_t no = 1;
    records.AppendRecord({no++, w.TipRec(), w.Sud()});
    bool first = true;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // The red flag changes only the kind of the component records; the header is built the
        // same way in both cases.
        kr::ComponentWriter c(red ? kr::kRedComponent : kr::kComponent);
        c.SetSkld(KitFieldText(lines, "Skld")).SetMatID(KitFieldText(lines, "Mat_Usl"));
        c.SetMrka(KitFieldText(lines, "Mrka1")).SetMrka2(KitFieldText(lines, "Mrka2"));
        c.SetKolText(KitFieldNumber(lines, "Kol1")).SetKol2(KitFieldText(lines, "Kol2"));
        c.SetEdCenaText(KitFieldNumber(lines, "EdCena"));
        c.SetSumaText(KitFieldNumber(lines, "Suma"));
        // Read once and written to two places in the record, so both always carry the same text.
        const std::string cenaSch = KitFieldNumber(lines, "CenaSch");
        c.SetCenaSch(cenaSch);
        c.SetSmetka(KitFieldText(lines, "Smetka")).SetAN1(KitFieldText(lines, "An1"));
        c.SetAN2(KitFieldText(lines, "An2")).SetAN3(KitFieldText(lines, "An3"));
        c.SetAN4(KitFieldText(lines, "An4")).SetAN5(KitFieldText(lines, "An5"));
        c.SetSmetka_pr(KitFieldText(lines, "Smetka_Pr")).SetAN1_pr(KitFieldText(lines, "An1_Pr"));
        c.SetAN2_pr(KitFieldText(lines, "An2_Pr")).SetAN3_pr(KitFieldText(lines, "An3_Pr"));
        c.SetAN4_pr(KitFieldText(lines, "An4_Pr")).SetAN5_pr(KitFieldText(lines, "An5_Pr"));
        // Only the first component passes on its FirstKol; later ones send "0" whatever their rows
        // hold, so the kit quantity is not repeated.
        c.SetFirstKolText(first ? KitFieldNumber(lines, "FirstKol") : "0");
        c.SetCenaSchAgain(cenaSch);
        records.AppendRecord({no++, c.TipRec(), c.Sud()});
        first = false;
    }
}

} // namespace production
