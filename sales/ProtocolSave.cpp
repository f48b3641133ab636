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
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceRecordSet.h"
#include "sales/ProtocolWindow.h"
#include "sales/posting/ProtocolRows.h"

namespace sales {

namespace protocol_save {
namespace {

namespace pr = protocol_rows;
using invoice_rows::InvoiceRow;

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kCounter = "Num_Prot";
constexpr const char* kRegister = "S_ProtVal";
constexpr int kReopenMessage = 2015;
constexpr int kMenuGroup = 971;

class LineRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values of the current line.
class Line {
public:
    Line(data::DataSet& ds, int ordinal) : ds_(ds), ordinal_(ordinal) {}

    // The field's text: empty for no value, numbers in the general format.
    std::string Text(const char* name) const {
        const data::Field* f = ds_.FindField(name);
        if (f == nullptr || f->IsNull())
            return {};
        if (data::IsNumericFieldType(f->DataType()))
            return core::DotFloatToStr(f->AsFloat());
        return f->AsString();
    }
    double Number(const char* name) const {
        const data::Field* f = ds_.FindField(name);
        if (f == nullptr)
            return 0;
        const auto v = LineNumber(*f);
        if (!v)
            throw LineRefused("Невалиден тип на данните!\r\nРед " + std::to_string(ordinal_));
        return *v;
    }
    std::string NumberText(const char* name) const { return core::DotFloatToStr(Number(name)); }
    std::string Ordinal() const { return std::to_string(ordinal_); }

private:
    data::DataSet& ds_;
    int ordinal_;
};

// Values 1-10, at the same places in the goods rows and the protocol rows.
static_assert(pr::FromProtocol::Skld == pr::Goods::Skld && pr::FromProtocol::DDS == pr::Goods::DDS);
void FillStart(InvoiceRow& r, const Line& l) {
    namespace G = pr::Goods;
    r.Set(G::Skld, l.Text("Skld"));
    r.Set(G::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(G::NoPart, l.Text("NoPart"));
    r.Set(G::Mrka1, l.Text("mrka1"));
    r.Set(G::Mrka2, l.Text("mrka2"));
    r.Set(G::Kol1, l.NumberText("Kol1"));
    r.Set(G::Kol2, l.NumberText("Kol2"));
    r.Set(G::EdCena, l.NumberText("EdCena"));
    r.Set(G::Suma, l.NumberText("Suma"));
    r.Set(G::DDS, l.NumberText("DDS"));
}

void FillPath(InvoiceRow& r, std::size_t first, const Line& l, const char* account,
              const char* const (&levels)[5]) {
    r.Set(first, l.Text(account));
    for (std::size_t i = 0; i < 5; ++i)
        r.Set(first + 1 + i, l.Text(levels[i]));
}

constexpr const char* kLevels[5] = {"An1", "An2", "An3", "An4", "An5"};
constexpr const char* kLevelsPr[5] = {"An1_Pr", "An2_Pr", "An3_Pr", "An4_Pr", "An5_Pr"};

InvoiceRow GoodsRow(const ProtocolRecordInput& in, const Line& l) {
    namespace G = pr::Goods;
    InvoiceRow r = pr::MakeRow(in.Ned, pr::kGoods);
    FillStart(r, l);
    FillPath(r, G::Smetka, l, "Smetka", kLevels);
    r.Set(G::CenaSch, l.Text("CenaSch"));
    r.Set(G::Wath, l.Text("Wath"));
    r.Set(G::Ordinal, l.Ordinal());
    if (r.Count() < G::Size)
        return r;
    r.Set(G::Koef, l.Text("Koef"));
    r.Set(G::OtsGrp, l.Text("OtsGrp"));
    r.Set(G::OtsSumPrc, l.Text("OtsSumPrc"));
    r.Set(G::OtsStoinost, l.Text("OtsStoinost"));
    return r;
}

InvoiceRow FromProtocolRow(const ProtocolRecordInput& in, const Line& l) {
    namespace F = pr::FromProtocol;
    InvoiceRow r = pr::MakeRow(in.Ned, pr::kFromProtocol);
    FillStart(r, l);
    // The book value as the price mask shows it.
    const double book = l.Number("CenaSch");
    std::string shown = core::FormatFloat(in.PriceMask, book, core::DotFormatSettings());
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    r.Set(F::CenaSch, core::DotFloatToStr(core::ParseAmountDef(shown, book)));
    FillPath(r, F::Smetka, l, "Smetka", kLevels);
    FillPath(r, F::Smetka_Pr, l, "Smetka_Pr", kLevelsPr);
    r.Set(F::Ordinal, l.Ordinal());
    r.Set(F::Koef, l.Text("Koef"));
    r.Set(F::OtsGrp, l.Text("OtsGrp"));
    r.Set(F::OtsSumPrc, l.Text("OtsSumPrc"));
    r.Set(F::OtsStoinost, l.Text("OtsStoinost"));
    r.Set(F::Protocol, in.ProtocolNumber);
    r.Set(F::CustId, in.CustomerId);
    return r;
}

} // namespace
} // namespace protocol_save

ProtocolRecordResult BuildProtocolRecords(const ProtocolRecordInput& in, data::DataSet& lines,
                                          data::DataSet& records) {
    namespace ps = protocol_save;
    namespace H = protocol_rows::Header;
    ProtocolRecordResult result;
    std::int64_t no = 1;
    auto append = [&records, &no](const invoice_rows::InvoiceRow& row) {
        records.AppendRecord({no++, static_cast<std::int64_t>(row.TipRec()), row.Sud()});
    };
    invoice_rows::InvoiceRow header = in.Header;
    header.Set(H::Sum, core::DotFloatToStr(in.Sum.ToDouble()));
    header.Set(H::DDS, core::DotFloatToStr(in.DDS.ToDouble()));
    header.Set(H::SumDDS, core::DotFloatToStr(in.SumDDS.ToDouble()));
    append(header);
    try {
        int ordinal = 0;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const ps::Line l(lines, ++ordinal);
            const auto sign = static_cast<int>(lines.FieldByName("Sign").AsInteger());
            if (protocol_rows::LayoutSize(in.Ned, sign) == 0 || sign == protocol_rows::kHeader)
                throw ps::LineRefused("Недопустим тип запис " + std::to_string(sign) +
                                      " при обработка на екранен документ " +
                                      std::to_string(in.Ned) + "!");
            if (sign == protocol_rows::kGoods) {
                append(ps::GoodsRow(in, l));
            } else if (sign == protocol_rows::kText) {
                auto r = protocol_rows::MakeRow(in.Ned, sign);
                r.Set(protocol_rows::Text::Text, l.Text("Text"));
                r.Set(protocol_rows::Text::Ordinal, l.Ordinal());
                append(r);
            } else {
                append(ps::FromProtocolRow(in, l));
            }
        }
    } catch (const ps::LineRefused& e) {
        result.LineMessage = e.what();
        return result;
    }
    result.Ok = true;
    return result;
}

invoice_rows::InvoiceRow ProtocolHeaderRow(const ProtocolWindow& f, const std::string& lineText) {
    namespace H = protocol_rows::Header;
    const int ned = f.DocType();
    auto h = protocol_rows::MakeRow(ned, protocol_rows::kHeader);
    const auto text = [&h](std::size_t pos, const ui::Control& c) { h.Set(pos, c.Text()); };
    text(H::SchDate, f.SchDate);
    text(H::ENDoc, f.ENDoc);
    text(H::DocDate, f.MaskEditd);
    text(H::DueDate, f.SrokPL);
    text(H::Valuta, f.edValuta);
    text(H::PriceList, f.edprice);
    h.Set(H::Description, "Издаване на протокол - " + lineText);
    const ui::Edit* customer[] = {
        &f.edID,  &f.edNm,   &f.edCity,    &f.edAddr, &f.edPhon,     &f.edBank,     &f.edBankS,
        &f.edMOL, &f.edDanN, &f.edBULStat, &f.edpolu, &f.edpoluAddr, &f.edpoluPass, &f.edPoluEGN};
    for (std::size_t i = 0; i < std::size(customer); ++i)
        text(H::CustId + i, *customer[i]);
    h.Set(H::Sum, core::DotFloatToStr(f.Sum.ToDouble()));
    h.Set(H::DDS, core::DotFloatToStr(f.DDS.ToDouble()));
    h.Set(H::SumDDS, core::DotFloatToStr(f.SumDDS.ToDouble()));
    text(H::NachPl, f.NachPl);
    h.Set(H::Rate, core::DotFloatToStr(core::ParseAmount(core::Trim(f.LVal.Text()))));
    if (h.Count() >= H::Iban)
        h.Set(H::Iban, common::CurrentSession().Nastr_4_802_880_815 ? "1" : "0");
    return h;
}

namespace protocol_save {
namespace {

class ProtocolSaveRun {
public:
    explicit ProtocolSaveRun(ProtocolWindow& f) : f_(f), s_(common::CurrentSession()) {}

