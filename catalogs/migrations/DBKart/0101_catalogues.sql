-- The card files the lookups read: customers (Klienty) and materials (Mat); the warehouses are
-- Skld (0104).
CREATE TABLE Klienty (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(120) COLLATE BG,
    Grupa VARCHAR(20) COLLATE BG
);

CREATE TABLE Mat (
    Id VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(120) COLLATE BG,
    Gr VARCHAR(20) COLLATE BG,
    AltNum VARCHAR(30) COLLATE BG,
    FlStop BOOLEAN,
    MEOpak VARCHAR(10) COLLATE BG
);
