// The contract's write and reads, and the start, stop and summary documents with their store and
// reversal steps on the run state.
#include "contracts/posting/ServiceContractStore.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contracts/posting/ContractTerms.h"
#include "contracts/posting/ServiceContractsRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace contracts {

namespace {

namespace sr = service_rows;

constexpr int kMaxContractChars = 20;
constexpr int kMaxCodeChars = 20;
constexpr int kMaxTextChars = 250;
constexpr int kMaxPeriod = 120;
constexpr std::size_t kMaxContractLines = 1000;
constexpr const char* kBadNumber = "Невалидни данни за числово поле!";
constexpr const char* kBadDate = "Въведете коректна дата!";

// A refusal whose text goes back to the workstation as it is.
class ContractRefusal : public core::Error {
public:
    using core::Error::Error;
};

data::Field* ContractField(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? nullptr : f;
}

std::string ContractText(data::DataSet& ds, const char* name, int maxChars) {
    data::Field* f = ContractField(ds, name);
    const std::string text = f == nullptr ? std::string() : core::Trim(f->AsString());
    if (core::Length(text) > maxChars)
        throw ContractRefusal(std::string("Полето ") + name + " е по-дълго от " +
                              std::to_string(maxChars) + " знака");
    return text;
}

double ContractNumber(data::DataSet& ds, const char* name, double fallback) {
    data::Field* f = ContractField(ds, name);
    if (f == nullptr)
        return fallback;
    try {
        if (f->DataType() == data::FieldType::String || f->DataType() == data::FieldType::Memo) {
            const std::string text = core::Trim(f->AsString());
            if (text.empty())
                return fallback;
            const auto v = core::TryStrToFloat(text);
            if (!v)
                throw ContractRefusal(kBadNumber);
            return *v;
        }
        return f->AsFloat();
    } catch (const core::ConversionError&) {
        throw ContractRefusal(kBadNumber);
    }
}

std::optional<core::DateTime> ContractDate(data::DataSet& ds, const char* name) {
    data::Field* f = ContractField(ds, name);
    if (f == nullptr)
        return std::nullopt;
    if (f->DataType() == data::FieldType::Date || f->DataType() == data::FieldType::DateTime)
        return core::DateOf(f->AsDateTime());
    const std::string text = core::Trim(f->AsString());
    if (text.empty())
        return std::nullopt;
    const auto d = ledger::ParseDocumentDate(text);
    if (!d)
        throw ContractRefusal(kBadDate);
    return core::DateOf(*d);
}

int OneOf(double v, int first, int second) {
    const int i = static_cast<int>(v);
    return i == second ? second : first;
}

data::Value IsoOrNull(const std::optional<core::DateTime>& d) {
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

bool MayWriteContracts(server::FirmSession& firm) {
    return firm.IsAdmin() || firm.HasRight(kCardMenu1, kCardMenu2, kContractsFeature);
}

struct ContractRecord {
    std::string Id, Klient, Text, FaktKl, FaktPod, NachPl, SchetNapr, DopInfo, IdZveno;
    std::optional<core::DateTime> Data;
    int Period = 1, Meec = 1, OtstMes = kDiscountPercent, Broqch = 1, CalcSuma = kSumConstant;
    double OtstPr = 0;
    std::vector<ContractLine> Lines;
};

ContractRecord ReadContract(const data::Bytes& contract, const data::Bytes& lines) {
    data::MemTable head;
    data::LoadDataSetFromBytes(contract, head);
    head.First();
    if (head.Eof())
        throw ContractRefusal("Липсва договорът");
    ContractRecord c;
    c.Id = ContractText(head, "ID", kMaxContractChars);
    if (c.Id.empty())
        throw ContractRefusal("Липсва номер на договора");
    c.Data = ContractDate(head, "DATA");
    c.Klient = ContractText(head, "KLIENT", kMaxCodeChars);
    c.Text = ContractText(head, "TEXT_TEXT", kMaxTextChars);
    c.FaktKl = ContractText(head, "FAKTKL", kMaxCodeChars);
    c.FaktPod = ContractText(head, "FAKTPOD", kMaxCodeChars);
    c.NachPl = ContractText(head, "NACHPL", 10);
    c.SchetNapr = ContractText(head, "SCHETNAPR", 10);
    c.DopInfo = ContractText(head, "DOPINFO", kMaxTextChars);
    c.IdZveno = ContractText(head, "ID_ZVENO", kMaxCodeChars);
    c.CalcSuma = OneOf(ContractNumber(head, "Calc_Suma", 0), kSumConstant, kSumPerDay);
    c.OtstMes = OneOf(ContractNumber(head, "OTST_MES", 0), kDiscountPercent, kDiscountMonths);
    c.Broqch = OneOf(ContractNumber(head, "BROQCH", 1), 1, 2);
    const double period = ContractNumber(head, "PERIOD", 1);
    if (period < 1 || period > kMaxPeriod)
        throw ContractRefusal("Периодът на фактуриране трябва да е от 1 до " +
                              std::to_string(kMaxPeriod) + " месеца");
    c.Period = static_cast<int>(period);
    const double meec = ContractNumber(head, "MEEC_FAKTURIRANE", 1);
    c.Meec = meec < 1 || meec > c.Period ? 1 : static_cast<int>(meec);
    c.OtstPr = LimitDiscount(c.OtstMes, ContractNumber(head, "OTST_PR", 0), c.Period);
    if (c.OtstPr < 0)
        throw ContractRefusal(kBadNumber);
    if (c.CalcSuma == kSumPerDay) {
        c.Period = 1;
        c.Meec = 1;
        c.OtstPr = 0;
    }

    if (lines.empty())
        return c;
    data::MemTable rows;
    data::LoadDataSetFromBytes(lines, rows);
    if (static_cast<std::size_t>(rows.RecordCount()) > kMaxContractLines)
        throw ContractRefusal("Твърде много редове в договора");
    std::set<int> seen;
    int next = 1;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        ContractLine l;
        l.IdUsl = ContractText(rows, "ID_USL", 30);
        if (l.IdUsl.empty())
            continue;
        const double nred = ContractNumber(rows, "NRED", next);
        l.NRed = static_cast<int>(nred);
        if (l.NRed < 1 || !seen.insert(l.NRed).second)
            throw ContractRefusal("Повтарящ се или невалиден номер на ред " +
                                  std::to_string(l.NRed));
        next = l.NRed + 1;
        l.Broi = c.CalcSuma == kSumPerDay ? 1 : ContractNumber(rows, "BROI", 1);
        l.Cena = ContractNumber(rows, "CENA", 0);
        l.OtstPr = c.CalcSuma == kSumPerDay
                       ? 0
                       : LimitDiscount(c.OtstMes, ContractNumber(rows, "OTST_PR", 0), c.Period);
        if (l.Broi < 0 || l.Cena < 0 || l.OtstPr < 0)
            throw ContractRefusal(kBadNumber);
        c.Lines.push_back(l);
    }
    return c;
}

void WriteContract(data::Database& d, const ContractRecord& c) {
    d.Execute(
        "INSERT INTO DBSys.DOGU_KART (ID, DATA, KLIENT, TEXT_TEXT, FAKTKL, FAKTPOD, PERIOD, "
        "MEEC_FAKTURIRANE, SUMA, NACHPL, SCHETNAPR, OTST_MES, OTST_PR, DOPINFO, BROQCH, ID_ZVENO, "
        "Calc_Suma) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, "
        "?17) ON CONFLICT (ID) DO UPDATE SET DATA = excluded.DATA, KLIENT = excluded.KLIENT, "
        "TEXT_TEXT = excluded.TEXT_TEXT, FAKTKL = excluded.FAKTKL, FAKTPOD = excluded.FAKTPOD, "
        "PERIOD = excluded.PERIOD, MEEC_FAKTURIRANE = excluded.MEEC_FAKTURIRANE, SUMA = "
        "excluded.SUMA, NACHPL = excluded.NACHPL, SCHETNAPR = excluded.SCHETNAPR, OTST_MES = "
        "excluded.OTST_MES, OTST_PR = excluded.OTST_PR, DOPINFO = excluded.DOPINFO, BROQCH = "
        "excluded.BROQCH, ID_ZVENO = excluded.ID_ZVENO, Calc_Suma = excluded.Calc_Suma",
        {c.Id, IsoOrNull(c.Data), c.Klient, c.Text, c.FaktKl, c.FaktPod, c.Period, c.Meec,
         ContractAmount(c.Period, c.OtstMes, c.Lines), c.NachPl, c.SchetNapr, c.OtstMes, c.OtstPr,
         c.DopInfo, c.Broqch, c.IdZveno, c.CalcSuma});
    d.Execute("DELETE FROM DBSys.DOGU_KARTUSL WHERE ID_DOGU_KART = ?", {c.Id});
    for (const ContractLine& l : c.Lines)
        d.Execute("INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, CENA, "
                  "OTST_PR) VALUES (?, ?, ?, ?, ?, ?)",
                  {c.Id, l.NRed, l.IdUsl, l.Broi, l.Cena, l.OtstPr});
}

bool ServiceContractWrite(const server::CallContext&, server::FirmSession& firm,
                          const data::Bytes& Contract, const std::int64_t&,
                          const data::Bytes& Lines, const std::int64_t&, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!MayWriteContracts(firm)) {
        Msg = "Нямате право да променяте договорите по услуги!";
        return false;
    }
    ContractRecord c;
    try {
        c = ReadContract(Contract, Lines);
    } catch (const ContractRefusal& e) {
        Msg = e.what();
        return false;
    }
    server::WriterTransaction tx(firm);
    data::Database& d = tx.Db();
    WriteContract(d, c);
    tx.Commit();
    firm.LogEvent("ServiceContractWrite", c.Id);
    return true;
}

