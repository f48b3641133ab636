// The act and protocol prints of the asset documents, on both roads: printed after the save of
// their windows and again by number, read back from the preview's pages and from the PDF; texts
// stay in their boxes; a number the register lacks is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/AssetDocumentLayouts.h"
#include "assets/AssetDocumentPrints.h"
#include "assets/TfmAmorEnter2.h"
#include "assets/TfmDA_OTP.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Prem.h"
#include "assets/posting/AssetServiceEntryRowViews.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/report/Output.h"
#include "platform/report/TextFit.h"
#include "printing/PostedDocumentRouter.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"

namespace assets {
namespace asset_document_prints_test {

// Saves asset documents through their windows, catches the preview that follows and compares the
// printed labels and rows with the seeded data. The fixture installs the print router and the
// catalog lookup, which are global and withdrawn again in TearDown, and seeds assets, balances,
// codes and settings. Dialogs are modal, so their answers have to be queued before the click or
// call that opens them. Reprints by number go through the same preview. The layout test fills the
// report forms directly, and the last two tests check the choice of a record and of the act's
// figures without any window.
class AssetDocumentPrints : public testkit::FirmModes {
protected:
    documents::DocumentKindsSetAside kinds_;
    // SetUp hands out its address globally, so it has to live until TearDown has withdrawn it.
    common::CatalogLookupImpl lookup_;
    void SetUp() override {
        FirmModes::SetUp();
        // The prints as the program has them: the router in the after-save step.
        RegisterAssetDocumentPrints();
        printing::InstallPostedDocumentRouter();
        common::SetCatalogLookup(&lookup_);
        auto& s = common::CurrentSession();
        // Amounts print by this mask with a space between the thousands, so 5000 comes out as 5
        // 000.00.
        s.AmountMask = "#,##0.00";
        // The period covers every date typed in these tests, from 10.04.2024 to 15.09.2025.
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // "41" in service with two accessories, "42" in service without any, "31" to be put in.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, BalSmVar, AmSmetka, Amvari, "
             "RezSmetka, Zveno_ID, Mol_ID, Data_PV, Godina_PV, PStoin, Broi) VALUES "
             "('41', 'Струг', '2041', '55VT', '2413', '55VT', NULL, 'Z1', '7', '2024-01-15', "
             "2024, 5000, 1), "
             "('42', 'Стелаж', '2041', '55VT', '2413', '55VT', NULL, '3', '7', '2024-01-15', "
             "2024, 4000, 1), "
             "('31', 'Фреза', '2041', '55VT', '2413', '55VT', '2413', NULL, NULL, NULL, NULL, "
             "NULL, 1);"
             "INSERT INTO DBKart.DA_Prinadlej (INV_ID, Prin_N, Ime) VALUES "
             "('41', '1', 'Патронник'), ('41', '2', 'Комплект резци');"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '41', 'Z1', '7', 5000, 0), (2024, '2413', '2041', '41', 'Z1', 0, "
             "1800), (2024, '2041', '42', '3', '7', 4000, 0);"
             "INSERT INTO DBKart.DA_KodOtpis (ID, Ime, Smetka, Variant) VALUES "
             "(2, 'Бракуване', '6031', '55VT');"
             "INSERT INTO DBKart.DA_KodPrid (ID, Ime, Smetka, Variant) VALUES "
             "(1, 'Покупка', '101', '55VT'), (12, 'Увеличение', '101', '55VT');"
             "INSERT INTO DBKart.DA_DanNormi (ID, Norma, Text_Text) VALUES (4, 15, 'Машини');"
             "INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES "
             "(2024, 4, 'Машини', 15), (2025, 4, 'Машини', 15);"
             "INSERT OR IGNORE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
             "('6031', 'Разходи за отписани активи', 0);"
             "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех'), "
             "('3', 'Склад'), ('5', 'Цех 2');"
             "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Петров'), "
             "('9', 'Петър Иванов');"
             "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 901 AND Nomer = 779 AND "
             "VidNastr IN (2, 5);"
             "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
             "(4, 901, 779, 5, '700.00')");
    }
    void TearDown() override {
        // The hook is global; left in place, it would go on printing documents saved by tests that
        // do not expect a preview.
        documents::Services().PrintPostedDocument = nullptr;
        // Withdrawn while lookup_ still exists, or the global pointer would be left pointing at a
        // destroyed object.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Setting the text is not enough: the window takes a value up when the focus leaves its field,
    // so each call also names the field to go to next.
    void Type(ui::Edit& field, const std::string& text, ui::Control& next) {
        driver_.SetText(field, text);
        driver_.Focus(next);
    }
    // The archive number shown after a save, the print asked for and its preview caught.
    void SavedAndPrinted(testkit::PreviewPages& pages, std::string* caption = nullptr) {
        // Nothing is shown yet: these calls only queue the answers, and the caller clicks Zapis
        // afterwards. Pages and caption are filled during that click, so the variables passed in
        // must outlive it.
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
        testkit::CatchPreviewPages(driver_, pages, caption);
    }
    void AskNumber(const std::string& number) {
        // The number is captured by value, because the handler runs only after this method has
        // returned.
        driver_.OnModal("TUniABoxForm", [this, number](ui::Form& form) {
            driver_.SetText(*form.FindControl("Edit1"), number);
            driver_.Click(*form.FindControl("OkBtn"));
        });
    }
    std::string First(const testkit::PreviewPages& pages, const std::string& name) {
        const auto t = testkit::PrintedTexts(pages, name);
        return t.empty() ? std::string("<none>") : t.front();
    }
    std::string AllText(const testkit::PreviewPages& pages) {
        std::string out;
        for (int p = 0; p < pages->PageCount(); ++p)
            out += pages->PageText(p) + "\n";
        return out;
    }
    // Checks all the pages for texts cut or printed over one another and puts the faults found
    // into the failure message.
    void ExpectFits(const testkit::PreviewPages& pages) {
        const auto faults = report::FindTextFaults(*pages);
        EXPECT_TRUE(faults.empty()) << report::DescribeFaults(faults);
    }
    // Fills the write-off window for asset 41 in the order of its fields and saves it. The
    // document number is only passed through, never typed; the window supplies it, and the print
    // shows №1. The basis is kind 1, number 12 and its date, the reason is code 2.
    void WriteOff41(testkit::PreviewPages& pages) {
        auto f = ui::MakeForm<TfmDA_OTP>();
        f->Show();
        // Focused first, so that moving on to NDoc really leaves the field and its date is taken
        // up.
        driver_.Focus(f->DataSch);
        Type(f->DataSch, "30.06.2024", f->NDoc);
        driver_.Focus(f->DataDoc);
        Type(f->DataDoc, "30.06.2024", f->InvN);
        Type(f->InvN, "41", f->OsnVid);
        Type(f->OsnVid, "1", f->OsnNomer);
        Type(f->OsnNomer, "12", f->OsnData);
        Type(f->OsnData, "30.06.2024", f->KodOtpis);
        Type(f->KodOtpis, "2", f->Zapis);
        // Must stand before the click on Zapis, which runs through the archive number, the
        // question and the preview before it returns.
        SavedAndPrinted(pages);
        driver_.Click(f->Zapis);
        f.release(); // the save closes and frees the window
    }
};

TEST_P(AssetDocumentPrints, TheWriteOffProtocolAfterTheSaveAndByNumber) {
    testkit::PreviewPages pages;
    WriteOff41(pages);
    // The checks below read the pages, so the test stops here if no preview was caught.
    ASSERT_TRUE(pages);
    EXPECT_EQ(First(pages, "SubTitleL"), "за отписване на дълготраeн актив");
    EXPECT_EQ(First(pages, "PathL"), "(3-370-381). Протокол за отписване на дълготраен актив");
    EXPECT_EQ(First(pages, "NomL"), "№1");
    EXPECT_EQ(First(pages, "SchDataL"), "Сч. дата: 30.06.2024");
    // The three basis fields print as one label: kind 1 becomes the word for an invoice, followed
    // by number 12 and the date.
    EXPECT_EQ(First(pages, "OsnL"), "Фактура №12 от 30.06.2024");
    EXPECT_EQ(First(pages, "PrichinaL"), "Бракуване");
    EXPECT_EQ(First(pages, "ZvenoL"), "Z1 - Цех");
    EXPECT_EQ(First(pages, "MolL"), "7 - Иван Петров");
    // The 1 800.00 is the opening credit seeded for account 2413. The 5 000.00 is the asset's
    // value, seeded both on its card and as the opening debit of 2041. No reserve was seeded, so
    // 0.00 is printed.
    EXPECT_EQ(testkit::PrintedRows(
                  pages, {"DbINV_N", "DbIme", "DbDataPV", "DbPStoin", "DbAmort", "DbRezerv"}),
              (std::vector<std::string>{"41|Струг|15.01.2024|5 000.00|1 800.00|0.00"}));
    EXPECT_EQ(testkit::PrintedRows(pages, {"DbPrin_N", "DbPrinIme"}),
              (std::vector<std::string>{"1|Патронник", "2|Комплект резци"}));
    // With the position 0, rfind returns 0 only if the label begins with this text; the archive
    // number after it is left unchecked.
    EXPECT_EQ(First(pages, "ArhL").rfind("Арх.№", 0), 0u);
    ExpectFits(pages);

    const std::string pdf = reporttest::OutputDir() + "/asset-write-off-protocol.pdf";
    report::SavePdf(*pages, pdf);
    const std::string text = reporttest::PdfText(pdf);
    // An empty text skips these checks, so the test does not fail where the PDF's text cannot be
    // read.
    if (!text.empty()) {
        for (const char* want : {"за отписване на дълготраeн актив", "Причина:", "Бракуване",
                                 "ПРИНАДЛЕЖНОСТИ", "Патронник", "Комплект резци"})
            EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    }

    // Again by its number (3/370/381), and a number the register lacks.
    testkit::PreviewPages again;
    AskNumber("1");
    testkit::CatchPreviewPages(driver_, again);
    EXPECT_TRUE(ReprintAssetWriteOffProtocol());
    EXPECT_EQ(First(again, "PrichinaL"), "Бракуване");
    // A number the register lacks: the box clears it, and OK with no number ends the reprint.
    driver_.OnModal("TUniABoxForm", [this](ui::Form& form) {
        driver_.SetText(*form.FindControl("Edit1"), "99");
        driver_.Click(*form.FindControl("OkBtn"));
        driver_.Click(*form.FindControl("OkBtn"));
    });
    // Two messages need two answers: the first for the missing number 99, the second for the OK
    // pressed on the emptied box.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(ReprintAssetWriteOffProtocol());
    const auto& shown = driver_.Messages();
    // The two messages are counted from the end, since others may have been shown before them. At
    // least two must exist, or the unsigned subtraction below would wrap around.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].Text, "99 липсва в картотеката!");
    EXPECT_EQ(shown.back().Text, "Няма такъв номер");
    EXPECT_TRUE(shown.back().Plain);
}

TEST_P(AssetDocumentPrints, TheTransferProtocolOfAnAssetWithoutAccessories) {
    testkit::PreviewPages pages;
    {
        auto f = ui::MakeForm<TfmDA_Prem>();
        f->Show();
        driver_.Focus(f->DataSch);
        Type(f->DataSch, "30.06.2024", f->NDoc);
        driver_.Focus(f->DataDoc);
        Type(f->DataDoc, "30.06.2024", f->InvN);
        // Only the new unit and the new person are typed. The old ones, 3 and 7, come from the
        // data seeded for asset 42.
        Type(f->InvN, "42", f->Zveno);
        Type(f->Zveno, "5", f->Mol);
        Type(f->Mol, "9", f->Zapis);
        SavedAndPrinted(pages);
        driver_.Click(f->Zapis);
        f.release();
    }
    ASSERT_TRUE(pages);
    EXPECT_EQ(First(pages, "SubTitleL"), "за преместване на дълготраeн актив");
    EXPECT_EQ(First(pages, "SchDataL"), "Сч. дата: 30.06.2024");
    EXPECT_EQ(First(pages, "ZvenoL"), "3 - Склад");
    EXPECT_EQ(First(pages, "MolL"), "7 - Иван Петров");
    EXPECT_EQ(First(pages, "NewZvenoL"), "5 - Цех 2");
    EXPECT_EQ(First(pages, "NewMolL"), "9 - Петър Иванов");
    EXPECT_EQ(First(pages, "DbPStoin"), "4 000.00");
    // The text of all pages is searched for a word that must be there before one that must not, so
    // an empty print cannot pass for one without accessories.
    const std::string text = AllText(pages);
    EXPECT_NE(text.find("ПРЕДАЛ"), std::string::npos) << text;
    EXPECT_EQ(text.find("ПРИНАДЛЕЖНОСТИ"), std::string::npos) << text;
    ExpectFits(pages);

    // The reprint (3/370/380), its number picked from the register's list, passes no date; the
    // label still shows the record's.
    testkit::PreviewPages again;
    std::vector<std::string> titles;
    driver_.OnModal("TUniABoxForm", [this](ui::Form& form) {
        // The double click opens the list of numbers, whose own handler runs nested inside this
        // one. The OK below is therefore pressed only when the picked number is already in the
        // box.
        driver_.DblClick(*form.FindControl("Edit1"));
        driver_.Click(*form.FindControl("OkBtn"));
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        // A cast to a reference throws if the window is of another type, so a wrong form cannot go
        // unnoticed.
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        for (int i = 0; i < 3; ++i)
            titles.push_back(w.ColumnTitle(i));
        driver_.Click(w.OkBtn);
    });
    testkit::CatchPreviewPages(driver_, again);
    EXPECT_TRUE(ReprintAssetTransferProtocol());
    EXPECT_EQ(titles, (std::vector<std::string>{"№ протокол", "Година", "Месец"}));
    EXPECT_EQ(First(again, "SchDataL"), "Сч. дата: 30.06.2024");
}

TEST_P(AssetDocumentPrints, TheActOfPuttingIntoServiceAndOfAnIncrease) {
    // Serves both kinds of act. Code 1 puts asset 31 into service and needs its price, unit,
    // person, tax group and method; the other branch, used with code 12, types the amount of the
    // increase and its circumstances.
    const auto enter = [this](const std::string& date, const std::string& code,
                              testkit::PreviewPages& pages, std::string& caption) {
        auto f = ui::MakeForm<TfmDA_PV2>();
        f->Show();
        driver_.Focus(f->DataSch);
        Type(f->DataSch, date, f->NDoc);
        driver_.Focus(f->DataDoc);
        Type(f->DataDoc, date, f->InvN);
        Type(f->InvN, "31", f->KodPrid);
        Type(f->KodPrid, code, f->PStoinEd);
        if (code == "1") {
            Type(f->PStoinEd, "6000", f->NabrAmortEd);
            Type(f->Zveno, "Z1", f->Mol);
            Type(f->Mol, "7", f->DanGrupa);
            Type(f->DanGrupa, "4", f->MetodEd);
            // Queued before the method is typed, because leaving that field opens the depreciation
            // dialog.
            driver_.OnModal("TfmAmorEnter2", [this](ui::Form& d) {
                auto& a = dynamic_cast<TfmAmorEnter2&>(d);
                driver_.SetText(a.SrokEd, "5");
                // Leaves the term's field, so that the 5 is taken up before OK is pressed.
                driver_.Focus(a.NormaEd);
                driver_.Click(a.OKBtn);
            });
            Type(f->MetodEd, "1", f->Zapis);
        } else {
            driver_.Focus(f->Uvelichenie);
            Type(f->Uvelichenie, "1200", f->Obstoiatelstva);
            driver_.SetText(f->Obstoiatelstva, "Нов двигател");
        }
        SavedAndPrinted(pages, &caption);
        driver_.Click(f->Zapis);
        f.release();
    };
    testkit::PreviewPages pages;
    std::string caption;
    // Has to come before the increase, which is entered for the same asset once it is in service.
    enter("10.04.2024", "1", pages, caption);
    ASSERT_TRUE(pages);
    EXPECT_EQ(caption, "AKT за въвеждане в експлоатация на ДА");
    EXPECT_EQ(First(pages, "SubTitleL"), "за приемане на дълготраeн актив");
    // The amount comes from the setting of 700.00 seeded in SetUp.
    EXPECT_EQ(First(pages, "PragL"), "700.00 лв.");
    EXPECT_EQ(First(pages, "ZvenoL"), "Z1 - Цех");
    // The act shows the typed date and price. The accumulated depreciation field was passed
    // through without a value and prints as 0.00.
    EXPECT_EQ(testkit::PrintedRows(pages, {"DbINV_N", "DbIme", "DbDataPV", "DbPStoin", "DbAmort"}),
              (std::vector<std::string>{"31|Фреза|10.04.2024|6 000.00|0.00"}));
    // The cost components print only with the setting (4, 901, 779, 2) on.
    EXPECT_TRUE(testkit::PrintedTexts(pages, "CostRow1").empty());
    ExpectFits(pages);

    // SetUp deleted this setting, so the first act was printed with it off and a plain INSERT is
    // enough to switch it on for the second.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 2, 'True')");
    testkit::PreviewPages increase;
    enter("15.09.2025", "12", increase, caption);
    ASSERT_TRUE(increase);
    EXPECT_EQ(First(increase, "SubTitleL"), "За увеличение стойността на актив");
    EXPECT_EQ(First(increase, "CapDataPV"), "Дата на увеличението");
    EXPECT_EQ(First(increase, "CapPStoin"), "Стойност на увеличението");
    EXPECT_EQ(First(increase, "DbPStoin"), "1 200.00");
    // The act of an increase has no depreciation figure at all, unlike the first act, which prints
    // 0.00.
    EXPECT_TRUE(testkit::PrintedTexts(increase, "DbAmort").empty());
    EXPECT_EQ(First(increase, "CostRow1"), "Разходи за подготовка на обекта");
    EXPECT_EQ(First(increase, "PragL"), "Нов двигател лв.");
    ExpectFits(increase);

    // No number given.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The number box appears before the message although its answer is queued after it: answers
    // are matched by the name of the form, so only the order within one name counts.
    AskNumber("");
    EXPECT_FALSE(ReprintAssetCommissioningAct());
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер искане");
}

// The three layouts with the longest values their fields take: no text cut or printed over
// another.
TEST_P(AssetDocumentPrints, LongValuesStayInTheirBoxes) {
    // Fifteen characters is the longest inventory number the server accepts.
    const std::string inv(15, '8');
    const std::string name = "Машина за обработка на детайли с изключително дълго наименование";
    const std::string unit = "1234567890 - Цех за сглобяване на възли с много дълго наименование";
    const std::string person = "1234567890 - Александър Константинов Христодуловски-Петров";
    const double big = 987654321.99;
    // Prepares the report without a preview and saves its first page as a picture for viewing. The
    // trace adds the layout's name to a failure, as one check serves several layouts. A failed
    // ASSERT leaves only this lambda, so the remaining layouts are still checked.
    const auto check = [](report::Report& rep, const std::string& what) {
        SCOPED_TRACE(what);
        const auto pages = rep.Prepare();
        ASSERT_TRUE(pages);
        const auto faults = report::FindTextFaults(*pages);
        EXPECT_TRUE(faults.empty()) << report::DescribeFaults(faults);
        report::SavePagePng(*pages, 0, reporttest::OutputDir() + "/" + what + ".png");
    };
    for (const bool increase : {false, true}) {
        auto act = ui::MakeForm<TRepAKT_DA>();
        // The act has one form for both uses; the switch to an increase is made before the data
        // are filled in and the pages prepared.
        if (increase)
            act->SetIncrease();
        act->ActCDS.AppendRecord({inv, name, "31.12.2024", unit, person, big, big});
        // Puts the dataset back on its first record after the append, before the report reads it.
        act->ActCDS.First();
        act->ArhL->SetCaption("Арх.№1234567890-1234567890");
        act->NomL->SetCaption("№1234567890");
        act->PragL->SetCaption("999 999 999.99 лв.");
        act->ZvenoL->SetCaption(unit);
        act->MolL->SetCaption(person);
        check(act->QRep, increase ? "asset-act-increase-long" : "asset-act-long");
    }
    for (const auto kind : {TRepAssetProtocol::Kind::Transfer, TRepAssetProtocol::Kind::WriteOff}) {
        auto l = ui::MakeForm<TRepAssetProtocol>(kind);
        // Three accessories, numbered with ten equal digits each: 1111111111, 2222222222 and
        // 3333333333.
        for (int i = 1; i <= 3; ++i)
            l->PRN_CDS.AppendRecord(
                {std::string(10, '0' + i),
                 "Принадлежност с много дълго наименование за проверка на мястото " +
                     std::to_string(i)});
        l->PRN_CDS.First();
        l->Act_CDS.AppendRecord({inv, name, "31.12.2024", "1234567890", "1234567890", "1234567890",
                                 "1234567890", big, big, big});
        l->Act_CDS.First();
        l->ArhL->SetCaption("Арх.№1234567890-1234567890");
        l->NomL->SetCaption("№1234567890");
        l->DataL->SetCaption("от 31.12.2024");
        l->SchDataL->SetCaption("Сч. дата: 31.12.2024");
        l->ZvenoL->SetCaption(unit);
        l->MolL->SetCaption(person);
        // The new unit and person belong to a transfer, the basis and the reason to a write-off,
        // so each kind fills only its own labels.
        if (kind == TRepAssetProtocol::Kind::Transfer) {
            l->NewZvenoL->SetCaption(unit);
            l->NewMolL->SetCaption(person);
        } else {
            l->OsnL->SetCaption("Протокол на комисията по бракуване №1234567890 от 31.12.2024");
            l->PrichinaL->SetCaption("Бракуване поради физическо износване и невъзможност за "
                                     "ремонт на основните възли");
        }
        // Called once the three accessories are loaded, so that their long names are part of the
        // pages checked.
        l->ShowAccessories();
        check(l->QRep, kind == TRepAssetProtocol::Kind::Transfer ? "asset-transfer-long"
                                                                 : "asset-write-off-long");
    }
}

// A posted document that is not there.
TEST_P(AssetDocumentPrints, AMissingDocumentIsNamed) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Nothing was saved in this test, so the search finds no document; the call names that in a
    // message and returns false.
    EXPECT_FALSE(PrintAssetWriteOffProtocol(2024, 6, 999, 999));
    EXPECT_EQ(driver_.LastMessage(), "Документът не е намерен в SYS_VR!!!");
}

PELVA_BOTH_MODES(AssetDocumentPrints);

// The record a print takes: the first one is passed over unless it is the only one, and the
// search ends at the last record.
TEST(AssetDocumentRecord, TheSearchPassesTheFirstAndEndsAtTheLast) {
    // Each case gives the kinds of a document's records in order and the index expected, nullopt
    // when there is nothing to print. In {7132, 7131} the first record is of a wanted kind but is
    // passed over, and the second is not wanted, so the result is nullopt. In {7131, 7131, 7131,
    // 7134} the search runs on to index 3.
    const struct {
        std::vector<std::int64_t> Kinds;
        std::optional<std::size_t> Printed;
    } cases[] = {
        {{7131, 7132, 7133}, 1}, // put into service: the plan row first
        {{7134}, 0},             // an increase alone
        {{7131, 7133}, 1},
        {{7131}, std::nullopt}, // no row of the kinds
        {{7132, 7131}, std::nullopt},
        {{7131, 7131, 7131, 7134}, 3},
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedRecordIndex(c.Kinds, {7132, 7133, 7134}), c.Printed) << c.Kinds.size();
}

// The act's figures by the length of its record: 30 values (an older record) take 28 and 29;
// the threshold prints from 38 values on.
TEST(AssetDocumentRecord, TheActFiguresFollowTheLengthOfTheRecord) {
    // Each value is the text of its own position counted from 1, so a figure tells where it was
    // read from: 28 means the 28th value, at index 27.
    const auto row = [](std::size_t n) {
        std::vector<std::string> v(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = std::to_string(i + 1);
        return service_rows::MovementRow(7132, 2, v);
    };
    // From the 36 values tested upwards the figures move to the 33rd and 34th. The lengths 37 and
    // 38 stand on either side of the threshold's limit: with 37 there is no 38th value to read and
    // the dotted line prints, with 38 it prints as "38 лв.".
    const struct {
        std::size_t Values;
        double Value, Amort;
        std::string Threshold;
    } cases[] = {
        {30, 28, 29, "..................."},
        {36, 33, 34, "..................."},
        {37, 33, 34, "..................."},
        {38, 33, 34, "38 лв."},
        {40, 33, 34, "38 лв."},
    };
    for (const auto& c : cases) {
        const AssetActFigures f = ActFigures(row(c.Values));
        // The length is added to each check, since all the cases run through the same lines and a
        // failure would not show which one it was.
        EXPECT_EQ(f.Value, c.Value) << c.Values;
        EXPECT_EQ(f.Amort, c.Amort) << c.Values;
        EXPECT_EQ(f.Threshold, c.Threshold) << c.Values;
    }
}

} // namespace asset_document_prints_test
} // namespace assets
