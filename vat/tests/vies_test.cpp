// The VIES number check against a stand-in service on 127.0.0.1, the customer card's use of it,
// and the VIES declaration: its reads on both roads, its layout and its steps.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "catalogs/TFmKart_Customer.h"
#include "common/Settings.h"
#include "platform/report/PreparedPages.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/StubHttpServer.h"
#include "vat/TVIES_FRM.h"
#include "vat/VatFeatures.h"
#include "vat/ViesCheck.h"
#include "vat/ViesDeclaration.h"

namespace vat {
namespace vies_test {

using testkit::StubHttpServer;

std::string Envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope "
           "xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/><env:Body>" +
           body + "</env:Body></env:Envelope>";
}

std::string Valid(const std::string& address) {
    return Envelope("<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:"
                    "checkVat:types\"><ns2:countryCode>AT</ns2:countryCode><ns2:vatNumber>"
                    "U12345678</ns2:vatNumber><ns2:requestDate>2013-06-03+02:00</ns2:requestDate>"
                    "<ns2:valid>true</ns2:valid><ns2:name>TEST GMBH</ns2:name><ns2:address>" +
                    address + "</ns2:address></ns2:checkVatResponse>");
}

const std::string kInvalid = Envelope(
    "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
    "<ns2:countryCode>AT</ns2:countryCode><ns2:vatNumber>U0</ns2:vatNumber><ns2:valid>false"
    "</ns2:valid><ns2:name>---</ns2:name><ns2:address>---</ns2:address>"
    "</ns2:checkVatResponse>");

std::string Fault(const std::string& text) {
    return Envelope("<env:Fault><faultcode>env:Server</faultcode><faultstring>" + text +
                    "</faultstring></env:Fault>");
}

class Vies : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        SetViesTimeouts({1000, 1500});
    }
    void TearDown() override {
        SetViesTimeouts({});
        FirmModes::TearDown();
    }
    static void Use(const StubHttpServer& stub) {
        common::WriteRegSetting("Address", stub.Address(), "VIES");
    }
};

