-- The weighbridge note (3, 410, 408, variant 0): the head of the note from frxDBDataset1, one
-- line per weighed material from frxDBDataset2, the document type in variable NED. The
-- packaging sheet (1, 703, 789, variant 9): a client's packaging per warehouse and material at
-- the start, received, issued and at the end. A firm that has its own template under a key
-- keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 410, 408, 0, 'Кантарна бележка', '<layout title="Кантарна бележка">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <dataset name="frxDBDataset2"/>
  <variable name="NED"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="F_Name"/>
  <variable name="F_Addres"/>
  <band type="title" name="Head" height="214">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <text name="FirmAddress" left="0" top="18" width="500" height="16">[F_Addres]</text>
    <text name="DocKind" left="500" top="0" width="218" height="16" align="right">Вид документ: [NED]</text>
    <text name="NoteTitle" left="0" top="48" width="718" height="26" size="14" bold="1" align="center">КАНТАРНА БЕЛЕЖКА № [frxDBDataset1.NDoc]</text>
    <text name="NoteDate" left="0" top="76" width="718" height="18" align="center">от [frxDBDataset1.Data]</text>
    <text name="Supplier" left="0" top="104" width="718" height="16">Доставчик: [frxDBDataset1.NDost] [frxDBDataset1.DostName]</text>
    <text name="Branch" left="0" top="120" width="718" height="16" visible="frxDBDataset1.BranchID &lt;&gt; ''''">Обект: [frxDBDataset1.BranchID] [frxDBDataset1.BranchName]</text>
    <text name="Direction" left="0" top="136" width="718" height="16">Направление: [frxDBDataset1.Napravlenie]</text>
    <text name="Vehicle" left="0" top="152" width="360" height="16">МПС: [frxDBDataset1.MPS]</text>
    <text name="Driver" left="360" top="152" width="358" height="16">Шофьор: [frxDBDataset1.Driver]</text>
    <text name="Laborant" left="0" top="168" width="360" height="16">Лаборант: [frxDBDataset1.Laborant]</text>
    <text name="Remark" left="0" top="184" width="718" height="16" wrap="1" stretch="1">Забележка: [frxDBDataset1.Remarke]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleMatID" left="0" top="2" width="70" height="32" bold="1" wrap="1">Код</text>
    <text name="TitleMatName" left="72" top="2" width="200" height="32" bold="1" wrap="1">Материал</text>
    <text name="TitleKolFull" left="274" top="2" width="70" height="32" bold="1" wrap="1" align="right">Пълно</text>
    <text name="TitleKolEmpty" left="346" top="2" width="70" height="32" bold="1" wrap="1" align="right">Празно</text>
    <text name="TitleKolBruto" left="418" top="2" width="70" height="32" bold="1" wrap="1" align="right">Бруто</text>
    <text name="TitleOtbivPrc" left="490" top="2" width="50" height="32" bold="1" wrap="1" align="right">Отбив %</text>
    <text name="TitleOtbivKol" left="542" top="2" width="60" height="32" bold="1" wrap="1" align="right">Отбив</text>
    <text name="TitleTimeStart" left="606" top="2" width="54" height="32" bold="1" wrap="1" align="center">Начало</text>
    <text name="TitleTimeFinish" left="662" top="2" width="56" height="32" bold="1" wrap="1" align="center">Край</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset2">
    <text name="MatID" left="0" top="1" width="70" height="16">[frxDBDataset2.MatID]</text>
    <text name="MatName" left="72" top="1" width="200" height="16">[frxDBDataset2.MatName]</text>
    <expr name="KolFull" left="274" top="1" width="70" height="16" align="right" mask="#,##0.###">frxDBDataset2.KolFull</expr>
    <expr name="KolEmpty" left="346" top="1" width="70" height="16" align="right" mask="#,##0.###">frxDBDataset2.KolEmpty</expr>
    <expr name="KolBruto" left="418" top="1" width="70" height="16" align="right" mask="#,##0.###">frxDBDataset2.KolBruto</expr>
    <text name="OtbivPrc" left="490" top="1" width="50" height="16" align="right">[frxDBDataset2.OtbivPrc]</text>
    <expr name="OtbivKol" left="542" top="1" width="60" height="16" align="right" mask="#,##0.###">frxDBDataset2.OtbivKol</expr>
    <text name="TimeStart" left="606" top="1" width="54" height="16" align="center">[frxDBDataset2.TimeStart]</text>
    <text name="TimeFinish" left="662" top="1" width="56" height="16" align="center">[frxDBDataset2.TimeFinish]</text>
  </band>
  <band type="summary" name="Totals" height="96">
    <shape name="TotalsLine" kind="hline" left="0" top="1" width="718" height="1"/>
    <text name="TotalText" left="72" top="4" width="200" height="16" bold="1">Общо:</text>
    <expr name="TotalBruto" left="418" top="4" width="70" height="16" align="right" bold="1" mask="#,##0.###">SUM(frxDBDataset2.KolBruto)</expr>
    <expr name="TotalOtbiv" left="542" top="4" width="60" height="16" align="right" bold="1" mask="#,##0.###">SUM(frxDBDataset2.OtbivKol)</expr>
    <text name="OperatorSign" left="0" top="48" width="360" height="16">Кантарист: [frxDBDataset1.Operator]</text>
    <text name="DriverSign" left="360" top="48" width="358" height="16">Шофьор: ..............................</text>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PrintDate" left="0" top="0" width="200" height="18" kind="datetime" visible="Prn_Data = ''1''"/>
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');

INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (1, 703, 789, 9, 'Амбалажен лист', '<layout title="Амбалажен лист">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="F_Name"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="SheetTitle" left="0" top="24" width="718" height="24" size="14" bold="1" align="center">АМБАЛАЖЕН ЛИСТ</text>
  </band>
  <band type="columnheader" name="Titles" height="22">
    <text name="TitleMat" left="0" top="2" width="80" height="16" bold="1">Код</text>
    <text name="TitleMatName" left="82" top="2" width="236" height="16" bold="1">Амбалаж</text>
    <text name="TitleNKol" left="320" top="2" width="96" height="16" bold="1" align="right">Начално</text>
    <text name="TitlePrK" left="420" top="2" width="96" height="16" bold="1" align="right">Получено</text>
    <text name="TitleRzK" left="520" top="2" width="96" height="16" bold="1" align="right">Изписано</text>
    <text name="TitleKKol" left="620" top="2" width="98" height="16" bold="1" align="right">Крайно</text>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="groupheader" name="Warehouse" height="22" condition="frxDBDataset1.ID_Sklad">
    <text name="WarehouseName" left="0" top="3" width="718" height="16" bold="1">[frxDBDataset1.ID_Sklad] [frxDBDataset1.ImeSklad]</text>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="ID_Mat" left="0" top="1" width="80" height="16">[frxDBDataset1.ID_Mat]</text>
    <text name="ImeMat" left="82" top="1" width="236" height="16">[frxDBDataset1.ImeMat]</text>
    <expr name="NKol" left="320" top="1" width="96" height="16" align="right" mask="#,##0.###">frxDBDataset1.NKol</expr>
    <expr name="PrK" left="420" top="1" width="96" height="16" align="right" mask="#,##0.###">frxDBDataset1.PrK</expr>
    <expr name="RzK" left="520" top="1" width="96" height="16" align="right" mask="#,##0.###">frxDBDataset1.RzK</expr>
    <expr name="KKol" left="620" top="1" width="98" height="16" align="right" mask="#,##0.###">frxDBDataset1.KKol</expr>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
