// The VIES request and answer (pugixml), the POST through the platform's HTTP client, and the
// customer card's hook.
#include "vat/ViesCheck.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

#include "catalogs/TFmKart_Customer.h"
#include "common/IdentityNumbers.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/MessageDialog.h"

namespace vat {

namespace {

constexpr const char* kInvalid = "Невалиден VAT номер!";
constexpr const char* kNoService = "Няма връзка с услугата VIES: ";
constexpr std::size_t kMaxAnswer = 64 * 1024;

ViesTimeouts& Timeouts() {
    static ViesTimeouts t;
    return t;
}

std::string Request(const std::string& country, const std::string& number) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto env = doc.append_child("soapenv:Envelope");
    env.append_attribute("xmlns:soapenv") = "http://schemas.xmlsoap.org/soap/envelope/";
    env.append_attribute("xmlns:urn") = "urn:ec.europa.eu:taxud:vies:services:checkVat:types";
    env.append_child("soapenv:Header");
    auto call = env.append_child("soapenv:Body").append_child("urn:checkVat");
    call.append_child("urn:countryCode").text().set(country.c_str());
    call.append_child("urn:vatNumber").text().set(number.c_str());
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

const char* LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The first element of that local name under node, at any depth.
pugi::xml_node Find(pugi::xml_node node, const char* local) {
    return node.find_node([local](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::strcmp(LocalName(n.name()), local) == 0;
    });
}

std::string ChildText(pugi::xml_node node, const char* local) {
    return core::Trim(Find(node, local).text().as_string());
}

// The fault's text between its braces when it has them, else the whole text.
std::string FaultText(const std::string& text) {
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string::npos ? open : text.find('}', open + 1);
    if (close == std::string::npos)
        return text;
    return core::Trim(text.substr(open + 1, close - open - 1));
}

std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

} // namespace

void SetViesTimeouts(ViesTimeouts T) {
    Timeouts() = T;
}

std::string ViesServiceAddress() {
    std::string a = core::Trim(common::ReadRegSetting("Address", "VIES"));
    if (a.empty())
        a = "https://ec.europa.eu";
    while (!a.empty() && a.back() == '/')
        a.pop_back();
    return a;
}

bool CheckVatNumberVies(const std::string& Country, const std::string& Number, std::string& Full,
                        std::string& Address, std::string& Name) {
    Full.clear();
    Address.clear();
    Name.clear();
    try {
        net::HttpRequest req;
        req.Url = ViesServiceAddress() + kViesServicePath;
        req.Body = Request(core::Trim(Country), core::Trim(Number));
        req.Headers = {"Content-Type: text/xml; charset=utf-8", "SOAPAction: \"\""};
        req.MaxResponseBytes = kMaxAnswer;
        req.ConnectTimeoutMs = Timeouts().ConnectMs;
        req.TotalTimeoutMs = Timeouts().TotalMs;
        net::HttpResponse res;
        try {
            res = net::HttpPost(req);
        } catch (const net::HttpError& e) {
            Full = kNoService + std::string(e.what());
            return false;
        }
        pugi::xml_document doc;
        // Line ends stay as sent: each CR and each LF of the address becomes a blank.
        if (!doc.load_buffer(res.Body.data(), res.Body.size(),
                             pugi::parse_default & ~pugi::parse_eol)) {
            Full = kNoService + std::string("отговор с код ") + std::to_string(res.Status) +
                   ", който не е XML";
            return false;
        }
        if (pugi::xml_node fault = Find(doc, "Fault")) {
            Full = "Error: " + FaultText(ChildText(fault, "faultstring"));
            return false;
        }
        pugi::xml_node answer = Find(doc, "checkVatResponse");
        if (!answer) {
            Full = kNoService + std::string("отговор с код ") + std::to_string(res.Status) +
                   " без резултат";
            return false;
        }
        if (core::LowerCase(ChildText(answer, "valid")) != "true") {
            Full = kInvalid;
            return false;
        }
        Name = ChildText(answer, "name");
        Address = OneLine(ChildText(answer, "address"));
        Full = Country + ChildText(answer, "vatNumber");
        return true;
    } catch (const std::exception& e) {
        Full = e.what();
        return false;
    }
}

void CheckViesOnCustomerCard(catalogs::TFmKart_Customer& Card) {
    const std::string text = core::Trim(Card.edDanN.Text());
    std::size_t letters = 0;
    while (letters < text.size() && ((text[letters] >= 'A' && text[letters] <= 'Z') ||
                                     (text[letters] >= 'a' && text[letters] <= 'z')))
        ++letters;
    if (letters == 0) {
        ui::ShowMessageDialog(kInvalid, ui::mtWarning, "", {ui::mbOK});
        return;
    }
    const std::string country = core::UpperCase(text.substr(0, letters));
    const std::string number = core::Trim(text.substr(letters));
    if (country == "BG" && !common::IsValidBulstat(number)) {
        ui::ShowMessageDialog("Невалиден БУЛСТАТ", ui::mtWarning, "", {ui::mbOK});
        return;
    }
    std::string full, address, name;
    if (!CheckVatNumberVies(country, number, full, address, name)) {
        ui::ShowMessageDialog(full, ui::mtWarning, "", {ui::mbOK});
        return;
    }
    Card.edDanN.SetText(full);
    Card.edName.SetText(name);
    std::string town;
    if (country != "BG")
        for (const char* mark : {" ГР.", " С."}) {
            const std::size_t at = address.find(mark);
            if (at != std::string::npos) {
                town = core::Trim(address.substr(at + std::strlen(mark)));
                address = address.substr(0, at);
                break;
            }
        }
    Card.edAddr.SetText(core::Trim(address));
    if (!town.empty())
        Card.edSity.SetText(town);
}

} // namespace vat
