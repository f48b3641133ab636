// The production pages: the default warehouses and persons of the production reports and
// transfers with the report's switches ("Доп. настройки за производство"), and the switches of
// the production documents, recipes and the distribution run 366 ("Специални настройки
// производство").
#include "admin/posting/SettingsTable.h"

namespace admin {

namespace {

using K = SettingKind;

SettingRow Production(const char* control, const char* caption, int n, SettingKind kind,
                      const char* name = "") {
    return {control, caption, {1, 380, 3712, n}, kind, "", "", name};
}

} // namespace

std::vector<SettingRow> ProductionSettingsRows() {
    return {
        Production("NZvenoE1", "N склад (материали):", 1, K::Code, "NZvenoC1"),
        Production("MOLE1", "МОЛ (материали):", 2, K::Code, "MOLC1"),
        Production("NZvenoE2", "N цех (производство):", 3, K::Code, "NZvenoC2"),
        Production("MOLE2", "МОЛ (производство):", 4, K::Code, "MOLC2"),
        Production("NZvenoE3", "N склад (изделия):", 5, K::Code, "NZvenoC3"),
        Production("MOLE3", "МОЛ (изделия):", 6, K::Code, "MOLC3"),
        Production("NZvenoE4", "Склад (приел) при преместване на ГП:", 7, K::Code, "NZvenoC4"),
        Production("MolE4", "МОЛ (приел):", 8, K::Code, "MolC4"),
        Production("NoUpper", "Без конвертиране на кодовете в горен регистър", 9, K::Bool),
        Production("SecProdMr", "Отчет за производство с 2 мерки", 10, K::Bool),
        Production("NumStop", "Спиране на поле \"номер\" в отчет за приозводство", 11, K::Bool),
        Production("NZvenoE5", "Склад (предал) при преместване на ГП:", 12, K::Code, "NZvenoC5"),
        Production("MOLE5", "МОЛ (предал):", 13, K::Code, "MOLC5"),
        Production("ProizvPartidi", "Генериране на партиди в ОП", 14, K::Bool),
        Production("AutoRecKol", "Зареждане на кол-во по рецепта в ОП", 15, K::Bool),
        Production("NoPlusMinus", "Без функция \"+\" и \"-\" в полето кол-во", 16, K::Bool),
        Production("PrirastBtn", "Активиране на бутон \"прираст\" в ОП", 17, K::Bool),
        Production("SmPrirast", "Сметка прираст", 18, K::Text),
        Production("ProizvPoPlanovaSt", "Производство по пл. себестойност   цен.лст:", 19, K::Bool),
        Production("PlanPrcLst", "Ценова листа на пл. себестойност", 20, K::Text),
        Production("AutoOPCheck", "Автоматично разпознаване на ресурса в ОП", 21, K::Bool),
        Production("DelStat701_303", "Изтриване на статия Дт701/Кт303 от инф.1366", 22, K::Bool),
        Production("SpecCodeInUse", "Използват се кодове съдържащи \" - \" минус", 23, K::Bool),
        Production("DefProdPlst", "Ценова Лисата", 24, K::Text),
        Production("AutoGenProductionPrcLst",
                   "Автоматично генериране на ценовата листа на база последна продажба по "
                   "артикули.",
                   25, K::Bool),
        Production("NoStorno_Obr366", "Без сторна при обработка за разпределение 366", 26, K::Bool),
        Production("OP_Operation", "Избор на вид операция в ОП", 27, K::Bool),
        Production("Dunovarta_Lot", "Партиди Dunovarta", 28, K::Bool),
        Production("ConsumBySecMr", "Влагане на материалите по втора мярка", 29, K::Bool),
        Production("ConvertToUPCase_inprod", "Конвертиране в UpperCase за НЕД3x11,3x12", 30,
                   K::Bool),
        Production("PrnLeftLabel", "Печат на баркод за остатък", 31, K::Bool),
        Production("PrnSecMrInstValue_InProd", "Печат на 2-ра мярка вместо ст-ст НЕД 3x11, 3x12",
                   32, K::Bool),
        Production("PrnNed391x_ConstText", "Постоянен текст при печат на НЕД391x", 33, K::Memo),
        Production("SemiSklad", "N склад (полуфабрикати):", 34, K::Code, "SemiSkladC"),
        Production("SemiMol", "МОЛ (полуфабрикати):", 35, K::Code, "SemiMolC"),
        Production("PrnLeftLB_DLG", "PrnLeftLB_DLG", 36, K::Bool),
        Production("GenLot_yyMMdd0", "Партиди формат yyMMdd0", 37, K::Bool),
    };
}

std::vector<SettingRow> ProductionSpecialSettingsRows() {
    const auto doc = [](const char* control, const char* caption, int n,
                        SettingKind kind = K::Bool) {
        return SettingRow{control, caption, {1, 390, 3912, n}, kind};
    };
    return {
        doc("OPNoPrices", "Диалог за стойности при печат на ОП", 100),
        doc("NotAutoGenNumDoc_OP", "Без автоматично генериране на номер документ за ОП", 101),
        doc("OPKolAutoSum", "Получаемо кол-во  продукция при ОП", 102),
        doc("KGKodEd", "Код на мярка кг.", 103, K::Text),
        doc("AllSum3818", "Изписване на цялата сойност при НЕД3818", 104),
        doc("NoKolF9", "Наличност (F9) за НЕД 3911,3912 - само количества", 105),
        doc("RecToCust", "Връзка на рецептата (НЕД333) с картотека Клиенти", 106),
        doc("VlaganePoPartidi", "Влагане на материали по партиди (за НЕД 333 и 3912)", 107),
        doc("Prn3818NoPriceAndValue", "Печат на НЕД3818 без цена и стойност", 108),
        doc("GodnoDo_OP", "Ръчно въвеждане на поле \"Годно до\" в ОП", 109),
        doc("PartidaFromat344", "Промяна структурата на партидата  -> YYMMDD", 110),
        doc("GodnoDo_344", "Ръчно въвеждане на поле \"Годно до\"", 111),
        doc("GodnoDo_IsFormated", "Форматиране на полето като дата dd.mm.yyyy", 112),
        doc("LoadRecKol344", "Зареждане кол-вото по избраната рецепта", 113),
        doc("NED344_Dunovarta", "Настойка Dunovarta", 114),
        doc("SecondMr_NED344", "Втора мярка в НЕД344", 115),
        doc("MetriKodEd", "Код на мярка м.", 116, K::Text),
        doc("OperList", "Операции", 117, K::List),
        doc("MachineList", "Машини", 118, K::List),
        doc("GenProdStat_3818", "Производствени статии", 119),
        doc("ZapomniSklad3912", "Запомняне на склад при НЕД3912", 120),
        doc("MeasureDIR", "Директория:", 121, K::Text),
        doc("NED344_Vuskel", "Настройка Вускел", 122),
        doc("NewProd_Text", "Текст за нов продукт", 123, K::Memo),
        doc("Waste3912", "Въвеждане на брак в 391x", 124),
        doc("NoLotsInF10_NED3911", "Без партиди в F10 за  изделие при НЕД 391x", 125),
        doc("RecDescr", "Пояснителен текс в рецепта", 126),
        doc("NoPart_344", "Без партиди F10", 127),
        doc("NED3912_PoDogovor", "Производсто (3912)  по договор", 128),
        doc("FreeText_3912", "Св. текст / пояснение в 3912", 129),
        {"RecF10_NoPart", "Без партиди в F10", {1, 300, 333, 1}, K::Bool},
        {"RecGetKartNames", "При печат имената се четат от картотека", {1, 300, 333, 2}, K::Bool},
        {"Obra366_AMK", "Допълнителен пас количества (AMK)", {2, 360, 366, 100}, K::Bool},
        {"DunovartaProduction", "Dunovarta (303/6111)", {2, 360, 366, 101}, K::Bool},
        {"Obra366_NoKlon", "Без филтър по  ниво 4 - 'Клон'", {2, 360, 366, 102}, K::Bool},
    };
}

} // namespace admin
