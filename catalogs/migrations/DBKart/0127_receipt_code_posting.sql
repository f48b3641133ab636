-- The posting of a receipt code: its account (Smetka), its posting scheme (Vari) and its
-- correspondent code (MSmetka), read by the warehouse receipt.
ALTER TABLE KodPri ADD COLUMN Smetka VARCHAR(6) COLLATE BG;
ALTER TABLE KodPri ADD COLUMN Vari VARCHAR(10) COLLATE BG;
ALTER TABLE KodPri ADD COLUMN MSmetka VARCHAR(50) COLLATE BG;
