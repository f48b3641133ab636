-- The names of the delay brackets of the customers' overdue invoices (1 below 30 days, 2 from
-- 30 to 60, 3 from 61 to 90, 4 from 91 to 120, 5 above 120).
CREATE TABLE AZadKlGrupi (
    Gr INTEGER NOT NULL PRIMARY KEY,
    Name VARCHAR(60) COLLATE BG
);
INSERT INTO AZadKlGrupi (Gr, Name) VALUES
    (1, 'До 29 дни'),
    (2, 'От 30 до 60 дни'),
    (3, 'От 61 до 90 дни'),
    (4, 'От 91 до 120 дни'),
    (5, 'Над 120 дни');
