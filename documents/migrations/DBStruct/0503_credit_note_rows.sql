-- The rows of an invoice that a credit note refers to (Struct_KrIzv) and the quantities and
-- values of its stock that may still be credited (NewSNal).
CREATE TABLE Struct_KrIzv (
    Ndoc VARCHAR(20) COLLATE BG,
    NCust VARCHAR(20) COLLATE BG,
    Stoka VARCHAR(40) COLLATE BG,
    EdCen FLOAT,
    SAR1 INTEGER,
    SAR2 INTEGER,
    Mesec INTEGER,
    Kol FLOAT,
    VKol FLOAT,
    SUD VARCHAR(2000) COLLATE BG,
    Sklad VARCHAR(20) COLLATE BG
);
CREATE INDEX Struct_KrIzv_Key ON Struct_KrIzv (Ndoc, NCust, Stoka, EdCen);

CREATE TABLE NewSNal (
    Smetka VARCHAR(20) COLLATE BG,
    Shiff VARCHAR(40) COLLATE BG,
    Partida VARCHAR(60) COLLATE BG,
    Cod VARCHAR(40) COLLATE BG,
    BELR INTEGER,
    Name VARCHAR(120) COLLATE BG,
    Kol FLOAT,
    Stojn FLOAT,
    ScEdc FLOAT
);
CREATE INDEX NewSNal_Key ON NewSNal (Smetka, Shiff, Partida);
