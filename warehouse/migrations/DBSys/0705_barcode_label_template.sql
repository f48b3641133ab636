-- The template of the barcode label print (1, 705, 3061, variant 3) for the firm the
-- administrator names: one label a row of frxDBDataset1 with the article code in bars, its name
-- and its code at the buyer (SPLCode). A firm that has its own template under the key keeps it.
INSERT OR IGNORE INTO FastReports (M1, M2, M3, Vid, RepName, Layout)
VALUES (1, 705, 3061, 3, 'Печат на баркод', '<layout title="Печат на баркод">
  <page paper="60x40" top="2" bottom="2" left="2" right="2"/>
  <dataset name="frxDBDataset1"/>
  <band type="masterdata" name="LabelBand" height="135" newPage="1" dataset="frxDBDataset1">
    <text name="ArticleName" left="0" top="0" width="211" height="28" size="8" bold="1" wrap="1">[frxDBDataset1.Name]</text>
    <barcode name="ArticleBarcode" type="code128" left="10" top="32" width="190" height="60" size="8">[frxDBDataset1.Barcode]</barcode>
    <text name="SPLCode" left="0" top="108" width="211" height="16" size="8" align="center">[frxDBDataset1.SPLCode]</text>
  </band>
</layout>');
