-- The leasing contracts: the customer with its personal or company number and address, the
-- date and office, the amounts, the financed item and its currency, and the repayment plan as
-- one text.
CREATE TABLE DogovoriLising (
    Id INTEGER NOT NULL PRIMARY KEY,
    Cust VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    EGN VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    City VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Addr VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    Data DATE,
    Office VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Glavnica REAL,
    Lihva REAL,
    ObSum REAL,
    NachVnoska REAL,
    Vid VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Model VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    Rama VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    Valuta VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    PogPlan TEXT NOT NULL DEFAULT ''
);
