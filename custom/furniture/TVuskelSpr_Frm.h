// The production-course planning form in its eight modes (DType 100 ... 800): the source list
// of the mode loaded from the server, the recipe needs of the selected line with their stock,
// the lines confirmed into the document list (the semi-products added up in the semi-product
// modes, the fabrics in mode 100) and the course document saved through the server.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace custom {

class TVuskelSpr_Frm : public ui::Form {
public:
    explicit TVuskelSpr_Frm(ui::Component* owner);
    ~TVuskelSpr_Frm() override;

    ui::Label BDateL{this, "BDateL"};
    ui::MaskEdit BDate{this, "BDate"};
    ui::Label EndDateL{this, "EndDateL"};
    ui::MaskEdit EndDate{this, "EndDate"};
    ui::Label NalDateL{this, "NalDateL"};
    ui::MaskEdit NalDate{this, "NalDate"};
    ui::Label SklL{this, "SklL"};
    ui::Edit SklEdit{this, "SklEdit"};
    ui::Label SklName{this, "SklName"};
    ui::Label KursLB{this, "KursLB"};
    ui::Edit KursNom{this, "KursNom"};
    ui::Button RefreshBtn{this, "RefreshBtn"};
    ui::DBGrid ZGrid{this, "ZGrid"};
    ui::Label RecNum{this, "RecNum"};
    ui::Label RecName{this, "RecName"};
    ui::Label SemiNalCap{this, "SemiNalCap"};
    ui::Edit SemiNalEd{this, "SemiNalEd"};
    ui::DBGrid DMGrid{this, "DMGrid"};
    ui::Label CNFKolL{this, "CNFKolL"};
    ui::Edit CNFKol{this, "CNFKol"};
    ui::Button MarkForProd_Btn{this, "MarkForProd_Btn"};
    ui::DBGrid TMPGrid{this, "TMPGrid"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button CancelReserv{this, "CancelReserv"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button PrintKursBtn{this, "PrintKursBtn"};
    ui::Button PrnLabelBtn{this, "PrnLabelBtn"};
    ui::Button PrnWCardBtn{this, "PrnWCardBtn"};
    ui::Button PrnBustarov_Btn{this, "PrnBustarov_Btn"};
    ui::CheckBox MatFiltCh{this, "MatFiltCh"};

    std::unique_ptr<data::MemTable> MemTB;
    data::MemTable TempTb, TBMatKols, MT_Damas;
    std::map<std::string, double> NalCDS; // semi-products reserved in this window

    int DType = 0;
    int SNOM = 350;
    std::string NalMat_Sklad, Nal_SKLSemiFree, SklSemiReady;
    bool SilentFl = false, CFKSilent = false, DMSEdit = false;
    std::string OrgRecNum; // the line's recipe before a substitution; empty: none
    double RecKoef = 0;

    void FormShow();
    // Loads the source list; false when nothing was loaded.
    bool BDateExit();
    bool SklEditExit();
    void ZGridTitleClick(int col);
    // The needs panel for the current source line.
    void MemTBAfterScroll();
    void CNFKolChange();
    // True when the line went into the document list.
    bool MarkForProd_BtnClick();
    // True when the course document was stored.
    bool SaveBtnClick();

    // Substitution mode: a double click on a need's code or name picks a substitute from the
    // stock, on its quantity asks a new quantity.
    void DMGridDblClickCell(int col);
    // The current need replaced by code; false (nothing changed) for a code the catalogue lacks
    // or a stock that does not cover the need.
    bool TakeSubstitute(const std::string& code);
    // The current need's gross quantity; a value not above 0 changes nothing.
    bool ChangeNeedQuantity(double value);
    // The source list into a spreadsheet file with the upper grid's columns; false when there
    // is nothing to write. SpeedButton1Click asks for the file and offers to open it.
    bool ExportSourceList(const std::string& path);
    void SpeedButton1Click();
    // Mode 100: the current document line back into the source list.
    bool CancelReservClick();
    // The prints of the course in KursNom by the button's Tag: 10 the cutting or reservation
    // list (100, 300, 600, 700) or the model list, 20 the pack labels, 30 the work cards (mode
    // 200), 40 the picture labels; with MatFiltCh
    // one product's lines, matId when given, else picked. False when nothing was previewed.
    bool PrintKursBtnClick(int tag, const std::string& matId = "");
    // F10 or a double click on KursNom: the mode's courses offered, the chosen number written
    // into KursNom (mode 200: the course of the chosen line); false when none was chosen or the
    // mode keeps no courses (500, 800).
    bool KursNomDblClick();
    // Mode 100: a double click on a source line previews its customer order (610) by the
    // line's archive numbers and order date; false when nothing was printed.
    bool ZGridDblClickCell();

private:
    // The print buttons' captions, tags and clicks; which of them the mode shows.
    void PrepareCoursePrints();
    void PrepareCourseNumberPick();
    void ShowCoursePrints();
    void EnterSubstitution();
    // The substitute recipe made; false when the confirmation stops.
    bool LeaveSubstitution();
    void BuildColumns();
    bool LoadNeeds(const std::string& product, const std::string& recipe);
    double FreeSemi(const std::string& code);
    void AddSemiProduct(double q);
    void AddFabrics();
    void MoveToDocument(double q, bool whole);
    std::unique_ptr<data::MemTable> BuildRecords(std::int64_t number);
    std::string sortField_;
    bool sortDesc_ = false;
    double zaProizvodstvo_ = 0;
};

void RegisterCourseWindow();

} // namespace custom
