-- The settlement accounts kept by open items: per account, whether analytic level n keeps them
-- (L1..L5 hold "True" or "False").
CREATE TABLE AccRazchet (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    L1 VARCHAR(5) NOT NULL DEFAULT 'False',
    L2 VARCHAR(5) NOT NULL DEFAULT 'False',
    L3 VARCHAR(5) NOT NULL DEFAULT 'False',
    L4 VARCHAR(5) NOT NULL DEFAULT 'False',
    L5 VARCHAR(5) NOT NULL DEFAULT 'False'
);
