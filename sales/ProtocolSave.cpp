// The rows and the save of the consignment protocols, and the windows' "Запис" that runs it.
#include "sales/ProtocolSave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceRecordSet.h"
#include "sales/ProtocolWindow.h"
#include "sales/RecordSetLine.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"

namespace sales {

namespace protocol_save {
namespace {

namespace pr = protocol_rows;

// Caption of the general warning that BuildRecords shows when the rows could not be prepared.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kCounter = "Num_Prot";
constexpr const char* kRegister = "S_ProtVal";
constexpr int kMenuGroup = 971;

using LineRefused = LineValueRefused;

// The line as this record set reads it.
struct Line : RecordSetLine {
    // Ordinal is the line's place in the table, counted from 1 by BuildProtocolRecords. A field
    // that is not in the table reads as empty, and a value that cannot be read as a number raises
    // LineRefused, which stops the whole build.
    Line(data::DataSet& ds, int ordinal)
        : RecordSetLine(ds, ordinal, MissingField::Empty, TextNumbers::Dot) {}
};

// Values 1-10, the same in the goods rows and the protocol rows.
template <class Writer> void FillStart(Writer& r, const Line& l) {
    // A template because goods rows and protocol rows use separate writer types with the same
    // setters. Quantities, price, sum and VAT go through Number, so an unreadable one refuses the
    // line here, before the values that differ by row type are set.
    r.SetSkld(l.Text("Skld")).SetMat_Usl(l.Text("Mat_Usl")).SetNoPart(l.Text("NoPart"));
    r.SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1(l.Number("Kol1")).SetKol2(l.Number("Kol2")).SetEdCena(l.Number("EdCena"));
    r.SetSuma(l.Number("Suma")).SetDDS(l.Number("DDS"));
}

pr::GoodsWriter GoodsRow(const Line& l) {
    pr::GoodsWriter r;
    FillStart(r, l);
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels));
    // Book value, coefficient and discount values go over as the line's own text, without
    // rounding. Only FromProtocolRow passes the book value through the price mask.
    r.SetCenaSchText(l.Text("CenaSch"))
        .SetWath(l.Text("Wath"))
        .SetOrdinal(std::to_string(l.Ordinal()));
    r.SetKoefText(l.Text("Koef")).SetOtsGrp(l.Text("OtsGrp"));
    r.SetOtsSumPrcText(l.Text("OtsSumPrc")).SetOtsStoinostText(l.Text("OtsStoinost"));
    return r;
}

pr::FromProtocolWriter FromProtocolRow(const ProtocolRecordInput& in, const Line& l) {
    pr::FromProtocolWriter r;
    FillStart(r, l);
    // The book value as the price mask shows it.
    const double book = l.Number("CenaSch");
    // The book value is rounded by formatting it and reading the text back. With the mask
    // "#,##0.00", 1234.567 becomes "1,234.57", the comma is dropped and 1234.57 is sent. The
    // thousands commas must go before parsing, and the unrounded value is the fallback if the text
    // still does not read.
    std::string shown = core::FormatFloat(in.PriceMask, book, core::DotFormatSettings());
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    r.SetCenaSch(core::ParseAmountDef(shown, book));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels));
    r.SetSmetka_PrPath(LineAccountPath(l, "Smetka_Pr", kLineLevelsPr));
    r.SetOrdinal(std::to_string(l.Ordinal()))
        .SetKoefText(l.Text("Koef"))
        .SetOtsGrp(l.Text("OtsGrp"));
    r.SetOtsSumPrcText(l.Text("OtsSumPrc")).SetOtsStoinostText(l.Text("OtsStoinost"));
    r.SetProtocol(in.ProtocolNumber).SetCustId(in.CustomerId);
    return r;
}

} // namespace
} // namespace protocol_save

