// The retail-chain layouts: the Metro receipt's delivered total and the Ramstor receipt's row
// numbers the same in the preview and in prints from it, the two pictures of the chain invoice
// sized by the workstation's setting, the Billa receipt's statement from the settings, and the
// amount in words of the layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/report/Printables.h"
#include "printing/LayoutPatterns.h"
#include "printing/RetailChainLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace retail_chain_layouts_test {

using layouttest::PrintRow;

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, which the
// last line of the suite uses to run them in both modes.
class RetailChains : public layouttest::LayoutTest {};

TEST_P(RetailChains, TheMetroReceiptTotalsTheSameInPreviewAndPrint) {
    auto l = ui::MakeForm<TPrnStokovaMetro>();
    // Nm1 is added first because the record below gives a single value, which goes to the first
    // field; the others stay unset.
    l->tbPrintF.AddFieldDef("Nm1", data::FieldType::String, 60);
    for (const char* f : {"Nm2", "City1", "NoDoc", "DateDoc", "Zip6", "Zip7", "Zip8"})
        l->tbPrintF.AddFieldDef(f, data::FieldType::String, 60);
    l->tbPrintF.CreateDataSet();
    l->tbPrintF.AppendRecord({"Метро Кеш енд Кери"});
    for (const char* f : {"Nomer", "Code_Metro", "Id", "Text", "ME", "Kol_Metro", "TipOP",
                          "Partida", "ENG_Text", "Godnost"})
        l->tbSUD.AddFieldDef(f, data::FieldType::String, 40);
    l->tbSUD.CreateDataSet();
    // The sixth value is Kol_Metro, kept as text. The three quantities add up to 2.5 + 3 + 4.125 =
    // 9.625, so the total has to read the text as numbers and keep three decimals until it is
    // formatted.
    l->tbSUD.AppendRecord({"1", "M1", "1", "Кафе", "бр.", "2.5"});
    l->tbSUD.AppendRecord({"2", "M2", "2", "Чай", "бр.", "3"});
    l->tbSUD.AppendRecord({"3", "M3", "3", "Захар", "кг", "4.125"});
    // A caption put here must not reach the paper: the print below is expected to show an empty
    // Slovom.
    l->Slovom.SetCaption("думи");
    ASSERT_TRUE(l->PreviewDocument());
    // Formatted with the session's quantity mask, so the expected text follows the session's
    // number format instead of a fixed one.
    const std::string total = core::FormatFloat(SessionMask(MaskKind::Quantity), 9.625);
    EXPECT_EQ(Texts(*preview_, 0, "PK1"), std::vector<std::string>{total});
    EXPECT_EQ(Texts(*preview_, 0, "PK2"), std::vector<std::string>{total});
    // Prepares the same report a second time. A total that was not reset between runs would show
    // 19.25 here instead of 9.625.
    const auto printed = l->QRep.Prepare();
    EXPECT_EQ(Texts(*printed, 0, "PK1"), std::vector<std::string>{total});
    EXPECT_EQ(Texts(*printed, 0, "PK2"), std::vector<std::string>{total});
    EXPECT_EQ(Texts(*printed, 0, "Slovom"), std::vector<std::string>{""});
    const auto pdf = PdfPages(*printed, "metro");
    // An assertion that stops the test, since pdf[0] is read right after it.
    ASSERT_EQ(pdf.size(), 1u);
    for (const char* text :
         {"СТОКОВА РАЗПИСКА", "Телефон", "Номер на сертификат за качество:", "Доставено", "ПРИЕЛ:"})
        EXPECT_NE(pdf[0].find(text), std::string::npos) << text;
    KeepPng(*preview_, "TPrnStokovaMetro");
}

