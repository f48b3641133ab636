-- The sub-accounts the gross profit by article reads unless the firm sets others: 7021 the sales
-- of goods (under 702), 6061 the carrying amount of the goods sold. A firm's own row stays.
INSERT INTO MS (Ms_id, MS_Text, Ms_TextGB, MS_Status)
SELECT '7021', 'Приходи от продажби на стоки', 'Sales of goods', 2
WHERE NOT EXISTS (SELECT 1 FROM MS WHERE Ms_id = '7021');
INSERT INTO MS (Ms_id, MS_Text, Ms_TextGB, MS_Status)
SELECT '6061', 'Отчетна стойност на продадените стоки', 'Carrying amount of goods sold', 1
WHERE NOT EXISTS (SELECT 1 FROM MS WHERE Ms_id = '6061');
