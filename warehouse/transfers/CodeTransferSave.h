// The save of the transfer from code to code: the screen-document rows of the window's rows and
// its "Запис" (TPremCode_form::SaveBtnClick).
#pragma once
#include <optional>
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

class TPremCode_form;

// Appends one row per row of DocCDS in its order (No 1, 2, ...), all 3041 with red, else 3042,
// each repeating the header. Stops at the first row without its received account (value 19) or,
// then, its incoming account (value 13), and returns "Не е въведена сметка ".
std::optional<std::string> AppendCodeTransferRecords(const TPremCode_form& f,
                                                     data::DataSet& records, bool red);

} // namespace warehouse
