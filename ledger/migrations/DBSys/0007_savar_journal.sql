-- The journal of the rows that a bulk change of the firm's data is about to change, in the order
-- of journalling (No): the table and its alias, the row's values before the change one per line
-- in the order of the table's fields (a date as its day number, 0 for none), and whether the
-- row existed before the change (SKods True: put back; False: removed).
CREATE TABLE IF NOT EXISTS SAVAR (
    No INTEGER NOT NULL PRIMARY KEY,
    STName VARCHAR(40) COLLATE BG,
    STAlias VARCHAR(20) COLLATE BG,
    Sud TEXT,
    SKods BOOLEAN
);
