// The service line dialog on both roads: amounts from quantity, price, discount and VAT, an
// amount typed with VAT, the account levels of the posting variants, the list price in another
// currency, and the refusals of an unknown service, an unreadable number and a missing account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "documents/TFmCust_M.h"
#include "documents/TFmUslug.h"
#include "documents/tests/LineDialogModes.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"
#include "testing/PickLists.h"

namespace documents {
namespace service_line_test {

class ServiceLine : public line_dialog_test::LineDialogModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "";
        s.Nastr_1_703_789_721 = false;
        s.Posting = {};
        Exec("INSERT INTO DBKart.Usl (Id, Text_Text, Kol, FirstMr, prDDS, Smetka_pr, MSmetka_pr,"
             " Vari_pr) VALUES ('7', 'Монтаж', 1, 'ч', 20, '703', '411', 'X1'),"
             " ('8', 'Абонамент', 0, '', 20, '703', '411', 'X1'),"
             " ('9', 'Без сметка', 0, '', 20, '', '', '');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('ч', 'час', 'ч.');"
             "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES"
             " ('0', 'Облагаеми', 20), ('13', 'Освободени', 0);");
        ResolveSchemesToPath(false);
        Services().AskPostingMethod = [this](bool, std::string& res) {
            ++asked_;
            res.clear();
        };
        OpenDocument();
        doc_->edID.SetText("0");
        ASSERT_TRUE(doc_->TempCDS);
    }
    ServiceLineRequest Request(bool vat = true) {
        ServiceLineRequest r;
        r.Currency = "";
        r.Vat = vat;
        r.Sign = 23;
        r.Date = core::EncodeDate(2012, 3, 14);
        r.Lines = doc_->TempCDS.get();
        r.Customer = "15";
        r.Owner = doc_.get();
        return r;
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    double Num(const char* f) { return doc_->TempCDS->FieldByName(f).AsFloat(); }
    std::string Text(const char* f) { return doc_->TempCDS->FieldByName(f).AsString(); }
};

TEST_P(ServiceLine, QuantityPriceDiscountAndVat) {
    for (const bool vat : {true, false}) {
        driver_.OnModal("FmUslug", [this](ui::Form& form) {
            auto& d = dynamic_cast<TFmUslug&>(form);
            driver_.SetText(d.edUsl, "7");
            driver_.Focus(d.mSum); // the service takes the focus to the quantity
            EXPECT_TRUE(d.KolP.Visible());
            EXPECT_TRUE(d.mKol.Focused());
            driver_.SetText(d.mKol, "2");
            driver_.Focus(d.mPriceCH);
            driver_.SetText(d.mPriceCH, "50");
            driver_.Focus(d.PrcEdit);
            driver_.SetText(d.PrcEdit, "10");
            driver_.Focus(d.DanOsn);
            EXPECT_EQ(d.mSum.Text(), "90.00");
            driver_.Click(d.OkBtn);
        });
        doc_->TempCDS->First();
        while (!doc_->TempCDS->Eof())
            doc_->TempCDS->Delete();
        ASSERT_TRUE(EditServiceLine(Request(vat))) << vat;
        ASSERT_EQ(doc_->LineCount(), 1);
        EXPECT_DOUBLE_EQ(Num("OtsStoinost"), 10);
        EXPECT_DOUBLE_EQ(Num("Suma"), 90);
        EXPECT_DOUBLE_EQ(Num("EdCena"), 50);
        EXPECT_DOUBLE_EQ(Num("Kol1"), 2);
        EXPECT_DOUBLE_EQ(Num("DanOsnova"), 90);
        EXPECT_DOUBLE_EQ(Num("DDS"), vat ? 18 : 0);
        EXPECT_DOUBLE_EQ(Num("SumaDDS"), vat ? 108 : 90);
        EXPECT_EQ(Text("OtsSumPrc"), "10");
        EXPECT_EQ(Text("Wath"), "300");
        EXPECT_EQ(Text("Sign"), "23");
        EXPECT_EQ(Text("Mat_Usl"), "7");
        EXPECT_EQ(Text("Text"), "Монтаж");
        EXPECT_EQ(Text("mrka1"), "ч");
        EXPECT_EQ(Text("Mrka1T"), "ч.");
        EXPECT_EQ(Text("Smetka"), "703");
        EXPECT_EQ(Text("An1"), "7");
        EXPECT_EQ(Text("MSmetka"), "411");
        EXPECT_EQ(Text("DDSOsnovanie"), "0");
        EXPECT_EQ(Text("ConsiFL"), "False");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    EXPECT_EQ(schemes_, (std::vector<std::string>{"X1", "X1"}));
}

TEST_P(ServiceLine, AmountsAboveAThousandReadBack) {
    auto d = ui::MakeForm<TFmUslug>();
    d->KK = 20;
    d->EC = 500;
    d->DDSPrc.SetText("20");
    d->DDSPrcExit();
    const double sum = core::ParseAmount(d->mSum.Text());
    EXPECT_DOUBLE_EQ(sum, 10000) << d->mSum.Text();
    EXPECT_DOUBLE_EQ(core::ParseAmount(d->DDS.Text()), 2000) << d->DDS.Text();
    EXPECT_DOUBLE_EQ(core::ParseAmount(d->ObSum.Text()), 12000) << d->ObSum.Text();
}

TEST_P(ServiceLine, AmountTypedWithVatIsReducedOnce) {
    common::CurrentSession().Nastr_1_703_789_721 = true;
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        driver_.SetText(d.edUsl, "8");
        driver_.Focus(d.mSum);
        EXPECT_FALSE(d.KolP.Visible());
        driver_.SetText(d.mSum, "120");
        driver_.Focus(d.DanOsn);
        EXPECT_EQ(d.mSum.Text(), "100.00");
        EXPECT_EQ(d.DDS.Text(), "20.00");
        EXPECT_EQ(d.ObSum.Text(), "120.00");
        driver_.Focus(d.mSum);
        driver_.Focus(d.DanOsn);
        EXPECT_EQ(d.mSum.Text(), "100.00");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditServiceLine(Request()));
    EXPECT_DOUBLE_EQ(Num("Suma"), 100);
    EXPECT_DOUBLE_EQ(Num("EdCena"), 100);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 0);
    EXPECT_EQ(Text("mrka1"), "");
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 120);
}

