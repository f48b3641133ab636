-- What delivered a supplier's order line; the orders analysis appends ",ръчно приключване" when
-- the line is closed by hand.
ALTER TABLE DostaveniKol ADD COLUMN PoFakt VARCHAR(250) COLLATE BG NOT NULL DEFAULT '';