TEST_P(RetailChains, RamstorRowsAreNumberedFromOneInEveryRun) {
    std::vector<PrintRow> rows = Goods(3);
    // The codes are given out of order, C, A, B. The layout prints by code, so the row at index 1
    // comes first, index 2 second and index 0 last, and the row numbers must follow the printed
    // order.
    rows[0].DostKod = "C";
    rows[1].DostKod = "A";
    rows[2].DostKod = "B";
    rows[0].Kol1 = 12;
    rows[0].Kol2 = 3;
    // Zero units in the row that prints first: the ratio has this value as its divisor, so the
    // cell must stay empty.
    rows[1].Kol2 = 0;
    const PrintJobTables& job = Job(rows);
    auto l = ui::MakeForm<TPrnRamstorRazp>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    EXPECT_EQ(l->Query1.RecordCount(), 3);
    ASSERT_TRUE(l->PreviewDocument());
    // Used for the preview and for two further runs. A counter carried over from an earlier run
    // would start at 4 and fail the first check.
    auto check = [&](const report::PreparedPages& p) {
        EXPECT_EQ(Texts(p, 0, "Rnum"), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(Texts(p, 0, "DostKod"), (std::vector<std::string>{"A", "B", "C"}));
        const auto perUnit = Texts(p, 0, "PeDe");
        // Stops the lambda before perUnit is indexed, should the number of rows be wrong.
        ASSERT_EQ(perUnit.size(), 3u);
        EXPECT_EQ(perUnit[0], ""); // no delivery units: no ratio
        // The last printed row is C, the one with 12 and 3: 12 / 3 = 4.
        EXPECT_EQ(perUnit[2], core::FormatFloat(SessionMask(MaskKind::Quantity), 4));
    };
    check(*preview_);
    check(*l->QRep.Prepare());
    check(*l->QRep.Prepare());
    EXPECT_EQ(l->QRep.Page.Paper, report::PaperSize::Letter);
    KeepPng(*preview_, "TPrnRamstorRazp");
}

TEST_P(RetailChains, TheFirstPictureTakesTheConfiguredWidth) {
    // A copy, not a reference, so that the folders can be put back at the end of the test.
    LogoFolders kept = LogoPaths();
    LogoPaths().DbSys = dir_.Path();
    WriteBmp(dir_.File("FLogo.bmp"));
    WriteBmp(dir_.File("Logo2.bmp"));
    const PrintJobTables& job = Job(Goods(2));
    // Widths that are not usable fall back to 170: empty, 0 and 340. In the other cases the second
    // picture starts 14 after the first and takes what is left of 349: 200 leaves 149 at position
    // 214, and 328 leaves 21 at 342. At 329 only 20 would be left, and the second picture is
    // dropped. The default case differs, with 165 at position 184.
    struct Case {
        const char* setting;
        int logo;
        int bmp; // 0: not printed
        int bmpLeft;
    } cases[] = {
        {"", 170, 165, 184}, {"0", 170, 165, 184}, {"340", 170, 165, 184}, {"200", 200, 149, 214},
        {"330", 330, 0, 0},  {"329", 329, 0, 0},   {"328", 328, 21, 342},
    };
    for (const Case& c : cases) {
        common::SetNastrLocalTable(1, 703, 789, 5552, c.setting);
        // A new form for each case, made after the setting is stored, so no size is carried over
        // from the case before.
        auto l = ui::MakeForm<TPrintOtsFakt_WithLogo>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        const auto logo = preview_->FindItems(0, "Logo");
        const auto bmp = preview_->FindItems(0, "BMP");
        // The setting is added to the message because the same checks run for every case in the
        // table.
        ASSERT_EQ(logo.size(), 1u) << c.setting;
        EXPECT_EQ(logo[0]->Width, c.logo) << c.setting;
        if (c.bmp == 0) {
            EXPECT_TRUE(bmp.empty()) << c.setting;
        } else {
            ASSERT_EQ(bmp.size(), 1u) << c.setting;
            EXPECT_EQ(bmp[0]->Width, c.bmp) << c.setting;
            // The position is read from the control on the form, while the width comes from the
            // printed item.
            EXPECT_EQ(l->BMP.Left(), c.bmpLeft) << c.setting;
        }
        // Compared as std::string, because == on two char pointers compares addresses and not
        // text.
        if (std::string(c.setting) == "200")
            KeepPng(*preview_, "TPrintOtsFakt_WithLogo");
    }
    // Clears the width so that later layouts start from the default again.
    common::SetNastrLocalTable(1, 703, 789, 5552, "");
    LogoPaths() = kept;
}

TEST_P(RetailChains, AMissingLogoLeavesThePictureEmpty) {
    LogoFolders kept = LogoPaths();
    LogoPaths().DbSys = dir_.Path();
    // The file exists but holds plain text, so loading it as a bitmap has to fail. The temporary
    // stream is closed at the end of the statement, which means the content is on disk before the
    // preview. Logo2.bmp is not written in this test.
    std::ofstream(dir_.File("FLogo.bmp")) << "not a picture";
    const PrintJobTables& job = Job(Goods(1));
    auto l = ui::MakeForm<TPrintOtsFakt_WithLogo>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_TRUE(preview_->FindItems(0, "Logo").empty());
    EXPECT_TRUE(preview_->FindItems(0, "BMP").empty());
    // The goods row still prints, so an unreadable picture costs only the picture and not the
    // page.
    EXPECT_EQ(Texts(*preview_, 0, "Text"), std::vector<std::string>{"Артикул 1"});
    LogoPaths() = kept;
}

TEST_P(RetailChains, TheBillaReceiptStatementComesFromTheSettings) {
    {
        // In a scope of its own, so this form is gone before the setting changes. It shows the
        // built-in statement in bold.
        auto l = ui::MakeForm<TFmPrnSRBilla>();
        EXPECT_EQ(l->SVText.Caption(), "СТОКАТА Е ГОДНА ЗА КОНСУМАЦИЯ ОТ ХОРА");
        EXPECT_TRUE(l->SVText.GetFont().Bold);
        EXPECT_EQ(l->PrnSRBillaQR.Page.PageOrientation, report::Orientation::Landscape);
    }
    common::SetNastr(1, 703, 788, 62, "Стоката е годна за консумация");
    auto l = ui::MakeForm<TFmPrnSRBilla>();
    // Cleared right after the form is made. The caption checked next still has the configured
    // text, which shows that the form reads the setting when it is created and keeps it.
    common::SetNastr(1, 703, 788, 62, "");
    EXPECT_EQ(l->SVText.Caption(), "Стоката е годна за консумация");
    EXPECT_EQ(l->SVText.GetFont().Size, 10);
    // A configured statement is not bold, unlike the built-in one.
    EXPECT_FALSE(l->SVText.GetFont().Bold);
    for (const char* f : {"Billa_Id", "Id", "Text", "Mrka", "DE", "PE", "PE_DE", "SKod", "Partida",
                          "Godnost", "Proizhod"})
        l->RowCDS.AddFieldDef(f, data::FieldType::String, 40);
    l->RowCDS.CreateDataSet();
    // One value for each of the eleven fields, in the order in which they were added.
    l->RowCDS.AppendRecord({"B1", "1", "Сирене", "кг", "2", "24", "12", "3800000000001", "П-7",
                            "31.12.2027", "България"});
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "SVText"),
              std::vector<std::string>{"Стоката е годна за консумация"});
    EXPECT_EQ(Texts(*preview_, 0, "PelvaLogo").size(), 1u);
    EXPECT_EQ(preview_->FindItems(0, "PelvaLogo")[0]->Background, ui::clBlack);
    KeepPng(*preview_, "TFmPrnSRBilla");
}

