-- The invoice a packing list was invoiced with; empty (NULL) until it is.
ALTER TABLE F_PackList ADD COLUMN InvoiceNum VARCHAR(20) COLLATE BG;
