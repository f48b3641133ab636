-- The production course lines carry their place in the course (RowId), the agreed dispatch day,
-- what was produced and made ready of them, the semi-product and the archive numbers of the
-- course document that wrote them and the reservation they were taken from.
ALTER TABLE Prod_Kurs ADD COLUMN RowId INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Prod_Kurs ADD COLUMN Exped_Date DATE;
ALTER TABLE Prod_Kurs ADD COLUMN ProdKol REAL NOT NULL DEFAULT 0;
ALTER TABLE Prod_Kurs ADD COLUMN RedyKol REAL NOT NULL DEFAULT 0;
ALTER TABLE Prod_Kurs ADD COLUMN LotID VARCHAR(40) COLLATE BG;
ALTER TABLE Prod_Kurs ADD COLUMN Sar1 BIGINT NOT NULL DEFAULT 0;
ALTER TABLE Prod_Kurs ADD COLUMN Sar2 BIGINT NOT NULL DEFAULT 0;
ALTER TABLE Prod_Kurs ADD COLUMN SrcNDoc VARCHAR(20) COLLATE BG;