bool ServiceContractLines(const server::CallContext&, server::FirmSession& firm,
                          const std::string& ID, std::int32_t& Activen, data::Bytes& ResStream,
                          std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    Activen = -1;
    if (!firm.LoggedIn() || core::Length(ID) > kMaxContractChars)
        return false;
    data::Query lines(firm.Data());
    lines.SetSQL("SELECT l.NRED, l.ID_USL, u.Text_Text, l.BROI, l.CENA, l.OTST_PR, "
                 "l.ID_DOGU_KART FROM DBSys.DOGU_KARTUSL l LEFT JOIN DBKart.Usl u ON u.Id = "
                 "l.ID_USL WHERE l.ID_DOGU_KART = :id ORDER BY l.NRED");
    lines.ParamByName("id") = data::Value(ID);
    lines.Open();
    ResStream = data::SaveDataSetToBytes(lines);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    const data::Value state = firm.Data().Db().QueryValue(
        "SELECT ACTIVEN FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = ?", {ID});
    if (!state.IsNull())
        Activen = static_cast<std::int32_t>(state.AsLargeInt());
    return true;
}

bool RunningServiceContracts(const server::CallContext&, server::FirmSession& firm,
                             data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!firm.LoggedIn())
        return false;
    data::Query q(firm.Data());
    q.SetSQL("SELECT u.ID, u.DATA, u.KLIENT, k.Text_Text AS NKlient, u.TEXT_TEXT, u.SUMA, "
             "u.ID_ZVENO, z.Text_Text AS NZveno FROM DBSys.DOGU_KART u JOIN DBSys.DOGU_ACTIVNI a "
             "ON a.ID_DOGU_KART = u.ID LEFT JOIN DBKart.Zvena z ON z.Id = u.ID_ZVENO LEFT JOIN "
             "DBKart.Klienty k ON k.Id = u.KLIENT WHERE a.ACTIVEN = 1 ORDER BY NZveno, NKlient, "
             "u.ID");
    q.Open();
    ResStream = data::SaveDataSetToBytes(q);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

