// The casts of a customer order on both roads: the scanning-mode kit assemblies of that order
// exactly (order 12 never lists order 112), less one each, reversed ones and those of another
// mode left out; the order's heading on the template; an unknown order refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/posting/OrderCasts.h"
#include "reports/trade/production/OrderSamplesReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "warehouse/posting/KitAssemblyRowViews.h"

namespace trade {
namespace order_casts_test {

using Texts = std::vector<std::string>;
namespace kit = warehouse::kit_rows;

// Lists the casts of an order from five seeded kit assemblies and checks them twice: straight from
// OrderCasts, and through ReportOrderSamplesScrapCasts up to the printed template. SetUp stores
// two orders, 12 and 112, whose numbers overlap, and Kit writes the assemblies so that one can be
// listed for each order. Rows turns a result into short texts for comparing. In the report tests
// the answers of Kind and Order must be queued before the report is called, because it opens its
// dialogs while it runs.
class OrderCastsReport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Обувки ООД')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.')");
        // The template prints the short unit text, so 'бр.' and not 'брой' is what the Mqrka
        // variable must show.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES "
             "('S1', 'Сандал', '1')");
        Exec("INSERT INTO DBSys.F_Zaiavki (NDoc, NCust, Data, Godina, Mesec) VALUES "
             "('12', 'K1', '2026-03-02', 2026, 3), ('112', 'K1', '2026-03-03', 2026, 3)");
        // Only order 12 has an ordered line; its article and its 40 become N_Mat and Kol_Mat on
        // the template. Order 112 has none, yet its casts are still found.
        Exec("INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, Skl, St, ZKol) VALUES "
             "(2026, 3, '12', '1', 'S1', 40)");
        Kit(41, "12", "4", "S1.7", "5", "OP-1");
        Kit(42, "112", "4", "S1.8", "9", "OP-2");   // another order
        Kit(43, "12", "1", "S1.9", "6", "OP-3");    // not the scanning mode
        Kit(44, "12", "4", "S1.5", "1", "OP-4");    // a count of 1: no casts
        Kit(45, "12", "4", "S1.6", "3", "OP-5", 1); // reversed
    }
    // Writes one assembly as a document header and a single posting. The order, mode, lot, line
    // count and card order are stored only inside the SUD text that HeaderWriter builds; the
    // reversal mark goes on the header.
    void Kit(std::int64_t sar1, const std::string& order, const std::string& mode,
             const std::string& lot, const std::string& lines, const std::string& op,
             int storno = 0) {
        kit::HeaderWriter h;
        h.SetKitMat(lot).SetProdOperation(mode).SetLineCount(lines).SetZNum(order).SetCardOrder(op);
        // Both inserts share these keys, which tie the posting to its header; sar1 must differ for
        // each assembly.
        const std::string keys = "2026, 3, 316, " + std::to_string(sar1) + ", 1";
        Exec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, "
             "BelStorno) VALUES (" +
             keys + ", '" + std::to_string(sar1) + "', '2026-03-10', " + std::to_string(storno) +
             ")");
        Exec("INSERT INTO DbSysA.SYS_VR_A (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
             "VALUES (" +
             keys + ", 1, 3161, '" + h.Sud() + "')");
    }
    static Texts Rows(data::MemTable& t) {
        Texts out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName("Partida").AsString() + "|" +
                          t.FieldByName("Kol").AsString() + "|" +
                          t.FieldByName("Zapoved").AsString());
        return out;
    }
    // Items count from 1 and the radio group from 0, so Kind(1) selects index 0. The item is
    // captured by value because the handler runs after this method has returned.
    void Kind(int item) {
        driver_.OnModal("TStojnKolForm", [this, item](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), item - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Order(const std::string& number) {
        driver_.OnModal("TZaiavkaForm", [this, number](ui::Form& f) {
            driver_.SetText(*f.FindControl("NZaiavkaE"), number);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
};

TEST_P(OrderCastsReport, TheOrdersOwnAssembliesOnly) {
    auto firm = Server().OpenFirm();
    EXPECT_EQ(Rows(*OrderCasts(*firm, "12", 1)), Texts{"S1.7|4|OP-1"});
    EXPECT_EQ(Rows(*OrderCasts(*firm, "112", 1)), Texts{"S1.8|8|OP-2"});
    // Both 12 and 112 end in 2, so an empty list here shows that part of a number does not match.
    EXPECT_TRUE(Rows(*OrderCasts(*firm, "2", 1)).empty());
    EXPECT_TRUE(Rows(*OrderCasts(*firm, "12", 2)).empty()); // scrap: no quality marks kept
    // A number of thirty digits is refused with an error instead of giving an empty list.
    EXPECT_THROW(OrderCasts(*firm, std::string(30, '1'), 1), core::Error);
}

TEST_P(OrderCastsReport, TheCastsOfOrder12OnTheTemplate) {
    Kind(1);
    Order("12");
    Texts vars, printed;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& f) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
        // Without a layout both lists stay empty and the comparisons below fail, while the button
        // is still pressed.
        if (w.Layout()) {
            for (const char* v : {"NZaqvka", "N_Kl", "Ime_Kl", "N_Mat", "Ime_Mat", "Kol_Mat",
                                  "Mqrka", "Name_Spravka", "Name_Kol"})
                vars.push_back(w.Layout()->Variable(v));
            printed = testkit::PrintedRows(w.Layout()->GetReport().Prepared(),
                                           {"Partida", "Zapoved", "Kol"});
        }
        driver_.PressButton("BitBtn1")(f);
    });
    ReportOrderSamplesScrapCasts();
    // An answer still pending means a dialog never opened, so the test stops before comparing what
    // it would have collected.
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(vars, (Texts{"12", "K1", "Обувки ООД", "S1", "Сандал", "40", "бр.",
                           "Слепки по заявка", "Брой слепки"}));
    EXPECT_EQ(printed, Texts{"S1.7|OP-1|4"});
}

TEST_P(OrderCastsReport, AnUnknownOrder) {
    // An empty number gets the same message as one that no order has. No preview answer is queued,
    // as the report is expected to end at the message.
    for (const char* number : {"999", ""}) {
        Kind(2);
        Order(number);
        ReportOrderSamplesScrapCasts();
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(), "Няма заявка с този номер!");
    }
}

PELVA_BOTH_MODES(OrderCastsReport);

} // namespace order_casts_test
} // namespace trade
