-- The lottery's transfer wrote its winners' deposit requests marked as used
-- on a folio, so a received payment could never be ticked. A request no
-- folio took is open again.
UPDATE CB010MS
   SET USE_YN = 'N'
 WHERE USE_YN = 'Y'
   AND FOLIO_MANAGE_NO IS NULL
   AND PAY_CODE = '115'
   AND RSV_NO IN (SELECT W.RSV_NO FROM CF020DT W WHERE W.RSV_NO IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM DC030MS F WHERE F.KEY_SEQ = CB010MS.KEY_SEQ);

-- A cancelled booking of an event's room block gives the block row back to
-- the group, so the group can book it again and the lists show it open.
UPDATE FA011MS
   SET RSV_NO = NULL
 WHERE RSV_NO IN (SELECT R.RSV_NO FROM CA010MS R WHERE R.STATUS_CODE = 'C');
