// The fixture of the contract tests on both roads: a contract written through the server, its
// start and stop saved as documents, and what the firm holds afterwards.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contracts/posting/ServiceContractStore.h"
#include "contracts/posting/ServiceContractsRowViews.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace contracts {

// Carries a contract from plain text fields to the server and reads back what the firm's database
// then holds. A test changes the defaults of TestContract, and Write packs it into two streams,
// head and lines, for one server call. Start and Stop each fill a row writer and go through Save,
// which sends it as a one-row document. The checks read the database directly through Firm, apart
// from the calls under test.
struct TestContract {
    std::string Id = "31", Data = "01.03.2024", Klient = "1", FaktKl = "1", FaktPod;
    std::string NachPl = "1", SchetNapr = "2", Zveno;
    std::string Period = "3", Meec = "1", OtstMes = "1", OtstPr = "1", Broqch = "1", CalcSuma = "0";
    struct Line {
        std::string IdUsl, Broi, Cena, OtstPr;
    };
    std::vector<Line> Lines = {{"5", "2", "15", "1"}};
};

class ServiceContractTest : public testkit::BothModes {
protected:
    // Adds service 5, which the default contract line names, customers 2 and 3, and unit 7 for a
    // contract that sets Zveno. Customer 1 of the defaults isn't inserted here.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DBKart.Usl (Id, Text_Text, FirstMr, prDDS, Smetka, Smetka_pr) VALUES "
            "('5', 'Поддръжка', 'бр', 20, '703', '703')");
        server.FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text, EMail) VALUES ('2', "
                        "'Втори клиент', 'a@b.bg'), ('3', 'Трети клиент', 'x@y')");
        server.FirmExec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Сервиз')");
    }

    static data::Bytes ContractStream(const TestContract& c) {
        data::MemTable t;
        // The record below is filled by position, so a field added or moved here must change there
        // too: BROQCH is the fourteenth name and c.Broqch the fourteenth value, after the empty
        // DOPINFO.
        for (const char* f : {"ID", "DATA", "KLIENT", "TEXT_TEXT", "FAKTKL", "FAKTPOD", "PERIOD",
                              "MEEC_FAKTURIRANE", "NACHPL", "SCHETNAPR", "OTST_MES", "OTST_PR",
                              "DOPINFO", "BROQCH", "ID_ZVENO", "Calc_Suma"})
            t.AddFieldDef(f, data::FieldType::String, 250);
        t.CreateDataSet();
        t.AppendRecord({c.Id, c.Data, c.Klient, "ул. Първа 1", c.FaktKl, c.FaktPod, c.Period,
                        c.Meec, c.NachPl, c.SchetNapr, c.OtstMes, c.OtstPr, "", c.Broqch, c.Zveno,
                        c.CalcSuma});
        return data::SaveDataSetToBytes(t);
    }
    static data::Bytes LinesStream(const TestContract& c) {
        data::MemTable t;
        for (const char* f : {"NRED", "ID_USL", "BROI", "CENA", "OTST_PR"})
            t.AddFieldDef(f, data::FieldType::String, 30);
        t.CreateDataSet();
        // NRED counts from 1 in the order of Lines. With no lines the stream still carries the
        // field definitions, but no records.
        int n = 0;
        for (const auto& l : c.Lines)
            t.AppendRecord({std::to_string(++n), l.IdUsl, l.Broi, l.Cena, l.OtstPr});
        return data::SaveDataSetToBytes(t);
    }
    bool Write(const TestContract& c, std::string* why = nullptr) {
        const data::Bytes head = ContractStream(c), lines = LinesStream(c);
        std::string msg;
        const bool ok =
            Ws().Proxy().ServiceContractWrite(head, static_cast<std::int64_t>(head.size()), lines,
                                              static_cast<std::int64_t>(lines.size()), msg);
        // The message is handed over on success as well, replacing whatever the caller's string
        // held.
        if (why != nullptr)
            *why = msg;
        return ok;
    }
    // An empty upTo is still set in the row, as an empty FaktDo.
    bool Start(const std::string& id, const std::string& date, const std::string& upTo = "",
               std::string* why = nullptr, std::int64_t* sar1 = nullptr,
               std::int64_t* sar2 = nullptr) {
        service_rows::StartWriter w;
        w.SetOtDate(date).SetIdDogKart(id).SetFaktDo(upTo);
        return Save(kContractStartNed, w, why, sar1, sar2);
    }
    bool Stop(const std::string& id, const std::string& date, std::string* why = nullptr,
              std::int64_t* sar1 = nullptr, std::int64_t* sar2 = nullptr) {
        service_rows::StopWriter w;
        w.SetOtDate(date).SetIdDogKart(id);
        return Save(kContractStopNed, w, why, sar1, sar2);
    }
    bool Save(int ned, const data::RowWriter& w, std::string* why, std::int64_t* sar1,
              std::int64_t* sar2) {
        // Both numbers start at 0 and are passed on whatever the result, so a caller must look at
        // the returned bool before using them.
        std::int64_t s1 = 0, s2 = 0;
        const bool ok = testkit::SaveThroughSobra(
            Ws().Proxy(), ned, testkit::DocumentStream({{1, w.TipRec(), w.Sud()}}), s1, s2, why);
        if (sar1 != nullptr)
            *sar1 = s1;
        if (sar2 != nullptr)
            *sar2 = s2;
        return ok;
    }
    // A missing stream, a failed load and a null table each give an empty table, so the caller
    // needs no null check but can't tell a failure from an empty result.
    static std::unique_ptr<data::MemTable> Rows(std::unique_ptr<data::Stream>& stream,
                                                std::int64_t size) {
        std::unique_ptr<data::MemTable> rows;
        std::int64_t idx = 0;
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            rows = std::make_unique<data::MemTable>();
        return rows;
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    // The session opened here lives to the end of the full expression, long enough for the value
    // to be converted; each call opens its own.
    std::string Text(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsString(); }
    std::int64_t Count(const std::string& sql) { return Firm()->Db().QueryValue(sql).AsLargeInt(); }
    // "ACTIVEN DATA_ACTIVIRANE DATA_PREKRT FAKT_DO NOM_FRA DATA_FRA" of a contract.
    std::string RunState(const std::string& id) {
        return Text("SELECT ACTIVEN || ' ' || COALESCE(DATA_ACTIVIRANE, '-') || ' ' || "
                    "COALESCE(DATA_PREKRT, '-') || ' ' || COALESCE(FAKT_DO, '-') || ' ' || "
                    "COALESCE(NOM_FRA, '') || ' ' || COALESCE(DATA_FRA, '-') FROM "
                    "DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '" +
                    id + "'");
    }
};

} // namespace contracts
