-- Report templates of the firm: a layout text per feature (M1, M2, M3) and variant Vid, with the
-- name the report shows. (0, 0, M1, 0) is the default of the first menu level M1.
CREATE TABLE IF NOT EXISTS FastReports (
    M1 INTEGER NOT NULL,
    M2 INTEGER NOT NULL,
    M3 INTEGER NOT NULL,
    Vid INTEGER NOT NULL,
    RepName TEXT NOT NULL,
    Layout TEXT NOT NULL,
    PRIMARY KEY (M1, M2, M3, Vid)
);

-- The defaults: a generic list for each first menu level.
WITH Levels(M1) AS (VALUES (1), (2), (3), (4), (5), (6))
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
SELECT 0, 0, M1, 0, 'Списък', '<layout title="Списък">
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
</layout>'
FROM Levels;