    bool Run() {
        if (f_.LineCount() == 0) {
            ui::ShowPlainMessage("Липсват данни за продадени стоки!");
            return false;
        }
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
        if (!core::Trim(f_.ENDoc.Text()).empty())
            return true;
        const std::string extra = common::ReadBoolSetting(1, 703, 789, 4019)
                                      ? "#" + std::to_string(s_.ArhCounter)
                                      : std::string();
        const auto number = DrawDocumentNumber(
            kCounter, kRegister, "", s_.InvoiceCounterSelection == 1 ? 1 : 0,
            common::ReadBoolSetting(1, 703, 789, 927), extra, core::Trim(f_.SchDate.Text()));
        if (!number)
            return false;
        f_.ENDoc.SetText(*number);
        return true;
    }

    bool BuildRecords(std::unique_ptr<data::MemTable>& records,
                      std::unique_ptr<data::MemoryStream>& stream) {
        ProtocolRecordInput in;
        in.Ned = f_.DocType();
        in.Header = ProtocolHeaderRow(f_, f_.TempCDS->FieldByName("Text").AsString());
        in.Sum = f_.Sum;
        in.DDS = f_.DDS;
        in.SumDDS = f_.SumDDS;
        if (!s_.PriceMask.empty())
            in.PriceMask = s_.PriceMask;
        in.ProtocolNumber = core::Trim(f_.ENDoc.Text());
        in.CustomerId = core::Trim(f_.edID.Text());
        // A copy of the lines, so that a refused save leaves the window's as they were.
        data::MemTable lines;
        lines.CloneFrom(*f_.TempCDS);
        ProtocolRecordResult built;
        if (data::CreateDocumentRecordSet(records, stream)) {
            try {
                built = BuildProtocolRecords(in, lines, *records);
            } catch (const std::exception&) {
                built = {};
            }
        }
        if (built.Ok)
            return true;
        records.reset();
        if (!built.LineMessage.empty())
            ui::ShowPlainMessage(built.LineMessage);
        ui::ShowMessageDialog("Грешка при подготовка на SM_ !", ui::mtWarning, kCaption,
                              {ui::mbOK});
        return false;
    }

    bool Send(std::unique_ptr<data::MemTable>& records, data::MemoryStream& stream) {
        const std::int64_t size = data::SaveClientDataSetToStream(records, stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        const int ned = f_.DocType();
        if (!documents::SaveDocumentViaServer(stream, s_.CurrentUserNo, ned, size, sar1, sar2, 0,
                                              core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime()))
            return false;
        s_.Sar1 = sar1;
        s_.Sar2 = sar2;
        const core::DateTime date = f_.AccountingDate();
        f_.Close();
        documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
        if (ui::Form* main = ui::App().MainForm())
            ui::App().PostMessage(*main, kReopenMessage, kMenuGroup, ned);
        return true;
    }

    ProtocolWindow& f_;
    common::ClientSession& s_;
};

} // namespace
} // namespace protocol_save

bool SaveProtocol(ProtocolWindow& form) {
    try {
        return protocol_save::ProtocolSaveRun(form).Run();
    } catch (const std::exception& e) {
        // A failing server call: nothing was stored.
        ui::ShowMessageDialog(e.what(), ui::mtError, protocol_save::kCaption, {ui::mbOK});
        return false;
    }
}

void ProtocolWindow::OkBtnClick() {
    SaveProtocol(*this);
}

} // namespace sales
