// The purchase invoice's screen document: header, rows and VAT-ledger records.
#include "purchases/PurchaseInvoiceRecords.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/VatPeriods.h"
#include "documents/PostingVariants.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/PurchaseCardNames.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace {

namespace ir = invoice_rows;
using GF = ir::GoodsRow::Field;
using SF = ir::ServiceRow::Field;
using AF = ir::AssetRow::Field;
using CF = ir::ConsignmentRow::Field;
using PF = ir::FromProtocolRow::Field;
using TF = ir::FreeTextRow::Field;

// Reads a row item as an amount. Text that ParseAmount reports as not a number counts as 0, so
// such an item adds nothing to a sum instead of spoiling it.
double Num(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return v == core::kNotANumber ? 0 : v;
}

// The session's mask for amounts, with two decimals when the session has none. Rounding and
// formatting in this file both take it from here, so they agree on the number of decimals.
std::string AmountMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

// The account of a parameter row with its levels: "4531" or "4531/1".
std::string ParamPath(int row) {
    std::string sm, a[5];
    // A parameter row that cannot be read gives an empty path, which the callers pass on as the
    // account.
    if (!documents::GetParamAccountParts(sm, a[0], a[1], a[2], a[3], a[4], row))
        return "";
    std::string path = core::Trim(sm);
    // Finds the last level that is filled. Blank levels after it are dropped, but a blank one
    // before it keeps its place: levels "1", "" and "3" under 4531 give "4531/1//3", so the 3
    // stays at the third level.
    int last = -1;
    for (int i = 0; i < 5; ++i)
        if (!core::Trim(a[i]).empty())
            last = i;
    for (int i = 0; i <= last; ++i)
        path += "/" + core::Trim(a[i]);
    return path;
}

// The VAT account of the ledger line: the regime's parameter account, row 5 for deals 17 and
// 18, extended by setting 1/703/788/45.
std::string VatAccount(const PurchaseSaveHeader& head) {
    std::string path;
    const std::string deal = core::Trim(head.Deal);
    // The deal is tested before the regime, so for these two deals the regime's text plays no
    // part. This branch also keeps the levels of the account, while the other takes the account
    // alone.
    if (deal == "17" || deal == "18") {
        path = ParamPath(5);
    } else {
        std::string sm, a1, a2, a3, a4, a5;
        // The regime's text counts only while its field is shown; a hidden field stands for regime
        // "1" whatever text it holds. The levels come back in a1 to a5 but are not added to the
        // path.
        if (documents::GetParamAccountForKind(sm, a1, a2, a3, a4, a5,
                                              head.RegimeShown ? core::Trim(head.DDSRejim) : "1"))
            path = core::Trim(sm);
    }
    const auto& s = common::CurrentSession();
    const std::string branch = std::to_string(s.CurrentBranch);
    // The setting adds the session's levels behind the account: "1" the branch, "2" the unit, "3"
    // the unit and then the branch. With account 4531, unit 7 and branch 2, "3" gives "4531/7/2".
    // Other values leave the path as it is.
    const std::string ext = core::Trim(SettingText(1, 703, 788, 45));
    if (ext == "1")
        path += "/" + branch;
    else if (ext == "2")
        path += "/" + s.CurrentUnit;
    else if (ext == "3")
        path += "/" + s.CurrentUnit + "/" + branch;
    return path;
}

// Writes a number without the amount mask, for the parts of a VAT group that are not rounded for
// display.
std::string Plain(double v) {
    return core::DotFloatToStr(v);
}

// The VAT-ledger columns of the rows, in order of first appearance.
struct VatGroup {
    // The column's key, compared as exact text; for the rows that carry a column of their own the
    // caller trims it first.
    std::string Id;
    double Base = 0, Vat = 0;
};
// Adds to the column's sums or opens a new column at the end. A linear search keeps the order of
// first appearance: rows in columns "0", "2", "0" with bases 100, 50, 30 give "0" with 130, then
// "2" with 50.
void AddToGroup(std::vector<VatGroup>& groups, const std::string& id, double base, double vat) {
    for (VatGroup& g : groups)
        if (g.Id == id) {
            g.Base += base;
            g.Vat += vat;
            return;
        }
    groups.push_back({id, base, vat});
}

