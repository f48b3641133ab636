// The screen-document rows of the direction-based invoices.
#include "sales/DirectionRecordSet.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "sales/RecordSetLine.h"

namespace sales {

namespace drows = direction_invoice_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace direction_record_set {
namespace {

using LineRefused = LineValueRefused;

// The line as this record set reads it.
struct Line : RecordSetLine {
    // Fixes one way of reading for the whole builder: goods, service and text rows and the
    // header's description go through these same two settings, so a change here reaches all of
    // them.
    Line(data::DataSet& ds, int ordinal)
        : RecordSetLine(ds, ordinal, MissingField::Empty, TextNumbers::Amount) {}
};

// Writes the row under the current number and then advances the caller's counter, so after the
// call no is the number of the next row.
void Append(data::DataSet& records, int& no, std::int64_t tipRec, const std::string& sud) {
    records.AppendRecord(
        {data::Value(static_cast<std::int64_t>(no)), data::Value(tipRec), data::Value(sud)});
    ++no;
}

void Append(data::DataSet& records, int& no, const data::RowWriter& row) {
    Append(records, no, row.TipRec(), row.Sud());
}

// Goods, goods from a protocol and fixed assets share this layout; the sign handed to the writer
// is what tells their rows apart.
drows::GoodsWriter GoodsRow(int sign, const Line& l) {
    drows::GoodsWriter r(sign);
    r.SetSkld(l.Text("Skld")).SetMat_Usl(l.Text("Mat_Usl")).SetNoPart(l.Text("NoPart"));
    r.SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1Text(l.NumberText("Kol1")).SetKol2Text(l.NumberText("Kol2"));
    r.SetEdCenaText(l.NumberText("EdCena")).SetSumaText(l.NumberText("Suma"));
    r.SetDDSText(l.NumberText("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetSmetka_PrPath(LineAccountPath(l, "Smetka_Pr", kLineLevelsPr))
        .SetMSmetka_Pr(l.Text("MSmetka_Pr"));
    // CenaSch is passed on as plain text, while the quantities, price and amounts above go through
    // NumberText.
    r.SetCenaSchText(l.Text("CenaSch")).SetOrdinal(std::to_string(l.Ordinal()));
    r.SetWath(l.Text("Wath"));
    return r;
}

// Takes no sign, since one kind alone uses it, and carries neither the Smetka_Pr account nor the
// Skld, NoPart, CenaSch and Wath values of a goods row.
drows::ServiceWriter ServiceRow(const Line& l) {
    drows::ServiceWriter r;
    r.SetMat_Usl(l.Text("Mat_Usl")).SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1Text(l.NumberText("Kol1")).SetKol2Text(l.NumberText("Kol2"));
    r.SetEdCenaText(l.NumberText("EdCena")).SetSumaText(l.NumberText("Suma"));
    r.SetDDSText(l.NumberText("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetOrdinal(std::to_string(l.Ordinal()));
    return r;
}

} // namespace
} // namespace direction_record_set

// Writes all rows through one running number. With two lines and a cash direction the header is No
// 1, the lines No 2 and 3 with ordinals 1 and 2, the VAT-ledger row No 4 and the cash row No 5.
// Rows appended before a failure stay in records, so the caller must use them only when Ok is
// true.
DirectionRecordResult BuildDirectionRecords(const DirectionRecordInput& in, data::DataSet& lines,
                                            data::DataSet& records) {
    using namespace direction_record_set;
    DirectionRecordResult result;
    try {
        // Works on a copy, so the caller's input keeps the header as the window filled it.
        drows::HeaderWriter header = in.Header;
        header.SetSum(in.Sum.ToDouble()).SetDDS(in.DDS.ToDouble()).SetSumDDS(in.SumDDS.ToDouble());
        // The cursor may stand anywhere when the builder is called; the description needs the
        // first line.
        lines.First();
        header.SetDescription("Продажба - " +
                              (lines.Eof() ? std::string() : Line(lines, 1).Text("Text")));
        int no = 1;
        Append(records, no, header);
        std::string lastText;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            // The header has already taken No 1, so no is 2 at the first line and gives ordinal 1.
            // This holds only while each pass of the loop appends exactly one row.
            const Line line(lines, no - 1);
            const int sign = lines.FieldByName("Sign").AsInteger();
            switch (sign) {
            case drows::kGoods:
            case drows::kGoodsFromProtocol:
            case drows::kFixedAsset:
                Append(records, no, GoodsRow(sign, line));
                break;
            case drows::kService:
                Append(records, no, ServiceRow(line));
                break;
            case drows::kText:
                Append(records, no,
                       drows::TextWriter()
                           .SetText(line.Text("Text"))
                           .SetOrdinal(std::to_string(line.Ordinal())));
                break;
            default:
                // The row still has to be appended: without it no would not advance and the next
                // line would get the same ordinal.
                Append(records, no, sign, ""); // a kind the invoice has not: no values
                break;
            }
            // Ends up as the text of the last line, whereas the header's description uses the
            // first; with no lines it stays empty.
            lastText = line.Text("Text");
        }

        // The header as written: its values read back by name.
        const drows::HeaderRow h(drows::kHeader, 1, header.Values());
        drows::VatLedgerWriter vat;
        // Taken from the header row rather than from the input, so the ledger repeats the very
        // texts and totals the header carries.
        vat.SetSchDate(h.SchDate()).SetDDSRejim("999").SetNameDDS("Продажба - " + lastText);
        vat.SetWidDoc(h.WidDoc()).SetENDoc(h.ENDoc()).SetDocDate(h.DocDate());
        vat.SetPeriod(in.Period).SetOne("1").SetSdel(h.Sdel()).SetCustId(h.CustId());
        vat.SetCustName(h.CustName()).SetCustTownAddr(h.CustCity() + "," + h.CustAddr());
        vat.SetCustVatNo(h.CustVatNo()).SetBaseText(h.SumText()).SetVATText(h.DDSText());
        vat.SetTotalText(h.SumDDSText());
        vat.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24(
            "0");
        Append(records, no, vat);

        if (in.Cash) {
            const auto& c = in.CashPath;
            const auto& p = in.SalePath;
            drows::CashWriter cash;
            // Element 0 of each path is the account and elements 1 to 5 are its levels.
            cash.SetCashSmetkaPath({c[0], {c[1], c[2], c[3], c[4], c[5]}});
            cash.SetSmetkaPath({p[0], {p[1], p[2], p[3], p[4], p[5]}});
            cash.SetZero7("0").SetZero14("0").SetSumDDSText(h.SumDDSText());
            Append(records, no, cash);
        }
        // Reached only after the last row is in; an exception on the way leaves Ok false.
        result.Ok = true;
    } catch (const LineRefused& e) {
        // Only a refused line fills the message. Other exceptions end in the handler below, which
        // leaves it empty so the caller can fall back on a general text.
        result.LineMessage = e.what();
    } catch (const std::exception&) {
    }
    return result;
}

} // namespace sales
