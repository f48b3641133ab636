-- The template of the materials put into one product (3, 363, 359). A firm that has its own
-- template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 363, 359, 0, 'Вложен материал в изделия', '<layout title="Вложен материал в изделия">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="Period"/>
  <variable name="N_Mat"/>
  <band type="pageheader" name="Head" height="86">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="PeriodText" left="0" top="46" width="718" height="18" align="center">[Period]</text>
    <text name="ProductText" left="0" top="66" width="718" height="18" align="center">[N_Mat]</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleMat" left="0" top="2" width="110" height="18" bold="1">Материал</text>
    <text name="TitleIme" left="112" top="2" width="330" height="18" bold="1">Наименование</text>
    <text name="TitleKol" left="444" top="2" width="90" height="18" bold="1" align="right">Количество</text>
    <text name="TitleSt" left="536" top="2" width="100" height="18" bold="1" align="right">Стойност</text>
    <text name="TitleMr" left="638" top="2" width="80" height="18" bold="1">Мярка</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="An2" left="0" top="1" width="110" height="16">[frxDBDataset1.An2]</text>
    <text name="MatIme" left="112" top="1" width="330" height="16" wrap="1">[frxDBDataset1.MatIme]</text>
    <expr name="KKt" left="444" top="1" width="90" height="16" align="right" mask="#,##0.000">frxDBDataset1.KKt</expr>
    <expr name="SKt" left="536" top="1" width="100" height="16" align="right" mask="#,##0.00">frxDBDataset1.SKt</expr>
    <text name="Mqrka" left="638" top="1" width="80" height="16">[frxDBDataset1.Mqrka]</text>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="112" top="3" width="330" height="16" bold="1">ОБЩО :</text>
    <expr name="SumKol" left="444" top="3" width="90" height="16" align="right" bold="1" mask="#,##0.000">SUM(frxDBDataset1.Kol)</expr>
    <expr name="SumSKt" left="536" top="3" width="100" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.SKt)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
