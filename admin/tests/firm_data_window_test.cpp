// The firm's data window on both roads: the stored rows shown, edited and written back (names
// the window does not show kept), the identification number required, the save refused by the
// server to a user without the feature's right and for values it cannot keep, and the firm's
// data that every print reads from the session right after the save.
#include <gtest/gtest.h>

#include <string>

#include "admin/TFormFirma.h"
#include "common/ClientSession.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/report/LayoutSession.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "vat/IntrastatAgencyContacts.h"

namespace admin {
namespace firm_data_window_test {

class FirmDataWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // A user who may open every feature but the firm's data.
        server.AddUser(12, "Иван Петров", "x1234");
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 4 AND "
                        "Spotr_L2 = 802 AND Spotr_L3 = 803;"
                        "UPDATE DBPelva.Firma SET ST_Value = 'Стара фирма ООД' WHERE ST_Name = "
                        "'F_Text'; UPDATE DBPelva.Firma SET ST_Value = '121212121' WHERE "
                        "ST_Name = 'F_BULSTAT'; UPDATE DBPelva.Firma SET ST_Value = 'пазен' "
                        "WHERE ST_Name = 'F_EVRO'; UPDATE DBPelva.Firma SET ST_Value = "
                        "'ДИРЕКТОР' WHERE ST_Name = 'FBoss_prof';");
    }
    std::string Stored(const std::string& name) {
        return Value("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = ?", {name}).AsString();
    }
    // The window opened as the dispatcher opens it; the modal run is answered by `act`, the
    // message boxes it opens with OK.
    int Open(const std::function<void(TFormFirma&)>& act, int messages = 0) {
        driver_.OnModal("FormFirma", [act](ui::Form& f) { act(static_cast<TFormFirma&>(f)); });
        for (int i = 0; i < messages; ++i)
            driver_.OnModal("*", driver_.PressButton("OK"));
        return ui::MakeForm<TFormFirma>()->ShowModal();
    }
};

TEST_P(FirmDataWindow, StoredRowsAreEditedAndWrittenBack) {
    const int result = Open(
        [this](TFormFirma& f) {
            EXPECT_EQ(f.F_Text.Text(), "Стара фирма ООД");
            EXPECT_EQ(f.F_BULSTAT.Text(), "121212121");
            EXPECT_EQ(f.FBoss_prof.Text(), "ДИРЕКТОР");
            EXPECT_EQ(f.ActiveControl(), &f.F_Text);
            driver_.SetText(f.F_Text, "Нова фирма 'Кавичка' ЕООД");
            driver_.SetText(f.City, "Пловдив");
            driver_.SetText(f.FAddr_text, "ул. Главна 1");
            driver_.SetText(f.F_DN, "BG121212121");
            driver_.Select(f.FBoss_prof, 0);
            driver_.SetText(f.FDDSPoslReg, "01.02.2019");
            driver_.Click(f.OkBtn);
        },
        1);
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(Stored("F_Text"), "Нова фирма 'Кавичка' ЕООД");
    EXPECT_EQ(Stored("City"), "Пловдив");
    EXPECT_EQ(Stored("F_DN"), "BG121212121");
    EXPECT_EQ(Stored("FBoss_prof"), "УПРАВИТЕЛ");
    EXPECT_EQ(Stored("FDDSPoslReg"), "01.02.2019");
    EXPECT_EQ(Stored("F_EVRO"), "пазен"); // not shown, written back as it was
    EXPECT_EQ(Value("SELECT count(*) FROM DBPelva.Firma").AsInteger(), 41);
    // The other windows and the prints have the new data at once.
    const common::ClientSession& s = common::CurrentSession();
    EXPECT_EQ(s.FirmText("f_text"), "Нова фирма 'Кавичка' ЕООД");
    EXPECT_EQ(s.FirmText("f_dn"), "BG121212121");
    EXPECT_EQ(s.FirmText("faddr_text"), "ул. Главна 1");
    EXPECT_EQ(report::LayoutSession().FirmName, "Нова фирма 'Кавичка' ЕООД");
}

