-- The marks of an order closed by hand (",ръчно приключване"), appended by the orders analysis.
ALTER TABLE F_Zaiavki ADD COLUMN UsedInFakt VARCHAR(250) COLLATE BG NOT NULL DEFAULT '';
ALTER TABLE F_DostZaiavki ADD COLUMN UsedInFakt VARCHAR(250) COLLATE BG NOT NULL DEFAULT '';
