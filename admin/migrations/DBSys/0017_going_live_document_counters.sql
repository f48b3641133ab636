-- The named document counters (cash orders, quick payments, advance reports, goods receipts and
-- the other numbers the server hands out by name) start again when the firm goes live: their
-- rows are erased with the documents, so the next number drawn is 1. A row the administrator
-- already listed (6/75/749) is kept as it is.
INSERT INTO TbEmpt (AliasName, TableName, DelFlag) VALUES ('DBSys', 'DocCounters', 1)
ON CONFLICT DO NOTHING;
