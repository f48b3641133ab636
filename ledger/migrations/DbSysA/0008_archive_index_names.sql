-- Archive databases made before the indexes were named after their own tables keep the daily
-- array's names on the archive tables; they get the archive's names (the same columns).
DROP INDEX IF EXISTS SYS_VD_D_Arh;
DROP INDEX IF EXISTS SYS_VD_D_NDoc;
DROP INDEX IF EXISTS SYS_VS_D_Arh;
DROP INDEX IF EXISTS S_MST_D_Arh;
CREATE INDEX IF NOT EXISTS SYS_VD_A_Arh ON SYS_VD_A (SAR1, SAR2);
CREATE INDEX IF NOT EXISTS SYS_VD_A_NDoc ON SYS_VD_A (NED, NDoc);
CREATE INDEX IF NOT EXISTS SYS_VS_A_Arh ON SYS_VS_A (SAR1, SAR2);
CREATE INDEX IF NOT EXISTS S_MST_A_Arh ON S_MST_A (SAR1, SAR2);
