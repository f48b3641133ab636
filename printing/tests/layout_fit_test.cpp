// Every invoice layout and the warehouse receipt rendered with long values (60-character names
// and addresses, 35-character IBANs, 6-digit quantities): no text is cut at its box or printed
// over another; the pictures of page 1 are kept for a look.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/WorkSession.h"
#include "platform/core/Text.h"
#include "platform/report/TextFit.h"
#include "printing/PageCountInvoices.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/SingleRowInvoices.h"
#include "printing/WarehouseLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace layout_fit_test {

using layouttest::PrintRow;

// The words repeated and cut to exactly n characters.
std::string Chars(const std::string& words, int n) {
    std::string s;
    while (core::Length(s) < n)
        s += words + " ";
    return core::Copy(s, 1, n);
}

const std::string kName = Chars("Северозападна търговска и логистична компания ООД", 60);
const std::string kAddress = Chars("гр. Велико Търново, бул. „България“ № 128, вх. Б, ет. 4", 60);
const std::string kPerson = Chars("Александра Константинова", 30);
const std::string kIban = "BG80BNBG96611020345678BG80BNBG9661X"; // 35 characters

class LayoutFit : public layouttest::LayoutTest {
protected:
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

    // Every page fits; page 1 is kept as a picture.
    void ExpectFits(const report::PreparedPages& pages, const std::string& name) {
        KeepPng(pages, "fit_" + name);
        const auto faults = report::FindTextFaults(pages);
        EXPECT_TRUE(faults.empty()) << name << ":\n" << report::DescribeFaults(faults);
    }
    // The text of the named component on page 1, "" when it did not print.
    std::string First(const report::PreparedPages& pages, const std::string& name) {
        const auto t = Texts(pages, 0, name);
        return t.empty() ? std::string() : t.front();
    }
};

TEST_P(LayoutFit, EveryInvoiceLayoutFitsLongValuesAndPrintsTheIbanWhole) {
    const PrintJobTables& job = LongJob(3);
    struct Layout {
        const char* name;
        std::function<bool(const PrintJobTables&)> preview;
    };
    auto single = [](auto make) {
        return [make](const PrintJobTables& j) {
            auto l = make();
            l->OpenPrintTables(j.HeadTable(), j.RowsTable());
            return l->PreviewDocument();
        };
    };
    const std::vector<Layout> layouts = {
        {"TFmPrnFakt", single([] { return ui::MakeForm<TFmPrnFakt>(); })},
        {"TFmPrnFaktAkciz", single([] { return ui::MakeForm<TFmPrnFaktAkciz>(); })},
        {"TPrintOtsFaktSRow", single([] { return ui::MakeForm<TPrintOtsFaktSRow>(); })},
        {"TPrintOtsFaktSRow_2007", single([] { return ui::MakeForm<TPrintOtsFaktSRow_2007>(); })},
        {"TPrintOtsFaktSRow_2014", single([] { return ui::MakeForm<TPrintOtsFaktSRow_2014>(); })},
        {"TPrintOtsFaktSRow_BARCODE",
         single([] { return ui::MakeForm<TPrintOtsFaktSRow_BARCODE>(); })},
        {"TPrintOtsFaktSRow_BARCODE_IBAN", single([] {
             auto l = ui::MakeForm<TPrintOtsFaktSRow_BARCODE>();
             l->IbanFl = true;
             return l;
         })},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        preview_.reset();
        ASSERT_TRUE(l.preview(job));
        ASSERT_TRUE(preview_);
        ExpectFits(*preview_, l.name);
        EXPECT_EQ(First(*preview_, "BankCode2"), kIban);
        EXPECT_EQ(First(*preview_, "Nm1"), kName);
    }
}

TEST_P(LayoutFit, TheWarehouseReceiptFitsLongValuesAndNamesItsArchiveNumberOnce) {
    auto l = ui::MakeForm<TSklRazRUF>();
    l->CreateTables();
    l->SROCDS.Append();
    for (const char* f : {"DostName", "PrNameSkl", "SklName"})
        l->SROCDS.FieldByName(f).SetValue(kName);
    l->SROCDS.FieldByName("DostAddres").SetValue(kAddress);
    for (const char* f : {"DostMOL", "SklMOL"})
        l->SROCDS.FieldByName(f).SetValue(kPerson);
    l->SROCDS.FieldByName("NDoc").SetValue(std::string("0000000005"));
    l->SROCDS.FieldByName("NFakt").SetValue(std::string("0000001234 / 15.12.2026"));
    l->SROCDS.FieldByName("Data").SetValue(std::string("15.12.2026"));
    l->SROCDS.Post();
    for (int i = 1; i <= 3; ++i)
        l->SRCDS.AppendRecord({std::to_string(100000 + i),
                               Chars("Профилна стоманена тръба с квадратно сечение 40х40х2 мм", 60),
                               std::string("кг"), 123456.0, 12.34, 1523447.04});
    l->F_Text.SetCaption(kName);
    l->F_Addr.SetCaption(kAddress);
    l->MPSCap.SetCaption("СВ 1234 АВ");
    l->Prevoz.SetCaption(Chars("Транспорт", 30));
    l->ArhCap.SetCaption(ArchiveLabel(31, 105));
    ASSERT_TRUE(l->PreviewDocument());
    ExpectFits(*preview_, "TSklRazRUF");
    const std::string text = preview_->PageText(0);
    EXPECT_EQ(text.find("Арх."), text.rfind("Арх.")) << text;
    EXPECT_NE(text.find("Арх.№31-105"), std::string::npos);
    EXPECT_EQ(text.find("Printed"), std::string::npos);
    EXPECT_NE(text.find("Отпечатано на"), std::string::npos);
    EXPECT_FALSE(First(*preview_, "Printed").empty());
    EXPECT_EQ(First(*preview_, "NameMat"),
              Chars("Профилна стоманена тръба с квадратно сечение 40х40х2 мм", 60));
}

PELVA_BOTH_MODES(LayoutFit);

} // namespace layout_fit_test
} // namespace printing
