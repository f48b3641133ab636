-- What a correction of an order's header writes into its register row: the expedition and
-- delivery dates, the delivery address, subdivision and condition, the remark, and the closing
-- mark with its day and user.
ALTER TABLE F_Zaiavki ADD COLUMN ExpDate DATE;
ALTER TABLE F_Zaiavki ADD COLUMN DeliveryAddr VARCHAR(250) COLLATE BG;
ALTER TABLE F_Zaiavki ADD COLUMN PodID VARCHAR(20) COLLATE BG;
ALTER TABLE F_Zaiavki ADD COLUMN DeliveryCondt VARCHAR(100) COLLATE BG;
ALTER TABLE F_Zaiavki ADD COLUMN Remark VARCHAR(250) COLLATE BG;
ALTER TABLE F_Zaiavki ADD COLUMN ZState_RDT DATE;
ALTER TABLE F_Zaiavki ADD COLUMN ZState_Usr INTEGER;
ALTER TABLE F_DostZaiavki ADD COLUMN ExpDate DATE;
ALTER TABLE F_DostZaiavki ADD COLUMN DeliveryDate DATE;
ALTER TABLE F_DostZaiavki ADD COLUMN DeliveryAddr VARCHAR(250) COLLATE BG;
ALTER TABLE F_DostZaiavki ADD COLUMN PodID VARCHAR(20) COLLATE BG;
ALTER TABLE F_DostZaiavki ADD COLUMN DeliveryCondt VARCHAR(100) COLLATE BG;
ALTER TABLE F_DostZaiavki ADD COLUMN Remark VARCHAR(250) COLLATE BG;
ALTER TABLE F_DostZaiavki ADD COLUMN ZState INTEGER NOT NULL DEFAULT 0;
ALTER TABLE F_DostZaiavki ADD COLUMN ZState_RDT DATE;
ALTER TABLE F_DostZaiavki ADD COLUMN ZState_Usr INTEGER;
