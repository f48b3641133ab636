-- The default lists print the rows of their data under the fields' titles. A default that is
-- still as first shipped takes the new layout; a changed one is kept.
UPDATE FastReports SET Layout = '<layout title="Списък">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="Svira1"/>
  <variable name="Svira2"/>
  <variable name="Svira3"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="F_Name"/>
  <band type="pageheader" name="PageHeader1" height="44">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <text name="Feature" left="0" top="20" width="120" height="18">([Svira1]-[Svira2]-[Svira3])</text>
    <text name="ReportName" left="120" top="20" width="460" height="18" bold="1">[Spr_Name]</text>
    <sysdata name="PrintDate" left="580" top="20" width="120" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
  </band>
  <band type="columnheader" name="Columns1" height="22">
    <fields name="Titles" dataset="frxDBDataset1" titles="1" top="2" height="16" bold="1" max="12"/>
    <shape name="TitlesLine" kind="hline" left="0" top="20" width="718" height="1"/>
  </band>
  <band type="masterdata" name="MasterData1" height="18" dataset="frxDBDataset1">
    <fields name="Cells" top="1" height="16" max="12"/>
  </band>
  <band type="summary" name="Summary1" height="22">
    <expr name="RowCount" left="0" top="2" width="300" height="18">''Брой редове: '' + STR(COUNT)</expr>
  </band>
  <band type="pagefooter" name="PageFooter1" height="20">
    <sysdata name="PageNo" left="580" top="0" width="120" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>'
WHERE M1 = 0 AND M2 = 0 AND Vid = 0 AND M3 BETWEEN 1 AND 6 AND Layout = '<layout title="Списък">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="Svira1"/>
  <variable name="Svira2"/>
  <variable name="Svira3"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <variable name="F_Name"/>
  <band type="pageheader" name="PageHeader1" height="44">
    <text name="FirmName" left="0" top="0" width="500" height="18" bold="1">[F_Name]</text>
    <text name="Feature" left="0" top="20" width="120" height="18">([Svira1]-[Svira2]-[Svira3])</text>
    <text name="ReportName" left="120" top="20" width="460" height="18" bold="1">[Spr_Name]</text>
    <sysdata name="PrintDate" left="580" top="20" width="120" height="18" align="right" kind="date" visible="Prn_Data = ''1''"/>
  </band>
  <band type="masterdata" name="MasterData1" height="0" dataset="frxDBDataset1"/>
  <band type="summary" name="Summary1" height="22">
    <expr name="RowCount" left="0" top="2" width="300" height="18">''Брой редове: '' + STR(COUNT)</expr>
  </band>
  <band type="pagefooter" name="PageFooter1" height="20">
    <sysdata name="PageNo" left="580" top="0" width="120" height="18" align="right" kind="pageofpages"/>
  </band>
</layout>';
