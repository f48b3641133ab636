-- The archive numbers of the document that posted a monthly posting record (0 while not posted).
ALTER TABLE MesO ADD COLUMN PostSar1 BIGINT NOT NULL DEFAULT 0;
ALTER TABLE MesO ADD COLUMN PostSar2 BIGINT NOT NULL DEFAULT 0;
