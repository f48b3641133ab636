-- Accounts of the currency cash orders: the cash account by layout mode (PKOValNpr502), the
-- accounts of the accountable persons (PKOValNprKt), and the directions of receipts (NprVPKO)
-- and payments (NprVRKO).
CREATE TABLE PKOValNpr502 (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE PKOValNprKt (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE NprVPKO (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG
);

CREATE TABLE NprVRKO (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG
);
