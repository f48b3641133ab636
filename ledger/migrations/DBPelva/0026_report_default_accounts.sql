-- The sub-accounts the reports offer first unless the firm sets others: 6111 to 6113 the costs
-- of the main activity (the expense analysis by elements, the turnovers by calculation item, the
-- fuel report), 614 the administrative costs (the fuel report). A firm's own row stays.
INSERT INTO MS (Ms_id, MS_Text, Ms_TextGB, MS_Status)
SELECT '6111', 'Разходи за основна дейност - подсметка 1', 'Costs of the main activity, 1', 1
WHERE NOT EXISTS (SELECT 1 FROM MS WHERE Ms_id = '6111');
INSERT INTO MS (Ms_id, MS_Text, Ms_TextGB, MS_Status)
SELECT '6112', 'Разходи за основна дейност - подсметка 2', 'Costs of the main activity, 2', 1
WHERE NOT EXISTS (SELECT 1 FROM MS WHERE Ms_id = '6112');
INSERT INTO MS (Ms_id, MS_Text, Ms_TextGB, MS_Status)
SELECT '6113', 'Разходи за основна дейност - подсметка 3', 'Costs of the main activity, 3', 1
WHERE NOT EXISTS (SELECT 1 FROM MS WHERE Ms_id = '6113');
INSERT INTO MS (Ms_id, MS_Text, Ms_TextGB, MS_Status)
SELECT '614', 'Административни разходи', 'Administrative costs', 1
WHERE NOT EXISTS (SELECT 1 FROM MS WHERE Ms_id = '614');
