// The prints the router reaches in the trade reports: the protocol of changed settings from
// either array of posted documents, the texts of a garment barcode label, and the vehicle
// protocol over its lines in the service history.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "documents/DocumentKinds.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/RouterPrints.h"
#include "reports/trade/TradeReportFeatures.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace router_prints_test {

using Texts = std::vector<std::string>;

// A line is key=old -> new. The table covers values that begin with a minus next to the arrow,
// blanks trimmed at the ends but kept inside "501, 502", a line without an equals sign, whose left
// part becomes the old value, and one without an arrow, which has no new value.
TEST(SettingsChangeLines, KeyOldAndNewValue) {
    const struct {
        const char* line;
        const char *key, *before, *after;
    } cases[] = {
        {"1.703.789.3053=0 -> 1", "1.703.789.3053", "0", "1"},
        {"2.1.1.1=5 -> -3", "2.1.1.1", "5", "-3"},
        {"3.3.3.3=-5 -> 7", "3.3.3.3", "-5", "7"},
        {"4.4.4.4= 501, 502 ->  503 ", "4.4.4.4", "501, 502", "503"},
        {"без равно -> 1", "", "без равно", "1"},
        {"5.5.5.5=стара", "5.5.5.5", "стара", ""},
    };
    for (const auto& c : cases) {
        const SettingsChangeLine l = ParseSettingsChangeLine(c.line);
        EXPECT_EQ(l.Key, c.key) << c.line;
        EXPECT_EQ(l.OldValue, c.before) << c.line;
        EXPECT_EQ(l.NewValue, c.after) << c.line;
    }
    // 250 Cyrillic letters take 500 bytes. The limit counts characters, so 400 bytes remain; a
    // limit of 200 bytes would keep only 100 letters.
    std::string longValue;
    for (int i = 0; i < 250; ++i)
        longValue += "я";
    EXPECT_EQ(ParseSettingsChangeLine("1.1.1.1=0 -> " + longValue).NewValue,
              longValue.substr(0, 400)); // 200 characters of two bytes
}

// The twelve characters split as 7 + 3 + 2: 9171201 the model, 302 the colour, 40 the size. The
// other sizes are derived from the 40, and the leading blank of " D 34" is part of the expected
// text.
TEST(BarcodeLabelTexts, ModelColourAndConvertedSizes) {
    const BarcodeLabelTexts t = DecodeBarcodeLabel("917120130240");
    EXPECT_EQ(t.Model, "9171201");
    EXPECT_EQ(t.Color, "302");
    EXPECT_EQ(t.BGSize, "40");
    EXPECT_EQ(t.DSize, " D 34");
    EXPECT_EQ(t.USASize, "USA 4");
    EXPECT_EQ(t.UKSize, "UK 6");
    EXPECT_EQ(t.EISize, "E-I 38");
    // A size that is not a number is kept as it stands, and the D size comes out empty.
    const BarcodeLabelTexts bad = DecodeBarcodeLabel("9171201302XL");
    EXPECT_EQ(bad.BGSize, "XL");
    EXPECT_EQ(bad.DSize, "");
}

