-- The delay-day filters of the receivables and payables analysis ("Филтър дни"), in their order:
-- each a condition on the days of delay, as ">30 & <=60".
CREATE TABLE FiltyrDniZakysnenie (
    Id INTEGER NOT NULL PRIMARY KEY,
    Dni VARCHAR(40) COLLATE BG NOT NULL DEFAULT ''
);
INSERT INTO FiltyrDniZakysnenie (Id, Dni) VALUES
    (1, '>0 & <=30'),
    (2, '>30 & <=60'),
    (3, '>60 & <=90'),
    (4, '>90 & <=120'),
    (5, '>120');
