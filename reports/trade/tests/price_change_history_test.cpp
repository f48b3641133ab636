// The price-change history on both roads: the changes of a period with the end date inclusive,
// the price-list and material filters bound, the author a user or, for the delivery price list,
// the supplier; an unknown price list asked again; the layout's lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/prices/PriceChangeHistory.h"
#include "reports/trade/prices/TPrnPriceHron_Frm.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace price_change_history_test {

using Texts = std::vector<std::string>;

// Fixture with four price changes placed around the edges of a period. One test reads the rows
// straight from the query, the other goes through the dialogs to the printed pages.
class PriceChangeHistory : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Applies to the printed prices: the query's rows give "4" where the page shows "4.00".
        common::CurrentSession().PriceMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // User 2 and customer 2 exist side by side on purpose. The same UserID 2 must be named
        // "Иван" or "Доставчик ЕООД" depending on the price list asked for.
        Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно'),"
             " ('9', 'Доставни');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('E', 'Ел. кабел'),"
             " ('F', 'Фасунга');"
             "INSERT OR REPLACE INTO DBPelva.SPOTR (SPOTR_Id, SPOTRNm_Text) VALUES (2, 'Иван');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('2', 'Доставчик ЕООД');"
             // E in list 1 from 10.00 to 12.00 on 15.03 by user 2; F in list 1 on 01.03;
             // E in the delivery list 9 on 10.03 by supplier 2; E in list 1 on 16.03.
             "INSERT INTO DBKart.PricesMat_History (ChDate, Id, IdMat, oldprice, newprice,"
             " fromdate, UserID) VALUES"
             " ('2026-03-15 17:45:00', '1', 'E', 10, 12, '2026-03-15', 2),"
             " ('2026-03-01 08:00:00', '1', 'F', 3, 4, '2026-03-01', 2),"
             " ('2026-03-10 09:00:00', '9', 'E', 7, 8, '2026-03-10', 2),"
             " ('2026-03-16 00:00:00', '1', 'E', 12, 13, '2026-03-16', 2)");
        // The value is the id of the list "Доставни" added above, the one whose authors are read
        // as suppliers.
        common::SetNastr(1, 703, 789, 4003, "9");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Date|list|material|price|author per row.
    static Texts Lines(data::MemTable& t) {
        // Moves the table's cursor to the end. The time is cut off, so "15.03.2026 17:45:00"
        // becomes "15.03.2026", and the price is the new one, 12 for the change from 10 to 12.
        Texts out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName("ChDate").AsString().substr(0, 10) + "|" +
                          t.FieldByName("Id").AsString() + "|" + t.FieldByName("IdMat").AsString() +
                          "|" + t.FieldByName("Price").AsString() + "|" +
                          t.FieldByName("Usr").AsString() + " - " +
                          t.FieldByName("PotrName").AsString());
        return out;
    }
    // Runs the query with dates given as dd.mm.yyyy. A missing table becomes the text "no rows",
    // so a refused query can't pass for an empty result. The supplier flag is handed back just
    // when the caller asks for it.
    Texts Read(const char* from, const char* to, const char* list, const char* mat,
               bool* suppliers = nullptr) {
        PriceHistoryQuery q;
        q.From = core::StrToDate(from);
        q.To = core::StrToDate(to);
        q.PriceList = list;
        q.Material = mat;
        bool s = false;
        auto rows = PriceHistoryRows(q, s);
        if (suppliers != nullptr)
            *suppliers = s;
        return rows ? Lines(*rows) : Texts{"no rows"};
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(PriceChangeHistory, ChangesOfAPeriodTheLastDayWhole) {
    // The change at 17:45 on the end date counts, while the one at 00:00 on 16.03 does not. The
    // period therefore runs up to, but not including, the midnight after its last day.
    EXPECT_EQ(Read("01.03.2026", "15.03.2026", "1", "E"), (Texts{"15.03.2026|1|E|12|2 - Иван"}));
    // With the end one day earlier, the same change drops out.
    EXPECT_EQ(Read("01.03.2026", "14.03.2026", "1", "E"), Texts{});
    // No filters: every change of the period in date order, the supplier list's author as a
    // user.
    EXPECT_EQ(Read("01.03.2026", "15.03.2026", "", ""),
              (Texts{"01.03.2026|1|F|4|2 - Иван", "10.03.2026|9|E|8|2 - Иван",
                     "15.03.2026|1|E|12|2 - Иван"}));
    bool suppliers = false;
    // Filtering by list 9 turns the same author 2 into a supplier; without the filter, the row of
    // 10.03 named the user "Иван".
    EXPECT_EQ(Read("01.03.2026", "31.03.2026", "9", "", &suppliers),
              (Texts{"10.03.2026|9|E|8|2 - Доставчик ЕООД"}));
    EXPECT_TRUE(suppliers);
    // A filter is a value, never SQL.
    EXPECT_EQ(Read("01.03.2026", "31.03.2026", "1' OR '1'='1", ""), Texts{});
}

// Walks through the dialogs with one wrong list code on the way. The answers are queued first, and
// the single report call then uses them up.
TEST_P(PriceChangeHistory, StepsAskAnUnknownListAgainAndPrintTheChanges) {
    std::shared_ptr<report::PreparedPages> pages;
    reporting::InstallPreviewWindow();
    testkit::CatchPreviewPages(driver_, pages);
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "15.03.2026");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    // Queues one answer to the price-list question. The code is captured by value, since the
    // parameter is gone by the time the dialog opens.
    const auto list = [&](const char* code) {
        driver_.OnModal("TFVidCena", [&, code](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "За ценова листа");
            driver_.SetText(*f.FindControl("Edit"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    // No list 77 is set up, so a message follows and the same question comes back. The answer "1"
    // below is for that second opening.
    list("77");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    list("1");
    // Confirmed without choosing a material, so the changes of both E and F are printed.
    driver_.OnModal("TMaterialForm",
                    [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    driver_.OnModal("TWidDnevnikForm",
                    [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    ReportPriceChangeHistory("Хронология на ценовите промени");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // Stops here when nothing was previewed, as the checks below read the pages.
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "Period"),
              Texts{"За периода от 01.03.2026 до 15.03.2026"});
    // List 1 is not the delivery list, so the author column is headed as user.
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColCap6"), Texts{"Потребител: № - Наименование"});
    // The delivery-list change of 10.03 is missing because of the list filter. Unlike in the query
    // test, the time is checked too.
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText1"),
              (Texts{"01.03.2026 08:00:00", "15.03.2026 17:45:00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText4"), (Texts{"4.00", "12.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText6"), (Texts{"2 - Иван", "2 - Иван"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// Uses no database: the form's own table is filled with oversized values, and the prepared pages
// are checked for items that run into each other.
TEST(PriceHistoryLayout, LongValuesStayInTheirBoxes) {
    testkit::ScopedSession session;
    session.PriceMask = "#,##0.00";
    const std::string kLong(120, 'W');
    auto f = ui::MakeOwned<TPrnPriceHron_Frm>();
    // The order of the definitions matters, because AppendRecord passes its nine values by
    // position and Price has to be the sixth.
    for (const char* n : {"ChDate", "Id", "PrcName", "IdMat", "MatName"})
        f->QR.AddFieldDef(n, data::FieldType::String, 200);
    f->QR.AddFieldDef("Price", data::FieldType::Float);
    for (const char* n : {"FromDate", "Usr", "PotrName"})
        f->QR.AddFieldDef(n, data::FieldType::String, 200);
    f->QR.CreateDataSet();
    // Sixty rows are meant to spill over to a second page, so that the layout is checked after a
    // page break as well; the page count below confirms it.
    for (int i = 0; i < 60; ++i)
        f->QR.AppendRecord(
            {kLong, kLong, kLong, kLong, kLong, -123456789012.99, kLong, kLong, kLong});
    f->Period.SetCaption("За периода от " + kLong);
    f->SetPotrCap("Доставчик: № - Наименование");
    f->F_Text.SetCaption(kLong);
    // Goes back to the first row after the appends, before the report reads the table.
    f->QR.First();
    const auto pages = f->R833.Prepare();
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

// Runs the TEST_P cases in both modes; the layout test is a plain TEST and is not repeated.
PELVA_BOTH_MODES(PriceChangeHistory);

} // namespace price_change_history_test
} // namespace trade