// The revenue agency's lines of the Intrastat sheets are shown, and written with the firm's data.
TEST_P(FirmDataWindow, AgencyLinesOfTheIntrastatSheetsAreKeptAsSettings) {
    vat::WriteIntrastatAgencyContacts({"София, ул. Стара 1", "02 111", "", ""});
    const int result = Open(
        [this](TFormFirma& f) {
            EXPECT_EQ(f.NapAddr.Text(), "София, ул. Стара 1");
            EXPECT_EQ(f.NapTel.Text(), "02 111");
            EXPECT_EQ(f.NapFax.Text(), "");
            driver_.SetText(f.NapAddr, "София 1000, бул. Дондуков 52 ");
            driver_.SetText(f.NapEmail, "intrastat@nra.bg");
            driver_.SetText(f.NapTel, "");
            driver_.Click(f.OkBtn);
        },
        1);
    EXPECT_EQ(result, ui::mrOk);
    const vat::IntrastatAgencyContacts nap = vat::ReadIntrastatAgencyContacts();
    EXPECT_EQ(nap.Address, "София 1000, бул. Дондуков 52");
    EXPECT_EQ(nap.Phones, "");
    EXPECT_EQ(nap.Email, "intrastat@nra.bg");
    // A save the server refuses writes none of them.
    Relogin({12, "x1234"});
    Open([&](TFormFirma& f) {
        driver_.SetText(f.NapAddr, "Друг адрес");
        driver_.Click(f.OkBtn);
        driver_.Click(f.QuitBtn);
    });
    EXPECT_EQ(vat::ReadIntrastatAgencyContacts().Address, "София 1000, бул. Дондуков 52");
}

TEST_P(FirmDataWindow, FieldsThatCannotBeStoredKeepTheWindowOpen) {
    struct {
        const char* Bulstat;
        const char* Date;
        const char* Message;
    } cases[] = {
        {"   ", "", "Попълнете полето ЕИК (БУЛСТАТ)"},
        {"121212121", "31.02.2019", "Невалидна дата: 31.02.2019"},
    };
    for (const auto& c : cases) {
        const int result = Open([&](TFormFirma& f) {
            driver_.SetText(f.F_Text, "Друго име");
            driver_.SetText(f.F_BULSTAT, c.Bulstat);
            driver_.SetText(f.FDDSPoslPrekr, c.Date);
            driver_.Click(f.OkBtn);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            EXPECT_EQ(f.ModalResult(), 0) << c.Message;
            EXPECT_EQ(f.ActiveControl(),
                      *c.Date ? static_cast<ui::Control*>(&f.FDDSPoslPrekr) : &f.F_BULSTAT);
            driver_.Click(f.QuitBtn);
        });
        EXPECT_EQ(result, ui::mrCancel);
        EXPECT_EQ(Stored("F_Text"), "Стара фирма ООД") << c.Message;
        EXPECT_EQ(Stored("F_BULSTAT"), "121212121") << c.Message;
    }
}

