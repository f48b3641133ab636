-- The templates of the packaging customer's reports: the packing lists (3, 313, 807) and the
-- printing cylinders (3, 363, 358). A firm that has its own template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 313, 807, 0, 'Справка - Пакетаж', '<layout title="Справка - Пакетаж">
  <page paper="A4" orientation="landscape" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="SprType"/>
  <band type="pageheader" name="Head" height="66">
    <text name="FirmName" left="0" top="0" width="600" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="818" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="1018" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="Period" left="0" top="46" width="1018" height="18" align="center">[SprType]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleNDoc" left="0" top="2" width="90" height="32" bold="1" wrap="1">Пакетаж №</text>
    <text name="TitleDData" left="92" top="2" width="80" height="32" bold="1" wrap="1">Дата</text>
    <text name="TitleZNum" left="174" top="2" width="110" height="32" bold="1" wrap="1">Заявка</text>
    <text name="TitleCust" left="286" top="2" width="80" height="32" bold="1" wrap="1">Клиент №</text>
    <text name="TitleCuName" left="368" top="2" width="330" height="32" bold="1" wrap="1">Клиент</text>
    <text name="TitleInvoice" left="700" top="2" width="110" height="32" bold="1" wrap="1">Фактура №</text>
    <text name="TitleOtData" left="812" top="2" width="90" height="32" bold="1" wrap="1">От дата</text>
    <text name="TitleMol" left="904" top="2" width="114" height="32" bold="1" wrap="1">Пакетирал</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="1018" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="NDoc" left="0" top="1" width="90" height="16">[frxDBDataset1.NDoc]</text>
    <expr name="DData" left="92" top="1" width="80" height="16" mask="dd.mm.yyyy">frxDBDataset1.DData</expr>
    <text name="ZNum" left="174" top="1" width="110" height="16">[frxDBDataset1.ZNum]</text>
    <text name="Cust" left="286" top="1" width="80" height="16">[frxDBDataset1.Cust]</text>
    <text name="CuName" left="368" top="1" width="330" height="16">[frxDBDataset1.CuName]</text>
    <text name="InvoiceNum" left="700" top="1" width="110" height="16">[frxDBDataset1.InvoiceNum]</text>
    <expr name="OtData" left="812" top="1" width="90" height="16" mask="dd.mm.yyyy">frxDBDataset1.OtData</expr>
    <text name="Mol" left="904" top="1" width="114" height="16">[frxDBDataset1.Mol]</text>
  </band>
  <band type="summary" name="Totals" height="22">
    <text name="CountL" left="0" top="3" width="172" height="16" bold="1">Брой пакетажи:</text>
    <expr name="Count" left="174" top="3" width="110" height="16" bold="1">COUNT(frxDBDataset1.NDoc)</expr>
  </band>
</layout>');

INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (3, 363, 358, 0, 'Справка - Dunovarta Цилиндри', '<layout title="Справка - Dunovarta Цилиндри">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <band type="pageheader" name="Head" height="46">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleCylID" left="0" top="2" width="110" height="32" bold="1" wrap="1">Цилиндър</text>
    <text name="TitleName" left="112" top="2" width="290" height="32" bold="1" wrap="1">Наименование</text>
    <text name="TitleFDate" left="404" top="2" width="96" height="32" bold="1" wrap="1">Първа употреба</text>
    <text name="TitleLDate" left="502" top="2" width="96" height="32" bold="1" wrap="1">Последна употреба</text>
    <text name="TitleTotalM" left="600" top="2" width="118" height="32" bold="1" align="right" wrap="1">Общо метри</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="CylID" left="0" top="1" width="110" height="16">[frxDBDataset1.CylID]</text>
    <text name="CylName" left="112" top="1" width="290" height="16">[frxDBDataset1.Text_Text]</text>
    <expr name="FDate" left="404" top="1" width="96" height="16" mask="dd.mm.yyyy">frxDBDataset1.FDate</expr>
    <expr name="LDate" left="502" top="1" width="96" height="16" mask="dd.mm.yyyy">frxDBDataset1.LDate</expr>
    <expr name="TotalM" left="600" top="1" width="118" height="16" align="right" mask="#,##0.00">frxDBDataset1.TotalM</expr>
  </band>
</layout>');