ProtocolRecordResult BuildProtocolRecords(const ProtocolRecordInput& in, data::DataSet& lines,
                                          data::DataSet& records) {
    namespace ps = protocol_save;
    namespace pr = protocol_rows;
    // The plain type differs in two ways: its header and goods rows are wrapped in the Plain
    // writers, and it refuses lines taken from a protocol.
    const bool plain = in.Ned == kPlainProtocolNed;
    ProtocolRecordResult result;
    std::int64_t no = 1;
    // The only place where the row number advances. The header has to be appended before the loop,
    // otherwise the ordinal of a line would no longer be its row number less one.
    auto append = [&records, &no](const data::RowWriter& row) {
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    // Works on a copy because the input is const. The totals are written again from the input's
    // currency values, so these win over whatever the header row carried.
    pr::HeaderWriter header = in.Header;
    header.SetSum(in.Sum.ToDouble()).SetDDS(in.DDS.ToDouble()).SetSumDDS(in.SumDDS.ToDouble());
    if (plain)
        append(pr::PlainHeaderWriter(header));
    else
        append(header);
    try {
        int ordinal = 0;
        // Rewinds the lines and leaves their cursor at the end, so the caller should pass a set
        // whose position does not matter.
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const ps::Line l(lines, ++ordinal);
            const auto sign = static_cast<int>(lines.FieldByName("Sign").AsInteger());
            // Goods and text lines are accepted on both types, a line from a protocol only on
            // 9716. On 9711 such a line ends the build with the message below, which names its
            // kind and the document type.
            if (sign != pr::kGoods && sign != pr::kText &&
                (sign != pr::kFromProtocol || in.Ned != kProtocolNed))
                throw ps::LineRefused("Недопустим тип запис " + std::to_string(sign) +
                                      " при обработка на екранен документ " +
                                      std::to_string(in.Ned) + "!");
            if (sign == pr::kGoods) {
                const auto goods = ps::GoodsRow(l);
                if (plain)
                    append(pr::PlainGoodsWriter(goods));
                else
                    append(goods);
            } else if (sign == pr::kText) {
                append(pr::TextWriter()
                           .SetText(l.Text("Text"))
                           .SetOrdinal(std::to_string(l.Ordinal())));
            } else {
                append(ps::FromProtocolRow(in, l));
            }
        }
    } catch (const ps::LineRefused& e) {
        // Ok stays false, but the rows appended before the refused line remain in the record set,
        // so the caller must discard it. Other exceptions are not caught here and reach the
        // caller.
        result.LineMessage = e.what();
        return result;
    }
    result.Ok = true;
    return result;
}

protocol_rows::HeaderWriter ProtocolHeaderRow(const ProtocolWindow& f,
                                              const std::string& lineText) {
    protocol_rows::HeaderWriter h;
    h.SetSchDate(f.SchDate.Text()).SetENDoc(f.ENDoc.Text()).SetDocDate(f.MaskEditd.Text());
    h.SetDueDate(f.SrokPL.Text()).SetValuta(f.edValuta.Text()).SetPriceList(f.edprice.Text());
    // The description carries the text of a single line, the one the caller passes, not a summary
    // of the lines.
    h.SetDescription("Издаване на протокол - " + lineText);
    h.SetCustId(f.edID.Text()).SetCustName(f.edNm.Text()).SetCustCity(f.edCity.Text());
    h.SetCustAddr(f.edAddr.Text()).SetCustPhone(f.edPhon.Text()).SetCustBank(f.edBank.Text());
    h.SetCustBankAccount(f.edBankS.Text()).SetCustMol(f.edMOL.Text());
    h.SetCustVatNo(f.edDanN.Text()).SetCustBulstat(f.edBULStat.Text()).SetPolu(f.edpolu.Text());
    h.SetPoluAddr(f.edpoluAddr.Text()).SetPoluPass(f.edpoluPass.Text());
    h.SetPoluEGN(f.edPoluEGN.Text());
    h.SetSum(f.Sum.ToDouble()).SetDDS(f.DDS.ToDouble()).SetSumDDS(f.SumDDS.ToDouble());
    h.SetNachPl(f.NachPl.Text());
    // The rate is the one value here that is parsed from an edit field; the other fields are
    // passed as the text they show.
    h.SetRate(core::ParseAmount(core::Trim(f.LVal.Text())));
    // The plain protocol's header ends before the IBAN form; it is cut when the rows are built.
    h.SetIban(common::CurrentSession().Nastr_4_802_880_815 ? "1" : "0");
    return h;
}

namespace protocol_save {
namespace {

// One attempt at saving one window. It keeps references to the window and the session, so it must
// not outlive the call that creates it. The order is number, rows, send, because the rows contain
// the number and sending needs the finished rows.
class ProtocolSaveRun {
public:
    explicit ProtocolSaveRun(ProtocolWindow& f) : f_(f), s_(common::CurrentSession()) {}

