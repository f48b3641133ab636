// The planning modes as data and the semi-product rules.
#include "custom/furniture/CourseRules.h"

#include <utility>

#include "common/Settings.h"
#include "platform/core/Text.h"

namespace custom {

namespace {

// The first number of each row is the DType that FindCourseMode compares. The values are matched
// to the members of CourseMode by position, so their order has to follow that type. The entries
// starting with '#' are in the form that CourseWarehouse resolves through the settings, while
// plain ones such as "850" are used as they stand.
constexpr CourseMode kModes[] = {
    {100, 350, "Потърждаване за налични дамаски", "DMSRESERV", false, "800", "#507", "#508"},
    {200, 351, "Включване в курс за производство", "VUSKELZAPOVED", true, "850", "", ""},
    {300, 348, "Включване в курс за ПДЧ ", "VUSKELSEMI1", true, "#506", "#507", "#508"},
    {400, 349, "Включване в курс Сглобяване на корпус", "VUSKELSEMI2", true, "#512", "#512", ""},
    {500, 613, "Заповед за експедиция", "ORDERFOREXP", true, "100", "", ""},
    {600, 335, "Включване в курс за масив ", "VUSKEL_MASIV", true, "#509", "#509", "#510"},
    {700, 337, "Включване в курс за Рамки ", "VUSKEL_RAMKI", true, "#511", "#511", "#511"},
    {800, 339, "Включване в курс дамаски ", "", false, "850", "850", "860"},
};

// The first occurrence of word (any case) cut out of s.
std::u32string WithoutWord(const std::u32string& s, const std::string& word) {
    // The search runs on an upper-case copy, but the cut is made in the original, so the remaining
    // letters keep their case. UTF-32 makes one position one character, which Cyrillic in UTF-8
    // wouldn't. The position is valid for both texts as long as upper-casing keeps their length.
    const std::u32string up = core::ToU32(core::UpperCase(core::FromU32(s)));
    const std::u32string w = core::ToU32(core::UpperCase(word));
    const std::size_t at = up.find(w);
    if (at == std::u32string::npos)
        return s;
    // Just the word goes; the spaces on both sides stay, so a word cut from the middle leaves two
    // in a row. The match isn't limited to whole words.
    return s.substr(0, at) + s.substr(at + w.size());
}

} // namespace

// The pointer leads into the static table, so it stays valid and mustn't be deleted. An unknown
// dtype gives nullptr, which the caller has to test.
const CourseMode* FindCourseMode(int dtype) {
    for (const CourseMode& m : kModes)
        if (m.DType == dtype)
            return &m;
    return nullptr;
}

// Plain entries and the empty one come back unchanged. "#507" becomes the number 507, which is
// looked up with GetNastr and trimmed. The entry must not be null, and digits must follow the '#',
// because std::stoi throws without them.
std::string CourseWarehouse(const char* entry) {
    const std::string e = entry;
    if (e.empty() || e[0] != '#')
        return e;
    return core::Trim(common::GetNastr(1, 300, 333, std::stoi(e.substr(1))));
}

std::string SemiProductCode(int dtype, const std::string& product) {
    std::u32string code = core::ToU32(product);
    // Places count from 1. In mode 600 the product "ABCDEFGH" gets '7' in place 6 and becomes
    // "ABCDE7GH"; modes 300 and 400 share the same place and mark.
    std::size_t place = 0;
    char32_t mark = 0;
    if (dtype == 600) {
        place = 6;
        mark = U'7';
    } else if (dtype == 700) {
        place = 7;
        mark = U'8';
    } else if (dtype == 300 || dtype == 400) {
        place = 6;
        mark = U'9';
    } else {
        return product;
    }
    // A code that is too short is padded with spaces up to the marked place: "AB" in mode 300
    // becomes "AB", three spaces and "9". Without this the write below would run past the end.
    if (code.size() < place)
        code.resize(place, U' ');
    code[place - 1] = mark;
    return core::FromU32(code);
}

std::string SemiProductName(int dtype, const std::string& name) {
    std::u32string n = core::ToU32(name);
    // Cuts the words for left and right, so the two hands of a model get the same semi-product
    // name. Mode 700 adds its prefix but keeps these words.
    if (dtype == 300 || dtype == 600)
        n = WithoutWord(WithoutWord(n, "ляв"), "десен");
    const std::string rest = core::FromU32(n);
    if (dtype == 300)
        return "ПДЧ " + rest;
    if (dtype == 600)
        return "Масив " + rest;
    if (dtype == 700)
        return "Рамка " + rest;
    return rest;
}

namespace {

// The alignment applies to the cells; headings are centred in each case.
ui::DBGridColumn Column(const char* field, const char* title, int width,
                        ui::TextAlignment align = ui::TextAlignment::Left) {
    ui::DBGridColumn c{field, title, width};
    c.Alignment = align;
    c.TitleAlignment = ui::TextAlignment::Center;
    return c;
}

ui::DBGridColumn Quantity(const char* field, const char* title, int width) {
    ui::DBGridColumn c = Column(field, title, width, ui::TextAlignment::Right);
    c.DisplayFormat = "0.00";
    return c;
}

} // namespace

// The order of the push_back calls is the order of the columns on screen. Modes 200, 700 and 800
// start with columns of their own, and mode 500 leaves out several and widens others.
std::vector<ui::DBGridColumn> SourceColumns(int dtype) {
    const auto centre = ui::TextAlignment::Center;
    const bool exp = dtype == 500;
    std::vector<ui::DBGridColumn> c;
    if (dtype == 200)
        c = {Column("NRes", "Потвър ждение №", 65), Column("DataSch", "Дата на потвър ждаване", 65),
             Column("PPC_Nom", "Клиентска Заявка №", 70)};
    else if (dtype == 700)
        c = {Column("KMNDoc", "Курс масив №", 65), Column("KMData", "Дата на курса", 65)};
    else if (dtype == 800)
        c = {Column("KD_NDoc", "Потвър ждение №", 65), Column("KD_Data", "Дата на потвър", 65)};
    c.push_back(Column("NDoc", "Заявка №", 65));
    if (!exp)
        c.push_back(Column("ArhNom", "Архивен номер", 100));
    for (const auto& col : {Column("Data", "От Дата", 65), Column("Cust", "Клиент №", 80),
                            Column("KlName", "Клиент наименование", exp ? 250 : 200),
                            Column("MatID", "Продуктов код", exp ? 80 : 120),
                            Column("MatName", "Наименование на продукта", exp ? 250 : 200)})
        c.push_back(col);
    // The modes share field names but caption them differently; OrgKol, for instance, means
    // available fabric in mode 100 and shipped quantity in mode 500. Spelling out std::pair in the
    // first element lets the rest of each list be plain braces.
    if (dtype == 100)
        for (const auto& [f, t] : {std::pair{"ZKol", "Заявено кол."},
                                   {"DKol", "Доставено кол."},
                                   {"OstKol", "Остатък за доставка"},
                                   {"OrgKol", "Налични дамаски"},
                                   {"ZaProizvodstvo", "За производство"}})
            c.push_back(Quantity(f, t, 50));
    else if (dtype == 200)
        for (const auto& [f, t] : {std::pair{"ZKol", "Потвърдено кол."},
                                   {"DKol", "Включено в курс"},
                                   {"OstKol", "Остатък за вкл. в курс"}})
            c.push_back(Quantity(f, t, 55));
    else if (dtype == 500)
        for (const auto& [f, t] : {std::pair{"ZKol", "Заявено кол-во"},
                                   {"OrgKol", "Експедирано кол-во"},
                                   {"OstKol", "Остатък за експедиция"}})
            c.push_back(Quantity(f, t, 65));
    else
        for (const auto& [f, t] :
             {std::pair{"ZKol", dtype == 400 ? "Разкроено кол-во" : "Заявено кол."},
              {"OrgKol", "Включено в курс"},
              {"OstKol", "Остатък за вкл. в курс"}})
            c.push_back(Quantity(f, t, 55));
    // Tested separately from the next column, though the condition is the same, as each call adds
    // one column in its place.
    if (!exp)
        c.push_back(Column("Perfo", "Рецепта №", 50, centre));
    if (!exp)
        c.push_back(Column("FCity", "Град за доставка", 80, centre));
    c.push_back(exp ? Column("ExpDate", "Договорена дата за експедиция", 80, centre)
                    : Column("ExpDate", "Дата за експедиция", 67, centre));
    c.push_back(Column("DLate", "Закъснение бр.дни", 50, ui::TextAlignment::Right));
    if (!exp)
        c.push_back(Column("CuItemId", "Продуктов код на клиента", 80, centre));
    return c;
}

// Modes with no set of their own here, such as 100, 200 and 800, fall through to the columns of
// the source list. The quantities of the first group use Column, so they are centred and lack the
// two-decimal format that Quantity gives.
std::vector<ui::DBGridColumn> DocumentColumns(int dtype) {
    const auto centre = ui::TextAlignment::Center;
    if (dtype == 300 || dtype == 600 || dtype == 700)
        return {Column("MatID", "Код / Означение полуфабрикат", 120, centre),
                Column("MatName", "Наименование на продукта", 300, centre),
                Column("NKol", "Необходимо количество", 100, centre),
                Column("AKol", "Налично количество", 100, centre),
                Column("RKol", "Остатък\n(за разкрой)", 100, centre)};
    if (dtype == 400)
        return {Column("LotID", "код ПДЧ", 250), Column("MatID", "Продуктов код", 150),
                Column("MatName", "Наименование на продукта", 300),
                Quantity("OrgKol", "Количество за сглобяване", 100)};
    if (dtype == 500)
        return {Column("MatID", "Продуктов код", 200),
                Column("MatName", "Наименование на продукта", 200),
                Quantity("OrgKol", "За експедиция кол-во", 60)};
    return SourceColumns(dtype);
}

// Zero and negative values are red, 1 to 7 green, and 8 or more black. The order of the tests
// matters, since a value of 0 would pass the second one too.
ui::Color LateColour(int days) {
    if (days <= 0)
        return ui::clRed;
    if (days <= 7)
        return ui::clGreen;
    return ui::clBlack;
}

} // namespace custom