// Lines 0-30 of a VAT-ledger record.
ir::VatLedgerWriter LedgerLines(const PurchaseSaveHeader& head, const std::string& description,
                                const std::string& vatAccount) {
    ir::VatLedgerWriter w;
    const auto date = core::TryStrToDate(core::Trim(head.SchDate));
    w.SetSchDate(head.SchDate);
    // The regime is written for accounting dates from 1 January 2014 on. An earlier date, or one
    // that cannot be read, gives "0".
    w.SetDDSRejim(date && *date >= core::EncodeDate(2014, 1, 1) ? head.DDSRejim : "0");
    w.SetDescription(description).SetVidDoc(head.VidDoc).SetNDoc(head.NDoc);
    w.SetDocDate(head.DocDate);
    // The period is looked up by the accounting date, not the document's date; -999 marks a date
    // that could not be read.
    w.SetPeriod(std::to_string(date ? common::FindVatPeriod(*date) : -999));
    // Kind "2" is the starting value. SetLedgerColumns turns it into "3" for an invoice that
    // assesses its own VAT.
    w.SetKind("2").SetSdelka(head.Deal).SetNDost(head.NDost).SetDostName(head.DostName);
    w.SetDostCityAddr(head.DostCity + " " + head.DostAddr).SetDostVatNo(head.DostVatNo);
    // The amounts start as the header's. They stay so unless SetLedgerColumns or the zero record
    // of WriteSM725 sets others over them.
    w.SetBase(head.Sum).SetVAT(head.DDS).SetTotal(head.SumDDS).SetVatAccount(vatAccount);
    w.SetBranch(std::to_string(common::CurrentSession().CurrentBranch)).SetZero27("0");
    w.SetSelfAssessedText("0");
    return w;
}

} // namespace

bool SelfAssessedInvoice(const PurchaseSaveHeader& head) {
    return core::Trim(head.VidDoc) == "9" && SettingOn(955, 0, 0, 3);
}

bool NumberVopProtocol(PurchaseSaveHeader& head) {
    // A number already in the header skips only the drawing. The VAT below is still computed,
    // because the sum may have changed since the last attempt.
    if (core::Trim(head.VopProtN).empty()) {
        // The number of tries is bounded, so a long run of taken numbers ends in false rather than
        // an endless loop. A counter that returns 0 or less ends it at once.
        for (int tries = 0; tries < common::kMaxTakenNumbers; ++tries) {
            const std::int64_t n = common::GetDocNumber("Num_VOPProt", 0, false, "", "");
            if (n <= 0)
                return false;
            const std::string number = std::to_string(n);
            std::string found;
            // A successful lookup means the catalogue already holds the number, so the loop draws
            // the next one. The first number not found is kept.
            if (!common::KartNoToName("DBSys", "Num_VOPProt", "NProt", number, found, true)) {
                head.VopProtN = number;
                break;
            }
        }
        if (core::Trim(head.VopProtN).empty())
            return false;
    }
    // Assigned, not added, so calling this again does not double the amount. The VAT is 20 % of
    // the header's sum without VAT: a sum of 100 gives 20.
    head.SelfAssessed = common::RoundUpByMask(AmountMask(), head.Sum * 0.2);
    return true;
}

