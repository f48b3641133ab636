// What the layout tests share: a workstation logged in on both roads, the print tables of one
// print job made from in-memory head and rows, the preview window replaced by a catcher of its
// pages, and the text of pages read back from their PDF.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/WorkSession.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "printing/PrintTables.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace printing {
class TPrnRazpadF;
class TPrnPredRazpadF;
class StatementSetupPrint;
class TPRazpad_Per;
} // namespace printing

namespace printing::layouttest {

// A goods, service or text row of the row table.
struct PrintRow {
    int No = 0;
    int RowType = 22;
    std::string Id, Text, Mrka1 = "бр.";
    double Kol1 = 1, EdCena = 10, Suma = 10, OtsPrc = 0, Ots = 0, SumBezDDS = 10;
    std::string UID;
    double Kol2 = 1;
    std::string DostKod;
    double DDSPrc = 20;
    std::string Osnovanie; // the legal basis of a 0 % line
};

// The words repeated and cut to exactly n characters.
inline std::string Chars(const std::string& words, int n) {
    std::string s;
    while (core::Length(s) < n)
        s += words + " ";
    return core::Copy(s, 1, n);
}

inline const std::string kName = Chars("Северозападна търговска и логистична компания ООД", 60);
inline const std::string kAddress =
    Chars("гр. Велико Търново, бул. „България“ № 128, вх. Б, ет. 4", 60);
inline const std::string kPerson = Chars("Александра Константинова", 30);
inline const std::string kIban = "BG80BNBG96611020345678BG80BNBG9661X"; // 35 characters

// The data sets of layouts whose print no procedure builds yet, as their callers fill them:
// fields and no rows, for the rows a test adds.
// Rows of the breakdown document (RepCDS: Kod, Text, Miarka, Kol, Cena, Suma).
void DefineBreakdownRows(TPrnRazpadF& f);
// Needs of a recipe (NeedID, Need_Text, TextS_Text, Need_KolBrutto, Need_Otpadak, Need_Tocki).
void DefineRecipeNeeds(TPrnPredRazpadF& f);
// Lines of a statement set-up: name, identifier and in-sum of both sides, then the account lists
// of both sides; the income statement's fields, or the balance sheet's.
void DefineStatementLines(StatementSetupPrint& f, bool balance);
// Three lines of long names, 20 accounts a side.
void LongStatementLines(StatementSetupPrint& f, bool balance);
// The print's work table of Temp made again from its print structure, empty.
void MakeWorkTable(const std::string& table, const std::string& structure);

// Opens a layout of the sales print tables on RPrintFakt and RPrintFaktP made anew, empty, from
// the print structures: every field the print procedures fill, and no rows.
inline constexpr auto OnStructureTables = [](auto& layout) {
    CreatePrintTablesFromStructures(common::WorkSession());
    layout.OpenPrintTables("RPrintFakt", "RPrintFaktP");
};

class LayoutTest : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            preview_ = source.Prepared();
            ++previews_;
        });
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        job_.reset();
        FirmModes::TearDown();
    }

    // The head (one row) with the fields the invoice layouts print.
    void MakeHead(data::MemTable& h) {
        for (const char* f :
             {"WidDoc",       "NoDoc",  "DateDoc",   "DataDost", "ARH",          "Info",
              "Nm1",          "Addr1",  "DanN1",     "BULSTAT1", "BankCode1",    "Bank1",
              "MOL1",         "Nm2",    "Addr2",     "DanN2",    "BULSTAT2",     "BankCode2",
              "Bank2",        "MOL2",   "NachPl",    "Poluchil", "PoluchilAddr", "PoluchilEGN",
              "PoluchilPass", "Slovom", "Creator",   "SrokPl",   "MiastoSd",     "PONo",
              "An2",          "Tel1",   "CuCountry", "Predal",   "Transport",    "DDSSM",
              "DDSBank"})
            h.AddFieldDef(f, data::FieldType::String, 120);
        for (const char* f : {"Suma", "DDS", "All", "Akciz"})
            h.AddFieldDef(f, data::FieldType::Float);
        h.CreateDataSet();
        h.Append();
        h.FieldByName("WidDoc").SetValue(std::string("Ф А К Т У Р А"));
        h.FieldByName("NoDoc").SetValue(std::string("0000000042"));
        h.FieldByName("DateDoc").SetValue(std::string("15.12.2026"));
        h.FieldByName("Info").SetValue(std::string("ОРИГИНАЛ"));
        h.FieldByName("Nm1").SetValue(std::string("Клиент ООД"));
        h.FieldByName("Nm2").SetValue(std::string("Доставчик ЕООД"));
        h.FieldByName("MOL1").SetValue(std::string("Иван Петров"));
        h.FieldByName("Suma").SetValue(100.0);
        h.FieldByName("DDS").SetValue(20.0);
        h.FieldByName("All").SetValue(120.0);
        h.Post();
    }
    // The rows; without withKind no RowType, without withUid no UID, without withKol no Kol1.
    void MakeRows(data::MemTable& r, const std::vector<PrintRow>& rows, bool withUid = true,
                  bool withKol = true) {
        r.AddFieldDef("No", data::FieldType::Integer);
        r.AddFieldDef("RowType", data::FieldType::Integer);
        r.AddFieldDef("Id", data::FieldType::String, 20);
        r.AddFieldDef("Text", data::FieldType::String, 200);
        r.AddFieldDef("Mrka1", data::FieldType::String, 10);
        if (withKol)
            r.AddFieldDef("Kol1", data::FieldType::Float);
        for (const char* f : {"Kol", "EdCena", "Suma", "OtsPrcSum", "OtsStoinost", "SUMBezDDS",
                              "DanOsnova", "DDSPrc", "DDSSum", "ObSum", "DDS", "Akciz"})
            r.AddFieldDef(f, data::FieldType::Float);
        r.AddFieldDef("Osnovanie", data::FieldType::String, 100);
        r.AddFieldDef("Kol2", data::FieldType::Float);
        r.AddFieldDef("Koef", data::FieldType::Float);
        r.AddFieldDef("Mrka2", data::FieldType::String, 10);
        r.AddFieldDef("DostKod", data::FieldType::String, 20);
        r.AddFieldDef("SKod", data::FieldType::String, 20);
        r.AddFieldDef("Mrka", data::FieldType::String, 10);
        r.AddFieldDef("ZNum", data::FieldType::String, 10);
        r.AddFieldDef("Partida", data::FieldType::String, 10);
        if (withUid)
            r.AddFieldDef("UID", data::FieldType::String, 100);
        r.CreateDataSet();
        for (const PrintRow& p : rows) {
            r.Append();
            r.FieldByName("No").SetValue(p.No);
            r.FieldByName("RowType").SetValue(p.RowType);
            r.FieldByName("Id").SetValue(p.Id);
            r.FieldByName("Text").SetValue(p.Text);
            r.FieldByName("Mrka1").SetValue(p.Mrka1);
            r.FieldByName("Mrka").SetValue(p.Mrka1);
            if (withKol)
                r.FieldByName("Kol1").SetValue(p.Kol1);
            r.FieldByName("Kol").SetValue(p.Kol1);
            r.FieldByName("EdCena").SetValue(p.EdCena);
            r.FieldByName("Suma").SetValue(p.Suma);
            r.FieldByName("OtsPrcSum").SetValue(p.OtsPrc);
            r.FieldByName("OtsStoinost").SetValue(p.Ots);
            r.FieldByName("SUMBezDDS").SetValue(p.SumBezDDS);
            r.FieldByName("ObSum").SetValue(p.SumBezDDS * (1 + p.DDSPrc / 100));
            r.FieldByName("DanOsnova").SetValue(p.SumBezDDS);
            r.FieldByName("DDSPrc").SetValue(p.DDSPrc);
            r.FieldByName("DDSSum").SetValue(p.SumBezDDS * p.DDSPrc / 100);
            r.FieldByName("DDS").SetValue(p.SumBezDDS * p.DDSPrc / 100);
            r.FieldByName("Osnovanie").SetValue(p.Osnovanie);
            r.FieldByName("Akciz").SetValue(0.0);
            r.FieldByName("ZNum").SetValue(std::string("1"));
            r.FieldByName("Kol2").SetValue(p.Kol2);
            r.FieldByName("Koef").SetValue(p.Kol2 == 0 ? 0.0 : p.Kol1 / p.Kol2);
            r.FieldByName("Mrka2").SetValue(std::string("кашон"));
            r.FieldByName("DostKod").SetValue(p.DostKod);
            r.FieldByName("SKod").SetValue(std::string("3800000000001"));
            r.FieldByName("Partida").SetValue(std::string());
            if (withUid)
                r.FieldByName("UID").SetValue(p.UID);
            r.Post();
        }
    }
    // The print tables of one job from the head and the rows; they go with the fixture.
    const PrintJobTables& Job(const std::vector<PrintRow>& rows, bool withUid = true,
                              bool withKol = true) {
        data::MemTable h, r;
        MakeHead(h);
        MakeRows(r, rows, withUid, withKol);
        job_ = std::make_unique<PrintJobTables>(common::WorkSession(), h, r, false);
        return *job_;
    }
    // The print tables with long values in every head field and n goods rows.
    const PrintJobTables& LongJob(int n) {
        data::MemTable h, r;
        MakeHead(h);
        h.First();
        h.Edit();
        auto set = [&h](std::initializer_list<const char*> fields, const std::string& v) {
            for (const char* f : fields)
                h.FieldByName(f).SetValue(v);
        };
        set({"Nm1", "Nm2", "Poluchil"}, kName);
        set({"Addr1", "Addr2", "PoluchilAddr"}, kAddress);
        set({"BankCode1", "BankCode2", "DDSSM"}, kIban);
        set({"Bank1", "Bank2", "DDSBank"}, Chars("Обединена българска банка АД", 40));
        set({"MOL1", "MOL2", "Creator", "Predal"}, kPerson);
        set({"DanN1", "DanN2"}, "BG123456789012");
        set({"BULSTAT1", "BULSTAT2"}, "1234567890123");
        set({"NachPl"}, "По банков път");
        set({"PoluchilEGN"}, "8001011234");
        set({"PoluchilPass"}, "645123987");
        set({"Slovom"}, "СЛОВОМ: " + Chars("един милион петстотин двадесет и три хиляди", 100));
        set({"SrokPl", "DataDost"}, "15.01.2027");
        set({"MiastoSd", "CuCountry", "Transport"}, Chars("Велико Търново", 30));
        set({"Tel1"}, "+359 888 123 456");
        set({"ARH"}, "31-105");
        set({"An2"}, "0000000042");
        h.FieldByName("Suma").SetValue(7617235.20);
        h.FieldByName("DDS").SetValue(1523447.04);
        h.FieldByName("All").SetValue(9140682.24);
        h.Post();
        std::vector<PrintRow> rows;
        for (int i = 1; i <= n; ++i) {
            PrintRow p;
            p.No = i;
            p.Id = std::to_string(100000 + i);
            p.Text = Chars("Профилна стоманена тръба с квадратно сечение 40х40х2 мм", 60);
            p.Mrka1 = "кг";
            p.Kol1 = 123456;
            p.EdCena = 12.34;
            p.Suma = p.SumBezDDS = 1523447.04;
            rows.push_back(p);
        }
        MakeRows(r, rows);
        job_ = std::make_unique<PrintJobTables>(common::WorkSession(), h, r, false);
        return *job_;
    }

    // The period breakdown's work tables with two products of long code and name, each with two
    // materials of long code, name and unit, read into the layout's query.
    void LongBreakdownPeriod(TPRazpad_Per& f);

    // n goods rows with short names.
    static std::vector<PrintRow> Goods(int n) {
        std::vector<PrintRow> rows;
        for (int i = 1; i <= n; ++i) {
            PrintRow p;
            p.No = i;
            p.Id = std::to_string(1000 + i);
            p.Text = "Артикул " + std::to_string(i);
            rows.push_back(p);
        }
        return rows;
    }

    static std::vector<std::string> Texts(const report::PreparedPages& pages, int page,
                                          const std::string& name) {
        std::vector<std::string> out;
        for (const report::PageItem* it : pages.FindItems(page, name))
            out.push_back(it->Text);
        return out;
    }
    // The text of each page of the pages' PDF (pdftotext).
    std::vector<std::string> PdfPages(const report::PreparedPages& pages, const std::string& name) {
        const std::string pdf = dir_.File(name + ".pdf");
        report::SavePdf(pages, pdf);
        return reporttest::SplitPages(reporttest::PdfText(pdf));
    }
    // The text of the preview's PDF, its pages joined.
    std::string Pdf(const std::string& name) {
        std::string all;
        for (const std::string& p : PdfPages(*preview_, name))
            all += p;
        return all;
    }
    // Keeps page 1 as PNG in the tests' output folder for a look.
    void KeepPng(const report::PreparedPages& pages, const std::string& name) {
        report::SavePagePng(
            pages, 0, reporttest::OutputDir() + "/" + name + (Local() ? "_l" : "_s") + ".png");
    }

    // A 2 x 2 red picture as a BMP file.
    static void WriteBmp(const std::string& path) {
        std::string b = "BM";
        auto put32 = [&b](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto put16 = [&b](std::uint32_t v) {
            b.push_back(static_cast<char>(v & 0xFF));
            b.push_back(static_cast<char>((v >> 8) & 0xFF));
        };
        put32(54 + 16);
        put32(0);
        put32(54);
        put32(40);
        put32(2);
        put32(2);
        put16(1);
        put16(24);
        put32(0);
        put32(16);
        put32(2835);
        put32(2835);
        put32(0);
        put32(0);
        for (int row = 0; row < 2; ++row) {
            for (int px = 0; px < 2; ++px)
                b += std::string("\x00\x00\xFF", 3);
            b += std::string(2, '\0');
        }
        std::ofstream(path, std::ios::binary) << b;
    }

    std::unique_ptr<PrintJobTables> job_;
    std::shared_ptr<report::PreparedPages> preview_;
    int previews_ = 0;
    reporttest::TempDir dir_;
};

} // namespace printing::layouttest