    bool Run() {
        // Checked before a number is drawn, so an empty protocol does not use one up.
        if (f_.LineCount() == 0) {
            ui::ShowPlainMessage("Липсват данни за продадени стоки!");
            return false;
        }
        // Only 9716 draws a number. The plain protocol goes on with whatever its number field
        // holds.
        if (f_.WithDiscounts() && !TakeNumber())
            return false;
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!BuildRecords(records, stream))
            return false;
        return Send(records, *stream);
    }

private:
    // An empty number is drawn until the register does not know it.
    bool TakeNumber() {
        // A typed number is kept, and so is one drawn by an earlier attempt that was refused
        // later, so pressing the button again does not draw a second.
        if (!core::Trim(f_.ENDoc.Text()).empty())
            return true;
        // When the setting is on, the counter is drawn with an addition built from the session: an
        // ArhCounter of 3 gives "#3". Otherwise the addition is empty.
        const std::string extra = common::ReadBoolSetting(1, 703, 789, 4019)
                                      ? "#" + std::to_string(s_.ArhCounter)
                                      : std::string();
        // Any counter selection other than 1 is passed as 0. No number back means the save stops
        // with the field still empty.
        const auto number = DrawDocumentNumber(
            kCounter, kRegister, "", s_.InvoiceCounterSelection == 1 ? 1 : 0,
            common::ReadBoolSetting(1, 703, 789, 927), extra, core::Trim(f_.SchDate.Text()));
        if (!number)
            return false;
        // Must be in the window before the rows are built, since both the header row and the
        // protocol lines read the number from this field.
        f_.ENDoc.SetText(*number);
        return true;
    }

    bool BuildRecords(std::unique_ptr<data::MemTable>& records,
                      std::unique_ptr<data::MemoryStream>& stream) {
        ProtocolRecordInput in;
        in.Ned = f_.DocType();
        // Reads the row the window's cursor stands on, so the description depends on the line that
        // is current when the save starts.
        in.Header = ProtocolHeaderRow(f_, f_.TempCDS->FieldByName("Text").AsString());
        in.Sum = f_.Sum;
        in.DDS = f_.DDS;
        in.SumDDS = f_.SumDDS;
        // An empty session mask leaves the default of the input structure in force.
        if (!s_.PriceMask.empty())
            in.PriceMask = s_.PriceMask;
        in.ProtocolNumber = core::Trim(f_.ENDoc.Text());
        in.CustomerId = core::Trim(f_.edID.Text());
        // A copy of the lines, so that a refused save leaves the window's as they were.
        data::MemTable lines;
        // The builder walks its set to the end, which on TempCDS itself would also move the
        // window's current line.
        lines.CloneFrom(*f_.TempCDS);
        ProtocolRecordResult built;
        // If the record set cannot be created, Ok stays false and the failure takes the same path
        // as a refused line.
        if (data::CreateDocumentRecordSet(records, stream)) {
            try {
                built = BuildProtocolRecords(in, lines, *records);
            } catch (const std::exception&) {
                // An unexpected exception leaves no line message, so the user sees only the
                // general warning.
                built = {};
            }
        }
        if (built.Ok)
            return true;
        // Drops the partly filled rows. A refused line then brings two messages, its own reason
        // first and the general warning after it.
        records.reset();
        if (!built.LineMessage.empty())
            ui::ShowPlainMessage(built.LineMessage);
        ui::ShowMessageDialog("Грешка при подготовка на SM_ !", ui::mtWarning, kCaption,
                              {ui::mbOK});
        return false;
    }

    bool Send(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream) {
        std::int64_t sar1 = 0, sar2 = 0;
        const int ned = f_.DocType();
        // The send fills sar1 and sar2, which AfterDocumentSaved needs. When it fails, the window
        // is still open with its lines.
        if (!SendDocumentRecords(records, stream, ned, sar1, sar2))
            return false;
        // The date and the document type are read before the window closes, and nothing after the
        // close uses the window again.
        const core::DateTime date = f_.AccountingDate();
        f_.CloseAfterSave();
        documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
        ReopenDocumentWindow(kMenuGroup, ned);
        return true;
    }

    ProtocolWindow& f_;
    common::ClientSession& s_;
};

} // namespace
} // namespace protocol_save

bool SaveProtocol(ProtocolWindow& form) {
    return RunDocumentSave([&form] { return protocol_save::ProtocolSaveRun(form).Run(); });
}

void ProtocolWindow::OkBtnClick() {
    // The result can be ignored: a successful save closes the window itself, and a refused one
    // leaves it open for correction.
    SaveProtocol(*this);
}

} // namespace sales
