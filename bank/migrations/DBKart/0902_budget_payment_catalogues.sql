-- The catalogues of the budget payment orders: the kinds of budget account, the budget
-- organisations (the recipients, with their account kind, bank and IBAN), the payment kinds
-- offered per account kind, and the national bank codes the leva order looks up.
CREATE TABLE Wid_Budj_Ska (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    WSka VARCHAR(60) COLLATE BG
);

CREATE TABLE Budj_Org (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Wid_Ska VARCHAR(10) COLLATE BG,
    Text_Text VARCHAR(100) COLLATE BG,
    Banks VARCHAR(80) COLLATE BG,
    BIC VARCHAR(11) COLLATE BG,
    IBAN VARCHAR(34) COLLATE BG
);

CREATE TABLE Wid_Pl (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(100) COLLATE BG,
    Opisanie VARCHAR(100) COLLATE BG,
    Wid_Ska VARCHAR(10) COLLATE BG
);
CREATE INDEX Wid_Pl_Wid_Ska ON Wid_Pl (Wid_Ska);

CREATE TABLE BGBanks (
    ID VARCHAR(11) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG
);
