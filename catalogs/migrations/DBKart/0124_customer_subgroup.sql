-- The customer's subgroup within its group (Cust_SubGrp.Id1).
ALTER TABLE Klienty ADD COLUMN PodGrupa VARCHAR(20) COLLATE BG;
