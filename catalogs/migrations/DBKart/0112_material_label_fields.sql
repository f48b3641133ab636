-- The fields of the material card that the material and product labels print: film and group
-- codes, the winding direction, the width, thickness, weight, length factor and cylinder
-- fields, and the date of the last change.
ALTER TABLE Mat ADD COLUMN FLMat VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN FLGp VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN SchetNapr VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN Cena VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN LCH_Date DATE;
ALTER TABLE Mat ADD COLUMN Thickness VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN Teglo VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN Koef VARCHAR(20) COLLATE BG;
ALTER TABLE Mat ADD COLUMN DDSRejim VARCHAR(20) COLLATE BG;