std::string PurchaseDescription(const SaveRows& rows) {
    const bool notes = common::CurrentSession().Nastr_1_703_789_925;
    // Only the very first row can give its text as the description. With the setting off, or with
    // free text further down, the loop below passes over such rows.
    if (notes && !rows.empty() && rows.front().Kind == InvoiceRowKind::FreeText)
        return RowItem(rows.front(), TF::Text);
    // The first row that is not free text decides, as each of the other cases returns. A document
    // of free-text rows alone falls through to the empty description, unless the setting has
    // already taken the first text.
    for (const InvoiceRow& r : rows) {
        switch (r.Kind) {
        case InvoiceRowKind::FreeText:
            continue;
        case InvoiceRowKind::Goods:
            // The setting drops the prefix for goods and consignment rows only; services and
            // assets keep theirs.
            return (notes ? "" : "Покупка-стока-") +
                   CardName("Mat", "Text_text", RowItem(r, GF::Mat_Usl));
        case InvoiceRowKind::Consignment:
            return (notes ? "" : "Консигн.-стока-") +
                   CardName("Mat", "Text_text", RowItem(r, CF::Mat_Usl));
        case InvoiceRowKind::Service:
            return "Покупка-услуга-" + CardName("Usl", "Text_text", RowItem(r, SF::Mat_Usl));
        case InvoiceRowKind::Asset:
            return "Покупка ДА: " + CardName("da_main", "ime", RowItem(r, AF::DA));
        case InvoiceRowKind::FromProtocol:
            return "Покупка";
        }
    }
    return "";
}

