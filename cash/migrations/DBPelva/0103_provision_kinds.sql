-- The kinds of change of a receivable's provision that the provisions report groups by: none,
-- new, increased, decreased and unchanged.
CREATE TABLE AProvSpr (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_text VARCHAR(60) COLLATE BG
);

INSERT INTO AProvSpr (Id, Text_text) VALUES
    (0, 'Без провизия'),
    (1, 'Нова провизия'),
    (2, 'Увеличена провизия'),
    (3, 'Намалена провизия'),
    (4, 'Непроменена провизия');
