-- The numbering of card files (prefix, digits and range of the codes of a table) and the
-- clients' credit limits, one row per client.
CREATE TABLE KartPrefix (
    TableName VARCHAR(40) COLLATE BG NOT NULL PRIMARY KEY,
    Razriad INTEGER,
    Prefix VARCHAR(10) COLLATE BG,
    MinID INTEGER,
    MaxId INTEGER
);

CREATE TABLE ZUQLimit_Kart (
    Cust VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    "Limit" REAL
);