namespace {

// The warehouse receipt numbers, one per warehouse in order of first appearance.
void NumberWarehouseReceipts(SaveRows& rows) {
    std::vector<std::pair<std::string, std::string>> numbers;
    // Draws from the counter only when a warehouse is met for the first time, with its code
    // trimmed so that stray blanks do not make a second one. Rows of warehouses 1, 2 and 1 draw
    // two numbers, and the third row repeats the first. The number is returned by value, so later
    // growth of the list cannot invalidate it.
    const auto numberOf = [&](const std::string& warehouse) {
        const std::string w = core::Trim(warehouse);
        for (const auto& [k, n] : numbers)
            if (k == w)
                return n;
        numbers.emplace_back(w, std::to_string(common::GetDocNumber("MSRCount", 0, false, "", "")));
        return numbers.back().second;
    };
    // Each kind keeps the warehouse and the receipt number at its own positions, hence the
    // separate field sets. Services, assets and free text get no number.
    for (InvoiceRow& r : rows) {
        if (r.Kind == InvoiceRowKind::Goods)
            SetRowItem(r, GF::SklRazp, numberOf(RowItem(r, GF::Skld)));
        else if (r.Kind == InvoiceRowKind::Consignment)
            SetRowItem(r, CF::SklRazp, numberOf(RowItem(r, CF::Skld)));
        else if (r.Kind == InvoiceRowKind::FromProtocol)
            SetRowItem(r, PF::SklRazp, numberOf(RowItem(r, PF::Skld)));
    }
}

// Builds the header's text from the window's values and the session's contract and unit. It runs
// before the rows are written, so protocol data that a row brings into the header later is not
// part of this record.
std::string HeaderRecord(const PurchaseSaveHeader& head, const std::string& description,
                         bool selfAssessed) {
    const auto& s = common::CurrentSession();
    ir::HeaderWriter h;
    h.SetSchDate(head.SchDate).SetNDoc(head.NDoc).SetDocDate(head.DocDate).SetValuta(head.Valuta);
    h.SetRate(head.Rate).SetVidDoc(head.VidDoc).SetVidSdelka(head.Deal).SetNDost(head.NDost);
    h.SetDostName(head.DostName).SetDostCity(head.DostCity).SetDostAddr(head.DostAddr);
    h.SetDostPhone(head.DostPhone).SetDostBank(head.DostBank).SetDostBankCode(head.DostBankCode);
    h.SetDostMol(head.DostMol).SetDostVatNo(head.DostVatNo).SetDostBulstat(head.DostBulstat);
    h.SetKodPrid(head.KodPrid).SetSum(head.Sum).SetDDS(head.DDS).SetSumDDS(head.SumDDS);
    h.SetGSmetka(head.GSmetka).SetGAn1(head.GAn1).SetGAn2(head.GAn2).SetGAn3(head.GAn3);
    h.SetGAn4(head.GAn4).SetGAn5(head.GAn5).SetGMSmetka(head.GMSmetka);
    h.SetDescription(description).SetSrokPl(head.SrokPl);
    // A blank contract is stored as "0", so the line is never empty.
    h.SetContractNom(core::Trim(s.CurrentContract).empty() ? "0" : s.CurrentContract);
    h.SetSessionAn(s.CurrentUnit);
    h.SetIntrSdelka(head.IntrSdelka).SetIntrUslDost(head.IntrUslDost);
    h.SetIntrRegion(head.IntrRegion).SetIntrTrans(head.IntrTrans).SetIntrNacTr(head.IntrNacTr);
    // Flags are stored as text, "-1" for true and "0" for false. TakeProtocolRow accepts the same
    // "-1" when it reads a row.
    h.SetIntrastatFL(head.IntrastatFL ? "-1" : "0").SetDanData(head.DanData);
    h.SetVopFL(selfAssessed ? "-1" : "0").SetVopProtN(head.VopProtN);
    h.SetVidPL(head.VidPL).SetVopProtData(head.VopProtData).SetDDSRejim(head.DDSRejim);
    return h.Sud();
}

// The rows' VAT-ledger columns and whether a row typed its column ("2").
struct RowVatColumns {
    std::vector<VatGroup> Groups;
    bool Typed = false;
};

// A protocol row that the protocol assessed adds its VAT to the header's self-assessed VAT and
// names the protocol.
void TakeProtocolRow(PurchaseSaveHeader& head, const InvoiceRow& r, const std::string& aMask) {
    // The flag counts as set when it reads "True" in any letter case or "-1". Rows with anything
    // else leave the header alone.
    const std::string flag = core::Trim(RowItem(r, PF::ProtocolRow));
    if (!core::SameText(flag, "True") && flag != "-1")
        return;
    // Added to what the header already holds, so the caller has to start each attempt from 0. Two
    // such rows with VAT of 20 and 30 bring 50.
    head.SelfAssessed += common::RoundUpByMask(aMask, Num(RowItem(r, PF::DDS)));
    // Pos counts from 1, so this asks whether the row is long enough to hold the item. A shorter
    // row keeps the header's value; among several rows the last one that has the item wins.
    if (r.Items.size() >= PF::NProt.Pos)
        head.VopProtN = RowItem(r, PF::NProt);
    if (r.Items.size() >= PF::ProtDate.Pos)
        head.VopProtData = RowItem(r, PF::ProtDate);
    if (r.Items.size() >= PF::VidDoc.Pos)
        head.VopProtSdel = RowItem(r, PF::VidDoc);
}

// The row's base and VAT added to its VAT-ledger column (a protocol row takes the column of its
// rate, or the one before when it has none).
void AddRowToColumns(RowVatColumns& vat, const InvoiceRow& r, std::string& lastProtocolColumn,
                     const std::string& aMask) {
    // Goods, services, assets and consignment rows name their column themselves and add their
    // amounts as they stand. Only protocol rows derive the column and round.
    switch (r.Kind) {
    case InvoiceRowKind::Goods:
        AddToGroup(vat.Groups, core::Trim(RowItem(r, GF::DDSOsnovanie)),
                   Num(RowItem(r, GF::DanOsnova)), Num(RowItem(r, GF::DDS)));
        break;
    case InvoiceRowKind::Service:
        AddToGroup(vat.Groups, core::Trim(RowItem(r, SF::DDSOsnovanie)),
                   Num(RowItem(r, SF::DanOsnova)), Num(RowItem(r, SF::DDS)));
        break;
    case InvoiceRowKind::Asset:
        AddToGroup(vat.Groups, core::Trim(RowItem(r, AF::DDSOsnovanie)),
                   Num(RowItem(r, AF::DanOsnova)), Num(RowItem(r, AF::DDS)));
        break;
    case InvoiceRowKind::Consignment:
        AddToGroup(vat.Groups, core::Trim(RowItem(r, CF::DDSOsnovanie)),
                   Num(RowItem(r, CF::DanOsnova)), Num(RowItem(r, CF::DDS)));
        break;
    case InvoiceRowKind::FromProtocol: {
        // A rate of 20 gives column "0", a rate of 0 gives "1" and any other, such as 9, gives
        // "2". A rate that does not read as a number counts as 0. A shorter row takes the column
        // of the protocol row before it, so the order of the rows matters here.
        if (r.Items.size() > 26) {
            const double rate = Num(RowItem(r, PF::DDSPrc));
            lastProtocolColumn = rate == 20 ? "0" : rate == 0 ? "1" : "2";
        }
        // Both amounts are rounded row by row before they are summed, so the column equals the sum
        // of the rounded rows.
        AddToGroup(vat.Groups, lastProtocolColumn,
                   common::RoundUpByMask(aMask, Num(RowItem(r, PF::Suma))),
                   common::RoundUpByMask(aMask, Num(RowItem(r, PF::DDS))));
        break;
    }
    case InvoiceRowKind::FreeText:
        break;
    }
}

// The rows' records; their VAT-ledger columns when the date groups them (from 2007 on).
RowVatColumns AppendRowRecords(PurchaseSaveHeader& head, const SaveRows& rows, bool groups,
                               data::DataSet& records, std::int64_t& no) {
    const std::string aMask = AmountMask();
    RowVatColumns vat;
    std::string lastProtocolColumn;
    for (const InvoiceRow& r : rows) {
        // One line per item, in order, so an item's position in the row is also its line in the
        // record.
        std::string sud;
        for (const std::string& item : r.Items)
            sud += item + "\r\n";
        // The counter is the caller's, so the VAT-ledger record carries on after the rows: with
        // three rows the header is 1, the rows are 2 to 4 and the ledger record is 5. The
        // enumerator's value is itself the stored record kind.
        records.AppendRecord(
            {data::Value(no++), data::Value(static_cast<std::int64_t>(r.Kind)), data::Value(sud)});
        // Only goods and service rows can mark the column as typed. A protocol row that lands in
        // column "2" by its rate does not.
        if (r.Kind == InvoiceRowKind::Goods && core::Trim(RowItem(r, GF::DDSOsnovanie)) == "2")
            vat.Typed = true;
        if (r.Kind == InvoiceRowKind::Service && core::Trim(RowItem(r, SF::DDSOsnovanie)) == "2")
            vat.Typed = true;
        // Done for every date, grouped or not, and before the ledger record is built, because that
        // record reads the protocol's data from the header.
        if (r.Kind == InvoiceRowKind::FromProtocol)
            TakeProtocolRow(head, r, aMask);
        if (groups)
            AddRowToColumns(vat, r, lastProtocolColumn, aMask);
    }
    return vat;
}

// The VAT-ledger columns of a grouped invoice: self-assessed, or by its rows' columns (a typed
// column computes its VAT at 20 %).
void SetLedgerColumns(ir::VatLedgerWriter& v, const PurchaseSaveHeader& head,
                      const RowVatColumns& vat, bool selfAssessed) {
    const std::string aMask = AmountMask();
    const std::string sdel = core::Trim(head.VopProtSdel);
    const bool protocolKind = sdel == "21" || sdel == "22" || sdel == "24" || sdel == "25";
    std::string selfText = "0";
    // The protocol is named when there is self-assessed VAT. It is also named with an amount of 0,
    // if the invoice is by protocol, its kind is one of the four above and both number and date
    // are known.
    if (head.SelfAssessed != 0 || (protocolKind && !core::Trim(head.VopProtN).empty() &&
                                   !core::Trim(head.VopProtData).empty() && head.ByProtocol)) {
        selfText = core::FormatFloat(aMask, head.SelfAssessed);
        // The ledger line then carries the protocol's kind, number and date in place of the
        // invoice's own, which LedgerLines has already set.
        v.SetVidDoc("09").SetNDoc(head.VopProtN).SetDocDate(head.VopProtData);
    }
    v.SetSelfAssessedText(selfText);
    const std::string base = Plain(head.Sum);
    // A self-assessed invoice gets a single group in column 0, whatever columns its rows have. A
    // sum of 100 with self-assessed VAT of 20 gives a group of 100 and 20. The return keeps the
    // rows' groups from being added after it.
    if (selfAssessed) {
        v.SetKind("3").SetVATText(selfText).SetLedgerAccount(ParamPath(1));
        v.AddVatGroup("0#" + base + "#" + selfText);
        return;
    }
    v.SetLedgerAccount(ParamPath(3000));
    // Without a typed column the groups are written just as they were summed, and the header's
    // amounts stay on the line.
    if (!vat.Typed) {
        for (const VatGroup& g : vat.Groups)
            v.AddVatGroup(g.Id + "#" + Plain(g.Base) + "#" + Plain(g.Vat));
        return;
    }
    // With a typed column the line's amounts come from the rows instead of the header. Columns
    // with bases 100 and 50 and VAT 20 and 10 give base 150, VAT 30 and total 180.
    double b = 0, d = 0;
    for (const VatGroup& g : vat.Groups) {
        b += g.Base;
        d += g.Vat;
        v.AddVatGroup(g.Id + "#" + Plain(g.Base) + "#" + core::FormatFloat(aMask, g.Base * 0.2));
    }
    v.SetBase(b).SetVAT(d).SetTotalText(core::FormatFloat(aMask, b + d));
}

} // namespace