TEST_P(Vies, CheckReadsTheServiceAnswers) {
    struct Case {
        const char* Name;
        StubHttpServer::Answer Answer;
        bool Result;
        std::string Full, Address, Holder;
    };
    const Case cases[] = {
        {"valid",
         {200, Valid("MAIN STREET 1\r\n1010 WIEN")},
         true,
         "ATU12345678",
         "MAIN STREET 1  1010 WIEN",
         "TEST GMBH"},
        {"invalid", {200, kInvalid}, false, "Невалиден VAT номер!", "", ""},
        {"fault with braces",
         {500, Fault("Service failed {MS_UNAVAILABLE} try later")},
         false,
         "Error: MS_UNAVAILABLE",
         "",
         ""},
        {"fault", {500, Fault("INVALID_INPUT")}, false, "Error: INVALID_INPUT", "", ""},
        {"no XML",
         {502, "Bad gateway", "text/plain"},
         false,
         "Няма връзка с услугата VIES: отговор с код 502, който не е XML",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StubHttpServer stub([&](const std::string&) { return c.Answer; });
        Use(stub);
        std::string full = "x", address = "x", name = "x";
        EXPECT_EQ(CheckVatNumberVies("AT", " U12345678 ", full, address, name), c.Result);
        EXPECT_EQ(full, c.Full);
        EXPECT_EQ(address, c.Address);
        EXPECT_EQ(name, c.Holder);
        ASSERT_EQ(stub.Bodies().size(), 1u);
        EXPECT_NE(stub.Bodies()[0].find("<urn:countryCode>AT</urn:countryCode><urn:vatNumber>"
                                        "U12345678</urn:vatNumber>"),
                  std::string::npos);
        EXPECT_EQ(stub.Heads()[0].rfind("POST /taxation_customs/vies/services/checkVatService "),
                  0u);
    }
}

TEST_P(Vies, SilenceAndPlainAddressesBecomeAFalseResult) {
    {
        StubHttpServer silent([](const std::string&) { return StubHttpServer::Answer{}; }, true);
        Use(silent);
        std::string full, address, name;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(CheckVatNumberVies("AT", "U1", full, address, name));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(full.rfind("Няма връзка с услугата VIES: ", 0), 0u) << full;
    }
    common::WriteRegSetting("Address", "http://192.0.2.1", "VIES");
    std::string full, address, name;
    EXPECT_FALSE(CheckVatNumberVies("AT", "U1", full, address, name));
    EXPECT_EQ(full, "Няма връзка с услугата VIES: адресът 'http://192.0.2.1/taxation_customs/vies/"
                    "services/checkVatService' е отказан: разрешен е само HTTPS");
    common::WriteRegSetting("Address", "", "VIES");
    EXPECT_EQ(ViesServiceAddress(), "https://ec.europa.eu");
}

TEST_P(Vies, CustomerCardTakesTheCheckedData) {
    RegisterVatFeatures();
    ASSERT_TRUE(catalogs::InstalledCustomerCardHooks().CheckVies);
    std::string answer = Valid("MAIN STREET 1 ГР. ВИЕНА");
    StubHttpServer stub([&](const std::string&) { return StubHttpServer::Answer{200, answer}; });
    Use(stub);
    struct Case {
        const char* Typed;
        std::string Message; // "" when the card is filled
        int Calls;
    };
    const Case cases[] = {
        {"123456789", "Невалиден VAT номер!", 0},
        {"BG123456789", "Невалиден БУЛСТАТ", 0},
        {"at U12345678", "", 1},
    };
    int calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto card = ui::MakeForm<catalogs::TFmKart_Customer>();
        card->edDanN.SetText(c.Typed);
        if (!c.Message.empty())
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        catalogs::InstalledCustomerCardHooks().CheckVies(*card);
        calls += c.Calls;
        EXPECT_EQ(static_cast<int>(stub.Bodies().size()), calls);
        if (!c.Message.empty()) {
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            continue;
        }
        EXPECT_EQ(card->edDanN.Text(), "ATU12345678");
        EXPECT_EQ(card->edName.Text(), "TEST GMBH");
        EXPECT_EQ(card->edAddr.Text(), "MAIN STREET 1");
        EXPECT_EQ(card->edSity.Text(), "ВИЕНА");
    }
    // A prefix alone is sent with an empty number; the service answers for it.
    answer = kInvalid;
    auto card = ui::MakeForm<catalogs::TFmKart_Customer>();
    card->edDanN.SetText("AT");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    catalogs::InstalledCustomerCardHooks().CheckVies(*card);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден VAT номер!");
    EXPECT_EQ(card->edName.Text(), "");
    ASSERT_EQ(stub.Bodies().size(), 2u);
    EXPECT_NE(stub.Bodies()[1].find("<urn:vatNumber></urn:vatNumber>"), std::string::npos)
        << stub.Bodies()[1];
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

class ViesDeclaration : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& firm = Ws().Session().FirmData;
        firm["f_dn"] = "BG200000002";
        firm["f_text"] = "Фирма ООД";
        firm["fupaln_lice"] = "Иван Петров";
        firm["fupaln_vid"] = "Пълномощник";
        firm["fboss_text"] = "Петър Иванов";
        Ws().Session().AmountMask = "0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('AT', 'Австрия',"
             " 1), ('TR', 'Турция', 0);"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN, Strana) VALUES"
             " ('9', 'Test GmbH', 'ATU12345678', 'AT'), ('19', 'Test GmbH Graz', 'ATU12345678',"
             " 'AT'), ('10', 'Türk AŞ', 'TR1', 'TR'), ('11', 'Без държава', 'XX1', NULL);"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2013, 6, '2013-06-01', '2013-06-30')");
        int n = 0;
        for (const auto& [cust, column] :
             std::vector<std::pair<std::string, std::string>>{{"9", "DanOsn_Chl22"},
                                                              {"19", "DanOsn_Chl22"},
                                                              {"10", "DanOsnVod"},
                                                              {"11", "DanOsnVod"}}) {
            ++n;
            Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, IdCust, " + column +
                 ") VALUES (2013, 6, 1, '" + std::to_string(n) + "', '" + cust + "', 200)");
        }
    }
    static std::map<std::string, std::vector<std::string>> Print(report::Report& r) {
        std::map<std::string, std::vector<std::string>> items;
        const auto pages = r.Prepare();
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items)
                items[item.Name].push_back(item.Text);
        return items;
    }
};

