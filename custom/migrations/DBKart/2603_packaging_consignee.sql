-- The consignee of a packaging customer: the client whose name, country and invoice address the
-- pallet labels and packing lists show as the receiver.
ALTER TABLE Klienty ADD COLUMN Consignee VARCHAR(20) COLLATE BG;
