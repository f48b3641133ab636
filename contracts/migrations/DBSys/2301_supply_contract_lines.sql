-- The lines of supply contracts: the contract (year, delivery, number, row), the archive of the
-- document, the order line it came from, the material with its unit, the ordered and the
-- contracted quantity, price and term, and the contract's description of the goods (Specif).
CREATE TABLE EmDogowori (
    godina INTEGER NOT NULL,
    Dost VARCHAR(20) COLLATE BG NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    RedNum INTEGER NOT NULL,
    SAR1 INTEGER,
    SAR2 INTEGER,
    Cleared BOOLEAN,
    Zaqw VARCHAR(20) COLLATE BG,
    ZGodina INTEGER,
    RedZ INTEGER,
    StokaNum VARCHAR(40) COLLATE BG,
    StokaIme VARCHAR(120) COLLATE BG,
    MqrNum VARCHAR(10) COLLATE BG,
    MqrIme VARCHAR(40) COLLATE BG,
    Zkol REAL,
    ZCena REAL,
    Kol REAL,
    Cena REAL,
    ZSrok DATE,
    Srok DATE,
    Specif VARCHAR(250) COLLATE BG,
    PRIMARY KEY (godina, Dost, Num, RedNum)
);
CREATE INDEX EmDogowori_StokaNum ON EmDogowori (StokaNum);
