-- The template "Планиране" of the orders analysis (3, 310, 3104, kind 15): the customers by goods
-- subgroup of the level on screen with the period. A firm that has its own template keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 310, 3104, 15, 'Планиране', '<layout title="Планиране">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="OtData"/>
  <variable name="DoData"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="PeriodText" left="0" top="46" width="718" height="18" align="center">от: [OtData] до: [DoData]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleKlient" left="0" top="2" width="200" height="32" bold="1" wrap="1">Клиент</text>
    <text name="TitleGr" left="202" top="2" width="226" height="32" bold="1" wrap="1">Група / подгрупа стоки</text>
    <text name="TitleZKol" left="430" top="2" width="94" height="32" bold="1" align="right" wrap="1">Кол. заявено</text>
    <text name="TitleDKol" left="526" top="2" width="94" height="32" bold="1" align="right" wrap="1">Кол. доставено</text>
    <text name="TitleOstatyk" left="622" top="2" width="96" height="32" bold="1" align="right" wrap="1">Остатък</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="Klient" left="0" top="1" width="200" height="16" wrap="1">[frxDBDataset1.ID_Klient] [frxDBDataset1.Ime_Klient]</text>
    <text name="Gr" left="202" top="1" width="226" height="16" wrap="1">[frxDBDataset1.Ime_Gr] / [frxDBDataset1.Ime_GrCh]</text>
    <expr name="ZKol" left="430" top="1" width="94" height="16" align="right" mask="#,##0.000">frxDBDataset1.ZKol</expr>
    <expr name="DKol" left="526" top="1" width="94" height="16" align="right" mask="#,##0.000">frxDBDataset1.DKol</expr>
    <expr name="Ostatyk" left="622" top="1" width="96" height="16" align="right" mask="#,##0.000">frxDBDataset1.Ostatyk</expr>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="TotalL" left="202" top="3" width="226" height="16" bold="1">Общо:</text>
    <expr name="SumZKol" left="430" top="3" width="94" height="16" align="right" bold="1" mask="#,##0.000">SUM(frxDBDataset1.ZKol)</expr>
    <expr name="SumDKol" left="526" top="3" width="94" height="16" align="right" bold="1" mask="#,##0.000">SUM(frxDBDataset1.DKol)</expr>
    <expr name="SumOstatyk" left="622" top="3" width="96" height="16" align="right" bold="1" mask="#,##0.000">SUM(frxDBDataset1.Ostatyk)</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