TEST_P(ViesDeclaration, OneLinePerVatNumberOfTheUnion) {
    auto prn = ui::MakeForm<TVIES_FRM>();
    const ViesDeclarationSums sums = ReadViesDeclaration(2013, 6, prn->RCDS);
    EXPECT_DOUBLE_EQ(sums.Vod, 0);
    EXPECT_DOUBLE_EQ(sums.Chl22, 400);
    prn->Prepare(2013, 6, sums.Vod, sums.Chl22, sums.DS3);
    auto items = Print(prn->R833);
    EXPECT_EQ(items["QRLN"], std::vector<std::string>{"06/2013"});
    EXPECT_EQ(items["RNCap"], std::vector<std::string>{"1"});
    EXPECT_EQ(items["KL01"], std::vector<std::string>{"400.00"});
    EXPECT_EQ(items["KL17"], std::vector<std::string>{"0.00"});
    EXPECT_EQ(items["QDanN"], std::vector<std::string>{"ATU12345678"});
    EXPECT_EQ(items["QDanOsn_Chl22"], std::vector<std::string>{"400.00"});
    EXPECT_EQ(items["RN"], std::vector<std::string>{"1"});
    EXPECT_EQ(items["DTCap"], std::vector<std::string>{"06/2013"});
    EXPECT_EQ(items["F_VATNom"], std::vector<std::string>{"BG200000002"});
    EXPECT_EQ(items["Deklarator"], std::vector<std::string>{"Долуподписаният Петър Иванов,    "});
    // The cross in the proxy's box only.
    EXPECT_EQ(items.count("LD1") + items.count("RD1"), 0u);
    EXPECT_EQ(items.count("LD2") + items.count("RD2"), 2u);
    EXPECT_NE(items["Cell_5Cap"].at(0).find("чл.21, ал.2"), std::string::npos);
}

TEST_P(ViesDeclaration, CaptionsOf2009AndTheRepresentativesCross) {
    Ws().Session().FirmData["fupaln_vid"] = "Представляващ";
    auto prn = ui::MakeForm<TVIES_FRM>();
    ReadViesDeclaration(2009, 6, prn->RCDS);
    prn->Prepare(2009, 6, 0, 0, 0);
    auto items = Print(prn->R833);
    EXPECT_EQ(items.count("LD1") + items.count("RD1"), 2u);
    EXPECT_EQ(items.count("LD2") + items.count("RD2"), 0u);
    EXPECT_NE(items["Cell_5Cap"].at(0).find("чл.21, ал.3 и чл.22 - 24"), std::string::npos);
    EXPECT_EQ(items["RNCap"], std::vector<std::string>{"0"});
    EXPECT_EQ(items["KL01"], std::vector<std::string>{"0.00"});
}

TEST_P(ViesDeclaration, LongFirmDataStaysInItsBoxes) {
    for (const char* key : {"f_text", "faddr_text", "fupaln_lice", "fupaln_adrkores", "fupaln_addr",
                            "fupaln_city", "fboss_text"})
        Ws().Session().FirmData[key] = Repeat("Ш", 40) + " " + Repeat("Щ", 40);
    auto prn = ui::MakeForm<TVIES_FRM>();
    ReadViesDeclaration(2013, 6, prn->RCDS);
    prn->Prepare(2013, 6, 0, 400, 0);
    EXPECT_EQ(testkit::LayoutOverlaps(*prn->R833.Prepare()), std::vector<std::string>{});
}

TEST_P(ViesDeclaration, StepsGoBackAndPreview) {
    std::vector<std::string> seen;
    auto year = [&](ui::Form& f) {
        seen.push_back("year");
        driver_.SetText(*f.FindControl("GodCB"), "2013");
        driver_.Click(*f.FindControl("OkBtn"));
    };
    auto period = [&](ui::Form& f) {
        seen.push_back("period");
        driver_.SetText(*f.FindControl("PeriodDDS"), "6");
        driver_.Click(*f.FindControl("BitBtn1"));
    };
    driver_.OnModal("FormGod", year);
    driver_.OnModal("TFormPerDDS", period);
    driver_.OnModal("FormSprCr", [&](ui::Form& f) {
        seen.push_back("confirm");
        driver_.Click(*f.FindControl("BackBtn"));
    });
    driver_.OnModal("TFormPerDDS", period);
    driver_.OnModal("FormSprCr", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        seen.push_back(f.Caption());
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    BuildViesDeclaration();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"year", "period", "confirm", "period",
                                              "VIES - Декларация"}));
}

PELVA_BOTH_MODES(Vies);
PELVA_BOTH_MODES(ViesDeclaration);

} // namespace vies_test
} // namespace vat
