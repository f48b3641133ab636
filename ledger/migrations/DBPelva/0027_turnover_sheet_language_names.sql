-- The languages of the turnover sheet's header texts are named for the settings dialog.
ALTER TABLE Oborotna_Lang ADD COLUMN LangName VARCHAR(40) COLLATE BG;
ALTER TABLE Oborotna_Lang ADD COLUMN PG VARCHAR(20) COLLATE BG;
ALTER TABLE Oborotna_Lang ADD COLUMN NA VARCHAR(20) COLLATE BG;
