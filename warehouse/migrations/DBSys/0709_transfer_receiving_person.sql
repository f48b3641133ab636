-- The receiving warehouse's materially responsible person of a transfer (301), by which the
-- transfer reports filter.
ALTER TABLE Prem_Skl ADD COLUMN MOL2 VARCHAR(20) COLLATE BG NOT NULL DEFAULT '';
