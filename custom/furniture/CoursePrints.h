// The production-course prints of the planning form: the cutting or reservation list of a
// posted course, the model list of a production course (its lines folded per position and
// product) and its pack labels (NumPacks labels a line, "k - n", each with its own bar code).
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}
namespace report {
class LoadedLayout;
}

namespace custom {

// The layout texts, by name: frxPrn_Semi1, frxPrn_Main, frxPacks, frxWCard, frxBustarovLB.
std::string CourseLayoutText(const std::string& name);

// The filled layout of a print, its datasets kept with it; nullptr (the refusal shown) when
// the server gives nothing. mode: the planning mode of the cutting list; MatId: the product
// the production course's prints keep, empty for all.
struct CoursePrint {
    std::unique_ptr<data::MemTable> Rows, Needs;
    std::unique_ptr<report::LoadedLayout> Layout;
    CoursePrint();
    ~CoursePrint();
};
std::unique_ptr<CoursePrint> CuttingListPrint(int mode, const std::string& course);
std::unique_ptr<CoursePrint> ModelListPrint(const std::string& course, const std::string& matId);
std::unique_ptr<CoursePrint> PackLabelsPrint(const std::string& course, const std::string& matId);
// One work card a course line: its needs, its operations (the product's recipe "9999", else a
// fixed block) and as many pillow slips as its recipe's pillows.
std::unique_ptr<CoursePrint> WorkCardsPrint(const std::string& course, const std::string& matId);
// One 105 × 105 mm label a picture of the course's products, the batch under it.
std::unique_ptr<CoursePrint> PictureLabelsPrint(const std::string& course,
                                                const std::string& matId);

// The print previewed (with the preview's printing and export).
void PreviewCoursePrint(CoursePrint& print, const std::string& caption);

} // namespace custom