// The run state of a contract before a start or stop, kept with the document's numbers.
void KeepRunState(data::Database& d, const std::string& id, const ledger::StoredDocument& stored) {
    d.Execute("INSERT INTO DBSys.DOGU_ACTIVNI_PREV (SAR1, SAR2, ID_DOGU_KART, Existed, ACTIVEN, "
              "DATA_ACTIVIRANE, DATA_PREKRT, FAKT_DO, NOM_FRA, DATA_FRA) SELECT ?1, ?2, ?3, 1, "
              "ACTIVEN, DATA_ACTIVIRANE, DATA_PREKRT, FAKT_DO, NOM_FRA, DATA_FRA FROM "
              "DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = ?3",
              {stored.Arh.Sar1, stored.Arh.Sar2, id});
    if (d.Changes() == 0)
        d.Execute("INSERT INTO DBSys.DOGU_ACTIVNI_PREV (SAR1, SAR2, ID_DOGU_KART, Existed) "
                  "VALUES (?, ?, ?, 0)",
                  {stored.Arh.Sar1, stored.Arh.Sar2, id});
}

core::DateTime RequiredDate(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    if (!d)
        throw ledger::DocumentError(kBadDate);
    return core::DateOf(*d);
}

std::optional<core::DateTime> ContractDateOf(data::Database& d, const std::string& id) {
    auto st = d.Prepare("SELECT DATA FROM DBSys.DOGU_KART WHERE ID = ?");
    st.Bind({data::Value(id)});
    if (!st.Step())
        throw ledger::DocumentError("Няма договор № " + id);
    if (st.ColumnIsNull(0))
        return std::nullopt;
    const auto day = core::FromIso(st.ColumnText(0));
    return day ? std::optional<core::DateTime>(core::DateOf(*day)) : std::nullopt;
}

