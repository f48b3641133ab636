-- The template of the vehicle protocol's print (1, 910, 9101): the protocol's date and number,
-- the supplier and its invoice, and the services and fees of the protocol. A firm that has its own
-- template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (1, 910, 9101, 0, 'Протокол МПС', '<layout title="Протокол МПС">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="F_Name"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="Data"/>
  <variable name="Nom"/>
  <variable name="N_Dost"/>
  <variable name="Ime_Dost"/>
  <variable name="Nom_Fra"/>
  <variable name="Ot_Data"/>
  <variable name="Padej"/>
  <band type="pageheader" name="Head" height="112">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <sysdata name="PrintDate" left="518" top="0" width="200" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
    <text name="ReportName" left="0" top="22" width="718" height="22" size="13" bold="1" align="center">[Spr_Name]</text>
    <text name="NumberText" left="0" top="46" width="718" height="18" align="center">№ [Nom] от [Data]</text>
    <text name="InvoiceText" left="0" top="70" width="718" height="18" wrap="1" stretch="1">Фактура № [Nom_Fra] от [Ot_Data], падеж [Padej]</text>
    <text name="SupplierText" left="0" top="90" width="718" height="18" wrap="1" stretch="1">Доставчик: [N_Dost] [Ime_Dost]</text>
  </band>
  <band type="columnheader" name="Titles" height="36">
    <text name="TitleMPS" left="0" top="2" width="84" height="32" bold="1" wrap="1">МПС</text>
    <text name="TitlePodr" left="86" top="2" width="170" height="32" bold="1" wrap="1">Вид обслужване</text>
    <text name="TitleKm" left="258" top="2" width="62" height="32" bold="1" align="right" wrap="1">Км</text>
    <text name="TitleKol" left="322" top="2" width="62" height="32" bold="1" align="right" wrap="1">Кол.</text>
    <text name="TitleCena" left="386" top="2" width="80" height="32" bold="1" align="right" wrap="1">Ед. цена</text>
    <text name="TitleSuma" left="468" top="2" width="90" height="32" bold="1" align="right" wrap="1">Сума</text>
    <text name="TitleNextKm" left="564" top="2" width="74" height="32" bold="1" align="right" wrap="1">Следващ км</text>
    <text name="TitleNextData" left="644" top="2" width="74" height="32" bold="1" align="right" wrap="1">Следваща дата</text>
    <shape name="TitlesLine" kind="hline" left="0" top="34" width="718" height="1"/>
  </band>
  <band type="masterdata" name="Rows" height="18" dataset="frxDBDataset1">
    <text name="ID_MPS" left="0" top="1" width="84" height="16" wrap="1" stretch="1">[frxDBDataset1.ID_MPS]</text>
    <text name="ImePodr" left="86" top="1" width="170" height="16" wrap="1" stretch="1">[frxDBDataset1.ID_PODR] [frxDBDataset1.ImePodr]</text>
    <text name="KM" left="258" top="1" width="62" height="16" align="right">[frxDBDataset1.KM]</text>
    <expr name="Kol" left="322" top="1" width="62" height="16" align="right" mask="#,##0.000">frxDBDataset1.Kol</expr>
    <expr name="EdCena" left="386" top="1" width="80" height="16" align="right" mask="#,##0.00">frxDBDataset1.EdCena</expr>
    <expr name="Suma" left="468" top="1" width="90" height="16" align="right" mask="#,##0.00">frxDBDataset1.Suma</expr>
    <text name="NEXT_KM" left="564" top="1" width="74" height="16" align="right">[frxDBDataset1.NEXT_KM]</text>
    <text name="NEXT_DATA" left="644" top="1" width="74" height="16" align="right">[frxDBDataset1.NEXT_DATA]</text>
  </band>
  <band type="summary" name="Totals" height="64">
    <text name="TotalL" left="258" top="3" width="120" height="16" bold="1">Общо:</text>
    <expr name="SumSuma" left="378" top="3" width="180" height="16" align="right" bold="1" mask="#,##0.00">SUM(frxDBDataset1.Suma)</expr>
    <text name="Creator" left="0" top="40" width="360" height="18">Съставил: </text>
  </band>
  <band type="pagefooter" name="Foot" height="20">
    <sysdata name="PageNo" left="518" top="0" width="200" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>');