TEST_P(RetailChains, TheChainInvoicePrintsDeliveryAndSalesUnits) {
    std::vector<PrintRow> rows = Goods(2);
    // The first row has 24 and 2 as its quantities and a supplier code of its own, which must come
    // out first in the DostKod column.
    rows[0].Kol1 = 24;
    rows[0].Kol2 = 2;
    rows[0].DostKod = "К-1";
    const PrintJobTables& job = Job(rows);
    auto l = ui::MakeForm<TPrintOtsFakt>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "Text"), (std::vector<std::string>{"Артикул 1", "Артикул 2"}));
    EXPECT_EQ(Texts(*preview_, 0, "DostKod").front(), "К-1");
    EXPECT_EQ(Texts(*preview_, 0, "SKod").front(), "3800000000001");
    // The column pairs under their group captions.
    std::vector<std::string> shown;
    // Collects the text of the items on the first page whatever their names, because the captions
    // are looked up by what they say.
    for (const report::PageItem& it : preview_->Page(0)->Items)
        shown.push_back(it.Text);
    // Compared as whole texts, so the trailing space and the run of spaces in these captions
    // count. The PDF checks below look for parts of the page text instead.
    for (const char* text : {"Доставни единици ", "Продажни единици       ПЕ", "Търговска отстъпка",
                             "ДДС", "количество", "мярка", "Сума за плащане"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    const auto pdf = PdfPages(*preview_, "chain_invoice");
    ASSERT_EQ(pdf.size(), 1u);
    for (const char* text : {"Подпис на лице отговорно за стоп. операция", "Клиент ООД",
                             "Начин на плащане", "Място на сделката:", "3800000000001"})
        EXPECT_NE(pdf[0].find(text), std::string::npos) << text;
    KeepPng(*preview_, "TPrintOtsFakt");
}

TEST_P(RetailChains, TheMetroAndBillaInvoicesPrintWhatTheirCallerFilled) {
    auto metro = ui::MakeForm<TFmPrnFaktMetro>();
    // The order matters: the record below gives six values, which go to WidDoc, NoDoc, DateDoc,
    // Info, Nm1 and Nm2. The fields after them stay unset, and the invoice must print without
    // them.
    for (const char* f :
         {"WidDoc",       "NoDoc",        "DateDoc", "Info",     "Nm1",   "Nm2",       "BULSTAT1",
          "BULSTAT2",     "DanN1",        "DanN2",   "MOL1",     "MOL2",  "Kr_PoFakt", "Kr_Data",
          "Slovom",       "Creator",      "Text1",   "Text2",    "Text3", "Text4",     "Text5",
          "Zip1",         "Zip2",         "Zip3",    "Zip4",     "Zip5",  "NachPl",    "Poluchil",
          "PoluchilAddr", "PoluchilPass", "Bank2",   "BankCode2"})
        metro->tbPrintF.AddFieldDef(f, data::FieldType::String, 60);
    for (const char* f : {"Suma", "DDS", "All"})
        metro->tbPrintF.AddFieldDef(f, data::FieldType::Float);
    metro->tbPrintF.CreateDataSet();
    metro->tbPrintF.AppendRecord({"Ф А К Т У Р А", "0000000042", "15.12.2026", "ОРИГИНАЛ",
                                  "Метро Кеш енд Кери", "Доставчик ЕООД"});
    for (const char* f : {"Code_Metro", "Id", "Text", "ME", "TipOp"})
        metro->tbSUD.AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"Kol_Metro", "EdCena_Metro", "EdCena", "Suma"})
        metro->tbSUD.AddFieldDef(f, data::FieldType::Float);
    metro->tbSUD.CreateDataSet();
    // Fields in the order Code_Metro, Id, Text, ME, TipOp, then the numbers.
    metro->tbSUD.AppendRecord({"M-77", "1", "Кафе на зърна", "кашон", "1", 2.0, 60.0, 5.0, 120.0});
    ASSERT_TRUE(metro->PreviewDocument());
    auto pdf = PdfPages(*preview_, "metro_invoice");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_NE(pdf[0].find("METRO"), std::string::npos);
    EXPECT_NE(pdf[0].find("M-77"), std::string::npos);
    EXPECT_NE(pdf[0].find("Кафе на зърна"), std::string::npos);
    KeepPng(*preview_, "TFmPrnFaktMetro");

    auto billa = ui::MakeForm<TFmPrnFaktBilla>();
    for (const char* f : {"Nomer", "Billa_Id", "Id", "Text", "Mrka"})
        billa->RowCDS.AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"DE", "PE", "PE_DE", "EdCena", "Suma"})
        billa->RowCDS.AddFieldDef(f, data::FieldType::Float);
    billa->RowCDS.CreateDataSet();
    // 24 x 9.5 = 228, the sum of the only row.
    billa->RowCDS.AppendRecord({"1", "B-5", "1", "Сирене", "кг", 2.0, 24.0, 12.0, 9.5, 228.0});
    billa->BillaName.SetCaption("Билла България ЕООД");
    // The total is a caption set by the caller. It is printed as given, 273.60, although the row
    // sum is 228.
    billa->Obshto.SetCaption("273.60");
    ASSERT_TRUE(billa->PreviewDocument());
    // preview_ now holds the Billa pages, because PreviewDocument was called on the second form.
    pdf = PdfPages(*preview_, "billa_invoice");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_NE(pdf[0].find("Билла България ЕООД"), std::string::npos);
    EXPECT_NE(pdf[0].find("ОБЩА СТОЙНОСТ:"), std::string::npos);
    EXPECT_NE(pdf[0].find("273.60"), std::string::npos);
    EXPECT_EQ(preview_->FindItems(0, "PelvaLogo")[0]->Background, ui::clBlack);
    KeepPng(*preview_, "TFmPrnFaktBilla");
}

TEST_P(RetailChains, AmountInWordsIsEmptyForAZeroTotal) {
    report::QRLabel words(nullptr, "Slovom", nullptr);
    // Starts with an old text, so the empty caption below shows that zero clears the label and
    // does not merely skip it.
    words.SetCaption("остатък");
    SetAmountInWords(words, 0);
    EXPECT_EQ(words.Caption(), "");
    SetAmountInWords(words, 1250.5);
    // rfind with position 0 tests for a prefix: the caption must begin with this text.
    EXPECT_EQ(words.Caption().rfind("СЛОВОМ: ", 0), 0u);
    EXPECT_NE(words.Caption().find("двеста и петдесет"), std::string::npos);
    // With false the leading word is left out, but the amount itself must still be written.
    SetAmountInWords(words, 12, false);
    EXPECT_EQ(words.Caption().find("СЛОВОМ"), std::string::npos);
    EXPECT_FALSE(words.Caption().empty());
}

PELVA_BOTH_MODES(RetailChains);

} // namespace retail_chain_layouts_test
} // namespace printing
