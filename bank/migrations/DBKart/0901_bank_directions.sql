-- The bank posting directions: how a statement row of a kind is posted, for leva (Bank1Lv...)
-- and currency accounts (Bank1...), money received (...Dt) and paid out (...Kt).
CREATE TABLE Bank1LvNprDt (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_text VARCHAR(40) COLLATE BG,
    Smetka VARCHAR(6) COLLATE BG,
    MSmetka VARCHAR(6) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG
);
CREATE TABLE Bank1LvNprKt (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_text VARCHAR(40) COLLATE BG,
    Smetka VARCHAR(6) COLLATE BG,
    MSmetka VARCHAR(6) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG
);
CREATE TABLE Bank1NprDt (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_text VARCHAR(40) COLLATE BG,
    Smetka VARCHAR(6) COLLATE BG,
    MSmetka VARCHAR(6) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG
);
CREATE TABLE Bank1NprKt (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_text VARCHAR(40) COLLATE BG,
    Smetka VARCHAR(6) COLLATE BG,
    MSmetka VARCHAR(6) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG
);
