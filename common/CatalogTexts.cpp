// Catalogue texts in the login's language.
#include "common/CatalogTexts.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

void TextOf(const std::string& table, int number, std::string& res) {
    std::string text;
    if (!KartNoToName("DBPelva", table, table + CurrentSession().LanguageSuffix,
                      std::to_string(number), text, true))
        text.clear();
    res = text;
}

} // namespace

void GetAnalyticText(const std::string& SmP, int ANP, const std::string& ZipANP, int AnKartIdx,
                     const std::string& NotFoundText, std::string& Res) {
    Res = ConnectedServer().ANText(SmP, ANP, ZipANP, AnKartIdx, NotFoundText);
}

void GetAnalyticLevelName(const std::string& Account, int Level, std::string& Res) {
    auto& app = ConnectedServer();
    std::string level;
    if (!app.NoToName("FBDATA", "MS", "MS_L" + std::to_string(Level), Account, level)) {
        Res.clear();
        return;
    }
    app.NoToName("FBDATA", "MA", "MA" + CurrentSession().LanguageSuffix, level, Res);
}

void GetErrorText(int Code, std::string& Res) {
    TextOf("SErrors", Code, Res);
}

void GetCompanyText(int No, std::string& Res) {
    TextOf("SCompC", No, Res);
}

} // namespace common
