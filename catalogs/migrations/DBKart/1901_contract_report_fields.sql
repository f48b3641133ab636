-- A contract's date, value and currency: the contract reports run from its date and show its
-- value in its currency.
ALTER TABLE Dogovori ADD COLUMN Data DATE;
ALTER TABLE Dogovori ADD COLUMN Stoinost REAL NOT NULL DEFAULT 0;
ALTER TABLE Dogovori ADD COLUMN VidValuta VARCHAR(10) COLLATE BG;