// Document stores a protocol of kind 881 under the archive number 7-70, and Print runs the print
// registered for that kind and catches its pages. The tests choose the array to store in, while
// the call to print stays the same.
class SettingsChangeProtocol : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        // Registration is what gives the document kinds their Print, so it has to come before
        // FindDocumentKind is relied on.
        RegisterTradeReportFeatures();
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // array picks both the database and the table suffix: "D" writes to DbSysD.SYS_VD_D, "A" to
    // DbSysA.SYS_VR_A and its header table. sud is a date and then one change per piece, separated
    // by @@.
    void Document(const std::string& array, const std::string& sud) {
        Exec("INSERT INTO DbSys" + array + ".SYS_VD_" + array +
             " (Godina, Mesec, NED, SAR1, SAR2, SPOT, DataW, TimeW) VALUES (2012, 3, 881, 7, 70, 1,"
             " '2012-03-15', '10:20:30');"
             "INSERT INTO DbSys" +
             array + ".SYS_VR_" + array +
             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (2012, 3, 881, 7, 70, 7, 0,"
             " '" +
             sud + "')");
    }
    void Print() {
        // Cleared first, so that pages_ stays null when nothing is previewed; the missing
        // document's test depends on this.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
        const documents::DocumentKind* kind = documents::FindDocumentKind(881);
        // A failed ASSERT leaves only this helper and the test goes on, so the tests still check
        // what was caught.
        ASSERT_TRUE(kind && kind->Print);
        kind->Print(
            documents::MakePostedDocument(881, 0, "", core::EncodeDate(2012, 3, 15), 7, 70));
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(SettingsChangeProtocol, EveryChangedSettingWithItsValues) {
    Document("D", "15.03.2012@@1.703.789.3053=0 -> 1@@2.1.1.1=5 -> -3");
    Print();
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Printed("ColText1"), (Texts{"1.703.789.3053", "2.1.1.1"}));
    EXPECT_EQ(Printed("ColText3"), (Texts{"0", "5"}));
    EXPECT_EQ(Printed("ColText4"), (Texts{"1", "-3"}));
    EXPECT_EQ(Printed("Title"), (Texts{"Протокол за промяна на системни настройки"}));
    ASSERT_EQ(Printed("PerCap").size(), 1u);
    // rfind with position 0 tests for a prefix. The stored time 10:20:30 is checked to the minute,
    // and what follows it is left open.
    EXPECT_EQ(Printed("PerCap")[0].rfind("От дата 15.03.2012 - 10:20", 0), 0u)
        << Printed("PerCap")[0];
    EXPECT_EQ(Printed("Arh"), (Texts{"Арх. номер: 7-70"}));
    ASSERT_EQ(Printed("Creator").size(), 1u);
    // The name of the creator is not fixed here; the check is that something other than the bare
    // label was printed.
    EXPECT_NE(Printed("Creator")[0], "Съставил: ");
}

TEST_P(SettingsChangeProtocol, TheArchiveArrayFirstAndAMissingDocumentSaysSo) {
    Document("A", "15.03.2012@@9.9.9.9=a -> b");
    Print();
    EXPECT_EQ(Printed("ColText1"), (Texts{"9.9.9.9"}));

    // The header row in SYS_VD_A stays. Without its line, and with nothing in the other array, the
    // document counts as missing.
    Exec("DELETE FROM DbSysA.SYS_VR_A");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Print();
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ, извикан за отпечатване.");
    EXPECT_FALSE(pages_);
}

PELVA_BOTH_MODES(SettingsChangeProtocol);

// Protocol writes a header row and two history lines under one archive number, and Print collects
// what the preview shows: the header's variables in vars_, the lines in printed_ and clashing
// boxes in overlaps_. shown_ tells an empty print from one that never opened.
class VehicleServiceProtocol : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        RegisterTradeReportFeatures();
        Exec("INSERT INTO DBKart.TR_KART_PODRAJKA (ID, Name, Vid) VALUES (5, 'Смяна на масло', 2), "
             "(6, 'Годишен преглед', 1);"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('D1', "
             "'Автосервиз ООД')");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The protocol's header row in the array and its two lines in the history under the
    // archive numbers 11-110.
    void Protocol(const std::string& array, const std::string& number) {
        Exec("INSERT INTO DbSys" + array + ".SYS_VR_" + array +
             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (2024, 5, 9101, 11, 110, "
             "1, 91011, '20.05.2024@@" +
             number +
             "@@@@@@D1@@F-17@@18.05.2024@@17.06.2024');"
             "INSERT INTO DBKart.TR_SERVIZ (ID_MPS, ID_PODR, DATA, KM, NEXT_DATA, NEXT_KM, N_Prot, "
             "Kol, EdCena, Suma, ArhNo1, ArhNo2) VALUES ('CA1234AB', 6, '2024-05-20', 87400, "
             "'2025-05-19', 0, '42', 1, 40, 40, 11, 110), ('CA1234AB', 5, '2024-05-20', 87400, "
             "NULL, 102400, '42', 2, 30, 60, 11, 110)");
    }
    // The print as the router calls it; the preview's variables and printed items caught.
    void Print() {
        // A test may print twice, so the results of the first print are cleared before the second.
        shown_ = false;
        vars_.clear();
        printed_.clear();
        driver_.OnModal("PreviewFR_form", [this](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            shown_ = true;
            // The values are kept as name=value in this order; "Nom" is third, and a test reads it
            // as vars_[2].
            for (const char* v :
                 {"Spr_Name", "Data", "Nom", "N_Dost", "Ime_Dost", "Nom_Fra", "Ot_Data", "Padej"})
                vars_.push_back(std::string(v) + "=" + w.Layout()->Variable(v));
            if (auto pages = w.Layout()->GetReport().Prepared()) {
                overlaps_ = testkit::LayoutOverlaps(*pages);
                printed_ = testkit::PrintedRows(pages, {"ID_MPS", "ImePodr", "KM", "Kol", "EdCena",
                                                        "Suma", "NEXT_KM", "NEXT_DATA"});
            }
            // The preview is modal: everything is read before this button closes it and the print
            // returns.
            driver_.PressButton("BitBtn1")(f);
        });
        const documents::DocumentKind* kind = documents::FindDocumentKind(9101);
        ASSERT_TRUE(kind && kind->Print);
        kind->Print(
            documents::MakePostedDocument(9101, 1, "", core::EncodeDate(2024, 5, 20), 11, 110));
    }

    common::CatalogLookupImpl lookup_;
    bool shown_ = false;
    Texts vars_, printed_, overlaps_;
};

TEST_P(VehicleServiceProtocol, TheProtocolsLinesWithItsHeaderAndSupplier) {
    Protocol("D", "42");
    Print();
    ASSERT_TRUE(shown_) << driver_.LastMessage();
    EXPECT_EQ(vars_, (Texts{"Spr_Name=Протокол МПС", "Data=20.05.2024", "Nom=42", "N_Dost=D1",
                            "Ime_Dost=Автосервиз ООД", "Nom_Fra=F-17", "Ot_Data=18.05.2024",
                            "Padej=17.06.2024"}));
    // Work 5 prints before 6 although it was inserted second. An empty NEXT_DATA prints as
    // nothing, but a NEXT_KM of 0 prints as 0.
    EXPECT_EQ(printed_, (Texts{"CA1234AB|5 Смяна на масло|87400|2.000|30.00|60.00|102400|",
                               "CA1234AB|6 Годишен преглед|87400|1.000|40.00|40.00|0|19.05.2025"}));
}

// A protocol whose number the server drew has none in its header row: the print takes it from
// the history. One in the archive array prints the same.
TEST_P(VehicleServiceProtocol, ADrawnNumberComesFromTheHistory) {
    Protocol("A", "");
    Print();
    // This has to stop the test on failure, because vars_ would be empty and the index below out
    // of range.
    ASSERT_TRUE(shown_) << driver_.LastMessage();
    EXPECT_EQ(vars_[2], "Nom=42");
    EXPECT_EQ(printed_.size(), 2u);
}

TEST_P(VehicleServiceProtocol, LongValuesStayInTheirBoxes) {
    // letter is a string and not a char because a Cyrillic letter takes more than one byte.
    const auto repeated = [](const std::string& letter, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += letter;
        return out;
    };
    Exec("UPDATE DBKart.TR_KART_PODRAJKA SET Name = '" + repeated("Ш", 38) +
         "';"
         "UPDATE DBKart.Klienty SET Text_Text = '" +
         repeated("Ж", 110) + "' WHERE Id = 'D1'");
    Protocol("D", "12345678901234567890");
    // This comes after Protocol, which inserts the rows it widens. With no WHERE it changes both
    // lines.
    Exec("UPDATE DBKart.TR_SERVIZ SET ID_MPS = 'ЖЖЖЖЖЖЖЖЖЖЖЖ', KM = 99999999, NEXT_KM = 99999999, "
         "Kol = 9999.999, EdCena = 999999.99, Suma = 9999999.99");
    Print();
    // overlaps_ is also empty when no preview opened, so the check below means something only
    // after this one.
    ASSERT_TRUE(shown_) << driver_.LastMessage();
    EXPECT_EQ(overlaps_, Texts{});
}

// A reversed protocol has no lines left in the history; an unknown one has no header.
TEST_P(VehicleServiceProtocol, NoLinesOrNoProtocolHasNoData) {
    Protocol("D", "42");
    // The header row stays, so this first print covers a protocol without lines; the second, after
    // the next DELETE, covers one without a header as well.
    Exec("DELETE FROM DBKart.TR_SERVIZ");
    Print();
    EXPECT_FALSE(shown_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // Both cases give the same text, so only the count shows that the second print spoke too.
    const std::size_t told = driver_.Messages().size();
    Exec("DELETE FROM DbSysD.SYS_VR_D");
    Print();
    EXPECT_FALSE(shown_);
    EXPECT_EQ(driver_.Messages().size(), told + 1);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

PELVA_BOTH_MODES(VehicleServiceProtocol);

} // namespace router_prints_test
} // namespace trade
