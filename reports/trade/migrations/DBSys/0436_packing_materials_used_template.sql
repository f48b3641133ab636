-- The template of the packing materials used in a period (3, 363, 364). A firm that has its own
-- template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 363, 364, 0, 'Вложени материали за пакетаж', '<layout title="Вложени материали за пакетаж">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="PoSkl"/>
  <variable name="OtData"/>
  <variable name="DoData"/>
  <band type="pageheader" name="Head" height="70">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">Вложени материали за пакетаж</text>
    <text name="PeriodText" left="0" top="46" width="718" height="18" align="center">от [OtData] до [DoData]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleSkl" left="0" top="2" width="80" height="18" bold="1">Склад</text>
    <text name="TitleNMat" left="82" top="2" width="120" height="18" bold="1">Код</text>
    <text name="TitleImeMat" left="204" top="2" width="300" height="18" bold="1">Материал</text>
    <text name="TitleKol" left="506" top="2" width="100" height="18" bold="1" align="right">Количество</text>
    <text name="TitleSt" left="608" top="2" width="110" height="18" bold="1" align="right">Стойност</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="Skl" left="0" top="1" width="80" height="16">[frxDBDataset1.Skl]</text>
    <text name="NMat" left="82" top="1" width="120" height="16">[frxDBDataset1.NMat]</text>
    <text name="ImeMat" left="204" top="1" width="300" height="16">[frxDBDataset1.ImeMat]</text>
    <expr name="Kol" left="506" top="1" width="100" height="16" align="right" mask="#,##0.###">frxDBDataset1.kol</expr>
    <expr name="St" left="608" top="1" width="110" height="16" align="right" mask="#,##0.00">frxDBDataset1.St</expr>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="204" top="3" width="300" height="16" bold="1">ОБЩО :</text>
    <expr name="SumSt" left="608" top="3" width="110" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.St)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
