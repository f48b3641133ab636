-- The template of the materials used for a customer order (3, 363, 363). A firm that has its own
-- template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 363, 363, 0, 'Вложени материали', '<layout title="Вложени материали">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="NZaqvka"/>
  <variable name="Data"/>
  <variable name="N_Kl"/>
  <variable name="Ime_Kl"/>
  <variable name="N_Mat"/>
  <variable name="Ime_Mat"/>
  <variable name="Kol_Mat"/>
  <variable name="Mqrka"/>
  <band type="pageheader" name="Head" height="110">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">Вложени материали</text>
    <text name="OrderText" left="0" top="46" width="718" height="18" wrap="1">Заявка № [NZaqvka] от [Data]</text>
    <text name="CustomerText" left="0" top="66" width="718" height="18" wrap="1">Клиент: [N_Kl] - [Ime_Kl]</text>
    <text name="ItemText" left="0" top="86" width="718" height="18" wrap="1">Изделие: [N_Mat] - [Ime_Mat], [Kol_Mat] [Mqrka]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleVid" left="0" top="2" width="150" height="18" bold="1">Вид</text>
    <text name="TitleIdMat" left="152" top="2" width="100" height="18" bold="1">Код</text>
    <text name="TitleImeMat" left="254" top="2" width="220" height="18" bold="1">Материал</text>
    <text name="TitleMqrka" left="476" top="2" width="60" height="18" bold="1">Мярка</text>
    <text name="TitleKol" left="538" top="2" width="80" height="18" bold="1" align="right">Количество</text>
    <text name="TitleSuma" left="620" top="2" width="98" height="18" bold="1" align="right">Стойност</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="NVid" left="0" top="1" width="150" height="16">[frxDBDataset1.NVid]</text>
    <text name="IdMat" left="152" top="1" width="100" height="16">[frxDBDataset1.IdMat]</text>
    <text name="ImeMat" left="254" top="1" width="220" height="16">[frxDBDataset1.ImeMat]</text>
    <text name="ImeMqrka" left="476" top="1" width="60" height="16">[frxDBDataset1.ImeMqrka]</text>
    <expr name="Kol" left="538" top="1" width="80" height="16" align="right" mask="#,##0.###">frxDBDataset1.Kol</expr>
    <expr name="Suma" left="620" top="1" width="98" height="16" align="right" mask="#,##0.00">frxDBDataset1.Suma</expr>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="476" top="3" width="60" height="16" bold="1">ОБЩО :</text>
    <expr name="SumSuma" left="620" top="3" width="98" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.Suma)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
