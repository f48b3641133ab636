-- The template of the sales profit by the cut levels of an account (3, 313, 811). A firm that
-- has its own template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 313, 811, 0, 'Печалба по изделия', '<layout title="Печалба по изделия">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="Period"/>
  <variable name="Nivo"/>
  <band type="pageheader" name="Head" height="86">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="PeriodText" left="0" top="46" width="718" height="18" align="center">[Period]</text>
    <text name="LevelText" left="0" top="66" width="718" height="18" align="center">[Nivo]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleKod" left="0" top="2" width="130" height="32" bold="1" wrap="1">Разрез</text>
    <text name="TitleIme" left="132" top="2" width="250" height="32" bold="1" wrap="1">Наименование</text>
    <text name="TitleKol" left="384" top="2" width="80" height="32" bold="1" align="right" wrap="1">Количество</text>
    <text name="TitleCost" left="466" top="2" width="82" height="32" bold="1" align="right" wrap="1">Себестойност</text>
    <text name="TitleSales" left="550" top="2" width="82" height="32" bold="1" align="right" wrap="1">Продажби</text>
    <text name="TitleProfit" left="634" top="2" width="84" height="32" bold="1" align="right" wrap="1">Печалба</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="Kod" left="0" top="1" width="130" height="16" wrap="1">[frxDBDataset1.Kod]</text>
    <text name="Ime" left="132" top="1" width="250" height="16" wrap="1">[frxDBDataset1.Ime]</text>
    <expr name="KolKt" left="384" top="1" width="80" height="16" align="right" mask="#,##0.000">frxDBDataset1.KolKt</expr>
    <expr name="SumDt" left="466" top="1" width="82" height="16" align="right" mask="#,##0.00">frxDBDataset1.SumDt</expr>
    <expr name="SumKt" left="550" top="1" width="82" height="16" align="right" mask="#,##0.00">frxDBDataset1.SumKt</expr>
    <expr name="Pechalba" left="634" top="1" width="84" height="16" align="right" mask="#,##0.00">frxDBDataset1.Pechalba</expr>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="132" top="3" width="250" height="16" bold="1">Общо:</text>
    <expr name="SumCost" left="466" top="3" width="82" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.SumDt)</expr>
    <expr name="SumSales" left="550" top="3" width="82" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.SumKt)</expr>
    <expr name="SumProfit" left="634" top="3" width="84" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.Pechalba)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