// The identification and VAT numbers and the accounts' IBAN are checked as on the customer
// card before anything is written: a refused value keeps the window open on its field; the
// valid forms (an EGN for a person, "BIC/IBAN" or the IBAN alone, in groups) are stored.
TEST_P(FirmDataWindow, NumbersThatFailTheirCheckAreRefused) {
    struct {
        const char* Field;
        const char* Value;
        const char* Message;
    } refused[] = {
        {"F_BULSTAT", "Морска банка АД", "Невалиден ЕИК (БУЛСТАТ)!"},
        {"F_BULSTAT", "121212126", "Невалиден ЕИК (БУЛСТАТ)!"},
        {"F_DN", "121212121", "Невалиден ДДС номер! Въведете BG и ЕИК (ЕГН)."},
        {"F_DN", "BG121212126", "Невалиден ДДС номер! Въведете BG и ЕИК (ЕГН)."},
        {"F_BKodSm", "BNBGBGSF/BG81BNBG96611020345678",
         "Невалиден IBAN на разплащателната сметка!"},
        {"F_BKodSm", "12345", "Невалиден IBAN на разплащателната сметка!"},
        {"FDDSSM", "BG80BNBG9661102034567", "Невалиден IBAN на ДДС сметката!"},
        // A valid number of another firm.
        {"F_DN", "BG831826092",
         "ДДС номерът не отговаря на ЕИК (БУЛСТАТ) на фирмата! Въведете BG121212121."},
        {"F_DN", "DE", "Невалиден ДДС номер! Въведете BG и ЕИК (ЕГН)."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Value);
        const std::string before = Stored(c.Field);
        const int result = Open([&](TFormFirma& f) {
            auto* field = f.FindControlAs<ui::Edit>(c.Field);
            ASSERT_NE(field, nullptr);
            driver_.SetText(*field, c.Value);
            driver_.Click(f.OkBtn);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            EXPECT_EQ(f.ModalResult(), 0);
            EXPECT_EQ(f.ActiveControl(), field);
            driver_.Click(f.QuitBtn);
        });
        EXPECT_EQ(result, ui::mrCancel);
        EXPECT_EQ(Stored(c.Field), before);
    }
    const int result = Open(
        [this](TFormFirma& f) {
            driver_.SetText(f.F_BULSTAT, "7501010010");
            driver_.SetText(f.F_DN, "BG7501010010");
            driver_.SetText(f.F_BKodSm, "BNBGBGSF/BG80BNBG96611020345678");
            driver_.SetText(f.FDDSSM, "BG80 BNBG 9661 1020 3456 78");
            driver_.Click(f.OkBtn);
        },
        1);
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(Stored("F_BULSTAT"), "7501010010");
    EXPECT_EQ(Stored("F_BKodSm"), "BNBGBGSF/BG80BNBG96611020345678");
    EXPECT_EQ(Stored("FDDSSM"), "BG80 BNBG 9661 1020 3456 78");
    // A branch's 13-digit EIK keeps the VAT number of its first nine; a foreign number is kept
    // as it is.
    for (const auto& [eik, dn] :
         {std::pair{"1212121210000", "BG121212121"}, std::pair{"121212121", "DE136695976"}}) {
        EXPECT_EQ(Open(
                      [&](TFormFirma& f) {
                          driver_.SetText(f.F_BULSTAT, eik);
                          driver_.SetText(f.F_DN, dn);
                          driver_.Click(f.OkBtn);
                      },
                      1),
                  ui::mrOk)
            << eik << " " << dn;
        EXPECT_EQ(Stored("F_DN"), dn);
    }
}

// The server, not only the window, decides who writes the firm's data and what it keeps.
TEST_P(FirmDataWindow, TheServerRefusesWithoutTheRightAndBeyondTheBounds) {
    const auto rows = [](std::vector<std::pair<std::string, std::string>> values) {
        data::MemTable t;
        t.AddFieldDef("ST_Name", data::FieldType::String, 40);
        t.AddFieldDef("ST_Value", data::FieldType::String, 300);
        t.CreateDataSet();
        for (const auto& [n, v] : values) {
            t.Append();
            t.FieldByName("ST_Name").SetAsString(n);
            t.FieldByName("ST_Value").SetAsString(v);
            t.Post();
        }
        return data::SaveDataSetToBytes(t);
    };
    std::string msg;
    const data::Bytes tooLong = rows({{"F_Text", "Х"}, {"FAddr_text", std::string(251 * 2, 'a')}});
    EXPECT_FALSE(Ws().Proxy().SaveFirmData(tooLong, 0, msg));
    EXPECT_NE(msg.find("FAddr_text"), std::string::npos) << msg;
    EXPECT_EQ(Stored("F_Text"), "Стара фирма ООД");
    // A name the table does not hold is not added.
    EXPECT_TRUE(Ws().Proxy().SaveFirmData(rows({{"f_tel", "02 1"}, {"Nowhere", "x"}}), 0, msg));
    EXPECT_EQ(Stored("F_Tel"), "02 1");
    EXPECT_EQ(Value("SELECT count(*) FROM DBPelva.Firma").AsInteger(), 41);

    Relogin({12, "x1234"});
    Open([&](TFormFirma& f) {
        driver_.SetText(f.F_Text, "Чужда ООД");
        driver_.Click(f.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте данните за фирмата!");
        EXPECT_EQ(f.ModalResult(), 0);
        driver_.Click(f.QuitBtn);
    });
    EXPECT_EQ(Stored("F_Text"), "Стара фирма ООД");
}

PELVA_BOTH_MODES(FirmDataWindow);

} // namespace firm_data_window_test
} // namespace admin
