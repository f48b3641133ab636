-- The template of the model's sheet (4, 702, 7551): the needs of the recipe for every size. A
-- firm that has its own template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (4, 702, 7551, 0, 'Разпечатка ОСКЕВ', '<layout title="Разпечатка ОСКЕВ">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Kod"/>
  <variable name="Name_Mat"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="ModelText" left="0" top="46" width="718" height="18" align="center" wrap="1">Модел [Kod] - [Name_Mat]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleNomer" left="0" top="2" width="70" height="18" bold="1">Размер</text>
    <text name="TitleIDN" left="72" top="2" width="120" height="18" bold="1">Код</text>
    <text name="TitleTextN" left="194" top="2" width="330" height="18" bold="1">Материал</text>
    <text name="TitleKol" left="526" top="2" width="96" height="18" bold="1" align="right">Бруто</text>
    <text name="TitleRazl" left="624" top="2" width="94" height="18" bold="1" align="right">Разлика</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="Nomer" left="0" top="1" width="70" height="16">[frxDBDataset1.Nomer]</text>
    <text name="IDN" left="72" top="1" width="120" height="16">[frxDBDataset1.IDN]</text>
    <text name="TextN" left="194" top="1" width="330" height="16" wrap="1">[frxDBDataset1.TextN]</text>
    <expr name="Kol" left="526" top="1" width="96" height="16" align="right" mask="#,##0.000">frxDBDataset1.Kol</expr>
    <expr name="Razl" left="624" top="1" width="94" height="16" align="right" mask="#,##0.000">frxDBDataset1.Razl</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