TEST_P(ServiceLine, LevelsFromThePostingVariant) {
    common::CurrentSession().CurrentBranch = 3;
    const struct {
        const char* Variant;
        const char* An1;
        const char* An2;
        const char* An3;
    } cases[] = {{"_10U", "15", "7", "3"}, {"A_10U", "15", "7", "3"}, {"10U", "15", "7", "3"},
                 {"1C", "7", "12", ""},    {"X1", "7", "", ""},       {"", "7", "", ""}};
    for (const auto& c : cases) {
        auto d = ui::MakeForm<TFmUslug>();
        d->UslCust = "15";
        d->NContract = "12";
        d->edUsl.SetText("7");
        d->SetVariant(c.Variant);
        auto& p = common::CurrentPostingContext();
        p.An4 = p.An5 = "old";
        d->SetServicePostingPath(true);
        EXPECT_EQ(p.An1, c.An1) << c.Variant;
        EXPECT_EQ(p.An2, c.An2) << c.Variant;
        EXPECT_EQ(p.An3, c.An3) << c.Variant;
        EXPECT_EQ(p.An4 + p.An5, "") << c.Variant;
    }
    EXPECT_TRUE(schemes_.empty());
    EXPECT_EQ(asked_, 0);
}

TEST_P(ServiceLine, ListPriceInTheListCurrency) {
    Exec("INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Евро', 'EUR'),"
         " ('2', 'Долари', 'USD');"
         "INSERT INTO DBKart.Prices_USL (IdUsl, Id, Price) VALUES ('7', '1', 25), ('7', '2', 25);"
         "INSERT INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES"
         " ('EUR', '2012-03-14', 1.95583), ('USD', '2012-03-14', 0);");
    const struct {
        const char* List;
        const char* Price;
    } cases[] = {{"1", "48.90"}, {"2", "25.00"}, {"3", ""}};
    for (const auto& c : cases) {
        std::string shown = "-";
        driver_.OnModal("FmUslug", [&](ui::Form& form) {
            auto& d = dynamic_cast<TFmUslug&>(form);
            driver_.SetText(d.edUsl, "7");
            driver_.Focus(d.mSum);
            shown = d.mPriceCH.Text();
            driver_.PressKey(d, ui::VK_ESCAPE);
        });
        auto r = Request();
        r.PriceList = c.List;
        EXPECT_FALSE(EditServiceLine(r));
        EXPECT_EQ(shown, c.Price) << c.List;
    }
    EXPECT_EQ(doc_->LineCount(), 0);
}