ledger::BuiltDocument BuildContractDocument(const std::string& number, const std::string& date) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(number);
    doc.Head.DataSch = RequiredDate(date);
    doc.Head.DataDoc = doc.Head.DataSch;
    return doc;
}

void RefuseOtherKinds(const std::vector<ledger::DocumentRow>& rows, std::int64_t kind) {
    for (const auto& row : rows)
        if (row.TipRec != kind)
            ledger::RefuseRowKind(row);
}

ledger::BuiltDocument BuildContractStart(data::Session&,
                                         const std::vector<ledger::DocumentRow>& rows) {
    RefuseOtherKinds(rows, sr::kStart);
    const sr::StartRow row(ledger::HeaderRow(rows, sr::kStart));
    return BuildContractDocument(row.IdDogKart(), row.OtDate());
}

void StoreContractStart(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                        const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const sr::StartRow row(ledger::HeaderRow(rows, sr::kStart));
    const std::string id = core::Trim(row.IdDogKart());
    data::Database& d = db.Db();
    const core::DateTime start = RequiredDate(row.OtDate());
    const auto signedOn = ContractDateOf(d, id);
    if (signedOn && start < *signedOn)
        throw ledger::DocumentError("Датата на влизане в сила е преди датата на договора!");
    const auto typedUpTo = ledger::ParseDocumentDate(core::Trim(row.FaktDo()));
    const core::DateTime upTo = typedUpTo ? core::DateOf(*typedUpTo) : core::IncDay(start, -1);
    const auto typedInvoiceDay = ledger::ParseDocumentDate(core::Trim(row.DataFra()));
    const core::DateTime invoiceDay =
        typedInvoiceDay ? core::DateOf(*typedInvoiceDay) : core::EncodeDate(2000, 1, 1);
    KeepRunState(d, id, stored);
    d.Execute("INSERT INTO DBSys.DOGU_ACTIVNI (ID_DOGU_KART, ACTIVEN, DATA_ACTIVIRANE, "
              "DATA_PREKRT, FAKT_DO, NOM_FRA, DATA_FRA) VALUES (?1, 1, ?2, NULL, ?3, ?4, ?5) ON "
              "CONFLICT (ID_DOGU_KART) DO UPDATE SET ACTIVEN = 1, DATA_ACTIVIRANE = ?2, FAKT_DO "
              "= ?3, NOM_FRA = ?4, DATA_FRA = ?5",
              {id, core::ToIsoDate(start), core::ToIsoDate(upTo), core::Trim(row.NomFra()),
               core::ToIsoDate(invoiceDay)});
}

ledger::BuiltDocument BuildContractStop(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    RefuseOtherKinds(rows, sr::kStop);
    const sr::StopRow row(ledger::HeaderRow(rows, sr::kStop));
    return BuildContractDocument(row.IdDogKart(), row.OtDate());
}

void StoreContractStop(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const sr::StopRow row(ledger::HeaderRow(rows, sr::kStop));
    const std::string id = core::Trim(row.IdDogKart());
    data::Database& d = db.Db();
    const core::DateTime stop = RequiredDate(row.OtDate());
    const data::Value running = d.QueryValue(
        "SELECT ACTIVEN FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = ?", {data::Value(id)});
    if (running.IsNull() || running.AsLargeInt() != 1)
        throw ledger::DocumentError("Договор № " + id + " не е в сила!");
    KeepRunState(d, id, stored);
    d.Execute("UPDATE DBSys.DOGU_ACTIVNI SET ACTIVEN = 0, DATA_PREKRT = ? WHERE ID_DOGU_KART = ?",
              {core::ToIsoDate(stop), id});
}

