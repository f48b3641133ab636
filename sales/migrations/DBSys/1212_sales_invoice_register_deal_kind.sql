-- The kind of deal of a registered sales invoice (its header's Sdel; "2" an export), which the
-- turnover report of the VAT return sums the exports by, and the customer's branch the invoice
-- went to (its header's PodID), which the invoice register groups by.
ALTER TABLE F_PROD ADD COLUMN VidSd VARCHAR(10) COLLATE BG NOT NULL DEFAULT '';
ALTER TABLE F_PROD ADD COLUMN Podelenie VARCHAR(20) COLLATE BG NOT NULL DEFAULT '';
