-- The accountable persons' address, passport data and personal number that the cash orders
-- take over, and the flag of those who are cashiers.
ALTER TABLE Mol ADD COLUMN Addr VARCHAR(80) COLLATE BG;
ALTER TABLE Mol ADD COLUMN Pass VARCHAR(60) COLLATE BG;
ALTER TABLE Mol ADD COLUMN EGN VARCHAR(15) COLLATE BG;
ALTER TABLE Mol ADD COLUMN Kasier BOOLEAN NOT NULL DEFAULT 0;
