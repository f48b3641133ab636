// What the production-course prints read on the server: the cutting or reservation list of a
// posted course document (its material rows through the course row views, the names from the
// catalogue) and the lines of a production course with the recipe needs of each line.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/Value.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace custom {

// The print kinds: the planning modes 100, 300, 600, 700 (the cutting or reservation list) and
// the buttons of the production course, 10 (the model list), 20 (the pack labels), 30 (the
// work cards) and 40 (the picture labels: NDoc, MatId, ZNum, PIC, ColorId, LotNum of each line
// whose product has a picture in the article's colour).
inline constexpr int kModelListPrint = 10;
inline constexpr int kPackLabelsPrint = 20;
inline constexpr int kWorkCardPrint = 30;
inline constexpr int kPictureLabelsPrint = 40;

struct CoursePrintData {
    data::Bytes Rows;  // the list: Rn, MatID, MatName, ZKol, NalKol, CutKol; the course: its lines
    data::Bytes Needs; // the course: Line (0-based in Rows), NeedId, Need_Text, NEED_KolBrutto,
                       // MrName, Opisanie, Smetka, obKol; Oper "1" for an operation of the
                       // product's recipe "9999" (the work cards), with its NoRed
    core::DateTime CourseDate{};
};

// core::Error "Няма  данни за справката!\r\n(отговарящи на посочените критерии)" for a course
// without rows or without its posted document; "Невалиден номер на курс!" for a number that is
// not whole. MatId, when given, keeps the course lines of that product.
CoursePrintData ReadCoursePrintData(data::Session& db, int kind, const std::string& course,
                                    const std::string& matId);

void RegisterCoursePrintOperation(server::TServerMethods1Registry& methods);

} // namespace custom
