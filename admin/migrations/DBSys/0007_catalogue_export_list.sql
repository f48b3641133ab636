-- The catalogues that the catalogue export writes, in table order: exp marks a catalogue for
-- export, Table names its table in DBKart, Filt limits its rows, Flds lists its key fields.
CREATE TABLE ExportKarts (
    exp BOOLEAN,
    "Table" VARCHAR(40) COLLATE BG NOT NULL PRIMARY KEY,
    Filt VARCHAR(250),
    Flds VARCHAR(100)
);
