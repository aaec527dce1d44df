-- A hotel booking names the stock (view and exclusive code) it sells from,
-- so that a copy or a change of it sells from the same. Bookings saved
-- before without one (a lottery transfer, an event's room block, a batch of
-- placeholders) take the stock their first night's rooms came from.
UPDATE CA010MS
   SET ROOM_VIEW = (SELECT N.TAKEN_VIEW FROM CA011DT N
                     WHERE N.RSV_NO = CA010MS.RSV_NO AND N.USE_DATE = CA010MS.CHECKIN_DATE),
       EXCLUSIVE_CODE = (SELECT N.TAKEN_EXCLUSIVE FROM CA011DT N
                          WHERE N.RSV_NO = CA010MS.RSV_NO AND N.USE_DATE = CA010MS.CHECKIN_DATE)
 WHERE (ROOM_VIEW IS NULL OR EXCLUSIVE_CODE IS NULL)
   AND EXISTS (SELECT 1 FROM CA011DT N
                WHERE N.RSV_NO = CA010MS.RSV_NO AND N.USE_DATE = CA010MS.CHECKIN_DATE
                  AND N.TAKEN_VIEW IS NOT NULL AND N.TAKEN_EXCLUSIVE IS NOT NULL);
