// The catalogue tables the workstation writes through the server's generic row writes: the
// card files, the analytic levels and the parameter accounts, each with the right that allows it.
#include "catalogs/posting/CatalogOperations.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace catalogs {

void RegisterCatalogTableWrites(server::TableWriteRights& writes) {
    writes.Allow({
        {"DBKart", "Mat", 4, 702, 755}, // Картотека материали и стоки
        {"DBKart", "Mat_Pics", 4, 702, 755},
        {"DBKart", "Klienty", 4, 702, 777},        // Картотека - Контрагенти
        {"DBKart", "ZUQLimit_Kart", 4, 702, 7952}, // Кредитни лимити на клиенти
        {"DBPelva", "MA", 4, 802, 816},            // Аналитични нива - шифри
        {"DBPelva", "Man", 4, 802, 816},
        {"DBSys", "ParamAcc", 4, 802, 881}, // Настройка на системата: parameter accounts
    });
    // The tables of the card files, each written by the holders of its card's right.
    writes.Allow({
        {"DBKart", "Zvena", 4, 702, 757}, // Картотека - Звена
        {"DBKart", "Zvena", 4, 330, 343},
        {"DBKart", "DictWords", 4, 701, 783},
        {"DBKart", "Dictionary", 4, 701, 784},
        {"DBKart", "BarcodeType", 4, 701, 785},
        {"DBKart", "Skld", 4, 702, 756},
        {"DBKart", "Color", 4, 702, 758},
        {"DBKart", "Size", 4, 702, 759},
        {"DBKart", "Usl", 4, 702, 766},
        {"DBKart", "Kart_Dilers", 4, 702, 776},
        {"DBKart", "Podelenia", 4, 702, 778},
        {"DBKart", "Mol", 4, 702, 788},
        {"DBKart", "Banks", 4, 702, 789},
        {"DBKart", "BankSSm", 4, 702, 790},
        {"DBKart", "MD", 4, 702, 791},
        {"DBKart", "Dogovori", 4, 702, 793},
        {"DBKart", "GrpOtstupki", 4, 702, 794},
        {"DBKart", "Otstupki", 4, 702, 795},
        {"DBKart", "CustExtend", 4, 702, 797},
        {"DBKart", "ExtendMat", 4, 702, 798},
        {"DBKart", "Akcizi", 4, 702, 855},
        {"DBKart", "IzpZaiavki", 4, 702, 7953},
        {"DBKart", "Intrastat_3Strana", 4, 703, 729},
        {"DBKart", "Strana", 4, 703, 730},
        {"DBKart", "Region", 4, 703, 731},
        {"DBKart", "Vid_Sdelka", 4, 703, 732},
        {"DBKart", "StatProc", 4, 703, 733},
        {"DBKart", "Usl_Dost", 4, 703, 734},
        {"DBKart", "Vid_Transport", 4, 703, 735},
        {"DBKart", "MitnicheskiKod", 4, 703, 736},
        {"DBKart", "SmPoZvena", 4, 801, 804},
        {"DBKart", "Kart_EMail", 6, 60, 655},
        {"DBKart", "NachPl", 4, 701, 781},    // Начин на плащане
        {"DBKart", "Cust_grup", 4, 701, 790}, // Групи контрагенти
        {"DBKart", "Cust_SubGrp", 4, 701, 790},
        {"DBKart", "Mrka", 4, 701, 791},  // Мерни единици
        {"DBKart", "MatGr", 4, 701, 792}, // Групи материали и стоки
        {"DBKart", "MatGrCh", 4, 701, 792},
        {"DBKart", "MatGrChCh", 4, 701, 792},
        {"DBKart", "Prices", 4, 701, 793},  // Вид цена
        {"DBKart", "USL_Grp", 4, 701, 794}, // Групи услуги
        {"DBKart", "USL_SUBGr", 4, 701, 794},
        {"DBKart", "ValutenKurs", 4, 702, 796}, // Валутни курсове
        {"DBKart", "PricesMat", 4, 702, 799},   // Цени на материали и стоки
        {"DBKart", "Mat_Pics", 4, 702, 7551},   // Изображения, схеми, снимки
        {"DBKart", "DDSOsnovanie", 4, 801, 877}, // Основания по ЗДДС - продажби
        {"DBKart", "DDSPokupki_Osnovanie", 4, 801, 878},
        {"DBPelva", "MA", 4, 802, 815},   // Аналитични нива
        {"DBKart", "DA_Gr", 4, 901, 774}, // Групи дълготрайни активи
        {"DBKart", "DA_GrGr", 4, 901, 774},
        {"DBKart", "DA_GrGrGr", 4, 901, 774},
        {"DBKart", "MPolet", 4, 1000, 1010}, // Екотакса
        {"DBKart", "MEKOTAX", 4, 1000, 1011},
        {"DBKart", "MEKOPAK", 4, 1000, 1012},
        {"DBKart", "VarMSm", 6, 67, 777}, // Варианти на осчетоводяване по сметки
        {"DBKart", "BarCode_Lang", 4, 701, 782}, // Езици на баркод етикетите
        {"DBKart", "Content", 4, 702, 760},
        {"DBKart", "Kart_MadeIn", 4, 702, 761},
        {"DBKart", "Prices_USL", 4, 702, 801}, // Цени на услуги
        {"DBKart", "Papki", 4, 801, 805},
        {"DBKart", "MD", 4, 801, 810}, // Видове първични документи
        {"DBKart", "DDSRejim", 4, 801, 873},
        {"DBKart", "SvobodenText", 4, 801, 876},
    });
    // The users of 4.702.755/606 change no card file (the tables written under the card files'
    // rights, 4/701 and 4/702), whatever other right they hold.
    writes.GuardUsers([&writes](data::Session& db, const std::string& schema,
                                const std::string& table, int userId) -> std::string {
        if (!IsCardFileTable(writes, schema, table) ||
            !CardEditingLockedFor(ReadCardLockedUsers(db), userId))
            return {};
        return "Нямате право да променяте картотеката!";
    });
}

bool IsCardFileTable(const server::TableWriteRights& writes, const std::string& schema,
                     const std::string& table) {
    if (!core::SameText(schema, "DBKart"))
        return false;
    for (const auto& r : writes.Of(schema, table))
        if (r.L1 == 4 && (r.L2 == 701 || r.L2 == 702))
            return true;
    return false;
}

std::string ReadCardLockedUsers(data::Session& db) {
    const data::Value v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND "
                                             "SubRab = 702 AND Nomer = 755 AND VidNastr = 606");
    return v.IsNull() ? std::string() : v.AsString();
}

bool CardEditingLockedFor(const std::string& list, int userId) {
    for (const std::string& item : core::Split(list, ','))
        if (core::TryStrToInt(core::Trim(item)) == userId)
            return true;
    return false;
}

} // namespace catalogs
