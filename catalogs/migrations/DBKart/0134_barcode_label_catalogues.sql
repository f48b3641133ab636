-- The catalogues the barcode label print reads: the languages of the labels' texts and the
-- countries of origin with their Bulgarian and English names.
CREATE TABLE BarCode_Lang (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG
);

CREATE TABLE Kart_MadeIn (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    TextEng_Text VARCHAR(80) COLLATE BG
);
