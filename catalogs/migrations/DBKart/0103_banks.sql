-- The bank catalogue (Banks: the bank code BIC and the name) and the bank accounts (BankSSm:
-- the account IBAN; Text_text holds the ID of the account's bank).
CREATE TABLE Banks (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    BIC VARCHAR(11) COLLATE BG,
    Text_text VARCHAR(80) COLLATE BG
);

CREATE TABLE BankSSm (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    IBAN VARCHAR(34) COLLATE BG,
    Text_text VARCHAR(10) COLLATE BG
);
CREATE INDEX BankSSm_Bank ON BankSSm (Text_text);
