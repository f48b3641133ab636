// The card files of the vehicle register (menu 4/910): the vehicles with their service overview,
// the kinds of periodic fees and services, the maintenance groups with their intervals, the
// makes and models, the kinds and types of vehicle. Each is a card on TFmKart.
#pragma once
#include <string>

#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKartDbl.h"
#include "platform/data/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/RowLayout.h"

namespace assets {

// 9101: a vehicle under its registration number.
class TFmKart_MPS : public catalogs::TFmKart {
public:
    explicit TFmKart_MPS(ui::Component* owner);
    ~TFmKart_MPS() override;

    ui::CheckBox cbAktiven{this, "cbAktiven"};
    ui::CheckBox DBCheckBox2{this, "DBCheckBox2"}; // "Товарен"
    ui::CheckBox cbRem{this, "cbRem"};
    ui::CheckBox cbPrDDS{this, "cbPrDDS"};
    ui::Label lbOldRegN{this, "lbOldRegN"};
    ui::Edit edOldRegN{this, "edOldRegN"};
    ui::Label lbMarka{this, "lbMarka"};
    ui::Edit Marka{this, "Marka"};
    ui::Label lbMarkaName{this, "lbMarkaName"};
    ui::Label lbModel{this, "lbModel"};
    ui::Edit DBEdit1{this, "DBEdit1"}; // model
    ui::Label lbModelName{this, "lbModelName"};
    ui::Label lbData1Reg{this, "lbData1Reg"};
    ui::Edit edData1Reg{this, "edData1Reg"};
    ui::Label lbPrevSvo{this, "lbPrevSvo"};
    ui::Edit DBEdit2{this, "DBEdit2"}; // kind of vehicle
    ui::Label lbPrevSvoName{this, "lbPrevSvoName"};
    ui::Label lbTip{this, "lbTip"};
    ui::Edit DBEdit3{this, "DBEdit3"}; // type
    ui::Label lbTipName{this, "lbTipName"};
    ui::Label lbVin{this, "lbVin"};
    ui::Edit edVin{this, "edVin"};
    ui::Label lbNDvig{this, "lbNDvig"};
    ui::Edit edNDvig{this, "edNDvig"};
    ui::Label lbColor{this, "lbColor"};
    ui::Edit edColor{this, "edColor"};
    ui::Label lbTovaronosimost{this, "lbTovaronosimost"};
    ui::Edit edTovaronosimost{this, "edTovaronosimost"};
    ui::Label lbTipGorivo{this, "lbTipGorivo"};
    ui::ComboBox cbTipGorivo{this, "cbTipGorivo"};
    ui::Label lbOsnGorivo{this, "lbOsnGorivo"};
    ui::Edit DBEdit10{this, "DBEdit10"}; // main fuel
    ui::Label lbOsnGorivoName{this, "lbOsnGorivoName"};
    ui::Label lbKolRezer{this, "lbKolRezer"};
    ui::Edit edKolRezer{this, "edKolRezer"};
    ui::Label lbIdDA{this, "lbIdDA"};
    ui::Edit DBEdit12{this, "DBEdit12"}; // fixed asset
    ui::Label lbIdDAName{this, "lbIdDAName"};
    ui::Label lbKM1{this, "lbKM1"};
    ui::Edit edKM1{this, "edKM1"};
    ui::Label lbDataPok{this, "lbDataPok"};
    ui::Edit edDataPok{this, "edDataPok"};
    ui::Label lbCenaPok{this, "lbCenaPok"};
    ui::Edit edCenaPok{this, "edCenaPok"};
    ui::Label lbZveno{this, "lbZveno"};
    ui::Edit DBEdit34{this, "DBEdit34"}; // work unit
    ui::Label lbZvenoName{this, "lbZvenoName"};
    ui::Label lbMol{this, "lbMol"};
    ui::Edit DBEdit35{this, "DBEdit35"}; // driver
    ui::Label lbMolName{this, "lbMolName"};
    ui::Label lbGr{this, "lbGr"};
    ui::Edit DBEdit32{this, "DBEdit32"}; // maintenance group
    ui::Label lbGrName{this, "lbGrName"};
    ui::Label lbSobstv{this, "lbSobstv"};
    ui::ComboBox cbSobstv{this, "cbSobstv"};
    ui::Label lbKl{this, "lbKl"};
    ui::Edit DBEdit33{this, "DBEdit33"}; // customer
    ui::Label lbKlName{this, "lbKlName"};
    ui::Label lbBelejka{this, "lbBelejka"};
    ui::Edit edBelejka{this, "edBelejka"};
    ui::Label lbKilometraj{this, "lbKilometraj"};
    // The consumption norms: a row per load state, a column per season and road.
    ui::Label lbNorma{this, "lbNorma"};
    ui::Label lbHeadLGRN{this, "lbHeadLGRN"};
    ui::Label lbHeadLNGRN{this, "lbHeadLNGRN"};
    ui::Label lbHeadZGRN{this, "lbHeadZGRN"};
    ui::Label lbHeadZNGRN{this, "lbHeadZNGRN"};
    ui::Label lbNormFull{this, "lbNormFull"};
    ui::Edit edLGRN{this, "edLGRN"};
    ui::Edit edLNGRN{this, "edLNGRN"};
    ui::Edit edZGRN{this, "edZGRN"};
    ui::Edit edZNGRN{this, "edZNGRN"};
    ui::Label lbNormEmpty{this, "lbNormEmpty"};
    ui::Edit edLGRN_Pr{this, "edLGRN_Pr"};
    ui::Edit edLNGRN_Pr{this, "edLNGRN_Pr"};
    ui::Edit edZGRN_Pr{this, "edZGRN_Pr"};
    ui::Edit edZNGRN_Pr{this, "edZNGRN_Pr"};
    ui::Label lbNormTrailer{this, "lbNormTrailer"};
    ui::Edit edLGRN_Rem{this, "edLGRN_Rem"};
    ui::Edit edLNGRN_Rem{this, "edLNGRN_Rem"};
    ui::Edit edZGRN_Rem{this, "edZGRN_Rem"};
    ui::Edit edZNGRN_Rem{this, "edZNGRN_Rem"};
    ui::Label lbNormTrailerEmpty{this, "lbNormTrailerEmpty"};
    ui::Edit edLGRN_RemPr{this, "edLGRN_RemPr"};
    ui::Edit edLNGRN_RemPr{this, "edLNGRN_RemPr"};
    ui::Edit edZGRN_RemPr{this, "edZGRN_RemPr"};
    ui::Edit edZNGRN_RemPr{this, "edZNGRN_RemPr"};
    // The service overview.
    data::MemTable MemOverview;
    ui::DBGrid DBAdvGrid1{this, "DBAdvGrid1"};

