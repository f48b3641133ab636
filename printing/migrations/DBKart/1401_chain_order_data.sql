-- The order data of the retail chains, one table per chain: one row per item (key Id "1",
-- "2", ...), its caption Text and the value Zip the user fills in before a chain print. The
-- rows are fixed; the order-data dialog changes only Zip.
-- The other chains hold: 1 the firm's supplier number at the chain, 2 the chain's order number,
-- 3 the delivery address.

-- Metro: order number, order date, goods-receipt number, branch.
CREATE TABLE tbMetro (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO tbMetro (Id, Text, Zip) VALUES
    ('1', 'Номер на поръчка', ''),
    ('2', 'Дата на поръчка', ''),
    ('3', 'Номер на стокова разписка', ''),
    ('4', 'Номер на поделение', '');

-- Billa: goods-receipt number and date, order number in two parts, delivery date, Billa number.
CREATE TABLE tbBilla (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO tbBilla (Id, Text, Zip) VALUES
    ('1', 'Номер на стокова разписка', ''),
    ('2', 'Дата на стокова разписка', ''),
    ('3', 'Номер на поръчка', ''),
    ('4', 'Втора част от номера на поръчката', ''),
    ('5', 'Дата на доставка до филиала', ''),
    ('6', 'Номер Billa', '');

CREATE TABLE TbAvanti (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbAvanti (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

CREATE TABLE TbKarfur (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbKarfur (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

CREATE TABLE TbCBA (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbCBA (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

CREATE TABLE TbPlus (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbPlus (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

CREATE TABLE TbMerkator (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbMerkator (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

CREATE TABLE TbDAR (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbDAR (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

CREATE TABLE TbKaufland (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text VARCHAR(60) COLLATE BG,
    Zip VARCHAR(100) COLLATE BG
);
INSERT INTO TbKaufland (Id, Text, Zip) VALUES
    ('1', 'Номер на доставчик', ''),
    ('2', 'Номер на поръчка', ''),
    ('3', 'Адрес на доставка', '');

-- Units of the program (From, catalogue Mrka) into the chain's units (To): quantity in the
-- chain's unit = quantity x K. K is read as text; a value that is no number counts as 1.
CREATE TABLE Mrka_metro (
    "From" VARCHAR(10) COLLATE BG NOT NULL,
    "To" VARCHAR(10) COLLATE BG NOT NULL,
    K REAL,
    PRIMARY KEY ("From", "To")
);
