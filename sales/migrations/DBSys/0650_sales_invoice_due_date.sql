-- The due date of a posted sales invoice, from its header; the customer debt check reads it to
-- find overdue invoices. Empty when the invoice gives none.
ALTER TABLE F_PROD ADD COLUMN SrokPL DATE;