    void FormShow() override;
    void btnNewClick() override;
    void tbKartAfterScroll() override;
    // Shows and hides the trailer box and the norm rows by "Товарен" and "с ремарке".
    void Smqna_Tov();
    void DBCheckBox2Click();
    void DBEdit12Exit();
    void MarkaExit();
    void edFindDblClick() override;

protected:
    void FieldsLoaded() override;

private:
    void ShowNames();
    void LoadOverview();
    void BindTagged(ui::Control& c, const char* name, int tag);
    void PlaceFields(ui::RowLayout& rows);
    void PlaceNorms(ui::RowLayout& rows);
    void BuildOverview();
    void BindEvents();
    void BindPicks();
};

// 9102: the kinds of periodic fees and services; "На време" and "На километри" are the bits of
// Vid.
class TFmKart_VidPodrajka : public catalogs::TFmKart {
public:
    explicit TFmKart_VidPodrajka(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::CheckBox cbTime{this, "cbTime"};
    ui::CheckBox cbKm{this, "cbKm"};
    ui::Edit edVid{this, "edVid"}; // hidden, bound to Vid

protected:
    void FieldsLoaded() override;

private:
    void BitsClicked();
};

// 9103: the maintenance groups with the interval of each kind of the group.
class TFmKart_GrPodrajka : public catalogs::TFmKart {
public:
    explicit TFmKart_GrPodrajka(ui::Component* owner);
    ~TFmKart_GrPodrajka() override;

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    data::MemTable MemIntervals;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    std::string DefCol = "ID_PODGR";

    void btnNewClick() override;
    void btnEditClick() override;
    void btnOKClick() override;
    void btnEscClick() override;
    void tbKartAfterScroll() override;
    // The kind of the current interval row looked up: its name, and which of "Км." and
    // "Месеци" may be edited.
    void KindChosen();

private:
    void LoadIntervals();
    void SetGridEditable(bool editable);
    void ShowKindColumns();
    bool loading_ = false;
};

// 9104: makes.
class TFmKart_MarkaMPS : public catalogs::NamedCard {
public:
    explicit TFmKart_MarkaMPS(ui::Component* owner);
};

// 9106: kinds of vehicle.
class TFmKart_VidMPS : public catalogs::NamedCard {
public:
    explicit TFmKart_VidMPS(ui::Component* owner);
};

// 9105: models, numbered within their make.
class TFmKart_ModelMPS : public catalogs::TFmKartDbl {
public:
    explicit TFmKart_ModelMPS(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};

    void btnNewClick() override;
    void edFindDblClick() override;
};

// 9107: types, numbered within their kind of vehicle.
class TFmKart_TipMPS : public catalogs::TFmKartDbl {
public:
    explicit TFmKart_TipMPS(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};

    void edFindDblClick() override;
};

void RegisterVehicleCards();

} // namespace assets