TEST_P(ServiceLine, UnknownServiceWritesNothing) {
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        driver_.SetText(d.edUsl, "999");
        Ok();
        driver_.Focus(d.mSum);
        EXPECT_EQ(driver_.LastMessage(), "Няма такава услуга в картотеката!");
        EXPECT_EQ(d.edUsl.Text(), "");
        EXPECT_TRUE(d.edUsl.Focused());
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditServiceLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The column picked by its name from the seeded list gives the line its code and rate.
TEST_P(ServiceLine, SeededColumnPickedByNameGivesItsRate) {
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        driver_.SetText(d.edUsl, "8");
        driver_.Focus(d.mSum);
        driver_.SetText(d.mSum, "100");
        driver_.Focus(d.DOS);
        std::vector<std::string> offered;
        testkit::AnswerPickList(driver_, "text_text", offered,
                                data::Value("Облагаеми доставки със ставка 9%"));
        driver_.DblClick(d.DOS);
        EXPECT_EQ(d.DOS.Text(), "4");
        EXPECT_EQ(core::ParseAmount(d.DDSPrc.Text()), 9);
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditServiceLine(Request()));
    EXPECT_EQ(Text("DDSOsnovanie"), "4");
    EXPECT_DOUBLE_EQ(Num("DDS"), 9);
}

