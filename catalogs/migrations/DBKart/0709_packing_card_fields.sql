-- What the packing by customer order reads of the catalogues: an article's shelf life in days,
-- a packaging unit's weight and size, and a country's English name.
ALTER TABLE Mat ADD COLUMN GarPer VARCHAR(10) COLLATE BG;
ALTER TABLE Mrka ADD COLUMN Weight REAL;
ALTER TABLE Mrka ADD COLUMN "Size" VARCHAR(35) COLLATE BG;
ALTER TABLE Strana ADD COLUMN Eng_Text VARCHAR(60) COLLATE BG;
