-- The lines of the customers' orders: year and month of the order, the customer, the order
-- number, warehouse, account and article, the ordered and the delivered quantity and value, and
-- the numbers of the invoices that delivered it.
CREATE TABLE ZaiaveniKol (
    God INTEGER NOT NULL DEFAULT 0,
    Mes INTEGER NOT NULL DEFAULT 0,
    Cust VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    NDoc VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Skl VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Sm VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    St VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    ZKol FLOAT NOT NULL DEFAULT 0,
    ZSt FLOAT NOT NULL DEFAULT 0,
    DKol FLOAT NOT NULL DEFAULT 0,
    DSt FLOAT NOT NULL DEFAULT 0,
    PoFakt VARCHAR(250) COLLATE BG NOT NULL DEFAULT ''
);
CREATE INDEX ZaiaveniKol_Cust ON ZaiaveniKol (Cust);
CREATE INDEX ZaiaveniKol_NDoc ON ZaiaveniKol (God, Mes, NDoc);