TEST_P(ServiceLine, UnknownVatColumnIsRefused) {
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        driver_.SetText(d.edUsl, "8");
        driver_.Focus(d.mSum);
        driver_.SetText(d.mSum, "10");
        driver_.Focus(d.DOS);
        driver_.SetText(d.DOS, "99");
        Ok();
        driver_.Focus(d.DDSPrc);
        EXPECT_EQ(driver_.LastMessage(),
                  "Няма такова основание в картотеката: попълнете полето \"Колона в дневника\"!");
        EXPECT_TRUE(d.DOS.Focused());
        Ok();
        d.OkBtn.Click();
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditServiceLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The dialog opens without a word even when its default column is not in the catalogue; an
// empty column is asked for by the field's name, when it is left and at OK.
TEST_P(ServiceLine, OpeningSaysNothingAndAnEmptyColumnIsNamed) {
    Exec("DELETE FROM DBKart.DDSOsnovanie WHERE Id = '0'");
    const std::string named = "Попълнете полето \"Колона в дневника\"!";
    driver_.OnModal("FmUslug", [this, named](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        EXPECT_TRUE(driver_.Messages().empty());
        driver_.SetText(d.edUsl, "8");
        driver_.Focus(d.mSum);
        driver_.SetText(d.mSum, "10");
        driver_.Focus(d.DOS);
        driver_.SetText(d.DOS, "");
        Ok();
        driver_.Focus(d.DDSPrc);
        EXPECT_EQ(driver_.LastMessage(), named);
        EXPECT_TRUE(d.DOS.Focused());
        Ok();
        d.OkBtn.Click();
        EXPECT_EQ(driver_.LastMessage(), named);
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditServiceLine(Request()));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ServiceLine, UnreadableQuantityKeepsTheDialogOpen) {
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        driver_.SetText(d.edUsl, "7");
        driver_.Focus(d.mSum);
        driver_.SetText(d.mKol, "abc");
        driver_.Focus(d.mPriceCH);
        EXPECT_EQ(d.mKol.Text(), "abc"); // left as typed
        driver_.SetText(d.mPriceCH, "50");
        driver_.Focus(d.PrcEdit);
        Ok();
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_TRUE(d.mKol.Focused());
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        // The button itself refuses as well when it is pressed without entering it.
        Ok();
        d.OkBtn.Click();
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditServiceLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ServiceLine, CancelledAccountQuestionEmptiesTheService) {
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        driver_.SetText(d.edUsl, "9");
        Ok();
        driver_.Focus(d.mSum);
        EXPECT_EQ(driver_.LastMessage(), "Не е зададено счетоводно направление!");
        EXPECT_EQ(d.edUsl.Text(), "");
        EXPECT_TRUE(d.edUsl.Focused());
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditServiceLine(Request()));
    EXPECT_EQ(asked_, 2); // the variant's question and the one after the message
    EXPECT_EQ(doc_->LineCount(), 0);
}

TEST_P(ServiceLine, CorrectionKeepsTheStoredPath) {
    auto& t = *doc_->TempCDS;
    t.Append();
    t.FieldByName("Sign").SetAsInteger(23);
    t.FieldByName("Wath").SetAsInteger(300);
    t.FieldByName("Mat_Usl").SetAsString("8");
    t.FieldByName("Text").SetAsString("Абонамент");
    t.FieldByName("EdCena").SetAsFloat(40);
    t.FieldByName("Suma").SetAsFloat(40);
    t.FieldByName("DanOsnova").SetAsFloat(40);
    t.FieldByName("DDSPrc").SetAsFloat(20);
    t.FieldByName("DDSOsnovanie").SetAsString("0");
    t.FieldByName("Smetka").SetAsString("704");
    t.FieldByName("An1").SetAsString("A");
    t.FieldByName("MSmetka").SetAsString("412");
    t.Post();
    driver_.OnModal("FmUslug", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmUslug&>(form);
        EXPECT_EQ(d.mSum.Text(), "40.00");
        EXPECT_EQ(d.ObSum.Text(), "48.00");
        driver_.Focus(d.mSum);
        driver_.SetText(d.mSum, "50");
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Append = false;
    ASSERT_TRUE(EditServiceLine(r));
    ASSERT_EQ(doc_->LineCount(), 1);
    EXPECT_DOUBLE_EQ(Num("Suma"), 50);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 60);
    EXPECT_EQ(Text("Smetka"), "704");
    EXPECT_EQ(Text("An1"), "A");
    EXPECT_EQ(Text("MSmetka"), "412");
    EXPECT_TRUE(schemes_.empty());
}

TEST_P(ServiceLine, ProtocolModeSpreadsOnlyTheFirstLine) {
    auto& t = *doc_->TempCDS;
    auto seen = [&](bool append) {
        bool spread = false, column = true;
        driver_.OnModal("FmUslug", [&](ui::Form& form) {
            auto& d = dynamic_cast<TFmUslug&>(form);
            spread = d.SpredValue.Visible();
            column = d.DOS.Visible();
            driver_.PressKey(d, ui::VK_ESCAPE);
        });
        auto r = Request();
        r.Protocol = true;
        r.Append = append;
        EXPECT_FALSE(EditServiceLine(r));
        EXPECT_FALSE(column);
        return spread;
    };
    EXPECT_TRUE(seen(true)); // the first line of an empty dataset
    for (const char* code : {"8", "8"}) {
        t.Append();
        t.FieldByName("Mat_Usl").SetAsString(code);
        t.FieldByName("DDSOsnovanie").SetAsString("0");
        t.Post();
    }
    EXPECT_FALSE(seen(true));
    t.First();
    EXPECT_TRUE(seen(false));
    t.Last();
    EXPECT_FALSE(seen(false));
}

TEST_P(ServiceLine, GroundTextOnlyForTaxedColumns) {
    Exec("INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES ('5', 'Нулева', "
         "0);");
    const struct {
        const char* Column;
        bool Ground;
        const char* Percent;
    } cases[] = {{"0", false, "20"}, {"13", false, "0"}, {"5", true, "0"}};
    for (const auto& c : cases) {
        auto d = ui::MakeForm<TFmUslug>();
        d->DOS.SetText(c.Column);
        d->DOSExit();
        EXPECT_EQ(d->DDSFull.Visible(), c.Ground) << c.Column;
        EXPECT_EQ(d->FullCap.Visible(), c.Ground) << c.Column;
        EXPECT_EQ(d->DDSPrc.Text(), c.Percent) << c.Column;
    }
}

TEST_P(ServiceLine, CreditNotePicksFromTheCreditedInvoice) {
    common::WorkSession().Db().ExecuteScript(
        "DROP TABLE IF EXISTS temp.FAkt_Nal;"
        "CREATE TABLE temp.FAkt_Nal (Smetka TEXT, Shiff TEXT, Name TEXT, Kol REAL, Stojn REAL);"
        "INSERT INTO temp.FAkt_Nal VALUES ('304', '100', 'Болт', 6, 12),"
        " ('703', '8', 'Абонамент', 1, 30)");
    doc_->KreditnoIzv = true;
    const struct {
        const char* Code;
        const char* Account;
        const char* Taken;
    } cases[] = {{"8", "703", "8"}, {"100", "304", ""}};
    for (const auto& c : cases) {
        std::string taken = "-";
        driver_.OnModal("FmUslug", [&](ui::Form& form) {
            auto& d = dynamic_cast<TFmUslug&>(form);
            driver_.OnModal("FormHelp", [&](ui::Form& f) {
                auto& w = dynamic_cast<common::TFormHelp&>(f);
                ASSERT_TRUE(w.CDSHelp.Locate("Shiff;Smetka",
                                             {data::Value(c.Code), data::Value(c.Account)}));
                driver_.Click(w.OkBtn);
            });
            if (std::string(c.Taken).empty())
                Ok();
            driver_.PressKey(d, ui::VK_F9);
            taken = d.edUsl.Text();
            driver_.PressKey(d, ui::VK_ESCAPE);
        });
        EXPECT_FALSE(EditServiceLine(Request()));
        EXPECT_EQ(taken, c.Taken) << c.Code;
        if (std::string(c.Taken).empty()) {
            EXPECT_EQ(driver_.LastMessage(), "Посоченият код не е услуга !!!!");
        }
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ServiceLine);

} // namespace service_line_test
} // namespace documents
