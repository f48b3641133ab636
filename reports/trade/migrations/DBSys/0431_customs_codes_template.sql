-- The templates of the articles by customs code (3, 306, 3065) and of the finished products sold
-- without a recipe (3, 338, 3892). A firm that has its own template under a key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 306, 3065, 0, 'Справка по митнически кодове', '<layout title="Справка по митнически кодове">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="Vid"/>
  <variable name="MitKod"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="CodeText" left="0" top="46" width="718" height="18" align="center">[MitKod]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleId" left="0" top="2" width="120" height="18" bold="1">Код</text>
    <text name="TitleIme" left="122" top="2" width="380" height="18" bold="1">Наименование</text>
    <text name="TitleKod" left="504" top="2" width="124" height="18" bold="1">Митнически код</text>
    <text name="TitleTeglo" left="630" top="2" width="88" height="18" bold="1" align="right">Тегло</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="Id" left="0" top="1" width="120" height="16">[frxDBDataset1.Id]</text>
    <text name="Text_Text" left="122" top="1" width="380" height="16" wrap="1">[frxDBDataset1.Text_Text]</text>
    <text name="KodMitnica" left="504" top="1" width="124" height="16">[frxDBDataset1.KodMitnica]</text>
    <text name="Teglo" left="630" top="1" width="88" height="16" align="right">[frxDBDataset1.Teglo]</text>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');

INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 338, 3892, 0, 'Продадена Готова продукция без рецепти', '<layout title="Продадена Готова продукция без рецепти">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="OtData"/>
  <variable name="DoData"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="PeriodText" left="0" top="46" width="718" height="18" align="center">От [OtData] до [DoData]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleMat" left="0" top="2" width="120" height="18" bold="1">Код</text>
    <text name="TitleIme" left="122" top="2" width="380" height="18" bold="1">Наименование</text>
    <text name="TitleKDt" left="504" top="2" width="106" height="18" bold="1" align="right">Заприходено</text>
    <text name="TitleKKt" left="612" top="2" width="106" height="18" bold="1" align="right">Изписано</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="AnMat" left="0" top="1" width="120" height="16">[frxDBDataset1.AnMat]</text>
    <text name="ImeMat" left="122" top="1" width="380" height="16" wrap="1">[frxDBDataset1.ImeMat]</text>
    <expr name="KDt" left="504" top="1" width="106" height="16" align="right" mask="#,##0.000">frxDBDataset1.KDt</expr>
    <expr name="KKt" left="612" top="1" width="106" height="16" align="right" mask="#,##0.000">frxDBDataset1.KKt</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