// The reversal puts back the run state the document found.
void RestoreRunState(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument&) {
    data::Database& d = db.Db();
    auto st = d.Prepare("SELECT ID_DOGU_KART, Existed FROM DBSys.DOGU_ACTIVNI_PREV WHERE SAR1 = ? "
                        "AND SAR2 = ?");
    st.Bind({data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
    if (!st.Step())
        return;
    const std::string id = st.ColumnText(0);
    const bool existed = st.ColumnInt(1) != 0;
    st.Reset();
    // A later start or stop of the contract has to be reversed first.
    const data::Value later = d.QueryValue(
        "SELECT count(*) FROM DBSys.DOGU_ACTIVNI_PREV WHERE ID_DOGU_KART = ? AND (SAR1 > ? OR "
        "(SAR1 = ? AND SAR2 > ?))",
        {data::Value(id), data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar1),
         data::Value(original.Arh.Sar2)});
    if (later.AsLargeInt() > 0)
        throw ledger::DocumentError("Договор № " + id +
                                    " е пускан или прекратяван след този документ!");
    d.Execute("DELETE FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = ?", {id});
    if (existed)
        d.Execute("INSERT INTO DBSys.DOGU_ACTIVNI (ID_DOGU_KART, ACTIVEN, DATA_ACTIVIRANE, "
                  "DATA_PREKRT, FAKT_DO, NOM_FRA, DATA_FRA) SELECT ID_DOGU_KART, ACTIVEN, "
                  "DATA_ACTIVIRANE, DATA_PREKRT, FAKT_DO, NOM_FRA, DATA_FRA FROM "
                  "DBSys.DOGU_ACTIVNI_PREV WHERE SAR1 = ? AND SAR2 = ?",
                  {original.Arh.Sar1, original.Arh.Sar2});
    d.Execute("DELETE FROM DBSys.DOGU_ACTIVNI_PREV WHERE SAR1 = ? AND SAR2 = ?",
              {original.Arh.Sar1, original.Arh.Sar2});
}

ledger::BuiltDocument BuildInvoicingSummary(data::Session&,
                                            const std::vector<ledger::DocumentRow>& rows) {
    RefuseOtherKinds(rows, sr::kSummary);
    const sr::SummaryRow row(ledger::HeaderRow(rows, sr::kSummary));
    return BuildContractDocument(row.LastNom(), row.DataSch());
}

} // namespace

ledger::DocumentType ContractStartType() {
    ledger::DocumentType type;
    type.Ned = kContractStartNed;
    type.RightL1 = kCardMenu1;
    type.RightL2 = kCardMenu2;
    type.RightL3 = kContractsFeature;
    type.CheckValues = &sr::CheckRowValues;
    type.Build = &BuildContractStart;
    type.AfterStore = &StoreContractStart;
    type.AfterReverse = &RestoreRunState;
    return type;
}

ledger::DocumentType ContractStopType() {
    ledger::DocumentType type = ContractStartType();
    type.Ned = kContractStopNed;
    type.Build = &BuildContractStop;
    type.AfterStore = &StoreContractStop;
    return type;
}

ledger::DocumentType InvoicingSummaryType() {
    ledger::DocumentType type;
    type.Ned = kInvoicingSummaryNed;
    type.RightL1 = kInvoicingMenu1;
    type.RightL2 = kInvoicingMenu2;
    type.RightL3 = kContractsFeature;
    type.CheckValues = &sr::CheckRowValues;
    type.Build = &BuildInvoicingSummary;
    return type;
}

void RegisterServiceContractStore(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    ledger::RegisterDocumentType(ContractStartType());
    ledger::RegisterDocumentType(ContractStopType());
    ledger::RegisterDocumentType(InvoicingSummaryType());
    registry.Register<op::ServiceContractWrite>(&ServiceContractWrite);
    registry.Register<op::ServiceContractLines>(&ServiceContractLines,
                                                server::RightsOfFeatures({"TFmKart_UslDog"}));
    registry.Register<op::RunningServiceContracts>(&RunningServiceContracts);
}

} // namespace contracts
