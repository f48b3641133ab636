-- The cash analytics options of the cash orders in leva (receipts PKON501, payments RKON501):
-- the option's text, the posting scheme of the cash account and its intermediate account; and
-- the second intermediate account of a payment direction.
CREATE TABLE PKON501 (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE RKON501 (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

ALTER TABLE ARKONapr ADD COLUMN MSM2 VARCHAR(30) COLLATE BG;
