-- The goods lines of a purchase keep the Intrastat sending and origin countries that the line
-- dialog and the protocol's row import fill and the protocol's save stores.
ALTER TABLE W789 ADD COLUMN IntraSndCntr VARCHAR(10) COLLATE BG;
ALTER TABLE W789 ADD COLUMN IntraMdCntr VARCHAR(10) COLLATE BG;
