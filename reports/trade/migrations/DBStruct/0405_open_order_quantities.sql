-- The template of Z_Kols: the ordered and not yet delivered quantities and values per account
-- and article of the customers' orders.
CREATE TABLE SNal (
    Smetka VARCHAR(20) COLLATE BG,
    Shiff VARCHAR(40) COLLATE BG,
    Zkol FLOAT,
    ZSt FLOAT,
    DKol FLOAT,
    DSt FLOAT
);
