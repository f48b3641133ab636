// The planning modes as data and the semi-product rules.
#include "custom/furniture/CourseRules.h"

#include "common/Settings.h"
#include "platform/core/Text.h"

namespace custom {

namespace {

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
    const std::u32string up = core::ToU32(core::UpperCase(core::FromU32(s)));
    const std::u32string w = core::ToU32(core::UpperCase(word));
    const std::size_t at = up.find(w);
    if (at == std::u32string::npos)
        return s;
    return s.substr(0, at) + s.substr(at + w.size());
}

} // namespace

const CourseMode* FindCourseMode(int dtype) {
    for (const CourseMode& m : kModes)
        if (m.DType == dtype)
            return &m;
    return nullptr;
}

std::string CourseWarehouse(const char* entry) {
    const std::string e = entry;
    if (e.empty() || e[0] != '#')
        return e;
    return core::Trim(common::GetNastr(1, 300, 333, std::stoi(e.substr(1))));
}

std::string SemiProductCode(int dtype, const std::string& product) {
    std::u32string code = core::ToU32(product);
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
    if (code.size() < place)
        code.resize(place, U' ');
    code[place - 1] = mark;
    return core::FromU32(code);
}

std::string SemiProductName(int dtype, const std::string& name) {
    std::u32string n = core::ToU32(name);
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

ui::Color LateColour(int days) {
    if (days <= 0)
        return ui::clRed;
    if (days <= 7)
        return ui::clGreen;
    return ui::clBlack;
}

} // namespace custom
