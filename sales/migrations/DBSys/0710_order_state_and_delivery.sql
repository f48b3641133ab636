-- The state of a customer's order (0 open, 1 or more closed) and the day it is to be delivered;
-- the production plan reads both when it takes the order's open lines.
ALTER TABLE F_Zaiavki ADD COLUMN ZState INTEGER NOT NULL DEFAULT 0;
ALTER TABLE F_Zaiavki ADD COLUMN DeliveryDate DATE;