bool WriteSM725(PurchaseSaveHeader& head, SaveRows& rows, data::DataSet& records) {
    // Tested before anything else, so an empty document draws no receipt numbers and appends no
    // record. The steps below also read the first row without a further check.
    if (rows.empty()) {
        ui::ShowPlainMessage("Няма въведени стоки или услуги");
        return false;
    }
    const std::string description = PurchaseDescription(rows);
    // Has to come before the rows are written, since their records are made from the items as they
    // stand at that moment.
    if (SettingOn(4, 802, 700, 14))
        NumberWarehouseReceipts(rows);
    // Whether the invoice assesses its own VAT, as the header stands before its rows.
    const bool selfAssessed = SelfAssessedInvoice(head);
    std::int64_t no = 1;
    records.AppendRecord({data::Value(no++), data::Value(std::int64_t{ir::kHeader}),
                          data::Value(HeaderRecord(head, description, selfAssessed))});

    // The rows, and their VAT-ledger columns from 2007 on.
    const auto date = core::TryStrToDate(core::Trim(head.SchDate));
    // True from 1 January 2007 on. An earlier or unreadable date leaves the ledger record without
    // groups, with the header's amounts and the default kind.
    const bool groups = date && *date > core::EncodeDate(2006, 12, 31);
    const RowVatColumns vat = AppendRowRecords(head, rows, groups, records, no);

    // The VAT-ledger record.
    const std::string ledgerDescription = rows.front().Kind == InvoiceRowKind::FreeText
                                              ? RowItem(rows.front(), TF::Text)
                                              : description;
    // Worked out once, because the second ledger record below uses the same account.
    const std::string vatAccount = VatAccount(head);
    ir::VatLedgerWriter v = LedgerLines(head, ledgerDescription, vatAccount);
    // Runs after AppendRowRecords, which has by now put the rows' self-assessed VAT and the
    // protocol's data into the header.
    if (groups)
        SetLedgerColumns(v, head, vat, selfAssessed);
    records.AppendRecord(
        {data::Value(no++), data::Value(std::int64_t{ir::kVatLedger}), data::Value(v.Sud())});
    // Read only now, because a protocol row may have changed the kind while the rows were written.
    const std::string sdel = core::Trim(head.VopProtSdel);
    if (sdel == "21" || sdel == "22") {
        // Starts from fresh lines, so neither the groups nor the protocol's number of the first
        // record carry over. The amounts are zeroed and the only group is the kind itself,
        // "21#0#0" or "22#0#0".
        ir::VatLedgerWriter second = LedgerLines(head, ledgerDescription, vatAccount);
        second.SetBaseText("0").SetVATText("0").SetTotalText("0");
        second.AddVatGroup(sdel + "#0#0");
        records.AppendRecord({data::Value(no++), data::Value(std::int64_t{ir::kVatLedger}),
                              data::Value(second.Sud())});
    }
    return true;
}

} // namespace purchases
