-- What the suppliers' orders (710) ask for and what purchase protocols have delivered of them:
-- one row per order line, written when the order is stored, its delivered quantity and value
-- raised by the protocols that name the order. And the scope in which a protocol's number is
-- unique (empty, the supplier, '@VOP' or 'CHL163A', by the deal).
CREATE TABLE DostaveniKol (
    God INTEGER NOT NULL DEFAULT 0,
    Mes INTEGER NOT NULL DEFAULT 0,
    NDoc VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Sm VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Skl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    St VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    ZKol REAL NOT NULL DEFAULT 0,
    ZSt REAL NOT NULL DEFAULT 0,
    DKol REAL NOT NULL DEFAULT 0,
    DSt REAL NOT NULL DEFAULT 0
);
CREATE INDEX DostaveniKol_Order ON DostaveniKol (NDoc, St);

ALTER TABLE PrtDost ADD COLUMN Sm VARCHAR(20) COLLATE BG NOT NULL DEFAULT '';
