// The page "Специални": the special switches of the sales, order and purchase documents
// (numbering, price locks, print variants, batches, the second counter). The users exempt from
// the price lock and those of the second counter are protected settings: only an administrator
// writes them, the server checks it.
#include "admin/posting/SettingsTable.h"

namespace admin {

std::vector<SettingRow> SpecialSettingsRows() {
    using K = SettingKind;
    // clang-format off
    return {
        {"Conuter2FaktTitle", " Наименование на разпечатката за 2ри брояч ", {1,703,789,3000}, K::Text},
        {"DisablePriceChange", "Забрана за промяна на продажни цени", {1,703,789,3001}, K::Bool},
        {"ECPList", "Не важи за (промяна на продажни цени)", {1,703,789,3002}, K::List},
        {"PrintCustSaldo", "Отпечатване на текущото задължение при ф-ри продажби", {1,703,789,3003}, K::Bool},
        {"SaldoText", "Текст", {1,703,789,3004}, K::Text},
        {"DigiDoc", "Печат на фактурите във формат \"електронен документ\"     ", {1,703,789,3005}, K::Bool},
        {"DigiTxt", "Текст (електронен документ)", {1,703,789,3006}, K::Text},
        {"PrUsr", "Разрядност на кода", {1,703,789,3007}, K::Text},
        {"PrUsrChar", "Запълване със", {1,703,789,3008}, K::Text},
        {"NoSchSum", "Без Доставни цени", {1,703,789,3009}, K::Bool},
        {"DefSecCounter", "Активен по default", {1,703,789,3010}, K::Bool},
        {"CustKodLim", "Разрядност на код контрагент", {1,703,789,3011}, K::Bool},
        {"CustKodLen", "Брой символи", {1,703,789,3012}, K::Text},
        {"NoSchValueCheck", "Без контрол за сч.стойност при продажба (НЕД789)", {1,703,789,3013}, K::Bool},
        {"PartidiProd", "Продажба по партиди", {1,703,789,3014}, K::Bool},
        {"RudovaskZaiavka", "Отпечатване на заявка - Маршрутна карта Рудоваск", {1,703,789,3015}, K::Bool},
        {"NoNal610", "Без наличност (НЕД610)", {1,703,789,3016}, K::Bool},
        {"NoOrgCopy", "Разширен диалог при отпечатване на фактура", {1,703,789,3017}, K::Bool},
        {"NoProt_Cnt2", "Без протоколи за брояч №2", {1,703,789,3018}, K::Bool},
        {"Cnt_AddNull", "Допълнителни 0-ли", {1,703,789,3019}, K::Text},
        {"Fakt2ZaiavkaTronvela", "№ фактура = № заявка", {1,703,789,3020}, K::Bool},
        {"NoPrnDDSCod", "Без печат на стандартен текст от кол. в дневника", {1,703,789,3021}, K::Bool},
        {"AddPartida", "Добавяне на партидата към текста", {1,703,789,3022}, K::Bool},
        {"ProdLng", "Диалог за език в 3.313.31xx", {1,703,789,3023}, K::Bool},
        {"NoPrnPredal", "Без попълване на \"предал\" при печат на 789", {1,703,789,3024}, K::Bool},
        {"StranaNaProizhod", "Страна на произход - България", {1,703,789,3025}, K::Bool},
        {"ZDDanFL", "Дата на дан.съб = Сч. дата в НЕД610", {1,703,789,3026}, K::Bool},
        {"ObZaiavki2Fakt", "Обобщашане на заявки  при  фак. 789", {1,703,789,3027}, K::Bool},
        {"ZtoFOneSkl", "Изписване от първи склад", {1,703,789,3028}, K::Bool},
        {"PrnSklFromZaiavka", "Отпечатване на скл.разп. след 610", {1,703,789,3029}, K::Bool},
        {"StopInDataDan", "Спиране в поле дата на дан.събитие", {1,703,789,3030}, K::Bool},
        {"Maximize789", "Максимизирана форма на 789", {1,703,789,3031}, K::Bool},
        {"PrnZaiavkaDostDate", "Отпечатване на дата за доставка в НЕД 610", {1,703,789,3032}, K::Bool},
        {"Old3360", "Стара фрома за спр.3.330.3360", {1,703,789,3033}, K::Bool},
        {"BankRemaind", "Напомняне за смяна на банка", {1,703,789,3034}, K::Bool},
        {"AutoText789po610", "Автомат. текст  при 789 по 610", {1,703,789,3035}, K::Text},
        {"PrnZaiavki2mrk", "Отпечатване на заявките(610) по втора мярка", {1,703,789,3036}, K::Bool},
        {"PrnIskaneKol", "Печат на искане със 2ра мярка", {1,703,789,3037}, K::Bool},
        {"NoPrnOsn797", "Без основание в 3.313.797", {1,703,789,3038}, K::Bool},
        {"EnbOstInKreditno", "Отстъпки при кредитно изв.", {1,703,789,3039}, K::Bool},
        {"ZakrivaneNaZaiavki", "Склад закриване на заявки", {1,703,789,3040}, K::Bool},
        {"ZakrivaneNaZaiavkiSkl", "Склад за закриване на заявки", {1,703,789,3041}, K::Text},
        {"PLSTOts", "Отстъпки по цен. листи", {1,703,789,3042}, K::Bool},
        {"SpecialCounter610", "Спец. брояч за НЕД610", {1,703,789,3043}, K::Bool},
        {"CutBarCode", "Съкратен баркод (без 0)", {1,703,789,3044}, K::Bool},
        {"FullLockPrice", "FullLockPrice", {1,703,789,3045}, K::Bool},
        {"MinCols789", "Съкратен бр. колони в 789", {1,703,789,3046}, K::Bool},
        {"DBLCutBarCode", "DBLCutBarcode", {1,703,789,3047}, K::Bool},
        {"DilerEnabled", "Поле дилър в 789", {1,703,789,3048}, K::Bool},
        {"DilerRequired", "Полето е задължително", {1,703,789,3049}, K::Bool},
        {"PrnFaktValutiPoColoni", "Валути в антетката  789", {1,703,789,3052}, K::Bool},
        {"DLGLPT", "Диалог за печат в/у  LPT:", {1,703,789,3053}, K::Bool},
        {"SellPriceListOnliy", "Продава са само по ценова листа", {1,703,789,3054}, K::Bool},
        {"ExcludeDicountFields", "Забраната не важи за полето отстъпка", {1,703,789,3055}, K::Bool},
        {"StopOnSrokPL_NED610", "Спиране на поле \"Срок на доставка\" в НЕД610", {1,703,789,3056}, K::Bool},
        {"PLSTOts_DontCalc", "Отстъпките са видими в картотеката но се използват само за експоср към PPC", {1,703,789,3057}, K::Bool},
        {"SwichFields3132", "Замяна на полето адрес с получател + тел.", {1,703,789,3058}, K::Bool},
        {"NED789_NoSumlF9", "Само кол-во при F9 в НЕД789", {1,703,789,3059}, K::Bool},
        {"NED610_NoSumF9", "NED610_NoSumF9", {1,703,789,3060}, K::Bool},
        {"DefSecCounterForOuterGroups", "DefSecCounterForOuterGroups", {1,703,789,3061}, K::Bool},
        {"SmallFontMatID_789", "Намален шрифт на кода при печат на 789", {1,703,789,3062}, K::Bool},
        {"DigDoc_Cash", "Важи и за ф-ри \"в брой\"", {1,703,789,3063}, K::Bool},
        {"OnlyAutoNums", "Забрана за въвеждане на ръчни номера фактури (продажби)", {55,55,55,57}, K::Bool},
        {"DUsrLst", "Не важи за (ръчни номера фактури)", {55,55,55,58}, K::List},
        {"Use2ConutUsr", "Потребители с разрешен дотъп до 2ри брояч", {550,5,5,0}, K::List},
        {"ZaiavkaColor", "Оцветяване  за НЕД 610 (заявка) ", {1,610,20,1}, K::Color},
    };
    // clang-format on
}

} // namespace admin
