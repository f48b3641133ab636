-- The invoice lists of the quick payment, borrowed empty by its window: the supplier's invoices
-- (SFakturi, the number padded on the left to ten characters) and the customers' (SFakturi2).
CREATE TABLE SFakturi (
    Fakt VARCHAR(10) COLLATE BG,
    Suma FLOAT,
    Plateno FLOAT
);

CREATE TABLE SFakturi2 (
    Klient VARCHAR(50) COLLATE BG,
    Fakt VARCHAR(10) COLLATE BG,
    Suma FLOAT,
    Plateno FLOAT,
    OtData DATE
);
